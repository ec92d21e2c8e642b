#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

#include <array>

class Button_Class;
class LCDClass;
class LayerSumCon;
class ModEditCont;
class MoonPanelClass;
class QTimer;

// The program common page: what belongs to the whole program on the current
// channel (the Common or the Program FX panel under the title panel), the
// strip of its layers, and the title panel's buttons. Its activation asks
// the keyboard for the program's common block and layer summary 50 ms later;
// an organ-mode program has no common page and hides it.
class PrgCOMM : public ViewWindow<QWidget>, public SharedWindow<PrgCOMM> {
    Q_OBJECT
public:
    PrgCOMM();
    ~PrgCOMM() override;

    // The title panel's buttons by their index; index 12 ("Prog Wiz") lies
    // above the window and is never shown.
    static constexpr int Buttons = 14;
    enum Button : int {
        FileButton = 0,
        EditButton = 1,
        ProgFXButton = 2,
        CommonButton = 3,
        ControlsButton = 4,
        WriteButton = 5,
        AddButton = 6,
        KZonesButton = 7,
        LayerMixerButton = 8,
        ArpButton = 9,
        RemoveButton = 10,
        MonitorButton = 11,
        ProgWizButton = 12,
        DuplicateButton = 13,
    };

    MoonPanelClass* MoonC = nullptr;
    std::array<Button_Class*, Buttons> ButC{};
    Button_Class* ButMod = nullptr;
    // The modulation edit pane "Edit Mod Sources" opens over the page.
    ModEditCont* ModEdit = nullptr;
    Button_Class* ButVPT = nullptr;
    LCDClass* LCD = nullptr;
    LayerSumCon* LSUM = nullptr;
    QWidget* CMN_FX = nullptr;
    QWidget* CMN_Com = nullptr;
    // Created switched off with a period of 50 ms; started, it fires once.
    QTimer* Dreq = nullptr;

    // The panel arrangement shown: 1 the Common panel, 2 the Program FX one.
    int ArrType = 1;

    // Shows the window, creating it on first use.
    static void showMe();

    void ButC_Click(int index);
    void DisplayProg(int channel);
    // Shows a program-common value on the panel that carries it and applies
    // the mono and portamento visibility rules.
    void Par_SetValueC(int id);
    void Par_SetVisibleC(int id, bool visible);
    void ArrangeComm(int mode);
    // The layer menus of "Remove" and "Duplic." at a screen point.
    void PopRemLayers(int x, int y);
    void PopDuplLayers(int x, int y);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void installHooks();
    void Event_Activate();
    void Dreq_Action();
    // The screen point under a button: its lower left corner.
    static QPoint under(const QWidget* button);
    // The names the strip's shown rows carry, for the layer menus.
    QStringList layerNames() const;
    void ModEdit_OnShow();
    void ModEdit_OnHide();
    void showModEdit();

    bool opened_ = false;
    // Where the title panel stood when the modulation edit pane opened.
    int moonLeft_ = 0;
};
