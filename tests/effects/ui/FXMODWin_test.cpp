// The "FX Mods" window: opened on the edited chain, showing its rows and
// settings, edited through its drawn entries, and closed by the editor's
// clean-up.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "effects/EffectTables.h"
#include "model/FXCatalogueFixture.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Tables.h"
#include "effects/New_FXModule_Values.h"
#include "effects/ui/FXMODWin.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"
#include "program/New_ProgramModule_Menus.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace fxmod_window {

using namespace device_wire;
using namespace ControlRuns;
using namespace New_FXModule;

constexpr int Channel = 1;
constexpr int Slot = 3;

// Thirty rows of ten bytes start at byte 50 and end at 349. A row filled with FF is unassigned:
// its box reads as -1 and its cell shows NONE. The first two bytes of an assigned row are the box,
// counted from 0.
QByteArray chainBlock()
{
    QByteArray block(384, '\0');
    for (int k = 0; k < 30; ++k)
        block.replace(50 + 10 * k, 10, QByteArray(10, char(0xFF)));
    // Row 0: box 0's "Out Gain" from "FX LFO 1"; row 1: box 1's "Hall Size".
    block.replace(50, 10, hex("0000000100fb00720014"));
    // Row 1 starts at 50 + 10 = 60.
    block.replace(60, 10, hex("00010002002000280010"));
    block[351] = char(2);
    block.replace(352, 4, hex("00070007"));
    // The starting value of setting 5, which the wheel test expects to move away from 20.
    block[5] = char(20);
    block[29] = char(1);
    return block;
}

// Effect 7, with twelve two-byte values from 10 to 21, all different, and a closing zero: 35
// bytes.
QByteArray hallBox()
{
    QByteArray block = bytes({0, 0, 0, 7, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 12; ++i)
        block += bytes({0, 10 + i});
    return block + bytes({0});
}

// Puts one chain with two boxes of the same effect in place, and each test then opens the window
// on it. The control tables, the chain stores and the window flags belong to the whole program, so
// TearDown sets back what a test may have changed.
class FXMODWindow : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        ParameterControlDrawing::Install();
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        // Must come before the chain is filled, since it puts in place the chain object that is
        // dereferenced below.
        effect_tables::HoldChains(Slot);
        Declaration_Module::CUR_CHANNEL = Channel;
        Initialize_QVSFX();
        FXChainClass& chain = *Declaration_Module::NQ4Chain[Slot];
        // The name goes in front as it is; only the block after it is packed.
        chain.SetChain(nameField("Mod Chain") + MIDI_codec_Module::Data_Pack(chainBlock()), Slot);
        for (int box = 0; box < 2; ++box)
            chain.SetChainBox(MIDI_codec_Module::Data_Pack(hallBox()), box);
        NRPN_Module::Reset_NRPNs();
    }
    void TearDown() override
    {
        // The window goes before the catalogue and the chains it shows. Where a test has closed it
        // already the pointer is null, and deleting that does nothing.
        delete FXMODWin::existing();
        // No event loop runs here, so objects waiting for a deferred delete are only destroyed
        // when these events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppView::Slot.remove(this);
        FXALGModule::FX_Alg_Obj.reset();
        effect_tables::ClearEffectStores();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::FXMODWin_Win = 0;
        QvSVirPRGCont::Painter = nullptr;
        Win_Manage_Module::Pref_Control[0] = 0;
        KeyboardOutput::TearDown();
    }

    // Grabbing the window makes it paint once, so the tests read the cells' texts after a drawing
    // pass.
    FXMODWin& open()
    {
        FXMODWin::showMe();
        FXMODWin* window = FXMODWin::existing();
        // EXPECT, because an ASSERT can't be used in a function that returns a value.
        EXPECT_NE(window, nullptr);
        (void)window->grab();
        return *window;
    }
};

TEST_F(FXMODWindow, OpensOnTheEditedChainAndAsksForIt)
{
    FXMODWin& window = open();
    EXPECT_EQ(window.objectName(), "FXMODWin");
    EXPECT_EQ(window.windowTitle(), "FX Mods");
    EXPECT_EQ(Declaration_Module::FXMODWin_Win, 1);
    EXPECT_EQ(window.findChild<FXMODCon*>(QStringLiteral("FXMOD")), window.FXMOD);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dumpRequest(13, 0, Channel, 0, Slot)});
    // Rows 0 and 1 point at boxes 0 and 1, and the unassigned row 2 at -1. Row 1 has effect 7 from
    // its box, row 2 has 0.
    EXPECT_EQ((std::array{MOD_BoxNum[0], MOD_BoxNum[1], MOD_BoxNum[2], MOD_BoxFXID[1], MOD_BoxFXID[2]}),
              (std::array{0, 1, -1, 7, 0}));
    EXPECT_TRUE(::FXMOD::Pane.installed());
    EXPECT_EQ(window.FXMOD->CntP().size(), 150u) << "the thirty rows of five";
    EXPECT_EQ(window.FXMOD->Settings->CntP().size(), 32u) << "ten LFO, ten ASR and twelve FUNCTION settings";

    // The rows show the chain's values.
    // The preset of box 1 has no name here: the box is named by its effect.
    EXPECT_EQ(QVSFXM[0].ValueLabel, "Box 1:   Velvet Hall");
    // Cells are numbered column by column, thirty to a column: 30 is the second cell of the first
    // row and 90 = 3 × 30 its fourth, while 2 is the first cell of the third row.
    EXPECT_EQ(QVSFXM[30].ValueLabel, "Out Gain");
    EXPECT_EQ(QVSFXM[90].ValueLabel, "FX LFO 1");
    EXPECT_EQ(QVSFXM[2].ValueLabel, "NONE");
}

TEST_F(FXMODWindow, AnLfoRateTurnedWithTheWheelReachesTheKeyboard)
{
    FXMODWin& window = open();
    // Opening has already asked for the chain; that request must not mix with what the wheel
    // sends.
    backend.clearSent();
    ParameterPanel& settings = *window.FXMOD->Settings;
    const QvSVirPRGCont& minRate = QVSFXF[5];
    const QPoint at(minRate.Left + minRate.width / 2, minRate.Top + minRate.Height - 6);
    Win_Manage_Module::Pref_Control[0] = 1; // one step a wheel notch
    // The move comes first so that the panel has the setting under the pointer when the wheel
    // turns. 120 is one notch.
    settings.Event_MouseMove(at.x(), at.y());
    settings.Event_MouseWheel(at.x(), at.y(), 0, 120);

    const int value = QVS_FXF[5];
    EXPECT_NE(value, 20);
    QList<QByteArray> sent = backend.sent();
    ASSERT_FALSE(sent.isEmpty());
    // The edit ends with a request for the chain. It is taken off the list here, so that only the
    // controller messages are left for the next check to decode.
    EXPECT_EQ(sent.takeLast(), dumpRequest(13, 0, Channel, 0, Slot));
    EXPECT_EQ(asControls(sent), full(Channel, 8, 0, 0, 0, 0, value));
}

// A click on a row's Box or Source cell opens its menu at the cell, where
// the window stands on the screen, not at the screen's corner; the Box menu
// names each box of the chain by its effect (the presets have no names
// here), and its choice is the row's.
TEST_F(FXMODWindow, TheBoxAndSourceMenusOpenAtTheCellClicked)
{
    FXMODWin& window = open();
    // Away from the screen's corner, a menu placed by window coordinates would miss the cell, and
    // the check below would catch it.
    window.move(300, 200);
    QCoreApplication::processEvents();
    ParameterPanel& rows = *window.FXMOD;
    QPoint pointer;
    // The function refers to a local variable, so it is taken out again at the end of the test.
    New_ProgramModule::PointerPosition = [&pointer] { return pointer; };
    // The first case picks entry 2, the second dismisses the menu and so must leave the cell as it
    // was.
    const struct {
        const char* cell;
        int id;
        std::optional<int> choice;
        QStringList firstEntries;
        QString shownAfter;
    } cells[] = {
        {"row 3's box", 2, 2, {"NONE", "Box 1:   Velvet Hall", "Box 2:   Velvet Hall"}, "Box 2:   Velvet Hall"},
        {"row 1's source", 90, std::nullopt, {"OFF", "ON", "RT9 KNOBS"}, "FX LFO 1"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.cell);
        const QvSVirPRGCont& cell = QVSFXM[std::size_t(c.id)];
        const QPoint click(cell.Left + cell.width / 2, cell.Top + cell.Height / 2);
        pointer = rows.mapToGlobal(click);
        AnsweringMenu menu;
        menu.code = c.choice;
        QTest::mouseClick(&rows, Qt::LeftButton, {}, click);
        ASSERT_FALSE(menu.shown.isEmpty()) << "no menu";
        QStringList first;
        for (const auto& item : menu.shown.mid(0, int(c.firstEntries.size())))
            first << item.caption;
        EXPECT_EQ(first, c.firstEntries);
        // One pixel taller than the cell, so that a menu opening right on its lower edge, at Top +
        // Height, still counts as inside.
        const QRect onScreen(rows.mapToGlobal(QPoint(cell.Left, cell.Top)), QSize(cell.width, cell.Height + 1));
        EXPECT_TRUE(onScreen.contains(menu.at)) << "opened at " << menu.at.x() << ", " << menu.at.y();
        (void)window.grab();
        EXPECT_EQ(cell.ValueLabel, c.shownAfter) << "what the cell shows";
    }
    // The menu counts boxes from 1 after NONE, the row stores them from 0, so choice 2 is kept as
    // 1.
    EXPECT_EQ(MOD_BoxNum[2], 1) << "row 3 modulates box 2";
    New_ProgramModule::PointerPosition = nullptr;
}

TEST_F(FXMODWindow, ClosesByTheEditorCleanUp)
{
    // The clean-up closes windows through this hook, so the editor's real closing function is put
    // in for the test; TearDown removes it.
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
    open();
    ASSERT_EQ(Declaration_Module::FXMODWin_Win, 1);
    Win_Manage_Module::CleanUp();
    // Carries out a deferred delete of the closed window, so that the check for a null window can
    // hold.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Declaration_Module::FXMODWin_Win, 0);
    EXPECT_EQ(FXMODWin::existing(), nullptr);
    EXPECT_FALSE(::FXMOD::Pane.installed());
}

TEST_F(FXMODWindow, RendersTheRowsAndSettings)
{
    FXMODWin& window = open();
    const QImage picture = window.grab().toImage();
    // Something is drawn in the row area and in the settings area.
    const auto drawnIn = [&](const QRect& area) {
        // The corner pixel stands for the background; one pixel of another colour is enough to
        // count as drawn.
        const QRgb first = picture.pixel(area.topLeft());
        // bottom() and right() name the last row and column inside the area, hence the inclusive
        // bounds.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixel(x, y) != first)
                    return true;
        return false;
    };
    EXPECT_TRUE(drawnIn({40, 40, 140, 16})) << "row 1's box";
    EXPECT_TRUE(drawnIn({650, 40, 480, 80})) << "LFO 1";

    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    // The picture is optional and comes last, so the drawing checks have run even when the test is
    // then marked as skipped.
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/fx-mods.png")));
}

} // namespace fxmod_window
