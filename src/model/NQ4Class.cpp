/*
 * Fills the arrays of the object store, tracks which entries still match what the keyboard
 * reported, and reads zones out of stored multi images. The marks live in two maps by type and
 * number, each keeping an image; a query compares that image with the entry's present bytes, so
 * code that changes an entry need not call back here. Marking a number read drops its "holds
 * nothing" mark, and MarkUnread drops both. The multi methods work from DATA, where the version
 * bytes are read before an offset is chosen.
 */
#include "model/NQ4Class.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "model/StoredProgramImage.h"
#include "multi/ZoneArrayCont.h"

NQ4Class::NQ4Class()
    : NQ4Class({TransferType::IntonationTable, TransferType::Song, TransferType::KeyMap, TransferType::Program,
                TransferType::Algorithm, TransferType::FXPreset, TransferType::Multi, TransferType::FXChain,
                TransferType::SampleSetting, TransferType::ShiftPattern, TransferType::VelocityPattern,
                TransferType::ArpPreset})
{
}

// Kinds left out of the list keep zero entries. Sizes are last + 1 because entry 0 counts too:
// LastEntry 5120 gives 5121 entries, numbers 0 to 5120.
NQ4Class::NQ4Class(std::initializer_list<int> types)
{
    // Each kind's entries in one piece: effects chains and key maps reach
    // further than the others.
    const auto create = [](auto& array, int last) { array.entries_.resize(std::size_t(last) + 1); };
    for (const int type : types) {
        switch (type) {
        case TransferType::IntonationTable: create(Patt_Int, LastEntry); break;
        case TransferType::Song: create(Song, LastEntry); break;
        case TransferType::KeyMap:
            create(KeyMap, LastLongEntry);
            // Must follow the resize: indexing an array without entries throws std::out_of_range.
            KeyMap[0].CopyFrom(QByteArray(DefaultKeyMap));
            break;
        case TransferType::Program: create(programs_, LastEntry); break;
        case TransferType::Algorithm: create(Alg, LastEntry); break;
        case TransferType::FXPreset: create(FX_Box, LastEntry); break;
        case TransferType::Multi: create(multis_, LastEntry); break;
        case TransferType::FXChain: create(FXXChain, LastLongEntry); break;
        case TransferType::SampleSetting: create(Sample, LastEntry); break;
        case TransferType::ShiftPattern: create(Patt_Shift, LastEntry); break;
        case TransferType::VelocityPattern: create(Patt_Vel, LastEntry); break;
        case TransferType::ArpPreset: create(Arp_Obj, LastEntry); break;
        default: break;
        }
    }
}

namespace {

// The image a copy holds under a number; empty where it holds none.
QByteArray heldImage(const NQ4Class& store, int type, int number)
{
    // A number without an entry and an entry without contents both give an empty image, so the
    // marks cannot tell them apart.
    const StoredObject* entry = store.Entry(type, number);
    return entry ? entry->DATA : QByteArray();
}

// The same bytes: an entry left as it was shares the marked image, so most
// comparisons end at the pointer.
bool sameImage(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

void NQ4Class::MarkRead(int type, int number)
{
    read_[type][number] = heldImage(*this, type, number);
    if (const auto found = none_.find(type); found != none_.end())
        found->second.erase(number);
}

void NQ4Class::MarkNone(int type, int number)
{
    // Read only where the copy holds nothing too.
    read_[type][number] = QByteArray();
    // The two marks answer opposite cases. If the copy holds 300 bytes, the empty read mark does
    // not match and Read is false, while SaidNone is true. If the copy is empty, Read is true and
    // SaidNone is false, since it refuses an empty mark.
    none_[type][number] = heldImage(*this, type, number);
}

void NQ4Class::MarkRead(int type)
{
    none_.erase(type);
    std::map<int, QByteArray>& marks = read_[type];
    marks.clear();
    VisitKind(type, [&marks](const auto& array) {
        int number = 0;
        // Entries come in ascending number order, so the hint at the end makes each insertion
        // constant time.
        for (const auto& entry : array)
            marks.emplace_hint(marks.end(), number++, entry.DATA);
    });
}

void NQ4Class::MarkUnread(int type, int number)
{
    if (const auto found = read_.find(type); found != read_.end())
        found->second.erase(number);
    if (const auto found = none_.find(type); found != none_.end())
        found->second.erase(number);
}

bool NQ4Class::Read(int type, int number) const
{
    const auto kind = read_.find(type);
    if (kind == read_.end())
        return false;
    const auto mark = kind->second.find(number);
    // A mark that no longer matches stays in the map, so a copy that returns to the marked bytes
    // counts as read again.
    return mark != kind->second.end() && sameImage(mark->second, heldImage(*this, type, number));
}

bool NQ4Class::SaidNone(int type, int number) const
{
    const auto kind = none_.find(type);
    if (kind == none_.end())
        return false;
    const auto mark = kind->second.find(number);
    // Only while the copy is still the object it held then: a copy changed
    // since (a paste, a store on its way) is not known to be absent.
    return mark != kind->second.end() && !mark->second.isEmpty()
        && sameImage(mark->second, heldImage(*this, type, number));
}

NQ4Class::ReadMarks NQ4Class::Marks(int type) const
{
    ReadMarks marks;
    const auto kind = read_.find(type);
    if (kind == read_.end())
        return marks;
    for (const auto& [number, image] : kind->second) {
        // Stale marks are filtered out here by the same comparison as in Read; the map itself is
        // left alone.
        if (sameImage(image, heldImage(*this, type, number)))
            marks.listed.insert(marks.listed.end(), number);
    }
    return marks;
}

void ObjMultiClass::SetV_SetupSum() const
{
    ZoneArrayCont::ZoneArr().ShowZones(FUN_Zone_Count(), [this](int zone) { return ZoneSumValues(zone); });
}

void ObjMultiClass::Bring_Multi_Obj() const
{
    if (IsEmpty() || !Program_Banks_Module::NQ4SET)
        return;
    Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(DATA);
}

int ObjMultiClass::FUN_Zone_Count() const { return MultiZones::ZoneCount(DATA); }

void ObjMultiClass::Version_Multi()
{
    // The cast keeps bytes from 128 up from turning negative. An image too short for a version
    // byte gives 0 for it.
    Version_Mj = DATA.size() > 23 ? quint8(DATA[23]) : 0;
    Version_Mn = DATA.size() > 24 ? quint8(DATA[24]) : 0;
    Ob_New = MultiZones::NewLayout(DATA);
}

int ObjMultiClass::Offset_ZoneNo()
{
    // A nonzero major version counts as already read, so Ob_New is reused; a major version of 0
    // has the image read again on each call.
    if (Version_Mj == 0)
        Version_Multi();
    return Ob_New ? 67 : 49;
}

int ObjMultiClass::Offset_Zone_One()
{
    Version_Multi();
    return Ob_New ? 462 : 369;
}

void ObjMultiClass::Calculate_Offsets()
{
    Version_Multi();
    // A shorter image leaves ZoneTable as it was.
    if (DATA.size() >= 100)
        ZoneTable = MultiZones::Walk(DATA, MultiZones::Rules::StoredMulti);
}

QList<int> ObjMultiClass::Get_ObjDep_Setup() const
{
    constexpr int FollowedZones = 16;
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::StoredMulti);
    QList<int> programs;
    // Programs are listed in zone order with repeats kept; an image with 20 zones gives the
    // programs of the first 16.
    for (qsizetype z = 0; z < zones.size() && z < FollowedZones; ++z)
        programs.append(MultiZones::ZoneProgram(DATA, zones[z]));
    return programs;
}

QList<int> ObjMultiClass::ZoneSumValues(int zone) const
{
    return MultiZones::SummaryValues(DATA, zone, MultiZones::Rules::StoredMulti);
}

QByteArray ObjMultiClass::GET_ZONE(int zone) const
{
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::StoredMulti);
    if (zone < 0 || zone >= zones.size())
        return {};
    return DATA.mid(zones[zone].offset, zones[zone].length);
}

bool NQ4Class::LaidOutWhole(int type, const QByteArray& image)
{
    switch (type) {
    case TransferType::Program: return ProgramImage::Whole(image);
    case TransferType::Multi: return MultiZones::Whole(image);
    case TransferType::FXChain: return ObjFXChainClass::Whole(image);
    case TransferType::Algorithm: return ObjAlgClass::Whole(image);
    // Also true for types the store does not keep, so this answer does not show that a type is
    // known; Keeps does that.
    default: return true;
    }
}
