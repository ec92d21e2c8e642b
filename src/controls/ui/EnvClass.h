#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QString>

#include <array>

class QPainter;

// The envelope graph editors show an envelope as a filled graph in a sunken
// frame and let the user drag its points. The owner loads times and levels
// with SetValueX/SetValueY (no event), then PaintMe and ParEnvel; a drag
// reports each new time and level through ValueChangedX/ValueChangedY.
//
// The graph is composed in the offscreen picture SLF; ParEnvel copies it onto
// the control's composed surface, which the paint event shows, so a drag
// never flickers. The control takes no keys, no wheel and no focus.
class EnvelopeEditorBase : public CanvasControl {
    Q_OBJECT
public:
    // Where the graph picture sits inside the control, and its size.
    int Eleft = 0;
    int ETop = 0;
    int EWidth = 0;
    int EHeight = 0;

    // Set by the window layout before the control opens; MaxX must be
    // positive and MaxY greater than MinY.
    int MaxX = 255;
    int MaxY = 100;
    int MinY = 0;

    int NumberOfLines = 0;
    float ScaleX = 0; // pixels per unit of segment time
    float ScaleY = 0; // pixels per unit of level

    // Index i: time of the segment ending at point i, level of point i, and
    // the point's pixel position in the picture. Entry 0 of ValueX is unused.
    std::array<int, 13> ValueX{};
    std::array<int, 13> ValueY{};
    std::array<int, 13> XX{};
    std::array<int, 13> YY{};
    // The filled shape's outline: entries 2v-1 and 2v are vertex v's x and y.
    std::array<int, 23> XY{};
    std::array<bool, 11> Box{}; // a point that can be grabbed

    QImage SLF;

    bool DragOn = false;
    bool Down = false;
    int DownIndex = 0;
    int CurrentX = 0;
    int CurrentY = 0;
    int DValX = 0;
    int DvalY = 0;
    // The last mouse position a drag step used; a press starts them at the
    // press position.
    int xxx = 0;
    int yyy = 0;

    QColor EnvColor_B;
    QColor EnvColor_G;
    QColor EnvColor_F;
    QColor EnvColor_D;
    QColor EnvColor_FA;
    QColor EnvColor_DA;

    // The canvas events. Event_Open runs by itself when the control is first
    // shown; an owner that loads values before showing calls it first.
    void Event_Open();
    void Event_Paint(QPainter& g);
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

    void Initialize(int left, int top, int width, int height);
    void ParEnvel();
    void SetValueX(int point, int time);
    void SetValueY(int point, int level);
    virtual void PaintMe() = 0;

    bool IsOpen() const { return opened_; }
    // The outline as drawn: the used vertices of XY.
    QPolygon Outline() const;
    // The text shown beside a held point and where its left end and baseline go.
    virtual QString HeldText() const = 0;
    QPoint HeldTextOrigin() const;
    // The control's composed surface: bevel frame and graph picture.
    const QImage& Surface() const { return surface_; }

signals:
    void ValueChangedX(int point, int time);

protected:
    struct Shape {
        int numberOfLines; // points 0 to numberOfLines + 1 are examined
        int segments;      // the usable width is shared among this many
        int lastPlaced;    // horizontal positions are worked out up to this point
        int outlineVertices;
    };
    EnvelopeEditorBase(const Shape& shape, QWidget* parent);

    // What differs among the family.
    virtual void initialiseOutline() = 0;
    virtual void placeOutlineX() = 0;
    virtual void placeOutlineY() {}
    virtual bool pressTestsLevel() const { return true; }
    // The drag step after the time axis; the base repaints.
    virtual void dragLevelStep(int point, int y, bool timeChanged);
    virtual QColor fillColour() const { return EnvColor_F; }

    // Painting shared by the family. A one-pixel pen with square caps, so a
    // line covers both of its end points.
    static QPen OnePixel(const QColor& colour);
    static void Line(QPainter& g, const QColor& colour, int x1, int y1, int x2, int y2);
    void paintHeldText(QPainter& g) const;
    void paintGlass(QPainter& g) const;
    void repaintGraph();

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }

private:
    static void paintBevel(QPainter& g, int w, int h);
    void ensureSurface();
    void drawGraph(QPainter& g) const;

    Shape shape_;
    bool opened_ = false;
    QImage surface_;
};

// The seven-segment editors: attack 1 to 3, decay 1, release 1 to 3. Every
// point moves in time and level; the graph has a grid and a dot per point.
class SevenSegmentEnvelope : public EnvelopeEditorBase {
    Q_OBJECT
public:
    void PaintMe() override;

signals:
    void ValueChangedY(int point, int level);

protected:
    SevenSegmentEnvelope(int startLevel, QWidget* parent);

    void initialiseOutline() override;
    void placeOutlineX() override;
    void placeOutlineY() override;
    void dragLevelStep(int point, int y, bool timeChanged) override;

private:
    int startLevel_;
};

// Envelopes 2 and 3 of a layer: levels are signed percentages stored plus 100.
class EnvClass : public SevenSegmentEnvelope {
    Q_OBJECT
public:
    explicit EnvClass(QWidget* parent = nullptr);

    bool AltCol = false; // fill in the alternate colour

    QString HeldText() const override;

protected:
    QColor fillColour() const override;
};

// The amplitude envelope of a layer: levels are percentages 0 to 100.
class EnvAmpClass : public SevenSegmentEnvelope {
    Q_OBJECT
public:
    explicit EnvAmpClass(QWidget* parent = nullptr);

    QString HeldText() const override;
};
