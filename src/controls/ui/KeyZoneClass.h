#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>

#include <array>

class QPainter;

// Edits one or more key ranges over a piano keyboard of the 128 MIDI notes.
// The keyboard band runs across the top; below it each range has a row of
// its own: a track, a bar from the low note to the high note with a handle at
// each end, and the two note names in black boxes at the row's ends. The user
// drags a handle or turns the wheel over a row; every change is reported with
// the range's index through ValueChangedL / ValueChangedR, and the holder
// reads ValueL / ValueR at that index. The keyboard band shows the current
// range's keys in the normal look and every other key dimmed.
//
// A holder sets ChannelCount, runs Initialize (the constructor does, for the
// count it is given; again after a later change of the count), then fills
// every range with SetValueLR.
class KeyZoneClass : public CanvasControl {
    Q_OBJECT
public:
    // Every per-range array has 33 entries; at most 32 ranges are shown.
    static constexpr int Entries = 33;
    static constexpr int MaxRanges = 32;
    // Where the keyboard band sits, and where the rows begin.
    static constexpr int BandLeft = 35;
    static constexpr int BandWidth = 526;
    static constexpr int BandHeight = 36;
    static constexpr int RowsTop = 40;
    static constexpr int RowPitch = 17;
    static constexpr int RowHeight = 16;
    using Array = std::array<int, Entries>;

    explicit KeyZoneClass(QWidget* parent = nullptr, int channelCount = 1);

    // Low and high note of each range.
    Array ValueL{};
    Array ValueR{};
    // Each range's notes as the last SetValueL / SetValueR on it left them.
    Array mValueL{};
    Array mValueR{};
    // The range whose handles the pointer tests and drags and whose span the
    // keyboard band shows.
    int CurIndex = 0;
    // Ranges shown, 1 to 32.
    int ChannelCount = 1;
    // Left margin of the keyboard band and of every track.
    int PP = 0;
    // The edge the pointer holds: 0 the low edge, 1 the high edge.
    int HL = 0;
    // x of each range's edges in control coordinates, as last drawn.
    Array PoLValue{};
    Array PoRValue{};
    // Each range's notes as the last drag step of that edge left them.
    Array nValueL{};
    Array nValueR{};

    // Release after a taken press: ZonePointer(false, PP), then Repaint.
    void Event_MouseUp(int x, int y);
    // True takes the drag: a press on a handle of the row's range.
    bool Event_MouseDown(int x, int y);
    // Moves the held edge to the note under x; the edges meet but never cross.
    void Event_MouseDrag(int x, int y);
    void Event_Paint(QPainter& g);
    void Event_Open();
    // Sets the cursor and HL; with two ranges or more the row under the
    // pointer becomes the current range.
    void Event_MouseMove(int x, int y);
    // Steps the low edge (left half) or the high edge (right half) of the
    // row's range; never consumes the wheel, so always false.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // Draws the range's row, then the keyboard band.
    void PaintRange(int index);
    // The note's x on the keyboard band.
    static int GetPos(int note);
    void SetValueL(int index, int note);
    void Repaint();
    void SetValueR(int index, int note);
    // Stores both notes as given (high first), draws the row and the band;
    // raises nothing.
    void SetValueLR(int index, int high, int low);
    // Left margin 35, every shown range opened to 127 at the top, size
    // 596 x (17 x ChannelCount + 42). Draws nothing.
    void Initialize();

    // What the control shows; every drawing goes here first.
    const QImage& Surface() const { return surface_; }

signals:
    void ValueChangedL(int index);
    void ValueChangedR(int index);
    // During a drag, true and the moved edge's x in the holding window; at
    // the release, false and PP.
    void ZonePointer(bool dragging, int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override
    {
        return Event_MouseWheel(x, y, deltaX, deltaY);
    }

private:
    void PaintPiano();
    void Increment(bool low, bool high, int index, int step);

    // The ranges shown, ChannelCount kept inside 0..32.
    int shownRanges() const;
    static bool isEntry(int index) { return index >= 0 && index < Entries; }
    // The row under y, or -1 above the rows or past the last range.
    int rowAt(int y) const;
    // The edge a press or hover at x finds on range c: 0 low, 1 high, -1 none.
    int edgeAt(int c, int x, bool lowWins) const;
    // Brings the surface to the control's size, keeping what it shows.
    void ensureSurface();
    void composeAll();
    // Has Qt show the surface after a change.
    void shown();

    bool inPaint_ = false;

    QImage surface_;
};
