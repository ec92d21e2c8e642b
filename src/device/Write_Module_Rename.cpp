// The renames of stored programs and multis. The name goes to the keyboard
// in the object's block; the editor's store, its views and the data file
// take it only once the keyboard has taken it, so that a refused rename, or
// a quit before the answer, never leaves the editor naming what the keyboard
// does not hold. The block carries the rest of the object's common part
// too, so a number the editor never read is asked of the keyboard first:
// no rename writes the editor's copy over another object.
#include "device/Write_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "device/AnswerWatch.h"
#include "device/DumpOpcodes.h"
#include "device/IOClass.h"
#include "device/StoreGate.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/StoredObjectEdits.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A rename on its way: the block that carries the new name, and what the
// keyboard's answer echoes of it (its dump type and number; a stored
// object's block goes to source 32, part 0, index 0).
struct SentRename {
    int dumpType = 0;
    int objectType = 0;
    int number = 0;
    QByteArray name;  // the 20-byte name field, as the store takes it
    QByteArray message;
    // The keyboard's own object that the block renames, where the editor's
    // copy held another (StoreSettle::ToRename): the copy becomes it once
    // the keyboard has taken the name. Empty where the copy is renamed.
    QByteArray keyboards;
    // What lets the block and its repeats pass the store gate.
    StoreGate::Clearance clearance;
    bool owed = true;
};

// Oldest first: the keyboard answers in the order it was sent, so an answer
// naming a number settles the oldest rename of that number still owed.
std::vector<std::shared_ptr<SentRename>> renamesUnderWay;

QString labelOf(const SentRename& sent) { return IOClass::ObjectLabel(sent.objectType, sent.number); }

const StoredObject* storedEntry(const SentRename& sent) { return IOClass::StoredEntry(sent.objectType, sent.number); }

// The name the editor holds under the number now, as its lists show it.
QString heldName(const SentRename& sent)
{
    const StoredObject* entry = storedEntry(sent);
    return entry ? entry->DisplayName().trimmed() : QString();
}

QString keptName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("its name stays as it was")
                          : QStringLiteral("it keeps its name \"%1\"").arg(name);
}

QString keptName(const SentRename& sent) { return keptName(heldName(sent)); }

QString newName(const SentRename& sent)
{
    const qsizetype end = sent.name.indexOf('\0');
    return QString::fromLatin1(end < 0 ? sent.name : sent.name.left(end));
}

void forget(const SentRename& sent)
{
    std::erase_if(renamesUnderWay, [&sent](const std::shared_ptr<SentRename>& r) { return r.get() == &sent; });
}

// The keyboard took the name: the store takes it (on the keyboard's own
// object where that was renamed, which the number then holds as read),
// every view of the number shows it, and what plays the number takes it too
// (StoredChange, Renamed), but after a rename of the keyboard's own object.
void took(const SentRename& sent)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const bool keyboards = !sent.keyboards.isEmpty();
    // A copy that was the keyboard's object is, renamed, the keyboard's
    // object renamed.
    const bool wasRead = store && store->Read(sent.objectType, sent.number);
    if (sent.objectType == TransferType::Program) {
        if (ObjProgramClass* program = store ? store->ProgramsToWrite().find(sent.number) : nullptr) {
            if (keyboards)
                program->DATA = sent.keyboards;
            program->ReName(sent.name);
        }
    } else {
        if (ObjMultiClass* multi = store ? store->MultisToWrite().find(sent.number) : nullptr) {
            if (keyboards)
                multi->DATA = sent.keyboards;
            ObjectEdits::ReName(*multi, sent.name);
        }
    }
    if (store && (keyboards || wasRead))
        KeyboardWord::Took(*store, sent.objectType, sent.number);
    // What the editor holds of the channels or the multi that play the
    // number came from its own copy, not from the keyboard's object: sent
    // to the keyboard with the new name, it would change more than the name
    // there. Only the views follow.
    const StoredChange::Change change = keyboards ? StoredChange::Change::Shown : StoredChange::Change::Renamed;
    if (sent.objectType == TransferType::Program)
        StoredChange::Program(sent.number, change);
    else
        StoredChange::Multi(sent.number, change);
    Speech_Module::SpeakNowAgain(labelOf(sent) + QStringLiteral(" renamed: ") + newName(sent));
}

void tellUnsettled(const QString& text)
{
    if (!StoreSettle::Quitting())
        AnswerWatch::Tell(text);
}

// No answer came to the block or its repeats: the keyboard is asked what it
// holds under the number (which files it in the store, as every fetch does),
// and only a keyboard that holds the new name there counts as having taken
// it.
void settle(SentRename& sent)
{
    sent.owed = false;
    sent.clearance = {};
    forget(sent);
    bool heldNone = false;
    const auto heldAs = [&sent, &heldNone](const QByteArray& held) {
        heldNone = held.isEmpty();
        return !heldNone && held.left(NameBytes::Typed) == sent.name.left(NameBytes::Typed)
            ? StoreSettle::Holds::Written
            : StoreSettle::Holds::Other;
    };
    switch (StoreSettle::AskKeyboard(sent.objectType, sent.number, heldAs, QStringLiteral("rename"))) {
    case StoreSettle::Holds::Written:
        took(sent);
        break;
    case StoreSettle::Holds::Other:
        tellUnsettled(heldNone ? QStringLiteral("The keyboard did not answer the rename of %1 and holds nothing "
                                                "there now: nothing was renamed.")
                                     .arg(labelOf(sent))
                               : QStringLiteral("The keyboard did not answer the rename of %1 and does not hold it "
                                                "under the new name: nothing was renamed, and %2.")
                                     .arg(labelOf(sent), keptName(sent)));
        break;
    case StoreSettle::Holds::Unknown:
        tellUnsettled(QStringLiteral("The keyboard did not answer the rename of %1, nor say what it holds there: it "
                                     "may have been renamed. In the editor %2.")
                          .arg(labelOf(sent), keptName(sent)));
        break;
    }
}

// The block goes out, and its answer is awaited as every unanswered message
// is; nothing of the editor changes meanwhile.
void sendRename(const std::shared_ptr<SentRename>& sent)
{
    renamesUnderWay.push_back(sent);
    MIDI_Module::Send_sysex(sent->message);
    AnswerWatch::RepeatThenSettle(std::make_shared<const AnswerWatch::Unanswered>(AnswerWatch::Unanswered{
        [sent] { return sent->owed; },
        [sent] {
            // The keyboard may have gone and come back unseen since.
            PortWatch::OpenAgain();
            MIDI_Module::Send_sysex(sent->message);
        },
        [sent] { settle(*sent); }}));
}

// What stops a rename before anything is sent, told once: a number below 1,
// no port to the keyboard, or nothing of the keyboard's under the number.
bool renameRefused(int number, int objectType, const StoredObject* entry, bool whole)
{
    if (number < 1) {
        Dialogs::message(QLatin1String(Write_Module::NoObjectZeroMessage));
        return true;
    }
    // Past the store: no such number.
    if (!entry)
        return true;
    if (PortWatch::RefuseWhileGone(PortWatch::Refused::Renamed))
        return true;
    if (whole)
        return false;
    // The block that carries the name carries the rest of the object's
    // common part too: with nothing of the keyboard's to send, a rename
    // would send nothing, or an empty block.
    const bool multi = objectType == TransferType::Multi;
    Dialogs::message(QStringLiteral("%1 was not renamed: the editor has not received it %2from the keyboard. Receive "
                                    "it (MIDI > Receive Data > %3), then rename it.")
                         .arg(IOClass::ObjectLabel(objectType, number),
                              entry->IsEmpty() ? QString() : QStringLiteral("whole "),
                              multi ? QStringLiteral("Multi") : QStringLiteral("Programs")));
    return true;
}

// The block that carries a new name into a stored object, built from the
// object's image: the name field as the store takes it and the message;
// empty where the image holds no whole block to send.
struct NameBlock {
    QByteArray field;
    QByteArray message;
};
using NameBlockOf = NameBlock (*)(int number, const QByteArray& image, const QByteArray& name);

NameBlock programNameBlock(int number, const QByteArray& image, const QByteArray& name)
{
    ObjProgramClass renamed;
    renamed.DATA = image;
    renamed.ReName(ObjectEdits::AsciiName(name));
    return {renamed.DATA.left(NameBytes::Field), renamed.Print_ProgCom(number)};
}

NameBlock multiNameBlock(int number, const QByteArray& image, const QByteArray& name)
{
    ObjMultiClass renamed;
    renamed.DATA = image;
    if (renamed.IsEmpty())
        return {};
    ObjectEdits::ReName(renamed, ObjectEdits::AsciiName(name));
    return {renamed.DATA.left(NameBytes::Field),
            Model_Module::Dump_Print(number, DumpType::Multi, DumpSource::Stored, MultiPart::Base, 0,
                                     ObjectEdits::EXPORT_Base(renamed), Model_Module::OpBlock)};
}

// A rename of a stored object goes out, unless it is refused first or the
// check before it (a number the editor never read) finds nothing to rename
// or the user keeps the keyboard's object as it is. The block is built from
// the object the check gave: the editor's copy, or the keyboard's own, so
// that on the keyboard only the name changes.
void renameStored(int dumpType, int objectType, int number, const QByteArray& name, NameBlockOf blockOf)
{
    const StoredObject* entry = number >= 1 ? IOClass::StoredEntry(objectType, number) : nullptr;
    const NameBlock own = entry ? blockOf(number, entry->DATA, name) : NameBlock{};
    if (renameRefused(number, objectType, entry, !own.message.isEmpty()))
        return;
    const std::optional<StoreSettle::ToRename> target =
        StoreSettle::CheckBeforeRename(objectType, number, StoreSettle::NameOf(objectType, own.field));
    if (!target)
        return;
    const NameBlock block = blockOf(number, target->image, name);
    // The keyboard's object, filed whole, holds the block; never sent empty.
    if (block.message.isEmpty())
        return;
    sendRename(std::make_shared<SentRename>(SentRename{dumpType, objectType, number, block.field, block.message,
                                                       target->keyboards ? target->image : QByteArray(),
                                                       target->clearance}));
}

} // namespace

namespace Write_Module {

void Change_ProgNameRom(int number, const QByteArray& name)
{
    renameStored(DumpType::Program, TransferType::Program, number, name, programNameBlock);
}

void Change_SetupNameRom(int number, const QByteArray& name)
{
    renameStored(DumpType::Multi, TransferType::Multi, number, name, multiNameBlock);
}

bool RenameAnswered(int type, int number, int source, int part, int index, int status)
{
    if (source != DumpSource::Stored || part != 0 || index != 0 || status == DumpStatus::Data)
        return false;
    const auto found = std::find_if(renamesUnderWay.begin(), renamesUnderWay.end(),
                                    [&](const std::shared_ptr<SentRename>& sent) {
                                        return sent->owed && sent->dumpType == type && sent->number == number;
                                    });
    if (found == renamesUnderWay.end())
        return false;
    const std::shared_ptr<SentRename> sent = *found;
    sent->owed = false;
    sent->clearance = {};
    renamesUnderWay.erase(found);
    if (status == DumpStatus::Acknowledged)
        took(*sent);
    else
        // What keeps its name is the keyboard's object that was renamed.
        Dialogs::message(QStringLiteral("The keyboard did not rename %1 (%2): %3.")
                             .arg(labelOf(*sent), IOClass::RefusalReason(status),
                                  sent->keyboards.isEmpty()
                                      ? keptName(*sent)
                                      : keptName(StoreSettle::NameOf(sent->objectType, sent->keyboards))));
    return true;
}

} // namespace Write_Module
