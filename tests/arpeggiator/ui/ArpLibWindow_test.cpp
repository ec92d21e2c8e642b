// The arpeggiator copy window "Arp" as the settings panel's "Copy From"
// opens it: its three views of the stored programs, every row clicked
// copied into the program on the current channel at once, its ways out, and
// the controls that do nothing.
#include "program/ui/ProgramWindowFixture.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/ArpLibWindow.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/NRPN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "model/ProgramImageFixture.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QTest>

namespace arp_lib_window_test {

namespace F = ProgramImageFixture;

// Drives the window over three stored programs and judges it by what reaches the grid and the sent
// messages. open() shows the window and hands its grid the test's own clock, press() clicks a row,
// and copies() picks the arpeggiator copies out of the sysex sent, to be compared with what
// copyOf() packs from the stored program. Deferred deletions have to be delivered by hand before a
// test can see the window gone.
class ArpLibWindowTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ArpLibWindow::Install();
        Declaration_Module::CUR_CHANNEL = 2;
        Arp_Module::ARP_VAL.fill(0);
        // The names run against the numbers: by number the order is 3, 12, 130, by name without
        // regard to case it is alpha, Mid, Zeta, so 130, 12, 3. A sort that minded case would put
        // "alpha" last and give 12, 3, 130.
        store(3, "Zeta", 0, 0);
        store(130, "alpha", 1, 16);
        store(12, "Mid", 0, 0);
    }
    void TearDown() override
    {
        ArpLib::Opener.Slot.clear();
        ArpLib::Forget();
        // The mode switch case registers a hook under this test object, so it has to go before the
        // object does.
        AppView::Slot.remove(this);
        Declaration_Module::CUR_CHANNEL = 0;
    }

    static void store(int number, const QByteArray& name, int mode, int steps)
    {
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].CopyFrom(
            F::named(F::build({.arpMode = mode, .arpSteps = steps}), name).image);
    }
    // Opens the window as "Copy From" does.
    ArpLibWindow& open()
    {
        ArpLib::ShowMe();
        ArpLibWindow* window = ArpLibWindow::existing();
        EXPECT_NE(window, nullptr);
        // The grid reads the test's time instead of the real one, so a test decides by moving now
        // whether two presses make a double click.
        window->ABGrid->DoubleClicks.SetClock([this] { return now; });
        return *window;
    }
    // Presses row i of the list, each press at its own x and time, so that
    // no two make a double click.
    void press(ArpLibWindow& w, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        now += 1000;
        // The y is the middle of a 20 pixel row below the 24 pixel heading: row 2 gives 24 + 40 +
        // 10 = 74. The x goes through 50 to 120 in steps of 10 and then starts again at 50.
        QTest::mouseClick(w.ABGrid, button, Qt::NoModifier, QPoint(50 + (clicks++ % 8) * 10, 24 + row * 20 + 10));
    }
    static std::vector<int> listed(const ArpLibWindow& w)
    {
        std::vector<int> values;
        for (int r = 0; r < w.ABGrid->Rows; ++r)
            values.push_back(w.ABGrid->ValueOfRow(r));
        return values;
    }
    // The arpeggiator copies sent, by the program their block came from.
    QList<QByteArray> copies() const
    {
        QList<QByteArray> found;
        for (const QByteArray& m : sysex())
            if (m.mid(5, 7) == QByteArray::fromHex("02000002060101"))
                found << m;
        return found;
    }
    static QByteArray copyOf(int number)
    {
        return Declaration_Module::NQ4OBJ->Program[std::size_t(number)].PACK_Arp_Data(false);
    }

    ScriptedDialogs dialogs;
    qint64 now = 10000;
    int clicks = 0;
};

TEST_F(ArpLibWindowTest, OpensOnTheProgramsFoundAndItsButtonCyclesTheViews)
{
    ArpLibWindow& w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.objectName(), QStringLiteral("ArpLib")) << "the name the mode switch closes it by";
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Arp"));
    EXPECT_EQ(w.size(), QSize(360, 472));
    EXPECT_EQ(w.minimumSize(), QSize(360, 428));
    EXPECT_TRUE(Arp_Module::ArpLib_on);
    EXPECT_EQ(w.ABGrid->ColorForeCatM, QColor(193, 97, 0));

    const struct {
        const char* heading;
        const char* button;
        // An empty list stands for the All view, where the row count of 2560 is checked instead of
        // the numbers.
        std::vector<int> rows;
    } views[] = {
        {"Found:", "A...Z", {3, 12, 130}},
        {"Sorted A...Z:", "All", {130, 12, 3}},
        {"All Presets:", "Found", {}},
        {"Found:", "A...Z", {3, 12, 130}},
    };
    // Each entry is checked before the button is pressed, and the button's caption names the view
    // that comes next. The fourth entry repeats the first to show that three presses close the
    // circle.
    for (const auto& v : views) {
        SCOPED_TRACE(v.heading);
        EXPECT_EQ(w.ABGrid->Heading, QString::fromLatin1(v.heading));
        EXPECT_EQ(w.ButF->Caption(), QString::fromLatin1(v.button));
        if (v.rows.empty())
            EXPECT_EQ(w.ABGrid->Rows, 2560);
        else
            EXPECT_EQ(listed(w), v.rows);
        QTest::mouseClick(w.ButF, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    // GetCaption is asked by program number, not by row, so it answers alike in whichever view the
    // loop ended.
    EXPECT_EQ(w.ABGrid->GetCaption(130, 2), QStringLiteral("STEP SEQ  16"));
    EXPECT_EQ(w.ABGrid->GetCaption(3, 2), QStringLiteral("CLASSIC"));

    // Closed and opened again, it starts afresh.
    w.GridShowType(2);
    w.close();
    // No event loop runs inside the test body, so the deletion that closing leaves behind is
    // carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ArpLibWindow::existing(), nullptr);
    EXPECT_FALSE(Arp_Module::ArpLib_on);
    EXPECT_EQ(open().ABGrid->Heading, QStringLiteral("Found:"));
}

TEST_F(ArpLibWindowTest, EveryRowClickedCopiesAtOnceAndADoubleClickCopiesOnceAndCloses)
{
    ArpLibWindow& w = open();
    // In the Found view rows 2 and 0 are programs 130 and 3.
    press(w, 2);
    press(w, 0);
    ASSERT_EQ(copies().size(), 2);
    EXPECT_EQ(copies()[0].mid(12), copyOf(130));
    EXPECT_EQ(copies()[1].mid(12), copyOf(3));
    // The later copy replaces the earlier one, so channel 2 ends with the arpeggiator of program
    // 3.
    EXPECT_EQ(edited(2).DAT_ARP, Declaration_Module::NQ4OBJ->Program[3].GET_ARP());
    press(w, 2);
    // Program 130 splits into bank 1 and program 2, as 130 = 1 * 128 + 2.
    EXPECT_EQ((std::array{w.Cur_Obj, w.MBn, w.MPr}), (std::array{130, 1, 2}));

    // The rows past 2048 of the All view name no program: nothing is copied.
    backend.clearSent();
    w.GridShowType(2);
    w.ABGrid->SetValue(2100, true);
    // The row is chosen through the grid's own signal, which spares the test from scrolling to it.
    // Cur_Obj still follows to 2100, although no copy goes out.
    emit w.ABGrid->ValueChanged(2100, 0);
    EXPECT_EQ(w.Cur_Obj, 2100);
    EXPECT_TRUE(copies().isEmpty());
    w.GridShowType(0);

    const QPoint at(60, 24 + 1 * 20 + 10);
    // press() would move both the point and the time, so the two clicks are made directly, at one
    // point and 100 apart.
    QTest::mouseClick(w.ABGrid, Qt::LeftButton, Qt::NoModifier, at);
    now += 100;
    QTest::mouseClick(w.ABGrid, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(copies().size(), 1) << "the second press copies nothing more";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ArpLibWindow::existing(), nullptr);
}

TEST_F(ArpLibWindowTest, AContextualClickAndManagerDoNothingWhileOkEscapeAndTheEditorClose)
{
    {
        // A contextual click picks its row, as every press of the list does,
        // and so copies it; no menu follows.
        ArpLibWindow& w = open();
        AnsweringMenu menu;
        press(w, 1, Qt::RightButton);
        EXPECT_TRUE(menu.shown.isEmpty());
        ASSERT_EQ(copies().size(), 1);
        EXPECT_EQ(copies()[0].mid(12), copyOf(12));
        // From here on the record is empty, so the last check of the test covers the four ways out
        // and not the copy just made.
        backend.clearSent();
        QTest::mouseClick(w.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(sysex().isEmpty());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.ABGrid->Heading, QStringLiteral("Found:"));
        w.close();
    }
    const struct {
        const char* way;
        std::function<void(ArpLibWindow&)> out;
    } ways[] = {
        {"OK", [](ArpLibWindow& w) { QTest::mouseClick(w.ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }},
        {"Escape", [](ArpLibWindow& w) { QTest::keyClick(w.ABGrid, Qt::Key_Escape); }},
        {"the editor closing",
         [](ArpLibWindow&) {
             ArpEdit::showMe(ParameterFamily::ProgramCommon);
             ArpEdit::existing()->close();
         }},
        {"the mode switch",
         [this](ArpLibWindow&) {
             // CleanUp asks for windows to be closed by name through this hook, and the real
             // closing function is put behind it so that the request reaches the window.
             setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
             Win_Manage_Module::CleanUp();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        way.out(open());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ArpLibWindow::existing(), nullptr);
        EXPECT_FALSE(Arp_Module::ArpLib_on);
    }
    EXPECT_TRUE(copies().isEmpty()) << "closing copies nothing";
}

TEST_F(ArpLibWindowTest, ActivationMakesTheNextMessageCarryItsWholeAddress)
{
    ArpLibWindow& w = open();
    // A value other than 0 stands for an address already sent, which would let the next message be
    // shortened.
    NRPN_Module::NRPN_1 = 5;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
}

TEST_F(ArpLibWindowTest, ResizingKeepsOkInTheCornerAndTheListToTheBottom)
{
    ArpLibWindow& w = open();
    w.resize(500, 600);
    // OK keeps its distance from the lower right corner: 500 - 60 = 440 and 600 - 40 = 560.
    EXPECT_EQ(w.ExitC->pos(), QPoint(440, 560));
    EXPECT_EQ(w.ABGrid->width(), 290);
    EXPECT_LE(w.ABGrid->geometry().bottom(), 600);
    EXPECT_GT(w.ABGrid->height(), 440);
}

TEST_F(ArpLibWindowTest, RendersTheWindow)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    ArpLibWindow& w = open();
    press(w, 1);
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/arp-copy-window.png")));
}

} // namespace arp_lib_window_test
