#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "program/LayerCopy.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <array>

class Button_Class;
class ButtonLayerClass;
class LayButtonClass;
class QvsGridControl;

// The layer copy dialog: puts one layer of a stored program into one layer of
// the program edited on a channel. The user picks a program in the list on
// the left and then one of its layers; every layer click copies that layer
// at once into the target and sends it to the keyboard's edit buffer. In
// paste mode ("P") Cancel and Escape give the target back the record it had
// before the first paste; in import mode ("A", a layer the caller has just
// appended) there is no Cancel and Escape keeps what was imported. Modeless.
class WinCopyLayer : public ViewWindow<QWidget>, public SharedWindow<WinCopyLayer> {
    Q_OBJECT
public:
    ~WinCopyLayer() override;

    // Targets the dialog (channel, layer index) and shows it; in paste mode
    // the keyboard is asked for the target layer. A new dialog fills its
    // found list first. Another mode text changes neither title nor buttons.
    void ShowMe(const QString& mode, int channel, int layer);
    // The record becomes layer ToL of channel ToC's edited program and goes
    // to the keyboard's edit buffer as a layer dump.
    void PasteMe(const QByteArray& record);
    // Fills the program list in the mode of kind (LayerCopy::ListModeFor).
    void GridShowType(int kind);
    // Makes the stored program the source and shows its layer buttons.
    void GridAction(int number);
    void ButL_Click(int index);
    void ButF_Click() { GridShowType(GridMode); }
    void ExitC_Click();
    void ExitC1_Click();
    // Return and Enter do nothing, Escape is Cancel; any other key goes to
    // the shared key handling of editor windows.
    bool Event_KeyDown(const QString& key);

    int ToC = 0;
    int ToL = 0;
    int FromPN = 0;
    // What Cancel and Escape send back to the target; filled in paste mode
    // with the target's record just before the first paste into it.
    QByteArray LyrD;
    bool getback = false;
    int GridMode = LayerCopy::FoundList;

    QvsGridControl* PRGGrid;
    Button_Class* ButF;
    ButtonLayerClass* LYRW;
    std::array<LayButtonClass*, LayerCopy::LayerButtons> ButL{};
    Button_Class* ExitC1;
    Button_Class* ExitC;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SharedWindow<WinCopyLayer>;
    WinCopyLayer();

    QString caption(int number, int column) const;
    void showLayer(const QByteArray& record, const QByteArray& name);

    bool filled_ = false;
};
