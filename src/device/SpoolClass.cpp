#include "device/SpoolClass.h"

#include "app/Declaration_Module_Objects.h"
#include "device/M_BAR_PNView.h"
#include "device/M_TRNView.h"
#include "device/StoreGate.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QTimer>

#include <algorithm>

SpoolClass::SpoolClass() = default;
SpoolClass::~SpoolClass() = default;

void SpoolClass::Add(const QByteArray& message, const QString& description, int kind)
{
    Item.append(message);
    ItemDesc.append(description);
    itemType.append(kind);
    Acknowledged.append(false);
}

void SpoolClass::AddUndo(int first, int last, std::function<void()> undo)
{
    if (undo)
        undos.append({first, last, std::move(undo)});
}

void SpoolClass::AddStored(int type, int number, int first, int last)
{
    storedObjects.append({type, number, first, last});
}

void SpoolClass::AddSent(int type, int number, int first, int last, const QByteArray& image)
{
    sentObjects.append({type, number, first, last, image});
}

int SpoolClass::keptBack(int from)
{
    for (int i = std::max(from, 0); i < Count(); ++i) {
        const std::optional<StoreGate::Target> target = StoreGate::TargetOf(Item[i]);
        if (!target)
            continue;
        if (!StoreGate::Admits(*target))
            return i;
        // The command that started the run may end before the run does: its
        // clearance goes with the run.
        clearance_.Join(StoreGate::Covering(*target));
    }
    return -1;
}

void SpoolClass::Follow(int type, int number, StoredChange::Change change, const StoredChange::Kept& kept)
{
    follows[{type, number}] = {change, kept};
}

void SpoolClass::heldAfterAll(int type, int number)
{
    for (Ended& object : ended)
        if (object.ifTaken.type == type && object.ifTaken.number == number)
            object.taken = true;
}

void SpoolClass::followStored()
{
    if (!ended.isEmpty()) {
        QList<StoredChange::Changed> changed;
        for (const Ended& object : std::exchange(ended, {})) {
            changed.append(object.ifTaken);
            // Given back: the store holds what it held before, which its
            // views show as they show what a reception brings; the edited
            // multi keeps what it holds, as the keyboard's edit multi does.
            if (!object.taken)
                changed.last() = {object.ifTaken.type, object.ifTaken.number, StoredChange::Change::Received, {}};
        }
        StoredChange::Many(changed);
    }
    if (const std::function<void(bool)> over = std::exchange(over_, {}))
        over(completed);
}

void SpoolClass::Start(int startMode)
{
    if (Item.isEmpty() || running || startMode < Large || startMode > Mixed)
        return;
    // Where no port reaches the keyboard nothing is sent: the user is told
    // at once, and the store gets back what it took as the entries were
    // queued.
    if (PortWatch::RefuseWhileGone(PortWatch::Refused::Sent)) {
        Abandon();
        return;
    }
    // A queue that would write a number nobody cleared sends nothing of it.
    if (const int kept = keptBack(0); kept >= 0) {
        Dialogs::message(StoreGate::RefusedText(*StoreGate::TargetOf(Item[kept])));
        Abandon();
        return;
    }
    mode = startMode;
    running = true;
    refused = false;
    completed = false;
    toldEnd = false;
    report.reset();
    repeatedFrom = -1;
    repeats = 0;
    waitingForPorts = false;
    Write_Module::SendSpoolON = true;
    Pointer = 0;
    // The pause is latched, yet the first entry goes out whatever it says.
    Update(0);
    sendNext();
    const bool small = mode == Small;
    if (!(small ? M_BAR_PNView::Slot.has(&M_BAR_PNView::Hooks::RunQueue)
                : M_TRNView::Slot.has(&M_TRNView::Hooks::RunQueue)))
        return;
    // Keeps the queue alive while the window runs, even when a new queue
    // replaces it in Write_Module::SendSpool meanwhile.
    const std::shared_ptr<SpoolClass> self = Write_Module::SendSpool.get() == this
        ? Write_Module::SendSpool
        : std::shared_ptr<SpoolClass>();
    windowShown = true;
    if (small)
        M_BAR_PNView::Slot.run(&M_BAR_PNView::Hooks::RunQueue, *this);
    else
        M_TRNView::Slot.run(&M_TRNView::Hooks::RunQueue, *this, mode);
    windowShown = false;
    if (running)
        Cancel();
    Clear();
    attached = false;
    Stat.clear();
    PBar.clear();
    // A run that ended early closed its window; the report follows it,
    // outside the window's modal showing, and then what the run stored.
    if (report)
        tell();
    followStored();
}

void SpoolClass::Attach(StaticText* stat, ProgressBar* bar)
{
    attached = true;
    Stat = stat;
    PBar = bar;
    const int shown = mode == Small && Count() > 1 ? 1 : 0;
    if (Stat && shown < ItemDesc.size())
        Stat->SetCaption(ItemDesc[shown]);
    if (PBar) {
        PBar->SetMaximum(Count());
        PBar->SetValue(0);
    }
}

void SpoolClass::Send()
{
    if (!running) {
        // No run of this queue: the acknowledgement belongs to nothing that
        // is sending. Entries being filled stay; they will be started.
        Write_Module::SendSpoolON = false;
        return;
    }
    if (refused)
        return;
    if (outstanding) {
        outstanding = false;
        if (repeatTimer)
            repeatTimer->stop();
        if (Pointer >= 1 && Pointer <= Count())
            Acknowledged[Pointer - 1] = true;
    }
    if (Pointer >= Count()) {
        if (PBar)
            PBar->SetValue(Count());
        Finish();
        return;
    }
    Update(Pointer);
    if (Paused)
        return;
    sendNext();
    showProgress(ItemDesc.value(Pointer - 1), Pointer - 1);
}

void SpoolClass::Finish()
{
    const bool close = attached;
    Write_Module::SendSpoolON = false;
    end();
    Clear();
    attached = false;
    Stat.clear();
    PBar.clear();
    // Closing the window ends its modal showing, so the Start waiting in it
    // returns, and follows what the run stored; without a window that is
    // done here, unless a report is still to settle what it left in doubt.
    if (close && mode == Small)
        M_BAR_PNView::Slot.run(&M_BAR_PNView::Hooks::CloseQueue);
    else if (close)
        M_TRNView::Slot.run(&M_TRNView::Hooks::CloseQueue);
    if (!windowShown && !report)
        followStored();
}

void SpoolClass::Contin()
{
    Pause = false;
    Paused = false;
    Send();
}

void SpoolClass::Refuse(const QString& reason)
{
    if (!running || refused)
        return;
    refused = true;
    const int current = Current();
    if (current < 0 || current >= Count()) {
        Finish();
        return;
    }
    Report told = gather(current, false);
    // One pass over the text: a name holding "%1" stays as it is.
    told.headline = QStringLiteral("The keyboard did not store %1 (%2); the transmission was stopped.")
                        .arg(unitName(unitStart(current)), reason);
    stop(std::move(told));
}

void SpoolClass::Clear()
{
    Item.clear();
    ItemDesc.clear();
    itemType.clear();
    Acknowledged.clear();
    Pointer = 0;
    outstanding = false;
    if (repeatTimer)
        repeatTimer->stop();
}

void SpoolClass::Update(int) { Paused = Pause; }

void SpoolClass::Cancel()
{
    if (running)
        end();
    if (!windowShown && !report)
        followStored();
}

void SpoolClass::Abandon()
{
    if (running) {
        Cancel();
        return;
    }
    end();
    Clear();
    followStored();
}

void SpoolClass::sendNext()
{
    if (!repeatTimer) {
        repeatTimer = std::make_unique<QTimer>();
        repeatTimer->setSingleShot(true);
        QObject::connect(repeatTimer.get(), &QTimer::timeout, repeatTimer.get(), [this] { RepeatTimer_Action(); });
    }
    // An entry added once the run had started was not looked at then: one
    // that writes a number neither read nor cleared stops the run instead.
    const std::optional<StoreGate::Target> target = StoreGate::TargetOf(Item[Pointer]);
    if (target && !StoreGate::Admits(*target)) {
        const int kept = Pointer++;
        refused = true;
        Report told = gather(kept, false);
        told.headline = StoreGate::RefusedText(*target) + QStringLiteral(" The transmission was stopped.");
        stop(std::move(told));
        return;
    }
    // Armed before the send: an answer handled within the send stops it.
    repeatTimer->start(AckTimeoutMs);
    outstanding = true;
    MIDI_Module::Send_sysex(Item[Pointer++]);
}

void SpoolClass::showProgress(const QString& text, int value)
{
    if (Stat)
        Stat->SetCaption(text);
    if (PBar)
        PBar->SetValue(value);
}

void SpoolClass::end()
{
    if (running)
        Write_Module::SendSpoolON = false;
    completed = running && !Acknowledged.isEmpty()
                && std::all_of(Acknowledged.begin(), Acknowledged.end(), [](bool acknowledged) { return acknowledged; });
    if (running) {
        const Report units = gather(-1, false);
        tally = {int(units.stored.size() + units.notStored.size()), int(units.stored.size())};
    }
    running = false;
    outstanding = false;
    if (repeatTimer)
        repeatTimer->stop();
    const auto received = [this](int first, int last) {
        bool all = first <= last;
        for (int entry = first; all && entry <= last; ++entry)
            all = entry >= 0 && entry < Count() && Acknowledged[entry];
        return all;
    };
    // Newest first, so an object queued twice gets back the image it had
    // before the first time.
    for (qsizetype i = undos.size() - 1; i >= 0; --i) {
        const Undo& undo = undos[i];
        if (!received(undo.first, undo.last))
            undo.action();
    }
    undos.clear();
    for (const StoredObject& object : storedObjects) {
        Ended sent{received(object.first, object.last), {object.type, object.number}};
        if (const auto follow = follows.find({object.type, object.number}); follow != follows.end()) {
            sent.ifTaken.change = follow->second.first;
            sent.ifTaken.kept = follow->second.second;
        }
        // An object queued twice ends once, as its last send left it.
        ended.removeIf([&object](const Ended& earlier) {
            return earlier.ifTaken.type == object.type && earlier.ifTaken.number == object.number;
        });
        ended.append(sent);
    }
    storedObjects.clear();
    follows.clear();
    clearance_ = {};
    // Taken whole while the store still holds what was queued: the number is
    // the keyboard's object.
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    for (const SentObject& object : std::exchange(sentObjects, {})) {
        const ::StoredObject* entry = store ? store->Entry(object.type, object.number) : nullptr;
        if (entry && received(object.first, object.last) && entry->DATA == object.image)
            KeyboardWord::Took(*store, object.type, object.number);
    }
}
