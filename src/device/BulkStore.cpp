#include "device/BulkStore.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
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
    QStringList ranges;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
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
    std::vector<std::pair<int, std::vector<int>>> kinds;
    for (const Target& target : plan) {
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == target.type; });
        if (kind == kinds.end())
            kind = kinds.insert(kinds.end(), {target.type, {}});
        kind->second.push_back(target.number);
    }
    QStringList parts;
    for (auto& [type, numbers] : kinds) {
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

// The name an image carries, as a list shows it; none for an algorithm.
QString nameOf(int type, const QByteArray& image)
{
    if (type == TransferType::Algorithm)
        return QString();
    StoredObject named;
    named.DATA = image;
    return named.DisplayName().trimmed();
}

Occupant found(const Target& target, const QByteArray& held)
{
    if (held.isEmpty())
        return {Holds::Nothing, {}};
    if (held == target.image)
        return {Holds::Same, {}};
    return {Holds::Unseen, nameOf(target.type, held)};
}

} // namespace

std::vector<Target> Plan(const std::function<void()>& fill)
{
    std::vector<Target> plan;
    std::set<std::pair<int, int>> planned;
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    const bool sending = Write_Module::SendSpoolON;
    const auto restore = qScopeGuard([&] {
        StoredObjectQueue::Planned = nullptr;
        Write_Module::SendSpool = queue;
        Write_Module::SendSpoolON = sending;
    });
    StoredObjectQueue::Planned = [&](int type, int number, const QByteArray& name, const QByteArray& image) {
        if (planned.insert({type, number}).second)
            plan.push_back({type, number, name, image});
    };
    fill();
    return plan;
}

std::vector<Occupant> Occupants(const std::vector<Target>& plan)
{
    std::vector<Occupant> occupants(plan.size());
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    std::vector<std::size_t> unread;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Target& target = plan[i];
        const StoredObject* entry = IOClass::StoredEntry(target.type, target.number);
        if (!store || !store->Read(target.type, target.number)) {
            unread.push_back(i);
            continue;
        }
        if (!entry || !entry->OK())
            occupants[i] = {Holds::Nothing, {}};
        else if (entry->DATA == target.image)
            occupants[i] = {Holds::Same, {}};
        else
            occupants[i] = {Holds::Listed, nameOf(target.type, entry->DATA)};
    }
    // One number after another, each its own fetch: a keyboard that leaves
    // one unanswered is silent, and the rest is not asked.
    const bool ask = int(unread.size()) <= AskedAtMost;
    bool silent = false;
    for (const std::size_t i : unread) {
        const Target& target = plan[i];
        if (!ask || StoreSettle::Quitting()) {
            occupants[i] = {Holds::NotAsked, {}};
            continue;
        }
        if (silent) {
            occupants[i] = {Holds::NoAnswer, {}};
            continue;
        }
        const StoreSettle::Checked checked = StoreSettle::CheckKeepingCopy(target.type, target.number);
        if (!checked.asked) {
            occupants[i] = {Holds::NotAsked, {}};
        } else if (!checked.held) {
            occupants[i] = {Holds::NoAnswer, {}};
            silent = true;
        } else {
            occupants[i] = found(target, *checked.held);
        }
    }
    return occupants;
}

QString Question(const std::vector<Target>& plan, const std::vector<Occupant>& occupants)
{
    QStringList unseen, listedThere;
    int same = 0, notAsked = 0, noAnswer = 0;
    for (std::size_t i = 0; i < plan.size() && i < occupants.size(); ++i) {
        switch (occupants[i].holds) {
        case Holds::Nothing: break;
        case Holds::Listed: listedThere << label(plan[i], occupants[i].name); break;
        case Holds::Same: ++same; break;
        case Holds::Unseen: unseen << label(plan[i], occupants[i].name); break;
        case Holds::NotAsked: ++notAsked; break;
        case Holds::NoAnswer: ++noAnswer; break;
        }
    }
    QStringList lines{QStringLiteral("This stores in the keyboard %1.").arg(kindsText(plan))};
    if (!unseen.isEmpty())
        lines << (unseen.size() == 1
                      ? QStringLiteral("Under 1 of these numbers the keyboard holds an object the editor had never "
                                       "read, which it replaces: %1.")
                            .arg(unseen[0])
                      : QStringLiteral("Under %1 of these numbers the keyboard holds objects the editor had never "
                                       "read, which it replaces: %2.")
                            .arg(unseen.size())
                            .arg(listed(unseen)));
    if (!listedThere.isEmpty())
        lines << QStringLiteral("It %1replaces %2 the editor lists there: %3.")
                     .arg(unseen.isEmpty() ? QString() : QStringLiteral("also "))
                     .arg(listedThere.size())
                     .arg(listed(listedThere));
    if (notAsked > 0)
        lines << QStringLiteral("The editor never read %1 of these numbers, and the keyboard was not asked what it "
                                "holds there: whatever that is, is replaced unseen.")
                     .arg(notAsked);
    if (noAnswer > 0)
        lines << QStringLiteral("The keyboard did not say what it holds under %1 of these numbers: whatever that is, "
                                "is replaced unseen.")
                     .arg(noAnswer);
    if (same > 0)
        lines << QStringLiteral("Under %1 of these numbers the keyboard already holds what is stored there.").arg(same);
    if (unseen.isEmpty() && listedThere.isEmpty() && notAsked == 0 && noAnswer == 0)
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

bool MayStore(const std::vector<Target>& plan)
{
    if (StoreSettle::Quitting())
        return false;
    const std::vector<Occupant> occupants = Occupants(plan);
    if (StoreSettle::Quitting())
        return false;
    return Dialogs::ask(Question(plan, occupants), Dialogs::Buttons::YesNo) == Dialogs::Yes;
}

bool Send(const std::function<void()>& fill)
{
    const std::vector<Target> plan = Plan(fill);
    if (plan.empty()) {
        fill();
        return true;
    }
    if (!MayStore(plan))
        return false;
    const std::shared_ptr<SpoolClass> before = Write_Module::SendSpool;
    fill();
    // A queue still running (no progress window to wait in), or one that
    // told its end, is not told again.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue || queue == before || queue->Running() || queue->Told() || StoreSettle::Quitting())
        return true;
    const SpoolClass::Tally tally = queue->LastTally();
    if (queue->Completed())
        Dialogs::message(StoredText(plan));
    else if (tally.units > 0)
        Dialogs::message(StoppedText(tally.stored, tally.units));
    return true;
}

} // namespace BulkStore
