// The algorithm bank window: its title for the layer, a pick that becomes
// the layer's algorithm on the keyboard, the usage pane with the program
// layers that use the pick, its refresh, the grid following a loaded bank
// and a reopened window starting afresh.
#include "AlgWindowFixture.h"
#include "model/AlgorithmFixture.h"
#include "model/ProgramRefsFixture.h"

#include "algorithm/AlgSmControl.h"
#include "algorithm/AlgWindows.h"
#include "algorithm/ui/AlgBankWindow.h"
#include "algorithm/ui/AlgDiagramPicture.h"
#include "algorithm/ui/AlgGridClass.h"
#include "app/PopUpMenu.h"
#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/PBarClass.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "main/Property_Module.h"
#include "main/Win_Manage_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/STCollection.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramChoosers.h"
#include "support/ScriptedSeams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace alg_bank_window {

using namespace device_wire;
using ProgramRefsFixture::LayerRefs;
using ProgramRefsFixture::Refs;

constexpr int Channel = 4;
// Differs from ServedLayer so that the tests can tell the layer a pick is written to from the
// layer the usage pane falls back on before a pick.
constexpr int EditedLayer = 1;
// Counted from zero, while the window counts from one: 31 appears as "Layer 32" in the title.
constexpr int ServedLayer = 31;

QByteArray programImage(const QByteArray& name, std::vector<LayerRefs> layers)
{
    Refs refs;
    refs.name = name;
    refs.layers = std::move(layers);
    return ProgramRefsFixture::image(refs);
}

// Both helpers build a request for an algorithm: this one names the layer that uses it, askStored
// names the algorithm's own number.
QByteArray askLayerAlg(int layer) { return dumpRequest(5, 0, Channel, 1, layer); }
QByteArray askStored(int number) { return dumpRequest(5, number, 32, 0, 0); }

class AlgBankTest : public alg_window_fixture::AlgWindowTest<Channel, EditedLayer> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AlgWindowTest::SetUp());
        savedNL = Declaration_Module::NL;
        // The expected listings are written with "\n", so the shared line break is set to match
        // and put back in TearDown.
        Declaration_Module::NL = QStringLiteral("\n");
        // False makes the next usage listing scan the programs, and a completed scan sets it to
        // true. A value left over from another test could let an old table answer.
        Property_Module::ResetAlgInPrograms = false;
        // The expected listings follow from these three programs: algorithm 7 is used by layers 1
        // and 3 of program 5 and layer 1 of program 40, algorithm 3 by layer 2 of program 5 and
        // layer 1 of program 41.
        store().ProgramsToWrite()[5].DATA = programImage("Pad", {{.algorithm = 7}, {.algorithm = 3}, {.algorithm = 7}});
        store().ProgramsToWrite()[40].DATA = programImage("Lead", {{.algorithm = 7}});
        store().ProgramsToWrite()[41].DATA = programImage("Bass", {{.algorithm = 3}});
        AlgBankWindow::Install();
    }
    void TearDown() override
    {
        // The window goes first, so that the count of open windows can be checked and the shared
        // state is reset with no window left to use it. Where closing has already destroyed it,
        // existing() is null and the delete does nothing.
        delete AlgBankWindow::existing();
        EXPECT_EQ(Declaration_Module::ALGBank_Win, 0);
        AlgBank::Chooser.Slot.clear();
        Property_Module::ResetAlgInPrograms = false;
        Property_Module::AlgInPrograms.reset();
        Declaration_Module::NL = savedNL;
        AlgWindowTest::TearDown();
    }

    // Opens the window as the layer page does and runs `whileOpen` while it
    // is up.
    void open(int layer, const std::function<void(AlgBankWindow&)>& whileOpen)
    {
        whileShown<AlgBankWindow>([&] { AlgBank::ShowMe(layer); }, whileOpen);
    }

    // Rows count from 1 and are 30 pixels high, and the click lands 10 pixels into the row. With
    // IndexTop 0, row 7 gives y = (7 - 1 - 0) * 30 + 10 = 190. IndexTop is read after
    // SetListIndex, so a scroll made by that call is taken into account.
    static void clickRow(AlgBankWindow& bank, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        bank.AlgGrid->SetListIndex(row);
        const int y = (row - 1 - bank.AlgGrid->IndexTop) * 30 + 10;
        QTest::mouseClick(bank.AlgGrid, button, {}, {100, y});
    }

    static void press(Button_Class* button) { QTest::mouseClick(button, Qt::LeftButton, {}, {5, 5}); }

    static QString usage(const AlgBankWindow& bank) { return bank.EditF->toPlainText(); }

    QString savedNL;
};

TEST_F(AlgBankTest, OpensForItsLayerAndAsksForThatLayersAlgorithmOnActivation)
{
    open(ServedLayer, [&](AlgBankWindow& bank) {
        EXPECT_EQ(bank.windowTitle(), QStringLiteral("Algorithm Bank (Layer 32)"));
        EXPECT_EQ(bank.size(), QSize(323, 456));
        EXPECT_EQ(Declaration_Module::ALGBank_Win, 1);
        EXPECT_EQ(bank.AlgGrid->StartAlg, 0);
        EXPECT_EQ(bank.AlgGrid->geometry(), QRect(11, 25, 185, 420));
        backend.clearSent();
        // The activation event is delivered by hand, so the test does not depend on the platform
        // giving the window focus.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&bank, &activate);
        // Comparing the whole list also shows that activation sends nothing else.
        EXPECT_EQ(sent(), QList<QByteArray>{askLayerAlg(ServedLayer)});
        EXPECT_EQ(Win_Manage_Module::FRMcur, 103) << "the Edit menu serves algorithms";
        QTest::keyClick(&bank, Qt::Key_Escape);
        EXPECT_FALSE(bank.isVisible());
    });
    EXPECT_EQ(dialogs.modalWindows, QStringList{QStringLiteral("AlgBank")});
    EXPECT_EQ(Declaration_Module::ALGBank_Win, 0);
}

TEST_F(AlgBankTest, APickBecomesTheServedLayersAlgorithmOnTheKeyboard)
{
    open(ServedLayer, [&](AlgBankWindow& bank) {
        // The two buttons pick different numbers, so the second pick cannot pass on values left by
        // the first.
        for (const auto& [button, number] : {std::pair{Qt::LeftButton, 7}, std::pair{Qt::RightButton, 3}}) {
            backend.clearSent();
            clickRow(bank, number, button);
            EXPECT_EQ(bank.cur_Obj, number);
            // Entry 300 of a layer's data holds the number of its algorithm.
            EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][ServedLayer][300], number);
            EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][EditedLayer][300], 0) << "only the served layer";
            // The layer parameter goes out, then the stored algorithm, the layer
            // and its algorithm are asked for.
            EXPECT_TRUE(sent().contains(askStored(number))) << number;
            EXPECT_TRUE(sent().contains(dumpRequest(2, 0, Channel, 1, ServedLayer))) << number;
            // last() must not be called on an empty list, so the lambda stops here if nothing was
            // sent.
            ASSERT_FALSE(sent().isEmpty());
            EXPECT_EQ(sent().last(), askLayerAlg(ServedLayer)) << number;
        }
        EXPECT_TRUE(usage(bank).isEmpty()) << "with the pane closed nothing is listed";
        EXPECT_EQ(bank.LastChecked, 0);
        bank.close();
    });
}

TEST_F(AlgBankTest, UsageWidensTheWindowAndListsTheProgramLayersUsingThePick)
{
    open(ServedLayer, [&](AlgBankWindow& bank) {
        QWidget* pane[] = {bank.EditF, bank.StatCap, bank.ResetB};
        // Before a pick, the edited layer's algorithm: none yet, so nothing.
        press(bank.ButU);
        EXPECT_EQ(bank.width(), 760);
        for (QWidget* w : pane)
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(bank.StatCap->text(), QStringLiteral("Alg usage in Program Layers:"));
        // Sized in pixels, as the window's other texts.
        EXPECT_EQ(bank.StatCap->font().pixelSize(), 11);
        EXPECT_EQ(bank.EditF->font().pixelSize(), 12);
        EXPECT_TRUE(usage(bank).isEmpty());
        EXPECT_EQ(bank.LastChecked, 0);

        press(bank.ButU);
        // Closing the pane leaves the window at 380, not at the 323 it has when it opens.
        EXPECT_EQ(bank.width(), 380);
        for (QWidget* w : pane)
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

        // With no pick made, the pane lists the users of the edited layer's algorithm, although
        // the window was opened for ServedLayer.
        New_ProgramModule::PRG_LAY[Channel][EditedLayer][300] = 3;
        press(bank.ButU);
        EXPECT_EQ(bank.width(), 760);
        // Layers are counted from one in the listing: the second entry of "Pad" holds 3 and shows
        // as "Layer 2". Program numbers are padded to four digits.
        EXPECT_EQ(usage(bank), QStringLiteral("0005  Pad:  Layer 2\n0041  Bass:  Layer 1\n"));
        EXPECT_EQ(bank.LastChecked, 3);

        clickRow(bank, 7);
        EXPECT_EQ(usage(bank), QStringLiteral("0005  Pad:  Layer 1\n0005  Pad:  Layer 3\n0040  Lead:  Layer 1\n"));
        EXPECT_EQ(bank.LastChecked, 7);

        // Programs changed after a listing show only after "Refresh".
        store().ProgramsToWrite()[40].DATA = programImage("Lead", {{.algorithm = 9}});
        // Picking the row again is answered from the table built earlier, so "Lead" is still
        // listed although it now uses 9. The refresh below drops that table and lists algorithm 7
        // afresh, which leaves only the two layers of "Pad".
        clickRow(bank, 7);
        EXPECT_TRUE(usage(bank).contains(QStringLiteral("Lead")));
        press(bank.ResetB);
        EXPECT_EQ(usage(bank), QStringLiteral("0005  Pad:  Layer 1\n0005  Pad:  Layer 3\n"));

        clickRow(bank, 12);
        EXPECT_TRUE(usage(bank).isEmpty()) << "an algorithm nobody uses empties the pane";
        bank.close();
    });

    // Reopened, the window starts narrow with no pick and the pane closed.
    open(0, [&](AlgBankWindow& bank) {
        EXPECT_EQ(bank.windowTitle(), QStringLiteral("Algorithm Bank (Layer 1)"));
        EXPECT_EQ(bank.width(), 323);
        EXPECT_EQ(bank.cur_Obj, 0);
        EXPECT_FALSE(bank.Usage);
        EXPECT_FALSE(bank.EditF->isVisible());
        EXPECT_EQ(bank.AlgGrid->ListIndex(), -1);
        bank.close();
    });
}

TEST_F(AlgBankTest, FileAndMidiOpenTheirMenusUnderTheButton)
{
    QStringList shown;
    QPoint at;
    // Takes the place of the real popup: it records the entries and the position and returns -1,
    // as if nothing was chosen. It holds references to shown and at, so it has to be removed
    // before the test returns.
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>& entries, int x, int y) {
        for (const PopUpMenu::Entry& e : entries)
            shown << e.text;
        at = {x, y};
        return -1;
    });
    open(ServedLayer, [&](AlgBankWindow& bank) {
        const struct {
            Button_Class* button;
            const char* firstEntry;
        } cases[] = {{bank.ButA[0], "Save Algorithm Bank As..."}, {bank.ButA[1], "Receive Algorithm Factory Bank"}};
        for (const auto& c : cases) {
            shown.clear();
            backend.clearSent();
            press(c.button);
            EXPECT_EQ(at, bank.mapToGlobal(QPoint(c.button->x(), c.button->y() + 20)));
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(shown.first(), QLatin1String(c.firstEntry));
            EXPECT_TRUE(sent().isEmpty()) << "a dismissed menu does nothing";
        }
        bank.close();
    });
    PopUpMenu::setPresenter(nullptr);
}

TEST_F(AlgBankTest, RefreshBeforeAnyListingOnlyDropsTheTable)
{
    open(ServedLayer, [&](AlgBankWindow& bank) {
        press(bank.ButU);
        clickRow(bank, 3);
        ASSERT_TRUE(Property_Module::ResetAlgInPrograms);
        // Puts the window back in the state of having listed nothing, while the table from the
        // pick still exists. With 3 left here, the refresh would list again at once, and that scan
        // would set the flag back to true.
        bank.LastChecked = 0;
        press(bank.ResetB);
        EXPECT_FALSE(Property_Module::ResetAlgInPrograms) << "the next listing scans the programs again";
        bank.close();
    });
}

TEST_F(AlgBankTest, ALoadedBankShowsInTheOpenWindowsGrid)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray loaded = algorithm_fixture::plain(2, 3, 2);
    const QString path = folder.filePath(QStringLiteral("bank.t_ab"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A bank with a single record, numbered 2, so the change is looked for in row 2 of the grid.
    file.write("Alg**Bank>" + TaggedText::Record("Alg**Data>", "<Alg**Data", 2, loaded) + "<Alg**Bank");
    // Closing writes out the buffered bytes; the load below opens the file by its path and needs
    // it complete.
    file.close();

    open(ServedLayer, [&](AlgBankWindow& bank) {
        bank.AlgGrid->RePaint();
        // With rows 30 pixels high and the grid unscrolled, row 2 covers y 30 to 59, so this
        // rectangle, y 34 to 55, lies inside it.
        const QImage before = bank.AlgGrid->Surface().copy(47, 34, 110, 22);
        NQ4_File_Module::LoadTo_Bank_Alg_File(false, path);
        AlgSmControl drawer;
        drawer.SetMe(loaded);
        // Both copies are brought to RGB32 so that the comparison turns on the pixels and not on a
        // difference in format.
        const QImage after = bank.AlgGrid->Surface().copy(47, 34, 110, 22).convertToFormat(QImage::Format_RGB32);
        EXPECT_NE(after, before.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(after, AlgDiagramPicture::Render(drawer)) << "row 2 shows the loaded algorithm";
        bank.close();
    });
}

// The window as a user sees it, with its usage pane open on a pick, where
// RT9_CONTROL_GALLERY asks for the picture.
// The usage search lets the event loop run; a close meanwhile stops it, and
// the closed window is told nothing more.
TEST_F(AlgBankTest, ClosingTheWindowDuringItsUsageSearchStopsTheSearch)
{
    // No row is picked in this test, so the search started by the usage button takes this number
    // from the edited layer.
    New_ProgramModule::PRG_LAY[Channel][EditedLayer][300] = 7;
    open(ServedLayer, [&](AlgBankWindow& bank) {
        // The window and its progress bar may be destroyed while the button press is still
        // running; a QPointer turns null then, where a plain reference would dangle.
        QPointer<AlgBankWindow> window(&bank);
        QPointer<PBarClass> bar(bank.pbAR);
        int atClose = -1;
        // A zero timer waits until events are processed, which the search does while it runs, so
        // the close arrives before press returns. If the timer has not fired by then, atClose is
        // still -1 and the check below fails.
        QTimer::singleShot(0, &bank, [&] {
            atClose = bar->VAlue;
            window->close();
        });
        press(bank.ButU);
        EXPECT_GE(atClose, 0) << "closed during the search";
        // A stopped search leaves neither the flag nor a table behind, so a half-built table
        // cannot answer a later listing.
        EXPECT_FALSE(Property_Module::ResetAlgInPrograms);
        EXPECT_EQ(Property_Module::AlgInPrograms, nullptr);
        // If the bar still exists, its value must not have moved since the close.
        if (bar)
            EXPECT_EQ(bar->VAlue, atClose);
        if (window)
            EXPECT_TRUE(usage(*window).isEmpty());
    });
    // Carries out pending deferred deletes now; no event loop runs between here and the checks
    // below that expect the window to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AlgBankWindow::existing(), nullptr);
    EXPECT_FALSE(AlgWindows::BankWindow.installed()) << "the window went with its hooks";

    // The next search, with no window to stop it, builds the table whole.
    STCollection users;
    // Three users are expected: layers 1 and 3 of "Pad" and layer 1 of "Lead".
    Property_Module::FindAlgInPrograms(7, users);
    EXPECT_TRUE(Property_Module::ResetAlgInPrograms);
    EXPECT_EQ(users.Count, 3);
}

TEST_F(AlgBankTest, LooksLikeABankWithItsUsagePane)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    using algorithm_fixture::image;
    using algorithm_fixture::plain;
    const QByteArray shapes[] = {plain(0, 0, 0), plain(2, 0, 0), plain(0, 3, 0), plain(2, 3, 0),
                                 plain(0, 0, 2), plain(2, 0, 2), plain(0, 3, 2), plain(2, 3, 2),
                                 image(0, 0, 0, {{15, 1}, {16, 1}, {20, 1}, {21, 1}})};
    // Twelve algorithms share nine shapes, so the shapes start over at number 10: 9 takes
    // shapes[8], 10 takes shapes[0] and 12 takes shapes[2].
    for (int n = 1; n <= 12; ++n)
        store().Alg[std::size_t(n)].DATA = shapes[(n - 1) % 9];
    // Leaves one algorithm without data, so that the picture also shows how the grid draws such a
    // row.
    store().Alg[4].DATA.clear();
    open(ServedLayer, [&](AlgBankWindow& bank) {
        press(bank.ButU);
        // Algorithm 7 has users among the programs from SetUp, so the pane has text to show in the
        // picture.
        clickRow(bank, 7);
        QCoreApplication::processEvents();
        EXPECT_TRUE(bank.grab().save(folder + QStringLiteral("/alg_bank_usage.png")));
        bank.close();
    });
}

} // namespace alg_bank_window
