// The object form of a stored program's transfer (the whole image as stored
// object 138 through the object-transfer protocol) and loading a stored
// program into a channel's edited program.
#include "main/KMAINView.h"
#include "model/ObjProgramClass.h"

#include "device/ProtocolNumbers.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredObjectQueue.h"
#include "model/StoredProgramImage.h"

#include <algorithm>

namespace {

using namespace StoredObjectQueue;

const Kind ProgramKind{TransferType::Program, "Program: "};

// Programs are written through the store's own member for it.
ObjectArray<ObjProgramClass>& programs(NQ4Class& store) { return store.ProgramsToWrite(); }

} // namespace

void ObjProgramClass::Send_ROM(int number, bool newQueue) const
{
    if (newQueue || !Write_Module::SendSpool)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Held here: the progress window may put another queue in SendSpool.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    Spool_Object(number, false, false);
    // The store's copy changed: every view of the number shows it before the
    // send, whose progress window runs until the keyboard has the program.
    StoredChange::Program(number, StoredChange::Change::Shown);
    // Started also onto a queue already holding entries: one run sends them
    // all, this program last. Its end takes the number as the caller asked
    // (SpoolClass::Follow), or gives back what the store held before.
    queue->Start(SpoolClass::Small);
}

void ObjProgramClass::Spool_Object(int number, bool gridRefresh, bool skipEqual) const
{
    if (spool(*this, programs, ProgramKind, number, skipEqual) && gridRefresh)
        KMAINView::Slot.run(&KMAINView::Hooks::RepaintProgramGrid);
}

void ObjProgramClass::Spool_Object_USER(int number) const
{
    spoolUser(*this, programs, ProgramKind, number);
}

void ObjProgramClass::Convert(NQ4ProgClass& /*program*/) const {}

void ObjProgramClass::Bring_Program_Obj(int channel, int number) const
{
    Mod_Program_Obj(channel, number);
}

int ObjProgramClass::LastStrip() const
{
    return DW6on() ? 0 : std::min(FUN_Layer_Count(), ProgramImage::MaxLayers) - 1;
}
