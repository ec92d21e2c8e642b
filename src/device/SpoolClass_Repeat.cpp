#include "device/SpoolClass.h"

#include "device/Error_Handlers.h"
#include "device/IOClass.h"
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
    sendNext();
}

void SpoolClass::fail(int unanswered)
{
    failure = failureReport(unanswered);
    // Ends the run as a cancel does (the store gives back what the keyboard
    // did not take) and closes the window; an acknowledgement arriving after
    // this reaches no run.
    Finish();
    if (!windowShown)
        Dialogs::message(failure);
}

QString SpoolClass::failureReport(int unanswered) const
{
    QStringList stored, notStored;
    QString unansweredName;
    for (int start = 0; start < Count();) {
        const int end = unitEnd(start);
        QString name;
        bool received = true;
        for (int i = start; i <= end; ++i) {
            if (name.isEmpty())
                name = ItemDesc.value(i).trimmed();
            received = received && Acknowledged.value(i);
        }
        if (name.isEmpty())
            name = QStringLiteral("message %1").arg(start + 1);
        if (unanswered >= start && unanswered <= end)
            unansweredName = name;
        (received ? stored : notStored).append(name);
        start = end + 1;
    }
    const QString total = QString::number(stored.size() + notStored.size());
    // One pass over the text: a name holding "%1" stays as it is.
    return QStringLiteral("The keyboard did not acknowledge %1 after %2 tries; the transmission was stopped.\n"
                          "Stored (%3 of %4): %5\n"
                          "Not stored (%6 of %4): %7")
        .arg(unansweredName, QString::number(MaxRepeats + 1), QString::number(stored.size()), total,
             listed(stored), QString::number(notStored.size()), listed(notStored));
}
