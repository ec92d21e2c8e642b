#pragma once

#include "app/ui/SharedWindow.h"
#include "controls/ValueLists.h"

#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class ParControlRow;
class ParameterLAY;
class ParameterSTP;

// The combo box of the panel pop-up. Its list kind (TyPeX) decides what is
// listed and where a chosen value goes; a value is applied only on Return or
// Enter.
class CntCombo : public QComboBox, public ValueList {
    Q_OBJECT
public:
    explicit CntCombo(QWidget* parent = nullptr);

    bool StandAlone = false;
    QString TyPeX;
    QPointer<QWidget> TheForm;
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

    bool Event_KeyDown(const QString& key);
    void Event_Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool build(int index);
};

// The one-line pop-up of the panel controls.
class CntCnt : public QWidget, public SharedWindow<CntCnt> {
    Q_OBJECT
public:
    CntCnt();

    CntCombo* Combo = nullptr;
    QTimer* Timer1 = nullptr;

    // The caller has placed and sized the window and stored itself in the
    // combo box.
    void ShowMe(const QString& kind, int index, QWidget* form);

    bool Event_KeyDown(const QString& key);
    void Event_Deactivate();
    void Timer1_Action();
    void Combo_TextChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};
