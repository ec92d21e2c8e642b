#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class Button_Class;
class LEDClass;
class ParameterLAY;
class QScrollBar;

// The "Layer Mixer": every layer of the program edited on the current channel
// as one strip (number and name, mute, solo, stereo switch, key maps and five
// value rows), the rows' parameters chosen in the header. Every strip exists
// before the window is shown, so its open flag (Declaration_Module::LayMix_Win)
// never lets a refresh reach a control that is not there yet. The rules of a
// row's binding live in LayMixBinding; the window only applies them.
class LayMix : public ViewWindow<QWidget>, public SharedWindow<LayMix> {
    Q_OBJECT
public:
    static constexpr int Strips = 32;
    static constexpr int Rows = 5;

    LayMix();

    // Opens the mixer when it is closed and shows strips 0 to lastLayer.
    static void showMe(int lastLayer);
    void ShowMe(int lastLayer);

    // A row's parameter and its look; the row is not bound yet.
    void SetParLayControl(int row, int index);
    // Binds row `row` of one layer's strip to catalogue parameter `index`.
    void PrepareMix(int channel, int layer, int index, int row);
    // Binds a row in every strip and names it in the header.
    void BindRow(int row, int index);
    // Brings the other rows of a layer's strip in line after an edit.
    void UpdateOther(int row, int layer, int index, int value);
    // Opens the chooser or value menu of a parameter for a strip's layer at
    // a screen point.
    void Showpopup(int index, int layer, int x, int y, int value);
    // Applies a favourite row set; rows it does not name stay as they are.
    void ApplyARR(const QByteArray& favorite);
    // Asks the keyboard for the current channel's program.
    void ReceiveData();
    void ResizeMe();

    int CCount = 0;
    int MostTop = 0;
    int ActCnt = 0;
    int Spacer_Q = 90;
    std::array<int, Rows> CTM{};
    std::array<int, Rows> LW{};
    std::array<bool, Rows> HB{};
    QPixmap GX;

    std::array<Button_Class*, 4> ButC{};
    std::array<ParameterLAY*, Rows> LabP{};
    QScrollBar* ScrollB = nullptr;
    std::array<std::array<ParameterLAY*, Strips>, Rows> ParL{};
    std::array<ParameterLAY*, Strips> ParS{};
    std::array<ParameterLAY*, Strips> ParK1{};
    std::array<ParameterLAY*, Strips> ParK2{};
    std::array<LEDClass*, Strips> MuteL{};
    std::array<LEDClass*, Strips> SoloL{};

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildHeader();
    void buildStrip(int layer);
    void drawStripBackground();
    void showStoredLayers();
    void activated();
    // The value rows' handlers.
    void rowValueChanged(int row, int layer, int value);
    void rowValueBox(int row, int layer);
    // Shows the stored value of a row's control again.
    void showStored(int row, int layer);
    // A strip's key map or stereo switch edited.
    void layerValueChanged(int id, int layer, int value);
    void favorites();
    // Swallows Tab, leaving it unhandled.
    static bool isTab(QEvent* event);
    void placeStrips();
    // The control ActCnt names; none for a code that names no control.
    ParameterLAY* activeControl() const;
    struct StripPart {
        QWidget* widget;
        int layer;
        int dy;
    };
    std::vector<StripPart> parts_;
    // The control codes the arrow keys act on, by control.
    QHash<QObject*, int> codes_;
};
