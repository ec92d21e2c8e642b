#include "device/SpoolClass.h"

#include "midi/MIDI_Module.h"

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

void SpoolClass::Start(int startMode)
{
    if (Item.isEmpty() || running)
        return;
    mode = startMode;
    running = true;
    Write_Module::SendSpoolON = true;
    current = 0;
    sendCurrent();
    if (!ShowProgress)
        return;
    // Keeps the queue alive while the window runs, even when a new queue
    // replaces it in Write_Module::SendSpool meanwhile.
    const std::shared_ptr<SpoolClass> self = Write_Module::SendSpool.get() == this
        ? Write_Module::SendSpool
        : std::shared_ptr<SpoolClass>();
    ShowProgress(*this, mode);
    if (running)
        Cancel();
    Item.clear();
    ItemDesc.clear();
    itemType.clear();
    Acknowledged.clear();
}

void SpoolClass::Acknowledge()
{
    if (!running || current < 0 || current >= Count())
        return;
    Acknowledged[current] = true;
    if (++current < Count()) {
        sendCurrent();
        return;
    }
    end();
}

void SpoolClass::Cancel()
{
    if (running)
        end();
}

void SpoolClass::Abandon()
{
    if (running) {
        Cancel();
        return;
    }
    end();
    Item.clear();
    ItemDesc.clear();
    itemType.clear();
    Acknowledged.clear();
}

void SpoolClass::sendCurrent()
{
    MIDI_Module::Send_sysex(Item[current]);
}

void SpoolClass::end()
{
    if (running)
        Write_Module::SendSpoolON = false;
    running = false;
    // Newest first, so an object queued twice gets back the image it had
    // before the first time.
    for (qsizetype i = undos.size() - 1; i >= 0; --i) {
        const Undo& undo = undos[i];
        bool received = undo.first <= undo.last;
        for (int entry = undo.first; received && entry <= undo.last; ++entry)
            received = entry >= 0 && entry < Count() && Acknowledged[entry];
        if (!received)
            undo.action();
    }
    undos.clear();
}
