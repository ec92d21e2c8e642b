/*
 * Draws a channel's program button and turns a click on it into one of two requests. SetCaptions
 * splits the name with the button's own font and stores the lines, and PaintMe composes the face
 * in PicBuf from those lines and the two pressed flags. A press sets one flag, by where it falls;
 * the release reads the flags, emits the matching signal and clears both. The paint event composes
 * the face again before copying PicBuf to the widget.
 */
#include "mixer/ui/ChanButClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "mixer/MixButtons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kTextLeft = 4;
const QColor kNumberColour = QColor::fromRgb(0xEAEAEA);
const QColor kSunkenLight = QColor::fromRgb(0xCCCCCC);

// Text from a baseline, broken into lines of at most `width` pixels, at a
// blank where there is one; the lines below follow at the font's line
// spacing.
void drawWrapped(QPainter& p, const QString& text, int x, int baseline, int width)
{
    // The layout measures with the painter's current font, so the caller must set the font first.
    QTextLayout layout(text, p.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line needs its width before the next is created, as the width decides where the
        // next one starts.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    // Without a line there is no ascent to read.
    if (layout.lineCount() == 0)
        return;
    // A layout is drawn from its top, so the first line's ascent is taken off to put its baseline
    // on the asked row.
    layout.draw(&p, QPointF(x, baseline - layout.lineAt(0).ascent()));
}

} // namespace

ChanButClass::ChanButClass(QWidget* parent)
    : CanvasControl(PressAndRelease, parent), PicBuf(Pictures::MixLab().size(), QImage::Format_RGB32)
{
    PicBuf.fill(Qt::black);
}

// The stored lines are not split again here, so a new font affects the split from the next
// SetCaptions on.
void ChanButClass::InitializeMe(const QString&, const QString& font, int size, const QColor& colour, bool bold,
                                int justification)
{
    TextFont = font;
    FontSize = size;
    ForeColor = colour;
    Bold = bold;
    Justif = justification;
}

void ChanButClass::SetCaptions(int program, const QString& name)
{
    nCaption = name.trimmed();
    // The split measures with textFont, so the font settings must be in place by now.
    FilterText(nCaption);
    xNum = QString::number(program);
    PaintMe();
}

QFont ChanButClass::textFont() const
{
    QFont font(TextFont);
    // QFont refuses a pixel size of zero or less, so the size is held to at least 1.
    font.setPixelSize(std::max(1, FontSize));
    font.setBold(Bold);
    return font;
}

double ChanButClass::textWidth(const QString& text) const
{
    return QFontMetricsF(textFont()).horizontalAdvance(text);
}

void ChanButClass::FilterText(const QString& name)
{
    const MixButtons::NameLines lines = MixButtons::FilterText(name, [this](const QString& t) { return textWidth(t); });
    xCaptionT = lines.top;
    xCaptionB = lines.bottom;
}

void ChanButClass::FilterText1(const QString& name)
{
    const MixButtons::NameLines lines =
        MixButtons::FilterText1(name, nCaption, [this](const QString& t) { return textWidth(t); });
    xCaptionT = lines.top;
    xCaptionB = lines.bottom;
}

void ChanButClass::PaintMe()
{
    const int w = width();
    const int h = height();
    {
        QPainter p(&PicBuf);
        p.drawPixmap(0, 0, Pictures::MixLab());
        p.drawPixmap(w - MixButtons::kEditCornerWidth, 0, Pictures::Edsmbut());
        // The sunken edge of the corner alone: black above and left, light below and right. The
        // body's pressed look is drawn separately below.
        if (DownBOn) {
            p.setPen(Qt::black);
            p.drawLine(w - 14, 0, w - 1, 0);
            p.drawLine(w - 15, 1, w - 15, 15);
            p.setPen(kSunkenLight);
            p.drawLine(w - 14, 15, w - 1, 15);
            p.drawLine(w - 1, 1, w - 1, 16);
        }
        p.setFont(textFont());
        if (DownAOn) {
            DrawingHelpers::DrawEdgeFrame(p, w, h, h - 1, Qt::black, kSunkenLight);
            // Pressed, every text stands one row lower, on one line each.
            p.setPen(kNumberColour);
            p.drawText(kTextLeft, 13, xNum);
            p.setPen(ForeColor);
            p.drawText(kTextLeft, 26, xCaptionT);
            p.drawText(kTextLeft, 39, xCaptionB);
        } else {
            p.setPen(kNumberColour);
            p.drawText(kTextLeft, 12, xNum);
            p.setPen(ForeColor);
            // A name that FilterText could not split arrives here whole with an empty bottom line,
            // and wrapping lets it run on below.
            drawWrapped(p, xCaptionT, kTextLeft, 25, MixButtons::kLineWidth);
            if (!xCaptionB.isEmpty()) {
                const MixButtons::BottomLine place = MixButtons::BottomLinePlacement(textWidth(xCaptionB));
                p.drawText(kTextLeft, place.baseline,
                           place.shortened ? p.fontMetrics().elidedText(xCaptionB, Qt::ElideRight, MixButtons::kLineWidth)
                                           : xCaptionB);
            }
        }
    }
    if (!painting_)
        update();
}

bool ChanButClass::canvasPress(int x, int y, bool)
{
    // On a button 58 wide the corner takes x from 43 and y up to 15, which is where its face is
    // drawn.
    if (MixButtons::OnEditCorner(x, y, width()))
        DownBOn = true;
    else
        DownAOn = true;
    PaintMe();
    return true;
}

void ChanButClass::canvasRelease(int x, int y)
{
    // Raised while the pressed look still shows.
    if (MixButtons::ReleasedInside(x, y, width(), height())) {
        // The flag from the press decides, not the place of the release: a press on the corner let
        // go over the body still asks for the editor.
        if (DownAOn)
            emit showPRBanks();
        if (DownBOn)
            emit showEdit();
    }
    // Cleared for a release outside too, so the button never stays sunken.
    DownAOn = false;
    DownBOn = false;
    PaintMe();
}

void ChanButClass::paintEvent(QPaintEvent*)
{
    // Drawing from the paint event must not ask for another paint.
    painting_ = true;
    PaintMe();
    painting_ = false;
    QPainter(this).drawImage(0, 0, PicBuf);
}
