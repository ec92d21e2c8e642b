/*
 * Keeps the panel that lists the objects of a loaded store, shows one with what it uses, and sends
 * objects to the keyboard. Open makes the shared store NQ4mOBJ and DisplayObj fills Listing for a
 * kind, kept in ModeP. LoadObject then gathers a multi or program into the arrangement SAX, or
 * only notes the number of a chain or algorithm. SendSelected branches on the same ModeP, so a
 * kind has to be displayed and an object loaded before a single send. The window is reached only
 * through the hooks of NQ4LoadContView, which read what is left in Listing and RightSide.
 */
#include "files/NQ4LoadCont.h"

#include "app/Declaration_Module.h"
#include "app/ObjectNumbers.h"
#include "app/Declaration_Module_Objects.h"
#include "device/BulkStore.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/StoreGate.h"
#include "effects/FXWindows.h"
#include "effects/WriteFX.h"
#include "files/NQ4LoadContView.h"
#include "files/ROM_Obj_Module.h"
#include "library/ArrangementCommands.h"
#include "library/ArrangementFiles.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "library/WriteSTP.h"
#include "main/KMAINView.h"
#include "main/Menu_Module_Items.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"

namespace NQ4LoadCont {

namespace {

void showListing() { NQ4LoadContView::Slot.run(&NQ4LoadContView::Hooks::ShowListing); }
void showArrangement() { NQ4LoadContView::Slot.run(&NQ4LoadContView::Hooks::ShowArrangement); }

// The rule of one kind: the numbers scanned, and whether an entry is taken
// and under which name.
template <class T, class Take, class Name>
QList<Listed> scan(const ObjectArray<T>& array, int last, Take take, Name name)
{
    // Numbers count from 1 and last is included. A number without an entry is skipped, so the
    // result rises by number but may have gaps: a row's position is not its object number.
    QList<Listed> taken;
    for (int number = 1; number <= last; ++number) {
        const T* entry = array.find(number);
        if (entry && take(*entry))
            taken.append({number, name(*entry, number)});
    }
    return taken;
}

// The ROM mark hides what the keyboard already has: the loader sets it on programs and multis 1 to
// 1024, and on a chain or algorithm whose image equals the reference's of the same number.
const auto userObject = [](const StoredObject& o) { return o.OK() && !o.ROM; };
const auto anyObject = [](const StoredObject& o) { return o.OK(); };
const auto ownName = [](const StoredObject& o, int) { return o.DisplayName(); };

// Whether the last run of the send queue delivered something: a queue other
// than `before` was filled, and the keyboard acknowledged every entry.
bool delivered(const std::shared_ptr<SpoolClass>& before)
{
    // The caller still holds the earlier queue through `before`, so a new queue cannot come to lie
    // at the same address and be taken for the old one.
    const std::shared_ptr<SpoolClass>& queue = Write_Module::SendSpool;
    return queue && queue != before && queue->Completed();
}

void hideRightSide()
{
    // Only the flags go off; captions and button positions keep their last values until the next
    // load sets them.
    RightSide.DependList = RightSide.DisList = RightSide.ButtonO = false;
    RightSide.LCDs = RightSide.LCDp = RightSide.ButtonC = RightSide.SetLab = false;
}

void sendMulti()
{
    // The write dialog clears the destination this then sends to.
    const StoreGate::Command command;
    if (!SAX || !SAX->ObjSet.OK())
        return;
    // Held while the dialog runs: nothing inside it may drop the arrangement.
    const std::shared_ptr<SetupArrangeClass> arrangement = SAX;
    // Cleared before the dialog, so that a true value afterwards can only come from this run of
    // it. SetNo goes in as the proposed number and is read back as the destination, hence the
    // range check after the dialog.
    arrangement->WriteON = false;
    WriteSTP::ShowMe(arrangement->SetNo, WriteSTP::LoaderKind, arrangement->ObjSet.Name(), 0);
    if (!arrangement->WriteON || arrangement->SetNo < 1 || arrangement->SetNo > SetupArrangeClass::LastProgram)
        return;
    // Taken just before sending: if SendSetupArr puts up no new queue, delivered finds the same
    // pointer and the display stays as it was.
    const std::shared_ptr<SpoolClass> before = Write_Module::SendSpool;
    arrangement->SendSetupArr(false);
    if (!delivered(before))
        return;
    NQ4LoadContView::Slot.run(&NQ4LoadContView::Hooks::SelectSetup, arrangement->SetNo);
    // This replaces SAX with a new arrangement gathered from the store; the local pointer keeps
    // the one just sent alive until the function returns.
    Internal_Load_SETUP();
}

void sendProgram()
{
    // The write dialog clears the destination this then sends to.
    const StoreGate::Command command;
    const int channel = Declaration_Module::CUR_CHANNEL;
    // The channel is tested before it indexes ObjPrg, so the order of these conditions matters.
    if (!SAX || channel < 0 || channel >= SetupArrangeClass::Zones || !SAX->ObjPrg[std::size_t(channel)].OK())
        return;
    const std::shared_ptr<SetupArrangeClass> arrangement = SAX;
    arrangement->mCHAN = channel;
    arrangement->WriteON = false;
    // A reference into the held arrangement, which stays valid even if SAX is replaced while the
    // dialog is open.
    const ObjProgramClass& program = arrangement->ObjPrg[std::size_t(channel)];
    WritePRG::ShowMe(arrangement->SetNo, WritePRG::LoaderKind, program.Name(), program.CatM(), program.CatS());
    if (!arrangement->WriteON || arrangement->SetNo < 1 || arrangement->SetNo > SetupArrangeClass::LastProgram)
        return;
    const std::shared_ptr<SpoolClass> before = Write_Module::SendSpool;
    arrangement->SendProgramArr(false);
    if (!delivered(before))
        return;
    NQ4LoadContView::Slot.run(&NQ4LoadContView::Hooks::SelectProgram, channel, arrangement->SetNo);
    Internal_Load_PROGRAM();
    KMAINView::Slot.run(&KMAINView::Hooks::RepaintProgramGrid);
}

void sendChain()
{
    // The write dialog clears the destination this then sends to.
    const StoreGate::Command command;
    const ObjFXChainClass* chain = NQ4mOBJ ? NQ4mOBJ->FXXChain.find(mFXcID) : nullptr;
    if (!chain || !chain->OK())
        return;
    // Reset so that a destination chosen for an earlier chain cannot count as this dialog's
    // answer; zero or below afterwards means none was chosen.
    FXcID_DST = -1;
    FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowWriteFX, mFXcID, WriteFX::LoaderKind, 0, chain->DisplayName());
    if (FXcID_DST <= 0)
        return;
    // A fresh queue has to stand before the object is spooled and is started only after, so
    // nothing from an earlier send goes out with it.
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    chain->Spool_Object(FXcID_DST, false);
    Write_Module::SendSpool->Start(SpoolClass::Small);
}

void sendAlg()
{
    // The write dialog clears the destination this then sends to.
    const StoreGate::Command command;
    const ObjAlgClass* alg = NQ4mOBJ ? NQ4mOBJ->Alg.find(mAlgID) : nullptr;
    if (!alg || !alg->OK())
        return;
    // As with chains, the old destination is wiped first, and the send goes on only if the dialog
    // left a number above zero.
    algcID_DST = -1;
    NQ4LoadContView::Slot.run(&NQ4LoadContView::Hooks::ShowWriteAlg, mAlgID);
    if (algcID_DST <= 0)
        return;
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    alg->Spool_Object(algcID_DST, true);
    Write_Module::SendSpool->Start(SpoolClass::Small);
}

// Each selected object alone to its own number, nothing it uses with it.
void queueBatch(const QList<int>& numbers)
{
    // ModeP may also stand on a row past the four kinds that can be sent. Such a call leaves
    // before SendSpool is replaced.
    if (!NQ4mOBJ || ModeP < Multis || ModeP > Algorithms)
        return;
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    for (const int number : numbers) {
        switch (ModeP) {
        case Multis:
            if (const ObjMultiClass* multi = NQ4mOBJ->Multi.find(number); multi && !multi->ROM)
                multi->Spool_Object(number, true);
            break;
        case Programs:
            if (const ObjProgramClass* program = NQ4mOBJ->Program.find(number))
                program->Spool_Object(number, false, false);
            break;
        case FXChains:
            if (const ObjFXChainClass* chain = NQ4mOBJ->FXXChain.find(number))
                chain->Spool_Object(number, false);
            break;
        case Algorithms:
            if (const ObjAlgClass* alg = NQ4mOBJ->Alg.find(number))
                alg->Spool_Object(number, true);
            break;
        default: break;
        }
    }
    // What went into the store shows, once; a plan of the batch queued
    // nothing.
    const bool queued = Write_Module::SendSpool->Count() > 0;
    Write_Module::SendSpool->Start(SpoolClass::Small);
    if (ModeP == Programs && queued)
        KMAINView::Slot.run(&KMAINView::Hooks::RepaintProgramGrid);
}

// Several objects stored at once: the user is told first what they store
// and replace (BulkStore). The store is looked up again once the question is
// answered: it goes with its window.
void sendBatch(const QList<int>& numbers)
{
    // The numbers are captured by reference and live in the caller's frame, so this function must
    // not be kept beyond the call.
    BulkStore::Send([&numbers] { queueBatch(numbers); });
}

} // namespace

// The order has to match the first four entries of TypeOfRow, since the row's index is what
// selects the kind.
QStringList KindRows()
{
    return {QStringLiteral("Multi"), QStringLiteral("Programs"), QStringLiteral("FX Chains"),
            QStringLiteral("Algorithms")};
}

namespace {
// The panel whose window the store belongs to.
const void* storeOwner = nullptr;
} // namespace

void Open(const void* owner)
{
    // The latest caller becomes the owner, and the store of an earlier one is replaced here.
    storeOwner = owner;
    NQ4mOBJ = std::make_unique<NQ4Class>();
    ROM_Obj_Module::Initialize_ROM_Obj();
    SAX.reset();
    ModeP = mSetID = mPrgId = mFXcID = mAlgID = 0;
    Loaded = ImpType = false;
    FXcID_DST = algcID_DST = -1;
    Listing.clear();
    RightSide = Shown{};
}

void Close(const void* owner)
{
    // If panel A opens, then panel B, a late Close from A no longer matches the owner and leaves
    // B's store standing.
    if (owner != storeOwner)
        return;
    storeOwner = nullptr;
    NQ4mOBJ.reset();
    SAX.reset();
    Listing.clear();
    RightSide = Shown{};
}

// Turns a row index into a transfer type: 0 gives Multi, 2 gives FXChain, 10 gives ArpPreset,
// while -1 or 11 fall outside the table and give 0.
int TypeOfRow(int kind)
{
    using namespace TransferType;
    static constexpr int types[] = {Multi,           Program,         FXChain,    Algorithm,
                                    Song,            KeyMap,          SampleSetting, ShiftPattern,
                                    VelocityPattern, IntonationTable, ArpPreset};
    return kind >= 0 && kind < int(std::size(types)) ? types[kind] : 0;
}


QList<Listed> Objects(const NQ4Class& s, int type)
{
    switch (type) {
    // With 1 to 1024 marked as ROM by the loader, only 1025 to 2048 can appear here, at most 1024
    // rows.
    case TransferType::Multi: return scan(s.Multi, 2048, userObject, ownName);
    case TransferType::Program: return scan(s.Program, 2048, userObject, ownName);
    case TransferType::FXChain: return scan(s.FXXChain, 8100, userObject, ownName);
    case TransferType::Algorithm:
        return scan(s.Alg, 2560, userObject,
                    [](const StoredObject&, int number) {
                        return QStringLiteral("Alg ") + ObjectNumbers::FourDigits(number);
                    });
    case TransferType::Song:
        // Songs have their own test: one is listed when OKN returns an empty text, and neither OK
        // nor the ROM mark is asked.
        return scan(s.Song, 2560, [](const ObjSongClass& o) { return o.OKN().isEmpty(); }, ownName);
    case TransferType::KeyMap: return scan(s.KeyMap, 5120, anyObject, ownName);
    case TransferType::SampleSetting: return scan(s.Sample, 5120, anyObject, ownName);
    case TransferType::ShiftPattern: return scan(s.Patt_Shift, 2560, anyObject, ownName);
    case TransferType::VelocityPattern: return scan(s.Patt_Vel, 2560, anyObject, ownName);
    case TransferType::IntonationTable: return scan(s.Patt_Int, 2560, anyObject, ownName);
    case TransferType::ArpPreset: return scan(s.Arp_Obj, 2560, anyObject, ownName);
    default: return {};
    }
}

// Lists the store it is given, while LoadObject and the senders look numbers up in NQ4mOBJ. SAX is
// left as it is; only its display is hidden.
void DisplayObj(const NQ4Class& store, int kind)
{
    ModeP = kind;
    hideRightSide();
    Listing = Objects(store, TypeOfRow(kind));
    showListing();
    showArrangement();
}

// Counts by building the full list, so the figure follows the same rules as the listing.
int Display_NofO(const NQ4Class& store, int type) { return int(Objects(store, type).size()); }

QStringList DisplayObjElse(const NQ4Class& store, int type)
{
    QStringList items;
    for (const Listed& object : Objects(store, type))
        items << ObjectNumbers::FourDigits(object.number) + QLatin1Char(' ') + object.name;
    return items;
}

void LoadObject(int number)
{
    if (number < 1)
        return;
    switch (ModeP) {
    case Multis:
        mSetID = number;
        // Runs before the flags below because it clears and redraws some itself. They are set even
        // when the multi turned out empty, and the call at the end draws the final state.
        Internal_Load_SETUP();
        RightSide.LCDs = true;
        RightSide.buttonCLeft = 552;
        RightSide.buttonCTop = 0;
        RightSide.ButtonC = RightSide.SetLab = true;
        break;
    case Programs:
        mPrgId = number;
        Internal_Load_PROGRAM();
        RightSide.LCDp = true;
        RightSide.buttonCLeft = 608;
        RightSide.buttonCTop = 10;
        RightSide.ButtonC = RightSide.SetLab = true;
        break;
    // Nothing is gathered for these two; the number is only remembered for sendChain or sendAlg.
    case FXChains:
    case Algorithms:
        (ModeP == FXChains ? mFXcID : mAlgID) = number;
        RightSide.buttonCLeft = 290;
        RightSide.buttonCTop = 30;
        RightSide.ButtonC = true;
        break;
    default: return;
    }
    showArrangement();
}

void Internal_Load_SETUP()
{
    RightSide.DisList = false;
    // Afterwards SAX is never null but may hold no valid multi, which is why its users test
    // ObjSet.OK() as well as the pointer.
    SAX = std::make_shared<SetupArrangeClass>();
    // Switched off before the check, so the early return leaves them off; only a valid multi turns
    // them on again.
    RightSide.ButtonO = RightSide.DependList = false;
    if (NQ4mOBJ)
        SAX->GatherSetup(*NQ4mOBJ, mSetID);
    if (!SAX->ObjSet.OK()) {
        showArrangement();
        return;
    }
    ImpType = false;
    RightSide.multiName = SAX->ObjSet.DisplayName();
    RightSide.LCDs = true;
    RightSide.ButtonO = RightSide.DependList = true;
    showArrangement();
}

void Internal_Load_PROGRAM()
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    RightSide.DisList = false;
    SAX = std::make_shared<SetupArrangeClass>();
    SAX->SetNo = SAX->PrgId = mPrgId;
    SAX->mCHAN = channel;
    SAX->Reset();
    RightSide.ButtonO = RightSide.DependList = false;
    const ObjProgramClass* loaded = NQ4mOBJ ? NQ4mOBJ->Program.find(mPrgId) : nullptr;
    // Without a store `loaded` is null, so this return also guards the use of NQ4mOBJ further
    // down.
    if (channel < 0 || channel >= SetupArrangeClass::Zones || !loaded || !loaded->OK()) {
        showArrangement();
        return;
    }
    ObjProgramClass& program = SAX->ObjPrg[std::size_t(channel)];
    program.CopyFrom(loaded->DATA);
    // The mark is set apart from the image, as CopyFrom is given only DATA.
    program.ROM = loaded->ROM;
    ImpType = false;
    const int category = program.CatM();
    const QStringList& categories = Program_Banks_Module::CategoryPrg_M;
    RightSide.programCaptions = {program.DisplayName(),
                                 category >= 0 && category < categories.size() ? categories[category] : QString(),
                                 QString(),
                                 program.DW6on() ? QStringLiteral("DW6")
                                                 : QStringLiteral("Layers:%1").arg(program.FUN_Layer_Count())};
    SAX->Ad__ProgramEdit(*NQ4mOBJ, channel);
    SAX->EditSelectAll(true);
    SAX->DepList.SetVisible(true);
    RightSide.ButtonO = RightSide.DependList = true;
    showArrangement();
}

void ShowDependencyTable()
{
    // The dependency table takes the place of the other parts; loading a multi or program clears
    // DisList again.
    RightSide.DependList = RightSide.LCDp = RightSide.LCDs = RightSide.ButtonC = RightSide.ButtonO = false;
    RightSide.DisList = true;
    showArrangement();
}

void OptionsMenu(int x, int y)
{
    QList<Menu_Module::MenuItem> items = ArrangementCommands::OptionItems();
    if (SAX && SAX->ObjSet.OK()) {
        items.append(Menu_Module::Separator);
        items.append({QStringLiteral("Save Multi Arrangement"), SaveArrangement});
    }
    // Zero means nothing was picked and runs no option.
    if (const int option = Menu_Module::ShowItems(items, x, y))
        RunOption(option);
}

void RunOption(int option)
{
    // Asked again here because the arrangement may be gone by the time an option is run, and not
    // each caller tests it.
    if (!SAX)
        return;
    if (option == SaveArrangement)
        Save_Setup_Arrangements(true, SAX->ObjSet.DisplayName());
    else if (ArrangementCommands::RunOption(*SAX, option))
        showArrangement();
}

void SetSend(int row, bool send)
{
    if (SAX)
        ArrangementCommands::SetSend(*SAX, row, send);
}

void SendSelected()
{
    QList<int> selected;
    if (NQ4LoadContView::Slot.has(&NQ4LoadContView::Hooks::SelectedNumbers))
        selected = NQ4LoadContView::Slot.current().SelectedNumbers();
    // With three rows selected, each object goes to its own number. With one or none, the object
    // last loaded is sent to a number chosen in a dialog, and the selection itself is not used.
    if (selected.size() > 1) {
        sendBatch(selected);
        return;
    }
    switch (ModeP) {
    case Multis: sendMulti(); break;
    case Programs: sendProgram(); break;
    case FXChains: sendChain(); break;
    case Algorithms: sendAlg(); break;
    default: break;
    }
}

// Returns false when there is no arrangement; otherwise the result is what SaveMulti reports, and
// the display is redrawn in both cases.
bool Save_Setup_Arrangements(bool ask, const QString& path)
{
    if (!SAX)
        return false;
    // Held while the dialog runs.
    const std::shared_ptr<SetupArrangeClass> arrangement = SAX;
    const bool written = ArrangementFiles::SaveMulti(*arrangement, mSetID, ask, path, NotSaved);
    // Rendering may have written the new numbers into the copies.
    showArrangement();
    return written;
}

} // namespace NQ4LoadCont
