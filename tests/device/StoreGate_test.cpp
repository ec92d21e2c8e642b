// The store gate on the wire: a message that writes or deletes a stored
// number reaches the keyboard only where the number is read or a live
// clearance covers it; any other is kept back and the user told once. And a
// read mark holds the image it was set on, so any change of the copy leaves
// the number not read.
#include "DeviceWire.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/Master_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/StoreGate.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace store_gate {

using namespace device_wire;

class StoreGateOnTheWire : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        auto& store = *Declaration_Module::NQ4OBJ;
        // 1029 the keyboard's own; 1030 a copy the editor never read.
        store.ProgramsToWrite()[1029].DATA = nameField("Kbd 1029") + pattern(40);
        store.MarkRead(138, 1029);
        store.ProgramsToWrite()[1030].DATA = nameField("Copy 1030") + pattern(40, 1);
    }
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    VirtualMidiBackend backend;
    ScriptedDialogs dialogs;
};

TEST_F(StoreGateOnTheWire, AMessageForANumberNeitherReadNorClearedIsKeptBackAndTold)
{
    using namespace Model_Module;
    const QByteArray storeInto1030 = Dump_Print(1030, 2, 0, 0, 0, nameField("Mine").left(18) + F7, OpStore);
    const QByteArray deleteOf1030 = IOClass::DeleteMessage(138, 1030);
    const QString notStored = QStringLiteral(
        "Nothing was stored: the editor has not read what Program 1030 holds, and the keyboard was not asked about it.");
    const QString notDeleted = QStringLiteral(
        "Nothing was deleted: the editor has not read what Program 1030 holds, and the keyboard was not asked about "
        "it.");
    const struct {
        const char* what;
        QByteArray message;
        std::function<StoreGate::Clearance()> cleared;
        bool sent;
        QString told;
    } cases[] = {
        {"a store over the keyboard's own program", IOClass::SaveMessage(138, 1029), [] { return StoreGate::Clearance(); },
         true, {}},
        {"a store over a copy never read", storeInto1030, [] { return StoreGate::Clearance(); }, false, notStored},
        {"a delete of a copy never read", deleteOf1030, [] { return StoreGate::Clearance(); }, false, notDeleted},
        {"the same store, the user's Yes held", storeInto1030,
         [] { return StoreGate::Clearance::For(138, 1030, true); }, true, {}},
        {"a Yes about another number", storeInto1030, [] { return StoreGate::Clearance::For(138, 1031, true); }, false,
         notStored},
        {"a Yes about the same number of another kind", storeInto1030,
         [] { return StoreGate::Clearance::For(155, 1030, true); }, false, notStored},
        {"a range the Yes of a send of many covers",
         deleteOf1030,
         [] {
             StoreGate::Clearance many;
             many.CoverRange(138, 1025, 1056);
             return many;
         },
         true, {}},
        {"a key map, which the keyboard cannot be asked about alone", IOClass::SaveMessage(133, 1030),
         [] { return StoreGate::Clearance(); }, true, {}},
        {"a kind the editor keeps no copy of", Dump_Print(1030, 40, 32, 0, 0, F7, OpDelete),
         [] { return StoreGate::Clearance(); }, false,
         QStringLiteral("Nothing was deleted: the editor has not read what number 1030 holds, and the keyboard was not "
                        "asked about it.")},
        {"a request, which writes nothing", Dump_Print(1030, 2, 32, 0, 0, F7, OpRequest),
         [] { return StoreGate::Clearance(); }, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend.clearSent();
        dialogs.messages.clear();
        const StoreGate::Clearance cleared = c.cleared();
        EXPECT_EQ(MIDI_Module::Send_sysex(c.message), c.sent);
        EXPECT_EQ(backend.sent(), c.sent ? QList<QByteArray>{c.message} : QList<QByteArray>{});
        EXPECT_EQ(dialogs.messages, c.told.isEmpty() ? QStringList{} : QStringList{c.told});
    }
}

TEST_F(StoreGateOnTheWire, AClearanceCoversForAsLongAsItsCommandHoldsIt)
{
    const QByteArray save = IOClass::SaveMessage(138, 1030);
    {
        const StoreGate::Clearance yes = StoreGate::Clearance::For(138, 1030, true);
        const StoreGate::Clearance copy = yes;
        EXPECT_TRUE(copy.Asked());
        EXPECT_TRUE(MIDI_Module::Send_sysex(save));
    }
    EXPECT_FALSE(MIDI_Module::Send_sysex(save)) << "gone with the command that held it";

    // A command whose dialog cleared the number keeps the clearance after
    // the dialog has let it go.
    {
        const StoreGate::Command command;
        { const StoreGate::Clearance dialogs = StoreGate::Clearance::For(138, 1030, true); }
        EXPECT_TRUE(MIDI_Module::Send_sysex(save));
    }
    EXPECT_FALSE(MIDI_Module::Send_sysex(save));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{save, save}));
}

// A queue that would write a number nobody cleared sends nothing of it; one
// started while a clearance covers its entries keeps it for its whole run,
// however soon its command ends (with no progress window to wait in, the
// run goes on after Start has returned).
TEST_F(StoreGateOnTheWire, AQueueTakesItsCommandsClearanceForItsRunOrDoesNotStart)
{
    ObjectModule::I_O_I = std::make_shared<IOClass>();
    const auto fill = [](SpoolClass& queue) {
        queue.Add(IOClass::PrepareMessage(138, 1030, 8, "Mine"), QString(), 138);
        queue.Add(IOClass::DataMessage(pattern(8), 0, 138, 1030), QStringLiteral("Program: 1030 Mine"), -1);
        queue.Add(IOClass::SaveMessage(138, 1030), QStringLiteral("Program: 1030 Mine"), -1);
    };

    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    fill(*Write_Module::SendSpool);
    Write_Module::SendSpool->Start(SpoolClass::Small);
    EXPECT_FALSE(Write_Module::SendSpool->Running());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Nothing was stored: the editor has not read what Program "
                                                           "1030 holds, and the keyboard was not asked about it.")});

    dialogs.messages.clear();
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    SpoolClass& queue = *Write_Module::SendSpool;
    fill(queue);
    {
        const StoreGate::Clearance yes = StoreGate::Clearance::For(138, 1030, true);
        queue.Start(SpoolClass::Small);
    }
    for (int acknowledged = 0; acknowledged < 3 && queue.Running(); ++acknowledged)
        queue.Send();
    EXPECT_EQ(backend.sent().size(), 3) << "the whole object went, its command long over";
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(MIDI_Module::Send_sysex(IOClass::SaveMessage(138, 1030))) << "and the run let it go";
}

TEST_F(StoreGateOnTheWire, TheAlgorithmSaveGoesOnlyOverANumberReadOrCleared)
{
    Declaration_Module::NQ4OBJ->Alg[12].DATA = QByteArray(24, '\x03');
    EXPECT_FALSE(Master_Module::COM_ALGSave(2, 5, 12));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Nothing was stored: the editor has not read what "
                                                           "Algorithm 12 holds, and the keyboard was not asked about it.")});
    const StoreGate::Clearance yes = StoreGate::Clearance::For(149, 12, true);
    EXPECT_TRUE(Master_Module::COM_ALGSave(2, 5, 12));
    EXPECT_FALSE(backend.sent().isEmpty());
}

// A mark holds the image it was set on: any change of the copy, on any
// road, leaves the number not read; the same bytes back make it read again.
TEST(ReadMarks, ANumberIsReadOnlyWhileTheCopyHoldsWhatTheKeyboardGave)
{
    NQ4Class store;
    const QByteArray keyboards = nameField("Kbd") + pattern(30);
    store.FXXChain[4].DATA = keyboards;
    EXPECT_FALSE(store.Read(156, 4));
    store.MarkRead(156, 4);
    EXPECT_TRUE(store.Read(156, 4));
    EXPECT_FALSE(store.Read(156, 5)) << "a mark is a number's own";
    EXPECT_FALSE(store.Read(138, 4)) << "and its kind's";

    store.FXXChain[4].DATA[25] = 'x';
    EXPECT_FALSE(store.Read(156, 4)) << "a byte changed";
    store.FXXChain[4].DATA = QByteArray(keyboards.constData(), keyboards.size());
    EXPECT_TRUE(store.Read(156, 4)) << "the same bytes, in a buffer of their own";
    store.FXXChain[4].DATA.clear();
    EXPECT_FALSE(store.Read(156, 4));

    // The keyboard said it holds nothing there: read while the copy holds
    // nothing too.
    store.MarkRead(156, 4);
    EXPECT_TRUE(store.Read(156, 4));
    store.FXXChain[4].DATA = keyboards;
    EXPECT_FALSE(store.Read(156, 4));

    // A whole kind, as its entries are: the numbers changed afterwards drop
    // out, and a forgotten one stays out.
    store.Patt_Int[1].DATA = nameField("One");
    store.Patt_Int[2].DATA = nameField("Two");
    store.MarkRead(103);
    store.Patt_Int[2].DATA = nameField("Other");
    store.MarkUnread(103, 3);
    const NQ4Class::ReadMarks marks = store.Marks(103);
    EXPECT_TRUE(marks.Has(1));
    EXPECT_FALSE(marks.Has(2));
    EXPECT_FALSE(marks.Has(3));
    EXPECT_TRUE(marks.Has(store.EntryCount(103) - 1)) << "the kind's last number";
    EXPECT_EQ(int(marks.listed.size()), store.EntryCount(103) - 2);
}

} // namespace store_gate
