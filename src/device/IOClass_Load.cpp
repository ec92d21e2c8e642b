#include "device/IOClass.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ObjectNumbers.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreGate.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "program/ProgramChoosers.h"
#include "tools/ObjectInspector.h"

namespace {

// A program's or multi's views after the store took what the keyboard sent
// (or its word that it holds nothing there).
void showReceived(int type, int number)
{
    if (type == TransferType::Program)
        StoredChange::Program(number, StoredChange::Change::Received);
    else if (type == TransferType::Multi)
        StoredChange::Multi(number, StoredChange::Change::Received);
}

} // namespace

const StoredObject* IOClass::StoredEntry(int type, int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Entry(type, number) : nullptr;
}

void IOClass::Clean_Object(int type, int number)
{
    if (NQ4Class* store = Declaration_Module::NQ4OBJ.get()) {
        store->CleanToWrite(type, number);
        KeyboardWord::Filed(*store, type, number);
    }
    showReceived(type, number);
}

bool IOClass::File_Object(int type, int number, const QByteArray& object)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    StoredObject* entry = store ? store->EntryToWrite(type, number) : nullptr;
    if (!entry)
        return true;  // FX algorithms, unknown types and numbers beyond the store
    // The image is the 20-byte name field as the info carried it, followed by
    // the data; an algorithm keeps everything it received and no name.
    const QByteArray image = type == TransferType::Algorithm ? object : Ob_NameField + object.left(Expected_Size);
    if (!NQ4Class::LaidOutWhole(type, image))
        return false;
    entry->DATA = image;
    KeyboardWord::Filed(*store, type, number);
    // Whatever names the number shows what the store now holds under it, a
    // read-back after a write above all.
    showReceived(type, number);
    switch (type) {
    case TransferType::Program:
    case TransferType::Multi:
        // A bank scan repaints its grid once at the end, not per object.
        if (Action_Type != ActionBank)
            KMAINView::Slot.run(type == TransferType::Program ? &KMAINView::Hooks::RepaintProgramGrid
                                                              : &KMAINView::Hooks::RepaintMultiGrid);
        break;
    case TransferType::FXChain:
        if (Action_Type != ActionBank)
            FXSelect::View.run(&FXSelect::Hooks::RepaintGrid);
        break;
    default:
        break;
    }
    if (type == TransferType::Program || type == TransferType::Multi || type == TransferType::FXChain)
        ObjectInspector::View.run(&ObjectInspector::Hooks::SetOB, entry->DATA);
    return true;
}

void IOClass::Receive_Load(const QByteArray& block)
{
    // Only a slice asked for belongs to an object: with no object being read
    // there is nothing to add it to.
    if (Expected_Size <= 0)
        return;
    const std::optional<Message> slice = ParseBlock(block);
    if (!slice || slice->code != CodeData)
        return;
    const QByteArray bytes = MIDI_codec_Module::Data_Unpack(slice->packed);
    // A slice is good only when it answers the read sent: the same object,
    // offset and length, a checksum that matches, and all its bytes present.
    // A short slice is therefore asked for again rather than filed short.
    const bool good = slice->type == Ob_Type && slice->number == cur_ID && slice->offset == Ob_Offs
        && slice->length == Slice_Len && slice->ChecksumMatches() && bytes.size() >= slice->length;
    if (!good) {
        if (++Slice_Tries <= MaxSliceRetries) {
            Read_Slice(Ob_Offs, Slice_Len);
            return;
        }
        // The object cannot be had intact: nothing of it is filed, the
        // reception reports it and goes on (or ends, for one object).
        Failed_IDs.append(cur_ID);
        Transfer_Failed = true;
        if (Controls_ON && StatLab)
            StatLab->SetCaption(QStringLiteral("Bad data: ") + ObjectNumbers::FourDigits(cur_ID));
        Finish_Object();
        return;
    }
    Slice_Tries = 0;
    Ob_Len = slice->length;
    QByteArray object;
    if (RecBlock.isEmpty() && bytes.size() >= Expected_Size) {
        // One slice holds the whole object.
        object = bytes;
    } else {
        RecBlock.append(bytes.left(slice->length));
        const int collected = int(RecBlock.size());
        if (collected < Expected_Size) {
            if (Controls_ON && StatLab)
                StatLab->SetCaption(StatLab->Caption() + QLatin1Char('-'));
            const int chunk = ObjectModule::Chunk_Size_IN > 0 ? ObjectModule::Chunk_Size_IN : Expected_Size;
            const int length = collected + chunk < Expected_Size ? chunk : Expected_Size - collected;
            Read_Slice(collected, length);
            return;
        }
        object = RecBlock.left(Expected_Size);
    }
    if (!File_Object(Ob_Type, cur_ID, object)) {
        // Whole on the wire, yet not laid out as its kind is: the copy the
        // editor holds stays, and the reception names it at its end.
        Kept_Refusals.append({cur_ID, NotLaidOutWhole});
        if (Controls_ON && StatLab)
            StatLab->SetCaption(QStringLiteral("Not whole: ") + ObjectNumbers::FourDigits(cur_ID));
    }
    Finish_Object();
}

void IOClass::Finish_Object()
{
    Expected_Size = 0;
    Slice_Tries = 0;
    switch (Action_Type) {
    case ActionBank:
    case ActionNames:
        cur_ID += 1;
        MES = Open_Object(Ob_Type, cur_ID);
        if (Receive_ON)
            RepeatReqest();
        break;
    case ActionOne:
        STOP_RECEIVE();
        break;
    default:
        break;
    }
}
