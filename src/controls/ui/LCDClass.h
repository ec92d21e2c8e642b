#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

class QPixmap;

// The drawn front-panel display: a display picture with up to six text
// labels over it, each with its own place, box, size, weight and colour.
// Windows add their labels once and afterwards change only the texts (and the
// main window the shown program's category, which picks the picture). A click
// on a label raises Click with its number; a wheel turn raises MouseWheel,
// and is taken only where something listens to it.
class LCDClass : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int MaxLabels = 6;

    explicit LCDClass(QWidget* parent = nullptr);

    std::array<QColor, MaxLabels> TextColors;
    std::array<bool, MaxLabels> Bold{};
    std::array<int, MaxLabels> FontSize{};
    // Kept for each label; labels are always drawn left-aligned.
    std::array<bool, MaxLabels> Centered{};
    std::array<int, MaxLabels> CapLeft{};
    std::array<int, MaxLabels> capTop{};
    std::array<QString, MaxLabels> Caption;
    int Count = 0;
    // The label's box, for clicks only.
    std::array<int, MaxLabels> CapWidth{};
    std::array<int, MaxLabels> CapHeight{};
    // The whole display, composed afresh on every paint.
    QImage BackPic;
    // 1: the main window's framed display with a category or multi picture;
    // any other value: the flat LCD picture.
    int style = 0;
    int Cat_M = 0;
    int Cat_S = 0;
    // The framed look's picture: 0 the program category, 1 or 2 the multi
    // picture, anything else none.
    int Cat_Type = 0;

    // Always true, so that the release is delivered.
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_Paint(QPainter& g);
    // Composes BackPic and shows it.
    void PaintMe();
    // Adds label number Count; a seventh label is refused.
    void Add_Label(int left, int top, int width, int height, bool centered, int fontSize, bool bold,
                   const QColor& color);
    // A caption number outside 0 to 5 is refused.
    void SetCaption(int index, const QString& text, int catM, int catS);
    // Fills the captions from 0 on; later captions keep their text.
    void SetCaptions(const QStringList& texts, int catM, int catS);
    void DrawLCD_RT9();

    // The framed look's category picture: its resource number and the frame
    // (of 150 x 73, stacked downwards) shown for a main and sub-category.
    struct CategoryFrame {
        int resource;
        int frame;
    };
    static CategoryFrame CategoryPicture(int catM, int catS);

signals:
    void Click(int index);
    void MouseWheel(int x, int y, int deltaX, int deltaY);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;

private:
    void compose();

};
