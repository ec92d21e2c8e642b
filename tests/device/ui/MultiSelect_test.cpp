// Selecting a multi on the keyboard (CommandModule::Select_Setup, which File
// > "Initial Multi" and the multi lists run): the editor's multi numbers
// change as the select goes out, and only the keyboard's refusal of the
// multi's base takes them back, once, with the edited multi as it was shown.
// Read from the bytes on the virtual back end and what the editor holds.
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/ui/CommandModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"

#include <functional>

namespace multi_select {

using namespace device_wire;

constexpr int MultiType = 11;
constexpr int Stored = 32;
constexpr int Base = 0, ZoneSummary = 3;
constexpr int AddressRefused = 3;

QByteArray multiImage(const QByteArray& name, int zones)
{
    return multi_image::multiImage(name, std::vector<multi_image::ZoneSpec>(std::size_t(zones)), true);
}

class MultiSelect : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        fresh();
    }
    // The editor showing multi 1100, "Split", with five zones, while the
    // keyboard's master block last named multi 1030 as the one it plays (a
    // multi chosen on the keyboard since); nothing asked.
    void fresh()
    {
        backend.clearSent();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        DumpReq_Module::ForgetRequests();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(multiImage("Split", 5));
        Declaration_Module::CUR_SetNo = 1100;
        Declaration_Module::CUR_MULTI = 1030;
    }
    void TearDown() override
    {
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::NQ4OBJ.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        DumpReq_Module::ForgetRequests();
        Declaration_Module::CUR_SetNo = Declaration_Module::CUR_MULTI = 0;
        KeyboardOutput::TearDown();
    }
    static void feed(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }
    static MultiClass& edited() { return *Program_Banks_Module::NQ4SET; }

    ScriptedDialogs dialogs;
};

TEST_F(MultiSelect, OnlyTheRefusalOfTheSelectedMultisBaseTakesTheSelectBack)
{
    const QString told
        = QStringLiteral("The keyboard refused multi 128, so it was not selected; the editor still shows multi 1100.");
    const QByteArray refusedBase = statusReply(MultiType, 128, Stored, Base, 0, AddressRefused);
    const struct {
        const char* what;
        bool storeHolds128;                // the editor's own copy of multi 128
        std::function<void()> inBetween;   // after the select has gone out
        QByteArray reply;
        QStringList messages;
        int shown;                         // CUR_SetNo afterwards
        int played;                        // CUR_MULTI afterwards
        QByteArray editedName;
    } cases[] = {
        // Taken back, each number is what it was: the one shown and the one
        // the keyboard plays.
        {"the base refused", false, [] {}, refusedBase, {told}, 1100, 1030, "Split"},
        {"the base refused, the store's multi 128 brought in", true, [] {}, refusedBase, {told}, 1100, 1030, "Split"},
        // What the user changed since is the user's.
        {"the base refused after an edit", true, [] { edited().OBJ_Set_Multi_Data(multiImage("Mine", 6)); },
         refusedBase, {told}, 1100, 1030, "Mine"},
        {"the base came", false, [] { feed(dumpReply(MultiType, 128, Stored, Base, 0, 1, pattern(40) + F7)); },
         refusedBase, {}, 128, 128, "Split"},
        {"the summary refused", false, [] {}, statusReply(MultiType, 128, Stored, ZoneSummary, 0, AddressRefused), {},
         128, 128, "Split"},
        {"another multi's base refused", false, [] {}, statusReply(MultiType, 129, Stored, Base, 0, AddressRefused),
         {}, 128, 128, "Split"},
        {"the base of the edit buffer refused", false, [] {}, statusReply(MultiType, 128, 0, Base, 0, AddressRefused),
         {}, 128, 128, "Split"},
        {"a refusal nobody waits for", false, [] { DumpReq_Module::ForgetRequests(); }, refusedBase, {}, 128, 128,
         "Split"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        Declaration_Module::NQ4OBJ->MultisToWrite()[128].DATA = c.storeHolds128 ? multiImage("Stale", 3) : QByteArray();
        CommandModule::Select_Setup(128);
        ASSERT_EQ(backend.sent().size(), 3) << "the select, then the multi's base and summary asked for";
        EXPECT_EQ(backend.sent()[1], dumpRequest(MultiType, 128, Stored, Base, 0));
        EXPECT_EQ(Declaration_Module::CUR_SetNo, 128);
        EXPECT_EQ(Declaration_Module::CUR_MULTI, 128) << "the keyboard is told to play it";
        EXPECT_EQ(edited().MultiName(), c.storeHolds128 ? QByteArray("Stale") : QByteArray("Split"));
        c.inBetween();
        backend.clearSent();

        feed(c.reply);
        // And once only: the keyboard refuses the repeat of a request too.
        feed(c.reply);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(Declaration_Module::CUR_SetNo, c.shown);
        EXPECT_EQ(Declaration_Module::CUR_MULTI, c.played);
        EXPECT_EQ(edited().MultiName(), c.editedName);
        // Taken back, the strip is filled again from the multi the keyboard
        // plays; nothing else is asked or sent.
        EXPECT_EQ(backend.sent(), c.messages.isEmpty() ? QList<QByteArray>{}
                                                       : QList<QByteArray>{dumpRequest(MultiType, 0, 0, ZoneSummary, 0)});
        dialogs.messages.clear();
    }
}

} // namespace multi_select
