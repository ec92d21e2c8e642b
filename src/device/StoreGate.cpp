#include "device/StoreGate.h"

#include "app/Declaration_Module_Objects.h"
#include "device/DeleteKinds.h"
#include "device/DumpOpcodes.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "midi/ProtocolIds.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace StoreGate {

namespace detail {
struct Covered {
    std::set<std::pair<int, int>> numbers;
    struct Range {
        int type, first, last;
    };
    std::vector<Range> ranges;
    bool asked = false;
    bool Has(int type, int number) const
    {
        return numbers.count({type, number}) != 0 || std::any_of(ranges.begin(), ranges.end(), [&](const Range& r) {
                   return r.type == type && r.first <= number && number <= r.last;
               });
    }
    bool Empty() const { return numbers.empty() && ranges.empty(); }
};
} // namespace detail

namespace {

// Where the fields of a dump message and of an object-transfer message lie.
constexpr int KindAt = 5;         // the dump type, or 5A for an object-transfer message
constexpr int NumberHighAt = 6;   // dump: the number's high 7 bits, then its low ones
constexpr int SourceAt = 8;
constexpr int OpcodeAt = 11;
constexpr int CodeAt = 6;         // object transfer: the message code, then 00
constexpr int TypeLowAt = 8;      // the type's low 7 bits, then its high ones
constexpr int NumberLowAt = 10;   // the number's low 7 bits, then its high ones
// The shortest message that carries those fields: a keyboard command is
// shorter, and its code may equal a dump type.
constexpr int ShortestFielded = 13;
constexpr int ObjectTransfer = 0x5A;

// The object type a dump type stores, as the dump-form delete knows it, and
// the two stores it does not delete.
int objectTypeOfDump(int dumpType)
{
    if (const DeleteKind* kind = DeleteKinds::ByDumpType(dumpType))
        return kind->objectType;
    switch (dumpType) {
    case DumpType::FXPreset: return TransferType::FXPreset;
    case DumpType::ArpPresetStore: return TransferType::ArpPreset;
    default: return 0;
    }
}

// Read from the fields alone, not through IOClass::ParseMessage: a message
// that a strict reading would reject as malformed must not slip past.
std::optional<Target> objectTarget(const QByteArray& m)
{
    const int type = uchar(m[TypeLowAt]) | uchar(m[TypeLowAt + 1]) << 7;
    const int number = uchar(m[NumberLowAt]) | uchar(m[NumberLowAt + 1]) << 7;
    switch (uchar(m[CodeAt])) {
    case IOClass::CodePrepare:
    case IOClass::CodeData:
    case IOClass::CodeSave:
    case IOClass::CodeSaveAs: return Target{type, number, Act::Store};
    case IOClass::CodeDelete: return Target{type, number, Act::Delete};
    default: return std::nullopt;
    }
}

std::optional<Target> dumpTarget(const QByteArray& m)
{
    const int number = uchar(m[NumberHighAt]) * 128 + uchar(m[NumberHighAt + 1]);
    // Number 0 is an edit buffer, or the master.
    if (number < 1)
        return std::nullopt;
    const int type = objectTypeOfDump(uchar(m[KindAt]));
    switch (uchar(m[OpcodeAt])) {
    case Model_Module::OpDelete: return Target{type, number, Act::Delete};
    case Model_Module::OpStore: return Target{type, number, Act::Store};
    case Model_Module::OpBlock:
    case Model_Module::OpBlockMore:
    case Model_Module::OpLayerAfterAlg:
        if (uchar(m[SourceAt]) == DumpSource::Stored)
            return Target{type, number, Act::Store};
        return std::nullopt;
    default: return std::nullopt;
    }
}

// Every clearance alive, as its commands hold it.
std::vector<std::weak_ptr<detail::Covered>>& live()
{
    static std::vector<std::weak_ptr<detail::Covered>> clearances;
    return clearances;
}

// The commands under way, the innermost last.
std::vector<Command*>& commands()
{
    static std::vector<Command*> running;
    return running;
}

} // namespace

Command::Command() { commands().push_back(this); }

Command::~Command() { std::erase(commands(), this); }

std::optional<Target> TargetOf(const QByteArray& message)
{
    if (message.size() < ShortestFielded || uchar(message[0]) != 0xF0
        || uchar(message[1]) != ProtocolIds::Manufacturer)
        return std::nullopt;
    return uchar(message[KindAt]) == ObjectTransfer ? objectTarget(message) : dumpTarget(message);
}

Clearance Clearance::For(int type, int number, bool asked)
{
    Clearance clearance;
    clearance.Cover(type, number);
    if (asked)
        clearance.MarkAsked();
    return clearance;
}

detail::Covered& Clearance::covered()
{
    if (!covered_) {
        covered_ = std::make_shared<detail::Covered>();
        std::vector<std::weak_ptr<detail::Covered>>& all = live();
        std::erase_if(all, [](const std::weak_ptr<detail::Covered>& c) { return c.expired(); });
        all.push_back(covered_);
        if (!commands().empty())
            commands().back()->kept_.push_back(covered_);
    }
    return *covered_;
}

void Clearance::Cover(int type, int number) { covered().numbers.insert({type, number}); }

void Clearance::CoverRange(int type, int first, int last)
{
    if (first <= last)
        covered().ranges.push_back({type, first, last});
}

void Clearance::Join(const Clearance& other)
{
    if (!other.covered_)
        return;
    detail::Covered& mine = covered();
    mine.numbers.insert(other.covered_->numbers.begin(), other.covered_->numbers.end());
    mine.ranges.insert(mine.ranges.end(), other.covered_->ranges.begin(), other.covered_->ranges.end());
    mine.asked = mine.asked || other.covered_->asked;
}

bool Clearance::Covers(int type, int number) const
{
    return covered_ && covered_->Has(type, number);
}

bool Clearance::Granted() const { return covered_ && !covered_->Empty(); }

bool Clearance::Asked() const { return covered_ && covered_->asked; }

void Clearance::MarkAsked() { covered().asked = true; }

Clearance Covering(const Target& target)
{
    Clearance clearance;
    for (const std::weak_ptr<detail::Covered>& c : live()) {
        if (std::shared_ptr<detail::Covered> held = c.lock(); held && held->Has(target.type, target.number)) {
            clearance.covered_ = std::move(held);
            break;
        }
    }
    return clearance;
}

bool Admits(const Target& target)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (store && store->Read(target.type, target.number))
        return true;
    // The kinds the keyboard cannot be asked about one at a time are written
    // unasked wherever they are written: there is nothing to ask. A type the
    // store keeps no kind for is nothing the editor may write.
    const bool kept = NQ4Class::Keeps(target.type);
    if (kept && M_BAR_PN::FetchCodeFor(target.type) == 0)
        return true;
    return std::any_of(live().begin(), live().end(), [&target](const std::weak_ptr<detail::Covered>& c) {
        const std::shared_ptr<detail::Covered> held = c.lock();
        return held && held->Has(target.type, target.number);
    });
}

bool Pass(const Target& target)
{
    if (Admits(target)) {
        // Once something is stored there, the keyboard's word that it held
        // nothing no longer stands; its answer to the store says what it holds.
        NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        if (store && store->SaidNone(target.type, target.number))
            store->MarkUnread(target.type, target.number);
        return true;
    }
    Dialogs::message(RefusedText(target));
    return false;
}

bool Pass(const QByteArray& message)
{
    const std::optional<Target> target = TargetOf(message);
    return !target || Pass(*target);
}

QString RefusedText(const Target& target)
{
    const QString object = target.type != 0 ? IOClass::ObjectLabel(target.type, target.number)
                                            : QStringLiteral("number %1").arg(target.number);
    return QStringLiteral("Nothing was %1: the editor has not read what %2 holds, and the keyboard was not asked "
                          "about it.")
        .arg(target.act == Act::Delete ? QStringLiteral("deleted") : QStringLiteral("stored"), object);
}

} // namespace StoreGate

namespace KeyboardWord {

void Filed(NQ4Class& store, int type, int number) { store.MarkRead(type, number); }

void SaidNone(NQ4Class& store, int type, int number) { store.MarkNone(type, number); }

void Took(NQ4Class& store, int type, int number) { store.MarkRead(type, number); }

void Recorded(NQ4Class& store, int type, int number) { store.MarkRead(type, number); }

} // namespace KeyboardWord
