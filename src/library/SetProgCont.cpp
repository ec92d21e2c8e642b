#include "library/SetProgCont.h"

#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/M_BAR_PN.h"
#include "device/StoreGate.h"
#include "library/ArrangementFiles.h"
#include "library/ArrangementChoosers.h"
#include "library/SetupLoaderView.h"
#include "library/WriteDialogs.h"
#include "library/WriteSTP.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <functional>

namespace SetProgCont {

namespace {

void shown() { SetupLoaderView::Slot.run(&SetupLoaderView::Hooks::ShowArrangement); }

// Whoever gathers needs a store; before start-up has made one there is
// nothing to gather from.
const NQ4Class* store() { return Declaration_Module::NQ4OBJ.get(); }

// A fresh arrangement gathered from the store. It counts as one from the
// keyboard only when it found a multi: a multi without data leaves the list
// empty and hidden, and ImpType and the name display as they were.
void gathered(const std::function<void(SetupArrangeClass&)>& gather)
{
    SA = std::make_shared<SetupArrangeClass>();
    gather(*SA);
    if (SA->ObjSet.OK())
        ImpType = false;
    shown();
}

// The arrangement of multi mSetID from the store, the multi first fetched
// from the keyboard when ask. The fetch runs modal in the progress window;
// when no answer comes that window has said so, and the list is built from
// what the store holds. False when a fetch was asked and did not end with an
// answer.
bool gatherFromStore(bool ask)
{
    const int number = mSetID;
    bool answered = true;
    if (ask && number > 0) {
        DumpReq_Module::ASK_ROM_SETUP(number);
        answered = M_BAR_PN::LastEnded;
    }
    if (const NQ4Class* from = store())
        gathered([from, number](SetupArrangeClass& a) { a.GatherSetup(*from, number); });
    return answered;
}

} // namespace

void Clear()
{
    SA.reset();
    ImpType = false;
    mSetID = 0;
}

QString MultiName() { return SA ? SA->ObjSet.DisplayName() : QString(); }

const ObjProgramClass* ZoneProgram(const SetupArrangeClass& arrangement, const NQ4Class* store, int zone)
{
    if (zone < 0 || zone >= SetupArrangeClass::Zones)
        return nullptr;
    const auto z = std::size_t(zone);
    if (const ObjProgramClass& copy = arrangement.ObjPrg[z]; copy.OK())
        return &copy;
    const int number = arrangement.IDP_PN[z];
    if (!store || number < 1 || number > SetupArrangeClass::LastFactoryProgram)
        return nullptr;
    return store->Program.find(number);
}

void ButtFunction(int index)
{
    switch (index) {
    case 0: Internal_Load_Set_Arr(true); break;
    case 1: Load_Setup_Arrangement(true, QString()); break;
    case 2:
        if (SA)
            Save_Setup_Arrangement(true, MultiName());
        break;
    case 3: {
        if (!SA)
            return;
        // The write dialog clears the destination this then sends to.
        const StoreGate::Command command;
        // Held while the dialog runs: a load inside it replaces SA.
        const std::shared_ptr<SetupArrangeClass> arrangement = SA;
        arrangement->WriteON = false;
        WriteSTP::ShowMe(arrangement->SetNo, WriteSTP::ArrangementKind, arrangement->ObjSet.Name(), 0);
        if (!arrangement->WriteON || arrangement->SetNo < 1 || arrangement->SetNo > SetupArrangeClass::LastProgram)
            return;
        arrangement->SendSetupArr(false);
        break;
    }
    default: break;
    }
}

void Internal_Load_Set_Arr(bool ask) { gatherFromStore(ask); }

void ImportEditedMulti()
{
    const NQ4Class* from = store();
    const MultiClass* edited = Program_Banks_Module::NQ4SET.get();
    if (!from || !edited)
        return;
    gathered([from, edited](SetupArrangeClass& a) { a.GatherMulti(*from, edited->DATA, mSetID); });
}

bool External_Load_Set_Arr()
{
    if (!SA || !SA->ImportSetup())
        return false;
    ImpType = true;
    shown();
    return true;
}

bool Load_Setup_Arrangement(bool dialog, const QString& path)
{
    ArrangementFiles::Loaded loaded = ArrangementFiles::LoadMulti(dialog, path);
    if (!loaded.arrangement)
        return false;
    SA = std::move(loaded.arrangement);
    ImpType = true;
    shown();
    return true;
}

bool Save_Setup_Arrangement(bool dialog, const QString& name)
{
    if (!SA)
        return false;
    // Held while the dialog runs.
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    const bool written = ArrangementFiles::SaveMulti(*arrangement, mSetID, dialog, name);
    // Rendering may have written the new numbers into the copies.
    shown();
    return written;
}

void ReloadAll()
{
    if (ImpType)
        return;
    // A keyboard that left the multi unanswered, or a fetch the user
    // stopped, is not asked for anything more: the list stays as the store
    // has it.
    if (!gatherFromStore(true) || !SA)
        return;
    // Held: each fetch runs modal, and the list is gathered again only at
    // the end. An object that zones or layers share is asked for once.
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    ArrangementCommands::FetchUserRows(*arrangement, true);
    Internal_Load_Set_Arr(false);
}

void ReloadRow(int row)
{
    if (!SA || ImpType)
        return;
    // The fetch runs modal; the row is the list's as it was clicked.
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    ArrangementCommands::FetchRow(*arrangement, row);
    Internal_Load_Set_Arr(false);
}

void OptionsMenu(int x, int y)
{
    if (const int option = ArrangementCommands::ShowOptions(x, y))
        RunOption(option);
}

void RunOption(int option)
{
    if (SA && ArrangementCommands::RunOption(*SA, option))
        shown();
}

void SetSend(int row, bool send)
{
    if (SA)
        ArrangementCommands::SetSend(*SA, row, send);
}

void SelectDestination(int row)
{
    if (!SA || SA->DepList.Count() == 0)
        return;
    if (row < 0 || row >= SA->DepList.Count()) {
        Dialogs::message(QStringLiteral("Select an object from the list!"));
        return;
    }
    // Held while the chooser runs.
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    ArrangementCommands::ChooseDestination(*arrangement, row);
    shown();
}

} // namespace SetProgCont
