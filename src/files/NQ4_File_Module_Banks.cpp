#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/KindTagPositions.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/RecordCursor.h"
#include "files/RecordsLeftOut.h"
#include "files/TaggedText.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QDir>

#include <algorithm>
#include <type_traits>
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

// Takes one record body into an object by its kind's rule; false when the
// object refused a body that is not an empty object's (for the kinds with a
// layout, one not laid out whole), which leaves it as it was.
template <class Object>
bool takeInto(int type, Object& object, const QByteArray& body)
{
    using Load_Obj_from_File_Module::Parser;
    const auto fill = [](Object& o, const QByteArray& b) {
        if constexpr (std::is_same_v<Object, ObjAlgClass>) {
            // 24 bytes are an image; a longer or shorter body above 15 bytes
            // is the older packed record, which the algorithm unpacks itself.
            if (b.size() > 15)
                o.CopyFrom(b);
        } else if constexpr (std::is_same_v<Object, ObjFXChainClass>) {
            o.U_Format_FXC(b);
        } else if constexpr (std::is_same_v<Object, ObjMultiClass>) {
            o.U_Format_STP(b);
        } else if (!b.isEmpty()) {
            o.CopyFrom(b);
        }
    };
    return Parser::Takes(object, body, fill) || body == Load_Obj_from_File_Module::EmptyBody(type);
}

} // namespace

namespace NQ4_File_Module {

bool MarkersPaired(const QByteArray& text, const QByteArray& open, const QByteArray& close)
{
    constexpr qsizetype Digits = 4;
    for (qsizetype at = 0;;) {
        const qsizetype opening = text.indexOf(open, at);
        const qsizetype closing = text.indexOf(close, at);
        if (opening < 0)
            return closing < 0;
        if (closing >= 0 && closing < opening)
            return false;
        const qsizetype body = opening + open.size() + Digits;
        const qsizetype end = text.indexOf(close + text.mid(opening + open.size(), Digits), body);
        const qsizetype next = text.indexOf(open, body);
        if (end < 0 || (next >= 0 && next < end))
            return false;
        at = end + close.size() + Digits;
    }
}

bool MarkersPaired(const QByteArray& text, const std::vector<qsizetype>& opens, const std::vector<qsizetype>& closes)
{
    // Record tags are 10 bytes, each followed by the number's four digits.
    constexpr qsizetype TagLength = 10;
    constexpr qsizetype Digits = 4;
    constexpr qsizetype Marker = TagLength + Digits;
    if (opens.size() != closes.size())
        return false;
    for (std::size_t i = 0; i < opens.size(); ++i) {
        if (closes[i] < opens[i] + Marker || (i + 1 < opens.size() && opens[i + 1] < closes[i] + Marker))
            return false;
        if (text.mid(opens[i] + TagLength, Digits) != text.mid(closes[i] + TagLength, Digits))
            return false;
    }
    return true;
}

bool ReadBankWhole(int type, NQ4Class& store, const QByteArray& text, RecordsLeftOut::LeftOut* leftOut,
                   std::vector<int>* changed)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    if (!kind || !MarkersPaired(text, kind->recordOpen, kind->recordClose))
        return false;
    // A record whose body its object does not take leaves the object as it
    // was, and is named, as is one the reading could not reach.
    Load_Obj_from_File_Module::Parser parser(text);
    parser.ReadChecked(type, 1, kind->last, [&](int number, const QByteArray& body) {
        bool took = true;
        store.VisitEntryToWrite(type, number, [&](auto& object) {
            const QByteArray before = object.DATA;
            took = takeInto(type, object, body);
            // What a file put there is not what the keyboard holds.
            if (took && object.DATA != before) {
                store.MarkUnread(type, number);
                if (changed)
                    changed->push_back(number);
            }
        });
        return took;
    });
    if (leftOut)
        leftOut->add(type, parser.LeftOut());
    return true;
}

void TellRecordsLeftOut(const QString& path, const RecordsLeftOut::LeftOut& leftOut)
{
    if (!leftOut.empty())
        Dialogs::message(QString::fromLatin1(RecordsLeftOutText).arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')
                         + leftOut.Lines().join(QLatin1Char('\n')));
}

bool LoadBankFile(int kind, int type, const char* refusal, bool ask, const QString& path)
{
    if (!HLQ_FileM_Module::LoadKindFile(kind, ask, path) || HLQ_FileM_Module::NotRead())
        return false;
    bool damaged = false;
    const QByteArray bank = BankSection(type, HLQ_FileM_Module::FILEMANData, damaged);
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return false;
    if (damaged) {
        return HLQ_FileM_Module::TellDamaged();
    }
    const TaggedText::TagKind* tags = TaggedText::KindOf(type);
    if (GET_DATA_FROM_FILE(tags->bankOpen, tags->bankClose, bank).isEmpty()) {
        Dialogs::message(QString::fromLatin1(refusal));
        return false;
    }
    RecordsLeftOut::LeftOut leftOut;
    std::vector<int> changed;
    if (!ReadBankWhole(type, *store, bank, &leftOut, &changed)) {
        return HLQ_FileM_Module::TellDamaged();
    }
    // Every view and copy of a program or multi the file changed follows the
    // editor's bank before anything is said; the keyboard is given it only
    // by a transmit.
    if (type == TransferType::Program || type == TransferType::Multi)
        StoredChange::Shown(type, changed);
    TellRecordsLeftOut(HLQ_FileM_Module::FILEMANReadPath, leftOut);
    return true;
}

QByteArray BankSection(int type, const QByteArray& text, bool& damaged)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    const qsizetype open = text.indexOf(kind->bankOpen);
    const qsizetype close = open < 0 ? -1 : text.indexOf(kind->bankClose, open);
    damaged = open >= 0 && close < 0;
    if (close < 0)
        return QByteArray();
    return text.mid(open, close + qsizetype(qstrlen(kind->bankClose)) - open);
}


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
    const NQ4Class* store = device();
    return store ? BankImages(*store, type) : ImageList();
}

ImageList BankImages(const NQ4Class& store, int type)
{
    ImageList images;
    if (!TaggedText::KindOf(type))
        return images;
    const int last = bankLast(type);
    images.resize(last);
    // Over the kind's array itself, from one entry to the next into the
    // list made at its size: a look-up by type, or a checked index and an
    // append, for each of the thousands of numbers would cost the start-up
    // load and every quit as much as the copying.
    store.VisitKind(type, [&](const auto& entries) {
        const int held = std::min(last, int(entries.size()) - 1);
        if (held < 1)
            return;
        const auto* entry = &entries[1];
        QByteArray* image = images.data();
        for (int i = 0; i < held; ++i)
            image[i] = entry[i].DATA;
    });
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
    if (HLQ_FileM_Module::NotRead())
        return false;
    const QByteArray& text = HLQ_FileM_Module::FILEMANData;
    const TaggedText::TagKind* bank = bankKind(kind);
    if (text.isEmpty() || !bank)
        return false;
    // One pass over the file finds the section and its records; the section
    // is cut as GET_DATA_FROM_FILE cuts it.
    const KindTagPositions tags(text);
    const TaggedSection section = tags.SectionOf(*bank, text);
    // A bank that opens and never closes was cut short, and one whose record
    // markers do not pair up lost a tag or a number: either is refused whole
    // with a word, where the record-by-record reading below would pass over
    // the record without one.
    if (tags.CutShort(*bank)
        || !MarkersPaired(section.text, section.tags.Of(bank->recordOpen), section.tags.Of(bank->recordClose))) {
        return HLQ_FileM_Module::TellDamaged();
    }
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
            return HLQ_FileM_Module::TellDamaged();
        }
    }
    RecordsLeftOut::LeftOut leftOut;
    for (const auto& record : bodies) {
        const int number = record.first;
        const QByteArray& body = record.second;
        image.VisitEntryToWrite(bank->type, number, [&](auto& object) {
            if (!takeInto(bank->type, object, body))
                leftOut.records.push_back({bank->type, number});
        });
    }
    TellRecordsLeftOut(HLQ_FileM_Module::FILEMANReadPath, leftOut);
    return true;
}

} // namespace NQ4_File_Module
