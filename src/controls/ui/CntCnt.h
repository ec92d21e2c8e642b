#pragma once

#include "app/ui/SharedWindow.h"
#include "controls/ValueLists.h"
#include "controls/ui/OneLinePopUp.h"

#include <QPointer>

class ParControlRow;
class ParameterLAY;
class ParameterSTP;

// The combo box of the panel pop-up. Its list kind (TyPeX) decides what is
// listed and where a chosen value goes; a value is applied only on Return or
// Enter.
class CntCombo : public OneLineCombo, public ValueList {
    Q_OBJECT
public:
    explicit CntCombo(QWidget* parent = nullptr);

    QString TyPeX;
    QPointer<QWidget> TheForm;
    // The layer-parameter control (single or group) that opened an "LMX"
    // list.
    QPointer<ParameterLAY> PLMP;
    QPointer<ParameterSTP> PSTP;
    ParControlRow* ParArr = nullptr;

    // Builds the list of the kind; inside its window shows the window and
    // reports false. A standalone combo box reports whether a list was built.
    bool SetMe(const QString& kind, int index, QWidget* form);
    // Applies the first row the text begins with, by the list kind.
    void ChangeValue();

    bool MakeLMX(int index);
    bool MakeSTP(int index);
    bool MakeFXMST(int index);
    bool MakeFXC(int index);
    bool MakeMAFX(int index);
    bool MakePrgNo(int index);

    void Event_Change();

protected:
    void applyTyped() override { ChangeValue(); }
    QWidget* ownWindow() const override;

private:
    bool build(int index);
};

// The one-line pop-up of the panel controls.
class CntCnt : public OneLinePopUpWindow, public SharedWindow<CntCnt> {
    Q_OBJECT
public:
    CntCnt();

    CntCombo* Combo = nullptr;

    // The caller has placed and sized the window and stored itself in the
    // combo box.
    void ShowMe(const QString& kind, int index, QWidget* form);

    void Combo_TextChanged();

protected:
    void applyTyped() override { Combo->ChangeValue(); }
    // The window that opened the list.
    QWidget* owner() const override { return Combo->TheForm; }
};
