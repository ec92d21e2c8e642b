#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "organ/OrganPageRouting.h"

#include <QWidget>

#include <array>

class Button_Class;
class EnvASRClass;
class FunWinKBCon;
class KBC_DrawBarCon;
class KBC_EQCon;
class KBC_MiscCon;
class KBC_OutputCon;
class KBC_PercCon;
class KBC_ToneWhCon;
class KRC_DspCon;
class LCDClass;
class LRC_ASRPCon;
class LRC_LFO1P;
class LRC_LFO2P;
class LscrollClass;
class MoonPanelClass;
class QTimer;
struct GlobalsLook;

// "DW6 Edit": the organ-mode program of the current channel, layer 0, as one
// tall column of drawn panels under a fixed header, shown a page (a group of
// panels) at a time. The window keeps no values: every panel draws the
// stored values of the current channel, and a changed value is redrawn on
// the one panel that shows it, chosen by its entry's group code
// (OrganPageRouting).
class DW6Win : public ViewWindow<QWidget>, public SharedWindow<DW6Win>, private OrganPageRouting::Target {
    Q_OBJECT
public:
    DW6Win();
    ~DW6Win() override;

    // Shows the window, creating it on first use; activation does the rest.
    static void showMe();

    // The opening size; the window may be made smaller, never larger.
    static constexpr int OpenWidth = 1034;
    static constexpr int OpenHeight = 740;

    // The header.
    MoonPanelClass* MoonC1 = nullptr;
    // File (1), Edit (0), Write (5), Params (6).
    std::array<Button_Class*, 7> ButF{};
    Button_Class* ButARP = nullptr;
    // The hidden sound-generator button (index 2).
    std::array<Button_Class*, 3> ButSG{};
    LCDClass* LCD = nullptr;
    // The page buttons, "Tone Wheel" (0) to "Functions" (6).
    std::array<Button_Class*, 7> ButCT{};

    // The column, by page group.
    KBC_ToneWhCon* KBC_ToneWh = nullptr;
    KBC_EQCon* KBC_EQ = nullptr;
    QWidget* CMN_FX = nullptr;
    KBC_OutputCon* KBC_Output = nullptr;
    KBC_DrawBarCon* KBC_DrawBar = nullptr;
    KBC_PercCon* KBC_Percus = nullptr;
    KBC_MiscCon* KBC_Misc = nullptr;
    KRC_DspCon* KBC_ModWin = nullptr;
    LRC_ASRPCon* LRC_ASRP = nullptr;
    LRC_LFO1P* LRC_LFO1 = nullptr;
    LRC_LFO2P* LRC_LFO2 = nullptr;
    FunWinKBCon* LRC_Fun = nullptr;

    // On the ASR and LFO 2 panels: the two envelope editors (ASR 1, ASR 2 or
    // the program's own), the "ASR 1" and "ASR 2" captions (indexes 1 and 2)
    // and the Globals marks.
    std::array<EnvASRClass*, 2> EnvASR{};
    std::array<QWidget*, 3> ASRCap{};
    QWidget* GLASR = nullptr;
    QWidget* GLLFO = nullptr;

    // Redraws the drawbars received from the keyboard (macOS), once per tick.
    QTimer* TimCC = nullptr;
    // Sends the value of the control dragged on a panel, once per tick
    // (DW6SlowSend's).
    QTimer* ParTimer = nullptr;
    // Pages 0 to 8.
    LscrollClass* ScrollMe = nullptr;

    // Brings group page of the column right under the header; the groups
    // above it are parked out of sight, those below follow it.
    void ArrControls(int page);
    // Fits the scroll bar to the window's height.
    void ResizeMe();

    // The full displays of the current channel's program.
    void DisplayKB();
    void DisplayLayer();
    void DisplayCOM(int channel);
    // One changed value, redrawn on the panel that shows it.
    void Par_SetValueK(int id);
    void Par_SetValueC(int id);
    void Par_SetValueL(int id);
    void Par_SetVisibleK(int id, bool show);

    void ButCT_Click(int index);
    void ButF_Click(int index);
    void LCD_Click(int label);
    void EnvASR_ValueChangedX(int index, int point, int value);
    void TimCC_Action();

    // The drawbars waiting for the next TimCC tick.
    const OrganPageRouting::PendingRedraws& Dirty() const { return dirty_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void installHooks();
    void Event_Open();
    void Event_Activate();
    void ShowGlobals(const GlobalsLook& look);
    // The groups of the column, page by page.
    std::array<std::vector<QWidget*>, OrganPageRouting::Pages> groups() const;

    // OrganPageRouting::Target
    int group(OrganPageRouting::Table table, int id) const override;
    int value(OrganPageRouting::Table table, int id) const override;
    void panelValue(OrganPageRouting::Panel panel, OrganPageRouting::Table table, int id) override;
    void drawBarVisible(int id, bool show) override;
    void envelopePoint(int envelope, int point, int value) override;

    OrganPageRouting::PendingRedraws dirty_;
};
