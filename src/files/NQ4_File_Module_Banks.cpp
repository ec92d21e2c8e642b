#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/KindTagPositions.h"
#include "files/RecordCursor.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int GroupSize = 128;
constexpr int LastFXChain = 8100;
constexpr int LastAlg = 2560;

// The bank tags of a type code around its records 1 to last, each appended
// to the text by render(text, object, number). QByteArray grows its capacity
// geometrically, so appending record by record stays linear even for the
// 8100 records of an FX chain bank.
template <class Objects, class Render>
QByteArray renderedBank(int type, const Objects& objects, int last, Render render)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    QByteArray text(kind->bankOpen);
    for (int number = 1; number <= last; ++number)
        render(text, objects[number], number);
    return text + kind->bankClose;
}

// Appends an object's own record: the kinds with inner tags write straight
// into the bank text.
const auto appendRecord = [](QByteArray& text, const auto& object, int number) { object.AppendRecord(text, number); };

// The last number a kind's bank text holds a record for: whole groups of
// 128, but for FX chains and algorithms.
int bankLast(int type)
{
    switch (type) {
    case TransferType::Program:
    case TransferType::Multi: return 18 * GroupSize;
    case TransferType::FXChain: return LastFXChain;
    case TransferType::Algorithm: return LastAlg;
    // Sample settings, key maps and FX presets reach 5120, the last number
    // the store keeps for them: a bank ending at 2560 would drop the objects
    // above it at the next save.
    case TransferType::SampleSetting:
    case TransferType::KeyMap:
    case TransferType::FXPreset: return 40 * GroupSize;
    default: return 20 * GroupSize;
    }
}

// A bank of a kind whose records are its objects' images.
template <class Objects>
QByteArray meBank(int type, const Objects& objects)
{
    return renderedBank(type, objects, bankLast(type),
                        [](QByteArray& text, const auto& object, int number) { text += object.Format_ME(number); });
}

const NQ4Class* device() { return Declaration_Module::NQ4OBJ.get(); }

// The tags and numbers of the bank kinds a bank file can be read into, by
// dialog kind code; null for a code without such a bank.
const TaggedText::TagKind* bankKind(int code)
{
    static const std::pair<int, int> typeOfCode[] = {
        {FileKinds::AlgBank, TransferType::Algorithm},
        {FileKinds::FXChainBank, TransferType::FXChain},
        {FileKinds::KeyMapBank, TransferType::KeyMap},
        {FileKinds::IntonationBank, TransferType::IntonationTable},
        {FileKinds::ShiftPatternBank, TransferType::ShiftPattern},
        {FileKinds::VelocityPatternBank, TransferType::VelocityPattern},
        {FileKinds::SongBank, TransferType::Song},
        {FileKinds::SampleBank, TransferType::SampleSetting},
        {FileKinds::ArpPresetBank, TransferType::ArpPreset},
    };
    for (const auto& [dialogCode, type] : typeOfCode) {
        if (dialogCode == code)
            return TaggedText::KindOf(type);
    }
    return nullptr;
}

// Takes one record body into its object by the kind's rule.
void takeBody(int type, NQ4Class& store, int number, const QByteArray& body)
{
    switch (type) {
    case TransferType::Algorithm:
        // 24 bytes are an image; a longer or shorter body above 15 bytes is
        // the older packed record, which the algorithm unpacks itself.
        if (body.size() > 15)
            store.Alg[number].CopyFrom(body);
        break;
    case TransferType::FXChain: store.FXXChain[number].U_Format_FXC(body); break;
    default:
        if (!body.isEmpty())
            store.VisitEntry(type, number, [&body](auto& object) { object.CopyFrom(body); });
        break;
    }
}

} // namespace

namespace NQ4_File_Module {

QByteArray S_Format_NQ4_Alg_Bank()
{
    const NQ4Class* store = device();
    if (!store)
        return QByteArray();
    QByteArray body;
    for (int number = 1; number <= LastAlg; ++number) {
        if (store->Alg[number].OK())
            body += store->Alg[number].Format_Alg(number);
    }
    return QByteArrayLiteral("Alg**Bank>") + body + QByteArrayLiteral("<Alg**Bank");
}

QByteArray S_Format_NQ4_FX_Chain_Bank()
{
    const NQ4Class* store = device();
    if (!store)
        return QByteArray();
    // Every chain the store and the start-up load hold, up to 8100: a bank
    // ending at 6912 would lose the chains above it at the next exit.
    return renderedBank(TransferType::FXChain, store->FXXChain, bankLast(TransferType::FXChain), appendRecord);
}

QByteArray S_Format_NQ4_Setup_Bank()
{
    const NQ4Class* store = device();
    if (!store)
        return QByteArray();
    return renderedBank(TransferType::Multi, store->Multi, bankLast(TransferType::Multi), appendRecord);
}

QByteArray S_Format_NQ4_Program_All()
{
    const NQ4Class* store = device();
    if (!store)
        return QByteArray();
    return renderedBank(TransferType::Program, store->Program, bankLast(TransferType::Program), appendRecord);
}

QByteArray S_Format_NQ4_Song_Bank()
{
    return device() ? meBank(TransferType::Song, device()->Song) : QByteArray();
}
QByteArray S_Format_NQ4_PatShift_Bank()
{
    return device() ? meBank(TransferType::ShiftPattern, device()->Patt_Shift) : QByteArray();
}
QByteArray S_Format_NQ4_PatVel_Bank()
{
    return device() ? meBank(TransferType::VelocityPattern, device()->Patt_Vel) : QByteArray();
}
QByteArray S_Format_NQ4_PatInt_Bank()
{
    return device() ? meBank(TransferType::IntonationTable, device()->Patt_Int) : QByteArray();
}
QByteArray S_Format_NQ4_Sample_Bank()
{
    return device() ? meBank(TransferType::SampleSetting, device()->Sample) : QByteArray();
}
QByteArray S_Format_NQ4_KeyMap_Bank()
{
    return device() ? meBank(TransferType::KeyMap, device()->KeyMap) : QByteArray();
}
QByteArray S_Format_NQ4_FXPreset_Bank()
{
    return device() ? meBank(TransferType::FXPreset, device()->FX_Box) : QByteArray();
}
QByteArray S_Format_NQ4_Arp_Bank()
{
    return device() ? meBank(TransferType::ArpPreset, device()->Arp_Obj) : QByteArray();
}

ImageList BankImages(int type)
{
    ImageList images;
    const NQ4Class* store = device();
    if (!store || !TaggedText::KindOf(type))
        return images;
    const int last = bankLast(type);
    images.reserve(last);
    for (int number = 1; number <= last; ++number) {
        const StoredObject* object = store->Entry(type, number);
        images.append(object ? object->DATA : QByteArray());
    }
    return images;
}

bool Save_Bank_Obj(int kind, bool ask, const QString& path)
{
    QByteArray text;
    switch (kind) {
    case FileKinds::AlgBank: text = S_Format_NQ4_Alg_Bank(); break;
    case FileKinds::FXChainBank: text = S_Format_NQ4_FX_Chain_Bank(); break;
    case FileKinds::MultiBank: text = S_Format_NQ4_Setup_Bank(); break;
    case FileKinds::KeyMapBank: text = S_Format_NQ4_KeyMap_Bank(); break;
    case FileKinds::IntonationBank: text = S_Format_NQ4_PatInt_Bank(); break;
    case FileKinds::ShiftPatternBank: text = S_Format_NQ4_PatShift_Bank(); break;
    case FileKinds::VelocityPatternBank: text = S_Format_NQ4_PatVel_Bank(); break;
    case FileKinds::SongBank: text = S_Format_NQ4_Song_Bank(); break;
    case FileKinds::ArpPresetBank: text = S_Format_NQ4_Arp_Bank(); break;
    default: return false;
    }
    // No device image renders nothing: an empty file would only replace a
    // good one.
    if (text.isEmpty())
        return false;
    return HLQ_FileM_Module::SaveKindFile(kind, ask, path, text);
}

bool LoadTo_Bank_Obj(int kind, NQ4Class& image, bool ask, const QString& path)
{
    HLQ_FileM_Module::FILEMANData.clear();
    if (!HLQ_FileM_Module::LoadKindFile(kind, ask, path))
        return false;
    const QByteArray& text = HLQ_FileM_Module::FILEMANData;
    if (text.isEmpty())
        return false;
    const TaggedText::TagKind* bank = bankKind(kind);
    if (!bank)
        return false;
    // One pass over the file finds the section and its records; the section
    // is cut as GET_DATA_FROM_FILE cuts it.
    const BankSection section = KindTagPositions(text).SectionOf(*bank, text);
    if (section.text.isEmpty())
        return false;

    // Every record is read before any object changes, so a broken file
    // leaves the store as it was instead of half filled.
    RecordCursor records(section.text, *bank, section.tags);
    std::vector<std::pair<int, QByteArray>> bodies;
    for (int number = 1; number <= bank->last; ++number) {
        const std::optional<QByteArray> body = records.Next(number);
        if (body) {
            bodies.emplace_back(number, *body);
        } else if (records.Follows(number)) {
            Dialogs::message(QString::fromLatin1(DamagedFileText));
            return false;
        }
    }
    for (const auto& [number, body] : bodies)
        takeBody(bank->type, image, number, body);
    return true;
}

} // namespace NQ4_File_Module
