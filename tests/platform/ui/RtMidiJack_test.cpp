// The editor's MIDI back end on real ports: a JACK server (scripts/test.sh
// runs one on the dummy driver) and a peer with ports of its own standing in
// for the keyboard and a controller keyboard. The editor connects to the
// peer's ports by the names kept in the MIDI settings file, as at start-up.
#include "support/JackBackend.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "platform/rtmidi/RtMidiBackend.h"

#include <rtmidi/RtMidi.h>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

namespace {

// JACK renames a client whose name is taken (another run on the same
// server): the peer's names carry the process id, so the names saved for the
// editor are the ones the peer's ports have.
std::string peerClient(const char* role)
{
    return "RT9 Peer " + std::to_string(QCoreApplication::applicationPid()) + " " + role;
}

// The other end of the cables: the instrument's output and input and a
// controller keyboard's output, each a port the editor lists.
class JackPeer {
public:
    JackPeer()
        : toEditorClient(std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, peerClient("Out")))
        , keysClient(std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, peerClient("Keys")))
        , fromEditorClient(std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, peerClient("In")))
    {
        toEditor.openVirtualPort("to editor");
        keys.openVirtualPort("keys");
        fromEditor.ignoreTypes(false, false, false);
        fromEditor.openVirtualPort("from editor");
    }
    ~JackPeer()
    {
        // Both outputs' last cycles end in one wait; then the clients go one
        // at a time, each after the one before has settled, as the editor's
        // back end closes its own.
        toEditor.closePort();
        keys.closePort();
        std::this_thread::sleep_for(JackOutputRelease);
        toEditorClient.reset();
        SettleAfterClose(true);
        keysClient.reset();
        SettleAfterClose(true);
        fromEditorClient.reset();
        SettleAfterClose(true);
    }

    // The names the editor lists these ports under.
    static QString instrumentOut() { return QString::fromStdString(peerClient("Out") + ":to editor"); }
    static QString keyboardOut() { return QString::fromStdString(peerClient("Keys") + ":keys"); }
    static QString instrumentIn() { return QString::fromStdString(peerClient("In") + ":from editor"); }

    static void send(RtMidiOut& port, const QByteArray& bytes)
    {
        port.sendMessage(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
    }

    // Everything the editor has sent to the peer so far, one entry per message.
    const QList<QByteArray>& received()
    {
        for (;;) {
            std::vector<unsigned char> bytes;
            fromEditor.getMessage(&bytes);
            if (bytes.empty())
                return messages;
            messages << QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        }
    }

private:
    // The clients, closed in the peer's own order.
    std::unique_ptr<RtMidiOut> toEditorClient;
    std::unique_ptr<RtMidiOut> keysClient;
    std::unique_ptr<RtMidiIn> fromEditorClient;

public:
    RtMidiOut& toEditor = *toEditorClient;
    RtMidiOut& keys = *keysClient;
    RtMidiIn& fromEditor = *fromEditorClient;

private:
    QList<QByteArray> messages;
};

// JACK drops what passes in a cycle that a late client misses (an xrun), and
// a machine busy running other tests alongside has those now and then. So what has
// not arrived after a while is sent once more. A fault of the editor's (bytes
// changed, a message split, cut or filtered away) shows on every try.
bool sendUntil(const std::function<void()>& send, const std::function<bool()>& arrived)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        send();
        if (QTest::qWaitFor(arrived, 2000))
            return true;
    }
    return false;
}

// A device message as long as an object-transfer slice on the wire: 2,362
// bytes from F0 to F7.
QByteArray sliceMessage(int seed)
{
    QByteArray message = QByteArray::fromHex("f07d0a0200");
    while (message.size() < 2361)
        message.append(char((message.size() * 7 + seed) % 128));
    message.append(char(0xF7));
    return message;
}

class RtMidiJack : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string whyNot;
        backend = OpenJackBackend(whyNot);
        if (!backend)
            GTEST_SKIP() << whyNot;
        try {
            peer = std::make_unique<JackPeer>();
        } catch (const RtMidiError& error) {
            GTEST_SKIP() << "The JACK peer could not open its ports: " << error.getMessage();
        }
        Declaration_Module::NL = QStringLiteral("\n");
        MIDI_Module::MC_SysexOn = false;
        NQ4_MIDI_Module::MIDImex.clear();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        MIDI_Module::setBackend(backend.get());
        QObject::connect(backend.get(), &MidiBackend::instrumentPacket,
                         [this](const QByteArray& packet) { instrumentPackets << packet; });
    }

    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        MIDI_OSX_Module::MIDIOSXPortIN.reset();
        MIDI_OSX_Module::MIDIOSXPortKbd.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::MC_SysexOn = false;
    }

    // Start-up with the peer's ports saved as the instrument's input and
    // output and, when asked, as the controller keyboard with
    // system-exclusive pass-through on.
    void startUp(bool withKeyboard = false)
    {
        QStringList lines{"0", "0", "0", JackPeer::instrumentOut(),
                          withKeyboard ? JackPeer::keyboardOut() : QString(), JackPeer::instrumentIn()};
        for (int line = 7; line <= 24; ++line)
            lines << QString::fromLatin1(line == 22 && withKeyboard ? "on" : "off");
        ASSERT_TRUE(MacModule::WriteTextLines(folders.prefDir() + "vnq4med.ini", lines));
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        ASSERT_GE(MIDI_Module::MIDI_IN_NUMBER, 0) << "the peer's output is not listed";
        ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0) << "the peer's input is not listed";
        if (withKeyboard)
            ASSERT_GE(MIDI_Module::MIDI_KBD_NUMBER, 0);
    }

    // The peer sends the pieces until the receive engine has the message.
    void sendToInstrumentInput(const QList<QByteArray>& pieces, const QByteArray& message)
    {
        sendUntil([&] { for (const QByteArray& piece : pieces) JackPeer::send(peer->toEditor, piece); },
                  [&] { return engineReceived() == message; });
    }

    // The editor sends until the peer has received something; returns the
    // messages the peer received.
    QList<QByteArray> sendToPeer(const std::function<void()>& send, int count = 1)
    {
        sendUntil(send, [&] { return peer->received().size() >= count; });
        return peer->received();
    }

    QByteArray engineReceived() const { return NQ4_MIDI_Declarations_Module::FIFO->LastMessage; }

    TempFolders folders;
    std::unique_ptr<RtMidiBackend> backend;
    std::unique_ptr<JackPeer> peer;
    QList<QByteArray> instrumentPackets;
};

TEST_F(RtMidiJack, TheIdentityRequestGoesOutAndTheReplyComesBackWhole)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, JackPeer::instrumentOut());
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, JackPeer::instrumentIn());
    // The editor's own ports are not offered to connect to.
    for (int p = 1; p <= MIDI_Module::MIDIPORT_IN_COUNT; ++p)
        EXPECT_FALSE(MIDI_Module::MIDIPORT_IN_NAME[std::size_t(p)].startsWith("RT9 Editor Out:"));

    const QByteArray request = QByteArray::fromHex("f07e7f0601f7");
    EXPECT_EQ(sendToPeer([&] { MIDI_Module::Send_sysex(request); }).value(0), request);

    const QByteArray reply = QByteArray::fromHex("f07e0006027d0a0200000001000000f7");
    sendToInstrumentInput({reply}, reply);
    EXPECT_EQ(engineReceived(), reply);
    EXPECT_EQ(instrumentPackets.join().right(reply.size()), reply);
}

TEST_F(RtMidiJack, AReplySentInPiecesArrivesWhole)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    const QByteArray reply = QByteArray::fromHex("f07d0a020001020304050607f7");
    sendToInstrumentInput({reply.left(4), reply.mid(4, 5), reply.mid(9)}, reply);
    EXPECT_EQ(engineReceived(), reply);
    EXPECT_EQ(instrumentPackets.join().right(reply.size()), reply);
}

TEST_F(RtMidiJack, AnObjectTransferSliceCrossesWholeBothWays)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    const QByteArray out = sliceMessage(1);
    ASSERT_EQ(out.size(), 2362);
    EXPECT_EQ(sendToPeer([&] { MIDI_Module::Send_sysex(out); }).value(0), out);

    const QByteArray in = sliceMessage(5);
    sendToInstrumentInput({in}, in);
    EXPECT_EQ(engineReceived(), in);
    EXPECT_EQ(instrumentPackets.join().right(in.size()), in);
}

TEST_F(RtMidiJack, ClockAndActiveSensingReachTheInstrumentInput)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    const QList<QByteArray> sent{QByteArray::fromHex("f8"), QByteArray::fromHex("fe"),
                                 QByteArray::fromHex("f07e7f0601f7")};
    sendToInstrumentInput(sent, sent.last());
    EXPECT_EQ(instrumentPackets.mid(instrumentPackets.size() - 3), sent);
}

TEST_F(RtMidiJack, TheControllerKeyboardPlaysThroughToTheInstrument)
{
    ASSERT_NO_FATAL_FAILURE(startUp(true));
    const QByteArray noteOn = QByteArray::fromHex("923c64");
    EXPECT_EQ(sendToPeer([&] { JackPeer::send(peer->keys, noteOn); }).value(0), noteOn);

    // Pitch bend stays behind; a program change goes on as two bytes.
    const QList<QByteArray> passed = sendToPeer(
        [&] {
            JackPeer::send(peer->keys, QByteArray::fromHex("e20040"));
            JackPeer::send(peer->keys, QByteArray::fromHex("c211"));
        },
        2);
    EXPECT_EQ(passed.value(1), QByteArray::fromHex("c211"));

    // System-exclusive data goes on whole once its end has come.
    const QByteArray message = sliceMessage(9);
    const QList<QByteArray> whole = sendToPeer(
        [&] {
            JackPeer::send(peer->keys, message.left(1000));
            JackPeer::send(peer->keys, message.mid(1000));
        },
        3);
    EXPECT_EQ(whole.value(2), message);
    // The controller keyboard is not the instrument.
    EXPECT_TRUE(instrumentPackets.isEmpty());
}

TEST_F(RtMidiJack, AfterQuitNothingMoreArrivesAndTheNamesAreSaved)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    const QByteArray request = QByteArray::fromHex("f07e7f0601f7");
    EXPECT_EQ(sendToPeer([&] { MIDI_Module::Send_sysex(request); }).value(0), request);
    MIDI_OSX_Module::KillMIDI_OSX();
    JackPeer::send(peer->toEditor, request);
    MIDI_Module::Send_sysex(request);
    QTest::qWait(300);
    EXPECT_TRUE(instrumentPackets.isEmpty());
    EXPECT_EQ(peer->received().size(), 1);

    QStringList lines;
    ASSERT_TRUE(MacModule::ReadTextLines(folders.prefDir() + "vnq4med.ini", lines));
    EXPECT_EQ(lines.value(3), JackPeer::instrumentOut());
    EXPECT_EQ(lines.value(5), JackPeer::instrumentIn());

    // A restart connects the same ports again.
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(sendToPeer([&] { MIDI_Module::Send_sysex(request); }, 2).value(1), request);
}

} // namespace
