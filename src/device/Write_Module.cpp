/*
 * Sends the keyboard new contents, names and categories for programs, multis, FX chains and
 * algorithms, and builds the all-zero blocks that blank a layer or an organ part. Writes to a
 * stored number go out as dump messages, while edit changes are made in the editor's own copy
 * first and sent from there. A store under a name is also noted in LastStore, which
 * NoteStoreAnswer later matches against the keyboard's answer. An algorithm save gets no such
 * answer, so it is settled by reading back what the keyboard holds.
 */
#include "device/Write_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/FIFOClass.h"
#include "device/Master_Module.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/Sent_Module.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "effects/WriteFX.h"
#include "library/WriteDialogs.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/StoredObjectEdits.h"
#include "platform/Dialogs.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramViews.h"

namespace {

// The packed lengths leave out the closing F7, which zeroBlock adds: a layer message carries 364
// zeros and F7, 365 bytes in all.
constexpr int LayerRecordPacked = 364;
constexpr int OrganBlockPacked = 106;
constexpr int AlgorithmNumberEntry = 300;
constexpr char EndOfExclusive = char(0xF7);

// True means the caller must stop; the user has then already been told. Callers that test for
// empty data first return without the message.
bool refused(int number)
{
    if (number >= 1)
        return false;
    Dialogs::message(QLatin1String(Write_Module::NoObjectZeroMessage));
    return true;
}

// NameStrN works on the array it is given, so it gets a copy and the caller's name stays as it
// was.
QByteArray field(const QByteArray& name)
{
    QByteArray bytes = name;
    MacModule::NameStrN(bytes, NameBytes::Field);
    return bytes;
}

// The data of a store message: the fitted 18-byte name and F7.
QByteArray storeName(const QByteArray& name)
{
    return MacModule::FixName(ObjectEdits::AsciiName(name)) + EndOfExclusive;
}

// A block led by its 20-byte name carries the name unpacked; the rest is
// packed and needs nothing.
QByteArray withAsciiName(const QByteArray& data)
{
    return ObjectEdits::AsciiName(data.left(NameBytes::Field)) + data.mid(NameBytes::Field);
}

QByteArray zeroBlock(int length) { return QByteArray(length, '\0') + EndOfExclusive; }

using Program_Banks_Module::EditedProgram;

template <typename Objects>
auto* storedObject(Objects& objects, int number)
{
    // The sign is tested before the cast, since -1 as a size_t would be a huge index. With 100
    // objects, 99 gives the last one and 100 gives null. The pointer leads into the container
    // itself, so it must be looked up again after anything that may change the container.
    return (number >= 0 && std::size_t(number) < objects.size()) ? &objects[std::size_t(number)] : nullptr;
}

const ObjProgramClass* storedProgram(int number)
{
    return Declaration_Module::NQ4OBJ ? storedObject(Declaration_Module::NQ4OBJ->Program, number) : nullptr;
}

const ObjMultiClass* storedMulti(int number)
{
    return Declaration_Module::NQ4OBJ ? storedObject(Declaration_Module::NQ4OBJ->Multi, number) : nullptr;
}

// The category change and the multi base block below.
ObjProgramClass* programToChange(int number)
{
    return Declaration_Module::NQ4OBJ ? storedObject(Declaration_Module::NQ4OBJ->ProgramsToWrite(), number) : nullptr;
}

ObjMultiClass* multiToChange(int number)
{
    return Declaration_Module::NQ4OBJ ? storedObject(Declaration_Module::NQ4OBJ->MultisToWrite(), number) : nullptr;
}

// No data is passed along, so callers must put the new value into the edited program before they
// call this.
void sendEditCommon(int channel) { Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), 1, true); }

} // namespace

namespace Write_Module {

void Write_ProgCom(int number, const QByteArray& data, bool)
{
    if (data.isEmpty() || refused(number))
        return;
    Model_Module::Dump_Send(number, DumpType::Program, DumpSource::Stored, ProgramPart::Common, 0, withAsciiName(data),
                            Model_Module::OpBlock);
}

// The block goes out as it was given: it is not led by a name, so it needs no ASCII conversion as
// the common block does.
void Write_Prog_Info(int number, const QByteArray& block, bool)
{
    if (!refused(number))
        Model_Module::Dump_Send(number, DumpType::Program, DumpSource::Stored, ProgramPart::Info, 0, block,
                                Model_Module::OpBlockMore);
}

void Write_Prog_VPS(int number, const QByteArray& block, bool)
{
    if (!refused(number))
        Model_Module::Dump_Send(number, DumpType::Program, DumpSource::Stored, ProgramPart::VPT, 0, block,
                                Model_Module::OpBlockMore);
}

// Changes the editor's stored multi as well as the keyboard's. Whether the message can be built is
// tested before the import, because otherwise the editor's copy could change with nothing sent.
// Both get the same converted block, so they agree on the name too.
void Write_SetupBase(int number, const QByteArray& data, bool)
{
    if (refused(number) || data.isEmpty())
        return;
    ObjMultiClass* multi = multiToChange(number);
    if (!multi
        || !Model_Module::DumpFieldsFit(number, DumpType::Multi, DumpSource::Stored, MultiPart::Base, 0,
                                        Model_Module::OpBlock))
        return;
    const QByteArray block = withAsciiName(data);
    ObjectEdits::IMPORT_Base(*multi, block);
    Model_Module::Dump_Send(number, DumpType::Multi, DumpSource::Stored, MultiPart::Base, 0, block,
                            Model_Module::OpBlock);
}

// The channel serves as the dump's source, so it is also what LastStore records and what the
// answer must carry to be matched.
void Write_Prog_Obj(const QByteArray& name, int channel, int number)
{
    if (refused(number))
        return;
    const QByteArray field = storeName(name);
    const ObjProgramClass* program = storedProgram(number);
    // Noted before the message goes out, so that an answer finds the record already there.
    // chopped(1) takes the F7 off again: of 19 bytes the 18 of the name remain. The program's data
    // as the editor knew it before the store is kept too, or an empty array when it has no such
    // program.
    LastStore = {DumpType::Program, number, channel, true, 0, field.chopped(1), program ? program->DATA : QByteArray()};
    Model_Module::Dump_Send(number, DumpType::Program, channel, 0, 0, field, Model_Module::OpStore);
}

void Write_Setup_Obj(const QByteArray& name, int number)
{
    if (refused(number))
        return;
    const QByteArray field = storeName(name);
    const ObjMultiClass* multi = storedMulti(number);
    LastStore = {DumpType::Multi,   number, DumpSource::EditBuffer, true, 0, field.chopped(1),
                 multi ? multi->DATA : QByteArray()};
    Model_Module::Dump_Send(number, DumpType::Multi, DumpSource::EditBuffer, 0, 0, field, Model_Module::OpStore);
}

// LastStore holds one store at a time, so an answer counts only if it fits the latest one in type,
// number and source; a later store replaces the record and an answer to the earlier one is then
// ignored. An FX chain's answer updates the record but runs no hook.
void NoteStoreAnswer(int type, int number, int source, int status)
{
    if (!LastStore.owed || type != LastStore.type || number != LastStore.number || source != LastStore.source)
        return;
    // The record is settled before the hook runs: a second copy of the answer is then ignored, and
    // a hook that starts another store does not have its new record overwritten here.
    LastStore.owed = false;
    LastStore.status = status;
    if (type == DumpType::Program)
        WritePRGView::Slot.run(&WritePRGView::Hooks::StoreAnswered, number, status);
    else if (type == DumpType::Multi)
        WriteSTPView::Slot.run(&WriteSTPView::Hooks::StoreAnswered, number, status);
}

// The message is built before anything else happens, so one that comes out empty leaves LastStore,
// the FX box and the request timer untouched.
void Write_FXChain_Obj(const QByteArray& name, int number, int slot)
{
    if (refused(number))
        return;
    const QByteArray field = storeName(name);
    const QByteArray message = Model_Module::Dump_Print(number, DumpType::FXChain, DumpSource::EditBuffer, 0, slot,
                                                        field, Model_Module::OpStore);
    // A store that cannot be built leaves the keyboard where it was.
    if (message.isEmpty())
        return;
    const ObjFXChainClass* chain
        = Declaration_Module::NQ4OBJ ? storedObject(Declaration_Module::NQ4OBJ->FXXChain, number) : nullptr;
    LastStore = {DumpType::FXChain,  number, DumpSource::EditBuffer, true, 0, field.chopped(1),
                 chain ? chain->DATA : QByteArray()};
    MIDI_Module::Send_sysex(message);
    Master_Module::COM_FXBOXleave(ObjectModule::Cur_Chain);
    WriteFX::Slot.run(&WriteFX::Hooks::StartRequestTimer);
}

// Returns true only when the keyboard was seen to hold something else at the number after the save
// than before it. On false the layer has not been given the new number.
bool Write_Alg_As(int channel, int layer, int number)
{
    if (refused(number))
        return false;
    // What the editor knows the keyboard holds there: asked for first when
    // it knows nothing, so that a save that did not happen is not taken
    // for one that did.
    const auto heldNow = [number] {
        const ObjAlgClass* stored = Declaration_Module::NQ4OBJ ? Declaration_Module::NQ4OBJ->Alg.find(number) : nullptr;
        return stored ? stored->DATA : QByteArray();
    };
    // The answer is not judged here, hence the fixed Unknown; the request is made for what it
    // brings into the editor's store, which heldNow then reads again.
    if (heldNow().isEmpty())
        StoreSettle::AskKeyboard(TransferType::Algorithm, number, [](const QByteArray&) { return StoreSettle::Holds::Unknown; });
    // This must be read before the save. It is a value of its own, so the comparison below still
    // has the old data after the stored algorithm is updated.
    const QByteArray before = heldNow();
    // Kept back by the store gate: it has said why, and nothing was saved.
    if (!Master_Module::COM_ALGSave(channel, layer, number))
        return false;
    // The save is a parameter message, which the keyboard does not answer:
    // what it holds there now settles it.
    const StoreSettle::Holds holds
        = StoreSettle::AskKeyboard(TransferType::Algorithm, number, [&before](const QByteArray& held) {
              // Nothing held means the save did not arrive. Data equal to the old proves nothing
              // either way: saving an algorithm over an identical copy of itself ends as Unknown,
              // and the user is told that it may have been stored.
              if (held.isEmpty())
                  return StoreSettle::Holds::Other;
              return held != before ? StoreSettle::Holds::Written : StoreSettle::Holds::Unknown;
          });
    if (holds != StoreSettle::Holds::Written) {
        // The layer keeps its own algorithm: taking the number would give it
        // whatever the keyboard holds there, and the edited algorithm would
        // be lost.
        Dialogs::message(holds == StoreSettle::Holds::Other
                             ? QStringLiteral("The keyboard did not store algorithm %1: the edited algorithm is "
                                              "still in its layer.")
                                   .arg(number)
                             : QStringLiteral("The keyboard did not show whether it stored algorithm %1: it may "
                                              "have been stored. The edited algorithm is still in its layer.")
                                   .arg(number));
        return false;
    }
    auto& table = New_ProgramModule::QVSLAY;
    // Entry 300 exists only in a table of at least 301 entries. With a shorter one the layer's
    // number is left alone, but the save still counts as done.
    if (table.size() > std::size_t(AlgorithmNumberEntry))
        table[AlgorithmNumberEntry].PutValue(channel, layer, number);
    return true;
}

// The name is converted to ASCII, fitted by FixName and then brought to the field's form, in that
// order, before it enters the edited program. Without an edited program on the channel nothing is
// sent.
void Change_ProgNameEdit(int channel, const QByteArray& name)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program)
        return;
    program->pName = field(MacModule::FixName(ObjectEdits::AsciiName(name)));
    sendEditCommon(channel);
}

void Change_ProgCatMEdit(int channel, int category)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program)
        return;
    program->ProgramCatM = category;
    sendEditCommon(channel);
}

void Change_ProgCatSEdit(int channel, int subCategory)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program)
        return;
    program->ProgramCatS = subCategory;
    sendEditCommon(channel);
}

// Layers count from 0, and one outside the program's layers is ignored. Only the renamed layer is
// sent, not the common block.
void Change_ProgLayerNameEdit(int channel, int layer, const QByteArray& name)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program || layer < 0 || layer >= int(program->LAY_X.size()))
        return;
    const QByteArray named = field(ObjectEdits::AsciiName(name));
    ObjectEdits::RenameLayer(program->LAY_X[std::size_t(layer)], named);
    // The name is kept twice, in the layer's record and in this list, and both must change
    // together. The list has its own length, so it is checked separately.
    if (layer < int(program->LayerName.size()))
        program->LayerName[std::size_t(layer)] = named;
    Sent_Module::Send_Edit_Layer(channel, layer, QByteArray(), 1);
}

void Change_SetupNameEdit(const QByteArray& name)
{
    MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return;
    multi->pName = name;
    multi->Send_Edit_SetupBase();
}

void Change_ProgCatMRom(int number, int category)
{
    // This first look spares the keyboard a question about a number with no program to change. The
    // pointer is not used after the check; the program is looked up again by number.
    const ObjProgramClass* listed = storedProgram(number);
    if (!listed || listed->IsEmpty())
        return;
    // The whole program goes back with its new category: over a number the
    // editor never read, that would write its copy over whatever the
    // keyboard holds there, so the keyboard is asked first, as before any
    // write. The clearance goes with the queue.
    const StoreGate::Clearance cleared = StoreSettle::CheckBeforeStore(TransferType::Program, number);
    // The check waits on the keyboard: the store may change meanwhile.
    ObjProgramClass* program = cleared ? programToChange(number) : nullptr;
    if (!program || program->IsEmpty())
        return;
    // A false result ends the change before a queue exists, so SendSpool keeps its present queue
    // and nothing is sent.
    if (!ObjectEdits::ReCatM(*program, category))
        return;
    // A new category changes how the lists show the program, not what plays
    // it.
    const auto queue = std::make_shared<SpoolClass>();
    // The queue gets its target and its clearance before it becomes SendSpool, so it is complete
    // by the time Send_ROM runs.
    queue->Follow(TransferType::Program, number, StoredChange::Change::Shown);
    queue->Hold(cleared);
    SendSpool = queue;
    program->Send_ROM(number, false);
}

// Returns the message without sending it, addressed to one layer of a stored program. The result
// may be empty, as Dump_Print gives that for a message it cannot build.
QByteArray Print_ZeroLayer(int number, int layer)
{
    return Model_Module::Dump_Print(number, DumpType::Program, DumpSource::Stored, ProgramPart::Layer, layer,
                                    zeroBlock(LayerRecordPacked), Model_Module::OpBlockMore);
}

QByteArray Print_ZeroDW6(int number)
{
    return Model_Module::Dump_Print(number, DumpType::Program, DumpSource::Stored, ProgramPart::Organ, 0,
                                    zeroBlock(OrganBlockPacked), Model_Module::OpBlockMore);
}

// The edit-buffer form: the channel takes the place of the stored source and the object number is
// 0. The opcode is left to the caller, unlike in the stored form.
QByteArray Print_Edit_ZeroLayer(int channel, int layer, int opcode)
{
    return Model_Module::Dump_Print(0, DumpType::Program, channel, ProgramPart::Layer, layer,
                                    zeroBlock(LayerRecordPacked), opcode);
}

QByteArray Print_Edit_ZeroDW6(int channel, int opcode)
{
    return Model_Module::Dump_Print(0, DumpType::Program, channel, ProgramPart::Organ, 0, zeroBlock(OrganBlockPacked),
                                    opcode);
}

// Returns four bytes, two zeros and then the block's length with the high byte first; the block
// itself is not appended. A length of 364 gives 0, 0, 1, 108, as 364 / 256 is 1 and 364 - 256 is
// 108. Two bytes can express lengths up to 65535.
QByteArray IPVP_Header(const QByteArray& block)
{
    const int length = int(block.size());
    QByteArray header(4, '\0');
    header[2] = char(length / 256);
    header[3] = char(length - 256 * (length / 256));
    return header;
}

} // namespace Write_Module
