/*
 * Keeps the contents and the arrangement of the zone strip as plain state and tells the view
 * through two callbacks. Zone values come in through ShowZones, which arranges the strip first and
 * then fills each summary; ShowProgram later refreshes names from the store. Scrolling, resizing
 * and new zone counts all end in place, which derives visibility from the offset, the zone count
 * and the height.
 */
#include "multi/ZoneArrayCont.h"

#include <algorithm>

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"

namespace {

constexpr int LastBankProgram = 2048;

// The stored program of a number in the banks, none above them.
const ObjProgramClass* storedZoneProgram(int program)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    // The null test must come before the size is read, and the sign test before the cast, which
    // would turn a negative number into a huge index.
    if (program > LastBankProgram || !store || program < 0 || std::size_t(program) >= store->Program.size())
        return nullptr;
    return &store->Program[std::size_t(program)];
}

} // namespace

QString ZoneSummaryState::ProgramName(int program)
{
    if (program > LastBankProgram)
        return QString::number(program);
    const ObjProgramClass* stored = storedZoneProgram(program);
    return stored ? stored->DisplayName() : QString();
}

void ZoneSummaryState::SetZone(const QList<int>& values)
{
    Values = values;
    // Channel 1 to 16 becomes 0 to 15; a list without entry 4 gives -1.
    Chan = Value(4) - 1;
    const int program = Program();
    mProgName = ProgramName(program);
    const ObjProgramClass* stored = storedZoneProgram(program);
    mCatM = stored ? Program_Banks_Module::CategoryPrg_M.value(stored->CatM()) : QString();
    mChan = QStringLiteral("Chn: ") + QString::number(Value(4));
}

void ZoneArrayCont::ShowZones(int zoneCount, const std::function<QList<int>(int zone)>& values)
{
    const int highest = std::min(zoneCount - 1, Summaries - 1);
    ArrZones(highest);
    for (int zone = 0; zone <= highest; ++zone)
        ZoneSum[std::size_t(zone)].SetZone(values(zone));
    if (Changed)
        Changed();
}

void ZoneArrayCont::ShowProgram(int number)
{
    bool shown = false;
    for (int zone = 0; zone <= NoOfZones && zone < Summaries; ++zone) {
        ZoneSummaryState& summary = ZoneSum[std::size_t(zone)];
        // A summary that was never filled also reports program 0, so without the second test a
        // change to program 0 would fill unused summaries.
        if (summary.Program() == number && !summary.Values.isEmpty()) {
            summary.SetZone(summary.Values);
            shown = true;
        }
    }
    if (shown && Changed)
        Changed();
}

void ZoneArrayCont::ArrZones(int n)
{
    arrange(n);
    if (Placed)
        Placed();
}

void ZoneArrayCont::PosZones(int offset)
{
    place(offset);
    if (Placed)
        Placed();
}

void ZoneArrayCont::ScrollMe_Changed(int value)
{
    ScrollValue = value;
    PosZones(-Pitch * value);
}

void ZoneArrayCont::Event_Resized(int height)
{
    constexpr int ShortOffMac = 16;
    Height = height;
    ScrollHeight = std::max(0, MacModule::MACX ? height : height - ShortOffMac);
    ArrZones(NoOfZones);
}

void ZoneArrayCont::arrange(int n)
{
    NoOfZones = n;
    place(0);
    // place has to run first, because it decides the ScrollVisible tested here.
    if (ScrollVisible)
        ScrollValue = 0;
}

void ZoneArrayCont::place(int offset)
{
    ZoneTop = offset;
    for (int i = 0; i < Summaries; ++i)
        ZoneSum[std::size_t(i)].Visible = i <= NoOfZones && SummaryTop(i) <= Height;
    // With 16 zones the last row begins at 15 x 30 = 450: a height of 481 needs no bar, a height
    // of 300 does.
    ScrollVisible = !(NoOfZones * Pitch < Height);
}

ZoneArrayCont& ZoneArrayCont::ZoneArr()
{
    static ZoneArrayCont strip;
    return strip;
}
