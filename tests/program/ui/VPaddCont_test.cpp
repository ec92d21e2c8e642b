// The add-parameter pane over a host: the controllers it offers, where the
// layers use the chosen one, what it hands back on "Add" and the order of its
// two complaints.
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/QvsGridControl.h"
#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/ModToVP_module.h"
#include "program/VP_Module.h"
#include "program/ui/VPaddCont.h"
#include "support/ScriptedSeams.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using ModToVP_module::Mod_L_Src;

constexpr int AddChannel = 5;

// Channel 5 is current and edits a program of two layers with an empty info
// table; the pane lies in a 780 x 560 host.
class AddParameterPane : public ::testing::Test {
protected:
    // The pane reads the current channel, that channel's edited program, its info table and the
    // modulation sources from globals, so these are set before it is made and put back afterwards.
    AddParameterPane()
    {
        Declaration_Module::CUR_CHANNEL = AddChannel;
        Program_Banks_Module::NQ4EDIT[AddChannel] = std::make_unique<NQ4ProgClass>();
        Program_Banks_Module::NQ4EDIT[AddChannel]->ProgramLayerNo = 2;
        table() = VPTClass();
        Mod_L_Src = {};
        host.resize(780, 560);
        // The host is the pane's parent and owns it, so the fixture does not delete it. A test may
        // still delete it early and make another.
        pane = makePane();
    }
    ~AddParameterPane() override
    {
        Program_Banks_Module::NQ4EDIT[AddChannel].reset();
        Declaration_Module::CUR_CHANNEL = 0;
        table() = VPTClass();
        Mod_L_Src = {};
    }

    static VPTClass& table() { return VP_Module::INFOVP[AddChannel]; }
    VPaddCont* makePane()
    {
        // The signals are written to one log as text, so a test can check their order as well as
        // their arguments. The brackets make leading and trailing blanks of the description
        // visible.
        auto* made = new VPaddCont(&host);
        QObject::connect(made, &VPaddCont::AddVP, [this](const QString& text, int controller) {
            log.push_back(QStringLiteral("AddVP [%1] %2").arg(text).arg(controller).toStdString());
        });
        QObject::connect(made, &VPaddCont::OnShow, [this] { log.push_back("OnShow"); });
        QObject::connect(made, &VPaddCont::OnHide, [this] { log.push_back("OnHide"); });
        return made;
    }
    // Passes the host's size at the time of the call, so calling it again after a resize fits the
    // pane to the new size.
    void show() { pane->ShowMe(QStringLiteral("VirDesc"), 0, 0, host.width(), host.height()); }
    static void clickRow(QvsGridControl* grid, int row)
    {
        grid->xD = -1;   // no press pairs with the one before as a double click
        // Rows count from 1, and the press lands 10 pixels below the row's top. Scrolling is not
        // taken into account, so this suits rows near the top of an unscrolled list.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(60, (row - 1) * grid->RowHeight + 10));
    }
    static QStringList rowTexts(const QvsGridControl& grid, int row)
    {
        return {grid.GetCaption(row, 0), grid.GetCaption(row, 1), grid.GetCaption(row, 2)};
    }
    void clickAdd() { QTest::mouseClick(pane->ExitOK, Qt::LeftButton, {}, pane->ExitOK->rect().center()); }

    QWidget host;
    VPaddCont* pane = nullptr;
    ScriptedDialogs dialogs;
    Log log;
};

TEST_F(AddParameterPane, ListsTheUndescribedControllersWithTheirUsesInTheProgram)
{
    // Controllers that already have a description are left out: of 1 to 126, dropping 1 and 4
    // leaves 124, starting 2, 3, 5.
    table().Add_Parameter(QStringLiteral("Wheel"), 1);
    table().Add_Parameter(QStringLiteral("Foot"), 4);
    // The indexes are channel, layer and parameter, and the value is the controller used there.
    // Four places name controller 2, but only the first two lie in layers of the current channel's
    // program, so its row must show 2 uses.
    Mod_L_Src[AddChannel][1][9] = 2;
    Mod_L_Src[AddChannel][0][17] = 2;
    Mod_L_Src[AddChannel][2][98] = 2; // a layer index the program does not have
    Mod_L_Src[AddChannel + 1][0][14] = 2; // another channel's program
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    show();
    EXPECT_EQ(pane->geometry(), QRect(0, 0, 780, 560));
    EXPECT_EQ(pane->BarCan4->geometry(), QRect(81, 42, 618, 454));
    EXPECT_EQ(pane->ExitOK->pos(), QPoint(542, 420));
    EXPECT_EQ(pane->ExitCancel->pos(), QPoint(478, 420));

    ASSERT_EQ(pane->AvailCont.size(), 124);
    EXPECT_EQ(pane->AvailCont.mid(0, 3), (QList<int>{2, 3, 5}));
    EXPECT_EQ(pane->AvailCont.last(), 126);
    EXPECT_EQ(pane->CntGrid->Rows, 124);
    EXPECT_EQ(rowTexts(*pane->CntGrid, 1), (QStringList{"1", "  Breath", " 2"}));
    EXPECT_EQ(rowTexts(*pane->CntGrid, 2), (QStringList{"2", "  MIDI 03", "---"}));
    EXPECT_EQ(rowTexts(*pane->CntGrid, 3), (QStringList{"3", "  Port Time", "---"}));

    clickRow(pane->CntGrid, 1);
    ASSERT_TRUE(pane->ParGrid->isVisible());
    EXPECT_EQ(pane->ParGrid->height(), 40);
    // The uses are ordered by parameter, not by layer: parameter 9 in layer index 1 comes before
    // parameter 17 in layer index 0. Layers are shown counted from 1.
    EXPECT_EQ(rowTexts(*pane->ParGrid, 1), (QStringList{"1", "  Alt Control", " Layer 2"}));
    EXPECT_EQ(rowTexts(*pane->ParGrid, 2), (QStringList{"2", "  Enable", " Layer 1"}));

    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (!folder.isEmpty())
        host.grab().save(folder + QStringLiteral("/VPaddCont.png"));

    clickRow(pane->CntGrid, 2);
    EXPECT_TRUE(pane->ParGrid->isHidden()) << "an unused controller hides the uses";

    // More than 16 uses: the list stops at 16 rows and scrolls.
    Program_Banks_Module::NQ4EDIT[AddChannel]->ProgramLayerNo = 20;
    // Puts controller 3, which had no uses a moment ago, on one parameter of twenty layers. Row 2
    // is clicked again because the uses are gathered when a row is chosen.
    for (std::size_t layer = 0; layer < 20; ++layer)
        Mod_L_Src[AddChannel][layer][17] = 3;
    clickRow(pane->CntGrid, 2);
    EXPECT_EQ(pane->ParGrid->Rows, 20);
    // A row is 20 pixels high, as the 40 for two rows showed, so 320 is the limit of 16 rows while
    // Rows still counts 20.
    EXPECT_EQ(pane->ParGrid->height(), 320);
    EXPECT_EQ(rowTexts(*pane->ParGrid, 20), (QStringList{"20", "  Enable", " Layer 20"}));
    // Choosing rows emits nothing: one opening and four clicks leave a single entry.
    EXPECT_EQ(log, Log{"OnShow"});
}

TEST_F(AddParameterPane, AddReportsAMissingDescriptionBeforeAMissingController)
{
    enum class How { Add, Return, Enter };
    struct Case {
        const char* name;
        QString typed;
        int row;   // 0: none chosen
        How how;
        QStringList messages;
        Log log;
    };
    // One complaint at most is shown per attempt. With neither field filled in, the description is
    // named first; the controller is only mentioned once there is a description. Text made only of
    // blanks counts as one.
    const Case cases[] = {
        {"nothing", "", 0, How::Add, {"Enter Parameter Description."}, {"OnShow"}},
        {"no description", "", 2, How::Add, {"Enter Parameter Description."}, {"OnShow"}},
        {"no controller", "Drawbar", 0, How::Return, {"Select Valid Parameter."}, {"OnShow"}},
        {"both", "Drawbar", 2, How::Add, {}, {"OnShow", "AddVP [Drawbar] 2", "OnHide"}},
        {"blanks are a description", "  ", 126, How::Return, {}, {"OnShow", "AddVP [  ] 126", "OnHide"}},
        {"Enter", " Pad ", 1, How::Enter, {}, {"OnShow", "AddVP [ Pad ] 1", "OnHide"}},
    };
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pane per case keeps the typed text and chosen row from carrying over. The log is
        // cleared after the deletion, so nothing the old pane may have reported remains in it.
        delete pane;
        log.clear();
        dialogs.messages.clear();
        pane = makePane();
        show();
        if (c.row > 0) {
            // The row is set directly because row 126 is out of reach of a click on the unscrolled
            // list. No controller is described in this test, so row n is controller n.
            pane->CntGrid->SetValue(c.row, true);
        }
        QTest::keyClicks(pane->EditF, c.typed);
        // The button, Return and the keypad's Enter must run the same checks and give the same
        // result.
        switch (c.how) {
        case How::Add: clickAdd(); break;
        case How::Return: QTest::keyClick(pane->EditF, Qt::Key_Return); break;
        case How::Enter: QTest::keyClick(pane->EditF, Qt::Key_Enter, Qt::KeypadModifier); break;
        }
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(log, c.log);
        // A complaint leaves the pane open so the entry can be completed; a successful add hides
        // it.
        EXPECT_EQ(pane->isVisible(), c.messages.size() > 0);
        EXPECT_EQ(pane->EditF->text(), c.typed) << "kept as typed";
    }
}

TEST_F(AddParameterPane, OpenedAnewItStartsEmptyAndShownOverAResizedHostItKeepsWhatIsTyped)
{
    // Describing 1 to 120 leaves six controllers, few enough to follow the rows by hand.
    // Controller 121 gets a use so that choosing row 1 opens the list of uses.
    for (int n = 1; n <= 120; ++n)
        table().Add_Parameter(QStringLiteral("Slot"), n);
    Mod_L_Src[AddChannel][0][17] = 121;
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    show();
    ASSERT_EQ(pane->AvailCont, (QList<int>{121, 122, 123, 124, 125, 126}));
    QTest::keyClicks(pane->EditF, QStringLiteral("Pad"));
    clickRow(pane->CntGrid, 1);
    ASSERT_TRUE(pane->ParGrid->isVisible());
    // The host resized: what is typed and chosen stays.
    host.resize(800, 580);
    // The pane is still visible here, which is what separates a resize from a new opening: only a
    // show after a hide starts empty.
    show();
    EXPECT_EQ(pane->EditF->text(), "Pad");
    EXPECT_EQ(pane->CntGrid->GetValue(), 1);
    EXPECT_TRUE(pane->ParGrid->isVisible());
    QTest::mouseClick(pane->ExitCancel, Qt::LeftButton, {}, pane->ExitCancel->rect().center());
    ASSERT_FALSE(pane->isVisible());

    // The host describes two more controllers; the later rows move up, and
    // the pane opened again holds nothing of the last opening.
    table().Add_Parameter(QStringLiteral("A"), 121);
    table().Add_Parameter(QStringLiteral("B"), 123);
    show();
    EXPECT_EQ(pane->AvailCont, (QList<int>{122, 124, 125, 126}));
    EXPECT_EQ(pane->EditF->text(), "");
    // -1 means no row is chosen. Keeping the old row 1 would silently select controller 122 in
    // place of 121.
    EXPECT_EQ(pane->CntGrid->GetValue(), -1);
    EXPECT_TRUE(pane->ParGrid->isHidden());
    QTest::keyClicks(pane->EditF, QStringLiteral("Cut VP"));
    clickAdd();
    EXPECT_EQ(dialogs.messages, QStringList{"Select Valid Parameter."});
    EXPECT_TRUE(pane->isVisible());
    // Row 2 is now controller 124, as 121 and 123 have left the list. The AddVP entry below proves
    // that the row is looked up in the new list.
    clickRow(pane->CntGrid, 2);
    clickAdd();
    // The first two OnShow are the opening and the resize, and the OnHide after them is the
    // cancel. The second opening then ends in AddVP followed by OnHide.
    EXPECT_EQ(log, (Log{"OnShow", "OnShow", "OnHide", "OnShow", "AddVP [Cut VP] 124", "OnHide"}));

    // Every controller described: nothing to choose.
    for (int n = 121; n <= 126; ++n)
        table().Add_Parameter(QStringLiteral("Slot"), n);
    show();
    EXPECT_EQ(pane->CntGrid->Rows, 0);
    QTest::keyClicks(pane->EditF, QStringLiteral("Pad"));
    clickAdd();
    // The messages were not cleared, so the first entry is the earlier complaint and the second
    // comes from this attempt on an empty list.
    EXPECT_EQ(dialogs.messages, (QStringList{"Select Valid Parameter.", "Select Valid Parameter."}));
}

TEST_F(AddParameterPane, APressBesideTheCardCancelsAndOneOnTheCardDoesNothing)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    show();
    QTest::keyClicks(pane->EditF, QStringLiteral("Pad"));
    clickRow(pane->CntGrid, 1);
    // The click is sent to the pane itself, in its own coordinates. With the card's corner at (81,
    // 42) it lands at (401, 52), inside the card. Neither it nor Escape in the text field may
    // close the pane.
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->BarCan4->geometry().topLeft() + QPoint(320, 10));
    QTest::keyClick(pane->EditF, Qt::Key_Escape);
    EXPECT_TRUE(pane->isVisible());
    // x = 20 is left of the card, which begins at 81, so this press cancels.
    QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(20, 300));
    EXPECT_FALSE(pane->isVisible());
    // A hidden pane is also moved far outside the host and shrunk, so its geometry changes as well
    // as its visibility.
    EXPECT_EQ(pane->geometry(), QRect(-1000, -1000, 100, 100));
    // A description and a controller were both present, so the missing AddVP shows that a press
    // beside the card discards them.
    EXPECT_EQ(log, (Log{"OnShow", "OnHide"}));
}

} // namespace
