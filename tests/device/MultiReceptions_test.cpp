// Multi replies from the keyboard's edit buffer: the whole multi fetched
// block by block, one zone, the zone summaries that fill the main window's
// strip and choose the spare channel, and the multi progress window's jobs.
#include "DeviceWire.h"
#include "MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "main/KMAINView.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/NewMLTModule.h"
#include "multi/SetupView.h"
#include "multi/ZoneArrayCont.h"
#include "platform/VirtualMidiBackend.h"
#include "speech_front_end/QivClass.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace device_wire;
using namespace multi_image;

// A multi dump message of the edit buffer (or of a stored multi, source 32).
QByteArray multiReply(int part, int index, const QByteArray& data, int source = 0)
{
    return dumpReply(0x0b, 0, source, part, index, 1, data);
}

QByteArray multiRequest(int part, int index) { return dumpRequest(0x0b, 0, 0, part, index); }

// Byte 24 of an image tells the layouts apart: 11 marks the new one, and section lengths and
// offsets in the helpers below follow from it.
bool NewLayoutImage(const QByteArray& image) { return image[24] == 11; }

// The base reply's data: the name field, then the base section, bytes 23 to
// 49 (old layout) or 23 to 67 (new layout), packed.
QByteArray multiBaseData(const QByteArray& name, const QByteArray& image)
{
    // Cutting to 20 first keeps the padding length below from going negative. The name stays
    // outside the packed part, so a receiver has to split the data at byte 20 before unpacking.
    QByteArray field = name.left(20);
    field.append(QByteArray(20 - field.size(), '\0'));
    return field + MIDI_codec_Module::Data_Pack(image.mid(23, NewLayoutImage(image) ? 45 : 27));
}

// A repeating 0 to 99 pattern instead of zeros, so a section stored at a wrong offset or with a
// byte lost no longer compares equal.
QByteArray fxSection(bool newLayout)
{
    QByteArray fx(newLayout ? 394 : 319, '\0');
    for (qsizetype i = 0; i < fx.size(); ++i)
        fx[i] = char(i % 100);
    return fx;
}

// The image with its effects section filled.
QByteArray withFX(QByteArray image, bool newLayout)
{
    const QByteArray fx = fxSection(newLayout);
    // The replaced range is as long as the section, 394 bytes from 68 or 319 bytes from 50, so the
    // image keeps its size and the zones behind it stay where they are.
    image.replace(newLayout ? 68 : 50, fx.size(), fx);
    return image;
}

// Five bytes per zone: program high and low, lowest and highest key, channel.
QByteArray zoneSummary(int count, const std::vector<std::array<int, 5>>& zones)
{
    QByteArray plain;
    for (const auto& z : zones)
        for (int v : z)
            plain.append(char(v));
    return QByteArray(1, char(count)) + MIDI_codec_Module::Data_Pack(plain);
}

// The receiving engine works on global objects: the edited multi, the program store, the zone
// strip and the progress window's job state. The fixture builds new ones where it can and resets
// the others by hand, then feeds messages to the engine and looks at the stored image, the
// requests sent back and the widgets. Tests that change further globals have to restore them
// themselves.
class MultiReceptions : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone; this wrapper stops
        // here as well, before anything relies on the backend.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Dialogs::setBackend(&dialogs);
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        QIVS_Module::QIVC = std::make_unique<QivClass>();
        // One minute is far longer than a test takes, so a started timer remains active and
        // isActive() can serve as the sign that a reception has finished.
        timer.setInterval(60000);
        strip().Height = ZoneArrayCont::DesignHeight;
        // The argument is the index of the last zone, not a count, so -1 stands for an empty
        // strip.
        strip().ArrZones(-1);
    }
    void TearDown() override
    {
        // The scripted dialogs are a member of the fixture, so the global pointer must be dropped
        // before they are destroyed.
        Dialogs::setBackend(nullptr);
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::NQ4OBJ.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        QIVS_Module::QIVC.reset();
        RecMLT::FlagX = RecMLT::Exchange_A = RecMLT::Exchange_B = 0;
        RecMLT::Stat.clear();
        NewMLTModule::RecMLT_ON = false;
        Declaration_Module::MSC_channel = 0;
        strip().ArrZones(-1);
        // The strip is shared between tests and cannot be replaced like the objects above, so its
        // summaries are put back to their defaults one by one.
        for (ZoneSummaryState& s : strip().ZoneSum)
            s = ZoneSummaryState{};
        KeyboardOutput::TearDown();
    }

    static ZoneArrayCont& strip() { return ZoneArrayCont::ZoneArr(); }
    // Looked up on each call rather than kept in a member, because several tests replace the
    // engine halfway through. The same holds for multi().
    FIFOClass& engine() { return *NQ4_MIDI_Declarations_Module::FIFO; }
    MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }
    void receive(const QByteArray& message) { engine().Receive(message); }
    QByteArray zoneData(const ZoneSpec& z, bool newLayout) { return MIDI_codec_Module::Data_Pack(zoneSection(z, newLayout)); }

    ScriptedDialogs dialogs;
    StaticText status;
    ProgressBar progress;
    QTimer timer;
};

// Zones of three different lengths. (The fixture's "fat" zone follows the
// stored multi's switch rule, so edit-buffer images here do without it.)
const std::vector<ZoneSpec> ThreeZones{{.program = 1025, .low = 36, .high = 59, .channel = 1},
                                       {.program = 7, .low = 60, .high = 96, .channel = 2, .switchMark = 0xFF},
                                       {.program = 300, .channel = 16, .stepMode = true}};

// The engine drives the transfer: StartRec asks for the base, and each stored block triggers the
// next request, base, effects, then zones 0 to 2. The zone count comes with the base, so the
// engine knows that nothing follows zone 2 and starts the timer there.
TEST_F(MultiReceptions, WholeEditBufferMultiArrivesBlockByBlockAndFiresTheTimerOnce)
{
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        // New objects for the second layout, so nothing of the first pass can make up for a block
        // that was not stored.
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        const QByteArray keyboard = multiImage("Stage Split", ThreeZones, newLayout);
        // Guards the fixture: if the image came out in the wrong layout, the steps below would
        // test the old form twice.
        ASSERT_EQ(NewLayoutImage(keyboard), newLayout);

        engine().StartRec(10, 0, 0, &status, &progress, &timer);
        EXPECT_EQ(backend.sent(), (QList<QByteArray>{multiRequest(0, 0)}));

        // Every stored block asks for exactly the next one.
        const struct {
            QByteArray data;
            int part, index;
            QList<QByteArray> next;
            int value;
        } steps[] = {
            {multiBaseData("Stage Split", keyboard), 0, 0, {multiRequest(1, 0)}, 1},
            {MIDI_codec_Module::Data_Pack(fxSection(newLayout)), 1, 0, {multiRequest(2, 0)}, 2},
            {zoneData(ThreeZones[0], newLayout), 2, 0, {multiRequest(2, 1)}, 2},
            {zoneData(ThreeZones[1], newLayout), 2, 1, {multiRequest(2, 2)}, 3},
            {zoneData(ThreeZones[2], newLayout), 2, 2, {}, 4},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.part * 10 + step.index);
            // Checked before each message, the last one included, so a timer started too early is
            // caught at the block that caused it.
            EXPECT_FALSE(timer.isActive());
            backend.clearSent();
            receive(multiReply(step.part, step.index, step.data));
            EXPECT_EQ(backend.sent(), step.next);
            EXPECT_EQ(progress.Value(), step.value);
            EXPECT_EQ(progress.Maximum(), 5);
        }
        EXPECT_TRUE(timer.isActive());
        EXPECT_TRUE(timer.isSingleShot());

        // The name goes to the multi, not into the image's name bytes.
        EXPECT_EQ(multi().pName, QByteArray("Stage Split"));
        EXPECT_EQ(multi().DATA, withFX(multiImage("", ThreeZones, newLayout), newLayout));
        // Program 300 splits into 1 and 44; 0 and 127 are the default key range of a zone that
        // names none.
        EXPECT_EQ(multi().ZoneSumValues(2), (QList<int>{1, 44, 0, 127, 16}));

        // Without this the second layout would meet an active timer at its first step.
        timer.stop();
        backend.clearSent();
    }
}

TEST_F(MultiReceptions, ReceivedSectionsAreShownWhereTheyAreSeen)
{
    QStringList shown;
    // The three captions are joined with a bar, so the empty middle one shows up as two bars in a
    // row. Both callbacks write to the local list, which is why the slots are cleared before the
    // test ends.
    KMAINView::Slot.install(this, {.SetMultiCaptions = [&](const QStringList& l) { shown << l.join('|'); }});
    SetupView::Slot.install(this, {.Display_Zone = [&](int z) { shown << "editor zone " + QString::number(z); },
                                   .Display_FX = [&] { shown << "editor fx"; }});
    Declaration_Module::Setup_Win = 1;
    Declaration_Module::CUR_Zone = 1;
    Declaration_Module::CUR_SetNo = 7;
    multi().DATA = multiImage("Old", ThreeZones);
    receive(multiReply(0, 0, multiBaseData("Renamed", multiImage("Renamed", ThreeZones))));
    receive(multiReply(1, 0, MIDI_codec_Module::Data_Pack(fxSection(false))));
    // Zone 0 arrives while zone 1 is the current one; it must be stored without redrawing the
    // editor.
    receive(multiReply(2, 0, zoneData(ThreeZones[0], false)));
    receive(multiReply(2, 1, zoneData(ThreeZones[1], false)));
    EXPECT_EQ(shown, (QStringList{"7   Renamed||Zones: 3", "editor fx", "editor zone 1"}))
        << "only the current zone reaches the editor";
    KMAINView::Slot.clear();
    SetupView::Slot.clear();
    // These globals are not covered by TearDown and would otherwise make later tests believe that
    // the editor is open.
    Declaration_Module::Setup_Win = Declaration_Module::CUR_Zone = Declaration_Module::CUR_SetNo = 0;
}

TEST_F(MultiReceptions, OneZoneReceptionEndsOnItsZone)
{
    multi().DATA = multiImage("M", ThreeZones);
    // The third argument is the zero-based zone index and goes into the request as it is, while
    // the status text counts from one: index 1 reads as Zone 2.
    engine().StartRec(2006, 5, 1, &status, &progress, &timer);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{multiRequest(2, 1)}));
    EXPECT_EQ(status.Caption(), QStringLiteral("Requesting Zone 2..."));

    backend.clearSent();
    // This zone lacks the switch mark of the one it replaces and so has another length. The zone
    // behind it has to move, and the comparison of the whole image proves that it arrived intact.
    const ZoneSpec changed{.program = 99, .low = 10, .high = 20, .channel = 9};
    receive(multiReply(2, 1, zoneData(changed, false)));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine().RecType, 0);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(multi().ZoneSumValues(1), (QList<int>{0, 99, 10, 20, 9}));
    // Compared with an image built from scratch, so a leftover byte of the longer old zone would
    // show as well as a wrong value.
    EXPECT_EQ(multi().DATA, multiImage("M", {ThreeZones[0], changed, ThreeZones[2]}));
}

TEST_F(MultiReceptions, ZoneRepliesOutsideAReceptionReplaceTheirZoneOnlyWhenTheyAreOne)
{
    const QByteArray before = multiImage("M", ThreeZones);
    // Step mode and switch mark together make this zone differ in length from those it replaces,
    // so storing it has to resize the image and not just overwrite bytes.
    const ZoneSpec fatter{.program = 5, .channel = 3, .stepMode = true, .switchMark = 0xFF};
    const QByteArray whole = zoneData(fatter, false);
    // Cut before packing, so the message is well formed and the engine can find the shortage only
    // from the unpacked zone itself.
    const QByteArray cut = MIDI_codec_Module::Data_Pack(zoneSection(fatter, false).left(200));
    const struct {
        const char* name;
        int index;
        QByteArray data;
        // The multi holds zones 0 to 2. Index 3 would be a valid zone number but has no zone to
        // replace, whereas 16 and 127 lie outside the sixteen a multi can have.
        QByteArray after; // empty: unchanged
    } cases[] = {
        {"zone 0, later zones move", 0, whole, multiImage("M", {fatter, ThreeZones[1], ThreeZones[2]})},
        {"last zone", 2, whole, multiImage("M", {ThreeZones[0], ThreeZones[1], fatter})},
        {"zone 3 is beyond the multi", 3, whole, {}},
        {"index 16 is no zone", 16, whole, {}},
        {"index 127 is no zone", 127, whole, {}},
        {"a cut zone section", 1, cut, {}},
        {"no data at all", 1, hex("f7"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        multi().DATA = before;
        backend.clearSent();
        receive(multiReply(2, c.index, c.data));
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_EQ(multi().DATA, c.after.isEmpty() ? before : c.after);
    }
}

TEST_F(MultiReceptions, WrongSizedBaseOrEffectsAreReportedAndNeitherStoredNorFollowed)
{
    const QByteArray image = multiImage("M", ThreeZones);
    const QByteArray base = multiBaseData("Other", multiImage("Other", {{}}));
    const QByteArray fx = MIDI_codec_Module::Data_Pack(fxSection(false));
    // The reported sizes cover the complete message. Packed data ends in F7, so most cases take
    // that byte off, change the length and put it back: 87 zeros before it turn 377 into 464.
    const struct {
        const char* name;
        int part;
        QByteArray data;
        const char* report;
    } cases[] = {
        {"base one byte long", 0, base + hex("00"), "Expected size : 63 Received: 64"},
        {"base one byte short", 0, base.left(base.size() - 2) + hex("f7"), "Expected size : 63 Received: 62"},
        {"effects one byte long", 1, fx.left(fx.size() - 1) + hex("00f7"), "Expected size : 377 Received: 378"},
        {"effects of 464", 1, fx.left(fx.size() - 1) + QByteArray(87, '\0') + hex("f7"),
         "Expected size : 377 Received: 464"},
    };
    for (const bool transferWindow : {false, true}) {
        NewMLTModule::RecMLT_ON = transferWindow;
        // With job 121 a good base is followed by a request for the effects, so the empty send
        // list below shows that the size check comes before the job handling.
        RecMLT::FlagX = 121;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (transferWindow ? ", progress window" : ""));
            // A reception left waiting by the previous case must not influence this one.
            NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
            engine().StartRec(10, 0, 0, &status, &progress, &timer);
            multi().DATA = image;
            multi().pName = "M";
            dialogs.messages.clear();
            // Drops the request that StartRec has just sent, so whatever remains would be a
            // reaction to the bad block.
            backend.clearSent();
            receive(multiReply(c.part, 0, c.data));
            EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.report)});
            EXPECT_TRUE(backend.sent().isEmpty());
            EXPECT_EQ(multi().DATA, image);
            EXPECT_EQ(multi().pName, QByteArray("M"));
            EXPECT_FALSE(timer.isActive());
        }
    }
    // A base of the long form is taken.
    NewMLTModule::RecMLT_ON = false;
    // The accepted length depends on the layout in the message: 45 section bytes are as good as
    // 27, even though the multi held so far has the old form.
    receive(multiReply(0, 0, multiBaseData("Long", multiImage("Long", {}, true))));
    EXPECT_EQ(multi().pName, QByteArray("Long"));
}

// The spare channel is the lowest of 1 to 16 that no zone uses, or 0 when all are taken: zones on
// 1, 2 and 4 leave 3. Channels outside that range occupy nothing, and two zones on one channel
// count once.
TEST_F(MultiReceptions, EditBufferSummaryFillsTheStripAndChoosesTheSpareChannel)
{
    // Program 5 gets a name and program 9 * 256 = 2304 does not, so the rows show both forms: the
    // name, or the number when there is none.
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[5].DATA = QByteArray("Piano") + QByteArray(20, '\0');
    std::vector<std::array<int, 5>> sixteen;
    for (int c = 1; c <= 16; ++c)
        sixteen.push_back({0, 5, 0, 127, c});
    const struct {
        const char* name;
        int count;
        std::vector<std::array<int, 5>> zones;
        int spare;
        int last;
    } cases[] = {
        {"channels 1, 2 and 4", 3, {{0, 5, 36, 59, 1}, {9, 0, 60, 96, 2}, {0, 5, 0, 127, 4}}, 3, 2},
        {"sixteen channels", 16, sixteen, 0, 15},
        {"both on channel 1", 2, {{0, 5, 0, 127, 1}, {0, 5, 0, 127, 1}}, 2, 1},
        {"channels 0 and 17 are none", 2, {{0, 5, 0, 127, 0}, {0, 5, 0, 127, 17}}, 1, 1},
        {"no zone", 0, {}, 1, -1},
        {"count above the data", 3, {{0, 5, 0, 127, 1}}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects 99, so a result of 0 proves that the channel was written and not merely
        // left alone.
        Declaration_Module::MSC_channel = 99;
        receive(multiReply(3, 0, zoneSummary(c.count, c.zones)));
        EXPECT_EQ(Declaration_Module::MSC_channel, c.spare);
        EXPECT_EQ(strip().NoOfZones, c.last);
        for (int z = 0; z < 16; ++z)
            EXPECT_EQ(strip().ZoneSum[z].Visible, z <= c.last) << z;
        QStringList rows;
        for (int z = 0; z <= c.last; ++z) {
            const auto& v = c.zones[std::size_t(z)];
            EXPECT_EQ(strip().ZoneSum[z].Values, (QList<int>{v[0], v[1], v[2], v[3], v[4]}));
            // Chan counts from zero, so channel 1 is 0, and a zone on channel 0 gives -1.
            EXPECT_EQ(strip().ZoneSum[z].Chan, v[4] - 1);
            rows << QStringLiteral("Zone %1 %2").arg(z + 1).arg(v[0] == 9 ? QStringLiteral("2304") : QStringLiteral("Piano"));
        }
        EXPECT_EQ(QIVS_Module::QIVC->SetupZoneRows, rows);
    }
}

TEST_F(MultiReceptions, SummaryOfTwentyZonesShowsSixteenAndAStoredMultisLeavesTheSpareChannel)
{
    std::vector<std::array<int, 5>> twenty;
    // Channels run from 1 to 8 and start over, which leaves 9 as the lowest free one. Zone 15
    // falls on 15 % 8 + 1 = 8.
    for (int z = 0; z < 20; ++z)
        twenty.push_back({0, z, 0, 127, z % 8 + 1});
    // The counter is static and keeps its value between tests, so the test compares against this
    // starting point and not against a fixed number.
    const int summaries = QivClass::ZoneSummaries;
    receive(multiReply(3, 0, zoneSummary(20, twenty)));
    EXPECT_EQ(strip().NoOfZones, 15);
    EXPECT_EQ(strip().ZoneSum[15].Values, (QList<int>{0, 15, 0, 127, 8}));
    EXPECT_EQ(QIVS_Module::QIVC->SetupZoneRows.size(), 16);
    EXPECT_EQ(Declaration_Module::MSC_channel, 9);

    // The stored multi uses channels 1 and 2, so a new choice would give 3. The spare channel has
    // to remain 9, because it belongs to the multi being edited; the strip alone follows the
    // stored one.
    engine().Receive_ROM_SetupSumary(12, zoneSummary(2, {{0, 1, 0, 60, 1}, {0, 2, 61, 127, 2}}));
    EXPECT_EQ(strip().NoOfZones, 1);
    EXPECT_EQ(strip().ZoneSum[1].Values, (QList<int>{0, 2, 61, 127, 2}));
    EXPECT_EQ(Declaration_Module::MSC_channel, 9);
    // The front end's zone rows are the edited multi's.
    EXPECT_EQ(QIVS_Module::QIVC->SetupZoneRows.size(), 16);
    EXPECT_EQ(QivClass::ZoneSummaries, summaries + 1) << "the stored multi's summary counts for no request";
}

// FlagX selects the job, and the job decides what is requested next. Storing does not depend on
// it: a valid zone goes into the image under 110, 118 and 121 alike. Job 110 ends when the zone
// with index Exchange_A arrives, and another zone leaves it waiting.
TEST_F(MultiReceptions, ProgressWindowDecidesWhatFollowsABaseOrAZone)
{
    NewMLTModule::RecMLT_ON = true;
    const QByteArray image = multiImage("M", ThreeZones);
    const QByteArray base = multiBaseData("M", image);
    const ZoneSpec received{.program = 44, .channel = 5};
    const struct {
        const char* name;
        int flag, part, index;
        QList<QByteArray> sent;
        int exchangeA;
        bool ends = false;
    } cases[] = {
        {"base, 118 asks for zone Exchange_A", 118, 0, 0, {multiRequest(2, 2)}, 2},
        {"base, 121 asks for the effects", 121, 0, 0, {multiRequest(1, 0)}, 2},
        {"base, 131 asks for nothing", 131, 0, 0, {}, 2},
        {"base, 110 does nothing", 110, 0, 0, {}, 2},
        {"zone, 110 stores another zone and waits for its own", 110, 2, 1, {}, 2},
        {"zone, 110 takes its own zone and ends the copy", 110, 2, 2, {}, 2, true},
        {"zone, 118 asks for nothing", 118, 2, 1, {}, 2},
        {"zone, 121 does nothing", 121, 2, 1, {}, 2},
        {"zone 16 is ignored", 110, 2, 16, {}, 2},
        {"effects, nothing follows", 110, 1, 0, {}, 2},
        {"summary, nothing at all", 110, 3, 0, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the one that completes its copy switches the flag off.
        NewMLTModule::RecMLT_ON = true;
        multi().DATA = image;
        RecMLT::FlagX = c.flag;
        RecMLT::Exchange_A = 2;
        RecMLT::Stat.clear();
        backend.clearSent();
        // Neither 7 nor the empty strip may change: the summary message below would give spare
        // channel 1 and one visible zone if it were handled as it is without the progress window.
        Declaration_Module::MSC_channel = 7;
        strip().ArrZones(-1);
        const QByteArray data = c.part == 0   ? base
                              : c.part == 1 ? MIDI_codec_Module::Data_Pack(fxSection(false))
                              : c.part == 2 ? zoneData(received, false)
                                            : zoneSummary(1, {{0, 1, 0, 127, 7}});
        receive(multiReply(c.part, c.index, data));
        EXPECT_EQ(backend.sent(), c.sent);
        EXPECT_EQ(RecMLT::Exchange_A, c.exchangeA);
        EXPECT_EQ(RecMLT::Stat, c.part == 0 ? QStringLiteral("Received Multi Base...") : QString());
        // This is the low program byte of zone 1: 44 once the received zone has replaced it,
        // otherwise the 7 it had before.
        EXPECT_EQ(multi().ZoneSumValues(1)[1], c.part == 2 && c.index == 1 ? 44 : 7);
        EXPECT_EQ(strip().NoOfZones, -1) << "summaries are not shown";
        EXPECT_EQ(Declaration_Module::MSC_channel, 7);
        EXPECT_EQ(NewMLTModule::RecMLT_ON, !c.ends);
    }

    // Without the progress window running the job handler does nothing.
    NewMLTModule::RecMLT_ON = false;
    RecMLT::FlagX = 121;
    RecMLT::Stat.clear();
    backend.clearSent();
    // Starting from an empty image makes any storing by the handler visible at once.
    multi().DATA.clear();
    // Called directly, past Receive, to reach the handler's own check of RecMLT_ON. Four zero
    // bytes take the place of the first five of the message.
    engine().ReceiveFUN_Multi(QByteArray(4, '\0') + multiReply(0, 0, base).mid(5), 0, 11, 0, 0, 1);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(RecMLT::Stat.isEmpty());
    EXPECT_TRUE(multi().DATA.isEmpty());
}

// Removal is a chain of replies. Exchange_A is the slot to fill and Exchange_B the last zone
// index: zone A + 1 is requested, sent back as zone A, and A goes up by one. With 1 and 3, zone 2
// moves to 1 and zone 3 to 2, and the chain stops once A reaches 3.
TEST_F(MultiReceptions, RemovingAZoneMovesEachLaterZoneDownByOne)
{
    NewMLTModule::RecMLT_ON = true;
    const std::vector<ZoneSpec> keyboard{{.program = 1, .channel = 1},
                                         {.program = 2, .channel = 2},
                                         {.program = 3, .channel = 3, .switchMark = 0xFF},
                                         {.program = 4, .channel = 4}};
    multi().OBJ_Set_Multi_Data(multiImage("M", keyboard));
    Declaration_Module::CUR_Zone = 1;
    RecMLT::FlagX = 130;
    RecMLT::Exchange_A = 1;
    RecMLT::Exchange_B = 3;

    RecMLT::Remove_Multi_zones();
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{multiRequest(2, 2)}));
    EXPECT_EQ(RecMLT::Stat, QStringLiteral("Requesting Zone 3"));

    const auto sentZone = [&](int zone, const ZoneSpec& z) {
        return Header + bytes({0x0b, 0, 0, 0, 2, zone, 1}) + zoneData(z, false);
    };
    backend.clearSent();
    receive(multiReply(2, 2, zoneData(keyboard[2], false)));
    // The moved zone goes out before the next request, so the keyboard already has it in its new
    // slot when the following one is asked for.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{sentZone(1, keyboard[2]), multiRequest(2, 3)}));
    EXPECT_EQ(RecMLT::Exchange_A, 2);
    EXPECT_EQ(RecMLT::Stat, QStringLiteral("Requesting Zone 4"));

    // The last move ends the removal: the former last zone goes, and the
    // keyboard gets the lowered count with the base.
    backend.clearSent();
    receive(multiReply(2, 3, zoneData(keyboard[3], false)));
    const QByteArray after = multiImage("M", {keyboard[0], keyboard[2], keyboard[3]});
    // The base with the lower count comes last. Sent earlier, it would cut off the former last
    // zone before its data had been moved down.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{sentZone(2, keyboard[3]),
                                                 Header + hex("0b000000000001") + QByteArray("M") + QByteArray(19, '\0')
                                                     + MIDI_codec_Module::Data_Pack(after.mid(23, 27))}));
    EXPECT_EQ(RecMLT::Exchange_A, 3);
    EXPECT_EQ(multi().DATA, after);
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);
    Declaration_Module::CUR_Zone = 0;
}

TEST_F(MultiReceptions, InsertingTheWaitingZoneGivesItTheSpareChannel)
{
    NewMLTModule::RecMLT_ON = true;
    RecMLT::FlagX = 120;
    const QByteArray image = multiImage("M", ThreeZones);
    const QByteArray base = multiBaseData("M", image);

    // No waiting multi: nothing happens beyond storing the base.
    multi().DATA = image;
    receive(multiReply(0, 0, base));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(multi().DATA, image);

    const ZoneSpec waiting{.program = 77, .low = 1, .high = 2, .channel = 1};
    // Multi 256 holds the zone waiting to be inserted. It was made on channel 1, which the edited
    // multi already uses, so it takes the spare channel 6 instead.
    Declaration_Module::NQ4OBJ->MultisToWrite()[256].DATA = multiImage("Clip", {waiting});
    Declaration_Module::MSC_channel = 6;
    receive(multiReply(0, 0, base));
    ZoneSpec inserted = waiting;
    inserted.channel = 6;
    std::vector<ZoneSpec> four = ThreeZones;
    four.push_back(inserted);
    const QByteArray after = multiImage("M", four);
    EXPECT_EQ(multi().DATA, after);
    // Fatal, since the next two checks index into the list. The new zone is sent first, as index 3
    // behind the existing 0 to 2, and then the base with the raised count.
    ASSERT_EQ(backend.sent().size(), 2);
    EXPECT_EQ(backend.sent()[0], Header + hex("0b000000020301") + zoneData(inserted, false));
    EXPECT_EQ(backend.sent()[1], Header + hex("0b000000000001") + QByteArray("M") + QByteArray(19, '\0')
                                     + MIDI_codec_Module::Data_Pack(after.mid(23, 27)));

    // A multi of sixteen zones takes no more.
    std::vector<ZoneSpec> full(16);
    // The waiting multi is still in place, so the refusal comes from the sixteen zones alone. The
    // base must arrive and match for the job to get as far as that check.
    multi().DATA = multiImage("M", full);
    backend.clearSent();
    receive(multiReply(0, 0, multiBaseData("M", multi().DATA)));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Cannot insert more zones!")});
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(multi().DATA, multiImage("M", full));
}

} // namespace
