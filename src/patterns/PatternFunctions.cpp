// The function bar's menus, the chords and the pattern functions of the
// step-pattern editor. Every change of a step goes through SetValue, so the
// sliders, LEDs and labels follow; nothing is sent to the keyboard.
#include "patterns/PattShiftControl.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct ChordShape {
    const char* name;
    std::vector<int> intervals; // semitones above the range's first step
};

// The editor's own shapes: unlike the performance chords, "Basic" here is a
// major third, and each shape repeats along the range from interval 0.
const std::array<ChordShape, 9>& chordShapes()
{
    // The position in this list is both the menu value and the index ApplyChord uses, so moving a
    // shape changes its number.
    static const std::array<ChordShape, 9> shapes = {{
        {"Basic", {0, 4}},
        {"Major", {0, 4, 7}},
        {"Minor", {0, 3, 7}},
        {"Major(2)", {0, 7, 12, 16, 19}},
        {"Minor(2)", {0, 7, 12, 15, 19}},
        {"Major 7", {0, 4, 7, 10}},
        {"Minor 7", {0, 3, 7, 10}},
        {"Major 7 (2)", {0, 7, 10, 12, 16, 19}},
        {"Minor 7 (2)", {0, 7, 10, 12, 15, 19}},
    }};
    return shapes;
}

struct FunctionItem {
    const char* name;
    int function;
};

// The function number travels with the entry, so the order here sets the menu order alone, unlike
// the chord list.
constexpr std::array<FunctionItem, 8> functionItems = {{
    {"Reset", PattShiftControl::Reset},
    {"Copy steps", PattShiftControl::CopySteps},
    {"Paste steps", PattShiftControl::PasteSteps},
    {"Reverse", PattShiftControl::Reverse},
    {"Invert", PattShiftControl::Invert},
    {"Randomize", PattShiftControl::Randomize},
    {"Octave Up", PattShiftControl::OctaveUp},
    {"Octave Down", PattShiftControl::OctaveDown},
}};

// Stores the value plus one; ChooseFrom uses the result of PopUpMenu::show as the value itself and
// takes a negative one as no choice.
PopUpMenu::Entry item(const char* text, int value) { return {QString::fromLatin1(text), value + 1}; }

int systemDraw(int low, int high)
{
    // Both ends can be drawn; low must not exceed high, which the distribution requires.
    std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(low, high)(generator);
}

} // namespace

QList<PopUpMenu::Entry> PattShiftControl::MenuEntries(int kind)
{
    QList<PopUpMenu::Entry> entries;
    switch (kind) {
    case ModeBar:
        // "Silder" is the system's own caption.
        entries = {item("Silder", 0), item("Free Hand", 1)};
        break;
    case ChordsBar:
        for (int c = 0; c < int(chordShapes().size()); ++c)
            entries.append(item(chordShapes()[c].name, c));
        break;
    case FunctionsBar:
        for (const FunctionItem& f : functionItems)
            entries.append(item(f.name, f.function));
        break;
    default:
        break;
    }
    return entries;
}

void PattShiftControl::ChooseFrom(int kind, int x, int y)
{
    const int chosen = PopUpMenu::show(MenuEntries(kind), x, y);
    if (chosen < 0)
        return;
    if (kind == ModeBar) {
        PatSlid.grmode = chosen;
        View.run(&PattShiftHooks::ShowSliders);
    } else if (kind == ChordsBar) {
        ApplyChord(chosen);
    } else {
        ApplyFunction(chosen);
    }
}

// The first step of the range is the root and stays as it is; the later ones take root plus
// interval, cycling through the shape. With "Major", a range from step 4 and a root of 10, steps 5
// to 8 become 14, 17, 10 and 14. An unknown chord number gives them the root.
void PattShiftControl::ApplyChord(int chord)
{
    const int F = PatSlid.X_From;
    const int T = std::min(PatSlid.X_To, int(MaxSteps));
    if (F < 0 || F > MaxSteps)
        return;
    const auto snapshot = StepVal;
    const int base = snapshot[F];
    const bool known = chord >= 0 && chord < int(chordShapes().size());
    for (int i = F + 1; i <= T; ++i) {
        int value = base;
        if (known) {
            const std::vector<int>& shape = chordShapes()[chord].intervals;
            const int offset = shape[(i - F) % int(shape.size())];
            // A note above Max falls back to the root rather than being clamped: root 122 plus 7
            // is 129, over 127, so the step gets 122.
            if (base + offset <= PatSlid.Max)
                value = base + offset;
        }
        SetValue(i, value);
    }
}

// Holding the sum to the window means the step ends up on: with Min -127, an off step at -128
// moved by -12 becomes -127. CapStep reads StepVal back, so it has to follow SetValue.
void PattShiftControl::Increment(int step, int amount)
{
    if (!ValidStep(step))
        return;
    SetValue(step, std::clamp(StepVal[step] + amount, PatSlid.Min, PatSlid.Max));
    CapStep(step);
}

void PattShiftControl::ApplyFunction(int function)
{
    // The bounds keep i within the 49 entries; a range whose end lies before its start leaves the
    // loops idle.
    const int F = std::max(PatSlid.X_From, 0);
    const int T = std::min(PatSlid.X_To, int(MaxSteps));
    // Reverse needs the old values: over steps 2 to 5, step 5 must get what step 2 held before the
    // loop overwrote it.
    const auto snapshot = StepVal;
    switch (function) {
    case CopySteps:
        // Takes the whole array, not the range; PasteSteps puts values back at their own step
        // numbers, so a copy cannot be pasted at another place.
        CopyST = StepVal;
        break;
    case PasteSteps:
        for (int i = F; i <= T; ++i)
            SetValue(i, CopyST[i]);
        break;
    case Reverse:
        // Within the range: its last step comes first.
        for (int i = F; i <= T; ++i)
            SetValue(i, snapshot[F + T - i]);
        break;
    case Invert:
        for (int i = F; i <= T; ++i)
            SetValue(i, -snapshot[i]);
        break;
    case Randomize:
        for (int i = F; i <= T; ++i)
            SetValue(i, Draw ? Draw(PatSlid.Min, PatSlid.Max) : systemDraw(PatSlid.Min, PatSlid.Max));
        break;
    case OctaveUp:
        // The test comes before Increment, whose clamp would otherwise turn 120 + 12 into 127;
        // here the step stays at 120.
        for (int i = F; i <= T; ++i)
            if (snapshot[i] + 12 <= PatSlid.Max)
                Increment(i, 12);
        break;
    case OctaveDown:
        for (int i = F; i <= T; ++i)
            if (snapshot[i] - 12 >= PatSlid.Min)
                Increment(i, -12);
        break;
    case Reset:
        for (int i = F; i <= T; ++i)
            SetValue(i, 0);
        break;
    default:
        break;
    }
}
