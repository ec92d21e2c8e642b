#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "program/LayerPageRouting.h"

#include <QWidget>

#include <array>

class AlgClass;
class Button_Class;
class EnvASRClass;
class EnvAmpClass;
class EnvClass;
class EnvelopeEditorBase;
class JustCont;
class KeyZoneClass;
class LCDClass;
class LEDClass;
class FunWinCon;
class LRC_ALGPCon;
class LRC_ASRPCon;
class LRC_BARcon;
class LRC_DSPCon;
class LRC_ENV1P;
class LRC_ENV2P;
class LRC_ENV3P;
class LRC_ENVCNTcon;
class LRC_FXcon;
class LRC_KeyMap;
class LRC_LFO1P;
class LRC_LFO2P;
class LRC_LayerCom;
class LRC_OutPutCon;
class LRC_QARNCon;
class LayerPanelCanvas;
class LscrollClass;
class SMSlidVClass;
struct GlobalsLook;

// The layer editor window: one layer of the program on the current channel.
// A bar of commands, the key range and the layer's display stays on top; the
// tall page of panels below it scrolls by rows. Every value shown is read
// from the value stores when it is drawn: the window keeps no copy.
class LAYR : public ViewWindow<QWidget>, public SharedWindow<LAYR>, private LayerPageRouting::Target {
    Q_OBJECT
public:
    LAYR();
    ~LAYR() override;

    // Shows the window, creating it on first use; activation does the rest.
    static void showMe();

    // The rows of the page; the panels take their slots and the rows their
    // tops from the page geometry laid out at start-up.
    static constexpr int Rows = 12;
    static constexpr int PanelAreaTop = 113;
    // A row above the panel area parks its panels here, out of sight.
    static constexpr int ParkedTop = -1000;

    // The bar.
    LRC_BARcon* LRC_BAR = nullptr;
    std::array<Button_Class*, 4> ButL{};
    std::array<Button_Class*, 8> ButCT{};
    KeyZoneClass* KeyZone = nullptr;
    Button_Class* ButK = nullptr;
    LCDClass* LCD = nullptr;
    LEDClass* MuteL = nullptr;
    LEDClass* SoloL = nullptr;
    JustCont* SwLayer = nullptr;
    Button_Class* ButSync = nullptr;

    // The page's panels.
    LRC_KeyMap* LRC_Key = nullptr;
    LRC_LayerCom* LRC_Com = nullptr;
    LRC_OutPutCon* LRC_Out = nullptr;
    LRC_FXcon* LRC_FX = nullptr;
    // Named as its class is: the type is spelled from the global scope.
    ::LRC_ENV1P* LRC_ENV1P = nullptr;
    LRC_ENVCNTcon* LRC_ECNT = nullptr;
    ::LRC_ENV2P* LRC_ENV2P = nullptr;
    ::LRC_ENV3P* LRC_ENV3P = nullptr;
    LRC_ASRPCon* LRC_ASRP = nullptr;
    LRC_LFO1P* LRC_LFO1 = nullptr;
    LRC_LFO2P* LRC_LFO2 = nullptr;
    LRC_DSPCon* LRC_DSP = nullptr;
    LRC_ALGPCon* LRC_ALGP = nullptr;
    LRC_QARNCon* LRC_QARN = nullptr;
    FunWinCon* LRC_Fun = nullptr;

    // The graphs: EnvA the amp envelope, Env[0] and Env[1] envelopes 2 and 3
    // (the layout's Env 1 and Env 2), EnvASR the two ASRs.
    EnvAmpClass* EnvA = nullptr;
    std::array<EnvClass*, 2> Env{};
    std::array<EnvASRClass*, 2> EnvASR{};
    // Slider groups by envelope (0 amp, 1 and 2 envelopes 2 and 3): the
    // horizontal ones move the times, the vertical ones the levels.
    std::array<SMSlidVClass*, 3> EnvSlid{};
    std::array<SMSlidVClass*, 3> EnvSlidV{};
    // "ASR 1", "ASR 2" and the "GLOBAL" labels over ASR 2 and LFO 2.
    std::array<QWidget*, 2> ASRCap{};
    QWidget* GLASR = nullptr;
    QWidget* GLLFO = nullptr;
    AlgClass* AlgC = nullptr;
    Button_Class* ButALG = nullptr;
    LscrollClass* ScrollMe = nullptr;

    // Draws every entry and graph of the page from the stored values of the
    // current channel and layer, in one pass.
    void DisplayLayer();
    void DisplayAlg();
    void Par_SetValueL(int id);
    void Par_SetValueC(int id);
    void Par_SetVisibleL(int id, bool visible);
    // Scrolls the page so that row (0 to 11) stands at the top of the panel
    // area.
    void ArrControls(int row);
    // Fits the scroll bar to the window's height.
    void ResizeMe();
    // Opens the rename field over the display for the current layer.
    void RenameMe();
    // Shows the key zone of the current channel's current layer.
    void ShowLayerZone();

    void ButCT_Click(int index);
    // File, Edit and MIDI open the layer's menus under their buttons; Write
    // opens the program write dialog.
    void ButL_Click(int index);
    // The Sync menu under the button; the button then rests in the sync
    // colour while any layer is marked, seen at its next redraw.
    void ButSync_Click();
    // The DSP functions of block `box`, 20 pixels below the display's top at
    // the press's x in the display.
    void AlgC_ShowMenu(int x, int box);
    void MuteL_Click(int value);
    void SoloL_Click(int value);

    // The graph events: envelope 0 amp, 1 and 2 envelopes 2 and 3.
    void Env_ValueChangedX(int envelope, int point, int time);
    void Env_ValueChangedY(int envelope, int point, int level);
    void EnvASR_ValueChangedX(int index, int point, int value);
    // A slider group takes its members' values at the press and moves each
    // by the thumb's travel since.
    void EnvSlid_SetGroups(int index, bool levels);
    void EnvSlid_GroupChanged(int index, bool levels);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateBar();
    void CreateGraphs();
    void installHooks();
    void Event_Activate();
    void ShowGlobals(const GlobalsLook& look, bool bindGlobal);
    void KeyZone_Dragged(int row, int id);
    void hover(Button_Class* button, bool inside);
    // Where a button's menu opens: at its lower left corner.
    QPoint menuPlace(const QWidget* button) const;
    EnvelopeEditorBase* graph(LayerPageRouting::Graph g) const;
    LayerPanelCanvas* panel(LayerPageRouting::Panel p) const;

    // LayerPageRouting::Target
    int groupL(int id) const override;
    int groupC(int id) const override;
    int valueL(int id) const override;
    int valueC(int id) const override;
    void panelValueL(LayerPageRouting::Panel p, int id) override;
    void panelValueC(LayerPageRouting::Panel p, int id) override;
    void panelVisibleL(LayerPageRouting::Panel p, int id, bool visible) override;
    void graphX(LayerPageRouting::Graph g, int point, int value) override;
    void graphY(LayerPageRouting::Graph g, int point, int value) override;
    void redraw(LayerPageRouting::Graph g) override;
    void ampEnvelopeVisible(bool visible) override;
    void keyZone() override;
    void blockFunction(int block, int value) override;

    // Renders each graph whose picture was asked for while they were held.
    void releaseGraphs();

    // Each slider group's values at its press.
    std::array<std::vector<int>, 3> timesHeld_;
    std::array<std::vector<int>, 3> levelsHeld_;
    bool globals_ = false;
    // While a whole layer is shown, a graph asked to render waits for the
    // end of it.
    bool graphsHeld_ = false;
    std::array<bool, 5> graphsDue_{};
};
