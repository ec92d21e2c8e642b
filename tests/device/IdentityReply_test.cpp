// The keyboard's answer to the identity request: the model named in the MIDI
// set-up window's status line, the connection flag, the first step of the
// start-up sequence, and the older models this editor refuses to work with.
#include "DeviceWire.h"

#include "app/StartUpOrder.h"
#include "controls/Global_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"


#include <gtest/gtest.h>

namespace {

const QByteArray IdentityRequest = QByteArray::fromHex("f07e7f0601f7");
// The master MIDI block request: type 4, number 0, source 0, part 0.
const QByteArray AskMasterMidi = device_wire::dumpRequest(4, 0, 0, 0, 0);

// F0 7E id 06 02, manufacturer, family low and high, model low and high, the
// four version bytes, F7.
QByteArray identity(int familyLow, int familyHigh, int modelLow, int modelHigh, const QByteArray& version = "1.02")
{
    QByteArray m = QByteArray::fromHex("f07e000602");
    m += char(0x7D);
    m += char(familyLow);
    m += char(familyHigh);
    m += char(modelLow);
    m += char(modelHigh);
    m += version;
    m += char(0xF7);
    return m;
}

QByteArray older(int model) { return identity(0x00, ProtocolIds::OlderFamily, 0x00, model); }

class IdentityReply : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Global_Module::Force_Quit = false;
        StartUpOrder::Reset();
        StartUpOrder::SetQuitAction([this] { ++quitRequests; });
        // As after the connection check: "Not Connected", state 101, flag
        // cleared, identity request out.
        MIDI_Module::POLL();
        ASSERT_EQ(backend.sent(), QList<QByteArray>{IdentityRequest});
        backend.clearSent();
    }
    void TearDown() override
    {
        StartUpOrder::Reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::ON_START_Sequence = 0;
        Global_Module::offline = false;
        Global_Module::Force_Quit = false;
        KeyboardOutput::TearDown();
    }

    void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }

    ScriptedDialogs dialogs;
    int quitRequests = 0;
};

TEST_F(IdentityReply, EachFamilyAndModelNamesItselfAndStartsTheMasterRequests)
{
    using namespace ProtocolIds;
    const struct {
        const char* name;
        QByteArray reply;
        QString status;
        bool online;
    } cases[] = {
        {"RT9", identity(RT9Family, 0, RT9Model, 0), " Zaltrove RT9 OS Software version: 1.02", true},
        {"Tarvo", identity(TarvoFamily, 0, TarvoModel, 0), " Zaltrove Tarvo OS Software version: 1.02", true},
        {"Tarvo SE", identity(TarvoSEFamily, 0, TarvoSEModel, 0), " Zaltrove Tarvo SE OS Software version: 1.02",
         true},
        {"RT9 family, another model", identity(RT9Family, 0, 0x33, 0), "", true},
        {"Tarvo family, another model", identity(TarvoFamily, 0, 0x33, 0), "", true},
        {"Tarvo SE family, another model", identity(TarvoSEFamily, 0, 0x33, 0), "", true},
        {"a family no row names", identity(0x40, 0, RT9Model, 0), "Connected - Device Unknown", false},
    };
    for (const auto& c : cases) {
        MIDI_Module::POLL();
        backend.clearSent();
        receive(c.reply);
        EXPECT_EQ(MIDI_Module::ConnectionStatus, c.status) << c.name;
        EXPECT_EQ(Global_Module::offline, c.online) << c.name;
        EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202) << c.name;
        EXPECT_EQ(backend.sent(), QList<QByteArray>{AskMasterMidi}) << c.name;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(quitRequests, 0);
}

TEST_F(IdentityReply, OlderFamilyModelsAreNamedButNeverAdvanceTheSequence)
{
    using namespace ProtocolIds;
    const struct {
        int model;
        QString status;
    } cases[] = {
        {OlderTarvo, " Zaltrove Tarvo OS Software version: 1.02"},
        {OlderNQ4K, " Zaltrove NQ4K OS Software version: 1.02"},
        {OlderSevra, " Zaltrove Sevra OS Software version: 1.02"},
        {OlderVNex, " Zaltrove V-Nex OS Software version: 1.02"},
        {0x30, "Zaltrove NQ4 Family - Device Unknown"},
    };
    for (const auto& c : cases) {
        receive(older(c.model));
        EXPECT_EQ(MIDI_Module::ConnectionStatus, c.status) << c.model;
        EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101) << c.model;
        EXPECT_FALSE(Global_Module::offline) << c.model;
    }
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(quitRequests, 0);
    EXPECT_FALSE(Global_Module::Force_Quit);
}

TEST_F(IdentityReply, IncompatibleModelsSayWhyAndQuitWithoutTheExitQuestion)
{
    using namespace ProtocolIds;
    const struct {
        int model;
        QString message;
    } cases[] = {
        {OlderNQ4LE, "This vesion will not work correctly with the NQ4LE."},
        {OlderRT7, "This vesion will not work correctly with the RT7."},
        {OlderRT8, "This vesion will not work correctly with the RT8."},
        {OlderNQ4, "This vesion will not work correctly with the NQ4."},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        quitRequests = 0;
        Global_Module::Force_Quit = false;
        StartUpOrder::Reset();
        StartUpOrder::SetQuitAction([this] { ++quitRequests; });
        receive(older(c.model));
        EXPECT_EQ(dialogs.messages, QStringList{c.message}) << c.model;
        EXPECT_TRUE(Global_Module::Force_Quit) << c.model;
        EXPECT_EQ(quitRequests, 1) << c.model;
        EXPECT_EQ(MIDI_Module::ConnectionStatus, "Not Connected") << c.model << ": nothing else is done";
        EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101) << c.model;
    }
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(IdentityReply, IncompatibleModelDuringAStartUpStepQuitsOnceTheStepHasEnded)
{
    // The quit goes the way of any quit the system asks for: a start-up step
    // that is running ends first, so nothing it builds is saved half built.
    int quitsInsideTheStep = -1;
    StartUpOrder::Run(StartUpOrder::Step::Open, [&] {
        receive(older(ProtocolIds::OlderRT8));
        quitsInsideTheStep = quitRequests;
    });
    EXPECT_EQ(quitsInsideTheStep, 0);
    EXPECT_EQ(quitRequests, 1);
    EXPECT_TRUE(StartUpOrder::QuitRequested());
    EXPECT_EQ(dialogs.messages, QStringList{"This vesion will not work correctly with the RT8."});
    EXPECT_TRUE(Global_Module::Force_Quit);
}

TEST_F(IdentityReply, VersionTextTakesExactlyTheFourVersionBytes)
{
    using namespace ProtocolIds;
    const QByteArray prefix = " Zaltrove RT9 OS Software version: ";
    const struct {
        const char* name;
        QByteArray version;
        QString shown;
    } cases[] = {
        {"four characters", "1.02", "1.02"},
        {"a zero last byte puts a 0 after the point", QByteArray("1.5") + '\0', "1.05"},
        {"two-digit major", "12.3", "12.3"},
    };
    for (const auto& c : cases) {
        receive(identity(RT9Family, 0, RT9Model, 0, c.version));
        EXPECT_EQ(MIDI_Module::ConnectionStatus, prefix + c.shown) << c.name;
    }
    // Bytes after the version (a longer reply) are never part of it.
    receive(identity(RT9Family, 0, RT9Model, 0, "2.10") + QByteArray::fromHex("3939f7"));
    EXPECT_EQ(MIDI_Module::ConnectionStatus, prefix + "2.10");
    // The older family reads its version the same way.
    receive(identity(0, OlderFamily, 0, OlderNQ4K, QByteArray("3.7") + '\0'));
    EXPECT_EQ(MIDI_Module::ConnectionStatus, " Zaltrove NQ4K OS Software version: 3.07");
}

TEST_F(IdentityReply, RepliesTooShortToHoldModelAndVersionAreIgnored)
{
    using namespace ProtocolIds;
    const QByteArray whole = identity(RT9Family, 0, RT9Model, 0);
    for (qsizetype length = 4; length < whole.size(); ++length) {
        QByteArray cut = whole.left(length - 1);
        cut += char(0xF7);
        receive(cut);
        receive(older(OlderNQ4).left(length - 1) + char(0xF7));
        EXPECT_EQ(MIDI_Module::ConnectionStatus, "Not Connected") << length;
        EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101) << length;
        EXPECT_FALSE(Global_Module::offline) << length;
    }
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(quitRequests, 0);
}

TEST_F(IdentityReply, OnlyTheFirstAcceptedReplyAsksForTheMasterBlock)
{
    using namespace ProtocolIds;
    receive(identity(RT9Family, 0, RT9Model, 0));
    receive(identity(RT9Family, 0, RT9Model, 0, "1.03"));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{AskMasterMidi});
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202);
    EXPECT_EQ(MIDI_Module::ConnectionStatus, " Zaltrove RT9 OS Software version: 1.03") << "the text is rewritten";

    // Without a connection check first, an answer names the model only.
    backend.clearSent();
    MIDI_Module::ON_START_Sequence = 0;
    receive(identity(RT9Family, 0, RT9Model, 0));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 0);
}

} // namespace
