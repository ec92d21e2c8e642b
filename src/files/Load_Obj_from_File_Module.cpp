#include "files/Load_Obj_from_File_Module.h"

#include "device/ProtocolNumbers.h"
#include "files/KindTagPositions.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Load_Obj_from_File_Module {

namespace {

// Opening and closing markers: a 10-byte tag and the four digits.
constexpr qsizetype MarkerLength = 14;
// A text whose half-way mark is this or less is never cut.
constexpr qsizetype ShortestCut = 1000;
// What a cut keeps in front of the half-way mark.
constexpr qsizetype KeptBeforeMark = 100;

} // namespace

const QByteArray& EmptyBody(int type)
{
    static const auto bodyOf = [](const QByteArray& record) {
        return record.mid(MarkerLength, record.size() - 2 * MarkerLength);
    };
    static const QByteArray program = bodyOf(ObjProgramClass().Format_PRG(1));
    static const QByteArray multi = bodyOf(ObjMultiClass().Format_STP(1));
    static const QByteArray chain = bodyOf(ObjFXChainClass().Format_FXC(1));
    static const QByteArray none;
    switch (type) {
    case TransferType::Program: return program;
    case TransferType::Multi: return multi;
    case TransferType::FXChain: return chain;
    default: return none;
    }
}

Parser::Parser(const QByteArray& text) : text_(text), halfWay_(text.size() / 2) {}

Parser::Parser(const QByteArray& text, std::shared_ptr<const KindTagPositions> tags)
    : text_(text), tags_(std::move(tags)), halfWay_(text.size() / 2)
{
}

Parser::~Parser() = default;

const KindTagPositions& Parser::Tags()
{
    if (!tags_)
        tags_ = std::make_shared<const KindTagPositions>(text_);
    return *tags_;
}

QByteArray Parser::LoadedDATA() const { return text_.mid(dropped_); }

const RecordMarkerIndex& Parser::Index(const char* tag)
{
    auto found = indexes_.find(tag);
    if (found == indexes_.end())
        found = indexes_.emplace(tag, RecordMarkerIndex(text_, Tags().Of(tag), qsizetype(qstrlen(tag)))).first;
    return found->second;
}

QByteArray Parser::Extract(int type, int number)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    if (!kind)
        return QByteArray();
    // Both searches run from the cursor as it stood before this call: the
    // opening marker from it, the closing one from 15 bytes further (1-based
    // positions within LoadedDATA; the index holds positions in the whole
    // text, dropped_ bytes further on).
    const qsizetype openFrom = dropped_ + std::max<qsizetype>(cursor_, 1) - 1;
    const qsizetype closeFrom = dropped_ + cursor_ + MarkerLength;
    const qsizetype openAt = Index(kind->recordOpen).Find(number, openFrom);
    const qsizetype closeAt = Index(kind->recordClose).Find(number, closeFrom);
    const qsizetype b = openAt < 0 ? 0 : openAt - dropped_ + 1;
    const qsizetype d = closeAt < 0 ? 0 : closeAt - dropped_ + 1;
    // Programs go on searching from the closing marker of the last record;
    // every other kind from its opening marker.
    cursor_ = type == TransferType::Program ? d : b;
    if (b < 1 || d < b + MarkerLength)
        return QByteArray();
    records_.emplace_back(openAt, closeAt + MarkerLength);
    return text_.mid(openAt + MarkerLength, d - b - MarkerLength);
}

void Parser::HalfWayCut()
{
    if (cursor_ < halfWay_ || halfWay_ <= ShortestCut)
        return;
    dropped_ += halfWay_ - KeptBeforeMark - 1;
    halfWay_ = (text_.size() - dropped_) / 2;
    cursor_ = 0;
}

void Parser::Walk(int type, int first, int last, const std::function<void(int, const QByteArray&)>& take)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    if (!kind)
        return;
    halfWay_ = (text_.size() - dropped_) / 2;
    cursor_ = 0;
    // A number that no marker of the text carries finds nothing and only
    // sends the search back to the start, so the walk goes straight from one
    // number the text names to the next: a text of a few records is read as
    // fast as its size allows, whatever the kind's range.
    std::vector<int> named;
    const std::vector<int> opens = Index(kind->recordOpen).Numbers();
    const std::vector<int> closes = Index(kind->recordClose).Numbers();
    std::set_union(opens.begin(), opens.end(), closes.begin(), closes.end(), std::back_inserter(named));
    int walked = first - 1;
    for (const int number : named) {
        if (number < first || number > last)
            continue;
        if (number > walked + 1)
            cursor_ = 0;
        walked = number;
        const QByteArray body = Extract(type, number);
        if (!body.isEmpty())
            take(number, body);
        HalfWayCut();
    }
    if (walked < last)
        cursor_ = 0;
}

void Parser::ReadChecked(int type, int first, int last, const std::function<bool(int, const QByteArray&)>& fill)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    records_.clear();
    leftOut_.clear();
    takenNumbers_.clear();
    taken_ = 0;
    whole_ = true;
    if (!kind)
        return;
    int refused = 0;
    const QByteArray& empty = EmptyBody(type);
    const std::vector<qsizetype>& opens = Tags().Of(kind->recordOpen);
    const std::vector<qsizetype>& closes = Tags().Of(kind->recordClose);
    Walk(type, 1, kind->last, [&](int number, const QByteArray& body) {
        if (number < first || number > last)
            return;
        // Two records joined across a damage are neither of them: what the
        // object would make of the pair is not what either held.
        if (Joined(opens, closes)) {
            ++refused;
            leftOut_.push_back(number);
            return;
        }
        if (fill(number, body)) {
            ++taken_;
            takenNumbers_.push_back(number);
        } else if (body != empty) {
            ++refused;
            leftOut_.push_back(number);
        }
    });
    whole_ = ReadWhole(*kind, refused);
    // Records below the range read are walked past, not read, and are not
    // named (the keyboard's own banks in a file given to the loader); a
    // record without a number is named only where no other one is.
    std::erase_if(leftOut_, [first](int number) { return number >= 0 && number < first; });
    std::sort(leftOut_.begin(), leftOut_.end());
    leftOut_.erase(std::unique(leftOut_.begin(), leftOut_.end()), leftOut_.end());
    if (leftOut_.size() > 1 && leftOut_.front() < 0)
        leftOut_.erase(leftOut_.begin());
}

bool Parser::Joined(const std::vector<qsizetype>& opens, const std::vector<qsizetype>& closes)
{
    if (records_.empty())
        return false;
    const auto [openAt, end] = records_.back();
    const qsizetype closeAt = end - MarkerLength;
    // Both record tags are ten bytes, each followed by the four digits.
    constexpr qsizetype TagLength = MarkerLength - 4;
    for (const std::vector<qsizetype>* at : {&opens, &closes}) {
        for (auto p = std::upper_bound(at->begin(), at->end(), openAt); p != at->end() && *p < closeAt; ++p) {
            if (TaggedText::Number4At(text_, *p + TagLength) >= 0)
                return true;
        }
    }
    return false;
}

template <class Objects, class Fill>
bool Parser::Read(int type, Objects& objects, Fill fill)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    // Every index is bounded: a number the store keeps no object for (FX
    // presets 5121 to 8100) is passed over, not read past the array.
    ReadChecked(type, 1, kind->last, [&](int number, const QByteArray& body) {
        auto* object = objects.find(number);
        return object && Takes(*object, body, fill);
    });
    return true;
}

bool Parser::ReadWhole(const TaggedText::TagKind& kind, int refused)
{
    bool whole = refused == 0;
    if (text_.isEmpty())
        return whole;
    std::vector<std::pair<qsizetype, qsizetype>> read = records_;
    const QByteArray open(kind.recordOpen);
    const QByteArray close(kind.recordClose);
    const QByteArray& empty = EmptyBody(kind.type);
    const KindTagPositions& tags = Tags();
    // Records beyond the reader's range hold nothing it could have read
    // when they are the records of empty objects.
    for (const qsizetype at : tags.Of(open)) {
        const int number = TaggedText::Number4At(text_, at + open.size());
        if (number <= kind.last)
            continue;
        const QByteArray record = TaggedText::Record(open, close, number, empty);
        if (text_.mid(at, record.size()) == record)
            read.emplace_back(at, at + record.size());
    }
    // The records of a whole text follow one another; two that overlap
    // were found across a damage.
    std::sort(read.begin(), read.end());
    for (std::size_t i = 1; i < read.size(); ++i) {
        if (read[i].first < read[i - 1].second)
            whole = false;
    }
    // Every marker of the kind (a record tag and four digits) is the opening
    // or the closing marker of a record read. One that stands outside every
    // record, or inside one, tells of a record lost, which is named by the
    // number the marker carries: one whose number was damaged into its
    // neighbour's is read together with that neighbour. A tag without its
    // digits counts as well when it stands outside.
    for (const QByteArray& tag : {open, close}) {
        const bool opening = tag == open;
        for (const qsizetype at : tags.Of(tag)) {
            const int number = TaggedText::Number4At(text_, at + tag.size());
            auto next = std::upper_bound(read.begin(), read.end(), at,
                                         [](qsizetype p, const auto& r) { return p < r.first; });
            if (next == read.begin() || at >= std::prev(next)->second) {
                whole = false;
                leftOut_.push_back(number);
                continue;
            }
            const auto& record = *std::prev(next);
            const qsizetype own = opening ? record.first : record.second - MarkerLength;
            if (at != own && number >= 0) {
                whole = false;
                // A number whose record came in is not the one lost.
                if (std::find(takenNumbers_.begin(), takenNumbers_.end(), number) == takenNumbers_.end())
                    leftOut_.push_back(number);
            }
        }
    }
    const qsizetype bankOpen = tags.First(kind.bankOpen);
    if (bankOpen < 0)
        return whole && !records_.empty();
    qsizetype lastEnd = bankOpen + qsizetype(qstrlen(kind.bankOpen));
    for (const auto& r : records_)
        lastEnd = std::max(lastEnd, r.second);
    return whole && tags.First(kind.bankClose, lastEnd) >= 0;
}

bool Parser::LoadTo_Program_All(NQ4Class& store)
{
    // A program is kept only when laid out whole, as every reader of a
    // program record takes it: what the data folder holds is sent as it is.
    return Read(TransferType::Program, store.ProgramsToWrite(),
                [](ObjProgramClass& o, const QByteArray& body) { o.U_Format_PRG_Whole(body); });
}
bool Parser::LoadTo_Setup_All(NQ4Class& store)
{
    return Read(TransferType::Multi, store.MultisToWrite(),
                [](ObjMultiClass& o, const QByteArray& body) { o.U_Format_STP(body); });
}
bool Parser::LoadTo_FXChain_All(NQ4Class& store)
{
    return Read(TransferType::FXChain, store.FXXChain,
                [](ObjFXChainClass& o, const QByteArray& body) { o.U_Format_FXC(body); });
}
bool Parser::LoadTo_Alg_All(NQ4Class& store)
{
    return Read(TransferType::Algorithm, store.Alg, [](ObjAlgClass& o, const QByteArray& body) { o.CopyFrom(body); });
}

namespace {
// The kinds whose image is the record body itself.
const auto copyBody = [](StoredObject& o, const QByteArray& body) { o.CopyFrom(body); };
} // namespace

bool Parser::LoadTo_Song_All(NQ4Class& store) { return Read(TransferType::Song, store.Song, copyBody); }
bool Parser::LoadTo_Sample_All(NQ4Class& store) { return Read(TransferType::SampleSetting, store.Sample, copyBody); }
bool Parser::LoadTo_Keymap_All(NQ4Class& store) { return Read(TransferType::KeyMap, store.KeyMap, copyBody); }
bool Parser::LoadTo_Pat_Vel_All(NQ4Class& store)
{
    return Read(TransferType::VelocityPattern, store.Patt_Vel, copyBody);
}
bool Parser::LoadTo_Pat_Shift_All(NQ4Class& store)
{
    return Read(TransferType::ShiftPattern, store.Patt_Shift, copyBody);
}
bool Parser::LoadTo_Pat_Int_All(NQ4Class& store)
{
    return Read(TransferType::IntonationTable, store.Patt_Int, copyBody);
}
bool Parser::LoadTo_FX_Presets_All(NQ4Class& store) { return Read(TransferType::FXPreset, store.FX_Box, copyBody); }
bool Parser::LoadTo_Arp_All(NQ4Class& store) { return Read(TransferType::ArpPreset, store.Arp_Obj, copyBody); }

bool Parser::LoadTo(int type, NQ4Class& store)
{
    switch (type) {
    case TransferType::Program: return LoadTo_Program_All(store);
    case TransferType::Multi: return LoadTo_Setup_All(store);
    case TransferType::FXChain: return LoadTo_FXChain_All(store);
    case TransferType::Song: return LoadTo_Song_All(store);
    case TransferType::SampleSetting: return LoadTo_Sample_All(store);
    case TransferType::KeyMap: return LoadTo_Keymap_All(store);
    case TransferType::Algorithm: return LoadTo_Alg_All(store);
    case TransferType::VelocityPattern: return LoadTo_Pat_Vel_All(store);
    case TransferType::ShiftPattern: return LoadTo_Pat_Shift_All(store);
    case TransferType::IntonationTable: return LoadTo_Pat_Int_All(store);
    case TransferType::FXPreset: return LoadTo_FX_Presets_All(store);
    case TransferType::ArpPreset: return LoadTo_Arp_All(store);
    default: return false;
    }
}

bool LoadAll(int type, NQ4Class& store, const QByteArray& text) { return Parser(text).LoadTo(type, store); }

bool LoadAll(std::initializer_list<int> types, NQ4Class& store, const QByteArray& text)
{
    const auto tags = std::make_shared<const KindTagPositions>(text);
    bool all = true;
    for (const int type : types)
        all = Parser(text, tags).LoadTo(type, store) && all;
    return all;
}

} // namespace Load_Obj_from_File_Module
