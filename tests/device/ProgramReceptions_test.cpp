// Program blocks of a channel's edit buffer arriving from the keyboard: what
// each stores and refreshes, the whole-program and one-layer receptions with
// the exact requests they send, and the replies that must not be stored.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "device/CommandModule.h"
#include "device/FIFOClass.h"
#include "device/LayerSummaryReply.h"
#include "device/Model_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "organ/DW6WinView.h"
#include "program/PrgCOMMView.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "performance/Mix_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "speech_front_end/QivClass.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

namespace {

using namespace device_wire;

// A data reply (status 1) about a channel's edit buffer.
QByteArray reply(int channel, int part, int index, const QByteArray& data)
{
    return dumpReply(2, 0, channel, part, index, 1, data);
}

// A dump request for a channel's program block.
QByteArray request(int channel, int part, int index = 0) { return dumpRequest(2, 0, channel, part, index); }

// Builds an unpacked common block with the two bytes the reception acts on in these tests: byte 35
// comes back as ProgramLayerNo, and 120 in byte 132 makes the channel an organ program in
// DW6_MODE.
QByteArray commonBlock(int layers, bool organ = false)
{
    QByteArray block(133, '\0');
    block[5] = 4;
    block[6] = 2;
    block[35] = char(layers);
    if (organ)
        block[132] = char(120);
    return block;
}

// Name field and packed common block: a 185-byte reply.
QByteArray commonData(const QByteArray& name, int layers)
{
    // The name goes in front unpacked, filled with zeros to 20 bytes, so it must not be longer
    // than that. The reception drops the filling: "Grand" is stored as 5 bytes.
    QByteArray field = name;
    field.append(20 - field.size(), '\0');
    return field + MIDI_codec_Module::Data_Pack(commonBlock(layers));
}

// The fill byte differs per layer, so a record stored in the wrong slot shows when compared. Byte
// 0 has bit 7 set, which a MIDI data byte cannot carry, so it survives only if packing and
// unpacking restore all eight bits.
QByteArray layerRecord(int layer)
{
    QByteArray record(318, char(0x10 + layer));
    record[0] = char(0x81);
    return record;
}

// A block behind its 4-byte header, packed together.
QByteArray headed(const QByteArray& block)
{
    // The header ends in the block's length, high byte first: 5 bytes of data give 0, 0, 0, 5. It
    // is inside the packed data, so it can be removed only after unpacking.
    return MIDI_codec_Module::Data_Pack(bytes({0, 0, int(block.size()) / 256, int(block.size()) % 256}) + block);
}

// Gives each test a fresh reception engine, a program on every channel, and the widgets and timer
// that a reception drives. StartRec gets pointers to status, progress and timer and later replies
// still act on them, so these members have to live as long as the engine can receive. Much of the
// rest is static state, which TearDown has to put back for the next test.
class ProgramReceptions : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp leaves only that function; the macro makes this one
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Dialogs::setBackend(&dialogs);
        // The program() helper dereferences its entry without a check, so each channel needs one.
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        QIVS_Module::QIVC = std::make_unique<QivClass>();
        VP_Module::INFOVP = {};
        // With an interval of 0 a started timer fires as soon as events are processed, so tests do
        // not wait, and it cannot fire before runTimers() is called.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++fired; });
    }
    void TearDown() override
    {
        // The dialogs object is a member and dies with the fixture, so the static pointer to it
        // must be cleared first.
        Dialogs::setBackend(nullptr);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        // Dropped here, while the widgets and the timer it was given still exist.
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        QIVS_Module::QIVC.reset();
        ProgramInfoWindow::PRGp.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::PrgCOMM_Win = 0;
        Declaration_Module::VinfoP_Win = 0;
        Mix_Module::Mix_Rec_ON = false;
        // The base goes last, the reverse of SetUp, because what it set up was in place before the
        // rest.
        KeyboardOutput::TearDown();
    }

    // Looks the engine up at each call, since a test may replace FIFO halfway. Do not hold the
    // reference across such a change.
    FIFOClass& engine() { return *NQ4_MIDI_Declarations_Module::FIFO; }
    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    void receive(const QByteArray& message) { engine().Receive(message); }
    // Lets a started timer fire; it counts every timeout.
    void runTimers()
    {
        // Several passes, not one: a timer left repeating at interval 0 would fire again and push
        // the count above 1.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void startWholeProgram(int channel)
    {
        // Type 205 takes the channel as its third argument. Type 206, for one layer, has the
        // channel second and the layer third.
        engine().StartRec(205, 0, channel, &status, &progress, &timer);
    }

    ScriptedDialogs dialogs;
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    int fired = 0;
};

// Plays the keyboard's side of a whole reception. Each reply triggers the next request: common
// block (part 0), information (part 4), then the layers (part 1) one at a time up to the count in
// the common block. The sent list is cleared before each reply, so each check sees just the step
// which that reply caused.
TEST_F(ProgramReceptions, WholeProgramWalksCommonInfoAndLayersOfItsOwnChannel)
{
    // The current channel is another one: every request must name channel 3.
    Declaration_Module::CUR_CHANNEL = 0;
    startWholeProgram(3);
    // StartRec sends the first request itself, before any reply has come.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(3, 0)});

    backend.clearSent();
    receive(reply(3, 0, 0, commonData("Grand", 3)));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(3, 4)});
    EXPECT_EQ(progress.Maximum(), 3);
    EXPECT_EQ(program(3).pName, QByteArray("Grand"));
    EXPECT_EQ(program(3).DAT_C, commonBlock(3));
    EXPECT_EQ(program(3).ProgramLayerNo, 3);

    backend.clearSent();
    receive(reply(3, 4, 0, headed(hex("0102030405"))));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(3, 1, 0)});
    EXPECT_EQ(program(3).DAT_I, hex("0102030405"));

    QList<int> values;
    for (int layer = 0; layer < 3; ++layer) {
        SCOPED_TRACE(layer);
        backend.clearSent();
        receive(reply(3, 1, layer, MIDI_codec_Module::Data_Pack(layerRecord(layer))));
        EXPECT_EQ(program(3).LAY_X[std::size_t(layer)].MLbL, layerRecord(layer));
        // With 3 layers, layers 0 and 1 each ask for the next one and leave the timer idle; layer
        // 2 is the last and starts it.
        if (layer < 2) {
            EXPECT_EQ(backend.sent(), QList<QByteArray>{request(3, 1, layer + 1)});
            EXPECT_FALSE(timer.isActive());
            values << progress.Value();
        } else {
            EXPECT_TRUE(backend.sent().isEmpty()) << "the last layer asks nothing";
        }
    }
    EXPECT_EQ(values, (QList<int>{0, 1}));

    // ASSERT, because the checks that follow mean nothing if the timer was not started.
    ASSERT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    runTimers();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(engine().RecType, 205) << "the caller's timer action ends the reception";
}

// A count of 0 does not skip the layer step: layer 0 is requested anyway, and its reply must count
// as the last one although the progress maximum is 0. Otherwise the reception would never end.
TEST_F(ProgramReceptions, ProgramWithoutLayersStillAsksLayerZeroAndEndsOnIt)
{
    startWholeProgram(9);
    receive(reply(9, 0, 0, commonData("Empty", 0)));
    backend.clearSent();
    receive(reply(9, 4, 0, headed({})));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(9, 1, 0)});
    EXPECT_EQ(progress.Maximum(), 0);

    backend.clearSent();
    receive(reply(9, 1, 0, MIDI_codec_Module::Data_Pack(layerRecord(0))));
    EXPECT_TRUE(backend.sent().isEmpty());
    runTimers();
    EXPECT_EQ(fired, 1);
}

TEST_F(ProgramReceptions, ReplyOfAnotherChannelIsStoredButDoesNotAdvanceTheReception)
{
    startWholeProgram(3);
    // A marker: had the reply from channel 4 advanced the reception, its layer count of 7 would
    // have replaced the 50.
    progress.SetMaximum(50);
    backend.clearSent();
    receive(reply(4, 0, 0, commonData("Other", 7)));
    receive(reply(4, 1, 0, MIDI_codec_Module::Data_Pack(layerRecord(0))));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(progress.Maximum(), 50);
    EXPECT_EQ(program(4).ProgramLayerNo, 7);
    EXPECT_EQ(program(4).LAY_X[0].MLbL, layerRecord(0));
    runTimers();
    EXPECT_EQ(fired, 0);
}

TEST_F(ProgramReceptions, OneLayerReceptionStoresItsLayerAndCloses)
{
    // Channel 2, layer 5. Unlike type 205, which stays set until the caller's timer action, this
    // type goes back to 0 as soon as its layer has arrived, and the timer is started as well.
    engine().StartRec(206, 2, 5, &status, &progress, &timer);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(2, 1, 5)});
    backend.clearSent();
    receive(reply(2, 1, 5, MIDI_codec_Module::Data_Pack(layerRecord(5))));
    EXPECT_EQ(program(2).LAY_X[5].MLbL, layerRecord(5));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine().RecType, 0);
    runTimers();
    EXPECT_EQ(fired, 1);
}

TEST_F(ProgramReceptions, WrongSizeIsReportedAndNeitherStoredNorAdvanced)
{
    const QByteArray organ = MIDI_codec_Module::Data_Pack(QByteArray(92, '\x05'));
    // The sizes in the reports are one less than the length of the data given to reply(): the
    // right common block is 185 bytes long and counts as 184, so one byte more is received as 185.
    const struct {
        const char* name;
        QByteArray message;
        const char* report;
    } cases[] = {
        {"common one byte long", reply(3, 0, 0, commonData("Long", 2) + hex("00")),
         "Expected size : 184 Received: 185"},
        {"common one byte short", reply(3, 0, 0, commonData("Short", 2).mid(1)), "Expected size : 184 Received: 183"},
        {"layer one byte short", reply(3, 1, 0, MIDI_codec_Module::Data_Pack(layerRecord(0)).mid(1)),
         "Expected size : 376 Received: 375"},
        {"organ block one byte long", reply(3, 2, 0, hex("00") + organ), "Expected size : 118 Received: 119"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty program and a new engine per row, so that the checks for empty blocks below
        // speak of this row's reply and not of an earlier one.
        program(3) = NQ4ProgClass();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        startWholeProgram(3);
        // Removes the request StartRec sent, so that an empty list afterwards proves the bad reply
        // did not ask for the next block.
        backend.clearSent();
        dialogs.messages.clear();

        receive(c.message);
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.report)});
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_TRUE(program(3).DAT_C.isEmpty());
        EXPECT_TRUE(program(3).LAY_X[0].MLbL.isEmpty());
        EXPECT_TRUE(program(3).DAT_K.isEmpty());
        // The report alternates: the same reply again shows nothing.
        receive(c.message);
        EXPECT_EQ(dialogs.messages.size(), 1);
    }

    // The right size of each is stored.
    receive(reply(3, 2, 0, organ));
    // Shows that the organ row was refused for its size: the same 92 bytes without the extra one
    // are unpacked and stored.
    EXPECT_EQ(program(3).DAT_K, QByteArray(92, '\x05'));
}

// No reception is started here: a block is stored because it arrived, whether or not it was asked
// for. The information and part 5 blocks are kept twice, in the channel's program and in INFOVP.
TEST_F(ProgramReceptions, EachBlockIsStored)
{
    receive(reply(6, 4, 0, headed(hex("aabbcc"))));
    EXPECT_EQ(program(6).DAT_I, hex("aabbcc"));
    EXPECT_EQ(VP_Module::INFOVP[6].Data_IP, hex("aabbcc"));

    receive(reply(6, 5, 0, headed(hex("01020304"))));
    EXPECT_EQ(program(6).DAT_VPS, hex("01020304"));
    EXPECT_EQ(VP_Module::INFOVP[6].Data_VP, hex("01020304"));

    receive(reply(6, 6, 0, headed(hex("0708"))));
    EXPECT_EQ(program(6).DAT_ARP, hex("0708"));

    // DAT_EX is optional, so a program that never got an extra block can be told from one that has
    // a block.
    EXPECT_FALSE(program(6).DAT_EX.has_value());
    // The extra block has no header: every byte is kept.
    receive(reply(6, 7, 0, MIDI_codec_Module::Data_Pack(hex("00112233"))));
    EXPECT_EQ(program(6).DAT_EX, hex("00112233"));

    // A header alone leaves an empty block.
    receive(reply(6, 4, 0, headed({})));
    EXPECT_TRUE(program(6).DAT_I.isEmpty());

    EXPECT_TRUE(backend.sent().isEmpty()) << "outside a reception and with no window open nothing is asked";
    // The channel in the reply must pick the one program that changes, so the other 15 are
    // searched for strays.
    for (int channel = 0; channel < 16; ++channel)
        if (channel != 6)
            EXPECT_TRUE(program(channel).DAT_I.isEmpty() && program(channel).DAT_EX == std::nullopt) << channel;
}

// Storing a reply and taking a step are separate. After a cancel, a reply still on its way updates
// its program, but it must not send a request, move the progress bar or start the timer.
TEST_F(ProgramReceptions, ReplyAfterTheReceptionWasClearedIsStoredButTakesNoStep)
{
    startWholeProgram(3);
    // What a window does to cancel.
    engine().RecType = 0;
    engine().TIMR_ON = false;
    engine().FON = false;
    progress.SetMaximum(50);
    backend.clearSent();

    receive(reply(3, 0, 0, commonData("Late", 4)));
    receive(reply(3, 4, 0, headed(hex("01"))));
    // Layer 3 arrives without layers 0 to 2: the index in the reply picks the slot, not the order
    // of arrival.
    receive(reply(3, 1, 3, MIDI_codec_Module::Data_Pack(layerRecord(3))));
    EXPECT_EQ(program(3).ProgramLayerNo, 4);
    EXPECT_EQ(program(3).DAT_I, hex("01"));
    EXPECT_EQ(program(3).LAY_X[3].MLbL, layerRecord(3));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(progress.Maximum(), 50);
    EXPECT_EQ(progress.Value(), 0);
    runTimers();
    EXPECT_EQ(fired, 0);
}

TEST_F(ProgramReceptions, CommonReplyAsksWhatTheOpenWindowsAndTheMixerWant)
{
    // Each row combines the conditions under which a common reply asks for more: the common window
    // wants part 7, but only when the reply is for the current channel; the info window wants part
    // 4; the mixer wants the common block of the next channel.
    const struct {
        const char* name;
        int commonWindow, current, infoWindow;
        bool mixer;
        QList<QByteArray> requests;
    } cases[] = {
        {"no window", 0, 3, 0, false, {}},
        {"common window on this channel", 1, 3, 0, false, {request(3, 7)}},
        {"common window on another channel", 1, 2, 0, false, {}},
        {"info window", 0, 3, 1, false, {request(3, 4)}},
        {"mixer receive", 0, 3, 0, true, {request(4, 0)}},
        {"all of them", 1, 3, 1, true, {request(3, 4), request(4, 0), request(3, 7)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Declaration_Module::PrgCOMM_Win = c.commonWindow;
        Declaration_Module::CUR_CHANNEL = c.current;
        Declaration_Module::VinfoP_Win = c.infoWindow;
        // A walk that waits for channel 3's answer.
        Mix_Module::Mix_Rec_ON = c.mixer;
        // Set again for each row, so that no row depends on how far an earlier walk got.
        Mix_Module::Mix_Awaited = 3;
        backend.clearSent();
        receive(reply(3, 0, 0, commonData("Piano", 2)));
        // The lists are compared in order, so the last row also fixes the sequence: info window,
        // then mixer, then common window.
        EXPECT_EQ(backend.sent(), c.requests);
        EXPECT_EQ(program(3).ProgramLayerNo, 2);
    }
}

// The walk ends when channel 15 is asked, not when it answers, because there is no channel 16 to
// go on to. The last reply therefore finds the flag cleared and asks nothing.
TEST_F(ProgramReceptions, MixerWalkEndsAfterAskingTheLastChannel)
{
    Mix_Module::Mix_Rec_ON = true;
    Mix_Module::Mix_Awaited = 14;
    receive(reply(14, 0, 0, commonData("Bass", 1)));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(15, 0)});
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON);
    backend.clearSent();
    receive(reply(15, 0, 0, commonData("Lead", 1)));
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(ProgramReceptions, InfoWindowGetsItsOwnCopiesOneRequestPerReply)
{
    Declaration_Module::VinfoP_Win = 1;
    receive(reply(5, 0, 0, commonData("Pad", 1)));
    // The reply itself creates PRGp. The lines below dereference it, hence ASSERT.
    ASSERT_TRUE(ProgramInfoWindow::PRGp);
    EXPECT_EQ(ProgramInfoWindow::PRGp->pName.left(3), QByteArray("Pad"));

    backend.clearSent();
    receive(reply(5, 4, 0, headed(hex("1122"))));
    // The window collects its data by a chain of its own: the common reply asks for part 4, part 4
    // asks for part 5, and part 5 ends it.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(5, 5)});
    EXPECT_EQ(ProgramInfoWindow::PRGp->DAT_I, hex("1122"));

    backend.clearSent();
    receive(reply(5, 5, 0, headed(hex("33445566"))));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(ProgramInfoWindow::PRGp->DAT_VPS, hex("33445566"));

    // Later edits of the channel's program do not reach the window's copy.
    program(5).DAT_I[0] = 'x';
    EXPECT_EQ(ProgramInfoWindow::PRGp->DAT_I, hex("1122"));
}

// The reception and the info window both want part 4 after the common block, and one request has
// to serve both. On its reply they part: the window goes on to part 5 and the reception to layer
// 0. The reception then ends without waiting for part 5, which is never answered here.
TEST_F(ProgramReceptions, WholeProgramWithInfoWindowOpenAsksTheInformationOnce)
{
    Declaration_Module::VinfoP_Win = 1;
    startWholeProgram(3);
    backend.clearSent();
    receive(reply(3, 0, 0, commonData("Keys", 1)));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{request(3, 4)});
    backend.clearSent();
    receive(reply(3, 4, 0, headed(hex("01"))));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{request(3, 5), request(3, 1, 0)}));
    backend.clearSent();
    receive(reply(3, 1, 0, MIDI_codec_Module::Data_Pack(layerRecord(0))));
    EXPECT_TRUE(backend.sent().isEmpty());
    runTimers();
    EXPECT_EQ(fired, 1);
}

// A layer summary: the count, then count packed 52-byte records.
QByteArray summaryRecord(const QByteArray& name, int high, int low, int gain, int alt, int flags, int map1, int map2,
                         int fxMode)
{
    QByteArray r(52, '\0');
    // Replaces as many bytes as the name has, so the record stays 52 bytes long. The field runs
    // from byte 2 to byte 21, so a name of more than 20 characters would run into the key range,
    // where the high key comes before the low one.
    r.replace(2, name.size(), name);
    r[22] = char(high);
    r[23] = char(low);
    // The six envelope values are not adjacent. Numbering them 1 to 6 makes a swapped or skipped
    // position visible in the strip text.
    const int envelope[6] = {28, 29, 31, 36, 37, 38};
    for (int e = 0; e < 6; ++e)
        r[envelope[e]] = char(e + 1);
    r[40] = char(gain);
    r[42] = char(alt);
    r[43] = char(flags);
    // Key maps are two bytes, high byte first: 300 is 1 and 44, 1025 is 4 and 1.
    r[44] = char(map1 / 256);
    r[45] = char(map1 % 256);
    r[46] = char(map2 / 256);
    r[47] = char(map2 % 256);
    r[48] = char(fxMode);
    return r;
}

// The count stays outside the packing and need not match the records, which lets a test announce
// more layers than it sends.
QByteArray summary(int count, const QByteArray& records)
{
    return bytes({count}) + MIDI_codec_Module::Data_Pack(records);
}

// What a strip shows of a summary, in one line.
QString strip(const PrgCOMMView::LayerSummary& s)
{
    // The optional fields print as "-" when absent, so a missing value differs from 0. The gain is
    // already text with its unit.
    return QStringLiteral("km %1 '%2' km %3 %4 fx %5 alt %6 keys %7-%8 env %9 %10 %11 %12 %13 %14")
        .arg(s.keyMap1)
        .arg(QString::fromLatin1(s.name.left(s.name.indexOf('\0'))))
        .arg(s.keyMap2)
        .arg(s.gain)
        .arg(s.fxMode ? QString::number(*s.fxMode) : QStringLiteral("-"))
        .arg(s.alt ? QString::number(*s.alt) : QStringLiteral("-"))
        .arg(s.lowKey)
        .arg(s.highKey)
        .arg(s.envelope[0])
        .arg(s.envelope[1])
        .arg(s.envelope[2])
        .arg(s.envelope[3])
        .arg(s.envelope[4])
        .arg(s.envelope[5]);
}

// Uses the same Summaries() that the program calls. As an expected value it therefore shows that
// the same strips were kept; that the bytes are read correctly is checked against literal text in
// the LayerSummaryReply test.
QStringList strips(const QByteArray& records, int count)
{
    QStringList out;
    for (const PrgCOMMView::LayerSummary& s : LayerSummaryReply::Summaries(records, count))
        out << strip(s);
    return out;
}

TEST_F(ProgramReceptions, LayerSummarySetsTheLayerCountAndTheSpeakingList)
{
    const QByteArray records = summaryRecord("Piano", 96, 36, 250, 2, 32, 300, 1025, 1)
                               + summaryRecord("Strings", 127, 0, 3, 0, 0, 12, 999, 0);
    Declaration_Module::CUR_CHANNEL = 4;
    // The count goes to the channel's program. The speaking list is built from the names, numbered
    // from 1, because channel 4 is the current one.
    receive(reply(4, 3, 0, summary(2, records)));
    EXPECT_EQ(program(4).ProgramLayerNo, 2);
    EXPECT_EQ(QIVS_Module::QIVC->EditProgramLayers, (QStringList{"Layer 1 Piano", "Layer 2 Strings"}));
    // The front end keeps the summaries its layer information says.
    QStringList kept;
    for (const PrgCOMMView::LayerSummary& s : QIVS_Module::QIVC->LayerSummaries)
        kept << strip(s);
    EXPECT_EQ(kept, strips(records, 2));

    // Another channel: its count, but the speaking list keeps the current
    // channel's layers and their information.
    receive(reply(7, 3, 0, summary(1, summaryRecord("Solo", 1, 1, 0, 0, 0, 0, 0, 0))));
    EXPECT_EQ(program(7).ProgramLayerNo, 1);
    EXPECT_EQ(QIVS_Module::QIVC->EditProgramLayers, (QStringList{"Layer 1 Piano", "Layer 2 Strings"}));
    EXPECT_EQ(QIVS_Module::QIVC->LayerSummaries.size(), 2);
}

TEST(LayerSummaryReply, EachRecordGivesWhatItsStripShows)
{
    // The first record has flags 32, which is bit 5, so its second key map 1025 shows; the second
    // record has flags 0 and its 999 reads as 0. The gain byte 250 is 250 - 256 = -6.
    const QByteArray records = summaryRecord("Piano", 96, 36, 250, 2, 32, 300, 1025, 1)
                               + summaryRecord("Strings", 127, 0, 3, 0, 0, 12, 999, 0);
    // The second key map only with bit 5 of the flags; the gain is signed.
    EXPECT_EQ(strips(records, 2), (QStringList{
                                       "km 300 'Piano' km 1025 -6 dB fx 1 alt 2 keys 36-96 env 1 2 3 4 5 6",
                                       "km 12 'Strings' km 0 3 dB fx 0 alt 0 keys 0-127 env 1 2 3 4 5 6",
                                   }));
    EXPECT_EQ(strips(records, 1).size(), 1) << "only the strips the count names";
    // Name() returns the whole 20-byte field with its zeros, here 7 + 13, and leaves cutting it to
    // the caller.
    EXPECT_EQ(LayerSummaryReply::Name(records, 1), QByteArray("Strings") + QByteArray(13, '\0'));
}

TEST_F(ProgramReceptions, LayerSummaryThatDoesNotFitIsHandledWithoutReadingPastIt)
{
    Declaration_Module::CUR_CHANNEL = 4;
    // A count that none of the replies below carries, so it stays 5 only if a reply was ignored.
    program(4).ProgramLayerNo = 5;

    // More than 32 layers: ignored as a whole.
    receive(reply(4, 3, 0, summary(33, summaryRecord("X", 1, 1, 0, 0, 0, 0, 0, 0))));
    EXPECT_EQ(program(4).ProgramLayerNo, 5);
    // A bare count byte that packs nothing (F7 reads as a count of 247).
    receive(reply(4, 3, 0, hex("f7")));
    EXPECT_EQ(program(4).ProgramLayerNo, 5);

    // Three layers announced, one record sent: names past the data are empty
    // and only the record present gives a strip.
    const QByteArray only = summaryRecord("Only", 60, 40, 0, 0, 0, 0, 0, 0);
    receive(reply(4, 3, 0, summary(3, only)));
    // The announced count is stored even though two of the records did not come.
    EXPECT_EQ(program(4).ProgramLayerNo, 3);
    EXPECT_EQ(QIVS_Module::QIVC->EditProgramLayers, (QStringList{"Layer 1 Only", "Layer 2 ", "Layer 3 "}));
    EXPECT_EQ(strips(only, 3).size(), 1);
    EXPECT_EQ(LayerSummaryReply::Name(only, 1), QByteArray());
    // A record cut short reads 0 for the bytes it lacks.
    EXPECT_EQ(strips(only.left(30), 1),
              QStringList{"km 0 'Only' km 0 0 dB fx 0 alt 0 keys 40-60 env 1 2 0 0 0 0"});
}

// Sends replies with a bad channel, layer or part, or with no data, during a reception, and checks
// that none of them stores, asks, reports or ends anything. The channel and layer serve as array
// indexes, so they have to be refused before use.
TEST_F(ProgramReceptions, RepliesAddressingNoProgramOrLayerAreIgnored)
{
    startWholeProgram(3);
    backend.clearSent();
    const QByteArray layer = MIDI_codec_Module::Data_Pack(layerRecord(0));
    // Channel 16 and above hold no program; layer 33 does not exist.
    receive(reply(16, 0, 0, commonData("Nowhere", 2)));
    receive(reply(31, 1, 0, layer));
    receive(reply(3, 1, 33, layer));
    receive(reply(3, 1, 127, layer));
    // Dump parts the program has no block for.
    receive(reply(3, 8, 0, hex("0102f7")));
    receive(reply(3, 127, 0, hex("0102f7")));
    // Replies with no data: the closing F7 alone.
    receive(reply(3, 0, 0, hex("f7")));
    receive(reply(3, 4, 0, hex("f7")));
    receive(reply(3, 7, 0, hex("f7")));

    // Looks through every layer of every program, since a wrong index could land in a slot that
    // was not addressed.
    for (const auto& p : Program_Banks_Module::NQ4EDIT)
        for (const auto& l : p->LAY_X)
            EXPECT_TRUE(l.MLbL.isEmpty());
    EXPECT_TRUE(program(3).DAT_C.isEmpty());
    EXPECT_TRUE(program(3).DAT_I.isEmpty());
    EXPECT_FALSE(program(3).DAT_EX.has_value());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine().RecType, 205);
    // A reply without data is passed over silently and not reported as a wrong size.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// EDIT opens the editor of the kind the channel's program was last shown
// with; the channel's next common block from the keyboard decides. A block
// of the other kind closes the editor opened and opens the one of its kind,
// once, and only while that editor was still open and its channel is still
// the current one.
TEST_F(ProgramReceptions, TheFirstCommonBlockAfterEditDecidesWhichEditorShows)
{
    const struct {
        const char* name;
        bool guessedOrgan;
        bool editorOpen;
        int blockChannel;
        int currentChannel;
        bool organ;
        bool opened;
    } rows[] = {
        {"a standard page, an organ program came", false, true, 3, 3, true, true},
        {"an organ page, a standard program came", true, true, 3, 3, false, true},
        {"a standard page, a standard program came", false, true, 3, 3, false, false},
        {"an organ page, an organ program came", true, true, 3, 3, true, false},
        {"the page closed before the organ program came", false, false, 3, 3, true, false},
        {"the organ program came for another channel", false, true, 4, 3, true, false},
        {"the channel is no longer the current one", false, true, 3, 5, true, false},
    };
    const char page = 0;
    const char organWindow = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PrgCOMMView::Slot.clear();
        DW6WinView::Slot.clear();
        // Showing a block of the other kind closes the editor, as the
        // windows do.
        if (row.editorOpen && !row.guessedOrgan)
            PrgCOMMView::Slot.install(&page, {.Close = [&] { PrgCOMMView::Slot.remove(&page); }});
        // Closing removes the slot entry, and that is how the code under test can see that the
        // editor is no longer open.
        if (row.editorOpen && row.guessedOrgan)
            DW6WinView::Slot.install(&organWindow, {.Close = [&] { DW6WinView::Slot.remove(&organWindow); }});
        // The trial is for channel 3 in each row, with the kind of editor that was guessed. The
        // rows vary what the block says and what has changed since.
        CommandModule::EditorOnTrial = {3, row.guessedOrgan};
        Declaration_Module::CUR_CHANNEL = row.currentChannel;
        CommandModule::ProgramEditor.Requests = 0;
        CommandModule::ProgramEditor.Last = {-1};

        const QByteArray name = QByteArray("Block").leftJustified(20, '\0');
        receive(reply(row.blockChannel, 0, 0, name + MIDI_codec_Module::Data_Pack(commonBlock(1, row.organ))));
        // The kind is recorded for the block's channel in each case, also where no editor is
        // opened.
        EXPECT_EQ(Declaration_Module::DW6_MODE[std::size_t(row.blockChannel)], row.organ);
        EXPECT_EQ(CommandModule::ProgramEditor.Requests, row.opened ? 1 : 0);
        if (row.opened)
            EXPECT_EQ(CommandModule::ProgramEditor.Last.channel, 3);
        // The trial ends with the channel's block, whatever it decided.
        EXPECT_EQ(CommandModule::EditorOnTrial.channel, row.blockChannel == 3 ? -1 : 3);
        if (row.blockChannel == 3) {
            // A second block of the opposite kind would open an editor if the trial were still on;
            // the count staying put shows that one block ends it.
            receive(reply(3, 0, 0, name + MIDI_codec_Module::Data_Pack(commonBlock(1, !row.organ))));
            EXPECT_EQ(CommandModule::ProgramEditor.Requests, row.opened ? 1 : 0) << "a later block opens nothing";
        }
    }
    // The close handlers capture local variables by reference, so the slots must be emptied before
    // the test returns. The trial and DW6_MODE are static too and are not among the values this
    // fixture's own TearDown lines reset.
    PrgCOMMView::Slot.clear();
    DW6WinView::Slot.clear();
    CommandModule::EditorOnTrial = {};
    Declaration_Module::DW6_MODE.fill(false);
}

} // namespace
