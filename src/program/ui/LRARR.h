#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QHash>
#include <QWidget>

#include <array>

class Button_Class;
class LEDClass;
class ParameterLAY;
class QLabel;
class QScrollArea;
class QStackedWidget;

// The layer array window: one row per layer of the program edited on the
// current channel, on two pages. The key-map page holds each layer's mute and
// solo lights, Key Map 1, stereo switch and Key Map 2; the controls page one
// catalogue parameter of every layer, chosen in the label above the rows.
// All 32 rows exist before the window is shown, so its open flag
// (Declaration_Module::LRARR_Win) never lets a refresh reach a missing row.
// Each page scrolls, so every row stays reachable at the rows' own spacing.
// The binding rules live in LayMixBinding; the window only applies them.
class LRARR : public ViewWindow<QWidget>, public SharedWindow<LRARR> {
    Q_OBJECT
public:
    static constexpr int Rows = 32;
    // The pages of PageP.
    static constexpr int KeyMapPage = 0;
    static constexpr int ControlsPage = 1;

    LRARR();

    // Shows rows 0 to lastLayer, the mute and solo lights, binds the controls
    // page to catalogue parameter `index` and brings the window to the front.
    void ShowMe(int lastLayer, int index);
    // The value rows' look for a catalogue parameter; a number the look table
    // does not list keeps the look before.
    void SetParLayControl(int index);
    // Binds value row `row` to catalogue parameter `index` for that layer.
    void PrepareMix(int channel, int row, int index);
    // Makes `index` the window's parameter and binds every value row to it.
    void SetParamet(int index);
    // The value chooser of a row at a screen point.
    void Showpopup(int index, int row, int x, int y, int value);

    // Shows a value on layer `layer`'s value row while the row shows
    // catalogue parameter `index`; no change is raised.
    void ShowRowValue(int layer, int index, int value);

    int page() const;
    void setPage(int page);

    int CCount = 0;
    int Spacer_Q = 20;
    int Spacer_K = 26;
    int ActCnt = 0;
    int PARANO = 0;
    int CTM = 0;
    int LW = 0;
    bool HB = false;

    std::array<Button_Class*, 2> ButC{};
    QStackedWidget* PageP = nullptr;
    std::array<QScrollArea*, 2> Pages{};
    ParameterLAY* LabP = nullptr;
    QLabel* ST = nullptr;
    std::array<ParameterLAY*, Rows> ParV{};
    std::array<ParameterLAY*, Rows> ParK1{};
    std::array<ParameterLAY*, Rows> ParS{};
    std::array<ParameterLAY*, Rows> ParK2{};
    std::array<LEDClass*, Rows> MuteL{};
    std::array<LEDClass*, Rows> SoloL{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPages();
    void buildRow(int row);
    void Event_Open();
    void showStoredKeyMaps();
    // Binds every value row to a catalogue parameter and names it on LabP
    // and on the controls page's button.
    void bindRows(int index);
    void showParameterName(int index);
    // The rows' handlers.
    void ParV_ValueChanged(int row, int value);
    void ParV_ShowMenu(int row);
    void LabP_ShowMenu();
    void layerValueChanged(ParameterLAY* control, int row, int value);
    // Shows the value layer `row` holds on its value row again.
    void showStored(int row);
    // The control ActCnt names; none for a code that names no control.
    ParameterLAY* activeControl() const;
    // The control codes the arrow keys act on, by control.
    QHash<QObject*, int> codes_;
};
