/*
 * Lays out the organ-mode page and fills in the entries its panels show. MakeKBbounds computes the
 * panel rectangles and the first top of each row, and ScrolledRowTop turns those stored tops into
 * positions on a scrolled page, so MakeKBbounds has to run first. The entry definers don't depend
 * on that geometry: they gather entries with fixed ids, ranges and positions, and pass them to
 * ConfigureEntries for the organ, layer or program-common table. A few settings are written to the
 * stored entries afterwards.
 */
#include "program/KB_BoundsModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/PitchAmpEntries.h"
#include "program/TableEntry.h"

namespace KB_BoundsModule {

namespace {

// An organ entry; `format` picks the organ value text.
TableEntry organ(int id, const char* caption, int min, int max, int format, int group, int left, int top, int w,
                 int h, int backStyle, const EntryLook& look, bool visible = true)
{
    // The 0 before the format is the value-text domain; the tone wheel's program-common entries
    // pass 1 there instead.
    return MakeEntry(ParameterFamily::OrganMode, id, QString::fromLatin1(caption), min, max, 0, format, group, left,
                     top, w, h, visible, backStyle, look);
}

constexpr EntryLook led(int valueLabWidth)
{
    return {ControlKind::Led, valueLabWidth, 1, false, true, 0};
}

// The defaults suit the plain boxes: only "Mode", "Steps" and "OutPan Mode" pass alignment 0, and
// only "Note Attack" and "Note Release" ask for a bevel.
constexpr EntryLook box(int valueLabWidth, int align = 1, bool hasBevel = false)
{
    return {ControlKind::ValueBox, valueLabWidth, align, hasBevel, true, 0};
}

constexpr EntryLook knob(int valueLabWidth, int align)
{
    return {ControlKind::Knob, valueLabWidth, align, false, true, 0};
}

} // namespace

void MakeKBbounds()
{
    constexpr int PageLeft = 4;
    constexpr int FullWidth = 1004;
    constexpr int Gap = 4;
    struct Row {
        int left, right; // panel indexes; right -1 for a full-width row
        int height;
        int leftWidth;
        bool rightTouches; // the right panel starts where the left one ends
    };
    // Array order is the order down the page, not the panel index: panel 10 stands in row 3 and
    // panel 9 in row 5. Each panel from 0 to 11 occurs once, so none keeps an empty rectangle.
    // Another row also needs a higher LastRow in ScrolledRowTop.
    static constexpr Row Rows[] = {
        {0, 1, 210, 500, false}, {2, -1, 107, 0, false}, {3, 4, 280, 260, true},
        {10, -1, 350, 0, false}, {11, -1, 132, 0, false}, {9, -1, 270, 0, false},
        {5, -1, 130, 0, false},  {6, 7, 130, 500, false}, {8, -1, 196, 0, false},
    };
    auto place = [](int panel, int left, int top, int width, int height) {
        KBC_L[std::size_t(panel)] = left;
        KBC_T[std::size_t(panel)] = top;
        KBC_W[std::size_t(panel)] = width;
        KBC_H[std::size_t(panel)] = height;
    };
    // Must equal PageTop in ScrolledRowTop, so that an unscrolled page shows its rows at their
    // first tops.
    int top = 62;
    for (std::size_t row = 0; row < std::size(Rows); ++row) {
        const Row& r = Rows[row];
        KBC_Y[row] = top;
        if (r.right < 0) {
            place(r.left, PageLeft, top, FullWidth, r.height);
        } else {
            place(r.left, PageLeft, top, r.leftWidth, r.height);
            // In row 0 the right panel starts at 4 + 500 + 4 = 508 and is 1004 - 500 - 4 = 500
            // wide. In row 2 the panels touch, so panel 4 starts at 4 + 260 = 264.
            const int rightLeft = PageLeft + r.leftWidth + (r.rightTouches ? 0 : Gap);
            place(r.right, rightLeft, top, FullWidth - r.leftWidth - Gap, r.height);
        }
        // Row 1 starts at 62 + 210 + 4 = 276 and row 2 at 276 + 107 + 4 = 387.
        top += r.height + Gap;
    }
}

int ScrolledRowTop(int row, int scrolledTo)
{
    constexpr int LastRow = 8;
    constexpr int PageTop = 62;
    constexpr int Parked = -1000;
    // KBC_Y has 31 slots but only nine are filled: without the clamp, row 12 would read a top of 0
    // and row -1 would index outside the array.
    const auto clamped = [](int r) { return std::size_t(r < 0 ? 0 : r > LastRow ? LastRow : r); };
    // Scrolled to row 1, row 2 lands at 387 - 276 + 62 = 173, while row 0 gives 62 - 276 + 62 =
    // -152 and is parked.
    const int top = KBC_Y[clamped(row)] - KBC_Y[clamped(scrolledTo)] + PageTop;
    // The scrolled-to row gives exactly PageTop, so a less-or-equal test here would park that row
    // too.
    return top < PageTop ? Parked : top;
}

void Initialize_kb_EQ()
{
    // Four bands, each a gain, a frequency and a width knob.
    struct Band {
        int gain, freq, width, left, widthLeft;
    };
    // The ids don't run in sequence (64 and 65 are the widths of the first and last band), so each
    // band spells out its own three.
    static constexpr Band Bands[] = {
        {28, 29, 64, 35, 99}, {30, 31, 32, 180, 244}, {33, 34, 35, 325, 389}, {36, 37, 65, 472, 535}};
    std::vector<TableEntry> entries;
    for (const Band& b : Bands) {
        entries.push_back(organ(b.gain, "Gain", -120, 120, 1, 255, b.left, 30, 60, 80, 2, knob(60, 1)));
        entries.push_back(organ(b.freq, "Freq", 0, 127, 2, 255, b.left, 122, 60, 80, 2, knob(60, 1)));
        entries.push_back(organ(b.width, "Width", -64, 64, 3, 255, b.widthLeft, 78, 60, 80, 2, knob(60, 1)));
    }
    ConfigureEntries(New_ProgramModule::QVSDW6, entries);
}

// Drawbar i is entry 72 + i and its knob 14 + i, both stepping 54 pixels: the last pair is 80 at
// left 608 and 22 at left 602. The drawbars end at 29 + 164 = 193, where the knobs begin.
void Initialize_kb_DrawBars()
{
    constexpr int group = 250;
    auto& table = New_ProgramModule::QVSDW6;
    std::vector<TableEntry> entries;
    // The drawbars 16' to 1', each with its knob under it.
    for (int i = 0; i < 9; ++i)
        entries.push_back(organ(72 + i, "", 0, 8, 25, group, 176 + 54 * i, 29, 40, 164, 0,
                                {ControlKind::Drawbar, 30, 0, true, true, 0}));
    for (int i = 0; i < 9; ++i)
        entries.push_back(organ(14 + i, "", -12, 127, 10, group, 170 + 54 * i, 193, 50, 80, 2, knob(48, 1)));
    // Hidden twice over: visible is false, and the box ends at -413 + 65 = -348. The entry still
    // gets its range in the table.
    entries.push_back(organ(7, "Mode", 0, 1, 22, group, -413, 38, 65, 33, 0, box(65, 0), false));
    entries.push_back(organ(8, "Steps", 0, 1, 23, group, 33, 38, 65, 33, 0, box(65, 0)));
    ConfigureEntries(table, entries);
    // Set on the stored entries after ConfigureEntries, as organ() has no argument for this flag.
    for (int i = 0; i < 9; ++i)
        table.at(std::size_t(14 + i)).BlockDragSend = true;
}

// The organ definers all write to one table, so an id listed here must not occur in another of
// them, or the later call would configure the same entry again.
void Initialize_kb_Misc()
{
    constexpr int group = 251;
    ConfigureEntries(New_ProgramModule::QVSDW6, {
        organ(5, "PreAmp Response", 0, 1, 0, group, 100, 27, 124, 24, 0, led(120)),
        organ(12, "Leakage", 0, 127, 4, group, 250, 30, 60, 80, 2, knob(60, 1)),
        organ(24, "Vol Adj", -96, 96, 8, group, 330, 30, 60, 80, 2, knob(60, 1)),
        // Parked beyond the panel's width: never drawn.
        organ(67, "Leak Mode", 0, 5, 5, group, 1100, 60, 135, 24, 0, box(60)),
        organ(68, "Speed Control", 0, 1, 6, group, 410, 30, 170, 24, 0, box(60)),
        organ(69, "Vib Chor Control", 0, 1, 0, group, 410, 60, 120, 24, 0, led(120)),
        organ(70, "Vib Chor Sel", 0, 5, 7, group, 410, 90, 170, 24, 0, box(60)),
        organ(87, "Leslie Pedal", 0, 3, 9, group, 630, 30, 170, 24, 0, box(100)),
    });
}

void Initialize_kb_Perc()
{
    constexpr int group = 253;
    // "Volume" and "Decay" each occur twice, so go by the id: 41 and 42 are knobs, 46 and 45 are
    // two-way boxes.
    std::vector<TableEntry> entries = {
        organ(9, "Key Click   On/Off", 0, 1, 26, group, 630, 56, 120, 24, 0, led(120)),
        organ(40, "Pitch", 1, 120, 0, group, 870, 172, 78, 78, 2, knob(50, 0)),
        organ(41, "Volume", 0, 192, 24, group, 620, 93, 78, 78, 2, knob(50, 0)),
        organ(42, "Decay", 0, 255, 20, group, 670, 172, 78, 78, 2, knob(50, 0)),
        organ(50, "Vel Track", 0, 100, 15, group, 720, 93, 78, 78, 2, knob(50, 0)),
        organ(66, "Retrig Thresh", 0, 192, 24, group, 820, 93, 78, 78, 2, knob(50, 0)),
        organ(83, "Random", 0, 100, 15, group, 770, 172, 78, 78, 2, knob(50, 0)),
        organ(81, "Note Attack", 0, 2, 21, group, 630, 275, 150, 24, 0, box(70, 1, true)),
        organ(82, "Note Release", 0, 1, 21, group, 630, 302, 150, 24, 0, box(70, 1, true)),
        organ(43, "Percussion On/Off", 0, 1, 26, group, 28, 33, 129, 24, 0, led(120)),
        organ(46, "Volume", 0, 1, 13, group, 28, 56, 152, 24, 0, box(60)),
        organ(45, "Decay", 0, 1, 6, group, 28, 81, 152, 24, 0, box(60)),
        organ(44, "Harmonic", 0, 1, 14, group, 28, 106, 152, 24, 0, box(60)),
        organ(51, "Vel Attack", 0, 100, 15, group, 74, 142, 60, 80, 2, knob(50, 0)),
        organ(48, "Low Harm", 1, 9, 18, group, 28, 233, 152, 24, 0, box(90)),
        organ(49, "High Harm", 1, 9, 18, group, 28, 258, 152, 24, 0, box(90)),
        organ(47, "Steel Bar", 0, 9, 18, group, 28, 285, 152, 24, 0, box(90)),
    };
    // The level, decay time and organ level of the four volume and decay
    // combinations; only the first row is captioned.
    for (int row = 0; row < 4; ++row) {
        // The rows stand at 14, 93, 172 and 251, and the last ends at 331, inside the panel's
        // height of 350. Ids run down each column: row 3 holds 55, 59 and 63.
        const int top = 14 + 79 * row;
        const bool first = row == 0;
        entries.push_back(organ(52 + row, first ? "Perc Level" : "", 0, 240, 16, group, 283, top, 60, 80, 2,
                                knob(50, 0)));
        entries.push_back(organ(56 + row, first ? "Decay Time" : "", 0, 255, 17, group, 359, top, 64, 80, 2,
                                knob(50, 0)));
        entries.push_back(organ(60 + row, first ? "Org Level" : "", -120, 120, 16, group, 439, top, 60, 80, 2,
                                knob(50, 0)));
    }
    ConfigureEntries(New_ProgramModule::QVSDW6, entries);
}

void Initialize_kb_Output()
{
    constexpr int group = 113;
    auto common = [](int id, const char* caption, int min, int max, int left, int top, int w, int h, int backStyle,
                     const EntryLook& look) {
        return MakeEntry(ParameterFamily::ProgramCommon, id, QString::fromLatin1(caption), min, max, 0, 0, group,
                         left, top, w, h, true, backStyle, look);
    };
    ConfigureEntries(New_ProgramModule::QVSLAY,
                     {MakeEntry(ParameterFamily::Layer, 76, QStringLiteral("Level"), -96, 24, 0, 0, group, 16, 60,
                                60, 183, true, 0, {ControlKind::VerticalSlider, 50, 0, true, true, 0})});
    auto& com = New_ProgramModule::QVSCOM;
    ConfigureEntries(com, {
        common(55, "Out Gain", -96, 24, 104, 60, 60, 80, 2, knob(40, 1)),
        common(57, "OutPan Mode", 0, 1, 116, 150, 106, 35, 0, box(100, 0)),
        common(58, "Out Pan", -64, 64, 164, 60, 60, 80, 2, knob(40, 1)),
    });
    // The knob types are set on the stored entries, after ConfigureEntries, since the calls above
    // pass none.
    com.at(55).KnobType = 1;
    com.at(58).KnobType = 2;
}

void Initialize_kb_ToneWheel()
{
    constexpr int group = 254;
    constexpr EntryLook slider{ControlKind::HorizontalSlider, 50, 1, true, true, 140};
    constexpr EntryLook numberBox{ControlKind::DragBox, 70, 1, true, true, 0};
    ConfigureEntries(New_ProgramModule::QVSDW6, {
        // Out of sight of every panel; it keeps its range for the rest of
        // the editor.
        organ(3, "Num of Tone Wheels", 24, 91, 0, group, -1570, 62, 170, 24, 0,
              {ControlKind::DragBox, 60, 1, true, true, 0}),
        organ(85, "Lower XPose", -128, 127, 10, group, 120, 88, 270, 24, 0, slider),
        organ(13, "Organ Map", 0, 3, 11, group, 16, 147, 170, 24, 0, box(80)),
        organ(23, "Wheel Vol Map", 0, 3, 12, group, 16, 171, 170, 24, 0, box(80)),
        organ(25, "Upper Vol", -96, 24, 8, group, 21, 61, 60, 80, 2, knob(60, 1)),
    });
    auto layer = [](int id, const char* caption, int min, int max, int left, int top, int w,
                    const EntryLook& look) {
        return MakeEntry(ParameterFamily::Layer, id, QString::fromLatin1(caption), min, max, 0, 0, group, left,
                         top, w, 24, true, 0, look);
    };
    // "Upper XPose" covers as many values as "Lower XPose", -128 to 127, but moved down by 40.
    ConfigureEntries(New_ProgramModule::QVSLAY, {
        layer(0, "Upper Tonewheel Keymap", 0, 999, 16, 31, 307, box(170)),
        layer(2, "Upper XPose", -168, 87, 120, 110, 270, slider),
    });
    // The common entries show their values through the program-common texts
    // (domain 1).
    auto common = [](int id, const char* caption, int min, int max, int group, int left, int top, int w,
                     const EntryLook& look) {
        return MakeEntry(ParameterFamily::ProgramCommon, id, QString::fromLatin1(caption), min, max, 1, 0, group,
                         left, top, w, 17, true, 0, look);
    };
    // The group is an argument of this helper because the panel mixes two: 101 for "Globals" and
    // 111 for the bend ranges.
    ConfigureEntries(New_ProgramModule::QVSCOM, {
        common(100, "Globals", 0, 1, 101, 185, 8, 75, led(120)),
        common(37, "Bend Range Up", -123, 123, 111, 220, 147, 160, numberBox),
        common(53, "Bend Range Dn", -123, 123, 111, 220, 171, 160, numberBox),
    });
}

void Initialize_kb_DSP()
{
    ConfigureEntries(New_ProgramModule::QVSLAY, PitchAmpEntries::Entries(true, 252));
}

} // namespace KB_BoundsModule
