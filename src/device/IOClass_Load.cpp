#include "device/IOClass.h"

#include "app/Declaration_Module.h"
#include "device/ObjectModule.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"

namespace {

constexpr int AlgorithmType = 149;

QString fourDigits(int number) { return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')); }

// Calls f with the store's entry for the type and number, if there is one.
template <class F>
bool withEntry(int type, int number, F f)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return false;
    auto visit = [&](auto& array) {
        auto* entry = array.find(number);
        if (entry)
            f(*entry);
        return entry != nullptr;
    };
    switch (type) {
    case 103: return visit(store->Patt_Int);
    case 112: return visit(store->Song);
    case 133: return visit(store->KeyMap);
    case 138: return visit(store->Program);
    case 149: return visit(store->Alg);
    case 151: return visit(store->FX_Box);
    case 155: return visit(store->Multi);
    case 156: return visit(store->FXXChain);
    case 158: return visit(store->Sample);
    case 163: return visit(store->Patt_Shift);
    case 164: return visit(store->Patt_Vel);
    case 168: return visit(store->Arp_Obj);
    default: return false;  // FX algorithms and unknown types are not kept
    }
}

} // namespace

StoredObject* IOClass::StoredEntry(int type, int number)
{
    StoredObject* found = nullptr;
    withEntry(type, number, [&](StoredObject& entry) { found = &entry; });
    return found;
}

void IOClass::Clean_Object(int type, int number)
{
    withEntry(type, number, [](auto& entry) { entry = std::decay_t<decltype(entry)>{}; });
}

void IOClass::File_Object(int type, int number, const QByteArray& data)
{
    // The image is the name followed by the data; algorithms keep the data alone.
    withEntry(type, number, [&](StoredObject& entry) {
        entry.DATA = type == AlgorithmType ? data : NameOf(number).toLatin1() + data;
    });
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
    const bool good = slice->type == Ob_Type && slice->number == cur_ID && slice->offset == Ob_Offs
        && slice->length == Slice_Len && slice->ChecksumMatches() && bytes.size() >= slice->length;
    if (!good) {
        if (++Slice_Tries <= MaxSliceRetries) {
            MES = Get_Opened_Obj(Ob_Offs, Slice_Len);
            RepeatReqest();
            return;
        }
        // The object cannot be had intact: nothing of it is filed, the
        // reception reports it and goes on (or ends, for one object).
        Failed_IDs.append(cur_ID);
        Transfer_Failed = true;
        if (Controls_ON && StatLab)
            StatLab->SetCaption(QStringLiteral("Bad data: ") + fourDigits(cur_ID));
        Finish_Object();
        return;
    }
    Slice_Tries = 0;
    Ob_Len = slice->length;
    RecBlock.append(bytes.left(slice->length));
    const int collected = int(RecBlock.size());
    if (collected < Expected_Size) {
        if (Controls_ON && StatLab)
            StatLab->SetCaption(StatLab->Caption() + QLatin1Char('-'));
        const int chunk = ObjectModule::Chunk_Size_IN > 0 ? ObjectModule::Chunk_Size_IN : Expected_Size;
        const int length = collected + chunk < Expected_Size ? chunk : Expected_Size - collected;
        MES = Get_Opened_Obj(collected, length);
        RepeatReqest();
        return;
    }
    File_Object(Ob_Type, cur_ID, RecBlock.left(Expected_Size));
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
