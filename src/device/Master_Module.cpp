#include "device/Master_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/SongSelectView.h"
#include "app/Speech_Module.h"
#include "controls/Global_Module.h"
#include "device/AnswerWatch.h"
#include "device/DeleteKinds.h"
#include "device/DumpReq_Module.h"
#include "device/EditBuffers.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreGate.h"
#include "device/StoreSettle.h"
#include "library/ObjectChooserSlots.h"
#include "main/KMAIN_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObject.h"
#include "platform/Dialogs.h"
#include "program/ProgramChoosers.h"

#include <functional>
#include <memory>
#include <optional>

namespace {

// The views of a kind show what the store now holds under a deleted number.
void showDeleted(const DeleteKind& kind, int number)
{
    // Programs and multis take their one road: every view of the number
    // (the main window's lists, the displays, the channel buttons, the zone
    // strip, the librarian) shows what the store now holds there, a delete
    // settled by asking the keyboard having no answer of its own that would
    // show it; a channel that plays a deleted program is named by what its
    // edit buffer still holds. Every other kind is listed by its own window
    // while it is open, which is while its slot holds hooks.
    if (kind.objectType == TransferType::Program)
        StoredChange::Program(number, StoredChange::Change::Deleted);
    else if (kind.objectType == TransferType::Multi)
        StoredChange::Multi(number, StoredChange::Change::Deleted);
    else if (kind.objectType == TransferType::Song)
        SongSelectView::Slot.run(&SongSelectView::Hooks::ShowAllByName);
    else if (kind.objectType == TransferType::FXChain)
        FXSelect::View.run(&FXSelect::Hooks::RepaintGrid);
    else if (kind.objectType == TransferType::KeyMap)
        KeyMSel::View.run(&KeyMSel::Hooks::Deleted, number);
    else if (const ViewSlot<ObjectChooserView::Hooks>* chooser = ObjectChooserView::SlotOf(kind.objectType))
        chooser->run(&ObjectChooserView::Hooks::ShowAllByName);
    // The algorithm's window lists its objects anew once it is built.
}

void emptyAndRefresh(const DeleteKind& kind, int number)
{
    auto& store = Declaration_Module::NQ4OBJ;
    // Named as the question named it, before the entry empties.
    const QString named = DeleteKinds::Named(&kind, number);
    if (!store || !DeleteKinds::Empty(*store, kind, number)) {
        Dialogs::placeAfterOutcome();
        return;
    }
    showDeleted(kind, number);
    // Someone working by ear hears that the Yes they gave took: the
    // keyboard has deleted the object; then where the keys are.
    Speech_Module::SpeakNow(QStringLiteral("Deleted ") + named);
    Dialogs::placeAfterOutcome();
}

// What a settled delete does once the keyboard was found to have deleted
// the object: the store's entry empties, or, where the keyboard's answer
// filed another object there, the views show it.
std::function<void(bool)> tookDelete(const DeleteKind* known, int number)
{
    return [known, number](bool filled) {
        if (!known)
            return;
        if (filled) {
            showDeleted(*known, number);
            Dialogs::placeAfterOutcome();
        } else {
            emptyAndRefresh(*known, number);
        }
    };
}

// A delete whose answer does not come is settled. The keyboard may have lost
// the delete or only its answer, so the delete goes again as every
// unanswered message does (after SpoolClass::AckTimeoutMs, at most
// SpoolClass::MaxRepeats times); a keyboard that has deleted the object
// answers the repeat with "not found", which completes the delete as its
// first answer would have. When no answer comes at all, the keyboard is asked
// what it holds under the number (StoreSettle::AskKeyboard) and the editor
// follows: nothing there, or another object than the one deleted (a factory
// object the deleted one covered), and the delete took; the very object
// still there, or no answer to that either, and it stays listed, said once.
struct SentDelete {
    int objectType = 0;   // what the keyboard is asked for when settling
    int number = 0;
    QString named;        // what the messages call the object (DeleteKinds::Named)
    QByteArray message;   // the delete, sent again as it went
    // Its answer is still owed to this delete: none has come, and no later
    // delete or reception has taken its place.
    std::function<bool()> owed;
    // Records the delete as owed again just before it goes out once more.
    std::function<void()> again;
    // It is no longer owed: an answer that still comes does nothing.
    std::function<void()> forget;
    // The keyboard was found to have deleted it: the editor's store follows.
    // filled: the keyboard's answer filed another object there, which only
    // needs showing.
    std::function<void(bool filled)> took;
    // What let the delete past the store gate, held for its repeats.
    StoreGate::Clearance clearance;
};

void tellUnsettled(const QString& text)
{
    if (!StoreSettle::Quitting())
        AnswerWatch::Tell(text);
}

// "Delete Program: 1029   Test Prog 1029?": the kind's label, the blanks at
// either end gone and those inside kept.
QString question(const DeleteKind* kind, int number)
{
    return QStringLiteral("Delete ") + DeleteKinds::Named(kind, number) + QLatin1Char('?');
}

// Whether the keyboard holds the very object the editor's copy is: the
// same name and data (an algorithm has no name: its image is its data).
bool heldAsOwn(int type, const QByteArray& own, const QByteArray& held)
{
    const bool named = type != TransferType::Algorithm;
    const QByteArray name = named ? own.left(NameBytes::Field) : QByteArray();
    const QByteArray data = named ? own.mid(NameBytes::Field) : own;
    return !own.isEmpty() && StoreSettle::SameObject(type, name, data, held) == StoreSettle::Holds::Written;
}

void settleDelete(const SentDelete& sent)
{
    sent.forget();
    const StoredObject* entry = IOClass::StoredEntry(sent.objectType, sent.number);
    const QByteArray own = entry ? entry->DATA : QByteArray();
    // What the keyboard holds there now, once it has said.
    std::optional<QByteArray> held;
    StoreSettle::AskKeyboard(
        sent.objectType, sent.number,
        [&](const QByteArray& image) {
            held = image;
            return StoreSettle::Holds::Unknown;
        },
        QStringLiteral("delete"));
    if (!held)
        tellUnsettled(QStringLiteral("The keyboard did not answer the delete of %1, nor say what it holds there; it "
                                     "stays listed.")
                          .arg(sent.named));
    else if (heldAsOwn(sent.objectType, own, *held))
        tellUnsettled(
            QStringLiteral("The keyboard did not answer the delete of %1 and still holds it; it stays listed.")
                .arg(sent.named));
    else
        sent.took(!held->isEmpty());
}

// Waits for the answer as the send queue waits for an acknowledgement; the
// delete goes once more while repeats are left, and is settled after the
// last.
void watchDelete(const std::shared_ptr<SentDelete>& sent)
{
    AnswerWatch::RepeatThenSettle(std::make_shared<const AnswerWatch::Unanswered>(AnswerWatch::Unanswered{
        [sent] { return sent->owed(); },
        [sent] {
            sent->again();
            MIDI_Module::Send_sysex(sent->message);
        },
        [sent] { settleDelete(*sent); }}));
}

constexpr int PageAlgorithm = 11;
constexpr int PageKeyboardMode = 12;
constexpr int HighestObjectNumber = 16383;

// After a box insertion the keyboard's acknowledgement triggers a fresh
// request for the chain, so the chain editor shows the new box. The keyboard
// acknowledges a command with the command's code where a dump names its type
// (as it reports the channel under the get-channel code): only that
// acknowledgement runs it. It names no stored object, so any number does.
void registerChainRequestAfterInsert(int slot, int position)
{
    Opcode_Module::Register_ACK(Opcode_Module::AckChainAfterBoxInsert, CommandCode::InsertBox,
                                Opcode_Module::AnyField, slot, position);
}

void algorithmCommand(int channel, int layer, int instance, int parameter, int value)
{
    NRPN_Module::Send_NRPN_Any(channel, PageAlgorithm, layer, 0, instance, parameter, value);
}

// Direction 1 adds one, direction 0 removes one; anything else is no step.
bool stepOf(int direction, int& step)
{
    if (direction != 0 && direction != 1)
        return false;
    step = direction == 1 ? 1 : -1;
    return true;
}

} // namespace

namespace Master_Module {

using Model_Module::Command_Print;
using Model_Module::Command_Send;
using namespace CommandCode;

bool COM_SelectProgram(int channel, int number)
{
    if (channel < 0 || channel > 15 || number < 0 || number > HighestObjectNumber)
        return false;
    Declaration_Module::CUR_Prg[std::size_t(channel)] = number;
    Command_Send(SelectProgram, {channel, DumpReq_Module::GET_BANK_N(number), DumpReq_Module::GET_PROG_N(number)});
    EditBuffers::Loaded(channel);
    return true;
}

void COM_ChangeProgram(int channel, int number, bool spoken)
{
    // The keyboard loads the stored program into the channel's edit buffer:
    // edits that were never written are gone, and the user hears of it.
    const auto& playing = Declaration_Module::CUR_Prg;
    const int left = EditBuffers::Edited(channel) ? playing[std::size_t(channel)] : -1;
    if (!COM_SelectProgram(channel, number))
        return;
    if (left >= 0)
        NQ4_Program_Setup_Module::Tell_Edits_Dropped(channel, left);
    if (channel == Declaration_Module::CUR_CHANNEL)
        NQ4_Program_Setup_Module::Select_Prg_Program(channel, number, spoken);
}

void COM_SelectSetup(int number)
{
    // Checked before anything changes: a multi the store cannot hold would
    // leave the keyboard and CUR_SetNo on a multi the editor cannot show.
    if (number < 0 || number > LastMulti)
        return;
    Declaration_Module::CUR_SetNo = number;
    Command_Send(SelectMulti, {DumpReq_Module::GET_BANK_N(number), DumpReq_Module::GET_PROG_N(number)});
    // The keyboard now plays this multi: it is the keyboard's current multi
    // until its master block says otherwise, so a later switch to multi mode
    // selects it again rather than the multi the keyboard reported before.
    Declaration_Module::CUR_MULTI = number;
}

void COM_ChangeSetup(int number)
{
    if (number < 0 || number > LastMulti)
        return;
    COM_SelectSetup(number);
    const auto& store = Declaration_Module::NQ4OBJ;
    if (store && number < int(store->Multi.size()))
        store->Multi[std::size_t(number)].Bring_Multi_Obj();
}

void COM_ChangeChannel(int channel) { Command_Send(SelectChannel, {channel}); }

void COM_GetChannel() { Command_Send(AskChannel, {}); }

void COM_FXBOXenter(int slot) { Command_Send(EnterChain, {Declaration_Module::CUR_CHANNEL, slot}); }

void COM_FXBOXleave(int slot) { Command_Send(LeaveChain, {Declaration_Module::CUR_CHANNEL, slot}); }

void COM_FXBOXInsert(int slot, int position)
{
    if (position > 15)
        return;
    const QByteArray message = Command_Print(InsertBox, {Declaration_Module::CUR_CHANNEL, slot, position});
    // No follow-up for a message that cannot leave.
    if (message.isEmpty())
        return;
    registerChainRequestAfterInsert(slot, position);
    MIDI_Module::Send_sysex(message);
}

void COM_FXBOXdelete(int slot, int box) { Command_Send(DeleteBox, {Declaration_Module::CUR_CHANNEL, slot, box}); }

void COM_FXBOXbypass(int slot, int box) { Command_Send(BypassBox, {Declaration_Module::CUR_CHANNEL, slot, box}); }

void COM_FXBOXunbypass(int slot, int box)
{
    Command_Send(UnbypassBox, {Declaration_Module::CUR_CHANNEL, slot, box});
}

void COM_FXBOXChange(int slot, int box, int number)
{
    const int high = number / 128;
    Command_Send(LoadBoxPreset, {Declaration_Module::CUR_CHANNEL, slot, box, high, number - high * 128});
}

void COM_ALGEnter(int channel, int layer) { algorithmCommand(channel, layer, 0, 6, 0); }

bool COM_ALGSave(int channel, int layer, int algorithm)
{
    // A parameter message, which no system-exclusive gate sees.
    if (!StoreGate::Pass(StoreGate::Target{TransferType::Algorithm, algorithm, StoreGate::Act::Store}))
        return false;
    algorithmCommand(channel, layer, 0, 7, algorithm);
    return true;
}

void COM_ALGLeave(int channel, int layer) { algorithmCommand(channel, layer, 0, 8, 0); }

void AL_Input_no(int channel, int layer, int stage, int direction)
{
    int step = 0;
    if (stepOf(direction, step))
        algorithmCommand(channel, layer, stage + 1, 1, step);
}

void AL_Output_no(int channel, int layer, int stage, int direction)
{
    int step = 0;
    if (stepOf(direction, step))
        algorithmCommand(channel, layer, stage + 1, 3, step);
}

void AL_Out_Mode(int channel, int layer, int value) { algorithmCommand(channel, layer, 0, 4, value); }

void AL_Connect_no(int channel, int layer, int stage, int value)
{
    algorithmCommand(channel, layer, stage + 1, 5, value);
}

void COM_Mode(int mode) { COM_Mode_Trv(mode); }

void COM_Mode_Trv(int mode)
{
    NRPN_Module::Reset_NRPNs();
    if (mode == 0 || mode == 1)
        NRPN_Module::Send_NRPN_Any(0, PageKeyboardMode, 0, 0, 0, 11, mode + 1);
}

void COM_Delete(int kind, int number)
{
    if (number < 1)
        return;
    const DeleteKind* known = DeleteKinds::ByDumpType(kind);
    if (known && (!Declaration_Module::NQ4OBJ || !DeleteKinds::InStore(*Declaration_Module::NQ4OBJ, *known, number)))
        return;
    // Unanswerable where no port reaches the keyboard: told at once, not
    // after the repeats of a delete that went nowhere.
    if (PortWatch::RefuseWhileGone(PortWatch::Refused::Deleted))
        return;
    const QByteArray message = Model_Module::Dump_Print(number, kind, DumpSource::Stored, 0, 0,
                                                        QByteArray(1, char(0xF7)), Model_Module::OpDelete);
    if (message.isEmpty())
        return;
    // Kept back by the store gate, which says why: nothing is registered.
    const std::optional<StoreGate::Target> target = StoreGate::TargetOf(message);
    if (target && !StoreGate::Pass(*target))
        return;
    const int code = Opcode_Module::AckDeletedBase + kind;
    const QString named = DeleteKinds::Named(known, number);
    Opcode_Module::Register_ACK(code, kind, number);
    MIDI_Module::Send_sysex(message);
    // The follow-up stays registered for a repeat, and waits beside a later
    // command's registration: every delete under way is settled.
    const auto owed = [code, kind, number] { return Opcode_Module::ACK_Owed(code, kind, number); };
    watchDelete(std::make_shared<SentDelete>(SentDelete{known ? known->objectType : 0, number, named, message, owed,
                                                        [] {},
                                                        [code, kind, number] {
                                                            Opcode_Module::Forget_ACK(code, kind, number);
                                                        },
                                                        tookDelete(known, number),
                                                        target ? StoreGate::Covering(*target)
                                                               : StoreGate::Clearance()}));
}

void COM_Delete_Asked(int kind, int number)
{
    const DeleteKind* known = DeleteKinds::ByDumpType(kind);
    if (number < 1 || !known || !Declaration_Module::NQ4OBJ
        || !DeleteKinds::InStore(*Declaration_Module::NQ4OBJ, *known, number))
        return;
    // Left set whatever the answer, as for the object path's delete.
    KMAIN_Module::NoDump = true;
    // Where the keys are is said once the keyboard has taken the delete,
    // after the words that it did.
    const Dialogs::PlaceAfterOutcome placeAfterDelete;
    const StoreGate::Clearance cleared = StoreSettle::CheckBeforeDelete(known->objectType, number, question(known, number));
    Declaration_Module::OKSelect = cleared ? Dialogs::Yes : Dialogs::Cancel;
    if (cleared)
        COM_Delete(kind, number);
}

void COM_Delete_OBJ(int type, int number)
{
    using namespace Declaration_Module;
    if (number < 1)
        return;
    // A kind the store keeps no copy of is nothing the editor may delete:
    // it cannot have been read.
    const DeleteKind* known = DeleteKinds::ByObjectType(type);
    if (!known || !NQ4OBJ || !DeleteKinds::InStore(*NQ4OBJ, *known, number))
        return;
    // Left set whatever the answer: the main window's activation when the
    // question closes comes after this returns, and it is that activation
    // that clears the flag instead of repeating the mode command.
    KMAIN_Module::NoDump = true;
    // Where the keys are is said once the keyboard has taken the delete,
    // after the words that it did.
    const Dialogs::PlaceAfterOutcome placeAfterDelete;
    // Refused before the question where no port reaches the keyboard: a Yes
    // could do nothing. A number the editor never read is asked of the
    // keyboard first.
    const StoreGate::Clearance cleared = StoreSettle::CheckBeforeDelete(type, number, question(known, number));
    OKSelect = cleared ? Dialogs::Yes : Dialogs::Cancel;
    if (!cleared)
        return;

    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_shared<IOClass>();
    const std::shared_ptr<IOClass> engine = ObjectModule::I_O_I;
    const QByteArray message = engine->DELETE_OBJECT(type, number);
    if (message.isEmpty())
        return;
    const QString named = DeleteKinds::Named(known, number);
    if (!MIDI_Module::Send_sysex(message)) {
        engine->Delete_Forgotten(type, number);
        return;
    }
    // Only the engine that sent the delete can take its answer: one that a
    // later reception put in its place has no delete pending, and one that
    // runs a reception now would take the answer for the reception's.
    const std::weak_ptr<IOClass> weak(engine);
    const auto sender = [weak, type, number]() -> std::shared_ptr<IOClass> {
        std::shared_ptr<IOClass> sent = weak.lock();
        const bool owed = sent && sent == ObjectModule::I_O_I && !sent->Receive_ON && sent->DeleteOwed(type, number);
        return owed ? sent : nullptr;
    };
    watchDelete(std::make_shared<SentDelete>(SentDelete{type, number, named, message,
                                                        [sender] { return sender() != nullptr; },
                                                        [sender, type, number] {
                                                            if (const std::shared_ptr<IOClass> sent = sender())
                                                                sent->DELETE_OBJECT(type, number);
                                                        },
                                                        [sender, type, number] {
                                                            if (const std::shared_ptr<IOClass> sent = sender())
                                                                sent->Delete_Forgotten(type, number);
                                                        },
                                                        tookDelete(known, number), cleared}));
}

void COM_Delete_Done(int kind, int number)
{
    if (const DeleteKind* known = DeleteKinds::ByDumpType(kind))
        emptyAndRefresh(*known, number);
}

void COM_Delete_OBJ_Done(int type, int number)
{
    if (const DeleteKind* known = DeleteKinds::ByObjectType(type))
        emptyAndRefresh(*known, number);
}

} // namespace Master_Module
