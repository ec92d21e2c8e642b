// The organ-mode window "DW6 Edit" over the virtual back end to the keyboard
// emulator: opening it fetches the keyboard's organ program, a drawbar moved
// on the keyboard shows on the drawbar panel, a drawbar dragged on the panel
// reaches the keyboard once per tick, and so does a value chosen from an
// organ control's menu.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/LCDClass.h"
#include "main/Program_Banks_Module.h"
#include "organ/ui/DW6Win.h"
#include "organ/ui/KBC_DrawBarCon.h"
#include "organ/ui/OrganPanels.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ProgramTables.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace organ_editor_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::waitFor;

constexpr int Channel = 3;
wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }
// The common block's mark of an organ-mode program.
constexpr int OrganModeAt = 132;
constexpr int OrganModeMarker = 120;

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
        common[OrganModeAt] = char(OrganModeMarker);
        k.block(at(0)).name = QByteArray("Emu Tonewheel").leftJustified(20, '\0');
        k.block(at(0)).data = common;
        k.block(at(2)).data = QByteArray(92, '\0');
        k.block(at(1)).data = foldableLayerRecord();
        k.block(at(5)).data = QByteArray(132, '\0');
    }
    void TearDown() override
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
        QvSVirPRGCont::Painter = nullptr;
        using namespace Declaration_Module;
        CUR_CHANNEL = 0;
        DW6_MODE = {};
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
        QTest::qWait(200);
        return window;
    }

    // Whether the keyboard was asked for a part of the channel's program.
    bool asked(int part) const
    {
        for (const QByteArray& m : emulator.received) {
            const std::optional<wire::Dump> dump = wire::parseDump(m);
            if (dump && dump->opcode == wire::Request && dump->address.type == 2 && dump->address.part == part)
                return true;
        }
        return false;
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

TEST_F(OrganEditorRoad, ADrawbarKnobDraggedForHalfASecondReachesTheKeyboardOncePerTick)
{
    DW6Win& window = openWindow();
    KBC_DrawBarCon& panel = *window.KBC_DrawBar;
    // The knob under the first drawbar: organ 14, parameter 13 of the
    // organ page's first segment.
    const QvSVirPRGCont& knob = New_ProgramModule::QVSDW6[14];
    const int x = knob.Left + knob.width / 2;
    int y = knob.Top + knob.Height / 2;
    backend.clearSent();
    QTest::mousePress(&panel, Qt::LeftButton, {}, {x, y});
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500) {
        y -= 2;
        QTest::mouseMove(&panel, {x, y});
        QTest::qWait(20);
    }
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {x, y});
    const int final = New_ProgramModule::PRG_DW6[Channel][14];
    ASSERT_NE(final, 0) << "the drag moved the knob";
    KeyboardState& k = emulator.keyboard();
    ASSERT_TRUE(waitFor([&] { return quint8(k.block(at(2)).data[14]) == quint8(final) && !window.ParTimer->isActive(); }));
    const QList<int> sent = organMessages(backend.sent(), 13);
    EXPECT_GE(sent.size(), 2) << "a message per tick while dragging";
    EXPECT_LE(sent.size(), 8) << "not one per pixel";
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last(), final);
}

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
