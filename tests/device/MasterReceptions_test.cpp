// Master blocks from the keyboard: each stored in the master object, the last
// reply kept for the EQ window, the user level handed to the main window, and
// the connection start-up sequence that asks for them one reply at a time.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MasterClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"

#include <gtest/gtest.h>

namespace {

using namespace device_wire;

// The master block request of a part: type 4, number 0, source 0, index 0.
QByteArray ask(int part) { return dumpRequest(4, 0, 0, part, 0); }
const QByteArray AskMidi = ask(0);
const QByteArray AskEdit = ask(2);
const QByteArray AskVolp = ask(3);
// Channel 1's program common block: type 2, number 0, source 0, part 0.
const QByteArray AskCommon = dumpRequest(2, 0, 0, 0, 0);

const QByteArray RT9Identity = hex("f07e0006027d0a000200312e3032f7");

// A master data reply of a part carrying the block packed.
QByteArray masterReply(int part, const QByteArray& block)
{
    return dumpReply(4, 0, 0, part, 0, 1, MIDI_codec_Module::Data_Pack(block));
}

QByteArray blockWith(int size, std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray b(size, '\0');
    for (auto [at, value] : bytes)
        b[at] = char(value);
    return b;
}

class MasterReceptions : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        Declaration_Module::CUR_MULTI = 0;
        Declaration_Module::CUR_Prg = {};
        Global_Module::USER_TYPE_ADV = 0;
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RefreshBankList, [this](KMAINView::BankList) { shown << "bank list"; });
        MIDI_Module::ON_START_Sequence = 0;
    }
    void TearDown() override
    {
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4MASTER.reset();
        KMAINView::Slot.remove(this);
        MIDI_Module::ON_START_Sequence = 0;
        Global_Module::offline = false;
        KeyboardOutput::TearDown();
    }

    void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }
    MasterClass& master() { return *Declaration_Module::NQ4MASTER; }

    ScriptedDialogs dialogs;
    QStringList shown;
};

TEST_F(MasterReceptions, ConnectionStartUpAsksEachMasterBlockInTurn)
{
    MIDI_Module::POLL();
    receive(RT9Identity);
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202);
    receive(masterReply(0, QByteArray(110, '\0')));
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 303);
    receive(masterReply(2, QByteArray(900, '\0')));
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 404);
    receive(masterReply(3, QByteArray(128, '\0')));
    // Later MIDI and edit blocks (state 404 is final) ask for nothing.
    receive(masterReply(0, QByteArray(110, '\0')));
    receive(masterReply(2, QByteArray(900, '\0')));
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 404);

    // The volume and pan block names the program channel 1 plays, whose edit
    // buffer is then asked for: the editor's copy of it may not be the
    // keyboard's.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{hex("f07e7f0601f7"), AskMidi, AskEdit, AskVolp, AskCommon}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MasterReceptions, OnlyTheExactStateAdvancesTheSequence)
{
    const struct {
        int state;
        int part;
        int after;
        QList<QByteArray> sent;
    } cases[] = {
        {0, 0, 0, {}},
        {101, 0, 101, {}},
        {202, 0, 303, {AskEdit}},
        {303, 0, 303, {}},
        {404, 0, 404, {}},
        {101, 2, 101, {}},
        {202, 2, 202, {}},
        {303, 2, 404, {AskVolp}},
        {202, 1, 202, {}},
        {202, 3, 202, {}},
        {303, 5, 303, {}},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        // Each case starts where no volume and pan block is awaited.
        NQ4_Program_Setup_Module::NextVolPan = NQ4_Program_Setup_Module::VolPanAnswers::Other;
        MIDI_Module::ON_START_Sequence = c.state;
        receive(masterReply(c.part, QByteArray(900, '\0')));
        EXPECT_EQ(MIDI_Module::ON_START_Sequence, c.after) << c.state << " part " << c.part;
        EXPECT_EQ(backend.sent(), c.sent) << c.state << " part " << c.part;
    }
}

TEST_F(MasterReceptions, EachBlockIsStoredInTheMasterObject)
{
    // MIDI and main block: kept packed as received and unpacked.
    const QByteArray midi = blockWith(106, {{3, 0xFF}, {4, 0x9C}, {105, 7}});
    receive(masterReply(0, midi));
    EXPECT_EQ(master().DAT_M, midi);
    EXPECT_EQ(master().Master_MIDI, MIDI_codec_Module::Data_Pack(midi));

    // Effects block.
    const QByteArray fx = blockWith(285, {{162, 1}, {163, 44}, {284, 3}});
    receive(masterReply(1, fx));
    EXPECT_EQ(master().DAT_F, fx);
    EXPECT_EQ(master().FXData, MIDI_codec_Module::Data_Pack(fx));
    EXPECT_EQ(master().PackFX(), MIDI_codec_Module::Data_Pack(fx));

    // Edit block: the current multi from bytes 2 and 3, the user level from
    // byte 889 (master parameter 205).
    const QByteArray edit = blockWith(891, {{2, 0x01}, {3, 0x02}, {889, 2}, {890, 1}});
    receive(masterReply(2, edit));
    EXPECT_EQ(master().DAT_E, edit);
    EXPECT_EQ(Declaration_Module::CUR_MULTI, 258);
    EXPECT_EQ(master().read_Master(205), 2);
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 2);

    // Volume and pan: kept with its closing F7, decoded per channel.
    QByteArray volp(128, '\0');
    const int channel0[] = {0, 0, 4, 1, 1, 200, 250, 0};
    const int channel15[] = {0, 0, 0, 5, 0, 10, 100, 0};
    for (int i = 0; i < 8; ++i) {
        volp[i] = char(channel0[i]);
        volp[120 + i] = char(channel15[i]);
    }
    receive(masterReply(3, volp));
    EXPECT_EQ(master().VolpData, MIDI_codec_Module::Data_Pack(volp));
    EXPECT_EQ(uchar(master().VolpData.back()), 0xF7);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1025);
    EXPECT_EQ(master().MasterEnable[0], 1);
    EXPECT_EQ(master().MasterPan[0], -56);
    EXPECT_EQ(master().MasterVolume[0], -6);
    EXPECT_EQ(Declaration_Module::CUR_Prg[15], 5);
    EXPECT_EQ(master().MasterPan[15], 10);
    EXPECT_EQ(master().MasterVolume[15], 100);

    // Messages block: only the contrast is kept.
    receive(masterReply(5, blockWith(20, {{11, 10}})));
    EXPECT_EQ(master().ContrastValue, 42);
    receive(masterReply(5, blockWith(20, {{11, 250}})));
    EXPECT_EQ(master().ContrastValue, 26);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "no master reply has a size check";
}

TEST_F(MasterReceptions, VolumeAndPanTooShortForSixteenChannelsChangesNoChannel)
{
    Declaration_Module::CUR_Prg[0] = 77;
    receive(masterReply(3, blockWith(40, {{2, 4}, {3, 1}, {4, 1}})));
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 77);
    EXPECT_EQ(master().MasterEnable[0], 0);
    EXPECT_FALSE(master().VolpData.isEmpty()) << "the text is still kept";
}

TEST_F(MasterReceptions, EveryMasterReplyIsKeptForTheEqWindowAndUnknownPartsDoNothingElse)
{
    const QByteArray midi = masterReply(0, blockWith(106, {{10, 3}}));
    receive(midi);
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->Bouncer, QByteArray(4, '\0') + midi.mid(5));

    for (int part : {4, 6, 9}) {
        backend.clearSent();
        MIDI_Module::ON_START_Sequence = 202;
        const QByteArray other = masterReply(part, blockWith(106, {{10, 9}}));
        receive(other);
        EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->Bouncer, QByteArray(4, '\0') + other.mid(5)) << part;
        EXPECT_EQ(master().DAT_M, blockWith(106, {{10, 3}})) << part;
        EXPECT_TRUE(backend.sent().isEmpty()) << part;
        EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202) << part;
    }
}

TEST_F(MasterReceptions, TheUserLevelReachesTheMainWindowWhenItChanges)
{
    const QByteArray edit = blockWith(891, {{889, 1}});
    receive(masterReply(0, QByteArray(106, '\0')));
    receive(masterReply(2, edit));
    receive(masterReply(1, QByteArray(285, '\0')));
    receive(masterReply(5, QByteArray(20, '\0')));
    EXPECT_EQ(shown, QStringList{"bank list"});

    // The same user level again refreshes nothing.
    shown.clear();
    receive(masterReply(2, edit));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MasterReceptions, TheEffectsSendsMirrorStoresTheBlockWithoutAReply)
{
    NQ4_MIDI_Declarations_Module::FIFO->Receive_Edit_Master_FX(MIDI_codec_Module::Data_Pack(blockWith(285, {{5, 1}})));
    EXPECT_EQ(master().DAT_F, blockWith(285, {{5, 1}}));
}

} // namespace
