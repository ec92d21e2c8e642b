#include "device/StoreSettle.h"

#include "app/Declaration_Module_Objects.h"
#include "app/StartUpOrder.h"
#include "controls/Global_Module.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObject.h"
#include "platform/Dialogs.h"
#include "program/ProgramChoosers.h"

#include <QCoreApplication>

namespace StoreSettle {

namespace {

// A store message carries the typed part of the name; the keyboard fills
// the rest of its name field with zero bytes.
QByteArray storedName(const QByteArray& name)
{
    QByteArray bytes = name.left(NameBytes::Typed);
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes.leftJustified(NameBytes::Typed, '\0');
}

bool namedAs(const QByteArray& image, const QByteArray& name)
{
    return !image.isEmpty() && storedName(image.left(NameBytes::Field)) == storedName(name);
}

} // namespace

bool Quitting()
{
    return StartUpOrder::QuitRequested() || Global_Module::Force_Quit || QCoreApplication::closingDown();
}

Holds AskKeyboard(int type, int number, const std::function<Holds(const QByteArray& held)>& judge,
                  const QString& unanswered)
{
    const int code = M_BAR_PN::FetchCodeFor(type);
    if (code == 0 || number < 1 || Quitting())
        return Holds::Unknown;
    M_BAR_PN::FetchToSettle(type, number, unanswered);
    // A quit during the fetch ends it without an answer worth judging.
    if (StartUpOrder::QuitRequested() || Global_Module::Force_Quit)
        return Holds::Unknown;
    const std::optional<QByteArray> held = LastFetchHeld(type, number);
    return held ? judge(*held) : Holds::Unknown;
}

std::optional<QByteArray> LastFetchHeld(int type, int number)
{
    // "Not found" says the keyboard holds nothing there, while the editor's
    // own copy stays as it was.
    if (!M_BAR_PN::LastEnded)
        return M_BAR_PN::LastNotFound ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    return entry ? entry->DATA : QByteArray();
}

std::optional<QByteArray> FetchHeld(const IOClass& engine, int type, int number)
{
    if (engine.Declined || engine.Receive_ON)
        return std::nullopt;
    if (engine.KeyboardHasNone())
        return QByteArray();
    if (!engine.NotReadText().isEmpty())
        return std::nullopt;
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    return entry ? entry->DATA : QByteArray();
}

QString NotReadBackText(int type, int number, const QString& reason, bool copyKept)
{
    const QString object = IOClass::ObjectLabel(type, number);
    const QString after = copyKept ? QStringLiteral("the editor's copy is kept as it was until %1 is received again.")
                                   : QStringLiteral("the editor shows it once %1 is received again.");
    return QStringLiteral("The keyboard stored %1, but it could not be read back (%2); ").arg(object, reason)
        + after.arg(object);
}

namespace {

// A read that ended with its answer but left the store empty under the
// number: the keyboard holds no such object there.
std::optional<NotRead> endedWithout(int type, int number)
{
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    if (entry && !entry->IsEmpty())
        return std::nullopt;
    return NotRead{IOClass::RefusalReason(IOClass::NackObjectNotFound), true};
}

} // namespace

std::optional<NotRead> LastReadBackFailure(int type, int number)
{
    if (Quitting())
        return std::nullopt;
    if (M_BAR_PN::LastEnded)
        return endedWithout(type, number);
    if (M_BAR_PN::LastNotReadReason.isEmpty())
        return std::nullopt;
    return NotRead{M_BAR_PN::LastNotReadReason, M_BAR_PN::LastNotFound};
}

std::optional<NotRead> ReadBackFailure(const IOClass& engine, int type, int number)
{
    if (Quitting() || engine.Declined || engine.Receive_ON)
        return std::nullopt;
    if (const QString reason = engine.NotReadReason(); !reason.isEmpty())
        return NotRead{reason, engine.KeyboardHasNone(),
                       engine.Kept_Refusals.contains(QPair<int, int>{number, IOClass::NotLaidOutWhole})};
    return endedWithout(type, number);
}

void TellNotReadBack(int type, int number, const NotRead& failure, const QString& more)
{
    // The keyboard now holds what was stored, not the copy the editor kept:
    // the number is no longer read, so that a send of many asks the keyboard
    // what it holds there instead of trusting that copy.
    if (NQ4Class* store = Declaration_Module::NQ4OBJ.get())
        store->MarkUnread(type, number);
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    Dialogs::message(NotReadBackText(type, number, failure.reason, entry && !entry->IsEmpty()) + more);
}

bool ReadBackStored(int type, int number)
{
    const bool fetched = M_BAR_PN::FetchToJudge(type, number);
    if (const std::optional<NotRead> failure = fetched ? LastReadBackFailure(type, number) : std::nullopt) {
        TellNotReadBack(type, number, *failure);
        return false;
    }
    if (fetched && M_BAR_PN::LastEnded)
        return true;
    // Not read back, though unasked to be told (a repeat declined, a quit):
    // the copy under the number is still not what the keyboard holds.
    if (NQ4Class* store = Declaration_Module::NQ4OBJ.get())
        store->MarkUnread(type, number);
    return false;
}

QString LastStoreRefusal()
{
    const Write_Module::StoreAnswer& store = Write_Module::LastStore;
    return !store.owed && store.status != DumpStatus::Acknowledged ? IOClass::RefusalReason(store.status) : QString();
}

Holds SameObject(int type, const QByteArray& name, const QByteArray& data, const QByteArray& held)
{
    if (type == TransferType::Algorithm)
        return !held.isEmpty() && held == data ? Holds::Written : Holds::Other;
    return namedAs(held, name) && held.mid(NameBytes::Field) == data ? Holds::Written : Holds::Other;
}

namespace {

// The views that list or show a stored object of the type name what the
// store holds under the number again.
void showEntry(int type, int number)
{
    switch (type) {
    case TransferType::Program: StoredChange::Program(number, StoredChange::Change::Shown); break;
    case TransferType::Multi: StoredChange::Multi(number, StoredChange::Change::Shown); break;
    case TransferType::FXChain: FXSelect::View.run(&FXSelect::Hooks::RepaintGrid); break;
    default: break;
    }
}

// The editor's own copy back where a fetch filed what the keyboard holds
// over it.
void giveBack(int type, int number, const QByteArray& own)
{
    StoredObject* filed = Declaration_Module::NQ4OBJ->EntryToWrite(type, number);
    if (!filed || filed->DATA == own)
        return;
    filed->DATA = own;
    showEntry(type, number);
}

} // namespace

SentSettled SettleSent(int type, int number, const QByteArray& name, const QByteArray& data)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    const QByteArray own = entry ? entry->DATA : QByteArray();
    const QString ownName = entry ? entry->DisplayName() : QString();
    const bool onlyCopy = SameObject(type, name, data, own) == Holds::Written;
    SentSettled settled;
    settled.holds = AskKeyboard(type, number, [&](const QByteArray& held) { return SameObject(type, name, data, held); });
    // The fetch filed what the keyboard holds over the copy that was sent:
    // the copy comes back, unless a quit or another store came meanwhile.
    const StoredObject* filed = IOClass::StoredEntry(type, number);
    if (!onlyCopy || settled.holds != Holds::Other || !filed || Declaration_Module::NQ4OBJ.get() != store)
        return settled;
    const std::optional<QByteArray> held = LastFetchHeld(type, number);
    const bool none = !held || held->isEmpty();
    settled.kept = KeptText(type, number, ownName, none ? std::nullopt : std::optional<QString>(filed->DisplayName()));
    giveBack(type, number, own);
    return settled;
}

namespace {

// The editor's copy under a number, as it was before the keyboard was asked
// what it holds there.
struct CopyBefore {
    const NQ4Class* store = nullptr;
    QByteArray own;
};

CopyBefore copyBefore(int type, int number)
{
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    return {Declaration_Module::NQ4OBJ.get(), entry ? entry->DATA : QByteArray()};
}

// What the keyboard was found to hold, the editor's copy given back where the
// fetch filed the keyboard's object over it.
Checked keepCopy(int type, int number, const CopyBefore& before, const std::optional<QByteArray>& held)
{
    const Checked checked{true, held};
    const StoredObject* filed = IOClass::StoredEntry(type, number);
    if (before.own.isEmpty() || !filed || Declaration_Module::NQ4OBJ.get() != before.store)
        return checked;
    // The keyboard holds the very object of the copy: that copy is its own,
    // as after any reception.
    if (held && *held == before.own)
        return checked;
    giveBack(type, number, before.own);
    // The keyboard's word that it holds nothing there stands (lists show the
    // number empty); any other answer leaves the copy not read.
    if (!held || !held->isEmpty())
        Declaration_Module::NQ4OBJ->MarkUnread(type, number);
    return checked;
}

} // namespace

Checked CheckKeepingCopy(int type, int number)
{
    const CopyBefore before = copyBefore(type, number);
    if (Quitting() || !M_BAR_PN::FetchToCheck(type, number))
        return {};
    return keepCopy(type, number, before, LastFetchHeld(type, number));
}

CheckedMany CheckKeepingCopies(const std::vector<std::pair<int, int>>& numbers)
{
    CheckedMany result;
    result.checked.resize(numbers.size());
    if (Quitting())
        return result;
    // Only the kinds the progress panel fetches are asked about.
    std::vector<M_BAR_PN::Asked> asked;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (M_BAR_PN::FetchCodeFor(numbers[i].first) != 0) {
            asked.push_back({numbers[i].first, numbers[i].second});
            at.push_back(i);
        }
    }
    if (asked.empty())
        return result;
    // Each number's copy is taken just before it is asked about, and given
    // back as soon as its answer is in: the copy stands in the store for
    // every moment a quit could save it.
    CopyBefore before;
    M_BAR_PN::Checks checks(asked, [&](std::size_t index, const std::optional<QByteArray>& held) {
        const auto& [type, number] = numbers[at[index]];
        result.checked[at[index]] = keepCopy(type, number, before, held);
        if (index + 1 < asked.size())
            before = copyBefore(asked[index + 1].type, asked[index + 1].number);
    });
    before = copyBefore(asked.front().type, asked.front().number);
    M_BAR_PN::FetchAllToCheck(checks);
    result.stopped = checks.Stopped();
    result.asked = int(checks.Answers());
    result.toAsk = int(asked.size());
    return result;
}

QString KeptText(int type, int number, const QString& own, const std::optional<QString>& keyboards)
{
    const QString theirs = !keyboards            ? QStringLiteral("nothing")
                           : keyboards->isEmpty() ? QStringLiteral("another object")
                                                  : QLatin1Char('"') + *keyboards + QLatin1Char('"');
    const QString ours = own.isEmpty() ? QString() : QStringLiteral(" \"") + own + QLatin1Char('"');
    return QStringLiteral("The keyboard holds %1 under %2; the editor keeps its own%3 there.")
        .arg(theirs, IOClass::ObjectLabel(type, number), ours);
}

Holds StoredEditBuffer(const QByteArray& name, const QByteArray& before, const QByteArray& held)
{
    if (!namedAs(held, name))
        return Holds::Other;
    if (!namedAs(before, name) || held != before)
        return Holds::Written;
    return Holds::Unknown;
}

Outcome SettleLastStore(int objectType)
{
    using Write_Module::LastStore;
    const Write_Module::StoreAnswer sent = LastStore;
    const auto answered = [](const Write_Module::StoreAnswer& store) {
        return store.status == DumpStatus::Acknowledged;
    };
    if (!sent.owed)
        return answered(sent) ? Outcome::Acknowledged : Outcome::Refused;
    const Holds holds = AskKeyboard(objectType, sent.number, [&sent](const QByteArray& held) {
        return StoredEditBuffer(sent.name, sent.before, held);
    });
    // The keyboard answers in order: a late answer to the store that came
    // while it was asked says what became of the store, and what the fetch
    // brought is the keyboard's copy after it.
    const bool sameStore = LastStore.type == sent.type && LastStore.number == sent.number
        && LastStore.source == sent.source;
    if (sameStore && !LastStore.owed)
        return answered(LastStore) ? Outcome::Held : Outcome::Refused;
    if (sameStore)
        LastStore.owed = false;
    switch (holds) {
    case Holds::Written: return Outcome::Held;
    case Holds::Other: return Outcome::NotHeld;
    case Holds::Unknown: break;
    }
    return Outcome::Unsettled;
}

Holds ReadBack(int dumpType, int number, const std::optional<QByteArray>& held)
{
    Write_Module::StoreAnswer& store = Write_Module::LastStore;
    if (store.type != dumpType || store.number != number)
        return Holds::Unknown;
    if (!store.owed)
        return store.status == DumpStatus::Acknowledged ? Holds::Written : Holds::Other;
    store.owed = false;
    return held ? StoredEditBuffer(store.name, store.before, *held) : Holds::Unknown;
}

} // namespace StoreSettle
