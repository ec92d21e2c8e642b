/*
 * Composes the display into BackPic, first the picture, then the labels, then a one-pixel edge,
 * and copies that image to the widget. A new caption composes at once and asks for a repaint, and
 * the paint event composes again, so values written straight into the public fields show at the
 * next paint. A release is matched against the label boxes in the order the labels were added, and
 * the first hit raises Click.
 */
#include "controls/ui/LCDClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QMetaMethod>
#include <QPainter>

namespace {

constexpr int FrameWidth = 150;
constexpr int FrameHeight = 73;

} // namespace

LCDClass::LCDClass(QWidget* parent) : CanvasControl(PressAndRelease, parent)
{
    // A default QColor is invalid, and label 0 can be drawn before Add_Label has given it a
    // colour, so all entries start as black.
    TextColors.fill(QColor::fromRgb(0x000000));
}

LCDClass::CategoryFrame LCDClass::CategoryPicture(int catM, int catS)
{
    // Piano and organ count their sub-categories from 1 and share frame 0
    // between none and the first; the electric piano's frames follow the
    // sub-category number itself, so "none" has a frame of its own.
    switch (catM) {
    case 1:
        return {315, catS >= 2 && catS <= 4 ? catS - 1 : 0};
    case 2:
        return {310, catS >= 0 && catS <= 3 ? catS : 0};
    case 3:
        return {309, catS == 2 ? 1 : 0};
    case 4:
        return {312, catS >= 2 && catS <= 4 ? catS - 1 : 0};
    case 5:
        return {316, 0};
    case 6:
        return {308, 0};
    case 7:
        return {320, 0};
    case 8:
        return {318, 0};
    case 9:
        return {311, 0};
    case 10:
        return {314, 0};
    default:
        return {319, 0};
    }
}

void LCDClass::DrawLCD_RT9()
{
    QPainter p(&BackPic);
    const QRect whole(0, 0, width(), height());
    if (style == 1) {
        const QRect area(0, 0, FrameWidth, FrameHeight);
        if (Cat_Type == 0) {
            const CategoryFrame cat = CategoryPicture(Cat_M, Cat_S);
            // The frames lie one below the other, so frame 2 is cut from y 146 of the picture.
            p.drawPixmap(area, Pictures::ByNumber(cat.resource), QRect(0, FrameHeight * cat.frame, FrameWidth, FrameHeight));
        } else if (Cat_Type == 1 || Cat_Type == 2) {
            p.drawPixmap(area, Pictures::LCD_Tarvo_Stp(), QRect(0, 0, FrameWidth, FrameHeight));
        }
        // The frame goes over the category picture and is stretched to the widget, while the
        // picture keeps its 150 x 73 pixels at the top left.
        p.drawPixmap(whole, Pictures::LCD_frame(), QRect(0, 0, 150, 82));
    } else {
        p.drawPixmap(whole, Pictures::LCD_pic(), QRect(0, 0, 160, 38));
    }
}

void LCDClass::compose()
{
    BackPic = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // A widget without width or height gives a null image, which no painter can open.
    if (BackPic.isNull())
        return;
    BackPic.fill(Qt::transparent);
    // DrawLCD_RT9 has its own painter on BackPic, gone by the time it returns; the one below must
    // be opened after that, since an image takes one active painter at a time.
    DrawLCD_RT9();

    QPainter p(&BackPic);
    // Label 0 is drawn even before any label is added, from its initial
    // entries.
    const int labels = std::max(Count, 1);
    for (int i = 0; i < labels; ++i) {
        if (Caption[i].isEmpty())
            continue;
        p.setFont(DrawingHelpers::PixelFont(FontSize[i], Bold[i]));
        p.setPen(TextColors[i]);
        // The point is the text's baseline: capTop 10 with FontSize 12 writes on y 23. The label's
        // box is not used, so long text runs on past it.
        p.drawText(QPoint(CapLeft[i] + 4, capTop[i] + FontSize[i] + 1), Caption[i]);
    }

    const int w = width();
    const int h = height();
    p.setPen(QColor::fromRgb(0x000000));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor::fromRgb(style == 0 ? 0x5C5C5C : 0x404040));
    p.drawLine(w - 1, 0, w - 1, h);
    p.drawLine(0, h - 1, w, h - 1);
}

void LCDClass::PaintMe()
{
    // Composed even while hidden, which keeps BackPic current; only the repaint request depends on
    // being visible.
    compose();
    if (isVisible())
        update();
}

void LCDClass::Event_Paint(QPainter& g)
{
    compose();
    g.drawImage(0, 0, BackPic);
}

void LCDClass::Add_Label(int left, int top, int width, int height, bool centered, int fontSize, bool bold,
                         const QColor& color)
{
    if (Count >= MaxLabels)
        return;
    // Count is the next free number. A caption already stored under it is kept, and the label
    // first appears at the next compose.
    const auto i = std::size_t(Count);
    CapLeft[i] = left;
    capTop[i] = top;
    CapWidth[i] = width;
    CapHeight[i] = height;
    Centered[i] = centered;
    FontSize[i] = fontSize;
    Bold[i] = bold;
    TextColors[i] = color;
    ++Count;
}

void LCDClass::SetCaption(int index, const QString& text, int catM, int catS)
{
    if (index < 0 || index >= MaxLabels)
        return;
    Cat_S = catS;
    Cat_M = catM;
    Caption[std::size_t(index)] = text;
    PaintMe();
}

void LCDClass::SetCaptions(const QStringList& texts, int catM, int catS)
{
    Cat_S = catS;
    Cat_M = catM;
    for (qsizetype i = 0; i < texts.size() && i < MaxLabels; ++i)
        Caption[std::size_t(i)] = texts[i];
    PaintMe();
}

bool LCDClass::Event_MouseDown(int, int) { return true; }

void LCDClass::Event_MouseUp(int x, int y)
{
    if (x < 1 || y < 1)
        return;
    for (int i = 0; i < Count; ++i) {
        // The box's edges do not count: CapLeft 10 with CapWidth 50 takes x 11 to 59.
        if (CapLeft[i] < x && x < CapLeft[i] + CapWidth[i] && capTop[i] < y && y < capTop[i] + CapHeight[i]) {
            emit Click(i);
            return;
        }
    }
}

bool LCDClass::canvasWheel(int x, int y, int deltaX, int deltaY)
{
    // A display nobody steps leaves the wheel to what holds it.
    if (!isSignalConnected(QMetaMethod::fromSignal(&LCDClass::MouseWheel)))
        return false;
    emit MouseWheel(x, y, deltaX, deltaY);
    return true;
}

void LCDClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Event_Paint(p);
}

