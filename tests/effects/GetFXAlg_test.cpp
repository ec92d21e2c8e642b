// The effect algorithm capture: the requests its sweeps send, how each reply
// from the keyboard is kept and asks for the next item, and the table files
// it writes into the data folder.
#include "device/DeviceWire.h"
#include "support/FileBytes.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "device/FIFOClass.h"
#include "effects/GetFXAlg.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FX_Alg_Class.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace {

using namespace device_wire;

// This number leads each request, reply and refusal built below, so a test can pair a reply with
// its request by number, part and index alone.
constexpr int FXPreset = 12;

// Part 0 asks for an algorithm's information, part 1 for one of its parameter records and part 2
// for a preset name. The index counts parameters, and stays 0 for the other two parts.
QByteArray request(int number, int part, int index) { return dumpRequest(FXPreset, number, 0, part, index); }

// A data reply to a capture request: the data 7-in-8 packed, then F7.
QByteArray reply(int number, int part, int index, const QByteArray& data)
{
    // The packed data carries the closing F7 with it, which is why a payload written out by hand,
    // such as 4101f7 further down, must end in F7 itself.
    return dumpReply(FXPreset, number, 0, part, index, 1, MIDI_codec_Module::Data_Pack(data));
}

// The keyboard has nothing under the number.
QByteArray refusal(int number, int part, int index = 0) { return statusReply(FXPreset, number, 0, part, index, 3); }

// An algorithm's information as the keyboard sends it, unpacked.
QByteArray info(const QByteArray& name, int count, int offset1, int offset2, const QByteArray& category)
{
    // With a four-letter category this is 28 bytes: 20 of name, a zero, the count, the two offsets
    // and the category. leftJustified pads but doesn't cut, so a name over 20 characters would
    // push the count and offsets out of place.
    return name.leftJustified(20, ' ') + bytes({0, count, offset1, offset2}) + category;
}

// A 40-byte parameter record: the name, then twenty numeric bytes 1, 2, 3 ...
QByteArray record(const QByteArray& name)
{
    // The values count up from 1 so that a field read from the wrong place shows a wrong number:
    // the pair at bytes 1 and 2 reads 0x0102, the pair at 7 and 8 reads 0x0708.
    QByteArray r = name.leftJustified(20, ' ');
    for (int k = 1; k <= 20; ++k)
        r.append(char(k));
    return r;
}

// Each test plays the keyboard: it feeds a reply through the receiving engine, then reads what the
// capture stored and which request it sent next. The catalogue, engine, window and request list
// are shared by the whole program, so they are set up afresh for each test and dropped after it.
// The pause between parameter requests is ended by hand, so no test waits for a timer.
class GetFXAlgCapture : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only leaves that function; the macro makes this one
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        // The traced text and the listing are compared with plain line feeds, so the program's
        // line break has to be one.
        Declaration_Module::NL = QStringLiteral("\n");
        FXAlgTables tables;
        // One count byte for each number from 0 to 1500.
        tables.paramNum = QByteArray(1501, '\0');
        // Two bytes for each number from 0 to 1499. The filler is not zero, so that an untouched
        // catalogue can be told from one that has taken the zeros of a blank capture.
        tables.parOffset = QByteArray(3000, char(0x33));
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(tables);
        // Installed before the window is first opened below, so that opening counts and the tests
        // expect opened to be 1.
        GetFXAlg::Opener.install(this, {[this] { ++opened; }});
        // A request remembered from an earlier test would let a reply meant to be unasked pass as
        // an answer.
        DumpReq_Module::ForgetRequests();
        // The window opened from its menu item, as a user opens it.
        GetFXAlg::Shared();
    }
    void TearDown() override
    {
        // The window goes first, while the catalogue and the engine it works with still exist.
        GetFXAlg::Close();
        while (firePause()) {
        }
        // The installed function holds this fixture's address, so it must be gone before the
        // fixture is destroyed.
        GetFXAlg::Opener.remove(this);
        FXALGModule::FX_Alg_Obj.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NL.clear();
        KeyboardOutput::TearDown();
    }

    // A reply to the capture's request for its number, part and index; the
    // request went out before the test looks at what is sent.
    void feed(const QByteArray& message)
    {
        // Noting the request first is what makes the reply count as an answer; without it the
        // capture leaves the message alone.
        askedFor(message);
        feedUnasked(message);
    }
    void feedUnasked(const QByteArray& message)
    {
        // The local shared pointer keeps the engine alive until Receive returns, even if the
        // module's own pointer is reset meanwhile.
        const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
        engine->Receive(message);
    }
    // The pause before the next parameter request ends now; false when none runs.
    static bool firePause()
    {
        // The timer is null or idle when no pause runs. An idle timer has no valid id, so it must
        // be ruled out before the event is made.
        QTimer* timer = GetFXAlg::PauseTimer();
        if (!timer || !timer->isActive())
            return false;
        // Handing the timer its own tick makes it time out at once, without running an event loop
        // for the real interval.
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        return true;
    }
    static bool pausing() { return GetFXAlg::PauseTimer() && GetFXAlg::PauseTimer()->isActive(); }
    // Writes the catalogue's count directly. The parameter sweep reads it to decide whether
    // another index follows, so a test sets it before feeding a record.
    static void setCount(int algorithm, int count) { FXALGModule::FX_Alg_Obj->fx_alg_param_count[algorithm] = char(count); }
    // Valid only while the window is open; after Close there is no capture to refer to.
    static GetFXAlg::Capture& capture() { return *GetFXAlg::Existing(); }
    QList<QByteArray> takeSent()
    {
        // Taking the messages also clears them, so each check sees only what was sent since the
        // one before.
        QList<QByteArray> sent = backend.sent();
        backend.clearSent();
        return sent;
    }

    int opened = 0;
};

// ---- requests ---------------------------------------------------------------

TEST_F(GetFXAlgCapture, EachSweepStartsWithOneRequestForNumberOne)
{
    // The first case is spelled out in bytes, which checks the request builder too: 0c is 12, 0001
    // the number, and the zeros up to f7 leave part and index at 0. The others rely on the
    // builder. Sweeps begin at number 1, although number 0 has a place in the tables.
    const struct {
        const char* button;
        void (*start)();
        QByteArray sent;
    } cases[] = {
        {"Get Alg Info", GetFXAlg::GetAlgInfo, hex("f07d0a02000c0001000000" "00f7")},
        {"Get Alg Param", GetFXAlg::GetAlgParam, request(1, 1, 0)},
        {"Get Preset Name", GetFXAlg::GetPresetName, request(1, 2, 0)},
    };
    for (const auto& c : cases) {
        c.start();
        EXPECT_EQ(takeSent(), QList<QByteArray>{c.sent}) << c.button;
    }
}

TEST_F(GetFXAlgCapture, AListSelectionAsksForItsNumberEvenZero)
{
    GetFXAlg::Shared();
    GetFXAlg::List2_Click(200);
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(200, 1, 0)});
    // The number is split by 128: 200 = 1 × 128 + 72, so bank 1 and program 72.
    EXPECT_EQ(capture().BankNo, 1);
    EXPECT_EQ(capture().ProgNo, 72);
    EXPECT_EQ(capture().Seg, 1);
    EXPECT_EQ(capture().Instance, 0);

    // Row 0 is a real selection and must send a request; only a negative row means that nothing is
    // selected.
    GetFXAlg::List3_Click(0);
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(0, 2, 0)});
    EXPECT_EQ(capture().Seg, 2);
    EXPECT_EQ(capture().Instance, 1);

    GetFXAlg::List3_Click(-1);
    EXPECT_TRUE(takeSent().isEmpty()) << "no row selected";
}

TEST_F(GetFXAlgCapture, TimersStepToTheNextRowAndStopAtTheLast)
{
    // Starting from -1, no row selected, the first step lands on row 0. Row 1500 is the last, and
    // from there the empty result tells the timer to stop.
    EXPECT_EQ(GetFXAlg::NextRow(-1), 0);
    EXPECT_EQ(GetFXAlg::NextRow(0), 1);
    EXPECT_EQ(GetFXAlg::NextRow(1499), 1500);
    EXPECT_EQ(GetFXAlg::NextRow(1500), std::nullopt);
}

// ---- information sweep ------------------------------------------------------

TEST_F(GetFXAlgCapture, InformationRepliesFillTheRecordAndAskForTheNextNumber)
{
    // A refusal and a reply too short to hold an information record end alike: the number is shown
    // as empty, its count becomes 0 and the next number is asked for. Number 129 also needs more
    // than seven bits, so the following request must carry 130 correctly. The last number is
    // stored like the others but has no successor.
    const struct {
        const char* name;
        QByteArray reply;
        QList<QByteArray> sent;
        int number;
        int count;
        QString statA;
    } cases[] = {
        {"data", reply(5, 0, 0, info("Plate", 6, 1, 4, "Rvrb")), {request(6, 0, 0)}, 5, 6, "5 Plate               6"},
        {"refused", refusal(9, 0), {request(10, 0, 0)}, 9, 0, "9 Empty "},
        {"two packed bytes", dumpReply(FXPreset, 129, 0, 0, 0, 1, hex("4101f7")), {request(130, 0, 0)}, 129, 0,
         "129 Empty "},
        {"data for the last number", reply(1500, 0, 0, info("Last", 2, 0, 7, "Dly ")), {}, 1500, 2, "1500 Last                2"},
    };
    for (const auto& c : cases) {
        // A stale count of 99 shows that each reply really writes the count, the zero of an empty
        // number included.
        setCount(c.number, 99);
        feed(c.reply);
        EXPECT_EQ(takeSent(), c.sent) << c.name;
        EXPECT_EQ(capture().statA, c.statA) << c.name;
        EXPECT_EQ(FXALGModule::Catalogue().algParCount(c.number), c.count) << c.name;
    }
    // The fields come from the bytes 0, 6, 1, 4 after the name. The name keeps its padding, since
    // the table files need all 20 characters.
    const GetFXAlg::getFXAlgClass& plate = capture().FXNQ4ALG[5];
    EXPECT_EQ(plate.Name, "Plate               ");
    EXPECT_EQ(plate.Para_Count, 6);
    EXPECT_EQ(plate.Para_Offset_1, 1);
    EXPECT_EQ(plate.Para_Offset_2, 4);
    EXPECT_EQ(plate.cat, "Rvrb");
    // The list row takes the whole record as received, numeric bytes included, while a refused
    // number keeps its bare number as its row.
    EXPECT_EQ(capture().List1[5], QString::fromLatin1(info("Plate", 6, 1, 4, "Rvrb")));
    EXPECT_EQ(capture().List1[9], "9");
    EXPECT_EQ(opened, 1) << "opened from its menu; no reply opens it again";
}

TEST_F(GetFXAlgCapture, AnEmptyReplyForTheLastNumberChangesNothing)
{
    GetFXAlg::Shared();
    // Recognisable values put in beforehand, since only a difference from them would show that the
    // reply had an effect. For the last number a refusal neither clears the count nor reports it
    // as empty, unlike number 9 above.
    capture().statA = "before";
    setCount(1500, 4);
    feed(refusal(1500, 0));
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_EQ(capture().statA, "before");
    EXPECT_EQ(FXALGModule::Catalogue().algParCount(1500), 4);
}

TEST_F(GetFXAlgCapture, RepliesBeyondTheTablesAndOfOtherPartsAreIgnored)
{
    // Both replies go in as asked for, so it is the number past 1500 and the unused part 3 that
    // get them ignored, not a missing request.
    feed(reply(1501, 0, 0, info("Beyond", 1, 0, 0, "Chor")));
    feed(reply(7, 3, 0, info("Part three", 1, 0, 0, "Chor")));
    EXPECT_TRUE(takeSent().isEmpty());
    // A row reads as its own number until something arrives for it.
    EXPECT_EQ(capture().List1[7], "7");
    EXPECT_EQ(capture().statA, "");
}

// ---- parameter sweep --------------------------------------------------------

TEST_F(GetFXAlgCapture, AParameterRecordAsksForTheNextAfterItsPause)
{
    // While index + 1 is below the count, the same algorithm is asked for its next index: index 0
    // of 3 leads to 1. Otherwise the sweep goes to index 0 of the next number, as index 2 of 3
    // does. With count 0 the record is still kept. Number 1500 with its only record read starts no
    // pause at all.
    const struct {
        const char* name;
        int number, index, count;
        QList<QByteArray> sent;
    } cases[] = {
        {"first of three", 40, 0, 3, {request(40, 1, 1)}},
        {"last of three", 40, 2, 3, {request(41, 1, 0)}},
        {"count 1", 41, 0, 1, {request(42, 1, 0)}},
        {"count 0", 42, 0, 0, {request(43, 1, 0)}},
        {"last number", 1500, 0, 1, {}},
    };
    for (const auto& c : cases) {
        setCount(c.number, c.count);
        feed(reply(c.number, 1, c.index, record("Mix")));
        EXPECT_TRUE(takeSent().isEmpty()) << c.name << ": nothing before the pause";
        EXPECT_EQ(pausing(), !c.sent.isEmpty()) << c.name;
        if (pausing())
            EXPECT_EQ(GetFXAlg::PauseTimer()->interval(), 100) << c.name;
        // Its result is ignored on purpose, because the last case has no pause to end.
        firePause();
        EXPECT_EQ(takeSent(), c.sent) << c.name;
        EXPECT_EQ(capture().FXAlgPar.at({c.number, c.index}), record("Mix")) << c.name;
    }
    // Left by the last case: number, index, count, then the padded name.
    EXPECT_EQ(capture().statA, "1500 0 out of 1:  Mix                 ");
}

TEST_F(GetFXAlgCapture, RecordsArrivingDuringAPauseAreAskedOnInTheirOrder)
{
    setCount(3, 4);
    setCount(8, 4);
    // The second record arrives while the first one's pause is running. Its follow-up has to wait
    // in line; replacing the pending one would lose the request for algorithm 3.
    feed(reply(3, 1, 0, record("A")));
    feed(reply(8, 1, 2, record("B")));
    firePause();
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(3, 1, 1)});
    EXPECT_TRUE(pausing()) << "the second waits a pause of its own";
    firePause();
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(8, 1, 3)});
    EXPECT_FALSE(pausing());
}

// A refusal and a 19-byte record, one byte short of even a full name, mean that the algorithm has
// no more to give, so the next number is asked for without a pause. A full record at index 101 is
// dropped and nothing follows it.
TEST_F(GetFXAlgCapture, ShortRecordsMoveOnAtOnceAndFarIndicesEndTheSweep)
{
    const struct {
        const char* name;
        QByteArray reply;
        QList<QByteArray> sent;
    } cases[] = {
        {"refused", refusal(30, 1), {request(31, 1, 0)}},
        {"19 bytes", reply(1499, 1, 0, QByteArray(19, 'x')), {request(1500, 1, 0)}},
        {"short, last number", refusal(1500, 1), {}},
        {"index 101", reply(60, 1, 101, record("Far")), {}},
    };
    for (const auto& c : cases) {
        feed(c.reply);
        EXPECT_EQ(takeSent(), c.sent) << c.name;
        EXPECT_FALSE(pausing()) << c.name;
    }
    EXPECT_TRUE(capture().FXAlgPar.empty());
}

TEST_F(GetFXAlgCapture, TheRecordShowsItsValuesAndAlgorithmTwelveIsTraced)
{
    // Records of 12 are fed around one of 13, so the trace must gather both of 12's lines and
    // leave out the one between them.
    setCount(12, 2);
    feed(reply(12, 1, 0, record("Depth")));
    feed(reply(13, 1, 0, record("Rate")));
    feed(reply(12, 1, 1, record("Tone")));
    EXPECT_EQ(capture().statC, "12 0 out of 2:  Depth               \n12 1 out of 2:  Tone                \n");
    // Holds the values of the latest record only, each followed by a comma.
    EXPECT_EQ(capture().StatB, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,");
    const GetFXAlg::getFXAlgClass& twelve = capture().FXNQ4ALG[12];
    EXPECT_EQ(twelve.param_name[1], "Tone                ");
    // Two-byte values are read high byte first, and stored under the record's index, here 1.
    EXPECT_EQ(twelve.param_min[1], 0x0102);
    EXPECT_EQ(twelve.param_unit_type[1], 0x0708);
}

// ---- preset names -----------------------------------------------------------

TEST_F(GetFXAlgCapture, PresetNamesAreKeptOrClearedAndTheSweepGoesOn)
{
    // The first 20 characters become the name and the list row, while the status line shows all
    // the text received. The next request goes out with no pause.
    feed(reply(4, 2, 0, "Big Hall Preset     extra"));
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(5, 2, 0)});
    EXPECT_EQ(capture().FXPreset_Name[4], "Big Hall Preset     ");
    EXPECT_EQ(capture().List3[4], "Big Hall Preset     ");
    EXPECT_EQ(capture().statA, "Big Hall Preset     extra");

    // A refused preset leaves an empty row, not the row's number as in the information sweep.
    feed(refusal(5, 2));
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(6, 2, 0)});
    EXPECT_EQ(capture().List3[5], "");
    EXPECT_EQ(capture().statA, "5 Empty");

    // For the last number a refusal leaves the name stored just before it in place.
    feed(reply(1500, 2, 0, "Last Preset         "));
    feed(refusal(1500, 2));
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_EQ(capture().List3[1500], "Last Preset         ");
}

// ---- window lifetime ------------------------------------------------------

// Replies the keyboard sends of its own accord continue no sweep and change
// nothing, and no reply opens the window: it opens from its menu only.
TEST_F(GetFXAlgCapture, RepliesNobodyAskedForChangeNothingAndNoReplyOpensTheWindow)
{
    // Differs from the 6 in the unasked reply, so a count taken from it would show.
    setCount(5, 9);
    const QList<QByteArray> unasked{
        reply(5, 0, 0, info("Plate", 6, 1, 4, "Rvrb")),
        reply(40, 1, 0, record("Mix")),
        reply(4, 2, 0, "Big Hall Preset     "),
        refusal(9, 0),
    };
    for (const QByteArray& message : unasked)
        feedUnasked(message);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_FALSE(pausing());
    EXPECT_EQ(FXALGModule::Catalogue().algParCount(5), 9);
    EXPECT_EQ(capture().List1[5], "5");
    EXPECT_EQ(capture().List3[4], "4");
    EXPECT_TRUE(capture().FXAlgPar.empty());
    EXPECT_EQ(capture().statA, "");

    // An answer is taken once: the same reply again answers nothing.
    feed(unasked[0]);
    EXPECT_EQ(takeSent(), QList<QByteArray>{request(6, 0, 0)});
    feedUnasked(unasked[0]);
    EXPECT_TRUE(takeSent().isEmpty());

    // Closed by the user, it stays closed, whatever comes.
    GetFXAlg::Close();
    for (const QByteArray& message : unasked)
        feedUnasked(message);
    // Even an answer that was asked for finds no window to go to and must not bring one back.
    feed(unasked[0]);
    EXPECT_EQ(GetFXAlg::Existing(), nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(takeSent().isEmpty());
}

// Closing the window ends its sweep: the request waiting for its pause is
// not sent, and the answer still on its way opens nothing.
TEST_F(GetFXAlgCapture, ClosingTheWindowEndsItsSweep)
{
    // With two parameters, the first record leaves a request for index 1 waiting when the window
    // closes.
    setCount(20, 2);
    feed(reply(20, 1, 0, record("Kept")));
    ASSERT_TRUE(pausing());
    takeSent();
    GetFXAlg::Close();
    EXPECT_FALSE(firePause()) << "the pause ends with the window";
    EXPECT_TRUE(takeSent().isEmpty());
    feed(reply(20, 1, 1, record("Next")));
    EXPECT_EQ(GetFXAlg::Existing(), nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(takeSent().isEmpty());
}

// ---- table files ----------------------------------------------------------

class GetFXAlgFiles : public GetFXAlgCapture {
protected:
    QByteArray file(const char* name) const { return FileBytes::read(dataFolder() + QLatin1String(name)); }
    QString dataFolder() const { return folders.appDir() + QLatin1String(MacModule::DataFolderName) + '/'; }

    // Members are built before SetUp and destroyed after TearDown, so the temporary folder and the
    // scripted dialogs are there for as long as the window is.
    TempFolders folders;
    ScriptedDialogs dialogs;
};

TEST_F(GetFXAlgFiles, SavedBeforeAnythingArrivedTheTablesAreBlankOrZero)
{
    GetFXAlg::Shared();
    GetFXAlg::SaveAlgInfo();
    GetFXAlg::Save_FXAlgPar();
    GetFXAlg::Save_FXPreset_Names();
    GetFXAlg::Save_AlgPresetNames();
    GetFXAlg::SaveFXAlgName();
    // The sizes follow from 1501 numbers: one count byte, four of category or 20 of name each, so
    // 1501, 6004 and 30020 bytes. Offsets take two bytes for only 1500 numbers, 3000 in all. Text
    // is blank with spaces, numbers with zeros, and the parameter file stays empty.
    const struct {
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {GetFXAlg::ParamNumFile, QByteArray(1501, '\0')},
        {GetFXAlg::CategoriesFile, QByteArray(6004, ' ')},
        {GetFXAlg::NamesFile, QByteArray(30020, ' ')},
        {GetFXAlg::ParOffsetFile, QByteArray(3000, '\0')},
        {GetFXAlg::ParametersFile, QByteArray()},
        {GetFXAlg::PresetNamesFile, QByteArray(30020, ' ')},
        {GetFXAlg::AlgPresetNamesFile, QByteArray(30020, ' ')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file(c.file), c.bytes) << c.file;
    EXPECT_EQ(dialogs.messages, QStringList{GetFXAlg::ReceivePresetsFirst});
    // The blank names now stand in every record, so the listing names all.
    const QByteArray list = file(GetFXAlg::NameListFile);
    // Each entry is 34 characters: a five-digit number, a space, the name, two digits of count,
    // two of offset and the category, with nothing between entries.
    EXPECT_EQ(list.size(), 1501 * (5 + 1 + 20 + 2 + 2 + 4));
    EXPECT_TRUE(list.startsWith("00000 " + QByteArray(20, ' ') + "0000    00001 "));
}

TEST_F(GetFXAlgFiles, CapturedTablesHoldEachNumberAtItsPlace)
{
    feed(reply(7, 0, 0, info("Velvet Hall", 12, 1, 2, "Rvrb")));
    feed(reply(1000, 0, 0, info("Thousand", 3, 0, 9, "Chor")));
    feed(reply(1500, 0, 0, info("Last", 1, 5, 6, "Dly ")));
    feed(reply(0, 0, 0, info("Zero", 1, 5, 6, "Dly ")));
    // Index 2 is missing and 60 is far off. The file skips the gap without a filler and leaves 60
    // out.
    for (int index : {0, 1, 3, 60})
        feed(reply(7, 1, index, record("P" + QByteArray::number(index))));
    feed(reply(1000, 1, 0, record("T")));
    feed(reply(9, 2, 0, "Preset Nine         "));
    GetFXAlg::SaveAlgInfo();
    GetFXAlg::Save_FXAlgPar();
    GetFXAlg::Save_FXPreset_Names();
    GetFXAlg::SaveFXAlgName();

    const QByteArray names = file(GetFXAlg::NamesFile);
    EXPECT_EQ(names.mid(7 * 20, 20), "Velvet Hall         ");
    EXPECT_EQ(names.mid(1500 * 20, 20), "Last                ");
    EXPECT_EQ(names.left(20), "Zero                ") << "a reply for number 0 is kept too";
    EXPECT_EQ(file(GetFXAlg::CategoriesFile).mid(7 * 4, 4), "Rvrb");
    const QByteArray offsets = file(GetFXAlg::ParOffsetFile);
    // Number 7 has its pair at byte 14 and number 1000 at byte 2000; the pair of 1500 would start
    // at 3000, just past the end.
    ASSERT_EQ(offsets.size(), 3000) << "number 1500 has no offsets in the file";
    EXPECT_EQ(offsets.mid(14, 2), bytes({1, 2}));
    EXPECT_EQ(offsets.mid(2000, 2), bytes({0, 9}));
    EXPECT_EQ(file(GetFXAlg::ParamNumFile).mid(7, 1), bytes({12}));
    // Numbers have at least three digits, so 7 becomes 007 while 1000 takes four. Each record
    // follows its two-digit index, and the closing mark repeats the number.
    EXPECT_EQ(file(GetFXAlg::ParametersFile),
              "<FXP007" "00" + record("P0") + "01" + record("P1") + "03" + record("P3") + ">FXP007"
              "<FXP1000" "00" + record("T") + ">FXP1000");
    EXPECT_EQ(file(GetFXAlg::PresetNamesFile).mid(9 * 20, 20), "Preset Nine         ");
    // The 12 is the count and the 02 the second offset; the first offset, 1, is not listed.
    EXPECT_TRUE(file(GetFXAlg::NameListFile).contains("00007 Velvet Hall         1202Rvrb00008 "));
}

TEST_F(GetFXAlgFiles, TheCatalogueTakesOffsetsOnlyFromAWrittenCapture)
{
    const QByteArray before = FXALGModule::Catalogue().fx_alg_param_pOffset;

    GetFXAlg::Shared();
    // The file is written with zeros, yet the catalogue keeps its offsets, because no information
    // has arrived to replace them.
    GetFXAlg::Save_FXAlgOffsets();
    EXPECT_EQ(file(GetFXAlg::ParOffsetFile), QByteArray(3000, '\0'));
    EXPECT_EQ(FXALGModule::Catalogue().fx_alg_param_pOffset, before) << "nothing captured";

    feed(reply(7, 0, 0, info("Velvet Hall", 12, 1, 2, "Rvrb")));
    // A folder where the file goes.
    ASSERT_TRUE(QFile::remove(dataFolder() + GetFXAlg::ParOffsetFile));
    // A folder under the file's name makes the write fail even though there is now something
    // captured.
    ASSERT_TRUE(QDir().mkpath(dataFolder() + GetFXAlg::ParOffsetFile));
    GetFXAlg::Save_FXAlgOffsets();
    EXPECT_EQ(FXALGModule::Catalogue().fx_alg_param_pOffset, before) << "the file was not written";
    EXPECT_EQ(dialogs.messages,
              QStringList{"These data files could not be written to the folder \"RT9 Data\":\nFXAlg_ParOffset.bin: a "
                          "folder stands in its place"});

    QDir(dataFolder() + GetFXAlg::ParOffsetFile).removeRecursively();
    GetFXAlg::Save_FXAlgOffsets();
    // The catalogue reads the second byte of the pair 1, 2. Number 8 was never captured, so its
    // filler gives way to 0: the whole table is replaced, not just the captured numbers.
    EXPECT_EQ(FXALGModule::Catalogue().algParOffset(7), 2);
    EXPECT_EQ(FXALGModule::Catalogue().algParOffset(8), 0);
    EXPECT_EQ(FXALGModule::Catalogue().fx_alg_param_pOffset, file(GetFXAlg::ParOffsetFile));
}

TEST_F(GetFXAlgFiles, FilesThatCannotBeWrittenAreNamedInOneMessage)
{
    GetFXAlg::Shared();
    // A file where the data folder should be.
    ASSERT_TRUE(FileBytes::write(folders.appDir() + QLatin1String(MacModule::DataFolderName), "in the way"));
    // This save covers four files and gathers their failures in one message; the name listing is a
    // save of its own and reports separately.
    GetFXAlg::SaveAlgInfo();
    GetFXAlg::SaveFXAlgName();
    EXPECT_EQ(dialogs.messages,
              (QStringList{"These data files could not be written to the folder \"RT9 Data\":\n"
                           "FXAlg_ParamNum.bin: a file stands where its folder should be\n"
                           "FXAlg_Categories.bin: a file stands where its folder should be\n"
                           "FXAlg_Names.bin: a file stands where its folder should be\n"
                           "FXAlg_ParOffset.bin: a file stands where its folder should be",
                           "These data files could not be written to the folder \"RT9 Data\":\n"
                           "FXAlg_Names.dat: a file stands where its folder should be"}));
}

// ---- listing ----------------------------------------------------------------

TEST_F(GetFXAlgCapture, TheListingShowsAlgorithmOneFromTheCatalogue)
{
    FXAlgTables tables;
    // The 20 blanks are number 0's name, which puts algorithm 1 at byte 20. The count table
    // likewise begins with a byte for number 0.
    tables.names = QByteArray(20, ' ') + QByteArray("Small Plate").leftJustified(20, ' ');
    tables.paramNum = bytes({0, 2});
    // Four signed two-byte values, high byte first: FF 9C is 65436 - 65536 = -100, then 100, 1 and
    // 8. Twelve zero bytes fill the record up to 40.
    QByteArray entries = "00" + QByteArray("Mix").leftJustified(20, ' ') + bytes({0xFF, 0x9C, 0, 100, 0, 1, 0, 8});
    entries += QByteArray(12, '\0');
    entries += "01" + QByteArray("Size").leftJustified(20, ' ') + bytes({0, 8, 0, 200, 0, 13, 0, 11});
    entries += QByteArray(12, '\0');
    tables.parametersDat = "<FXP001" + entries + ">FXP001";
    // Replaces the catalogue from SetUp; the listing is read from here and needs no captured
    // reply.
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(tables);

    EXPECT_EQ(GetFXAlg::AlgorithmListing(), "1  Small Plate\nParamerer count: 2\n\n"
                                            "Mix\n     min:  -100\n     max:  100\n     Dtyp:  1\n     Utyp:  8\n"
                                            "Size\n     min:  8\n     max:  200\n     Dtyp:  13\n     Utyp:  11\n");
}

} // namespace
