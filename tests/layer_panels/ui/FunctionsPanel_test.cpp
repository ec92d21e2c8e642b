// The functions panel: its labels and sliders, the sliders' targets with the
// Globals switch off and on, the sliders following the inputs they edit, and
// the row titles that the layer window's Globals switch sets.
#include "layer_panels/ui/LayerPanelFixture.h"

#include "controls/ui/HSlider.h"
#include "device/ControlRuns.h"
#include "device/NRPN_Module.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/layer_panels/ui/FunWinCon.h"
#include "program/ui/LAYR.h"

#include <QApplication>
#include <QLabel>

namespace functions_panel_test {

using ControlRuns::cc;
using ControlRuns::high;
using ControlRuns::low;

class FunctionsPanel : public LayerPanelFixture {
protected:
    void globals(bool on) { edited(Channel).GlobalsON = on; }
};

TEST_F(FunctionsPanel, IsBuiltWithItsLabelsSlidersAndTheListOfTheGlobalsSwitch)
{
    FunWinCon& panel = open<FunWinCon>();
    EXPECT_EQ(panel.Pic.size(), panel.size());
    EXPECT_EQ(panel.CntP(), (std::vector<int>{112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}));
    const char* texts[] = {"FUNCTION 1", "FUNCTION 2", "FUNCTION 3", "FUNCTION 4", "Input a", "Input b", "Function"};
    for (std::size_t i = 0; i < panel.ST.size(); ++i) {
        EXPECT_EQ(panel.ST[i]->text(), texts[i]);
        EXPECT_EQ(panel.ST[i]->palette().color(QPalette::WindowText), QColor(0xD4, 0xD4, 0xD4)) << i;
    }
    EXPECT_EQ(panel.ST[3]->geometry(), QRect(182, 153, 74, 20));
    EXPECT_EQ(panel.ST[6]->geometry(), QRect(570, 17, 130, 16));
    for (int id = 112; id <= 119; ++id) {
        const HSlider& slider = *panel.Slider(id);
        const int column = (id - 112) / 4, row = (id - 112) % 4;
        EXPECT_EQ(slider.geometry(), QRect(270 + 150 * column, 58 + 38 * row, 130, 12)) << id;
        EXPECT_EQ(slider.Min(), 133);
        EXPECT_EQ(slider.Max(), 251);
        EXPECT_EQ(slider.Value(), 133);
        EXPECT_EQ(slider.focusPolicy(), Qt::NoFocus);
    }

    // Entries are hit whatever their Visible flag says; edges are outside.
    layerEntry(120).Visible = false;
    EXPECT_EQ(panel.FindControl(571, 40), 120);
    EXPECT_EQ(panel.FindControl(570, 40), -1);
    EXPECT_EQ(panel.FindControl(571, 39), -1);

    globals(true);
    FunWinCon& global = open<FunWinCon>();
    EXPECT_EQ(global.CntP(), (std::vector<int>{112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77}));
    EXPECT_EQ(global.Control(68), &commonEntry(68));
}

TEST_F(FunctionsPanel, SlidersShowTheirInputHeldToTheConstants)
{
    FunWinCon& panel = open<FunWinCon>();
    const struct {
        int stored, shown;
    } cases[] = {{0, 133}, {132, 133}, {133, 133}, {200, 200}, {251, 251}, {252, 251}, {998, 251}};
    for (const auto& c : cases) {
        storedL(117) = c.stored;
        panel.Par_SetValueL(117);
        EXPECT_EQ(panel.Slider(117)->Value(), c.shown) << c.stored;
    }
}

TEST_F(FunctionsPanel, SlidersEditTheLayerOrWithGlobalsOnTheProgramsFunctions)
{
    FunWinCon& panel = open<FunWinCon>();
    const struct {
        int slider;
        bool global;
        int commonTarget; // -1: the layer entry of the slider's index
    } cases[] = {
        {112, false, -1}, {113, false, -1}, {115, false, -1}, {119, false, -1}, {112, true, -1},
        {114, true, -1},  {118, true, -1},  {113, true, 68},  {115, true, 78},  {117, true, 69},
        {119, true, 79},
    };
    for (const auto& c : cases) {
        globals(c.global);
        storedL(c.slider) = 0;
        if (c.commonTarget >= 0)
            storedC(c.commonTarget) = 0;
        emit panel.Slider(c.slider)->Change(150);
        EXPECT_EQ(c.commonTarget >= 0 ? storedC(c.commonTarget) : storedL(c.slider), 150)
            << c.slider << (c.global ? " with Globals on" : "");
        if (c.commonTarget >= 0)
            EXPECT_EQ(storedL(c.slider), 0) << c.slider << ": the layer's input stays";
    }

    // On the wire: a layer message, or a program-common one with Globals on.
    for (bool on : {false, true}) {
        globals(on);
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        emit panel.Slider(113)->Change(140);
        const ControlRuns::Controls run = ControlRuns::asControls(backend.sent());
        ASSERT_EQ(run.size(), 7u) << on;
        EXPECT_EQ(run[0], cc(Channel, 110, on ? 1 : 2)) << on;
        EXPECT_EQ(run[1], cc(Channel, 111, on ? 0 : Layer)) << on;
        EXPECT_EQ(run[5], cc(Channel, 118, high(140)));
        EXPECT_EQ(run[6], cc(Channel, 119, low(140)));
    }
}

TEST_F(FunctionsPanel, WithGlobalsOnTheSlidersOfRowsTwoAndFourFollowTheProgramsInputs)
{
    globals(true);
    FunWinCon& panel = open<FunWinCon>();
    const std::pair<int, int> rows[] = {{68, 113}, {78, 115}, {69, 117}, {79, 119}};
    for (const auto& [common, slider] : rows) {
        storedC(common) = 170;
        panel.Par_SetValueC(common);
        EXPECT_EQ(panel.Slider(slider)->Value(), 170) << common;
        // The layer's own input is not shown now: its refresh leaves the row.
        storedL(slider) = 220;
        panel.Par_SetValueL(slider);
        EXPECT_EQ(panel.Slider(slider)->Value(), 170) << slider;
    }

    globals(false);
    panel.InitializeL();
    storedL(113) = 220;
    panel.Par_SetValueL(113);
    storedC(68) = 190;
    panel.Par_SetValueC(68);
    EXPECT_EQ(panel.Slider(113)->Value(), 220) << "the program's input is not shown with Globals off";
}

TEST_F(FunctionsPanel, TheLayerWindowsGlobalsSwitchRetitlesRowsTwoAndFour)
{
    LAYR::showMe();
    LAYR& window = *LAYR::existing();
    QApplication::setActiveWindow(&window);
    FunWinCon& panel = *window.LRC_Fun;
    const int channel = Declaration_Module::CUR_CHANNEL;
    New_ProgramModule::PRG_COM[std::size_t(channel)][78] = 160;
    const struct {
        bool on;
        const char *row2, *row4;
        QColor colour;
        int slider115;
    } cases[] = {
        {true, "GLB FUN 2", "GLB FUN 4", QColor(0x0D, 0xB7, 0xCA), 160},
        {false, "FUNCTION 2", "FUNCTION 4", QColor(0xD4, 0xD4, 0xD4), 133},
    };
    for (const auto& c : cases) {
        edited(channel).GlobalsON = c.on;
        New_ProgramModule::PRGGLB_SET_L();
        EXPECT_EQ(panel.ST[1]->text(), c.row2);
        EXPECT_EQ(panel.ST[3]->text(), c.row4);
        EXPECT_EQ(panel.ST[1]->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(panel.ST[3]->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(panel.ST[0]->palette().color(QPalette::WindowText), QColor(0xD4, 0xD4, 0xD4));
        EXPECT_EQ(panel.Control(115) != nullptr, !c.on);
        EXPECT_EQ(panel.Slider(115)->Value(), c.slider115) << "the slider shows the input now edited";
    }
}

} // namespace functions_panel_test
