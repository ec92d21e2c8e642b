#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class Button_Class;

// The multi view panel of the bank browser (FrameView_mlt): six buttons, one
// per view of the multi grid. The panel keeps no state; a press leaves no
// button highlighted. The browser's multi search box rides on the panel but
// belongs to the browser; the panel never touches it.
class FrameViewStpControl : public QWidget {
    Q_OBJECT
public:
    explicit FrameViewStpControl(QWidget* parent = nullptr);
    ~FrameViewStpControl() override;

    static constexpr int PanelWidth = 316;
    static constexpr int PanelHeight = 96;
    static constexpr int RT9Look = 102;
    // Caption colours at rest and under the pointer; "By ID" is white until
    // the pointer first leaves it.
    static constexpr QRgb RestColour = 0xE5E5E5;
    static constexpr QRgb HoverColour = 0xF4F4F4;
    static constexpr QRgb FirstIDColour = 0xFFFFFF;

    // Index i chooses view i of the multi grid: 0 "All Multis", 1 "A...Z",
    // 2 "Found", 3 "By Name", 4 "By ID".
    std::array<Button_Class*, 5> BOrg{};
    Button_Class* BUser = nullptr;

    void BOrg_Click(int index);
    void BOrg_MouseEnter(int index);
    void BOrg_MouseExit(int index);
    void BOrg_OpenMe(int index);
    void BUser_Click();
    void BUser_MouseEnter();
    void BUser_MouseExit();
    void BUser_OpenMe();
    // The open step: the buttons' widths and places and the panel's size,
    // over the sizes the host gave. Runs once, when the panel is first shown.
    void Event_Open();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void hover(Button_Class& button, QRgb colour);
    bool opened_ = false;
};
