// The destination chooser "Select new destination...": the rows of each
// kind's number space with what the store holds there, the italic marks of
// the arrangement's objects on the numbers they go to, the number field,
// and the answer of every way out.
#include "library/ArrangementFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module_Objects.h"
#include "library/ArrangementChoosers.h"
#include "library/SetupArrangeClass.h"
#include "library/ui/DependencyListView.h"
#include "library/ui/ObjSelectDialog.h"
#include "model/NQ4Class.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "device/ProtocolNumbers.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace obj_select_test {

using ObjSelect::Dialog;

// Each test starts with a new global store holding a few named objects and an arrangement nobody
// has filled in. show() runs the chooser on that arrangement and hands the open window to the
// test, which clicks or types and then checks the answer ShowMe gives back. The store, the modal
// hook, the window and ObjSelect::Slot are reached from outside the fixture object, so TearDown
// has to put each of them back.
class ObjSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        // Chains 40 to 42 carry three different names, so a list shifted by one row shows a wrong
        // name instead of passing.
        store.FXXChain[40].CopyFrom(ArrangementFixture::chainImage("Old Hall"));
        store.FXXChain[41].CopyFrom(ArrangementFixture::chainImage("Old Room"));
        store.FXXChain[42].CopyFrom(ArrangementFixture::chainImage("Old Plate"));
        store.FXXChain[300].CopyFrom(ArrangementFixture::chainImage("Stored There"));
        store.Alg[7].CopyFrom(ArrangementFixture::algImage(7));
        // Only the name at the start matters here; zeros fill the record to 600 bytes, and the
        // program list is expected to read "Split Piano" back out of it.
        store.ProgramsToWrite()[1030].CopyFrom(QByteArray("Split Piano").leftJustified(600, '\0'));
        // The keyboard's own objects, as a reception of each kind leaves them.
        for (const int type : {TransferType::FXChain, TransferType::Algorithm, TransferType::Program})
            store.MarkRead(type);
        Dialog::Install();
    }
    void TearDown() override
    {
        // The hook's lambda holds references to locals of show(), so it must not be left behind
        // when a test ends.
        dialogs.onModal = nullptr;
        // The window goes before the store it lists is released. existing() may be null here,
        // which delete accepts.
        delete Dialog::existing();
        ObjSelect::Slot.clear();
        Declaration_Module::NQ4OBJ.reset();
    }
    // ShowMe with the window handed to act while it runs modally.
    int show(const QString& kind, int current, const std::function<void(Dialog&)>& act)
    {
        // ShowMe does not return until the window is done, so act works on the live window from
        // inside this hook. The cast skips any other modal window, and the references stay valid
        // because the hook is cleared before show() returns.
        dialogs.onModal = [&](QObject* modal) {
            if (auto* chooser = qobject_cast<Dialog*>(modal))
                act(*chooser);
        };
        const int answer = ObjSelect::ShowMe(arrangement, kind, current, QStringLiteral("Hall"));
        dialogs.onModal = nullptr;
        // No event loop runs between tests, so a window that closed with deleteLater would linger;
        // delivering the deferred deletes here is what lets the next opening start with a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return answer;
    }
    static QString cell(Dialog& d, int row, int column)
    {
        // Rows count from 0, so number n stands in row n - 1. Column 0 is the number, 1 the stored
        // object and 2 the mark.
        return d.ListB->model()->index(row, column).data().toString();
    }
    static bool italic(Dialog& d, int row, int column)
    {
        // A cell that supplies no font yields a default QFont, which is normally upright and so
        // counts as unmarked.
        return d.ListB->model()->index(row, column).data(Qt::FontRole).value<QFont>().italic();
    }

    ScriptedDialogs dialogs;
    SetupArrangeClass arrangement;
};

TEST_F(ObjSelectTest, EachKindListsItsWholeSpaceWithTheStoresObjects)
{
    // The four chain kinds share one space of 8100 numbers, so objects put in the same chain array
    // appear under each of them. Number 8100 checks the last row, and algorithm 8 shows that an
    // unfilled number still has its row, with a blank name.
    const struct {
        QString kind;
        int rows;
        int number;
        QString object;
    } cases[] = {
        {QStringLiteral("PROG_"), 2048, 1030, QStringLiteral("Split Piano")},
        {QStringLiteral("INSRT"), 8100, 300, QStringLiteral("Stored There")},
        {QStringLiteral("AUX1"), 8100, 41, QStringLiteral("Old Room")},
        {QStringLiteral("AUX2"), 8100, 8100, QString()},
        {QStringLiteral("Lr INS "), 8100, 42, QStringLiteral("Old Plate")},
        {QStringLiteral("Lr ALG "), 2560, 7, QStringLiteral("Alg 7")},
        {QStringLiteral("Lr ALG "), 2560, 8, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + " " + std::to_string(c.number));
        show(c.kind, 1, [&](Dialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Select new destination..."));
            EXPECT_EQ(d.size(), QSize(Dialog::Width, Dialog::Height));
            EXPECT_EQ(d.ListB->model()->rowCount(), c.rows);
            // Chain 41, for example, is looked up in row 40 and must read "0041".
            EXPECT_EQ(cell(d, c.number - 1, 0), QString::number(c.number).rightJustified(4, QLatin1Char('0')));
            EXPECT_EQ(cell(d, c.number - 1, 1), c.object);
            EXPECT_EQ(d.CurD->text(), QStringLiteral("0001    Hall"));
        });
    }
}

// A mark sits on the number an object will go to, not on the one it came from, and its name is
// looked up in the store under the old number. An object with no new number is marked where it is.
TEST_F(ObjSelectTest, MarksNameTheStoresObjectAtEachChainsOldNumberOnItsDestinationTheLaterWinning)
{
    // Zone 0: insert 40 going to 300, aux 1 41 staying; zone 2: layer 3's
    // chain 42 going to 300 as well (later, so it wins), aux 2 0 (none).
    arrangement.IDP_Ins[0] = 40;
    arrangement.nIDP_Ins[0] = 300;
    // No new number is set for this chain, so its mark is expected in row 40, its own number 41.
    arrangement.IDP_Aux1[0] = 41;
    arrangement.IDL_Ins[2][3] = 42;
    arrangement.nIDL_Ins[2][3] = 300;
    arrangement.IDL_Alg[0][0] = 7;
    arrangement.IDP_PN[1] = 1030;
    arrangement.nIDP_PN[1] = 1500;
    // Marks do not depend on which chain kind is being chosen: both lists must show the insert,
    // aux and layer chains alike.
    for (const QString& kind : {QStringLiteral("AUX2"), QStringLiteral("Lr INS ")}) {
        SCOPED_TRACE(kind.toStdString());
        show(kind, 41, [&](Dialog& d) {
            // Chains 40 and 42 both go to 300, row 299. "Old Plate" from zone 2 replaces "Old
            // Hall" from zone 0, while column 1 still tells what the store holds at 300 now.
            EXPECT_EQ(cell(d, 299, 2), QStringLiteral("Old Plate"));
            EXPECT_TRUE(italic(d, 299, 2));
            EXPECT_EQ(cell(d, 299, 1), QStringLiteral("Stored There"));
            EXPECT_EQ(cell(d, 40, 2), QStringLiteral("Old Room"));
            EXPECT_EQ(cell(d, 39, 2), QString()) << "insert 40 goes elsewhere";
            EXPECT_FALSE(italic(d, 39, 2));
        });
    }
    show(QStringLiteral("PROG_"), 1030, [&](Dialog& d) {
        EXPECT_EQ(cell(d, 1499, 2), QStringLiteral("Split Piano"));
        EXPECT_EQ(cell(d, 1029, 2), QString());
    });
    // Algorithm 7 is part of the arrangement, yet no row of this kind may carry a mark. ASSERT
    // leaves the lambda at the first wrong row instead of reporting up to 2560 of them.
    show(QStringLiteral("Lr ALG "), 7, [&](Dialog& d) {
        for (int row = 0; row < d.ListB->model()->rowCount(); ++row)
            ASSERT_EQ(cell(d, row, 2), QString()) << "row " << row;
    });
}

TEST_F(ObjSelectTest, TheNumberFieldHighlightsTheTypedNumberAndKeepsWhatWasTyped)
{
    // Text that gives no number from 1 to 8100 leaves the highlight on the current 41. "8101" has
    // to be pasted: typed by key it would pass through 8, 81 and 810, and the highlight would have
    // moved before the last digit made it too large.
    const struct {
        QString typed;
        int highlighted;
        bool pasted = false; // the whole text at once, not key by key
    } cases[] = {
        {QStringLiteral("15"), 15},
        {QStringLiteral("12ab"), 12},
        {QStringLiteral(""), 41},
        {QStringLiteral("0"), 41},
        {QStringLiteral("-3"), 41},
        {QStringLiteral("abc"), 41},
        {QStringLiteral("8101"), 41, true},
        {QStringLiteral("8100"), 8100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const int answer = show(QStringLiteral("INSRT"), 41, [&](Dialog& d) {
            EXPECT_EQ(d.EFT->text(), QStringLiteral("41"));
            EXPECT_EQ(d.NewD->text(), QStringLiteral("0041    Old Room"));
            d.EFT->clear();
            if (c.pasted)
                d.EFT->insert(c.typed);
            else
                QTest::keyClicks(d.EFT, c.typed);
            EXPECT_EQ(d.EFT->text(), c.typed);
            EXPECT_EQ(d.SelectedRow(), c.highlighted - 1);
            QTest::mouseClick(d.SelP, Qt::LeftButton);
        });
        // Select answers with the highlighted row, not with the text in the field: "8101" stays
        // visible in the field but the answer is 41.
        EXPECT_EQ(answer, c.highlighted);
    }

    // A row picked with the mouse rewrites the field without leading zeros.
    show(QStringLiteral("INSRT"), 41, [&](Dialog& d) {
        // Row 42 is number 43, where the store holds nothing, so the name after the padded number
        // stays blank. It lies close to the highlighted row 40, so its cell should be in view for
        // the click.
        const QRect row = d.ListB->visualRect(d.ListB->model()->index(42, 1));
        QTest::mouseClick(d.ListB->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(d.EFT->text(), QStringLiteral("43"));
        EXPECT_EQ(d.NewD->text(), QStringLiteral("0043    "));
    });
}

// Cancel is the one way out here that answers -1. Closing the window counts as choosing the
// highlighted row, and Escape does not close it at all.
TEST_F(ObjSelectTest, EveryWayOutGivesItsAnswerAndAHeadingClickLeavesTheOrder)
{
    const auto pickRow = [](Dialog& d, int row) { d.ListB->selectRow(row); };
    const struct {
        const char* name;
        std::function<void(Dialog&)> act;
        int answer;
    } cases[] = {
        {"Select on the current number", [](Dialog& d) { QTest::mouseClick(d.SelP, Qt::LeftButton); }, 41},
        {"Return", [](Dialog& d) { QTest::keyClick(d.EFT, Qt::Key_Return); }, 41},
        {"the close box on a picked row",
         [&](Dialog& d) {
             d.show();
             pickRow(d, 99);
             d.close();
         },
         100},
        {"a double click",
         [](Dialog& d) {
             const QRect row = d.ListB->visualRect(d.ListB->model()->index(44, 0));
             QTest::mouseDClick(d.ListB->viewport(), Qt::LeftButton, {}, row.center());
         },
         45},
        {"Cancel after picking",
         [&](Dialog& d) {
             pickRow(d, 99);
             QTest::mouseClick(d.CanP, Qt::LeftButton);
         },
         -1},
        {"sequential",
         [&](Dialog& d) {
             // Row 99 is number 100, and the answer 10100 carries it above 10000, clear of the
             // plain choices, which end at 8100 for this kind.
             pickRow(d, 99);
             QTest::mouseClick(d.SeqP, Qt::LeftButton);
         },
         10100},
        {"empty locations", [](Dialog& d) { QTest::mouseClick(d.SeqUU, Qt::LeftButton); }, 777777},
        {"Escape does nothing, then Select",
         [](Dialog& d) {
             // The window has to be visible before Escape is pressed, or the check after it would
             // prove nothing.
             d.show();
             QTest::keyClick(&d, Qt::Key_Escape);
             EXPECT_TRUE(d.isVisible());
             QTest::mouseClick(d.SelP, Qt::LeftButton);
         },
         41},
        {"a heading click",
         [](Dialog& d) {
             d.show();
             QHeaderView* head = d.ListB->horizontalHeader();
             // The point lies 20 pixels into the heading of the second column. Sorting by object
             // name would be expected to move 0001 from the top row or the highlight from row 40.
             QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionPosition(1) + 20, 5));
             EXPECT_EQ(cell(d, 0, 0), QStringLiteral("0001"));
             EXPECT_EQ(d.SelectedRow(), 40);
             d.close();
         },
         41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(QStringLiteral("INSRT"), 41, c.act), c.answer);
        EXPECT_EQ(Dialog::existing(), nullptr) << "each opening is a new window";
    }
}

} // namespace obj_select_test
