// The grouped menu of a zone controller's destinations.
#include "multi/Setup_Module.h"

#include "app/Declaration_Module.h"
#include "program/Layer_Module_Menus.h"
#include "program/VP_Module.h"

namespace {

using Menu_Module::Choice;
using Menu_Module::MenuItem;

// The menu's captions are its own: several differ from the texts under which
// a control shows the same number.
constexpr Choice Controllers[] = {
    {"Mod Wheel", 1},      {"Breath", 2},      {"Foot", 4},         {"Port Time", 5},     {"Data", 6},
    {"Volume", 7},         {"Balance", 8},     {"Pan", 10},         {"Expression", 11},   {"Sustain", 64},
    {"Sos Pedal", 66},     {"Soft Pedal", 67}, {"Legato Switch", 68}, {"Frez Pedal", 69}, {"Portamento", 84},
    {"GM Reverb", 91},     {"GM Chorus", 93},  {"Pressure", 132},   {"Control A", 16},    {"Control B", 17},
    {"Control C", 18},     {"Control D", 19},  {"Sound OFF", 120},  {"Rst Cntrs", 121},   {"Local", 122},
    {"Notes OFF", 123},    {"Poly", 124},      {"Omni", 125},       {"Mono ON", 126},     {"Mono OFF", 127},
};
// Codes from 128 up lie past the MIDI controller numbers 0 to 127, so a destination such as
// "Pitch" (128) can share its code with no controller. A new entry needs a code that no other
// table here uses.
constexpr Choice Pitch[] = {
    {"Pitch", 128},         {"Pitch Reverse", 129}, {"Pitch Up", 130},
    {"Pitch Down", 131},    {"Transpose Up", 145},  {"Transpose Down", 146},
};
// Entries appear in table order, not code order: "-Arp Shift" (170) sits beside "Arp Shift" (152).
// Entries can be moved freely, but their codes must stay with them.
constexpr Choice Arp[] = {
    {"Arp", 147},         {"Arp Order", 150},  {"Arp Beats", 151},  {"Arp Shift", 152},  {"-Arp Shift", 170},
    {"Arp Limit", 153},   {"Arp Lmt Op", 154}, {"Arp Vel", 155},    {"Arp Dur", 156},    {"Latch", 157},
    {"Latch 2", 158},     {"Arp Gliss", 159},  {"Sus Latch", 160},  {"Shift Patt", 171}, {"Shift Bank", 172},
    {"Vel Patt", 173},    {"Vel Bank", 174},   {"Vel Fixed", 175},
};
// The six controllers 96 to 101 are named here, which is why the numbered ranges of the "MIDI"
// group leave them out.
constexpr Choice Data[] = {
    {"Data Incr", 96},          {"Data Decr", 97},     {"NRegParL", 98},       {"NRegParM", 99},
    {"RegParL", 100},           {"RegParM", 101},      {"Shift Key Num", 176}, {"Shift Key", 177},
    {"Shift Key Num+Vel", 178}, {"Key Number", 134},   {"Key Velocity", 135},  {"ChInt", 180},
    {"ChIntKey", 181},
};
constexpr Choice Tempo[] = {{"Start", 142}, {"Stop", 143}, {"Continue", 144}, {"Tempo", 133}, {"Tap Tempo", 168}};
constexpr Choice ProgramChange[] = {{"Prog Increase", 136}, {"Prog Decrease", 137}, {"Prog Goto", 138}};
constexpr Choice MultiChange[] = {{"Multi Increase", 139}, {"Multi Decrease", 140}, {"Multi GoTo", 141}};
constexpr Choice Zone[] = {{"Solo Zone", 162}, {"Mute Zone", 149}};
constexpr Choice Miscellaneous[] = {{"Favorites", 179}, {"DW6 Mutes", 169}};

constexpr Choice MidiBanks[] = {{"Bank MSB 0", 0}, {"Bank LSB 32", 32}};
// The controllers offered by number: those no other group names. 84 is also
// "Portamento"; 94 is offered nowhere.
constexpr struct {
    // Both ends belong to the range, so {3, 3} offers the single controller 3. Giving one of these
    // numbers a name in another table means splitting its range here, or the menu offers it twice.
    int first, last;
} MidiControllers[] = {{3, 3},   {9, 9},   {12, 15}, {20, 31}, {33, 63},
                       {65, 65}, {70, 90}, {92, 92}, {95, 95}, {102, 119}};

// "MIDI" stands between these.
constexpr Menu_Module::ChoiceGroup GroupsBeforeMidi[] = {{"CONTROLLERS", Controllers}, {"PITCH", Pitch}};
constexpr Menu_Module::ChoiceGroup GroupsAfterMidi[] = {
    {"ARP", Arp},
    {"DATA", Data},
    {"TEMPO", Tempo},
    {"PROGRAM CHANGE", ProgramChange},
    {"MULTI CHANGE", MultiChange},
    {"ZONE", Zone},
    {"MISCELLANEOUS", Miscellaneous},
};

constexpr int Off = -1;
constexpr int Panic = 161;
// The virtual parameters a controller can drive are bound to controllers 1
// to 127.
constexpr int FirstNamed = 1;
constexpr int LastNamed = 127;

QList<MenuItem> midiItems()
{
    // The two banks come first, then 91 numbered controllers, 93 entries in all. Numbers 0 and 32
    // are missing from the ranges because the banks already stand for them.
    QList<MenuItem> items = Menu_Module::ItemsOf(MidiBanks);
    for (const auto& range : MidiControllers)
        for (int n = range.first; n <= range.last; ++n)
            items.append({QStringLiteral("MIDI ") + QString::number(n), n});
    return items;
}

// The seam's codes count from 0 and a dismissal must stay apart from "OFF"
// (-1): every code goes out one higher and comes back one lower.
QList<MenuItem> raised(QList<MenuItem> items)
{
    for (MenuItem& item : items) {
        // "OFF" goes out as 0 and Panic (161) as 162; the caller takes the 1 off again.
        item.code += 1;
        // Entries of submenus must be raised too, since the result is lowered whichever level it
        // came from. Without this, Volume (7) would come back as 6, which is "Data".
        item.submenu = raised(item.submenu);
    }
    return items;
}

} // namespace

namespace Setup_Module {

// Builds the whole menu in the order it is shown, with unraised codes. With null names only the
// "PARAMETERS" group is missing; everything else is the same.
QList<MenuItem> MultiDestItems(const PVP_Class* names)
{
    QList<MenuItem> parameters;
    // The null test in the loop condition skips the loop altogether. A parameter's code is its
    // controller number, so choosing the one bound to 7 gives the same result as choosing
    // "Volume". Unnamed controllers are left out without shifting the codes of those after them.
    for (int i = FirstNamed; names && i <= LastNamed; ++i)
        if (const QString name = names->VP_DestinationLG(i); !name.isEmpty())
            parameters.append({name, i});

    QList<MenuItem> items{{QStringLiteral("OFF"), Off}};
    if (!parameters.isEmpty())
        items.append({QStringLiteral("PARAMETERS"), 0, true, parameters});
    items += Menu_Module::GroupsOf(GroupsBeforeMidi);
    items.append({QStringLiteral("MIDI"), 0, true, midiItems()});
    items += Menu_Module::GroupsOf(GroupsAfterMidi);
    items.append({QStringLiteral("Panic"), Panic});
    return items;
}

int PopMenuMultiDest(int x, int y)
{
    const int zone = Declaration_Module::CUR_Zone;
    // The current zone may lie outside the table, so both ends are checked before it is used as an
    // index; outside it the menu is built without parameter names.
    const bool tabled = zone >= 0 && zone < int(VP_Module::INFOVP.size());
    const QList<MenuItem> items = MultiDestItems(tabled ? &VP_Module::INFOVP[std::size_t(zone)].PVP : nullptr);
    // The value for a dismissed menu is raised like the codes, so that the closing - 1 suits both:
    // a returned 0 becomes "OFF" (-1), and a returned NothingChosen + 1 becomes NothingChosen.
    return Menu_Module::ShowItems(raised(items), x, y, Layer_Module::NothingChosen + 1) - 1;
}

} // namespace Setup_Module
