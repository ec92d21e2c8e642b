// The arpeggiator preset write's rules without a window: the store message
// that "Write" sends for the number and the name, what it refuses, and the
// read-back of the written preset that follows it, and how the two settle
// the store.
#include "device/DeviceWire.h"

#include "app/Declaration_Module_Objects.h"
#include "app/StartUpOrder.h"
#include "controls/Global_Module.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "device/Write_Module.h"
#include "library/WriteARP.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using device_wire::Header;
using device_wire::hex;

class WriteARPRules : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        Global_Module::Bank_USER_Mlt_end = 2048;
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4OBJ.reset();
        Global_Module::Bank_USER_Mlt_end = 0;
    }

    ScriptedDialogs dialogs;
    VirtualMidiBackend backend;
};

TEST_F(WriteARPRules, WriteSendsTheStoreMessageWithTheNameAndNoValues)
{
    const struct {
        const char* name;
        int number;
        QString typed;
        QByteArray afterHeader;
    } cases[] = {
        // Type 6, 1030 as 8 and 6, source, part and index 0, opcode 17, the
        // name's bytes filled with zero bytes to 18, F7.
        {"the worked example", 1030, QStringLiteral("Edited Arp"),
         hex("06 0806 000000 11") + QByteArray("Edited Arp") + QByteArray(8, '\0') + hex("f7")},
        {"an empty name", 1030, QString(), hex("06 0806 000000 11") + QByteArray(18, '\0') + hex("f7")},
        {"a proposed name of 20 characters", 1030, QStringLiteral("Twenty Letters Long!"),
         hex("06 0806 000000 11") + QByteArray("Twenty Letters L") + QByteArray(2, '\0') + hex("f7")},
        {"the first user number", 1025, QStringLiteral("A"),
         hex("06 0801 000000 11") + QByteArray("A") + QByteArray(17, '\0') + hex("f7")},
        {"the last user number", 2048, QStringLiteral("A"),
         hex("06 1000 000000 11") + QByteArray("A") + QByteArray(17, '\0') + hex("f7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearSent();
        const int fetches = M_BAR_PN::Requests;
        EXPECT_TRUE(WriteARP::Write_Action(c.number, c.typed));
        ASSERT_FALSE(backend.sent().isEmpty());
        EXPECT_EQ(backend.sent().first(), Header + c.afterHeader);
        EXPECT_EQ(backend.sent().first().size(), 31);
        // The written preset is asked back as object 168.
        ASSERT_EQ(M_BAR_PN::Requests, fetches + 1);
        EXPECT_EQ(M_BAR_PN::Last.code, M_BAR_PN::CodeArpPreset);
        EXPECT_EQ(M_BAR_PN::Last.number, c.number);
    }
}

TEST_F(WriteARPRules, NumbersOutsideTheUserPresetsSendNothing)
{
    for (const int number : {1024, 2049, 0}) {
        EXPECT_FALSE(WriteARP::Write_Action(number, QStringLiteral("Edited Arp"))) << number;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the dialog's own limits say nothing";
    WriteARP::Write_ArpPreset_Obj("Edited Arp", 0);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Cannot save object with ID# 0!")});
    EXPECT_TRUE(backend.sent().isEmpty());
}

// What the keyboard answered to the store, if anything, and what the
// read-back brought settle what the store keeps and what the user is told.
// The keyboard answers in order, so without an answer to the store the
// preset read back says whether it was stored.
TEST_F(WriteARPRules, TheStoresAnswerOrThePresetReadBackSettleWhatIsKeptAndTold)
{
    const QByteArray old = QByteArray("Old Arp").leftJustified(20, '\0') + QByteArray(74, '\x01');
    const QByteArray written = QByteArray("New Arp").leftJustified(20, '\0') + QByteArray(74, '\x02');
    const QString notSentBack =
        QStringLiteral("The keyboard did not send Arp Preset 1030 back; its name shows once the presets are received again.");
    const QString notFound = QStringLiteral(
        "The keyboard stored Arp Preset 1030, but it could not be read back (the keyboard has no such object); the "
        "editor shows it once Arp Preset 1030 is received again.");
    const QString refused = QStringLiteral(
        "The keyboard did not store Arp Preset 1030 (the keyboard's memory is full): the arpeggiator settings are "
        "still those of the edited program.");
    const QString notHeld = QStringLiteral(
        "The keyboard did not store Arp Preset 1030: the arpeggiator settings are still those of the edited program.");
    const QString unsettled = QStringLiteral(
        "The keyboard did not answer the store of Arp Preset 1030, nor show what it holds there: it may have been "
        "stored. The arpeggiator settings are still those of the edited program.");
    const struct {
        const char* name;
        bool quit;
        std::optional<int> answer;          // the status the store was answered with, before the read-back ended
        std::optional<QByteArray> readBack; // what the read-back brought; none: nothing came
        QByteArray left;
        QStringList told;
    } cases[] = {
        {"accepted, nothing read back", false, 0, std::nullopt, QByteArray(), {notSentBack}},
        // The read ended without a preset: the keyboard holds none there.
        {"accepted, the read-back ends without the preset", false, 0, QByteArray(), QByteArray(), {notFound}},
        {"accepted and read back", false, 0, written, written, {}},
        {"refused", false, 8, old, old, {refused}},
        {"refused, nothing read back", false, 8, std::nullopt, old, {refused}},
        {"unanswered, read back under the new name", false, std::nullopt, written, written, {}},
        {"unanswered, the old preset read back", false, std::nullopt, old, old, {notHeld}},
        // Nothing settles it: the old copy is all the editor has to keep.
        {"unanswered, nothing read back", false, std::nullopt, std::nullopt, old, {unsettled}},
        // The data file written at the quit keeps the old copy.
        {"a quit asked for meanwhile", true, std::nullopt, std::nullopt, old, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartUpOrder::Reset();
        if (c.quit)
            StartUpOrder::RequestQuit();
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [&c](const M_BAR_PN::Reception&, int) {
            if (c.answer)
                Write_Module::NoteStoreAnswer(6, 1030, 0, *c.answer);
            if (!c.readBack)
                return;
            Declaration_Module::NQ4OBJ->Arp_Obj[1030].DATA = *c.readBack;
            M_BAR_PN::Actions();
        });
        dialogs.messages.clear();
        Declaration_Module::NQ4OBJ->Arp_Obj[1030].DATA = old;
        EXPECT_TRUE(WriteARP::Write_Action(1030, QStringLiteral("New Arp")));
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Arp_Obj[1030].DATA, c.left);
        EXPECT_EQ(dialogs.messages, c.told);
        if (!c.quit)
            EXPECT_FALSE(Write_Module::LastStore.owed) << "a later answer runs nothing";
        M_BAR_PNView::Slot.remove(this);
    }
    StartUpOrder::Reset();
    Write_Module::LastStore = {};
}

} // namespace
