// The operations on one stored program or multi of the keyboard (copy to the
// clipboard, paste the clipboard over it, write), the program write shortcut
// and the key handler shared by the editor windows.
#include "main/KMAINView.h"
#include "main/Win_Manage_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "app/WriteDestination.h"
#include "controls/Global_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "device/DumpReq_Module.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/SpoolClass.h"
#include "library/Copy_Module.h"
#include "library/WriteDialogs.h"
#include "main/KMAIN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "performance/Key_Piano_Module.h"
#include "platform/Dialogs.h"
#include "program/New_ProgramModule.h"

#include <QByteArray>

#include <optional>

namespace Win_Manage_Module {

namespace {

// The multi write dialog's mode for a stored multi's number.
constexpr int WriteStoredMulti = 11;
// The program write dialog's mode for the current channel's edited program.
constexpr int WriteEditedProgram = 2;

// What the editor holds of the program a channel plays, for the program write
// dialog to open with: the name and the two categories of the channel's
// edited program once a block of it has come (or it was named here), else
// those of the stored program the channel plays; none when the editor holds
// neither, and the keyboard's common block is then the only source of the
// name.
struct HeldName {
    QByteArray name;
    int mainCategory = 0;
    int subCategory = 0;
};
std::optional<HeldName> heldProgramName(int channel)
{
    if (const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
        edited && edited->HoldsName())
        return HeldName{edited->ProgramName(), edited->ProgramCatM, edited->ProgramCatS};
    if (channel < 0 || channel >= int(Declaration_Module::CUR_Prg.size()))
        return std::nullopt;
    const ObjProgramClass* playing =
        Declaration_Module::StoredProgram(Declaration_Module::CUR_Prg[std::size_t(channel)]);
    if (!playing || !playing->OK())
        return std::nullopt;
    return HeldName{playing->DisplayName().toLatin1(), playing->CatM(), playing->CatS()};
}

bool userNumber(int number) { return number >= FirstUserNumber && number <= LastUserNumber; }

QString kindWord(int kind) { return kind == KindProgram ? QStringLiteral("Program") : QStringLiteral("Multi"); }

// A paste writes straight into the keyboard's bank, so it is limited to the
// user bank and asks before it replaces something stored there. The
// clearance the paste's queue holds where it may go ahead; empty where not.
StoreGate::Clearance pasteAllowed(int kind, int number, const StoredObject* target)
{
    if (!userNumber(number)) {
        KMAIN_Module::NoDump = true;
        Dialogs::message(QStringLiteral("Cannot paste into %1 %2: only USER numbers (%3 to %4) can be replaced.")
                             .arg(kindWord(kind))
                             .arg(number)
                             .arg(FirstUserNumber)
                             .arg(LastUserNumber));
        return {};
    }
    KMAIN_Module::NoDump = true;
    // A number the list shows empty, or whose copy the editor never read,
    // may hold an object the list does not name: the keyboard is asked
    // first, and the question names what it holds. One the list names is
    // asked about here, once the write may go at all, unless the keyboard's
    // own was asked about already.
    const bool listed = target && target->OK();
    StoreGate::Clearance cleared = StoreSettle::CheckBeforeStore(
        kind == KindProgram ? TransferType::Program : TransferType::Multi, number,
        [kind, number](const QString& name) { return PasteQuestion(kind, number, name); });
    if (!cleared || !listed || cleared.Asked())
        return cleared;
    if (Dialogs::ask(PasteQuestion(kind, number, target->DisplayName()), Dialogs::Buttons::YesNo) != Dialogs::Yes)
        return {};
    cleared.MarkAsked();
    return cleared;
}

// Someone working by ear hears that the paste took, once the keyboard has
// stored it, and then where the keys are: a question answered Yes on the way
// (Dialogs::PlaceAfterOutcome) left the place to be said after these words.
void tellPasted(SpoolClass& queue, int kind, int number)
{
    queue.WhenOver([kind, number](bool stored) {
        if (stored && !Dialogs::systemQuitting())
            Speech_Module::SpeakNow(WriteDestination::StoredText(kindWord(kind).toLower(), number));
        Dialogs::placeAfterOutcome();
    });
}

// The paste's questions are asked while this lives. Whatever they are
// answered, where the keys are is said once, after the paste's end: its
// outcome's words once the keyboard has taken it, or as it ends without
// filling its queue.
class PasteQuestions {
public:
    PasteQuestions() { asking_.emplace(Dialogs::PlaceAfterOutcome::Answers::Any); }
    ~PasteQuestions()
    {
        asking_.reset();
        if (!queued_)
            Dialogs::placeAfterOutcome();
    }
    PasteQuestions(const PasteQuestions&) = delete;
    PasteQuestions& operator=(const PasteQuestions&) = delete;
    // The queue takes it from here: the questions are over.
    void Queued()
    {
        asking_.reset();
        queued_ = true;
    }

private:
    std::optional<Dialogs::PlaceAfterOutcome> asking_;
    bool queued_ = false;
};

void pasteProgram(int number)
{
    const QByteArray& entry = Copy_Module::Copy_Program[0];
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (entry.isEmpty() || !store)
        return;
    // Read into a fresh program first: an entry that cannot be read leaves
    // the stored program, and the keyboard's, as they were, and asks nothing.
    ObjProgramClass pasted;
    pasted.U_Format_PRG(entry);
    if (!pasted.OK())
        return;
    const ObjProgramClass* target = store->Program.find(number);
    PasteQuestions questions;
    const StoreGate::Clearance cleared = pasteAllowed(KindProgram, number, target);
    if (!cleared || !target)
        return;
    // The channels that play the number are given the pasted program; those
    // with edits never written may keep them. A quit that came while they
    // were asked about stores nothing.
    const std::optional<StoredChange::Kept> kept = StoredChange::Ask(number);
    if (!kept)
        return;
    // A queue of its own: the store's program takes the pasted image as it
    // is queued (the browser, the program display and the channel buttons
    // show it) and gets back what it held unless the keyboard takes all of
    // it; the run's end gives the number to what plays it.
    const auto queue = std::make_shared<SpoolClass>();
    queue->Follow(TransferType::Program, number, StoredChange::Change::Written, *kept);
    queue->Hold(cleared);
    tellPasted(*queue, KindProgram, number);
    questions.Queued();
    Write_Module::SendSpool = queue;
    pasted.Send_ROM(number, false);
}

void pasteMulti(int number)
{
    const QByteArray& entry = Copy_Module::Copy_Setup[0];
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (entry.isEmpty() || !store)
        return;
    // An entry that holds no stored multi's record changes nothing and asks
    // nothing.
    ObjMultiClass pasted;
    pasted.U_Format_STP(entry);
    if (!pasted.OK())
        return;
    const ObjMultiClass* target = store->Multi.find(number);
    PasteQuestions questions;
    const StoreGate::Clearance cleared = pasteAllowed(KindMulti, number, target);
    if (!cleared || !target)
        return;
    const std::optional<StoredChange::Kept> kept = StoredChange::AskMulti(number);
    if (!kept)
        return;
    // As for a program: the store's multi takes the pasted image as it is
    // queued and gets back what it held unless the keyboard takes all of it.
    const auto queue = std::make_shared<SpoolClass>();
    queue->Follow(TransferType::Multi, number, StoredChange::Change::Written, *kept);
    queue->Hold(cleared);
    tellPasted(*queue, KindMulti, number);
    questions.Queued();
    Write_Module::SendSpool = queue;
    pasted.Spool_Object(number, false);
    KMAINView::ShowInBankList(KMAINView::BankList::Multis);
    queue->Start(SpoolClass::Small);
}

} // namespace

QString PasteQuestion(int kind, int number, const QString& name)
{
    return QStringLiteral("%1 %2 \"%3\" is stored in the keyboard. Replace it with the copied %4?")
        .arg(kindWord(kind))
        .arg(number)
        .arg(name.trimmed())
        .arg(kindWord(kind).toLower());
}

void Editor_ROM_Functions(int kind, int action, int number)
{
    if (number <= 0)
        return;
    switch (action) {
    case ActionCopy:
        if (kind == KindProgram)
            M_BAR_PN::ShowRecR(M_BAR_PN::CodeCopyStoredProgram, -1, 0, 0, number);
        else if (kind == KindMulti)
            M_BAR_PN::ShowRecR(M_BAR_PN::CodeCopyStoredMulti, -1, 0, 0, number);
        break;
    case ActionPaste:
        if (kind == KindProgram)
            pasteProgram(number);
        else if (kind == KindMulti)
            pasteMulti(number);
        break;
    case ActionWrite:
        // A stored program's Write opens the program write dialog for the
        // current channel's edited program, as the browser's WRITE button
        // does: the stored program itself has nothing unsaved to write.
        if (kind == KindProgram) {
            Write_Program();
        } else if (kind == KindMulti) {
            // The dialog proposes the name of the multi the keyboard plays:
            // the edited multi's, or, where that was never read, the one the
            // keyboard sends of its edit multi, asked for first as the multi
            // editor asks.
            const MultiClass* edited = Program_Banks_Module::NQ4SET.get();
            const QByteArray name = edited ? edited->MultiName() : QByteArray();
            if (name.isEmpty())
                DumpReq_Module::ASK_SETUP_BASE(0);
            WriteSTP::ShowMe(number, WriteStoredMulti, name, 0, !name.isEmpty());
        }
        break;
    default:
        break;
    }
}

void Write_Program()
{
    using namespace Declaration_Module;
    if (NQ4_Mode != ProgramMode && NQ4_Mode != MultiMode)
        return;
    int& program = CUR_Prg[std::size_t(CUR_CHANNEL)];
    if (program == 0)
        program = 1;
    // The dialog opens on what the editor holds of the channel's program;
    // the keyboard's common block, asked for as it opens, only updates it.
    // Where the editor holds nothing yet, the dialog knows that its empty
    // name is no name of the musician's.
    const std::optional<HeldName> held = heldProgramName(CUR_CHANNEL);
    WritePRG::ShowMe(program, WriteEditedProgram, held ? held->name : QByteArray(), held ? held->mainCategory : 0,
                     held ? held->subCategory : 0, held.has_value());
}

bool Win_Key_Down(const std::function<void()>& close, int a, int b, const QString& key, bool command)
{
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    // Command-W closes the window on macOS; the key then goes on like any
    // other (to the computer-keyboard piano, which has no note on W).
    if (MacModule::MACX && command && key.at(0).toLower() == u'w' && close)
        close();
    switch (code) {
    case 27:
        if (close)
            close();
        return true;
    case 3:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31:
        return New_ProgramModule::QVSACT && New_ProgramModule::QVSACT->EH_KeyDown(a, b, key);
    default:
        Key_Piano_Module::PlayNoteON(key);
        return true;
    }
}

} // namespace Win_Manage_Module
