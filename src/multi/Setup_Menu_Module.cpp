#include "multi/Setup_Menu_Module.h"

#include "device/DumpReq_Module.h"
#include "multi/New_SetupModule.h"
#include "multi/Setup_Module.h"

namespace Setup_Menu_Module {

namespace {
// The value-label format of a zone's program: number and stored name.
constexpr int ProgramFormat = 1;
} // namespace

QString SelectPrgForSetup(int zone, int program)
{
    auto& table = New_SetupModule::MLT_ZONE;
    // The keyboard addresses a zone's program as a bank of 128 and a number
    // in it; both go out before the program entry itself.
    if (table.size() > std::size_t(New_SetupModule::MidiProgramId)) {
        table[New_SetupModule::MidiBankId].PutValue(0, zone, DumpReq_Module::GET_BANK_N(program));
        table[New_SetupModule::MidiProgramId].PutValue(0, zone, DumpReq_Module::GET_PROG_N(program));
    }
    // The zone page's display and the mixer strip show the program once they
    // exist; the caption is the zone program entry's value text.
    return Setup_Module::Let_Setup_Label(ProgramFormat, program);
}

} // namespace Setup_Menu_Module
