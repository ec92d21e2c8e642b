#include "device/SpoolClass.h"

#include "device/Error_Handlers.h"
#include "device/IOClass.h"
#include "device/StoreSettle.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/Dialogs.h"

#include <QTimer>

// Which answers belong to the entry on its way, and what the queue does when
// none comes: the entry is sent again, and after the last repeat the run ends
// with a report of what the keyboard stored.

namespace {

// A dump message carries its address (type, number high and low, source,
// part, index) from this byte on; the keyboard's status reply echoes it.
constexpr int AddressAt = 5;
constexpr int AddressBytes = 6;
// The object-transfer marker, at the same byte.
constexpr char ObjectMarker = char(0x5A);
// Names a report lists of each kind before it counts the rest.
constexpr int NamesShown = 5;

bool isObjectMessage(const QByteArray& message)
{
    return message.size() > AddressAt && message[AddressAt] == ObjectMarker;
}

std::optional<IOClass::Message> objectMessage(const QByteArray& message)
{
    return isObjectMessage(message) ? IOClass::ParseMessage(message) : std::nullopt;
}

bool sameObject(const IOClass::Message& a, const IOClass::Message& b)
{
    return a.type == b.type && a.number == b.number;
}

QString listed(const QStringList& names)
{
    if (names.isEmpty())
        return QStringLiteral("none");
    QString text = names.mid(0, NamesShown).join(QStringLiteral(", "));
    if (names.size() > NamesShown)
        text += QStringLiteral(" and %1 more").arg(names.size() - NamesShown);
    return text;
}

} // namespace

bool SpoolClass::AnswersEntryInFlight(const QByteArray& block) const
{
    if (!running || refused || !outstanding)
        return false;
    const int current = Current();
    if (current < 0 || current >= Count())
        return false;
    const QByteArray& sent = Item[current];
    if (isObjectMessage(sent) || sent.size() < AddressAt + AddressBytes)
        return false;
    return Error_Handlers::CompareERR(block, sent.mid(AddressAt, AddressBytes));
}

int SpoolClass::unitStart(int index) const
{
    const std::optional<IOClass::Message> at = objectMessage(Item[index]);
    if (!at)
        return index;
    // An object's slices and save follow its prepare: the keyboard takes them
    // only as parts of the object that prepare announced.
    for (int i = index; i >= 0; --i) {
        const std::optional<IOClass::Message> earlier = objectMessage(Item[i]);
        if (!earlier || !sameObject(*earlier, *at))
            break;
        if (earlier->code == IOClass::CodePrepare)
            return i;
    }
    return index;
}

int SpoolClass::unitEnd(int start) const
{
    const std::optional<IOClass::Message> first = objectMessage(Item[start]);
    if (!first || first->code != IOClass::CodePrepare)
        return start;
    int end = start;
    for (int i = start + 1; i < Count(); ++i) {
        const std::optional<IOClass::Message> next = objectMessage(Item[i]);
        if (!next || !sameObject(*next, *first) || next->code == IOClass::CodePrepare)
            break;
        end = i;
        if (next->code == IOClass::CodeSave || next->code == IOClass::CodeSaveAs)
            break;
    }
    return end;
}

void SpoolClass::RepeatTimer_Action()
{
    if (!running || refused || !outstanding)
        return;
    const int current = Current();
    if (current < 0 || current >= Count())
        return;
    // While the keyboard's ports are gone nothing is sent again and no try
    // is spent: the run waits for them, as a reception does, and once they
    // are back the entry goes again with its tries counted afresh, the
    // keyboard having taken nothing of it meanwhile.
    if (PortWatch::PortsGone()) {
        if (!waitingForPorts && Stat) {
            shownBeforeWait = Stat->Caption();
            Stat->SetCaption(QLatin1String(PortWatch::WaitingForPorts));
        }
        waitingForPorts = true;
        repeatTimer->start(PortWatch::WatchPeriod);
        return;
    }
    if (waitingForPorts) {
        waitingForPorts = false;
        repeatedFrom = -1;
        if (Stat)
            Stat->SetCaption(shownBeforeWait);
    }
    const int from = unitStart(current);
    const int tries = from == repeatedFrom ? repeats : 0;
    if (tries >= MaxRepeats) {
        fail(current);
        return;
    }
    repeatedFrom = from;
    repeats = tries + 1;
    // An object goes again from its prepare, which makes the keyboard drop
    // whatever it took of the object, so no slice arrives twice. What was
    // acknowledged of it counts again only once acknowledged anew.
    for (int i = from; i < Count(); ++i)
        Acknowledged[i] = false;
    Pointer = from;
    // The keyboard may have gone and come back unseen since the entry went.
    PortWatch::OpenAgain();
    sendNext();
}

void SpoolClass::fail(int unanswered)
{
    Report told = gather(unanswered, true);
    told.headline = QStringLiteral("The keyboard did not acknowledge %1 after %2 tries; the transmission was stopped.")
                        .arg(unitName(unitStart(unanswered)), QString::number(MaxRepeats + 1));
    stop(std::move(told));
}

QString SpoolClass::unitName(int start) const
{
    const int end = unitEnd(start);
    for (int i = start; i <= end; ++i) {
        const QString name = ItemDesc.value(i).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("message %1").arg(start + 1);
}

SpoolClass::Report SpoolClass::gather(int entry, bool unanswered) const
{
    Report told;
    const int doubtful = unanswered ? unitStart(entry) : -1;
    for (int start = 0; start < Count();) {
        const int end = unitEnd(start);
        bool received = true;
        for (int i = start; i <= end; ++i)
            received = received && Acknowledged.value(i);
        const QString name = unitName(start);
        (received ? told.stored : told.notStored).append(name);
        if (start == doubtful && !received) {
            told.doubtfulAt = int(told.notStored.size()) - 1;
            if (const std::optional<IOClass::Message> prepare = objectMessage(Item[start]);
                prepare && prepare->code == IOClass::CodePrepare) {
                told.type = prepare->type;
                told.number = prepare->number;
                told.name = prepare->name;
                // The object as the keyboard takes it: its slices in their
                // order, unpacked.
                for (int i = start + 1; i <= end; ++i) {
                    const std::optional<IOClass::Message> slice = objectMessage(Item[i]);
                    if (slice && slice->code == IOClass::CodeData)
                        told.data += MIDI_codec_Module::Data_Unpack(slice->packed);
                }
            }
        }
        start = end + 1;
    }
    return told;
}

void SpoolClass::stop(Report told)
{
    report = std::make_unique<Report>(std::move(told));
    // Ends the run as a cancel does (the store gives back what the keyboard
    // did not take) and closes the window; an answer arriving after this
    // reaches no run.
    Finish();
    if (!windowShown) {
        tell();
        followStored();
    }
}

void SpoolClass::tell()
{
    const std::unique_ptr<Report> told = std::move(report);
    if (!told)
        return;
    QStringList stored = told->stored;
    QStringList notStored = told->notStored;
    QStringList inDoubt;
    StoreSettle::SentSettled settled;
    if (told->doubtfulAt >= 0 && told->doubtfulAt < notStored.size()) {
        // Asked only now, with the run's window gone: the fetch runs a
        // window of its own, and its answer is filed over what the end of
        // the run gave back to the store, unless that is the very object
        // sent, which stays (SettleSent).
        const Report& sent = *told;
        if (sent.type != 0)
            settled = StoreSettle::SettleSent(sent.type, sent.number, sent.name, sent.data);
        const StoreSettle::Holds holds = settled.holds;
        // Every unit stored comes before the one in doubt: the run sends one
        // unit after another.
        if (holds == StoreSettle::Holds::Written) {
            stored.append(notStored.takeAt(told->doubtfulAt));
            heldAfterAll(sent.type, sent.number);
        }
        else if (holds == StoreSettle::Holds::Unknown)
            inDoubt.append(notStored.takeAt(told->doubtfulAt));
    }
    completed = !refused && notStored.isEmpty() && inDoubt.isEmpty();
    // A single object the keyboard turned out to hold: nothing went wrong
    // that the user needs to hear of.
    if (completed && stored.size() == 1)
        return;
    const QString total = QString::number(stored.size() + notStored.size() + inDoubt.size());
    QString text = told->headline + QLatin1Char('\n')
        + QStringLiteral("Stored (%1 of %2): %3").arg(QString::number(stored.size()), total, listed(stored))
        + QLatin1Char('\n')
        + QStringLiteral("Not stored (%1 of %2): %3").arg(QString::number(notStored.size()), total, listed(notStored));
    if (!inDoubt.isEmpty())
        text += QLatin1Char('\n')
            + QStringLiteral("May have been stored (%1 of %2): %3 (the keyboard did not say what it holds there)")
                  .arg(QString::number(inDoubt.size()), total, listed(inDoubt));
    if (!settled.kept.isEmpty())
        text += QLatin1Char('\n') + settled.kept;
    toldEnd = true;
    Dialogs::message(text);
}
