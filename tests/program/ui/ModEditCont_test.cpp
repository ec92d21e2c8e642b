// The modulation edit pane over a host: where its panel stands, the 39
// sources it lists, the layers' assignments it shows, the layer edit a click
// on a layer makes, and how it closes.
#include "program/ProgramEditWire.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/QvsGridControl.h"
#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ui/ModEditCont.h"
#include "support/ScriptedSeams.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using ModToVP_module::Mod_L_Src;

// The channel differs from 0, the value the fixture leaves in CUR_CHANNEL, so a pane that read a
// fixed channel 0 would miss the program. The next channel, 3, plays the foreign program in the
// assignment test.
constexpr int PaneChannel = 2;

// Channel 2 is current and edits a program of three layers on an RT9 whose
// input is the virtual back end; the pane lies in a 796-pixel host.
class ModEditPane : public ::testing::Test {
protected:
    // The global state is filled first and the pane is created last, so whatever it reads of
    // channel, program or handlers while being built is already in place. The host owns the pane
    // as its Qt parent, so the raw pointer must not be deleted here.
    ModEditPane()
    {
        Declaration_Module::CUR_CHANNEL = PaneChannel;
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        Program_Banks_Module::NQ4EDIT[PaneChannel] = std::make_unique<NQ4ProgClass>();
        // Every element of LAY_X gets a zero-filled record, not just the three layers in use,
        // because a test below raises the layer count to 20 and lists them.
        for (LayerIntClass& layer : program().LAY_X)
            layer.SETLayer(PaneChannel, 0, QByteArray(318, '\0'));
        program().ProgramLayerNo = 3;
        Mod_L_Src = {};
        New_ProgramModule::InstallMenuHandlers();
        // A fixed pointer position makes the place of the value menu comparable: the layer edit
        // test expects exactly (300, 200).
        New_ProgramModule::PointerPosition = [] { return QPoint(300, 200); };

        host.resize(796, 560);
        pane = new ModEditCont(&host);
        QObject::connect(pane, &ModEditCont::OnShow, [this] { log.push_back("OnShow"); });
        QObject::connect(pane, &ModEditCont::OnHide, [this] { log.push_back("OnHide"); });
    }
    // The members are destroyed after this body has run, so the host and its pane go when the
    // program and the FIFO are already released; the pane's destruction has to do without both.
    ~ModEditPane() override
    {
        New_ProgramModule::PointerPosition = nullptr;
        Program_Banks_Module::NQ4EDIT[PaneChannel].reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Mod_L_Src = {};
    }

    static NQ4ProgClass& program() { return *Program_Banks_Module::NQ4EDIT[PaneChannel]; }
    void show() { pane->ShowMe(QStringLiteral("VirDesc"), 0, 0, host.width(), host.height(), 64); }
    // A press in the middle of a grid row (rows counted from 1).
    static void clickRow(QvsGridControl* grid, int row)
    {
        grid->xD = -1;   // no press pairs with the one before as a double click
        // With rows 20 pixels high, row 2 gives y = 1 * 20 + 10 = 30. Scrolling is not taken into
        // account, so the press hits the named row while the grid stands at its top.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(60, (row - 1) * grid->RowHeight + 10));
    }
    // mapTo adds up the offsets of the parents between w and the pane, so widgets nested at
    // different depths compare in one coordinate system. The pane must be an ancestor of w.
    int leftInPane(const QWidget* w) const { return w->mapTo(pane, QPoint(0, 0)).x(); }

    ProgramEditWire road;
    QWidget host;
    ModEditCont* pane = nullptr;
    Log log;
};

TEST_F(ModEditPane, ThePanelIsCentredOverTheHostOnEveryShowing)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    EXPECT_FALSE(pane->isVisible()) << "created hidden";
    // The same rectangle is expected after closing in the last test: a hidden pane is parked off
    // the host.
    EXPECT_EQ(pane->geometry(), QRect(-1000, -1000, 100, 100));
    // Going to 1000 and back to 796 shows that the place is computed afresh from the given width
    // and does not drift from one showing to the next.
    for (int width : {796, 1000, 796}) {
        SCOPED_TRACE(width);
        pane->ShowMe(QStringLiteral("VirDesc"), 0, 0, width, 500, 64);
        EXPECT_EQ(pane->geometry(), QRect(0, 0, width, 500));
        EXPECT_EQ(pane->BarCan4->geometry(), QRect((width - 618) / 2, 42, 618, 454));
        EXPECT_EQ(leftInPane(pane->ExitOK), pane->BarCan4->x() + 542);
        EXPECT_EQ(pane->ExitOK->Caption(), "Close");
    }
    // The last pass was 796 wide: (796 - 618) / 2 = 89 for the panel and 89 + 542 = 631 for the
    // button. At 1000 they stood at 191 and 733.
    EXPECT_EQ(pane->BarCan4->x(), 89);
    EXPECT_EQ(leftInPane(pane->ExitOK), 631);
    EXPECT_EQ(leftInPane(pane->ModGrid), 108);
    EXPECT_EQ(pane->ModGrid->geometry().size(), QSize(244, 400));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->ParGrid->isHidden()) << "hidden until a source is chosen";
    EXPECT_EQ(pane->AmtDim, 64);
    // Each ShowMe reports itself, also when the pane is already open, and no OnHide comes between.
    EXPECT_EQ(log, (Log{"OnShow", "OnShow", "OnShow"}));
}

TEST_F(ModEditPane, TheLeftListHoldsTheThirtyNineSourcesInOrder)
{
    const QStringList names{
        "Enable", "Alt Control", "ASR 1 Trigger", "ASR 2 Trigger", "LFO 1 Rate Control", "LFO 2 Rate Control",
        "Cross Fade", "Delay Control", "Envelope Cntr Attack ", "Envelope Cntr Decay", "Envelope Cntr Release",
        "Envelope Cntr Impact", "Function 1 in A", "Function 1 in B", "Function 2 in A", "Function 2 in B",
        "Function 3 in A", "Function 3 in B", "Function 4 in A", "Function 4 in B", "Layer FX send",
        "DSP Source 1 Level", "DSP Source 1 Pitch", "DSP Source 1 Block 1", "DSP Source 1 Block 2",
        "DSP Source 1 Block 3", "DSP Source 1 Block 4", "DSP Source 2 Level", "DSP Source 2 Pitch",
        "DSP Source 2 Block 1", "DSP Source 2 Block 2", "DSP Source 2 Block 3", "DSP Source 2 Block 4",
        "DSP Depth Cntr Level", "DSP Depth Cntr Pitch", "DSP Depth Cntr Block 1", "DSP Depth Cntr Block 2",
        "DSP Depth Cntr Block 3", "DSP Depth Cntr Block 4"};
    ASSERT_EQ(pane->ModGrid->Rows, 39);
    QStringList shown;
    for (int row = 1; row <= 39; ++row) {
        EXPECT_EQ(pane->ModGrid->GetCaption(row, 0), QString::number(row));
        shown << pane->ModGrid->GetCaption(row, 1);
    }
    // Names are shown behind two blanks. The blank that ends "Envelope Cntr Attack " belongs to
    // the compared text, so trimming it here would break the comparison.
    QStringList expected;
    for (const QString& name : names)
        expected << QStringLiteral("  ") + name;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(pane->ModGrid->GetCaption(1, 2), QString());
}

TEST_F(ModEditPane, ChoosingASourceListsEveryLayersAssignment)
{
    // The indices are channel, layer and source type. The stored value selects the text in the
    // right list: 1 reads "Mod Wheel", 0 "OFF" and 11 "Expression".
    Mod_L_Src[PaneChannel][0][9] = 1;
    Mod_L_Src[PaneChannel][1][9] = 0;
    Mod_L_Src[PaneChannel][2][9] = 11;
    Mod_L_Src[PaneChannel + 1][1][9] = 2; // the same layer of another channel's program
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    show();
    clickRow(pane->ModGrid, 2);   // "Alt Control"
    // The type is not the row number: row 2 stands for type 9, the third index filled above.
    EXPECT_EQ(pane->ModType, 9);
    ASSERT_TRUE(pane->ParGrid->isVisible());
    EXPECT_EQ(pane->ParGrid->height(), 60);
    QStringList rows;
    for (int row = 1; row <= pane->ParGrid->Rows; ++row)
        rows << pane->ParGrid->GetCaption(row, 0) + "|" + pane->ParGrid->GetCaption(row, 1);
    EXPECT_EQ(rows, (QStringList{"Layer 1|  Mod Wheel", "Layer 2|  OFF", "Layer 3|  Expression"}));
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (!folder.isEmpty())
        host.grab().save(folder + QStringLiteral("/ModEditCont.png"));

    // The list is as high as its layers, at most 16 rows; none hides it.
    const struct {
        int layers;
        bool shown;
        int height;
    } cases[] = {{20, true, 320}, {16, true, 320}, {1, true, 20}, {0, false, 20}};
    // The height is 20 pixels a row, held between 1 and 16 rows: 20 layers give 16 * 20 = 320, and
    // 0 layers leave 20 on the hidden list. The click on row 1 makes the pane take up the changed
    // count.
    for (const auto& c : cases) {
        program().ProgramLayerNo = c.layers;
        clickRow(pane->ModGrid, 1);
        EXPECT_EQ(pane->ParGrid->Rows, c.layers);
        EXPECT_EQ(pane->ParGrid->isVisible(), c.shown) << c.layers;
        EXPECT_EQ(pane->ParGrid->height(), c.height) << c.layers;
    }

    // A contextual click on the left list chooses nothing.
    program().ProgramLayerNo = 3;
    // The loop left row 1 chosen, so row 2 is chosen again to bring ModType back to 9 before the
    // right click is tried.
    clickRow(pane->ModGrid, 2);
    QTest::mouseClick(pane->ModGrid, Qt::RightButton, {}, QPoint(60, 30 * 20 + 10));
    EXPECT_EQ(pane->ModType, 9);
}

TEST_F(ModEditPane, AClickOnALayerEditsThatLayersParameterFromItsValueMenu)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    show();
    clickRow(pane->ModGrid, 1);   // "Enable"
    // Whatever opening the pane and choosing the source sent is dropped, so that the wire holds
    // the layer edit alone.
    road.backend.clearSent();
    {
        AnsweringMenu menu;
        menu.code = 2;   // "Breath"
        clickRow(pane->ParGrid, 2);
        ASSERT_FALSE(menu.shown.isEmpty()) << "the value menu of the layer parameter";
        EXPECT_EQ(menu.at, QPoint(300, 200));
    }
    // Layer index 1's "Enable" (1, 0, 6 on the layer page) becomes 2.
    EXPECT_EQ(road.controls(), ControlRuns::full(PaneChannel, 2, 1, 1, 0, 6, 2));
    // Row 2 of the list is layer index 1. The edit must reach the stored record as well as the
    // wire.
    EXPECT_EQ(program().LAY_X[1].DAT_L[17], 2);
    EXPECT_EQ(pane->ParGrid->GetCaption(2, 1), "  Breath") << "the rebuilt record is read back into the map";

    road.backend.clearSent();
    {
        // Without a code the menu counts as dismissed. The block above has ended by now, so the
        // two scripted menus do not overlap.
        AnsweringMenu dismissed;
        clickRow(pane->ParGrid, 3);
    }
    EXPECT_TRUE(road.backend.sent().isEmpty()) << "a dismissed menu changes nothing";
}

TEST_F(ModEditPane, CloseReturnEnterAndAPressBesideThePanelHideIt)
{
    enum class How { Close, Return, Enter, Beside };
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    for (How how : {How::Close, How::Return, How::Enter, How::Beside}) {
        // Clearing the log for each way of closing lets the check below demand exactly one OnShow
        // and one OnHide per round.
        log.clear();
        show();
        // A press on the panel's empty area and other keys change nothing.
        QTest::mouseClick(pane, Qt::LeftButton, {}, pane->BarCan4->geometry().topLeft() + QPoint(300, 440));
        QTest::keyClick(pane->ModGrid, Qt::Key_Escape);
        ASSERT_TRUE(pane->isVisible());
        switch (how) {
        case How::Close: QTest::mouseClick(pane->ExitOK, Qt::LeftButton, {}, pane->ExitOK->rect().center()); break;
        case How::Return: QTest::keyClick(pane->ModGrid, Qt::Key_Return); break;
        // In Qt the keypad's Enter has a key code of its own, distinct from Key_Return, so a
        // handler must know both.
        case How::Enter: QTest::keyClick(pane->ModGrid, Qt::Key_Enter, Qt::KeypadModifier); break;
        // In the 796-pixel host the panel covers x from 89 up to 707, so x = 20 falls beside it.
        case How::Beside: QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(20, 300)); break;
        }
        EXPECT_FALSE(pane->isVisible()) << int(how);
        EXPECT_EQ(pane->geometry(), QRect(-1000, -1000, 100, 100));
        EXPECT_EQ(log, (Log{"OnShow", "OnHide"})) << int(how);
    }
}

} // namespace
