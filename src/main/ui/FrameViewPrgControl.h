#pragma once

#include <QColor>
#include <QWidget>

class Button_Class;

// The program view panel of the bank browser (FrameView_prg): six buttons,
// one per way of listing programs in the program grid. The panel keeps no
// state; a press leaves no button highlighted. Its places and sizes are set
// when it is built and again when it is first shown (its open step).
class FrameViewPrgControl : public QWidget {
    Q_OBJECT
public:
    explicit FrameViewPrgControl(QWidget* parent = nullptr);
    ~FrameViewPrgControl() override;

    static constexpr int PanelWidth = 316;
    static constexpr int PanelHeight = 96;
    // Caption colours at rest and under the pointer.
    static constexpr QRgb RestColour = 0xE5E5E5;
    static constexpr QRgb HoverColour = 0xF4F4F4;

    Button_Class* BUser = nullptr;
    Button_Class* ButAZ = nullptr;
    Button_Class* ButSEARCH = nullptr;
    Button_Class* BBank3 = nullptr;
    Button_Class* ButFOUND = nullptr;
    Button_Class* ButSEARCHID = nullptr;

    // "All Programs": every program number, present or not, in range mode.
    void BBank3_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The open step: the buttons' places and sizes and the panel's size,
    // over whatever size the host gave the panel.
    void layOut();
    bool opened_ = false;
};
