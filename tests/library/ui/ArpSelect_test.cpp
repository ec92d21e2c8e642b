// The arpeggiator preset chooser run from the arpeggiator panel's preset
// display: its three views, every pick applied at once through the panel's
// "Arp Preset" parameter and shown in the editor, its ways out, the pop-up
// menu, the library pane, the refreshes that reach it while it is open and
// its hidden pattern panel.
#include "program/ui/ProgramWindowFixture.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "patterns/ui/PattShiftPanel.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ControlRuns.h"
#include "device/IOClass.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "library/ArpSelectView.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/ArpSelect.h"
#include "library/ui/LibControl.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "midi/NQ4_MIDI_Module.h"
#include "support/PaintCounter.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QTest>

namespace arp_select_test {

// A preset's image: the name in 20 bytes, then an arpeggiator block whose
// mode lies at image byte 61 and its number of steps at 71.
QByteArray preset(const char* name, int mode, int steps = 0)
{
    // The block has 74 bytes and four more per step, so bytes 61 and 71 lie inside the image even
    // with no steps. With 16 steps the image is 20 + 74 + 64 = 158 bytes long.
    QByteArray image = QByteArray(name).leftJustified(20, '\0') + QByteArray(74 + 4 * steps, '\0');
    image[61] = char(mode);
    image[71] = char(steps);
    return image;
}

// Tests work through run, which opens the editor and the chooser the way a user does, and then
// look at three things: the chooser, the editor's panel and the messages sent.
class ArpSelectTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        // Connects the arpeggiator parameters to their handling, so a pick in the chooser reaches
        // ARP_VAL and the keyboard. TearDown takes the handler out again.
        Arp_Module::InstallArpeggiatorChanges();
        Arp_Module::ARP_VAL.fill(0);
        // Nothing copied yet, whatever a test before put on the clipboard.
        ObjectSelect_Module::Copy_Arp.reset();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        // Picks are sent for this zone, which is why the tests ask for zonePresetsSent(2).
        Declaration_Module::CUR_Zone = 2;
        // With 0 here the next parameter message carries its whole address, which the search in
        // zonePresetsSent looks for.
        NRPN_Module::NRPN_1 = 0;
        // The three are chosen so that the views differ: by number they run 3, 7, 12, by name 7,
        // 12, 3. Preset 7 also has blanks around its name and a step sequence.
        stored(3) = preset("Zeta", 0);
        stored(7) = preset("  alpha ", 1, 16);
        stored(12) = preset("Mid", 0);
        // The keyboard's own, as a reception leaves them.
        Declaration_Module::NQ4OBJ->MarkRead(168);
    }
    void TearDown() override
    {
        // The dialogs object must not call back into a test that is being taken down.
        dialogs.onModal = nullptr;
        QvSVirPRGCont::setChangeHandler(ParameterFamily::ArpeggiatorGroup, nullptr);
        Arp_Module::ARP_VAL.fill(0);
        Declaration_Module::CUR_Zone = 0;
        ObjectSelect_Module::Copy_Arp.reset();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        // Removes the window closing hook that the mode switch case installs; the other tests
        // install none under this key.
        AppView::Slot.remove(this);
    }

    // Gives the image itself and not a copy, so a test can change the store behind an open
    // chooser. The chooser learns nothing of it until one of its hooks is run.
    static QByteArray& stored(int n) { return Declaration_Module::NQ4OBJ->Arp_Obj[std::size_t(n)].DATA; }
    // Usable only while the arpeggiator editor exists, which run sees to.
    static Arp_Con& panel() { return *ArpEdit::existing()->ArpX; }

    // Opens the arpeggiator editor of a multi zone and clicks its preset
    // display; the chooser then runs as the desktop would show it, act does
    // what the user does in it, and the chooser is closed if act left it
    // open. Returns whether the chooser ran.
    bool run(const std::function<void(ArpSelect&)>& act, int family = ParameterFamily::Multi)
    {
        // The editor comes first, because the click that opens the chooser goes to its preset
        // display.
        ArpEdit::showMe(family);
        const bool ran = dialogs.runShown<ArpSelect>(
            [this] { QTest::mouseClick(panel().aLCD, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10)); },
            [&](ArpSelect& chooser) {
                // The grid now takes its time from the test's clock, so double clicks depend on
                // the value of now and not on how fast the machine runs.
                chooser.ARPGrid->DoubleClicks.SetClock([this] { return now; });
                act(chooser);
            });
        // A closed window is deleted through the event queue. Delivering those deletions here
        // means a test can ask right afterwards whether the chooser still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ran;
    }
    // Presses row i of the list; each press at its own x and time, so that
    // no two make a double click.
    void press(ArpSelect& w, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // A second is added for each press, too long for two presses to count as a double click.
        now += 1000;
        // The rows start at y 24 and are 20 high, so row 1 is hit in its middle at 24 + 20 + 10 =
        // 54. The row is the place in the list and not the preset number: in the Found view row 1
        // is preset 7.
        QTest::mouseClick(w.ARPGrid, button, Qt::NoModifier, QPoint(50 + (clicks++ % 8) * 10, 24 + row * 20 + 10));
    }
    // The preset numbers in the order the view shows them.
    static std::vector<int> listed(const ArpSelect& w)
    {
        std::vector<int> values;
        for (int r = 0; r < w.ARPGrid->Rows; ++r)
            values.push_back(w.ARPGrid->ValueOfRow(r));
        return values;
    }
    // Takes a preset number and not a row, so it can also ask for a preset that the current view
    // leaves out.
    static QStringList cells(const ArpSelect& w, int n)
    {
        return {w.ARPGrid->GetCaption(n, 0), w.ARPGrid->GetCaption(n, 1), w.ARPGrid->GetCaption(n, 2)};
    }
    // The zone presets sent, in order (page 5, 111 the zone, then 0, 0, 37).
    std::vector<int> zonePresetsSent(int zone) const
    {
        return ControlRuns::valuesSentTo(backend.sent(), 5, zone, 0, 0, 37);
    }
    int prepares() const
    {
        int n = 0;
        // The length is checked first so that byte 6 is read only where there is one.
        for (const QByteArray& m : backend.sent())
            n += m.size() > 6 && quint8(m[5]) == 0x5A && m[6] == 0x06;
        return n;
    }

    ScriptedDialogs dialogs;
    // The test's own clock in milliseconds; tests move it forward by hand.
    qint64 now = 10000;
    int clicks = 0;
};

TEST_F(ArpSelectTest, OpensOnTheFoundPresetsAndItsButtonCyclesTheViews)
{
    // The result tells whether the chooser really came up; without that check, expectations inside
    // act could be passed over unnoticed.
    EXPECT_TRUE(run([&](ArpSelect& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Arp Preset Select"));
        EXPECT_EQ(w.size(), QSize(360, 472));
        EXPECT_EQ(w.minimumSize(), QSize(360, 428));
        EXPECT_EQ(Declaration_Module::ArpSelect_win, true);
        EXPECT_EQ(w.ARPGrid->ColorForeCatM, QColor(193, 97, 0));
        EXPECT_EQ(w.ARPGrid->GetValue(), -1) << "nothing selected";
        EXPECT_TRUE(w.PSC->isHidden());
        EXPECT_FALSE(w.PSC->Model.AcceptArpKey);

        // The button names the view the next click brings, not the one on show. The fourth entry
        // repeats the first and shows that the cycle closes. An empty row list marks the All view,
        // where only the number of rows is compared.
        const struct {
            const char* heading;
            const char* button;
            std::vector<int> rows;
        } views[] = {
            {"Found:", "A...Z", {3, 7, 12}},
            {"Sorted A...Z:", "All", {7, 12, 3}},
            {"All Presets:", "Found", {}},
            {"Found:", "A...Z", {3, 7, 12}},
        };
        for (const auto& v : views) {
            SCOPED_TRACE(v.heading);
            EXPECT_EQ(w.ARPGrid->Heading, QString::fromLatin1(v.heading));
            EXPECT_EQ(w.ButF->Caption(), QString::fromLatin1(v.button));
            if (v.rows.empty())
                EXPECT_EQ(w.ARPGrid->Rows, 2560);
            else
                EXPECT_EQ(listed(w), v.rows);
            // Clicked after the checks, so after the fourth turn the chooser has moved on to the
            // A...Z view.
            QTest::mouseClick(w.ButF, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        }
        EXPECT_EQ(cells(w, 3), (QStringList{"3", "Zeta", "CLASSIC"}));
        // Mode 1 shows the number of steps from byte 71, and mode 0 shows "CLASSIC" instead.
        EXPECT_EQ(cells(w, 7), (QStringList{"7", "  alpha ", "STEP. SEQ: 16"}));
        // Preset 1 is stored nowhere and not listed in this view, yet its cells can be read.
        EXPECT_EQ(cells(w, 1), (QStringList{"1", "", "'"}));
        // Code 99 from outside means A...Z.
        w.GridShowType(99);
        EXPECT_EQ(w.ARPGrid->Heading, QStringLiteral("Sorted A...Z:"));
    }));
    EXPECT_EQ(Declaration_Module::ArpSelect_win, false);

    // With no preset stored both lists are empty under their headings; the
    // next opening starts again in the Found view.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    // The store is empty now, and a new chooser starts in the Found view although the last one was
    // left in A...Z.
    EXPECT_TRUE(run([&](ArpSelect& w) {
        EXPECT_EQ(w.ARPGrid->Heading, QStringLiteral("Found:"));
        EXPECT_EQ(w.ARPGrid->Rows, 0);
        QTest::mouseClick(w.ButF, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_EQ(w.ARPGrid->Heading, QStringLiteral("Sorted A...Z:"));
        EXPECT_EQ(w.ARPGrid->Rows, 0);
    }));
}

// Mouse and keyboard go the same way: the parameter changes, the editor's display follows and one
// message goes out for each step.
TEST_F(ArpSelectTest, EveryPickAndEveryArrowStepIsAppliedSentAndShownInTheEditor)
{
    run([&](ArpSelect& w) {
        // Row 1 of the Found view is preset 7.
        press(w, 1);
        EXPECT_EQ(Arp_Module::ARP_VAL[22], 7);
        EXPECT_EQ(panel().aLCD->Caption[0], QStringLiteral("alpha")) << "the name without its blanks";
        // The arrows move by rows of the view and not by number: down from 7 goes to 12, and two
        // steps up lead over 7 to 3. That makes four messages with the first press.
        QTest::keyClick(w.ARPGrid, Qt::Key_Down);
        EXPECT_EQ(panel().aLCD->Caption[0], QStringLiteral("Mid"));
        QTest::keyClick(w.ARPGrid, Qt::Key_Up);
        QTest::keyClick(w.ARPGrid, Qt::Key_Up);
        EXPECT_EQ(w.Cur_Obj, 3);
        EXPECT_EQ(zonePresetsSent(2), (std::vector<int>{7, 12, 7, 3}));

        // An empty preset of the All view is applied too and empties the
        // display.
        w.GridShowType(2);
        // The All view starts at preset 1, so row 4 is preset 5, which has no image.
        press(w, 4);
        EXPECT_EQ(Arp_Module::ARP_VAL[22], 5);
        EXPECT_EQ(panel().aLCD->Caption[0], QString());
        EXPECT_EQ(zonePresetsSent(2).back(), 5);
        // A press below the rows of an empty list chooses nothing.
        Declaration_Module::NQ4OBJ->CleanToWrite(168, 3);
        Declaration_Module::NQ4OBJ->CleanToWrite(168, 7);
        Declaration_Module::NQ4OBJ->CleanToWrite(168, 12);
        // The view is built again, and with all three presets emptied the Found list has no rows
        // left.
        w.GridShowType(0);
        // Clears the earlier picks, so an empty record proves that this press sent nothing.
        backend.clearSent();
        press(w, 0);
        EXPECT_TRUE(backend.sent().isEmpty());
    });
    // Asked after run has closed the chooser.
    EXPECT_EQ(Arp_Module::ARP_VAL[22], 5) << "closing keeps the last pick";
}

TEST_F(ArpSelectTest, ADoubleClickAppliesOnceAndClosesWhileOkEscapeAndTheEditorOnlyClose)
{
    run([&](ArpSelect& w) {
        // Drops what opening the windows may have sent, so that the list below holds the picks
        // alone.
        backend.clearSent();
        // Row 2 of the Found view, preset 12, at y 24 + 40 + 10 = 74. Both presses use the same
        // point, since a double click needs the same place as well as a short time.
        const QPoint at(60, 24 + 2 * 20 + 10);
        QTest::mouseClick(w.ARPGrid, Qt::LeftButton, Qt::NoModifier, at);
        // 100 ms on the grid's clock, short enough for the second press to count as a double
        // click.
        now += 100;
        QTest::mouseClick(w.ARPGrid, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(zonePresetsSent(2), std::vector<int>{12}) << "the second press applies nothing";
    // Closing deletes the window and does not just hide it, so the next opening starts with a new
    // one.
    EXPECT_EQ(ArpSelect::existing(), nullptr) << "closing ends the window";

    // Each way out starts from a freshly opened chooser and has to close it without a pick being
    // sent.
    const struct {
        const char* way;
        std::function<void(ArpSelect&)> out;
    } ways[] = {
        {"OK", [](ArpSelect& w) { QTest::mouseClick(w.ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }},
        {"Escape", [](ArpSelect& w) { QTest::keyClick(w.ARPGrid, Qt::Key_Escape); }},
        {"a letter, then Escape on the window",
         [](ArpSelect& w) {
             QTest::keyClick(&w, Qt::Key_A);
             EXPECT_TRUE(w.isVisible()) << "a letter plays a note and leaves the window";
             QTest::keyClick(&w, Qt::Key_Escape);
         }},
        {"the editor closing", [](ArpSelect&) { ArpEdit::existing()->close(); }},
        {"the mode switch",
         [this](ArpSelect&) {
             // The clean-up closes windows through this hook, and without one it would have
             // nothing to close the chooser with.
             setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
             Win_Manage_Module::CleanUp();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        backend.clearSent();
        bool closed = false;
        run([&](ArpSelect& w) {
            way.out(w);
            // Noted inside act, because run closes a chooser that is still open when act returns
            // and would hide a way out that failed.
            closed = !w.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_TRUE(zonePresetsSent(2).empty()) << "closing applies nothing";
        EXPECT_EQ(Declaration_Module::ArpSelect_win, false);
        // No refresh may reach a window that is gone, so the slot has to be empty again.
        EXPECT_FALSE(ArpSelectView::Slot.installed());
    }
}

TEST_F(ArpSelectTest, ActivationMakesTheNextMessageCarryItsWholeAddress)
{
    run([&](ArpSelect& w) {
        // Any value other than 0 would do: it stands for an address already sent, which lets later
        // messages leave parts of it out.
        NRPN_Module::NRPN_1 = 5;
        QEvent activate(QEvent::WindowActivate);
        // The event is sent directly, so the test does not depend on the desktop giving the window
        // its focus.
        QCoreApplication::sendEvent(&w, &activate);
        EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    });
}

// ScriptedMenu picks the entry with the given index and keeps the texts shown. Separators count: 0
// is copy, 1 paste, 2 the line and 3 delete. Each one lives in its own block, so it serves a
// single menu.
TEST_F(ArpSelectTest, ThePopUpPastesOnceAndAppliesTheNumberAndADeleteListsByName)
{
    run([&](ArpSelect& w) {
        EXPECT_EQ(w.Cur_Obj, 0);
        {
            // Before any pick the menu is for nothing.
            ScriptedMenu none(0);
            w.GridShowType(2);
            w.GridShowType(0);
            // The signal is raised directly, without the press that would first make a preset the
            // current one.
            emit w.ARPGrid->Pop(-1, 0, 5, 5);
            EXPECT_TRUE(none.shown.isEmpty());
        }
        {
            ScriptedMenu copy(0);
            // The right button picks the preset before the menu opens, so the menu names preset 7.
            // Nothing has been copied yet, and "Paste" stands without a name.
            press(w, 1, Qt::RightButton);
            EXPECT_EQ(copy.shown, (QStringList{"Copy   alpha ", "Paste ", "-", "Delete   alpha "}));
        }
        // Leaves out the pick made for the copy, so the counts below belong to the paste.
        backend.clearSent();
        NRPN_Module::NRPN_1 = 0;
        {
            ScriptedMenu paste(1);
            // Row 2 is preset 12, the target of the paste; the menu now shows the copied name
            // beside "Paste".
            press(w, 2, Qt::RightButton);
            EXPECT_EQ(paste.shown, (QStringList{"Copy Mid", "Paste   alpha ", "-", "Delete Mid"}));
        }
        EXPECT_EQ(stored(12), stored(7));
        EXPECT_EQ(prepares(), 1) << "the menu's own paste is the only send";
        EXPECT_EQ(zonePresetsSent(2), (std::vector<int>{12, 12})) << "picked, then applied again after the paste";
        // The list shows the pasted name at once, without a reception or a change of view.
        EXPECT_EQ(cells(w, 12)[1], QStringLiteral("  alpha "));

        // The paste's spool is dropped, so the delete does not find one still running.
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        // Answers the question that the delete puts to the user.
        dialogs.answers = {Dialogs::Yes};
        {
            ScriptedMenu del(3); // after "Paste   alpha " and the separator
            press(w, 0, Qt::RightButton);
        }
        EXPECT_EQ(dialogs.asked.value(0), QStringLiteral("Delete Arp Preset:  0003   Zeta?"));
        // Plays the keyboard's acceptance of the delete; the chooser is then told to list by name.
        ObjectModule::I_O_I->Delete_Answered(true);
        EXPECT_TRUE(stored(3).isEmpty());
        EXPECT_EQ(w.ARPGrid->Heading, QStringLiteral("Sorted A...Z:"));
        EXPECT_EQ(w.ButF->Caption(), QStringLiteral("All"));
        // Presets 7 and 12 now have the same name, and the lower number comes first.
        EXPECT_EQ(listed(w), (std::vector<int>{7, 12}));
    });
}

TEST_F(ArpSelectTest, TheLibraryPaneWidensTheWindowAndClosingBringsBackTheList)
{
    run([&](ArpSelect& w) {
        // The colour is checked before and after because closing the pane changes it for good, as
        // seen at the end.
        EXPECT_EQ(w.ButLib->TextColor, QColor(255, 255, 255)) << "white until the pane has been closed once";
        QTest::mouseClick(w.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The window grows from 360 to 600 and the pane covers all of it. The list and its buttons
        // are hidden, except the one that closes the pane again.
        EXPECT_EQ(w.width(), 600);
        EXPECT_TRUE(w.LibC->isVisible());
        EXPECT_EQ(w.LibC->geometry(), QRect(0, 0, 600, 472));
        EXPECT_EQ(w.LibC->TypeObj, 168);
        EXPECT_TRUE(w.ARPGrid->isHidden());
        EXPECT_TRUE(w.ExitC->isHidden());
        EXPECT_TRUE(w.ButF->isHidden());
        EXPECT_TRUE(w.ButLib->isVisible());
        EXPECT_EQ(w.ButLib->Caption(), QStringLiteral("Close"));

        QTest::mouseClick(w.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(w.LibC->isHidden());
        EXPECT_TRUE(w.ARPGrid->isVisible());
        EXPECT_EQ(w.width(), 600) << "closing does not narrow the window";
        // The list's controls are laid out for the wider window: 600 - 60 = 540 and 472 - 40 =
        // 432.
        EXPECT_EQ(w.ExitC->pos(), QPoint(540, 432));
        EXPECT_EQ(w.ButLib->Caption(), QStringLiteral("MANAGER"));
        EXPECT_EQ(w.ButLib->TextColor, QColor(238, 198, 138));
    });
}

TEST_F(ArpSelectTest, AReceptionListsTheViewShownAgainFromTheStore)
{
    run([&](ArpSelect& w) {
        // Both changes are made behind the chooser's back, one a new preset and one a new image
        // under a listed number. Running the hook must bring in both.
        stored(5) = preset("New", 0);
        stored(3) = preset("Zeta Two", 1, 8);
        ArpSelectView::Slot.run(&ObjectChooserView::Hooks::Received);
        EXPECT_EQ(listed(w), (std::vector<int>{3, 5, 7, 12})) << "the view is built again, the new preset in it";
        // The cells are read afresh too, so no text of the old preset 3 may remain.
        EXPECT_EQ(cells(w, 3), (QStringList{"3", "Zeta Two", "STEP. SEQ: 8"}));
    });
}

TEST_F(ArpSelectTest, AnOpenPaneDrawsItsBankSideAgainOnceTheKeyboardHasTakenADelete)
{
    run([&](ArpSelect& w) {
        w.ShowLib(true);
        // Lets the pane finish its first painting, which would otherwise be counted.
        QCoreApplication::processEvents();
        // Counts the paint events of the bank grid from here on, so a redraw can be proved without
        // comparing pictures.
        PaintCounter paints(*w.LibC->BnGrid);
        // What the delete's acknowledgement does: the entry emptied, then
        // the chooser told.
        stored(3).clear();
        ArpSelectView::Slot.run(&ObjectChooserView::Hooks::ShowAllByName);
        // A repaint is only queued by an update, so the events are run before the count is read.
        QCoreApplication::processEvents();
        EXPECT_GT(paints.count, 0) << "the bank side no longer shows preset 3";
    });
}

TEST_F(ArpSelectTest, ThePatternPanelTakesNoPlayedNoteUnlessItAcceptsKeys)
{
    run([&](ArpSelect& w) {
        // A note-on for note 60 (3c) with velocity 100 (64) on the first channel, passed in where
        // received messages arrive.
        const QByteArray noteOn = QByteArray::fromHex("903c64");
        NQ4_MIDI_Module::SysexFilter(noteOn);
        // Note 60 on the current step, step 1, would set it to 60 - 64.
        EXPECT_EQ(w.PSC->Model.StepVal[0], 0);
        // The panel's own switch is the one thing changed between the two notes, so the step value
        // of -4 comes from it.
        w.PSC->Model.AcceptArpKey = true;
        NQ4_MIDI_Module::SysexFilter(noteOn);
        EXPECT_EQ(w.PSC->Model.StepVal[0], -4);
    });
}

TEST_F(ArpSelectTest, RendersTheChooserAndItsLibraryPane)
{
    // The pictures are for looking at and are compared with nothing. Without a folder the test is
    // skipped and counts as neither passed nor failed.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    run([&](ArpSelect& w) {
        // A preset is picked first, so the chooser's picture has a selected row and the editor's
        // has a name on its display.
        press(w, 1);
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/arp-preset-chooser.png")));
        EXPECT_TRUE(ArpEdit::existing()->grab().save(folder + QStringLiteral("/arp-editor-preset.png")));
        w.ShowLib(true);
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/arp-preset-chooser-library.png")));
    });
}

} // namespace arp_select_test
