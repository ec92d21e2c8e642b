// The algorithm blocks panel: where a press, a drag, the wheel and a move
// go (entries before knobs, knobs in their own coordinates), what a block
// shows for its function, and the knobs of MIDI-controller sources and the
// controller messages they send.
#include "layer_panels/ui/LayerPanelFixture.h"

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "controls/ui/QvSCCont.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "program/ModToVP_module.h"
#include "program/layer_panels/ui/LRC_QARNCon.h"
#include "program/ui/DrawnEntries.h"
#include "program/ui/LAYR.h"

#include <QDir>
#include <QTest>

namespace algorithm_blocks_test {

// These tests drive the algorithm blocks panel through its public events and refreshes, then read
// the shared entries, the stored layer values, the knobs and the sent MIDI bytes. A block's
// function and its row of values live in static module tables; DisplayFunction turns them into
// shown entries, stored values and knobs, while Display_CC sets one knob directly from a selector
// id and a source. The tables, entries and wheel preferences outlive a panel, so the fixture puts
// them in a known state around each test. An id is a block base (400 to 700) plus a slot, and a
// position in this array is the number of the knob that selector drives, so the order 4, 9, 6
// within a block matters.
constexpr std::array<int, 12> SourceIds{404, 409, 406, 504, 509, 506, 604, 609, 606, 704, 709, 706};

// Opens panels on one channel and layer through the base fixture and adds the state special to the
// blocks: the wheel and knob preferences and the function tables. Helpers fill a block's row and
// take snapshots of what the panel shows.
class AlgorithmBlocks : public LayerPanelFixture {
protected:
    void SetUp() override
    {
        LayerPanelFixture::SetUp();
        // The copy has to be taken before the two writes below, or TearDown would restore the
        // test's settings instead of the earlier ones.
        prefs = Win_Manage_Module::Pref_Control;
        // A wheel notch steps by 1; knobs turn by vertical drags.
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control = prefs;
        // These tables are static, so a function set by one test would still be there for the
        // next, and the tests that expect blocks without a function would fail.
        Alg_Fun_Module::DSPType = {};
        Alg_Fun_Module::DSPCntOn = {};
        Alg_Fun_Module::DSPCnt = {};
        Alg_Fun_Module::DSPMod = {};
        Alg_Fun_Module::AlgCnt.reset();
        // Assigning an empty value clears the block's rows for every layer of the channel, not
        // just the one blockRow writes.
        for (int block = 0; block < 4; ++block)
            ModToVP_module::ModBox(Channel, block) = {};
        LayerPanelFixture::TearDown();
    }

    // Returns a reference into the module's own table, so assigning to it changes what the panel
    // reads. Index n belongs to the entry at block base plus n: in block A, index 10 is the value
    // of entry 410.
    static std::array<int, 15>& blockRow(int block)
    {
        return ModToVP_module::ModBox(Channel, block)[std::size_t(Layer)];
    }
    // Block A holds the treble shelf (45), which uses the main, key and
    // velocity track, depth and pad slots but neither fine tune nor output;
    // the other blocks hold none.
    static void trebleInBlockA()
    {
        // Filling the row is not enough to give a block a function: further down, block B gets a
        // full row without this call and still counts as empty.
        Alg_Fun_Module::ALGFUN0_100(0, 45);
        std::array<int, 15>& a = blockRow(0);
        // The values differ from slot to slot, so one stored under the wrong id is noticed. Slots
        // 4, 6 and 9 are the sources: 1 (Mod Wheel), 100 (Attvel) and 0 (OFF). Slots 1 and 13 hold
        // 12 and 19 although the function does not use them, which lets a test prove that they are
        // not stored.
        a = {11, 12, 13, 14, 1, 15, 100, 16, 17, 0, 18, 0, 0, 19, 45};
    }

    // Which of the 48 entries and the 12 knobs show, and the layer's values
    // of the 48.
    struct Shown {
        std::vector<bool> entries;
        std::vector<bool> knobs;
        std::vector<int> values;
        // Compares the three lists member by member, so two snapshots can be checked in a single
        // expectation.
        bool operator==(const Shown&) const = default;
    };
    // Values are read for hidden entries too, so a write to an entry that does not show still
    // changes the snapshot.
    static Shown shownBy(const LRC_QARNCon& panel)
    {
        Shown s;
        for (int id : panel.CntP()) {
            s.entries.push_back(layerEntry(id).Visible);
            s.values.push_back(storedL(id));
        }
        for (int k = 0; k < 12; ++k)
            s.knobs.push_back(panel.Knob(k)->Visible);
        return s;
    }

    decltype(Win_Manage_Module::Pref_Control) prefs{};
};

TEST_F(AlgorithmBlocks, OpensWithFortyEightEntriesAndTwelveHiddenKnobsInTheBottomBand)
{
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    EXPECT_EQ(panel.geometry(), QRect(4, 2213, 1004, 500));
    std::vector<int> ids;
    for (int base : {400, 500, 600, 700}) {
        // Slots 11 and 12 have no entry, so 13 follows 10 and four blocks of twelve give 48 ids.
        for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
            ids.push_back(base + slot);
    }
    EXPECT_EQ(panel.CntP(), ids);
    // Knobs stand 70 apart within a block and blocks 250 apart: 20, 90, 160, then 270.
    const int lefts[] = {20, 90, 160, 270, 340, 410, 520, 590, 660, 770, 840, 910};
    for (int k = 0; k < 12; ++k) {
        const QvSCCont& knob = *panel.Knob(k);
        EXPECT_EQ(QRect(knob.Left, knob.Top, knob.width, knob.Height), QRect(lefts[k], 406, 70, 80)) << k;
        EXPECT_FALSE(knob.Visible) << k;
        EXPECT_EQ(knob.CntType, QvSCCont::Knob);
    }
    EXPECT_EQ(panel.Knob(12), nullptr);
}

TEST_F(AlgorithmBlocks, KnobMapTakesEachSelectorToItsBlocksKnob)
{
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(LRC_QARNCon::KnobOf(SourceIds[std::size_t(k)]), k) << SourceIds[std::size_t(k)];
    // The first four have a valid block but a slot without a knob; 304 and 804 have a selector's
    // slot but lie outside the four blocks; 4 and -404 check that neither a bare slot nor a
    // negative id is folded into the range.
    for (int id : {405, 400, 411, 413, 304, 804, 4, -404})
        EXPECT_EQ(LRC_QARNCon::KnobOf(id), -1) << id;
}

// Pad (410) is stretched down over knob 0: the entry takes the press; hidden,
// it lets the knob have it.
TEST_F(AlgorithmBlocks, PressesGoToEntriesFirstThenToKnobsInTheirOwnCoordinates)
{
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    // This shows knob 0 and the next line knob 4; the others stay hidden, which the hidden knob
    // case relies on.
    panel.Display_CC(404, 1);
    panel.Display_CC(509, 1);
    layerEntry(410).Height = 150;
    layerEntry(400).width = 300; // over 401 to 403 and block B's 500
    // Knob 0 starts at (20, 406), so a press at (25, 410) is (5, 4) inside it; knob 4 starts at
    // (340, 406), so (370, 416) is (30, 10). The edges are exclusive where tested: x 20 is the
    // knob's Left and y 486 is its Top plus Height, and both miss.
    const struct {
        const char* what;
        QPoint at;
        bool hidePad;
        int curCnt;
        int curCC;
        QPoint inKnob;
    } cases[] = {
        {"an entry over a knob", {25, 410}, false, 410, -7, {}},
        {"block A before block B", {260, 40}, false, 400, -7, {}},
        {"ascending ids within a block", {70, 40}, false, 400, -7, {}},
        {"the knob under a hidden entry", {25, 410}, true, -1, 0, {5, 4}},
        {"a knob of block B", {370, 416}, true, -1, 4, {30, 10}},
        {"a knob's left column", {20, 450}, true, -1, -1, {}},
        {"a knob's bottom row", {40, 486}, true, -1, -1, {}},
        {"a hidden knob", {300, 450}, true, -1, -1, {}},
        {"empty space", {240, 5}, true, -1, -1, {}},
    };
    for (const auto& c : cases) {
        layerEntry(410).Visible = !c.hidePad;
        // A marker no press produces: it survives when an entry takes the press, whereas a search
        // among the knobs replaces it with a knob number or -1.
        panel.Cur_CC = -7;
        panel.Event_MouseDown(c.at.x(), c.at.y());
        EXPECT_EQ(panel.Cur_Cnt, c.curCnt) << c.what;
        EXPECT_EQ(panel.Cur_CC, c.curCC) << c.what;
        if (c.curCC >= 0) {
            const QvSCCont& knob = *panel.Knob(c.curCC);
            EXPECT_EQ(QPoint(knob.Cur_X, knob.Cur_Y), c.inKnob) << c.what;
        }
    }
    EXPECT_FALSE(panel.Event_MouseDown(240, 5)) << "a press on nothing is not taken";
}

TEST_F(AlgorithmBlocks, WheelSkipsTheSourceSelectorsAndKnobsAndMovesOverKnobsDisarmTheKeys)
{
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    panel.Display_CC(404, 7);
    for (int id : SourceIds) {
        const QvSVirPRGCont& selector = layerEntry(id);
        // A value of 2 leaves room to step either way, so a selector that did react to the wheel
        // would show it.
        storedL(id) = 2;
        EXPECT_TRUE(panel.Event_MouseWheel(selector.Left + 5, selector.Top + 5, 0, 120)) << id;
        EXPECT_EQ(storedL(id), 2) << id;
    }
    EXPECT_FALSE(panel.Event_MouseWheel(50, 450, 0, 120)) << "over a knob";
    EXPECT_EQ(panel.Knob(0)->mValue, 0);
    EXPECT_FALSE(panel.Event_MouseWheel(240, 5, 0, 120)) << "over nothing";
    EXPECT_TRUE(backend.sent().isEmpty());

    storedL(400) = 60;
    // Brings the stored 60 into the entry, from which one notch of 120 then steps to 61.
    panel.Par_SetValueALG(400);
    EXPECT_FALSE(panel.Event_MouseWheel(30, 60, 0, 120)) << "an entry never consumes the wheel";
    EXPECT_EQ(layerEntry(400).mValue, 61) << "but steps its value";

    panel.Event_MouseMove(30, 60);
    ASSERT_TRUE(New_ProgramModule::ACT_READY);
    panel.Event_MouseMove(50, 450);
    EXPECT_FALSE(New_ProgramModule::ACT_READY) << "a knob is no key target";
    // The pointer keeps naming the last entry after the keys are disarmed, so QVSACT alone does
    // not tell whether they are armed; ACT_READY does.
    EXPECT_EQ(New_ProgramModule::QVSACT, &layerEntry(400));
}

TEST_F(AlgorithmBlocks, DisplayCCShowsAKnobForAMidiControllerSourceOnly)
{
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    // The sources sit at the edges of what counts as a controller: 45 shows and 46 hides, 63 hides
    // and 64 shows, 95 shows and 96 hides, and 100 shows between the hidden 99 and 101.
    const struct {
        int source;
        bool shown;
        const char* caption;
    } cases[] = {
        {1, true, "Mod Wheel"}, {100, true, "Attvel"}, {45, true, "Pan Ctl"}, {64, true, "Sustain"},
        {95, true, "MIDI 95"},  {0, false, ""},        {46, false, ""},       {63, false, ""},
        {96, false, ""},        {99, false, ""},       {101, false, ""},      {-1, false, ""},
    };
    QvSCCont& knob = *panel.Knob(2);
    for (const auto& c : cases) {
        panel.Display_CC(406, 1); // shown first, so a hide has something to hide
        panel.Display_CC(406, c.source);
        EXPECT_EQ(knob.Visible, c.shown) << c.source;
        EXPECT_EQ(knob.CC_CH, Channel) << c.source;
        EXPECT_EQ(knob.CC_NO, c.shown ? c.source : 1) << "a hidden knob keeps its controller: " << c.source;
        EXPECT_EQ(knob.caption, c.shown ? QString::fromLatin1(c.caption) : QStringLiteral("Mod Wheel")) << c.source;
    }
    // Neither 405 nor -1 is a source selector, so these two calls must leave the knobs as they
    // are. The next two reach knobs 6 and 10.
    panel.Display_CC(405, 1);
    panel.Display_CC(-1, 1);
    panel.Display_CC(604, 7);
    panel.Display_CC(709, 7);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(panel.Knob(k)->Visible, k == 6 || k == 10) << k;
    EXPECT_EQ(panel.Knob(10)->caption, panel.Knob(6)->caption);
    EXPECT_EQ(panel.Knob(10)->CC_NO, 7);
}

TEST_F(AlgorithmBlocks, ATurnedKnobSendsItsControllerOnTheCurrentChannel)
{
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    panel.Display_CC(509, 74);
    const QvSCCont& knob = *panel.Knob(4);
    const QPoint centre(knob.Left + 35, knob.Top + 30);
    QTest::mousePress(&panel, Qt::LeftButton, {}, centre);
    QTest::mouseMove(&panel, centre + QPoint(0, -30));
    QTest::mouseMove(&panel, centre + QPoint(0, -300)); // far past the top
    QTest::mouseMove(&panel, centre + QPoint(0, 300));  // and the bottom
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, centre + QPoint(0, 300));
    // In MIDI, status byte b3 is a control change on channel index 3 and 4a is controller 74. A
    // drag of 30 pixels up gives 30, and the overshoots are held at 127 and 0. The press and the
    // release add no message.
    const auto cc = [](int value) { return QByteArray::fromHex("b34a") + char(value); };
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{cc(30), cc(127), cc(0)})) << "and no layer parameter";
}

TEST_F(AlgorithmBlocks, DisplayFunctionShowsAndStoresWhatEachBlocksFunctionUses)
{
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    trebleInBlockA();
    // Block B has no function, but its selectors still hold a controller
    // source from an earlier layer.
    blockRow(1) = {21, 22, 23, 24, 1, 25, 1, 26, 27, 1, 28, 0, 0, 29, 30};
    for (int id : {504, 506, 509}) {
        storedL(id) = 1;
        // The selector must be visible before its value is refreshed, since a refresh of a hidden
        // one does not touch its knob.
        panel.Par_SetVisibleL(id, true);
        panel.Par_SetValueALG(id);
    }
    ASSERT_TRUE(panel.Knob(3)->Visible);
    // Fills slots 0 to 13 of each block with -50, a value neither row holds, so a -50 found later
    // means DisplayFunction did not write there.
    for (int id = 400; id <= 713; ++id)
        if (id % 100 <= 13)
            storedL(id) = -50;

    panel.DisplayFunction(Channel, Layer);
    const Shown once = shownBy(panel);
    panel.DisplayFunction(Channel, Layer);
    EXPECT_EQ(shownBy(panel), once) << "a second run changes nothing";

    // Leaves out 401 and 413, the fine tune and output slots.
    const std::vector<int> usedA{400, 402, 403, 404, 405, 406, 407, 408, 409, 410};
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
        const int a = 400 + slot;
        const bool used = std::find(usedA.begin(), usedA.end(), a) != usedA.end();
        EXPECT_EQ(layerEntry(a).Visible, used) << a;
        EXPECT_EQ(storedL(a), used ? blockRow(0)[std::size_t(slot)] : -50) << a;
        EXPECT_EQ(Alg_Fun_Module::DSPCntOn[0][std::size_t(slot)], used) << a;
        for (int base : {500, 600, 700}) {
            EXPECT_FALSE(layerEntry(base + slot).Visible) << base + slot;
            EXPECT_EQ(storedL(base + slot), -50) << "a block without a function stores nothing: " << base + slot;
            // The base gives the table's block index: 500 / 100 - 4 is 1, block B.
            EXPECT_FALSE(Alg_Fun_Module::DSPCntOn[std::size_t(base / 100 - 4)][std::size_t(slot)]) << base + slot;
        }
    }
    EXPECT_EQ(layerEntry(402).Min, -100);
    EXPECT_EQ(layerEntry(402).Max, 100);
    EXPECT_EQ(layerEntry(404).Max, 998) << "a selector keeps its range";

    // Block A's sources: Mod Wheel, OFF and Attvel; block B's knobs go with
    // its selectors.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(panel.Knob(k)->Visible, k == 0 || k == 2) << k;
    EXPECT_EQ(panel.Knob(0)->caption, "Mod Wheel");
    EXPECT_EQ(panel.Knob(2)->CC_NO, 100);

    // The headings: block A's function's main parameter, nothing over block B.
    const auto shownAt = [&](QRect r) { return panel.grab(r).toImage().convertToFormat(QImage::Format_RGB32); };
    // Copies the same strip from the panel's background picture, where no heading is drawn. Both
    // sides are converted to one format because images in different formats would not compare
    // equal.
    const auto background = [&](QRect r) { return panel.Pic.copy(r).convertToFormat(QImage::Format_RGB32); };
    EXPECT_NE(shownAt({10, 5, 100, 15}), background({10, 5, 100, 15}));
    EXPECT_EQ(shownAt({260, 5, 100, 15}), background({260, 5, 100, 15}));
}

TEST_F(AlgorithmBlocks, ValueRefreshRedrawsAVisibleSelectorAndFollowsItsKnob)
{
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    trebleInBlockA();
    panel.DisplayFunction(Channel, Layer);
    storedL(404) = 2;
    panel.Par_SetValueALG(404);
    EXPECT_EQ(layerEntry(404).mValue, 2);
    EXPECT_EQ(panel.Knob(0)->caption, "Breath");
    EXPECT_EQ(panel.Knob(0)->CC_NO, 2);

    // Block B has no function, so selector 504 is hidden, and a controller source stored there
    // must not bring up knob 3.
    storedL(504) = 7;
    panel.Par_SetValueALG(504);
    EXPECT_FALSE(panel.Knob(3)->Visible) << "a hidden selector leaves its knob alone";
    EXPECT_EQ(panel.Knob(0)->CC_NO, 2);
}

TEST_F(AlgorithmBlocks, AReceivedAlgorithmOfTheCurrentLayerShowsTheBlocksOnTheOpenLayerWindow)
{
    trebleInBlockA();
    LAYR::showMe();
    LAYR& window = *LAYR::existing();
    ASSERT_EQ(Declaration_Module::LAYR_Win, 1);
    // Entry 401 has to show beforehand, or finding it hidden after the reply would prove nothing.
    ASSERT_TRUE(layerEntry(401).Visible);
    // A record of four single blocks and no connections, as the reply packs it.
    NQ4_MIDI_Declarations_Module::FIFO->Receive_Edit_Alg(Channel, Layer, MIDI_codec_Module::Data_Pack(QByteArray(24, '\0')));
    EXPECT_TRUE(layerEntry(400).Visible);
    EXPECT_FALSE(layerEntry(401).Visible);
    EXPECT_FALSE(layerEntry(500).Visible);
    // The record itself is all zeros, so the 18 comes from the row filled at the start: receiving
    // the algorithm runs the display from the tables.
    EXPECT_EQ(storedL(410), 18);
    EXPECT_TRUE(window.LRC_QARN->Knob(0)->Visible);
}

TEST_F(AlgorithmBlocks, PictureForTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder";
    const DrawnEntries drawn;
    LRC_QARNCon& panel = open<LRC_QARNCon>();
    panel.move(0, 0);
    trebleInBlockA();
    Alg_Fun_Module::ALGFUN0_100(2, 70);
    blockRow(2) = {40, 20, 0, 0, 2, 50, 0, -30, 90, 7, 10, 0, 0, 60, 70};
    panel.DisplayFunction(Channel, Layer);
    // The picture is compared with nothing; the test fails only if saving does, and as saving
    // creates no folder, the one named must exist.
    EXPECT_TRUE(panel.grab().save(QDir(folder).filePath(QStringLiteral("LRC_QARN.png"))));
}

} // namespace algorithm_blocks_test
