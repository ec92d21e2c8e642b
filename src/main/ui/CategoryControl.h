#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>

class Button_Class;

// The program category panel: one button per main category (BCat 1 to 10 of
// 20; the others stay hidden). A press lists the programs of that category in
// the list of the window that hosts the panel. The host is asked once, when
// the panel opens (first shown, or Open), through OpenMe:
//   0, or no OpenMe: the main window's bank browser (FrameCats): the press
//      hides the browser's program search box and fills its program grid;
//   1: the program chooser: the press raises CategoryChosen(category) for
//      the chooser to fill its own grid with CommandModule::FillList_Category;
//   any other value: the buttons do nothing.
// The captions are the main category names as they stand at open.
class CategoryControl : public QWidget {
    Q_OBJECT
public:
    explicit CategoryControl(QWidget* parent = nullptr);
    ~CategoryControl() override;

    static constexpr int PanelWidth = 316;
    static constexpr int PanelHeight = 168;
    static constexpr int ButtonCount = 20;
    static constexpr int ShownButtons = 10;
    // Caption colours at rest and under the pointer; the organ button has a
    // colour pair of its own.
    static constexpr QRgb RestColour = 0xFFFFFF;
    static constexpr QRgb HoverColour = 0xDDFFFF;
    static constexpr int OrganButton = 4;
    static constexpr QRgb OrganRestColour = 0x00ABDF;
    static constexpr QRgb OrganHoverColour = 0x0DC9FF;

    // The host's answer to the open step's question; set before the panel is
    // shown.
    std::function<int()> OpenMe;
    // The host, fixed at open.
    int LocationType = 0;
    // BCat[1] to BCat[20]; BCat[0] is not used.
    std::array<Button_Class*, ButtonCount + 1> BCat{};

    // The open step: asks the host, reads the captions. Runs once; showing
    // the panel the first time runs it too.
    void Open();
    bool IsOpen() const { return opened_; }
    // A press on BCat(i).
    void BCat_Click(int i);

signals:
    // A category pressed in the program chooser (LocationType 1).
    void CategoryChosen(int category);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOf(const QObject* button) const;
    bool opened_ = false;
};
