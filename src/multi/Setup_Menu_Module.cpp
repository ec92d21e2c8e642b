#include "multi/Setup_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"

namespace Setup_Menu_Module {

QString SelectPrgForSetup(int zone, int program)
{
    auto& table = New_SetupModule::MLT_ZONE;
    // The keyboard addresses a zone's program as a bank of 128 and a number
    // in it; both go out before the program entry itself.
    if (table.size() > std::size_t(New_SetupModule::MidiProgramId)) {
        table[New_SetupModule::MidiBankId].PutValue(0, zone, DumpReq_Module::GET_BANK_N(program));
        table[New_SetupModule::MidiProgramId].PutValue(0, zone, DumpReq_Module::GET_PROG_N(program));
    }
    QString name;
    if (const NQ4Class* store = Declaration_Module::NQ4OBJ.get()) {
        if (const ObjProgramClass* stored = store->Program.find(program))
            name = stored->DisplayName();
    }
    // The zone page's display and the mixer strip show the program once they
    // exist; the caption is the zone program entry's value text.
    return NQ4_Program_Setup_Module::BANKNOPROGNO(program) + name;
}

} // namespace Setup_Menu_Module
