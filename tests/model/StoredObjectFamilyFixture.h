#pragma once

// Images of the simpler stored kinds and a whole-keyboard store with a send
// queue, for the tests of the stored-object family.

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace family_fixture {

// A name as the keyboard sends it: filled up with blanks to 20 bytes.
inline QByteArray blankName(const QByteArray& name) { return name.leftJustified(20, ' ', true); }

// The name, then body bytes 0, 1, 2 ... up to a whole image of size bytes.
inline QByteArray image(const QByteArray& name, int size)
{
    QByteArray bytes = blankName(name);
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append(char(i % 251));
    return bytes.left(size);
}

// An arpeggiator preset: the name, then a block with the mode at block byte
// 41 and the step count at block byte 51, as long as bodyLength.
inline QByteArray arpImage(const QByteArray& name, int mode, int steps, int bodyLength)
{
    QByteArray bytes = blankName(name) + QByteArray(bodyLength, '\0');
    if (bytes.size() > 61)
        bytes[61] = char(mode);
    if (bytes.size() > 71)
        bytes[71] = char(steps);
    return bytes;
}

// An FX preset of algorithm number alg (bytes 22 and 23).
inline QByteArray fxPresetImage(const QByteArray& name, int alg)
{
    QByteArray bytes = image(name, 40);
    bytes[22] = char(alg / 256);
    bytes[23] = char(alg % 256);
    return bytes;
}

// What a queue holds, entry by entry.
struct QueueEntries {
    QList<QByteArray> messages;
    QStringList descriptions;
    QList<int> kinds;
    bool operator==(const QueueEntries&) const = default;
};
inline QueueEntries entriesOf(const SpoolClass& queue) { return {queue.Item, queue.ItemDesc, queue.itemType}; }

inline void PrintTo(const QueueEntries& q, std::ostream* out)
{
    *out << q.messages.size() << " entries:";
    for (qsizetype i = 0; i < q.messages.size(); ++i)
        *out << " [" << q.kinds[i] << " '" << q.descriptions[i].toStdString() << "' "
             << q.messages[i].toHex().left(40).toStdString() << "]";
}

// The entries the object-transfer engine queues for one object.
inline QueueEntries transferOf(const QByteArray& body, const QByteArray& name, int type, int number,
                               const QString& description)
{
    const std::shared_ptr<SpoolClass> saved = Write_Module::SendSpool;
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    IOClass().SPOOL_OBJECT(body, name, type, number, description);
    const QueueEntries entries = entriesOf(*Write_Module::SendSpool);
    Write_Module::SendSpool = saved;
    return entries;
}

// A whole-keyboard store, the object-transfer handler and an empty current
// send queue; the small progress window records what it was shown.
class StoreWithQueue : public ::testing::Test {
protected:
    // The keyboard's ports, which every write needs.
    keyboard_ports::Installed ports;
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            shown.push_back({mode, entriesOf(queue), &queue});
        });
    }
    void TearDown() override
    {
        removeProgressStandIn(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        Declaration_Module::NQ4OBJ.reset();
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static SpoolClass& queue() { return *Write_Module::SendSpool; }

    struct Shown {
        int mode;
        QueueEntries entries;
        const SpoolClass* queue;
    };
    std::vector<Shown> shown;
};

} // namespace family_fixture
