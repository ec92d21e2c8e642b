#include "controls/ui/EnvClass.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "texts/NQ4_Labels_Scales.h"
#include "texts/NQ4_Labels_Words.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int PointCount = 13; // ValueX, ValueY, XX, YY hold points 0 to 12
// A press grabs a point at most this many pixels away, less one, on each axis.
constexpr int Reach = 6;
constexpr int GlassGrey = 46;

bool validPoint(int point) { return point >= 0 && point < PointCount; }

} // namespace

// ---------------------------------------------------------------------------
// EnvelopeEditorBase

QPen EnvelopeEditorBase::OnePixel(const QColor& colour) { return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap); }

void EnvelopeEditorBase::Line(QPainter& g, const QColor& colour, int x1, int y1, int x2, int y2)
{
    g.setPen(OnePixel(colour));
    g.drawLine(x1, y1, x2, y2);
}

// The sunken three-pixel frame: dark at the top and left, lighter at the
// bottom and right, drawn in this order so the corners come out right.
void EnvelopeEditorBase::paintBevel(QPainter& g, int w, int h)
{
    const auto line = Line;
    line(g, QColor::fromRgb(0x303133), 1, h - 1, w - 2, h - 1);
    line(g, QColor::fromRgb(0x303133), w - 1, 0, w - 1, h - 1);
    line(g, QColor::fromRgb(0x414244), 0, h - 2, w - 2, h - 2);
    line(g, QColor::fromRgb(0x414244), w - 2, 0, w - 2, h - 2);
    line(g, QColor::fromRgb(0x383936), 0, h - 3, w - 3, h - 3);
    line(g, QColor::fromRgb(0x383936), w - 3, 0, w - 3, h - 3);
    line(g, QColor::fromRgb(0x131415), 0, 0, w, 0);
    line(g, QColor::fromRgb(0x131415), 0, 0, 0, h - 1);
    line(g, QColor::fromRgb(0x0C0C0C), 1, 1, w - 2, 1);
    line(g, QColor::fromRgb(0x0C0C0C), 1, 1, 1, h - 2);
    line(g, QColor::fromRgb(0x0C0C0C), 2, 2, w - 3, 2);
    line(g, QColor::fromRgb(0x0C0C0C), 2, 2, 2, h - 3);
}

EnvelopeEditorBase::EnvelopeEditorBase(const Shape& shape, QWidget* parent)
    : CanvasControl(TakesDrags | LeftButtonOnly, parent), shape_(shape)
{
    setFocusPolicy(Qt::NoFocus);
}

void EnvelopeEditorBase::Event_Open()
{
    Initialize(5, 5, width() - 9, height() - 9);
    PaintMe();
}

void EnvelopeEditorBase::Event_Paint(QPainter& g)
{
    paintBevel(g, width(), height());
    drawGraph(g);
}

bool EnvelopeEditorBase::Event_MouseDown(int x, int y)
{
    DragOn = false;
    for (int i = 0; i <= NumberOfLines + 1 && i < int(Box.size()); ++i) {
        if (!Box[i])
            continue;
        const bool inX = XX[i] + Eleft - Reach < x && x < XX[i] + Eleft + Reach;
        const bool inY = YY[i] + ETop - Reach < y && y < YY[i] + ETop + Reach;
        if (!inX || (pressTestsLevel() && !inY))
            continue;
        DownIndex = i;
        Down = true;
        CurrentY = y;
        CurrentX = x;
        DragOn = true;
        DValX = ValueX[i];
        DvalY = ValueY[i];
        // A new hold starts from the press: left at the previous hold's last
        // position, a first step that happened to land there would skip that axis.
        xxx = x;
        yyy = y;
        return true;
    }
    return false;
}

void EnvelopeEditorBase::Event_MouseDrag(int x, int y)
{
    if (!DragOn)
        return;
    const int k = DownIndex;
    bool timeChanged = false;
    if (x != xxx) {
        xxx = x;
        const int t = std::max(std::min(DValX + (x - CurrentX), MaxX), 0);
        if (t == ValueX[k])
            return;
        SetValueX(k, t);
        timeChanged = true;
        emit ValueChangedX(k, ValueX[k]);
    }
    dragLevelStep(k, y, timeChanged);
}

void EnvelopeEditorBase::dragLevelStep(int, int, bool) { repaintGraph(); }

void EnvelopeEditorBase::Event_MouseUp(int, int)
{
    DragOn = false;
    Down = false;
    repaintGraph();
}

void EnvelopeEditorBase::Initialize(int left, int top, int width, int height)
{
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    NumberOfLines = shape_.numberOfLines;

    EnvColor_B = Global_Module::GetColor_Envelope_Back();
    EnvColor_G = Global_Module::GetColor_Envelope_Grid();
    EnvColor_F = Global_Module::GetColor_Envelope_Fill();
    EnvColor_D = Global_Module::GetColor_Envelope_Draw();
    EnvColor_FA = Global_Module::GetColor_Envelope_Fill_Alt();
    EnvColor_DA = Global_Module::GetColor_Envelope_Draw_Alt();

    for (int i = 1; i <= shape_.segments; ++i)
        Box[i] = true;

    // Every layout keeps MaxX positive and MaxY above MinY; the guard only
    // keeps a wrong layout from dividing by zero.
    ScaleY = float(double(EHeight - 6) / double(std::max(1, MaxY - MinY)));
    ScaleX = float((double(EWidth - 6) / shape_.segments) / double(std::max(1, MaxX)));

    SLF = QImage(std::max(1, EWidth), std::max(1, EHeight), QImage::Format_RGB32);
    SLF.fill(EnvColor_B);
    opened_ = true;

    initialiseOutline();
}

void EnvelopeEditorBase::SetValueX(int point, int time)
{
    if (point == 0 || !validPoint(point))
        return;
    ValueX[point] = time;
    for (int i = 1; i <= shape_.lastPlaced; ++i)
        XX[i] = int(double(XX[i - 1]) + double(ValueX[i]) * double(ScaleX));
    placeOutlineX();
}

void EnvelopeEditorBase::SetValueY(int point, int level)
{
    if (level < 0 || level > MaxY || !validPoint(point))
        return;
    ValueY[point] = level;
    for (int i = 0; i <= 10; ++i)
        YY[i] = int(double(EHeight - 3) - double(ValueY[i]) * double(ScaleY));
    placeOutlineY();
}

void EnvelopeEditorBase::ParEnvel()
{
    ensureSurface();
    QPainter g(&surface_);
    drawGraph(g);
    g.end();
    update();
}

QPolygon EnvelopeEditorBase::Outline() const
{
    QPolygon outline;
    for (int v = 1; v <= shape_.outlineVertices; ++v)
        outline << QPoint(XY[2 * v - 1], XY[2 * v]);
    return outline;
}

QPoint EnvelopeEditorBase::HeldTextOrigin() const
{
    const int k = validPoint(DownIndex) ? DownIndex : 0;
    return QPoint(XX[k] + 5, std::max(YY[k], 15));
}

void EnvelopeEditorBase::paintHeldText(QPainter& g) const
{
    if (!Down)
        return;
    QFont font; // the toolkit's default face, at nine pixels
    font.setPixelSize(9);
    g.setFont(font);
    g.setPen(QColor::fromRgb(0xFFFFFF));
    g.drawText(HeldTextOrigin(), HeldText());
}

void EnvelopeEditorBase::paintGlass(QPainter& g) const
{
    Global_Module::SetGlass_1(g, 0, 0, EWidth, EHeight, GlassGrey);
}

void EnvelopeEditorBase::repaintGraph()
{
    PaintMe();
    ParEnvel();
}

void EnvelopeEditorBase::ensureSurface()
{
    if (surface_.size() == size())
        return;
    QImage fresh(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    fresh.fill(Qt::transparent);
    surface_ = fresh;
}

void EnvelopeEditorBase::drawGraph(QPainter& g) const
{
    if (!SLF.isNull())
        g.drawImage(Eleft, ETop, SLF);
}

void EnvelopeEditorBase::showEvent(QShowEvent* event)
{
    if (!opened_)
        Event_Open();
    QWidget::showEvent(event);
}

void EnvelopeEditorBase::paintEvent(QPaintEvent*)
{
    ensureSurface();
    {
        QPainter g(&surface_);
        Event_Paint(g);
    }
    QPainter(this).drawImage(0, 0, surface_);
}

// ---------------------------------------------------------------------------
// SevenSegmentEnvelope

SevenSegmentEnvelope::SevenSegmentEnvelope(int startLevel, QWidget* parent)
    : EnvelopeEditorBase(Shape{6, 7, 10, 11}, parent), startLevel_(startLevel)
{
}

void SevenSegmentEnvelope::initialiseOutline()
{
    SetValueY(0, startLevel_);
    XY[1] = -1;
    XY[2] = EHeight + 2;
    XY[3] = -1;
    XY[4] = YY[0];
    XY[19] = EWidth + 2;
    XY[20] = EHeight + 2;
    XY[21] = EWidth + 2;
    XY[22] = EHeight + 2;
}

void SevenSegmentEnvelope::placeOutlineX()
{
    for (int k = 1; k <= 7; ++k)
        XY[2 * (k + 2) - 1] = XX[k];
}

void SevenSegmentEnvelope::placeOutlineY()
{
    // Vertex 2 keeps the start level it got when the editor was built.
    for (int k = 1; k <= 7; ++k)
        XY[2 * (k + 2)] = YY[k];
    XY[20] = YY[7];
}

void SevenSegmentEnvelope::dragLevelStep(int point, int y, bool timeChanged)
{
    if (y == yyy) {
        repaintGraph();
        return;
    }
    yyy = y;
    const int v = std::max(std::min(DvalY + (CurrentY - y), MaxY), 0);
    if (v != ValueY[point]) {
        SetValueY(point, v);
        emit ValueChangedY(point, ValueY[point]);
    } else if (!timeChanged) {
        return;
    }
    // Repaint after every change, a time-only one too, so the graph never
    // lags behind what the events reported.
    repaintGraph();
}

void SevenSegmentEnvelope::PaintMe()
{
    if (SLF.isNull())
        return;
    QPainter g(&SLF);
    g.setRenderHint(QPainter::Antialiasing, false);

    g.fillRect(0, 0, EWidth, EHeight, EnvColor_B);

    const int gap = (EHeight - 4) / 4;
    g.setBrush(Qt::NoBrush);
    g.setPen(OnePixel(EnvColor_G));
    g.drawRect(1, 2, EWidth - 1, EHeight - 5);
    for (int k = 1; k <= 3; ++k)
        Line(g, EnvColor_G, 1, k * gap + 2, EWidth, k * gap + 2);

    const QPolygon outline = Outline();
    const QColor fill = fillColour();
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawPolygon(outline);
    for (int i = 1; i <= 7; ++i)
        Line(g, fill, XX[i], 0, XX[i], YY[i]);

    // Background lines below the points cut the filled area into segments.
    for (int i = 1; i <= 7; ++i)
        Line(g, EnvColor_B, XX[i], YY[i], XX[i], EHeight);

    g.setBrush(Qt::NoBrush);
    g.setPen(OnePixel(EnvColor_D));
    g.drawPolygon(outline);
    g.setPen(Qt::NoPen);
    g.setBrush(EnvColor_D);
    for (int i = 0; i <= NumberOfLines + 1; ++i)
        if (Box[i])
            g.drawEllipse(QRect(XX[i] - 2, YY[i] - 2, 4, 4));
    g.setBrush(Qt::NoBrush);

    paintHeldText(g);
    paintGlass(g);
}

// ---------------------------------------------------------------------------
// EnvClass and EnvAmpClass

EnvClass::EnvClass(QWidget* parent) : SevenSegmentEnvelope(100, parent) { MaxY = 200; }

QString EnvClass::HeldText() const
{
    return NQ4_Labels_Module::PEPASR(ValueX[DownIndex]) + QStringLiteral(" , ") +
           NQ4_Labels_Module::PEPPERCENT(ValueY[DownIndex] - 100);
}

QColor EnvClass::fillColour() const { return AltCol ? EnvColor_FA : EnvColor_F; }

EnvAmpClass::EnvAmpClass(QWidget* parent) : SevenSegmentEnvelope(0, parent) {}

QString EnvAmpClass::HeldText() const
{
    return NQ4_Labels_Module::PEPASR(ValueX[DownIndex]) + QStringLiteral(" , ") +
           NQ4_Labels_Module::PEPPERCENT(ValueY[DownIndex]);
}
