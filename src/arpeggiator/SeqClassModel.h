#pragma once

#include "controls/QvSVirPRGCont.h"

#include <QRect>
#include <QString>

#include <array>
#include <functional>

// The logic of the step-sequencer grid: one column per step, and for each
// step its note, velocity, duration and beat in four horizontal bands, with
// a strip of step numbers above them, a scroll bar below them and, when
// asked for, a header bar with a step-count slider and two caption boxes. It
// holds the geometry, the values and their rules, the step count, the scroll
// position and the meaning of every press, drag and wheel turn. It paints
// nothing: the grid control (SeqClass) draws what it holds when asked to.
// It neither reads device data nor sends anything; the host hears of every
// change through the events below.
//
// Positions are in the control's own pixels; Left is the control's left edge
// in its host, which the width of ResizeMe is reckoned from.
class SeqClassModel {
public:
    // Row codes: the bands that hit-testing returns. They index Min, Max and
    // the band boundaries below.
    static constexpr int RowNone = 0;
    static constexpr int RowStepCount = 1;
    static constexpr int RowNote = 4;
    static constexpr int RowVelocity = 6;
    static constexpr int RowDuration = 8;
    static constexpr int RowBeat = 10;
    static constexpr int RowScroll = 12;
    static constexpr int RowBox0 = 100;
    static constexpr int RowBox1 = 101;

    // Steps 0 to 64 have values; a count is held to 0..ValueSlots.
    static constexpr int ValueSlots = 65;
    // The step-count slider and the wheel on it stop at this count.
    static constexpr int MostSteps = 48;
    static constexpr int ScrollBarHeight = 18;
    // The step-count slider's track, in unscaled pixels of the header bar.
    static constexpr int SliderLeft = 40;
    static constexpr int SliderRight = 197;
    static constexpr int SliderTrack = 158;

    float ScaleX = 1.0f;
    int SpaceH = 0;
    int CapHeight = 0;
    std::array<int, 17> Tops{};
    std::array<int, 65> ValueNOTE{}, ValueVEL{}, ValueDUR{}, ValueBEAT{};
    std::array<int, 13> Min{}, Max{};
    int NumOfSteps = 1;
    int Step_Left = 0;
    int ScrollValue = 0;
    int CurX = 0;
    int CurY = 0;
    int cStep = 0;
    int cType = 0;
    int bValue = 0;
    bool EditON = false;
    bool hasBar = false;
    bool Activated = false;
    std::array<int, 13> BOX_Left{}, BOX_Width{};
    std::array<QString, 13> BOX_Caption;
    std::array<bool, 13> BOX_on{};
    // Descriptions of the four step parameters; the grid's own editing does
    // not read them.
    QvSVirPRGCont SQN_PAR, SQV_PAR, SQD_PAR, SQB_PAR;

    // The control's place in its host. A grid control hands in its own
    // geometry, so that the model always reckons with where the control is
    // now; without it Left, Width and Height serve.
    int Left = 0;
    int Width = 0;
    int Height = 0;
    std::function<QRect()> Bounds;
    // Asked to give the control a new size; without it Width and Height are
    // set.
    std::function<void(int width, int height)> SizeWanted;

    // Events raised to the host, synchronously, before anything is redrawn.
    std::function<void()> EditClick;
    std::function<void(int step, int value)> Changed_Note;
    std::function<void(int step, int value)> Changed_Beat;
    std::function<void(int step, int value)> Changed_Dur;
    std::function<void(int count)> Changed_StepNum;
    std::function<void(int step, int value)> Changed_Vel;

    // What to draw again: one cell, everything, the step-count slider. Set by
    // the grid control.
    std::function<void(int row, int step)> CellWanted;
    std::function<void()> RepaintWanted;
    std::function<void()> StepCountWanted;
    // New cell and label pictures are wanted (the scale or the bands changed).
    std::function<void()> PicturesWanted;

    // ---- the host's operations ----
    void InitializeMe(float scale, bool editable, bool withBar, bool active);
    // The four step-parameter descriptions of a family (701 a program, 713 a
    // multi zone).
    void InitializePar(int family);
    // The width becomes the whole columns between the control's left edge and
    // right; the grid scrolls back to its first step.
    void ResizeMe(int right, int height);
    void ActivateMe(bool active, int width, int height);
    void SetStepNum(int count);
    // The value rule of a row for a step: held to the row's bounds, stored,
    // raised and redrawn when it changed. A step outside 0..64 is ignored.
    void set_NOTE(int step, int value) { storeAndDraw(RowNote, step, value); }
    void set_VEL(int step, int value) { storeAndDraw(RowVelocity, step, value); }
    void set_DUR(int step, int value) { storeAndDraw(RowDuration, step, value); }
    void set_BEAT(int step, int value) { storeAndDraw(RowBeat, step, value); }

    // ---- the control's input ----
    // True when the press is taken, so that its drags follow.
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    // deltaY > 0 adds the wheel step, < 0 subtracts it. True when handled.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

    // ---- geometry ----
    // The step under a horizontal position, -1 beyond the last step.
    int getCol(int x) const;
    // The row code under a position.
    int getRow(int y, int x) const;
    int getLeft() const { return -Step_Left * SpaceH; }
    // Where a step's column starts, as shown.
    int ColumnX(int step) const { return (step - Step_Left) * SpaceH; }
    int VisibleColumns() const;
    bool Scrolls() const { return SpaceH > 0 && VisibleColumns() < NumOfSteps; }
    void setScroll(int first);
    int get_ScrollThumbWidth() const;
    int ScrollThumbX() const;
    // The stored value of a row for a step; 0 for any other row or step.
    int Value(int row, int step) const;
    int BandTop(int row) const { return Tops[std::size_t(row)]; }
    int BandHeight(int row) const { return Tops[std::size_t(row) + 1] - Tops[std::size_t(row)]; }

    // ---- what a cell shows, in its row picture's pixels ----
    // The top of the note box.
    int NoteBoxTop(int note) const;
    // The velocity bar runs between its level and the baseline.
    int VelocityBaseline() const;
    int VelocityLevel(int velocity) const;
    int CapsuleWidth(int duration) const;
    int BeatBoxWidth(int beat) const;
    int StepCountKnobX() const;

    int left() const { return Bounds ? Bounds().x() : Left; }
    int width() const { return Bounds ? Bounds().width() : Width; }
    int height() const { return Bounds ? Bounds().height() : Height; }

private:
    template <class Self> static auto* values(Self& self, int row);
    // Clamps, stores and raises; true when the stored value changed.
    bool ValidateVal(int row, int step, int value);
    void storeAndDraw(int row, int step, int value);
    // The press, drag and wheel road: only while Activated.
    void setValue(int row, int step, int value);
    void applyStepCount(int count);
    void DragScroll(int x);
    void resize(int w, int h);
    static void call(const std::function<void()>& hook)
    {
        if (hook)
            hook();
    }

    // The first shown step when the scroll bar was pressed.
    int pressLeft_ = 0;
};
