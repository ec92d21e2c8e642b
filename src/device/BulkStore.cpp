/*
 * Stores a batch of objects in the keyboard after one question that covers them all. Send runs the
 * caller's fill twice: first inside Plan, where a hook lists what would be queued, then for real
 * once MayStore has given its clearance. In between, Occupants finds what is known under each
 * planned number, from the keyboard or from the editor's copy, and Question words it for the user.
 * The findings run parallel to the plan, index by index, and the closing message names the plan as
 * well, so fill has to queue the same objects both times.
 */
#include "device/BulkStore.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObject.h"
#include "model/StoredObjectQueue.h"
#include "platform/Dialogs.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <set>
#include <utility>

namespace BulkStore {

namespace {

// Names a sentence lists before it counts the rest, and ranges of numbers.
constexpr int NamesShown = 5;
constexpr int RangesShown = 4;

QString listed(const QStringList& names)
{
    QString text = names.mid(0, NamesShown).join(QStringLiteral(", "));
    if (names.size() > NamesShown)
        text += QStringLiteral(" and %1 more").arg(names.size() - NamesShown);
    return text;
}

// "1025 to 1042, 1050": the numbers in their order, runs joined.
QString numbersText(const std::vector<int>& numbers)
{
    // Expects ascending numbers: runs are found by comparing neighbours, so 1025, 1026, 1027,
    // 1030, 1031 reads "1025 to 1027, 1030, 1031".
    QStringList ranges;
    // Counts the numbers put into words; it outlives the loop's i, which is gone after the break.
    std::size_t shown = 0;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        // The limit is on ranges, the remainder in numbers: 1, 3, 5, 7, 9, 10 shows four ranges
        // and then "and 2 more".
        if (int(ranges.size()) == RangesShown)
            break;
        // Two numbers in a row read better apart.
        if (end == i + 1)
            ranges << QString::number(numbers[i]) + QStringLiteral(", ") + QString::number(numbers[end]);
        else
            ranges << (end == i ? QString::number(numbers[i])
                                : QStringLiteral("%1 to %2").arg(numbers[i]).arg(numbers[end]));
        shown = end + 1;
        i = end + 1;
    }
    QString text = ranges.join(QStringLiteral(", "));
    if (shown < numbers.size())
        text += QStringLiteral(" and %1 more").arg(numbers.size() - shown);
    return text;
}

// "1 Multi (1100), 2 Programs (1030, 1031) and 1 Algorithm (2000)": the kinds
// in the order the plan first names them.
QString kindsText(const std::vector<Target>& plan)
{
    // A list rather than a map, which would order the kinds by type number.
    std::vector<std::pair<int, std::vector<int>>> kinds;
    for (const Target& target : plan) {
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == target.type; });
        // insert may move the list's storage, so kind is taken anew from its result.
        if (kind == kinds.end())
            kind = kinds.insert(kinds.end(), {target.type, {}});
        kind->second.push_back(target.number);
    }
    QStringList parts;
    for (auto& [type, numbers] : kinds) {
        // The plan keeps the order in which fill queued, while numbersText needs the numbers
        // sorted.
        std::sort(numbers.begin(), numbers.end());
        parts << IOClass::CountLabel(type, int(numbers.size())) + QStringLiteral(" (") + numbersText(numbers)
                + QLatin1Char(')');
    }
    if (parts.isEmpty())
        return QStringLiteral("nothing");
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString label(const Target& target, const QString& name)
{
    const QString object = IOClass::ObjectLabel(target.type, target.number);
    return name.isEmpty() ? object : object + QStringLiteral(" \"") + name + QLatin1Char('"');
}

// What the keyboard said it holds under the target's number.
Occupant found(const Target& target, const QByteArray& held)
{
    // Empty bytes are an answer, namely that nothing is there; a missing answer is sorted out in
    // Occupants before this is called.
    if (held.isEmpty())
        return {Holds::Nothing, {}};
    if (held == target.image)
        return {Holds::Same, {}};
    return {Holds::Other, StoreSettle::NameOf(target.type, held)};
}

// What the editor's copy lists under the target's number, as last read.
Occupant listedThere(const Target& target)
{
    const StoredObject* entry = IOClass::StoredEntry(target.type, target.number);
    if (!entry || !entry->OK())
        return {Holds::ListedNothing, {}};
    if (entry->DATA == target.image)
        return {Holds::ListedSame, {}};
    return {Holds::Listed, StoreSettle::NameOf(target.type, entry->DATA)};
}

// "Program 1025 "Kbd Piano", Program 1026 "Old""; every name where all are
// to be named, the first few and a count otherwise.
QString namesText(const QStringList& names, bool all)
{
    return all ? names.join(QStringLiteral(", ")) : listed(names);
}

} // namespace

std::vector<Target> Plan(const std::function<void()>& fill)
{
    std::vector<Target> plan;
    std::set<std::pair<int, int>> planned;
    // fill may put another queue and flag in place even in this rehearsal, so both are remembered
    // and put back.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    const bool sending = Write_Module::SendSpoolON;
    // Runs on every way out, an exception from fill included. The hook holds references to plan
    // and planned, and as the guard is declared after them it clears the hook before they go.
    const auto restore = qScopeGuard([&] {
        StoredObjectQueue::Planned = nullptr;
        Write_Module::SendSpool = queue;
        Write_Module::SendSpoolON = sending;
    });
    StoredObjectQueue::Planned = [&](int type, int number, const QByteArray& name, const QByteArray& image) {
        // A number queued twice is planned once, with the image it came with first, so that no
        // number is counted or asked about twice.
        if (planned.insert({type, number}).second)
            plan.push_back({type, number, name, image});
    };
    fill();
    return plan;
}

Findings Occupants(const std::vector<Target>& plan)
{
    Findings findings;
    findings.occupants.resize(plan.size());
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    // Whether each number was read, taken before the asking: an answer that
    // the keyboard holds another object there makes the number unread.
    std::vector<bool> read(plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i)
        read[i] = store && store->Read(plan[i].type, plan[i].number);
    const std::size_t unread = std::size_t(std::count(read.begin(), read.end(), false));
    // Asking can cost a wait per number, so there are three cases. Were the limit 10, a plan of 8
    // would be asked about whole, one of 50 with 6 unread numbers about those 6, and one of 50
    // with 20 unread about none.
    const bool askAll = plan.size() <= std::size_t(AskedAtMost);
    const bool askUnread = askAll || unread <= std::size_t(AskedAtMost);
    std::vector<std::pair<int, int>> numbers;
    // The plan index behind each number asked: if entries 2 and 5 are asked about, at is {2, 5}
    // and the second answer belongs to entry 5.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (askAll || (!read[i] && askUnread)) {
            numbers.emplace_back(plan[i].type, plan[i].number);
            at.push_back(i);
        }
    }
    const StoreSettle::CheckedMany checked = numbers.empty() || StoreSettle::Quitting()
                                                 ? StoreSettle::CheckedMany{}
                                                 : StoreSettle::CheckKeepingCopies(numbers);
    std::vector<const StoreSettle::Checked*> answers(plan.size(), nullptr);
    // There can be fewer results than numbers, as when a quit keeps the asking from starting; the
    // entries left over stay null.
    for (std::size_t k = 0; k < at.size() && k < checked.checked.size(); ++k)
        answers[at[k]] = &checked.checked[k];
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const StoreSettle::Checked* answer = answers[i];
        // The keyboard's word comes before the editor's copy: a number asked about without an
        // answer becomes NoAnswer even where the copy lists an object. The copy serves for numbers
        // read but not asked about, and NotAsked is left for the rest.
        if (answer && answer->asked)
            findings.occupants[i] = answer->held ? found(plan[i], *answer->held) : Occupant{Holds::NoAnswer, {}};
        else
            findings.occupants[i] = read[i] ? listedThere(plan[i]) : Occupant{Holds::NotAsked, {}};
    }
    findings.stopped = checked.stopped;
    findings.asked = checked.asked;
    findings.toAsk = checked.toAsk;
    return findings;
}

QString Question(const std::vector<Target>& plan, const std::vector<Occupant>& occupants)
{
    QStringList others, listedOthers, silent;
    // answered counts just the numbers where the keyboard said it holds nothing or the same; Other
    // is an answer as well but stays out of it.
    int same = 0, listedSame = 0, listedNothing = 0, notAsked = 0, answered = 0;
    for (std::size_t i = 0; i < plan.size() && i < occupants.size(); ++i) {
        switch (occupants[i].holds) {
        case Holds::Nothing: ++answered; break;
        case Holds::Same: ++same; ++answered; break;
        case Holds::Other: others << label(plan[i], occupants[i].name); break;
        case Holds::NoAnswer: silent << label(plan[i], QString()); break;
        case Holds::ListedNothing: ++listedNothing; break;
        case Holds::ListedSame: ++listedSame; break;
        case Holds::Listed: listedOthers << label(plan[i], occupants[i].name); break;
        case Holds::NotAsked: ++notAsked; break;
        }
    }
    const int listedCount = listedNothing + listedSame + int(listedOthers.size());
    QStringList lines{QStringLiteral("This stores in the keyboard %1.").arg(kindsText(plan))};
    // What the keyboard said is named whole: it was asked about few numbers.
    if (!others.isEmpty())
        lines << (others.size() == 1
                      ? QStringLiteral("Under 1 of these numbers the keyboard holds another object, which it "
                                       "replaces: %1.")
                            .arg(others[0])
                      : QStringLiteral("Under %1 of these numbers the keyboard holds other objects, which it "
                                       "replaces: %2.")
                            .arg(others.size())
                            .arg(namesText(others, true)));
    if (same > 0)
        lines << QStringLiteral("Under %1 of these numbers the keyboard already holds what is stored there.").arg(same);
    if (!listedOthers.isEmpty())
        lines << (listedOthers.size() == 1
                      ? QStringLiteral("Under 1 of these numbers the editor lists another object, as last read: %1.")
                            .arg(listedOthers[0])
                      : QStringLiteral("Under %1 of these numbers the editor lists other objects, as last read: %2.")
                            .arg(listedOthers.size())
                            .arg(namesText(listedOthers, false)));
    if (listedSame > 0)
        lines << QStringLiteral("Under %1 of these numbers the editor lists what is stored there, as last read.")
                     .arg(listedSame);
    if (listedNothing > 0)
        lines << QStringLiteral("Under %1 of these numbers the editor lists nothing, as last read.").arg(listedNothing);
    if (listedCount > 0)
        lines << QStringLiteral("The keyboard was not asked about the %1 numbers the editor read: whatever it holds "
                                "there now is replaced.")
                     .arg(listedCount);
    if (notAsked > 0)
        lines << QStringLiteral("The editor never read %1 of these numbers, and the keyboard was not asked what it "
                                "holds there: whatever that is, is replaced unseen.")
                     .arg(notAsked);
    if (!silent.isEmpty())
        lines << QStringLiteral("The keyboard did not say what it holds under %1 of these numbers (%2): whatever that "
                                "is, is replaced unseen.")
                     .arg(silent.size())
                     .arg(listed(silent));
    // Holds just when the keyboard itself reported nothing or the same object under each planned
    // number, say 3 empty and 2 same of 5. One listed, silent or unasked number is enough to leave
    // the line out.
    if (answered == int(plan.size()))
        lines << QStringLiteral("Nothing the keyboard holds is replaced.");
    lines << QStringLiteral("Store them?");
    return lines.join(QLatin1Char('\n'));
}

QString StoredText(const std::vector<Target>& plan)
{
    return QStringLiteral("The keyboard stored %1.").arg(kindsText(plan));
}

QString StoppedText(int stored, int units)
{
    return QStringLiteral("The transmission was stopped before its end: the keyboard acknowledged %1 of the %2 "
                          "objects; the others are not known to be stored.")
        .arg(stored)
        .arg(units);
}

QString StoppedAskingText(int asked, int toAsk)
{
    return QStringLiteral("Nothing was stored: the asking of what the keyboard holds was stopped after %1 of the %2 "
                          "numbers.")
        .arg(asked)
        .arg(toAsk);
}

// Each refusal returns an empty clearance, which Send reads as not to store.
StoreGate::Clearance MayStore(const std::vector<Target>& plan)
{
    if (StoreSettle::Quitting())
        return {};
    // Nothing is asked of a keyboard no port reaches: each number would wait
    // out its silence before the send is refused all the same.
    if (PortWatch::RefuseWhileGone(PortWatch::Refused::Sent))
        return {};
    const Findings findings = Occupants(plan);
    // A quit may have begun while Occupants waited for answers, and no dialog should open then.
    if (StoreSettle::Quitting())
        return {};
    // After a stop the findings are incomplete, so the question is not put at all.
    if (findings.stopped) {
        Dialogs::message(StoppedAskingText(findings.asked, findings.toAsk));
        return {};
    }
    if (Dialogs::ask(Question(plan, findings.occupants), Dialogs::Buttons::YesNo) != Dialogs::Yes)
        return {};
    // The question named every number it stores, and what is known there.
    StoreGate::Clearance cleared;
    for (const Target& target : plan)
        cleared.Cover(target.type, target.number);
    cleared.MarkAsked();
    return cleared;
}

// False means that nothing was sent because the clearance was refused. True says only that fill
// ran, not that the keyboard stored everything.
bool Send(const std::function<void()>& fill)
{
    const std::vector<Target> plan = Plan(fill);
    // With nothing planned there is nothing to ask about, but fill still runs.
    if (plan.empty()) {
        fill();
        return true;
    }
    const StoreGate::Clearance cleared = MayStore(plan);
    if (!cleared)
        return false;
    // Taken after Plan has put the old queue back, so a different pointer afterwards means that
    // fill started a queue. Holding the old one also keeps its address from being reused by the
    // new.
    const std::shared_ptr<SpoolClass> before = Write_Module::SendSpool;
    fill();
    // A queue still running (no progress window to wait in), or one that
    // told its end, is not told again.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue || queue == before || queue->Running() || queue->Told() || StoreSettle::Quitting())
        return true;
    // An unfinished queue with no units in its tally gets no message.
    const SpoolClass::Tally tally = queue->LastTally();
    if (queue->Completed())
        Dialogs::message(StoredText(plan));
    else if (tally.units > 0)
        Dialogs::message(StoppedText(tally.stored, tally.units));
    return true;
}

} // namespace BulkStore
