// The ASR and LFO 2 panels, whose right half or whole face switches to the
// program's global settings while the program's Globals switch is on.
#include "layer_panels/ui/LayerPanelFixture.h"

#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/layer_panels/ui/LRC_ASRPCon.h"
#include "program/layer_panels/ui/LRC_LFO2P.h"

#include <QImage>

namespace asr_lfo2_panels_test {

// The panels with their entries drawn as start-up draws them.
class AsrLfo2Panels : public LayerPanelFixture {
protected:
    void SetUp() override
    {
        LayerPanelFixture::SetUp();
        // One step a wheel notch, as start-up sets it.
        Win_Manage_Module::Pref_Control[0] = 1;
        Visual_Par_Module::LoadAllControlSupport();
        ParameterControlDrawing::Install();
        New_ProgramModule::Initialize_QVSCOM();
        New_ProgramModule::Initialize_QVSLAY();
    }
    void TearDown() override
    {
        LayerPanelFixture::TearDown();
        QvSVirPRGCont::Painter = painter_;
        Win_Manage_Module::Pref_Control = prefs_;
    }

    // A stored value of the edited program: program-common or layer.
    struct Stored {
        bool common;
        int id;
        int& value() const { return common ? storedC(id) : storedL(id); }
    };

    static void setGlobals(bool on) { edited(Channel).GlobalsON = on; }
    // The panel as the screen shows it: composed once, then drawn on only by
    // the refreshes that follow.
    template <typename Panel>
    Panel& shown(bool globals)
    {
        setGlobals(globals);
        Panel& panel = open<Panel>();
        // A panel made after the host was shown stays hidden until shown.
        panel.show();
        panel.grab();
        return panel;
    }
    // A press a little above the middle of the entry, dragged 20 pixels up
    // and released: a knob turns up, a value box takes nothing.
    static void dragUp(LayerPanelCanvas& panel, const QvSVirPRGCont& entry)
    {
        const int x = entry.Left + entry.width / 2;
        const int y = entry.Top + 30;
        panel.Event_MouseDown(x, y);
        panel.Event_MouseDrag(x, y - 20);
        panel.Event_MouseUp(x, y - 20);
    }
    static QImage region(const QImage& image, const QvSVirPRGCont& entry)
    {
        return image.copy(entry.Left, entry.Top, entry.width, entry.Height);
    }
    // The colours of two pictures, whatever their formats.
    static bool sameColours(const QImage& a, const QImage& b)
    {
        return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    }

private:
    ParameterControlPainter* const painter_ = QvSVirPRGCont::Painter;
    const std::array<int, 11> prefs_ = Win_Manage_Module::Pref_Control;
};

TEST_F(AsrLfo2Panels, AsrHalvesArmAndEditTheTableTheGlobalsFlagNames)
{
    const QvSVirPRGCont& rightDelay = layerEntry(93);
    const QvSVirPRGCont& leftDelay = layerEntry(88);
    const struct {
        bool globals;
        const QvSVirPRGCont& at;
        int armed;
        Stored edited, untouched;
    } cases[] = {
        {true, rightDelay, 63, {true, 63}, {false, 93}},
        {false, rightDelay, 93, {false, 93}, {true, 63}},
        {true, leftDelay, 88, {false, 88}, {false, 93}},
        {false, leftDelay, 88, {false, 88}, {true, 63}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "globals " << c.globals << ", armed " << c.armed);
        setGlobals(c.globals);
        LRC_ASRPCon& asr = open<LRC_ASRPCon>();
        EXPECT_EQ(asr.CntPCount(), 9);
        c.edited.value() = 100;
        c.untouched.value() = 100;
        dragUp(asr, c.at);
        EXPECT_EQ(asr.Cur_Cnt, c.armed);
        EXPECT_NE(c.edited.value(), 100);
        EXPECT_EQ(c.untouched.value(), 100);
        delete &asr;
    }
}

TEST_F(AsrLfo2Panels, AsrHitsHiddenEntriesAndNothingBetweenItsHalves)
{
    LRC_ASRPCon& asr = shown<LRC_ASRPCon>(false);
    EXPECT_EQ(asr.geometry(), QRect(4, 1537, 1004, 130));
    EXPECT_EQ(asr.Pic.size(), QSize(500, 130));
    layerEntry(93).Visible = false;
    const QvSVirPRGCont& right = layerEntry(93);
    EXPECT_EQ(asr.FindControl(right.Left + 1, right.Top + 1), 93) << "a hidden entry is hit";
    for (int x : {500, 501, 502, 503})
        EXPECT_EQ(asr.FindControl(x, 60), -1) << x;
    // ... and painted.
    const QImage before = region(asr.grab().toImage(), right);
    storedL(93) = 200;
    EXPECT_NE(region(asr.grab().toImage(), right), before);
}

// A refresh draws only when its table is the one the Globals flag shows, so
// the page never shows a value other than the one being edited.
TEST_F(AsrLfo2Panels, RefreshesOfTheTableNotShownDrawNothing)
{
    enum Panel { Asr, Lfo2 };
    const struct {
        Panel panel;
        bool globals;
        bool common;
        int id;
        int value;
        bool draws;
    } cases[] = {
        {Asr, true, false, 93, 200, false},  {Asr, true, false, 88, 200, true},
        {Asr, false, true, 63, 200, false},  {Asr, true, true, 63, 200, true},
        {Asr, false, false, 93, 200, true},  {Lfo2, true, false, 103, 7, false},
        {Lfo2, false, true, 71, 7, false},   {Lfo2, false, false, 103, 7, true},
        {Lfo2, true, true, 71, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.panel == Asr ? "ASR" : "LFO 2") << " globals " << c.globals << " "
                                        << (c.common ? "common " : "layer ") << c.id);
        int& stored = c.common ? storedC(c.id) : storedL(c.id);
        stored = 0;
        LayerPanelCanvas& panel = c.panel == Asr ? static_cast<LayerPanelCanvas&>(shown<LRC_ASRPCon>(c.globals))
                                                 : shown<LRC_LFO2P>(c.globals);
        const QvSVirPRGCont& entry = c.common ? commonEntry(c.id) : layerEntry(c.id);
        const QImage before = region(panel.Surface(), entry);
        stored = c.value;
        if (c.common)
            panel.Par_SetValueC(c.id);
        else
            panel.Par_SetValueL(c.id);
        EXPECT_EQ(region(panel.Surface(), entry) != before, c.draws);
        delete &panel;
    }
}

// The right half's entries lie beyond the one half of background the panel
// holds: their backdrop is the copy of it shown under them.
TEST_F(AsrLfo2Panels, AsrRightHalfTakesItsGlassFromTheSecondCopyOfTheBackground)
{
    for (const bool globals : {false, true}) {
        SCOPED_TRACE(globals);
        LRC_ASRPCon& asr = shown<LRC_ASRPCon>(globals);
        for (int id : {globals ? 63 : 93, 88}) {
            ParameterControlFace& face = *asr.Entry(id);
            const QImage picture = face.ImageX(Channel, id == 63 ? 0 : Layer).toImage();
            const int left = face.Left >= LRC_ASRPCon::SecondHalf ? face.Left - LRC_ASRPCon::SecondHalf : face.Left;
            // The knob's top left corner shows only its backdrop.
            EXPECT_TRUE(sameColours(picture.copy(0, 12, 6, 12), asr.Pic.copy(left, face.Top + 12, 6, 12))) << id;
        }
        delete &asr;
    }
}

TEST_F(AsrLfo2Panels, Lfo2RateControlArmsAndTurnsTheTableTheGlobalsFlagNames)
{
    const QvSVirPRGCont& rate = layerEntry(103);
    const struct {
        bool globals;
        int armed;
        Stored turned, untouched;
    } cases[] = {{true, 71, {true, 71}, {false, 103}}, {false, 103, {false, 103}, {true, 71}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.globals);
        c.turned.value() = 0;
        c.untouched.value() = 0;
        LRC_LFO2P& lfo = shown<LRC_LFO2P>(c.globals);
        const int x = rate.Left + 20;
        const int y = rate.Top + 5;
        EXPECT_FALSE(lfo.Event_MouseDown(x, y)) << "a value box takes no press";
        EXPECT_EQ(lfo.Cur_Cnt, c.armed);
        EXPECT_FALSE(lfo.Event_MouseWheel(x, y, 0, 120));
        EXPECT_EQ(c.turned.value(), 1);
        EXPECT_EQ(c.untouched.value(), 0);
        delete &lfo;
    }
}

// A switch of the hosted list hands the background to every newly hosted
// entry, a hidden one too, which is then neither painted nor hit.
TEST_F(AsrLfo2Panels, Lfo2HandsItsGlassToHiddenEntriesAndHitsOnlyVisibleOnes)
{
    LRC_LFO2P& lfo = shown<LRC_LFO2P>(false);
    EXPECT_EQ(lfo.geometry(), QRect(508, 1671, 500, 130));
    QvSVirPRGCont& minRate = commonEntry(72);
    minRate.Visible = false;
    setGlobals(true);
    lfo.InitializeC();
    EXPECT_EQ(lfo.CntP(), (std::vector<int>{71, 72, 73, 74, 75}));
    EXPECT_EQ(lfo.FindControl(minRate.Left + 1, minRate.Top + 1), -1);
    const QImage composed = lfo.grab().toImage();
    minRate.Visible = true;
    const QImage picture = lfo.Entry(72)->ImageX(Channel, 0).toImage();
    EXPECT_TRUE(sameColours(picture.copy(0, 12, 6, 12), lfo.Pic.copy(minRate.Left, minRate.Top + 12, 6, 12)));
    EXPECT_TRUE(sameColours(region(composed, minRate), region(lfo.Pic, minRate))) << "the hidden entry is not painted";
    EXPECT_EQ(lfo.FindControl(minRate.Left + 1, minRate.Top + 1), 72);
}

// The organ-mode window shows the same two panels while the shared entries
// carry the organ page's groups: the panels host, arm and edit alike.
TEST_F(AsrLfo2Panels, BothPanelsWorkAloneWithEitherLayoutsGroups)
{
    const struct {
        const char* layout;
        void (*apply)();
        int asrTimesGroup, globalAsrTimesGroup, lfo2Group, globalLfoGroup;
    } layouts[] = {
        {"organ", New_ProgramModule::Initialize_QVSLAY_DW6, 315, 116, 361, 123},
        {"standard", New_ProgramModule::Initialize_QVSLAY_STD, 321, 118, 362, 124},
    };
    for (const auto& l : layouts) {
        l.apply();
        ASSERT_EQ(layerEntry(93).Group, l.asrTimesGroup) << l.layout;
        ASSERT_EQ(commonEntry(63).Group, l.globalAsrTimesGroup) << l.layout;
        ASSERT_EQ(layerEntry(103).Group, l.lfo2Group) << l.layout;
        ASSERT_EQ(commonEntry(71).Group, l.globalLfoGroup) << l.layout;
        for (const bool globals : {false, true}) {
            SCOPED_TRACE(testing::Message() << l.layout << ", globals " << globals);
            const struct {
                bool asr;
                int layerId, commonId;
            } controls[] = {{true, 93, 63}, {false, 103, 71}};
            for (const auto& c : controls) {
                const Stored turned{globals, globals ? c.commonId : c.layerId};
                const Stored untouched{!globals, globals ? c.layerId : c.commonId};
                turned.value() = 0;
                untouched.value() = 0;
                LayerPanelCanvas& panel = c.asr ? static_cast<LayerPanelCanvas&>(shown<LRC_ASRPCon>(globals))
                                                : shown<LRC_LFO2P>(globals);
                const QvSVirPRGCont& at = layerEntry(c.layerId);
                const int x = at.Left + at.width / 2;
                const int y = at.Top + 20;
                panel.Event_MouseDown(x, y);
                EXPECT_EQ(panel.Cur_Cnt, turned.id);
                panel.Event_MouseWheel(x, y, 0, 120);
                EXPECT_EQ(turned.value(), 1) << turned.id;
                EXPECT_EQ(untouched.value(), 0) << untouched.id;
                delete &panel;
            }
        }
    }
}

} // namespace asr_lfo2_panels_test
