/*
 * Models the step-sequencer grid: four value rows per step, the step-count slider, the scroll bar
 * and the geometry for drawing them. Initialisation sets the ranges, band boundaries and column
 * width that hit tests, clamping and drawing positions read, so it must come first. A press
 * records row, step, start point and starting value, and the drags after it work from that record;
 * a wheel turn acts at once. Pointer edits of a value end in ValidateVal, which clamps, stores and
 * raises the row's event. Painting is left to the callbacks.
 */
#include "arpeggiator/SeqClassModel.h"

#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ControlPreferences.h"

#include <algorithm>
#include <cmath>

namespace {

bool isValueRow(int row)
{
    return row == SeqClassModel::RowNote || row == SeqClassModel::RowVelocity || row == SeqClassModel::RowDuration ||
           row == SeqClassModel::RowBeat;
}

} // namespace

// Starts the grid afresh: the values go to 0, the count to 1 and the scroll to the first step, so
// steps shown before have to be loaded again afterwards.
void SeqClassModel::InitializeMe(float scale, bool editable, bool withBar, bool active)
{
    // On the first initialisation no column width is known yet: activation
    // only sets the flag and the host's ResizeMe that follows sizes the grid.
    ActivateMe(active, width(), height());
    // The sizes are whole pixels of scale times the unscaled ones; a scale
    // outside 0..8 (or none at all) would give sizes no int holds.
    scale = scale > 0.0f ? std::min(scale, 8.0f) : 0.0f;
    ScaleX = scale;
    BOX_on.fill(false);
    EditON = editable;
    hasBar = withBar;
    SpaceH = int(scale * 36);
    CapHeight = int(scale * 14);
    NumOfSteps = 1;

    // The ranges are set before the layout because the note and velocity bands take their heights
    // from them; ValidateVal later clamps to the same numbers.
    Min.fill(0);
    Max.fill(0);
    Min[RowNote] = -127;
    Max[RowNote] = 127;
    Min[RowVelocity] = -128;
    Max[RowVelocity] = 127;
    Min[RowDuration] = 0;
    Max[RowDuration] = 100;
    Min[RowBeat] = 1;
    Max[RowBeat] = 64;

    // At scale 1.0 with the bar, c is 14 and the boundaries run 64, 66, 80, 82, 351, 367, 509,
    // 525, 554, 570, 599, 615: the note band is 82 to 351 and the scroll bar starts at 615.
    // Without the bar Tops[1] is 0, so no point can hit the slider or the boxes.
    const int c = CapHeight;
    Tops.fill(0);
    Tops[1] = withBar ? c + 50 : 0;
    Tops[2] = withBar ? Tops[1] + 2 : 0;
    Tops[3] = withBar ? Tops[2] + c : c + 14;
    Tops[4] = Tops[3] + 2;
    Tops[5] = Tops[4] + 2 * Max[RowNote] + c + 1;
    Tops[6] = Tops[5] + 16;
    Tops[7] = Tops[6] + Max[RowVelocity] + c + 1;
    Tops[8] = Tops[7] + 16;
    Tops[9] = Tops[8] + 2 * c + 1;
    Tops[10] = Tops[9] + 16;
    Tops[11] = Tops[10] + 2 * c + 1;
    Tops[12] = Tops[11] + 16;
    resize(width(), Tops[12] + ScrollBarHeight);

    for (auto* row : {&ValueNOTE, &ValueVEL, &ValueDUR, &ValueBEAT})
        std::fill(row->begin(), row->begin() + 64, 0);
    Step_Left = 0;
    ScrollValue = 0;

    BOX_Left.fill(0);
    BOX_Width.fill(0);
    BOX_Left[0] = 207;
    BOX_Width[0] = 100;
    BOX_Caption[0] = QStringLiteral("Box A");
    BOX_Left[1] = 207 + 100 + 2;
    BOX_Width[1] = 100;
    BOX_Caption[1] = QStringLiteral("Box B");

    // Only the editor's scale of 1.0 is used; at any other the boundaries,
    // built from the scaled caption height, are scaled once more.
    for (std::size_t i = 0; i <= 12; ++i) {
        Tops[i] = int(float(Tops[i]) * scale);
        BOX_Left[i] = int(float(BOX_Left[i]) * scale);
        BOX_Width[i] = int(float(BOX_Width[i]) * scale);
    }
    call(PicturesWanted);
    call(RepaintWanted);
}

void SeqClassModel::InitializePar(int family)
{
    // Any family other than Multi gets the program segment.
    const int segment =
        family == ParameterFamily::Multi ? ArpParameters::ZoneSegment : ArpParameters::ProgramSegment;
    const int group = ParameterFamily::ArpeggiatorGroup;
    // The note's description keeps the program segment for a zone as well.
    SQN_PAR = QvSVirPRGCont();
    SQN_PAR.SetCont(0, QStringLiteral("Seq Note"), -127, 127, family, group, ArpParameters::ProgramSegment, 0,
                    ArpParameters::StepNoteParameter, 0);
    // Each description is replaced by a fresh object before it is filled, so a second call for
    // another family carries nothing over from the first.
    SQV_PAR = QvSVirPRGCont();
    SQV_PAR.SetCont(0, QStringLiteral("Seq Vel"), 0, 127, family, group, segment, 0,
                    ArpParameters::StepVelocityParameter, 0);
    SQD_PAR = QvSVirPRGCont();
    SQD_PAR.SetCont(0, QStringLiteral("Seq Dur"), 0, 127, family, group, segment, 0,
                    ArpParameters::StepDurationParameter, 0);
    SQB_PAR = QvSVirPRGCont();
    SQB_PAR.SetCont(0, QStringLiteral("Seq Beat"), 0, 127, family, group, segment, 0,
                    ArpParameters::StepBeatParameter, 0);
}

void SeqClassModel::resize(int w, int h)
{
    // With a host callback the size is the host's to apply, and Width and Height are not written
    // here.
    if (SizeWanted) {
        SizeWanted(w, h);
        return;
    }
    Width = w;
    Height = h;
}

void SeqClassModel::ResizeMe(int right, int)
{
    // The first argument is a right edge, not a width, and the grid shrinks to whole columns: 700
    // pixels at 36 per column give 19 columns, 684 pixels wide.
    const int columns = SpaceH > 0 ? std::max(0, (right - left()) / SpaceH) : 0;
    resize(columns * SpaceH, height());
    Step_Left = 0;
    ScrollValue = 0;
    // Back at the first step, every column shows another step.
    call(RepaintWanted);
}

void SeqClassModel::ActivateMe(bool active, int w, int h)
{
    Activated = active;
    // The width is capped at MostSteps columns, and left() is added because ResizeMe expects an
    // edge. Deactivating leaves the size as it was.
    if (active && SpaceH > 0)
        ResizeMe(left() + std::min(MostSteps * SpaceH, w), h);
}

void SeqClassModel::SetStepNum(int count)
{
    // The value tables end at step 64; a count past them would draw steps
    // that have no values.
    count = std::clamp(count, 0, ValueSlots);
    NumOfSteps = count;
    if (Changed_StepNum)
        Changed_StepNum(count);
    // Keeps the scroll position where it can and pulls it in when the count shrinks: with 32 steps
    // and 19 visible columns the first shown step is 13 at most, so no empty columns follow the
    // last step.
    const int visible = VisibleColumns();
    int first = Step_Left;
    if (visible >= count)
        first = 0;
    else if (first > count - visible)
        first = count - visible;
    setScroll(first);
    call(StepCountWanted);
}

void SeqClassModel::setScroll(int first)
{
    // Both fields hold the same step, one read for columns and the other for the thumb, so they
    // have to change together.
    Step_Left = first;
    ScrollValue = first;
    call(RepaintWanted);
}

int SeqClassModel::VisibleColumns() const { return SpaceH > 0 ? std::max(0, width() / SpaceH) : 0; }

int SeqClassModel::get_ScrollThumbWidth() const
{
    const int steps = NumOfSteps * SpaceH;
    if (steps <= 0)
        return 0;
    const float w = float(width());
    // The thumb takes the visible share of the track: 684 pixels of 1728 give 270. When all steps
    // fit, the result is as wide as the track or wider, so callers look at the hidden steps first.
    return int(w * (w / float(steps)));
}

int SeqClassModel::ScrollThumbX() const
{
    const int hidden = NumOfSteps - VisibleColumns();
    if (hidden <= 0)
        return 2;
    // The track left free by the thumb is shared among the hidden steps: (684 - 270) / 29 is about
    // 14.28 pixels, so scroll value 10 puts the thumb at 144.
    const float perStep = float(width() - get_ScrollThumbWidth()) / float(hidden);
    return int(float(ScrollValue) * perStep + 2.0f);
}

int SeqClassModel::getCol(int x) const
{
    if (SpaceH <= 0)
        return -1;
    // A pointer left of the grid counts as the first shown column. With 36-pixel columns and
    // Step_Left 5, x 100 gives step 7; a place past the last step gives -1.
    const int step = std::max(0, x / SpaceH) + Step_Left;
    return step > NumOfSteps - 1 ? -1 : step;
}

int SeqClassModel::getRow(int y, int x) const
{
    // Both edges of a band belong to it, and the 16-pixel gaps between bands match no row.
    for (int row : {RowNote, RowVelocity, RowDuration, RowBeat})
        if (y >= Tops[std::size_t(row)] && y <= Tops[std::size_t(row) + 1])
            return row;
    if (y >= Tops[12] && y <= Tops[12] + ScrollBarHeight)
        return RowScroll;
    if (y >= 0 && y < Tops[1]) {
        if (x >= SliderLeft && x <= SliderRight)
            return RowStepCount;
        for (int box : {0, 1})
            if (x >= BOX_Left[std::size_t(box)] && x <= BOX_Left[std::size_t(box)] + BOX_Width[std::size_t(box)])
                return RowBox0 + box;
    }
    return RowNone;
}

// One switch serves reading and editing: a const model yields a pointer to a const table, a
// mutable one a pointer that can be written through.
template <class Self> auto* SeqClassModel::values(Self& self, int row)
{
    using Row = decltype(&self.ValueNOTE);
    switch (row) {
    case RowNote:
        return &self.ValueNOTE;
    case RowVelocity:
        return &self.ValueVEL;
    case RowDuration:
        return &self.ValueDUR;
    case RowBeat:
        return &self.ValueBEAT;
    default:
        // The null carries the table's pointer type because all returns of an auto function must
        // deduce the same type.
        return Row(nullptr);
    }
}

int SeqClassModel::Value(int row, int step) const
{
    const auto* stored = values(*this, row);
    if (!stored || step < 0 || step >= ValueSlots)
        return 0;
    return (*stored)[std::size_t(step)];
}

bool SeqClassModel::ValidateVal(int row, int step, int value)
{
    auto* stored = values(*this, row);
    if (!stored || step < 0 || step >= ValueSlots)
        return false;
    value = std::clamp(value, Min[std::size_t(row)], Max[std::size_t(row)]);
    int& slot = (*stored)[std::size_t(step)];
    // Compared after clamping, so a velocity of 300 on a step already at 127 counts as no change:
    // no event is raised and the caller redraws nothing.
    if (slot == value)
        return false;
    slot = value;
    const std::function<void(int, int)>* event = nullptr;
    switch (row) {
    case RowNote:
        event = &Changed_Note;
        break;
    case RowVelocity:
        event = &Changed_Vel;
        break;
    case RowDuration:
        event = &Changed_Dur;
        break;
    default:
        // Only the beat row can arrive here, since values() has already turned away rows without a
        // table.
        event = &Changed_Beat;
        break;
    }
    // The event follows the store, so a handler that reads the grid finds the new value.
    if (*event)
        (*event)(step, value);
    return true;
}

void SeqClassModel::storeAndDraw(int row, int step, int value)
{
    // ValidateVal has to stand first in the condition; behind the callback test, a grid without a
    // drawing callback would store nothing.
    if (ValidateVal(row, step, value) && CellWanted)
        CellWanted(row, step);
}

void SeqClassModel::setValue(int row, int step, int value)
{
    if (Activated)
        storeAndDraw(row, step, value);
}

void SeqClassModel::applyStepCount(int count)
{
    // Pointer edits stay within 1 to MostSteps, a narrower range than SetStepNum accepts. An
    // unchanged count ends here, so a drag resting on one count does not reset the scroll or
    // repaint.
    count = std::clamp(count, 1, MostSteps);
    if (count == NumOfSteps)
        return;
    SetStepNum(count);
    if (Changed_StepNum)
        Changed_StepNum(count);
}

// Returns true when a drag may follow. Apart from the velocity caption strip, a press changes no
// value and only records where the drag starts.
bool SeqClassModel::Event_MouseDown(int x, int y)
{
    if (!Activated)
        return false;
    if (!EditON) {
        call(EditClick);
        return false;
    }
    const int step = getCol(x);
    const int row = getRow(y, x);
    CurX = x;
    CurY = y;
    // The header bar and the scroll bar lie above and below every column, so
    // they answer whether or not a step lies under the pointer.
    if (row == RowNone || (isValueRow(row) && step == -1))
        return false;
    cStep = step;
    cType = row;
    switch (row) {
    case RowBox0:
    case RowBox1:
        // The caption boxes carry no action.
        return false;
    case RowVelocity:
        if (y > Tops[7] - CapHeight) {
            // A press on the velocity's caption strip silences the step.
            setValue(RowVelocity, step, 0);
            return false;
        }
        bValue = Value(row, step);
        return true;
    case RowNote:
        bValue = Value(row, step);
        return true;
    case RowScroll:
        // The scroll drag measures from the step shown first at the press, so that step is kept
        // apart from Step_Left, which moves meanwhile.
        pressLeft_ = Step_Left;
        return true;
    default:
        return true;
    }
}

void SeqClassModel::Event_MouseDrag(int x, int y)
{
    if (!Activated || !EditON)
        return;
    switch (cType) {
    case RowNote:
    case RowVelocity: {
        // In "Draw" mode the target step follows the pointer while bValue stays that of the
        // pressed step. The shift is cut to a whole number: from 60, a drag 19 pixels up gives
        // 69.5 and stores 69.
        if (Arp_Module::SeqDrawSteps) {
            const int step = getCol(x);
            if (step == -1)
                return;
            cStep = step;
        }
        // Two pixels upward add one.
        setValue(cType, cStep, int(double(bValue) + double(CurY - y) / 2.0));
        return;
    }
    // The step stays the pressed one although the pointer may leave its column, which it must for
    // values above the column width. Overshoot on either side is clamped by ValidateVal.
    case RowDuration:
    case RowBeat:
        // The distance from the column's left edge is the value.
        setValue(cType, cStep, x - ColumnX(cStep));
        return;
    case RowStepCount: {
        // The track runs from x 41, one pixel right of where count 1 starts.
        float count = float(x - (SliderLeft - 1)) / (float(SliderTrack) / float(MostSteps));
        count = std::clamp(count, 1.0f, float(MostSteps));
        applyStepCount(int(count));
        return;
    }
    case RowScroll:
        DragScroll(x);
        return;
    default:
        return;
    }
}

void SeqClassModel::DragScroll(int x)
{
    if (!Scrolls())
        return;
    const int hidden = NumOfSteps - VisibleColumns();
    const float perStep = float(width() - get_ScrollThumbWidth()) / float(hidden);
    // Written as a negated comparison so that zero, negative and NaN all leave before the division
    // below.
    if (!(perStep > 0.0f))
        return;
    // The thumb follows the pointer: its travel since the press, in whole
    // steps, moves the first shown step from where it was then.
    const int first = std::clamp(pressLeft_ + int(std::lround(float(x - CurX) / perStep)), 0, hidden);
    // At about 14.28 pixels per step, a press at first step 5 dragged 40 pixels right rounds to 3
    // steps and shows step 8 first. Moves that stay within one step cause no repaint.
    if (first != ScrollValue)
        setScroll(first);
}

bool SeqClassModel::Event_MouseWheel(int x, int y, int, int deltaY)
{
    if (!Activated)
        return false;
    if (!EditON)
        return true;
    const int step = getCol(x);
    const int row = getRow(y, x);
    // The header and the scroll bar pass without a step under the pointer, because the slider
    // answers there too.
    if ((row == RowNone || isValueRow(row)) && step == -1)
        return false;
    if (row == RowNone)
        return true;
    if (step != -1)
        cStep = step;
    cType = row;
    const int wheelStep = ControlPreferences::Pref_Control[0];
    // Only the sign of deltaY counts; the size of the change comes from the preference.
    const int delta = deltaY < 0 ? -wheelStep : deltaY > 0 ? wheelStep : 0;
    if (isValueRow(row))
        setValue(row, step, Value(row, step) + delta);
    else if (row == RowStepCount)
        applyStepCount(NumOfSteps + delta);
    return true;
}

int SeqClassModel::NoteBoxTop(int note) const
{
    const int travel = BandHeight(RowNote) - CapHeight;
    const int range = Max[RowNote] - Min[RowNote];
    if (range <= 0)
        return 0;
    // The highest note puts the box at the top of the band, the lowest at
    // the bottom of its travel.
    return travel * (Max[RowNote] - note) / range;
}

// The level at which velocity 0 sits: half of the band without its caption strip, 64 for an area
// of 128.
int SeqClassModel::VelocityBaseline() const { return (BandHeight(RowVelocity) - CapHeight) / 2; }

int SeqClassModel::VelocityLevel(int velocity) const
{
    const int area = BandHeight(RowVelocity) - CapHeight;
    const int most = Max[RowVelocity];
    if (most <= 0)
        return VelocityBaseline();
    // Halving leaves room below the baseline for negative velocities: with an area of 128, 127
    // gives 0, 64 gives 31 and -128 gives 128.
    const int p = int((float(area) / float(most)) * float(most - velocity));
    return p / 2;
}

int SeqClassModel::CapsuleWidth(int duration) const
{
    const int most = Max[RowDuration];
    // In a 36-pixel column duration 50 gives 19 pixels; from 89 up the result meets the cap of 32,
    // which keeps the capsule short of the next column. The minimum of 2 wins when the column is
    // very narrow.
    const int w = most > 0 ? int(double(SpaceH) - (double(SpaceH - 2) / most) * (most - duration)) : SpaceH;
    return std::max(2, std::min(w, SpaceH - 4));
}

// A beat of 4 fills 9 of 36 pixels, 64 would round to 0 and is held at 1, and a beat below 1 is
// taken as 1 to avoid dividing by zero.
int SeqClassModel::BeatBoxWidth(int beat) const { return std::max(1, SpaceH / std::max(1, beat)); }

int SeqClassModel::StepCountKnobX() const
{
    // Count 16 of 48 puts the knob 49 pixels right of SliderLeft.
    return SliderLeft + int(float(NumOfSteps) * (148.0f / float(MostSteps)));
}
