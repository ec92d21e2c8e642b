// The File and MIDI menus of the program and multi banks, and the two bank
// initialisers.
#include "main/ui/Menu_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "files/FileKinds.h"
#include "files/NQ4_File_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/Menu_Module_Windows.h"
#include "model/NQ4Class.h"

namespace Menu_Module {

namespace {

// Choice codes of the multi bank menus; 3 and 4 are the context menu's
// arrangement codes, handled there.
enum MultiBankCode : int {
    ReceiveMultis = 2,
    SendMultis = 3,
    MultiBankSaveArrangement = 3,
    MultiBankLoadArrangement = 4,
    LoadMultis = 5,
    SaveMultis = 6,
    EmptyMultiBank = 7,
    MultiLoader = 8,
};

constexpr int ProgramBanks = 16;
constexpr int ProgramsPerBank = 128;
// Every multi the keyboard numbers, ROM and user: a fixed bound, not the end
// of the user range.
constexpr int LastMulti = 2048;

QString multiName(int multi)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjMultiClass* entry = store ? store->Multi.find(multi) : nullptr;
    return entry ? entry->DisplayName() : QString();
}

} // namespace

QList<MenuItem> PrgFileItems()
{
    return {{QStringLiteral("Load User Program Data "), LoadUserPrograms},
            {QStringLiteral("Save User Program Data "), SaveUserPrograms},
            Separator,
            {QStringLiteral("Program Object Loader "), ProgramLoader}};
}

QList<MenuItem> PrgMIDIItems()
{
    return {{QStringLiteral("Receive USER programs "), ReceiveUserPrograms},
            {QStringLiteral("Send USER programs "), SendUserPrograms}};
}

QList<MenuItem> SetupFileItems()
{
    return {{QStringLiteral("Load Multi User Data"), LoadMultis},
            {QStringLiteral("Save Multi User Data"), SaveMultis},
            Separator,
            {QStringLiteral("Load/Write Multi Arrangement from File"), MultiBankLoadArrangement},
            {QStringLiteral("Save Multi Arrangement As..."), MultiBankSaveArrangement}};
}

QList<MenuItem> SetupMIDIItems()
{
    return {{QStringLiteral("Receive Multi All  Data"), ReceiveMultis},
            Separator,
            {QStringLiteral("Send Multi All Data "), SendMultis}};
}

void PopUpPrgFile(int bank, int x, int y)
{
    if (const int code = ShowItems(PrgFileItems(), x, y))
        HandlerPopUpBank(bank, code);
}

void PopUpPrgMIDI(int bank, int x, int y)
{
    if (const int code = ShowItems(PrgMIDIItems(), x, y))
        HandlerPopUpBank(bank, code);
}

void HandlerPopUpBank(int bank, int code)
{
    using namespace Declaration_Module;
    switch (code) {
    // The range windows always offer the whole user range; the bank does not
    // narrow it.
    case ReceiveUserPrograms:
        M_REC::ShowMe(RangeKind::UserPrograms, bank, 0);
        break;
    case SendUserPrograms:
        M_TRN::ShowMe(RangeKind::UserPrograms, bank);
        break;
    case LoadUserPrograms:
        NQ4_File_Module::LoadTo_Bank_Program_USER(true, QString(), true);
        break;
    case SaveUserPrograms:
        // The whole user bank is saved; only the proposed name is the bank's.
        NQ4_File_Module::Save_Bank_Program_USER(true, Program_Banks_Module::BankNameLG(bank));
        break;
    case EmptyProgramBank:
        InitializeProgramBank(bank);
        break;
    case ProgramLoader: {
        const int channel = CUR_CHANNEL;
        const int program = channel >= 0 && channel < int(CUR_Prg.size()) ? CUR_Prg[channel] : 0;
        Windows::ProgramArrangement(channel, program, Windows::ProgramEntry::Show);
        break;
    }
    default:
        break;
    }
}

void PopUpSetupFile(int x, int y)
{
    // The arrangement items act on the multi that is current as the menu opens.
    const int multi = Declaration_Module::CUR_SetNo;
    const int code = ShowItems(SetupFileItems(), x, y);
    switch (code) {
    case MultiBankSaveArrangement:
    case MultiBankLoadArrangement:
        HandlerPopUpSetupInBank(code, multi, multiName(multi));
        break;
    case LoadMultis:
    case SaveMultis:
    case EmptyMultiBank:
        HandlerPopUpSetupBank(code);
        break;
    default:
        break;
    }
}

void PopUpSetupMIDI(int x, int y)
{
    if (const int code = ShowItems(SetupMIDIItems(), x, y))
        HandlerPopUpSetupBank(code);
}

void HandlerPopUpSetupBank(int code)
{
    switch (code) {
    case ReceiveMultis:
        M_REC::ShowMe(RangeKind::Multis, 0, 1);
        break;
    case SendMultis:
        M_TRN::ShowMe(RangeKind::Multis, 0);
        break;
    case LoadMultis:
        NQ4_File_Module::LoadTo_Bank_Setup(true, QString(), true);
        break;
    case SaveMultis:
        NQ4_File_Module::Save_Bank_Obj(FileKinds::MultiBank, true, QString());
        break;
    case EmptyMultiBank:
        InitializeSetupBank();
        break;
    case MultiLoader:
        Windows::MultiArrangement(Declaration_Module::CUR_SetNo, Windows::MultiEntry::Show);
        break;
    default:
        break;
    }
}

// The replacements run without yielding to the event loop: emptying even 2048
// entries takes far less than a screen refresh, and a yield in between would
// let a reception or a click act on a half-emptied bank. Only the editor's
// copies change: every view of each number shows them, nothing is played.
void InitializeProgramBank(int bank)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store || bank < 0 || bank >= ProgramBanks)
        return;
    const int first = bank * ProgramsPerBank + 1;
    std::vector<int> emptied;
    for (int number = first; number < first + ProgramsPerBank; ++number) {
        store->ProgramsToWrite()[number] = ObjProgramClass();
        emptied.push_back(number);
    }
    StoredChange::Shown(TransferType::Program, emptied);
}

void InitializeSetupBank()
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return;
    std::vector<int> emptied;
    for (int number = 1; number <= LastMulti; ++number) {
        store->MultisToWrite()[number] = ObjMultiClass();
        emptied.push_back(number);
    }
    StoredChange::Shown(TransferType::Multi, emptied);
}

} // namespace Menu_Module
