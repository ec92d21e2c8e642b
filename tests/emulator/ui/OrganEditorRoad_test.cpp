// The organ-mode window "DW6 Edit" over the virtual back end to the keyboard
// emulator: opening it fetches the keyboard's organ program, a drawbar moved
// on the keyboard shows on the drawbar panel, a drawbar dragged on the panel
// reaches the program's virtual parameter at every step, a knob under a
// drawbar reaches the keyboard once per tick, and so does a value chosen
// from an organ control's menu.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/StoredImages.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/LCDClass.h"
#include "main/Program_Banks_Module.h"
#include "organ/DW6_Module.h"
#include "organ/ui/DW6Win.h"
#include "organ/ui/KBC_DrawBarCon.h"
#include "organ/ui/OrganPanels.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ProgramTables.h"
#include "program/VP_Module.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace organ_editor_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::waitFor;

constexpr int Channel = 3;
wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }
using images::OrganModeAt;
using images::OrganModeMarker;
// The drawbars' control numbers in the virtual parameter table, 16' to 1'.
constexpr int DrawbarControls[] = {6, 13, 22, 23, 24, 25, 26, 27, 28};
// Where the program keeps them: in footage order from entry 0, so the 8'
// drawbar lies on entry 2, not on the entry the editor assumes for a table
// that lacks it.
constexpr int FirstDrawbarEntry = 0;
// Every drawbar's value in the program's table.
constexpr int DrawbarValue = 40;

class OrganEditorRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        New_ProgramModule::InstallMenuHandlers();
        // The tables drawn as the editor draws them: the painter first.
        ParameterControlDrawing::Install();
        New_ProgramModule::Initialize_QVSCOM();
        New_ProgramModule::Initialize_QVSLAY();
        New_ProgramModule::Initialize_QVSDW6();
        // The organ page's layout, as start-up makes it.
        KB_BoundsModule::MakeKBbounds();
        Program_Banks_Module::FillCategoryNames();
        using namespace Declaration_Module;
        CUR_CHANNEL = Channel;
        DW6_MODE[Channel] = true;
        edited(Channel).DW6on = true;

        // The keyboard holds an organ program on channel 4, drawbars free
        // from 0 to 127.
        KeyboardState& k = emulator.keyboard();
        QByteArray common(133, '\0');
        common[OrganModeAt] = OrganModeMarker;
        k.block(at(0)).name = QByteArray("Emu Tonewheel").leftJustified(20, '\0');
        k.block(at(0)).data = common;
        k.block(at(2)).data = QByteArray(92, '\0');
        k.block(at(1)).data = foldableLayerRecord();
        // As an organ program does, it carries its drawbars a second time
        // as virtual parameters; the editor shows and edits these.
        constexpr int Synth = 1;
        QList<images::VirtualParameter> entries;
        for (int control : DrawbarControls)
            entries.append({Synth, control, DrawbarValue, 255});
        k.putPayloadBlock(at(5), images::virtualParameterBlock(0, entries));
    }
    void TearDown() override
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 363, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
        QvSVirPRGCont::Painter = nullptr;
        using namespace Declaration_Module;
        CUR_CHANNEL = 0;
        DW6_MODE = {};
        // The table decoded from the keyboard's program, with its drawbar map.
        VP_Module::INFOVP[Channel] = VPTClass();
    }

    // The window open on the keyboard's program.
    DW6Win& openWindow()
    {
        DW6Win::showMe();
        DW6Win& window = *DW6Win::existing();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(waitFor([&] { return window.LCD->Caption[0].startsWith(QLatin1String("Emu Tonewheel")); }));
        // The program comes in block by block; the last asked for is the
        // virtual parameter table.
        EXPECT_TRUE(waitFor([&] { return asked(5); }));
        EXPECT_TRUE(waitFor([&] { return !VP_Module::INFOVP[Channel].Data_VP.isEmpty(); }));
        QCoreApplication::processEvents();
        return window;
    }

    // Whether the keyboard was asked for a part of the channel's program.
    bool asked(int part) const
    {
        return std::ranges::any_of(wire::dumpsAmong(emulator.received), [part](const wire::Dump& dump) {
            return dump.opcode == wire::Request && dump.address.type == 2 && dump.address.part == part;
        });
    }

    Emulator emulator;
    ScriptedDialogs dialogs;
    FreshProgramTables tables;
};

TEST_F(OrganEditorRoad, ADrawbarMovedOnTheKeyboardShowsOnTheDrawbarPanel)
{
    DW6Win& window = openWindow();
    const QvSVirPRGCont& drawbar = New_ProgramModule::QVSDW6[74];
    const QRect place(drawbar.Left, drawbar.Top, drawbar.width, drawbar.Height);
    ASSERT_TRUE(waitFor([&] { return New_ProgramModule::PRG_DW6[Channel][8] == 0; }));
    const QImage before = window.KBC_DrawBar->Surface().copy(place);

    // The third drawbar's controller, 73, on channel 4.
    emulator.sendUnsolicited(hex("b3 49 05"));
    ASSERT_TRUE(waitFor([&] { return New_ProgramModule::PRG_DW6[Channel][74] == 5; }));
    EXPECT_EQ(drawbar.mValue, 5) << "the panel drew the received value";
    EXPECT_NE(window.KBC_DrawBar->Surface().copy(place), before);
}

// The parameter messages of the organ page (page 3) for one organ id that
// reached the keyboard, in order: the values of controller 118 and 119
// after each controller 114 of that parameter.
QList<int> organMessages(const QList<QByteArray>& sent, int parameter)
{
    QList<int> values;
    bool ours = false;
    int high = 0;
    for (const QByteArray& m : sent) {
        if (m.size() != 3 || quint8(m[0]) != 0xB0 + Channel)
            continue;
        const int controller = quint8(m[1]), value = quint8(m[2]);
        if (controller == 114)
            ours = value == parameter;
        else if (controller == 118)
            high = value;
        else if (controller == 119 && ours)
            values << high * 128 + value - 8192;
    }
    return values;
}

TEST_F(OrganEditorRoad, ADrawbarKnobDraggedReachesTheKeyboardOncePerTick)
{
    DW6Win& window = openWindow();
    KBC_DrawBarCon& panel = *window.KBC_DrawBar;
    // The knob under the first drawbar: organ 14, parameter 13 of the
    // organ page's first segment.
    const QvSVirPRGCont& knob = New_ProgramModule::QVSDW6[14];
    const int x = knob.Left + knob.width / 2;
    int y = knob.Top + knob.Height / 2;
    KeyboardState& k = emulator.keyboard();
    const auto reached = [&](int value) {
        return !window.ParTimer->isActive() && quint8(k.block(at(2)).data[14]) == quint8(value);
    };
    backend.clearSent();
    QTest::mousePress(&panel, Qt::LeftButton, {}, {x, y});
    // The drag goes on in rounds: a few moves back to back, each stored and
    // shown at once, then the button held until the tick has sent the value
    // it found. Counting rounds rather than milliseconds keeps the test
    // apart from how busy the machine is.
    constexpr int Rounds = 5;
    constexpr int MovesPerRound = 5;
    int moves = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (int m = 0; m < MovesPerRound; ++m, ++moves) {
            y -= 2;
            QTest::mouseMove(&panel, {x, y});
        }
        const int now = New_ProgramModule::PRG_DW6[Channel][14];
        ASSERT_TRUE(waitFor([&] { return reached(now); })) << "round " << round;
        const QList<int> sent = organMessages(backend.sent(), 13);
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.last(), now) << "the tick of round " << round << " sends the value of its moment";
    }
    const qsizetype whileDragging = organMessages(backend.sent(), 13).size();
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {x, y});
    const int final = New_ProgramModule::PRG_DW6[Channel][14];
    ASSERT_NE(final, 0) << "the drag moved the knob";
    ASSERT_TRUE(waitFor([&] { return reached(final); }));
    const QList<int> sent = organMessages(backend.sent(), 13);
    EXPECT_GE(whileDragging, Rounds) << "a message per tick while dragging";
    EXPECT_LT(sent.size(), moves) << "not one per pixel";
    EXPECT_EQ(sent.last(), final);
}

// How a drawbar's value goes into its virtual parameter: continuous
// drawbars ("Steps" 0) as they are, nine-step drawbars ("Steps" 1) as the
// device value of their step.
struct DrawbarSteps {
    const char* name;
    int steps;
    int shownAtStart;                   // DrawbarValue as the window shows it
    std::optional<int> (*entryOf)(int);  // the entry's value for a drawbar value

    friend void PrintTo(const DrawbarSteps& row, std::ostream* os) { *os << row.name; }
};

std::optional<int> asItIs(int value) { return value; }
std::optional<int> stepValue(int step)
{
    static constexpr int Device[] = {0, 21, 35, 49, 63, 77, 92, 107, 127};
    if (step < 0 || step > 8)
        return std::nullopt;
    return Device[step];
}

const DrawbarSteps DrawbarStepRows[] = {
    {"Continuous", 0, DrawbarValue, asItIs},
    {"NineSteps", 1, 2, stepValue},
};

class OrganDrawbarDragRoad : public OrganEditorRoad, public ::testing::WithParamInterface<DrawbarSteps> {};

TEST_P(OrganDrawbarDragRoad, ADrawbarDraggedOnThePanelReachesItsVirtualParameterAtEveryStep)
{
    const DrawbarSteps& row = GetParam();
    // "Steps" travels in the organ block as a flag byte.
    constexpr int StepsAt = 8;
    emulator.keyboard().block(at(2)).data[StepsAt] = char(row.steps ? 255 : 0);
    DW6Win& window = openWindow();
    KBC_DrawBarCon& panel = *window.KBC_DrawBar;
    // The 8' drawbar, organ 74, carried by entry 2 of the program's table.
    constexpr int Drawbar = 74;
    constexpr int Entry = FirstDrawbarEntry + 2;
    const auto& shown = New_ProgramModule::PRG_DW6[Channel];
    ASSERT_TRUE(waitFor([&] { return shown[StepsAt] == row.steps && shown[Drawbar] == row.shownAtStart; }))
        << "the window shows the table's value";
    ASSERT_EQ(DW6_Module::VP_DW6_Map(Drawbar, Channel), Entry) << "the editor found the drawbar's entry";
    KeyboardState& k = emulator.keyboard();
    const QByteArray organBlock = k.block(at(2)).data;

    const QvSVirPRGCont& drawbar = New_ProgramModule::QVSDW6[Drawbar];
    const int x = drawbar.Left + drawbar.width / 2;
    int y = drawbar.Top + drawbar.Height / 2;
    QTest::mousePress(&panel, Qt::LeftButton, {}, {x, y});
    bool moved = false;
    for (int move = 0; move < 25; ++move) {
        y += 2;
        QTest::mouseMove(&panel, {x, y});
        QTest::qWait(20);
        // A drawbar is not held back for the tick: each value the drag
        // stores is on the keyboard before the button is let go.
        // Until the drawbar first moves its entry keeps the program's own
        // value, which need not be the device value of the step shown.
        const int now = shown[Drawbar];
        moved = moved || now != row.shownAtStart;
        if (moved)
            ASSERT_TRUE(waitFor([&] { return k.virtualParameter(Channel, Entry) == row.entryOf(now); }))
                << "move " << move << ": " << now;
        EXPECT_FALSE(window.ParTimer->isActive()) << "move " << move;
    }
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {x, y});

    const int final = shown[Drawbar];
    ASSERT_NE(final, row.shownAtStart) << "the drag moved the drawbar";
    EXPECT_EQ(drawbar.mValue, final) << "the panel shows the stored value";
    ASSERT_TRUE(waitFor([&] { return k.virtualParameter(Channel, Entry) == row.entryOf(final); }));
    EXPECT_FALSE(window.ParTimer->isActive()) << "nothing left for the tick";
    for (int other = 0; other < int(std::size(DrawbarControls)); ++other)
        if (FirstDrawbarEntry + other != Entry)
            EXPECT_EQ(k.virtualParameter(Channel, FirstDrawbarEntry + other), DrawbarValue) << "entry " << other;
    EXPECT_EQ(k.block(at(2)).data, organBlock) << "a drawbar edit leaves the organ block";
}

INSTANTIATE_TEST_SUITE_P(Steps, OrganDrawbarDragRoad, ::testing::ValuesIn(DrawbarStepRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrganEditorRoad, AValueChosenFromAnOrganControlsMenuReachesTheKeyboard)
{
    DW6Win& window = openWindow();
    // "Organ Map" (organ 13) on the tone wheel panel: its value box opens the
    // menu of its four maps; the third is chosen.
    const QvSVirPRGCont& map = New_ProgramModule::QVSDW6[13];
    AnsweringMenu menu;
    menu.path = {"Vob's"};
    QTest::mouseClick(window.KBC_ToneWh, Qt::LeftButton, {}, {map.Left + map.width - 5, map.Top + 10});
    EXPECT_EQ(menu.shown.size(), 4);
    EXPECT_EQ(New_ProgramModule::PRG_DW6[Channel][13], 2);
    KeyboardState& k = emulator.keyboard();
    EXPECT_TRUE(waitFor([&] { return k.block(at(2)).data[13] == 2; }));
}

} // namespace organ_editor_road
