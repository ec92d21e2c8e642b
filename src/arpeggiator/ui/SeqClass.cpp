/*
 * Paints the step grid from its model and passes the user's input back to it. The model answers
 * through the hooks set in the constructor, which emit signals, mark the surface out of date or
 * draw one part at once. Drawing goes to an off-screen surface; paintEvent copies from it after
 * ensureSurface has redrawn a stale one. A row's picture must exist before its cells can appear,
 * so they stay undrawn until the model has asked for the pictures.
 */
#include "arpeggiator/ui/SeqClass.h"

#include "controls/ui/DrawingHelpers.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

using Row = SeqClassModel;

// The grid's colours.
const QColor Background(20, 22, 24);
const QColor ValueText(245, 245, 245);
const QColor LabelText(215, 215, 215);
const QColor CellFill(0, 0, 0);
const QColor CellFrame(65, 65, 65);
const QColor CaptionStrip(64, 64, 64);
const QColor NoteBoxFrame(140, 140, 140);
const QColor VelocityBar(62, 31, 0);
const QColor VelocityFrame(100, 50, 0);
const QColor CapsuleFill(0, 62, 91);
const QColor CapsuleFrame(0, 106, 157);
const QColor BeatBoxFill(0, 73, 108);
const QColor BeatBoxFrame(0, 128, 192);
const QColor ScrollTrack(0, 0, 0);
const QColor ScrollThumb(81, 81, 81);
const QColor StepCountKnob(157, 79, 0);
const QColor HeaderBoxFrame(41, 41, 41);
const QColor HeaderBoxText(228, 228, 228);

// Repaint places a label 15 rows above its band; at 12 rows high it leaves 3 rows clear.
constexpr int LabelWidth = 50;
constexpr int LabelHeight = 12;

// A rectangle filled, then outlined on its outermost pixels.
void framedRect(QPainter& g, const QRect& r, const QColor& fill, const QColor& frame)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    g.fillRect(r, fill);
    g.setPen(frame);
    g.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one column and one row more than the size given. A 10
    // by 6 area is therefore outlined as 9 by 5, which ends exactly on its last pixels.
    g.drawRect(r.adjusted(0, 0, -1, -1));
}

// A text centred in a width from left, on a baseline.
void centredText(QPainter& g, int left, int width, int baseline, const QString& text)
{
    // The painter's font must be set before the call, since it decides the measured width. A text
    // of 15 in a width of 40 starts 12 in; one wider than the space spills over on both sides.
    const int textWidth = g.fontMetrics().horizontalAdvance(text);
    g.drawText(left + (width - textWidth) / 2, baseline, text);
}

QImage label(const QString& text)
{
    QImage picture(LabelWidth, LabelHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Background);
    QPainter g(&picture);
    g.setFont(DrawingHelpers::PixelFont(10, false));
    g.setPen(LabelText);
    g.drawText(2, 10, text);
    return picture;
}

} // namespace

SeqClass::SeqClass(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    SeqClassModel& m = model_;
    m.Bounds = [this] { return geometry(); };
    // A negative size from the model counts as 0: (-5, 20) asks for 0 by 20.
    m.SizeWanted = [this](int w, int h) { resize(std::max(0, w), std::max(0, h)); };
    m.EditClick = [this] { emit EditClick(); };
    m.Changed_Note = [this](int step, int value) { emit Changed_Note(step, value); };
    m.Changed_Beat = [this](int step, int value) { emit Changed_Beat(step, value); };
    m.Changed_Dur = [this](int step, int value) { emit Changed_Dur(step, value); };
    m.Changed_StepNum = [this](int count) { emit Changed_StepNum(count); };
    m.Changed_Vel = [this](int step, int value) { emit Changed_Vel(step, value); };
    m.PicturesWanted = [this] { makePictures(); };
    // Nothing is drawn here, so several requests before the next paint cost a single full redraw.
    m.RepaintWanted = [this] {
        stale_ = true;
        update();
    };
    m.CellWanted = [this](int row, int step) {
        const QRect area(model_.ColumnX(step), model_.BandTop(row), model_.SpaceH, model_.BandHeight(row));
        drawNow(area, [&](QPainter& g) { drawCell(g, row, step); });
    };
    m.StepCountWanted = [this] {
        drawNow(QRect(0, model_.Tops[0], width(), model_.CapHeight), [&](QPainter& g) { Draw_StepNo_Cntr(g); });
    };
}

// Gives each row one picture, shared by all its steps. A row without a size gets a null picture,
// which drawCell skips. New pictures hold undefined pixels until drawCell fills them.
void SeqClass::makePictures()
{
    for (int row : {Row::RowNote, Row::RowVelocity, Row::RowDuration, Row::RowBeat}) {
        const int w = model_.SpaceH;
        const int h = model_.BandHeight(row);
        PIC[std::size_t(row)] = w > 0 && h > 0 ? QImage(w, h, QImage::Format_ARGB32_Premultiplied) : QImage();
    }
    MakeLabels();
}

void SeqClass::MakeLabels()
{
    LabNote = label(QStringLiteral("Note:"));
    LabVel = label(QStringLiteral("Velocity:"));
    LabDur = label(QStringLiteral("Duration:"));
    LabBeat = label(QStringLiteral("Beat:"));
}

// The contextual flag is dropped, so the model treats both kinds of press alike.
bool SeqClass::canvasPress(int x, int y, bool) { return model_.Event_MouseDown(x, y); }

void SeqClass::canvasDrag(int x, int y) { model_.Event_MouseDrag(x, y); }

bool SeqClass::canvasWheel(int x, int y, int deltaX, int deltaY)
{
    return model_.Event_MouseWheel(x, y, deltaX, deltaY);
}

// Brings the surface up to date even when no paint has happened. The image shares its pixels with
// the surface until that is next drawn on; Qt then detaches them, so the caller's picture stays as
// it was.
QImage SeqClass::Face()
{
    ensureSurface();
    return surface_;
}

void SeqClass::paintEvent(QPaintEvent* event)
{
    if (!model_.Activated)
        return;
    ensureSurface();
    QPainter p(this);
    p.drawImage(event->rect(), surface_, event->rect());
}

// Redraws when the surface is marked stale or no longer has the control's size, so a plain resize
// needs no request from the model.
void SeqClass::ensureSurface()
{
    if (!stale_ && surface_.size() == size())
        return;
    // An image without area cannot be painted on, so each side is at least 1: a control of 0 by 20
    // gets a surface of 1 by 20.
    surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
    stale_ = false;
    QPainter g(&surface_);
    Repaint(g);
}

template <class Draw> void SeqClass::drawNow(const QRect& area, Draw&& draw)
{
    // Drawing one part on an outdated surface would be wasted. The full redraw reads the model's
    // current values, so the edit still shows.
    if (stale_ || surface_.size() != size()) {
        stale_ = true;
        update();
        return;
    }
    QPainter g(&surface_);
    draw(g);
    g.end();
    update(area);
}

void SeqClass::Repaint(QPainter& g)
{
    const SeqClassModel& m = model_;
    if (!m.Activated)
        return;
    // Columns scrolled off to the left are skipped; those past the right edge are clipped by the
    // surface.
    for (int step = m.Step_Left; step < m.NumOfSteps; ++step) {
        drawHead(g, step);
        for (int row : {Row::RowNote, Row::RowVelocity, Row::RowDuration, Row::RowBeat})
            drawCell(g, row, step);
    }
    // With 16 steps, Step_Left 4 and columns 40 wide, the columns end at 480; a control 600 wide
    // then has its last 120 filled. This covers the full height, so the scroll bar, header and
    // labels must be drawn afterwards.
    const int drawn = (m.NumOfSteps - m.Step_Left) * m.SpaceH;
    if (drawn < width())
        g.fillRect(std::max(0, drawn), 0, width() - std::max(0, drawn), height(), Background);
    drawScroll(g);
    Draw_StepNo_Cntr(g);
    Draw_Box(g, 0);
    Draw_Box(g, 1);
    // Each label sits in the strip or gap above its band.
    g.drawImage(2, m.Tops[4] - 15, LabNote);
    g.drawImage(2, m.Tops[6] - 15, LabVel);
    g.drawImage(2, m.Tops[8] - 15, LabDur);
    g.drawImage(2, m.Tops[10] - 15, LabBeat);
}

void SeqClass::drawHead(QPainter& g, int step)
{
    const SeqClassModel& m = model_;
    const int x0 = m.ColumnX(step);
    if (!m.Activated || x0 < 0 || m.SpaceH <= 0)
        return;
    g.fillRect(x0 + 1, m.Tops[2], m.SpaceH - 2, m.Tops[3] - m.Tops[2], Background);
    // The same scaled number serves as font size and as the baseline's distance from the top: 11
    // at scale 1.5 gives 16, the fraction being cut off.
    g.setFont(DrawingHelpers::PixelFont(int(11 * m.ScaleX), false));
    g.setPen(ValueText);
    centredText(g, x0, m.SpaceH, m.Tops[2] + int(11 * m.ScaleX), QString::number(step + 1));
}

void SeqClass::drawCell(QPainter& g, int row, int step)
{
    const SeqClassModel& m = model_;
    QImage& picture = PIC[std::size_t(row)];
    const int x0 = m.ColumnX(step);
    if (!m.Activated || picture.isNull() || x0 < 0)
        return;
    // Composed in the row's own picture, then copied in one piece.
    QPainter cell(&picture);
    // The picture still holds the step drawn before, so it is filled completely first. Anything a
    // row draws beyond the cell is clipped at the picture's edge.
    framedRect(cell, picture.rect(), CellFill, CellFrame);
    switch (row) {
    case Row::RowNote:
        drawNOTE(cell, step);
        break;
    case Row::RowVelocity:
        drawVEL(cell, step);
        break;
    case Row::RowDuration:
        drawDUR(cell, step);
        break;
    case Row::RowBeat:
        drawBEAT(cell, step);
        break;
    default:
        return;
    }
    // Painting on the picture must end before it is read as the source of the copy.
    cell.end();
    g.drawImage(x0, m.BandTop(row), picture);
}

void SeqClass::drawCaption(QPainter& g, int top, const QString& text) const
{
    const SeqClassModel& m = model_;
    g.setFont(DrawingHelpers::PixelFont(int(11 * m.ScaleX), false));
    g.setPen(ValueText);
    centredText(g, 0, m.SpaceH, top + int(11 * m.ScaleX), text);
}

void SeqClass::drawCaptionStrip(QPainter& cell, int row, const QString& text) const
{
    const SeqClassModel& m = model_;
    // In a band 60 high with captions of 14, the strip takes rows 46 to 59. It covers the frame's
    // bottom line but leaves the side lines standing.
    const int top = m.BandHeight(row) - m.CapHeight;
    cell.fillRect(1, top, m.SpaceH - 2, m.CapHeight, CaptionStrip);
    drawCaption(cell, top, text);
}

void SeqClass::drawNOTE(QPainter& cell, int step)
{
    const SeqClassModel& m = model_;
    const int note = m.ValueNOTE[std::size_t(step)];
    const int top = m.NoteBoxTop(note);
    framedRect(cell, QRect(1, top, m.SpaceH - 2, m.CapHeight), CaptionStrip, NoteBoxFrame);
    drawCaption(cell, top, QString::number(note));
}

void SeqClass::drawVEL(QPainter& cell, int step)
{
    const SeqClassModel& m = model_;
    const int velocity = m.ValueVEL[std::size_t(step)];
    drawCaptionStrip(cell, Row::RowVelocity, QString::number(velocity));
    // Above the baseline for a positive velocity, below it for a negative one.
    const int baseline = m.VelocityBaseline();
    const int level = m.VelocityLevel(velocity);
    // Rows count downwards, so the smaller of level and baseline is the bar's top: baseline 40 and
    // level 25 give top 25 and height 15, level 50 gives top 40 and height 10. Equal values give
    // no height, and framedRect draws nothing.
    framedRect(cell, QRect(5, std::min(level, baseline), m.SpaceH - 10, std::abs(baseline - level)), VelocityBar,
               VelocityFrame);
    // Drawn after the bar so that it stays visible across it, and two pixels longer on each side.
    cell.setPen(VelocityFrame);
    cell.drawLine(3, baseline, m.SpaceH - 4, baseline);
}

void SeqClass::drawDUR(QPainter& cell, int step)
{
    const SeqClassModel& m = model_;
    const int duration = m.ValueDUR[std::size_t(step)];
    drawCaptionStrip(cell, Row::RowDuration, QString::number(duration));
    const int w = m.CapsuleWidth(duration);
    // At scale 1.5 the capsule is 13 high and starts at row 4. A scale too small for one whole row
    // leaves only the frame and caption.
    const int h = int(9 * m.ScaleX);
    if (h <= 0)
        return;
    // The outline's pixels lie inside the capsule's w by h.
    cell.setPen(CapsuleFrame);
    cell.setBrush(CapsuleFill);
    cell.drawEllipse(QRect(2, int(3 * m.ScaleX), w - 1, h - 1));
}

void SeqClass::drawBEAT(QPainter& cell, int step)
{
    const SeqClassModel& m = model_;
    const int beat = m.ValueBEAT[std::size_t(step)];
    drawCaptionStrip(cell, Row::RowBeat, QStringLiteral("1/") + QString::number(beat));
    // A beat never set (0) is drawn as beat 1.
    const int w = m.BeatBoxWidth(beat);
    // A box 24 wide in a column of 40 starts at 8; at scale 1.5 it begins at row 7 and is 9 high.
    framedRect(cell, QRect((m.SpaceH - w) / 2, int(5 * m.ScaleX), w, int(6 * m.ScaleX)), BeatBoxFill, BeatBoxFrame);
}

void SeqClass::drawScroll(QPainter& g)
{
    const SeqClassModel& m = model_;
    if (!m.Activated || !m.EditON)
        return;
    const int top = m.Tops[12];
    const int w = width();
    // When all steps fit, the bar's area is painted over, which removes a thumb drawn earlier.
    if (!m.Scrolls()) {
        g.fillRect(0, top, w, SeqClassModel::ScrollBarHeight, Background);
        return;
    }
    g.fillRect(0, top, w, SeqClassModel::ScrollBarHeight, ScrollTrack);
    const int thumb = m.get_ScrollThumbWidth();
    if (thumb - 4 <= 0)
        return;
    // Pen and brush stay set on the painter, so whatever is drawn next must set its own.
    g.setPen(Qt::NoPen);
    g.setBrush(ScrollThumb);
    g.drawRoundedRect(QRect(m.ScrollThumbX(), top + 4, thumb - 4, 10), 3, 3);
}

void SeqClass::Draw_StepNo_Cntr(QPainter& g)
{
    const SeqClassModel& m = model_;
    if (!m.Activated || !m.EditON || !m.hasBar)
        return;
    const int top = m.Tops[0];
    const int c = m.CapHeight;
    g.fillRect(1, top, 39, c, CaptionStrip);
    g.setFont(DrawingHelpers::PixelFont(11, false));
    g.setPen(ValueText);
    centredText(g, 0, 38, top + 11, QString::number(m.NumOfSteps));
    // Refilling the whole track erases the knob's former position, so a new count needs no full
    // redraw. With captions 14 high, the knob is 8 high.
    g.fillRect(41, top, SeqClassModel::SliderTrack, c, ScrollTrack);
    g.fillRect(m.StepCountKnobX(), 3, 10, c - 6, StepCountKnob);
}

void SeqClass::Draw_Box(QPainter& g, int box)
{
    const SeqClassModel& m = model_;
    const auto i = std::size_t(box);
    if (!m.Activated || !m.hasBar || !m.BOX_on[i])
        return;
    const QRect r(m.BOX_Left[i], m.Tops[0], m.BOX_Width[i], m.CapHeight);
    // The fill also wipes out the previous caption before the new one is written.
    framedRect(g, r, CellFill, HeaderBoxFrame);
    g.setFont(DrawingHelpers::PixelFont(11, false));
    g.setPen(HeaderBoxText);
    centredText(g, r.left(), r.width(), r.top() + 11, m.BOX_Caption[i]);
}
