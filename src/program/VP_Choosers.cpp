/*
 * Builds the pop-up menus that offer numbers for a virtual parameter table and returns the number
 * picked. The free functions know nothing of the table: they ask an `Offered` predicate whether a
 * number may appear and a `NameOf` function for its caption. The VPTClass members at the end
 * supply both from the table's entries and hand the finished menu to Pop. The predicates run only
 * while a menu is being built, so a menu on screen reflects the table as it was at that moment.
 */
#include "program/VP_Choosers.h"

#include "program/VP_Module.h"

#include <algorithm>

using Menu_Module::MenuItem;

namespace VP_Choosers {

namespace {

// A heading with nothing under it stays in the menu; the menu service shows
// it as an entry of its own, which chooses nothing.
MenuItem heading(const QString& caption, const QList<MenuItem>& items)
{
    // Tagged NothingChosen so that picking it ends like a dismissal: with 10 to 19 all in use, "10
    // - 19" has no submenu and carries 999.
    if (items.isEmpty())
        return MenuItem{caption, NothingChosen};
    return MenuItem{caption, 0, true, items};
}

struct Range {
    int first;
    int last;
};
// The first range leaves out 0, which no chooser offers.
constexpr Range Ranges[] = {{1, 9},    {10, 19}, {20, 29}, {30, 39},   {40, 49},   {50, 59},  {60, 69},
                            {70, 79},  {80, 89}, {90, 99}, {100, 109}, {110, 119}, {120, 127}};

struct Control {
    const char* caption;
    int number;
};
// Sliders and OtherControls share no number; one placed in both would be offered twice by
// ControlMenu.
constexpr Control Sliders[] = {{"Slider A", 6},  {"Slider B", 13}, {"Slider C", 22}, {"Slider D", 23}, {"Slider E", 24},
                               {"Slider F", 25}, {"Slider G", 26}, {"Slider H", 27}, {"Slider I", 28}};
constexpr Control OtherControls[] = {{"Modwheel", 1}, {"Breath", 2}, {"Switch", 29}, {"Switch Pedal", 64}};

constexpr int DescriptionControl = 128;
constexpr int LastSubsystem = 12;

} // namespace

bool NotAlreadyExist(const std::array<int, 257>& values, int count, int n)
{
    // The clamp keeps the search inside the array whatever count comes in, and the count hides
    // entries left behind by an earlier program. A count of 0 searches nothing, so every number is
    // still free.
    const auto end = values.begin() + std::clamp(count, 0, int(values.size()));
    return std::find(values.begin(), end, n) == end;
}

QList<MenuItem> RangeMenu(const QString& title, const QString& caption, const Offered& offered)
{
    QList<MenuItem> items{MenuItem{title, NothingChosen}, Menu_Module::Separator};
    for (const Range& range : Ranges) {
        QList<MenuItem> numbers;
        for (int n = range.first; n <= range.last; ++n)
            if (offered(n))
                numbers.append(MenuItem{caption + QString::number(n), n});
        items.append(heading(QStringLiteral("%1 - %2").arg(range.first).arg(range.last), numbers));
    }
    return items;
}

QList<MenuItem> MidiCCMenu(const Offered& offered)
{
    return RangeMenu(QStringLiteral("MIDII CC#"), QStringLiteral("CC# "), offered);
}

QList<MenuItem> ControlIDMenu(const Offered& offered)
{
    return RangeMenu(QStringLiteral("Control In"), QStringLiteral("Control "), offered);
}

QList<MenuItem> ControlMenu(const Offered& offered, const NameOf& controlName)
{
    // Added without asking `offered`, so 128 can be picked even when the table describes it
    // already; Add_Parameter refuses such a duplicate.
    QList<MenuItem> items{MenuItem{controlName(DescriptionControl), DescriptionControl}};
    QList<MenuItem> sliders;
    for (const Control& c : Sliders)
        if (offered(c.number))
            sliders.append(MenuItem{QLatin1String(c.caption), c.number});
    items.append(heading(QStringLiteral("SLIDER CONTROLS"), sliders));
    for (const Control& c : OtherControls)
        if (offered(c.number))
            items.append(MenuItem{QLatin1String(c.caption), c.number});
    QList<MenuItem> controllers;
    // Stops at 127, because 128 already heads the menu.
    for (int n = 1; n < DescriptionControl; ++n) {
        const QString name = controlName(n);
        if (offered(n) && name.startsWith(QLatin1String("CC"), Qt::CaseInsensitive))
            controllers.append(MenuItem{name, n});
    }
    items.append(heading(QStringLiteral("CONTROLLERS"), controllers));
    return items;
}

// Takes no `offered` filter: several entries may share a subsystem, so the list is the same
// whatever the table holds.
QList<MenuItem> SubSystemMenu(const NameOf& subsystemName)
{
    QList<MenuItem> items;
    for (int n = 1; n <= LastSubsystem; ++n)
        items.append(MenuItem{subsystemName(n), n});
    return items;
}

int Pop(const QList<MenuItem>& items, int x, int y) { return Menu_Module::ShowItems(items, x, y, NothingChosen); }

} // namespace VP_Choosers

// ---- The table's choosers ---------------------------------------------------

bool VPTClass::NotAlreadyExist_MidiC_VP(int n) const
{
    return VP_Choosers::NotAlreadyExist(VPMidiCCs(), VPEntryCount(), n);
}

bool VPTClass::NotAlreadyExist_CntrID_VP(int n) const
{
    return VP_Choosers::NotAlreadyExist(VPControlIds(), VPEntryCount(), n);
}

int VPTClass::Pop_MidiCC_VP(int x, int y) const
{
    return VP_Choosers::Pop(VP_Choosers::MidiCCMenu([this](int n) { return NotAlreadyExist_MidiC_VP(n); }), x, y);
}

int VPTClass::Pop_ControlID_VP(int x, int y) const
{
    return VP_Choosers::Pop(VP_Choosers::ControlIDMenu([this](int n) { return NotAlreadyExist_CntrID_VP(n); }), x, y);
}

int VPTClass::Pop_Add_Parameter(int x, int y) const { return Pop_ControlID_VP(x, y); }

// Filters by the INFO entries, where the two choosers above filter by the VP entries. A control
// that has a VP entry is therefore still offered here until an INFO entry describes it.
int VPTClass::Pop_Control_IP(int x, int y) const
{
    return VP_Choosers::Pop(VP_Choosers::ControlMenu([this](int n) { return NotAlreadyExist_Cntr_IP(n); },
                                                     &VPTClass::Description_Control_RT9),
                            x, y);
}

int VPTClass::Pop_Add_Parameter_Type(int x, int y) const
{
    return VP_Choosers::Pop(VP_Choosers::SubSystemMenu(&VP_Module::Description_SubSystem), x, y);
}
