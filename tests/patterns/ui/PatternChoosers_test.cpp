// The three pattern choosers (shift patterns, velocity patterns, intonation
// tables) as their callers open them: the views, the picks applied where
// each was opened for, "SELECT NONE ", the object menu's paste, the library
// panel, the refreshes that reach them while open and the velocity
// chooser's step editor.
#include "program/ProgramTables.h"
#include "program/ui/ProgramWindowFixture.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ControlRuns.h"
#include "device/IOClass.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/LibControl.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "master/New_MasterModule.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/MasterClass.h"
#include "patterns/PatIntEditView.h"
#include "patterns/PatShiftEditView.h"
#include "patterns/PatVelEditView.h"
#include "patterns/ui/PatIntEditWindow.h"
#include "patterns/ui/PatShiftEditWindow.h"
#include "patterns/ui/PatVelEditWindow.h"
#include "patterns/ui/PattShiftPanel.h"
#include "program/New_ProgramModule.h"
#include "program/PatIntEdit.h"
#include "program/ProgCommExtraModule.h"
#include "support/GridRows.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QTest>

namespace pattern_choosers_test {

// A pattern's image: the name in 20 bytes, then the block whose byte 5 is
// the length and whose steps follow.
QByteArray pattern(const char* name, const std::vector<int>& steps)
{
    // Six header bytes: 1 and 2 are set to 1, byte 5 takes the step count, and the others stay
    // zero.
    QByteArray block(6, '\0');
    block[1] = block[2] = 1;
    block[5] = char(steps.size());
    for (int step : steps)
        block.append(char(step));
    // leftJustified pads but does not cut, so a name must fit in 20 bytes or the block behind it
    // would shift. "Zeta" with two steps makes 20 + 6 + 2 + 3 = 31 bytes.
    return QByteArray(name).leftJustified(20, '\0') + block + QByteArray(3, '\0');
}

// What sets one chooser apart from the next, so that a single test body can run over them. The
// view slot and the flag are pointers to program globals, read again while the window is open and
// after it has closed.
struct Chooser {
    const char* name;
    int kind;
    const char* title;
    QSize size;
    const char* allHeading;
    // Opens the window modally through the program's own entry point and returns once it is
    // closed.
    std::function<void()> open;
    ViewSlot<ObjectChooserView::Hooks>* view;
    // Reads 1 while the chooser is open and 0 after it.
    int* flag;
};

const Chooser Shift{"PatShiftEdit", 163, "Shift Pattern Select", {360, 472}, "All Patterns:",
                    [] { PatShiftEdit::ShowMe(9); }, &PatShiftEditView::Slot, &Declaration_Module::PatShiftEdit_win};
const Chooser Velocity{"PatVelEdit", 164, "Velocity Pattern Select", {843, 428}, "All Patterns:",
                       [] { PatVelEdit::ShowMe(10); }, &PatVelEditView::Slot, &Declaration_Module::PatVelEdit_win};
// This one also passes a family number, which decides where a pick goes; 701 sends it to the
// program of the current channel.
const Chooser Intonation{"PatIntEdit", 103, "Intonation Select", {384, 400}, "All Tables:",
                         [] { PatIntEdit::ShowMe(14, 701); }, &PatIntEditView::Slot,
                         &Declaration_Module::PatIntEdit_win};
// Tests tell the choosers apart by address, as in c == &Shift, so this holds pointers to the
// objects above and not copies.
const Chooser* const All[] = {&Shift, &Velocity, &Intonation};

// Stores the same three objects for each kind and opens a chooser modally with a callback that
// plays the user. Picks are then read back from the messages sent, from ARP_VAL, or from the
// program and master tables.
class PatternChoosersTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        // Connects the windows and change handlers to the program's entry points; this has to come
        // before any chooser is opened.
        PatShiftEditWindow::Install();
        PatVelEditWindow::Install();
        PatIntEditWindow::Install();
        Arp_Module::InstallArpeggiatorChanges();
        ProgCommExtraModule::InstallHandlers();
        Arp_Module::ARP_VAL.fill(0);
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        // Zone 2 and channel 3 are deliberately not 0, so a pick that went to the first zone or
        // channel would be noticed.
        Declaration_Module::CUR_Zone = 2;
        Declaration_Module::CUR_CHANNEL = 3;
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        New_MasterModule::Initialize_MSTPAR();
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::MultiMode;
        for (const Chooser* c : All) {
            // Number order (3, 7, 12) and name order (7, 12, 3) differ, so the views can be told
            // apart. The spaces around "alpha" show where a name is trimmed and where it is given
            // as stored.
            stored(*c, 3) = pattern("Zeta", {1, 2});
            stored(*c, 7) = pattern("  alpha ", {5});
            stored(*c, 12) = pattern("Mid", {-3, 4, 0});
            // The keyboard's own, as a reception leaves them.
            Declaration_Module::NQ4OBJ->MarkRead(c->kind);
        }
    }
    // Nearly everything set here is a global that outlives the fixture, so handler, tables, mode,
    // copied objects and spool are put back for the next test.
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        QvSVirPRGCont::setChangeHandler(ParameterFamily::ArpeggiatorGroup, nullptr);
        Arp_Module::ARP_VAL.fill(0);
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::NQ4MASTER.reset();
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        ObjectSelect_Module::Copy_PatShift.reset();
        ObjectSelect_Module::Copy_PatVel.reset();
        ObjectSelect_Module::Copy_PatInt.reset();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
    }

    // Gives a reference into the object store, so tests can both compare an image and assign a new
    // one.
    static QByteArray& stored(const Chooser& c, int n)
    {
        return Declaration_Module::NQ4OBJ->EntryToWrite(c.kind, n)->DATA;
    }

    // Opens the chooser as its caller does (after the arpeggiator editor of
    // a multi zone when arpeggiator is set); act does what the user does in
    // it, and the chooser is closed if act left it open. Returns whether the
    // chooser ran.
    bool run(const Chooser& c, const std::function<void(PatternChooser&)>& act, bool arpeggiator = true)
    {
        // Opened before the chooser because a shift or velocity pick is sent only while this
        // editor exists.
        if (arpeggiator)
            ArpEdit::showMe(ParameterFamily::Multi);
        // The callback runs while the chooser is open; by the time this returns the chooser is
        // closed.
        const bool ran = dialogs.runShown<PatternChooser>(c.open, [&](PatternChooser& chooser) {
            // Puts the fixture's own clock behind the double-click test, so the time between
            // presses does not depend on how fast the test runs.
            chooser.SnGrid->DoubleClicks.SetClock([this] { return now; });
            act(chooser);
        });
        if (ArpEdit* editor = ArpEdit::existing())
            editor->close();
        // deleteLater() waits for an event loop that does not run between openings, so the pending
        // deletions are carried out here and no old window lingers into the next run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ran;
    }
    // Presses row i of the list; each press at its own x and time, so that
    // no two make a double click.
    void press(PatternChooser& w, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        now += 1000;
        // The list has a 24-pixel heading and 20-pixel rows, and the press lands mid-row: row 2 is
        // at y = 24 + 40 + 10 = 74. x cycles through eight places from 50 to 120.
        QTest::mouseClick(w.SnGrid, button, Qt::NoModifier, QPoint(50 + (clicks++ % 8) * 10, 24 + row * 20 + 10));
    }
    static void click(Button_Class* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    // The values sent for zone 2's arpeggiator parameter (zone segment 5).
    std::vector<int> zoneValuesSent(int parameter) const
    {
        // Keeps the order and the repeats, so {12, 12} means the value went out twice.
        return ControlRuns::valuesSentTo(backend.sent(), 5, 2, 5, 0, parameter);
    }
    // Object transfers begun (each opens with its prepare message).
    int transfers() const
    {
        int n = 0;
        // The length is tested first because bytes 5 and 6 are read next and shorter messages also
        // occur in the list. Each match adds 1.
        for (const QByteArray& m : backend.sent())
            n += m.size() > 6 && quint8(m[5]) == 0x5A && m[6] == 0x06;
        return n;
    }

    FreshProgramTables tables;
    ScriptedDialogs dialogs;
    qint64 now = 10000;
    int clicks = 0;
};

// The last parameter of the arpeggiator's "Shift Pattern" and "Velocity
// Pattern" addresses.
constexpr int ShiftParameter = 29;
constexpr int VelocityParameter = 7;

TEST_F(PatternChoosersTest, EachOpensOnTheFoundObjectsAndItsButtonCyclesTheViews)
{
    for (const Chooser* c : All) {
        SCOPED_TRACE(c->name);
        // The callback's checks count only if it is called, so the result of run() is checked as
        // well.
        EXPECT_TRUE(run(*c, [&](PatternChooser& w) {
            EXPECT_EQ(w.objectName(), QLatin1String(c->name));
            EXPECT_EQ(w.windowTitle(), QLatin1String(c->title));
            EXPECT_EQ(w.size(), c->size);
            EXPECT_EQ(*c->flag, 1);
            EXPECT_TRUE(c->view->installed());
            EXPECT_EQ(w.SnGrid->GetValue(), -1) << "nothing selected";
            EXPECT_EQ(w.ButSelNone->Caption(), QStringLiteral("SELECT NONE "));
            // The button names the view that the next click brings: Found, then A...Z, then All,
            // then Found again. The fourth entry repeats the first to close the circle.
            const struct {
                QString heading;
                const char* button;
                std::vector<std::string> rows;
            } views[] = {
                {"Found:", "A...Z", {"3 Zeta", "7 alpha", "12 Mid"}},
                {"Sorted A...Z:", "All", {"7 alpha", "12 Mid", "3 Zeta"}},
                {QLatin1String(c->allHeading), "Found", {}},
                {"Found:", "A...Z", {"3 Zeta", "7 alpha", "12 Mid"}},
            };
            for (const auto& v : views) {
                SCOPED_TRACE(v.heading.toStdString());
                EXPECT_EQ(w.SnGrid->Heading, v.heading);
                EXPECT_EQ(w.ButF->Caption(), QLatin1String(v.button));
                // Empty rows mark the view of all objects, where the 2560 numbers are counted and
                // not listed.
                if (v.rows.empty())
                    EXPECT_EQ(w.SnGrid->Rows, 2560);
                else
                    EXPECT_EQ(GridRows(*w.SnGrid), v.rows);
                // Clicking after the checks moves on to the next entry. The fourth click leaves
                // the window sorted by name, and the checks after the loop start from there.
                click(w.ButF);
            }
            // GetCaption is asked by object number and not by row: 7 is found although it stands
            // first in this view. The list trims the name, the caption does not.
            EXPECT_EQ(w.SnGrid->GetCaption(7, 1), QStringLiteral("  alpha ")) << "the name as stored";
            EXPECT_EQ(w.SnGrid->GetCaption(2560, 1), QString()) << "no object there";
            // Neither 99 nor 3 names a view, so heading and button must stay as the last click
            // left them.
            w.GridShowType(99);
            EXPECT_EQ(w.SnGrid->Heading, QStringLiteral("Sorted A...Z:"));
            w.GridShowType(3);
            EXPECT_EQ(w.SnGrid->Heading, QStringLiteral("Sorted A...Z:")) << "an unknown view lists nothing anew";
            EXPECT_EQ(w.ButF->Caption(), QStringLiteral("All"));
            // Picks object 12, so that the 0 found at the next opening shows that the choice was
            // not carried over.
            press(w, 1);
        }));
        EXPECT_EQ(*c->flag, 0);
        EXPECT_FALSE(c->view->installed());
        // The next opening starts afresh.
        EXPECT_TRUE(run(*c, [&](PatternChooser& w) {
            EXPECT_EQ(w.SnGrid->Heading, QStringLiteral("Found:"));
            EXPECT_EQ(w.Cur_Obj, 0);
            EXPECT_EQ(w.SnGrid->GetValue(), -1);
        }));
    }
}

// Works on one open window from copy to reception, so each step builds on the store and the view
// left by the one before.
TEST_F(PatternChoosersTest, APasteFromTheMenuIsSentOnceThenShownAndPickedAgain)
{
    for (const Chooser* c : All) {
        SCOPED_TRACE(c->name);
        run(*c, [&](PatternChooser& w) {
            {
                ScriptedMenu copy(0);
                press(w, 1, Qt::RightButton);
                EXPECT_EQ(copy.shown, (QStringList{"Copy   alpha ", "Paste ", "-", "Delete   alpha "}));
            }
            EXPECT_EQ(w.Cur_Obj, 7) << "a right click picks before the menu";
            // Clears the sends caused by picking 7, so the counts below belong to the paste alone.
            backend.clearSent();
            NRPN_Module::NRPN_1 = 0;
            {
                ScriptedMenu paste(1);
                // Row 2 is object 12. The right click picks it first, and the paste then writes
                // the copied object 7 over it.
                press(w, 2, Qt::RightButton);
            }
            EXPECT_EQ(stored(*c, 12), stored(*c, 7));
            EXPECT_EQ(transfers(), 1) << "the menu's own paste is the only send";
            EXPECT_EQ(w.SnGrid->GetCaption(12, 1), QStringLiteral("  alpha "));
            EXPECT_EQ(w.Cur_Obj, 12);
            // Picked, then applied again after the paste.
            if (c == &Shift)
                EXPECT_EQ(zoneValuesSent(ShiftParameter), (std::vector<int>{12, 12}));
            // The pasted pattern has the single step 5, where object 12 had three steps before, so
            // a length of 1 shows that the editor was loaded again after the paste.
            if (c == &Velocity) {
                EXPECT_EQ(zoneValuesSent(VelocityParameter), (std::vector<int>{12, 12}));
                EXPECT_EQ(w.PSC->Model.PatLen, 1) << "the pasted pattern in the editor";
                EXPECT_EQ(w.PSC->Model.StepVal[0], 5);
            }
            if (c == &Intonation)
                EXPECT_EQ(New_ProgramModule::PRG_COM[3][400], 12);

            // A deletion lists the rest by name, through the chooser's slot.
            Write_Module::SendSpool.reset();
            Write_Module::SendSpoolON = false;
            // The deletion asks for confirmation; this is the scripted reply.
            dialogs.answers = {Dialogs::Yes};
            {
                ScriptedMenu del(3);
                press(w, 0, Qt::RightButton);
            }
            // Stands in for the keyboard's confirmation. The entry is emptied and the list rebuilt
            // once this answer arrives.
            ObjectModule::I_O_I->Delete_Answered(true);
            EXPECT_TRUE(stored(*c, 3).isEmpty());
            EXPECT_EQ(w.SnGrid->Heading, QStringLiteral("Sorted A...Z:"));
            // Both names are now the same, and the lower number comes first.
            EXPECT_EQ(GridRows(*w.SnGrid), (std::vector<std::string>{"7 alpha", "12 alpha"}));

            // A reception lists the view shown again from the store: a new
            // name, and a new pattern in its place by name.
            stored(*c, 7) = pattern("Received", {1});
            stored(*c, 9) = pattern("beta", {1});
            c->view->run(&ObjectChooserView::Hooks::Received);
            EXPECT_EQ(w.SnGrid->Heading, QStringLiteral("Sorted A...Z:"));
            // Upper and lower case are not told apart in the sorting: by character code "Received"
            // would stand before "beta", yet it comes last.
            EXPECT_EQ(GridRows(*w.SnGrid), (std::vector<std::string>{"12 alpha", "9 beta", "7 Received"}));
        });
    }
}

// Tests two ways of closing, by the user and by the program. Each must also clear the flag and
// release the view slot, or the next opening would meet stale state.
TEST_F(PatternChoosersTest, EscapeAndTheModeSwitchCloseEachChooserWhileALetterPlaysAndLeavesItOpen)
{
    for (const Chooser* c : All) {
        SCOPED_TRACE(c->name);
        bool closed = false;
        run(*c, [&](PatternChooser& w) {
            QTest::keyClick(&w, Qt::Key_A);
            EXPECT_TRUE(w.isVisible()) << "a letter plays a note and leaves the window";
            QTest::keyClick(w.SnGrid, Qt::Key_Escape);
            // Noted inside the callback, because run() closes a window left open and afterwards
            // the two cases would look alike.
            closed = !w.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(*c->flag, 0);
        EXPECT_FALSE(c->view->installed());

        closed = false;
        run(*c, [&](PatternChooser& w) {
            // Connects the CloseWindow hook to the real function that closes windows by name;
            // CleanUp reaches the chooser through it.
            setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
            Win_Manage_Module::CleanUp();
            closed = !w.isVisible();
        });
        EXPECT_TRUE(closed) << "the mode switch closes the window by its name";
    }
}

TEST_F(PatternChoosersTest, TheLibraryPanelCoversTheChooserAndClosingBringsItsControlsBack)
{
    // The positions belong to the widened window: 600 - 60 = 540 and 843 - 60 = 783 for the OK
    // button. The velocity chooser is already 843 wide and does not grow.
    const struct {
        const Chooser* chooser;
        int widened;
        QPoint ok, selectNone;
    } rows[] = {
        {&Shift, 600, {540, 432}, {244, 402}},
        {&Velocity, 843, {783, 388}, {222, 388}},
        {&Intonation, 600, {540, 360}, {214, 360}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chooser->name);
        run(*row.chooser, [&](PatternChooser& w) {
            QWidget* own[] = {w.SnGrid, w.ButF, w.ButSelNone, w.ExitC};
            click(w.ButLib);
            EXPECT_EQ(w.width(), row.widened);
            EXPECT_TRUE(w.LibC->isVisible());
            EXPECT_EQ(w.LibC->TypeObj, row.chooser->kind);
            for (QWidget* control : own)
                EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
            // Not every chooser need have a step editor, so the pointer is tested before use.
            if (w.PSC)
                EXPECT_TRUE(w.PSC->isHidden());
            EXPECT_EQ(w.ButLib->Caption(), QStringLiteral("Close"));

            click(w.ButLib);
            EXPECT_TRUE(w.LibC->isHidden());
            for (QWidget* control : own)
                EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
            EXPECT_EQ(w.width(), row.widened) << "closing does not narrow the window";
            EXPECT_EQ(w.ExitC->pos(), row.ok);
            EXPECT_EQ(w.ButSelNone->pos(), row.selectNone);
            EXPECT_EQ(w.ButLib->Caption(), QStringLiteral("MANAGER"));
            // The shift chooser owns a step editor as well but keeps it hidden, so closing the
            // library must not bring it into view.
            if (w.PSC)
                EXPECT_EQ(w.PSC->isVisible(), row.chooser == &Velocity) << "only the velocity chooser shows it";
        });
    }
}

// Rows 1 and 2 of the opening view are objects 7 and 12. Each pick goes to ARP_VAL[15] and out to
// the zone, and SELECT NONE sends 0 and closes the window.
TEST_F(PatternChoosersTest, AShiftPatternPickedGoesToTheOpenArpeggiatorAndIsOnlyRecordedWithoutIt)
{
    run(Shift, [&](PatternChooser& w) {
        EXPECT_TRUE(w.PSC->isHidden());
        EXPECT_FALSE(w.PSC->Model.AcceptArpKey);
        press(w, 1);
        EXPECT_EQ(Arp_Module::ARP_VAL[15], 7);
        press(w, 2);
        EXPECT_EQ(w.Cur_Obj, 12);
        // A played note reaches the hidden pattern only while it takes keys.
        const QByteArray noteOn = QByteArray::fromHex("903c64");
        NQ4_MIDI_Module::SysexFilter(noteOn);
        // The note is let through the MIDI filter twice. The first time AcceptArpKey is off and
        // the step must stay at 0.
        EXPECT_EQ(w.PSC->Model.StepVal[0], 0);
        w.PSC->Model.AcceptArpKey = true;
        NQ4_MIDI_Module::SysexFilter(noteOn);
        // Steps count from key 64: the note is 0x3C, which is 60, and 60 - 64 = -4.
        EXPECT_EQ(w.PSC->Model.StepVal[0], -4);
        click(w.ButSelNone);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(zoneValuesSent(ShiftParameter), (std::vector<int>{7, 12, 0}));
    EXPECT_EQ(Arp_Module::ARP_VAL[15], 0);

    backend.clearSent();
    run(
        Shift,
        [&](PatternChooser& w) {
            press(w, 1);
            EXPECT_EQ(w.Cur_Obj, 7);
            // MPr belongs to the shift window and not to the common base, hence the cast; it holds
            // the pick even when nothing is sent.
            EXPECT_EQ(static_cast<PatShiftEditWindow&>(w).MPr, 7);
        },
        false);
    EXPECT_TRUE(zoneValuesSent(ShiftParameter).empty()) << "without the arpeggiator editor a pick is only recorded";
    // Still the 0 that SELECT NONE left in the first run, and not 7.
    EXPECT_EQ(Arp_Module::ARP_VAL[15], 0);
}

TEST_F(PatternChoosersTest, AVelocityPatternPickedLoadsTheEditorAndGoesToTheArpeggiatorInProgramAndMultiMode)
{
    stored(Velocity, 5) = pattern("Accent", {100, 40, 70, 40, 100, 40, 70, 40, 127, 30, 60, 30, 90, 30, 60, 20});
    // Four bytes are too short to hold a name and a block, yet the entry is not empty and can
    // still be picked.
    stored(Velocity, 6) = QByteArray("Bad!", 4);
    run(Velocity, [&](PatternChooser& w) {
        EXPECT_EQ(w.PSC->geometry(), QRect(197, 2, 1039, 386));
        EXPECT_TRUE(w.PSC->isVisible());
        EXPECT_EQ(w.PSC->Model.PatType, 164);
        // The view of all objects makes the rows predictable: row i is object i + 1, so row 4 is
        // the 16-step pattern stored as 5.
        w.GridShowType(2);
        press(w, 4);
        EXPECT_EQ(w.PSC->Model.PatLen, 16);
        EXPECT_EQ(w.PSC->Model.StepVal[0], 100);
        EXPECT_EQ(w.PSC->Model.StepVal[15], 20);
        EXPECT_EQ(w.PSC->Model.NameX, QStringLiteral("Accent"));
        // A number without data, and a block of 4 bytes or less, are
        // applied but leave the editor as it is.
        press(w, 8);
        // Rows 8 and 5 are object 9, which was not stored, and object 6, the four-byte one. Both
        // numbers are sent, while the editor keeps the 16 steps of "Accent".
        press(w, 5);
        EXPECT_EQ(w.PSC->Model.PatLen, 16);
        EXPECT_EQ(Arp_Module::ARP_VAL[21], 6);

        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::SongMode;
        press(w, 6);
        // Object 7 has one step, so a length still at 16 shows that song mode did not load it, and
        // ARP_VAL[21] stays at the 6 picked before.
        EXPECT_EQ(w.Cur_Obj, 7);
        EXPECT_EQ(w.PSC->Model.PatLen, 16) << "song mode only records";
        EXPECT_EQ(Arp_Module::ARP_VAL[21], 6);
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        click(w.ButSelNone);
    });
    // The 7 picked in song mode is absent, while the SELECT NONE made after switching to program
    // mode adds the closing 0.
    EXPECT_EQ(zoneValuesSent(VelocityParameter), (std::vector<int>{5, 9, 6, 0}));

    // Without the arpeggiator editor a pick only loads the editor.
    backend.clearSent();
    run(
        Velocity,
        [&](PatternChooser& w) {
            // This opening shows the found objects, now five with 5 and 6 added: 3, 5, 6, 7, 12.
            // Row 4 is therefore 12, whose three steps begin with -3.
            press(w, 4);
            EXPECT_EQ(w.Cur_Obj, 12);
            EXPECT_EQ(w.PSC->Model.PatLen, 3);
            EXPECT_EQ(w.PSC->Model.StepVal[0], -3);
        },
        false);
    EXPECT_TRUE(zoneValuesSent(VelocityParameter).empty());
}

TEST_F(PatternChoosersTest, AnIntonationTableGoesToTheCurrentChannelOrTheMasterWithinItsRange)
{
    // Family 701 writes to the program and takes 2049. Family 711 writes to the master and takes
    // 2048 but not 2049. Family 709 writes to neither. Cur_Obj takes the number in each case.
    const struct {
        int family;
        int table;
        int program;
        int master;
    } rows[] = {
        {701, 2049, 2049, 0},
        {711, 2048, 0, 2048},
        {711, 2049, 0, 0},
        {709, 12, 0, 0},
    };
    for (const auto& row : rows) {
        // Packs both numbers into one label: 701 and 2049 read as 7012049.
        SCOPED_TRACE(row.family * 10000 + row.table);
        // Both targets are cleared for each row, or a value from the row before could pass for a
        // new one.
        New_ProgramModule::PRG_COM[3][400] = 0;
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        bool ran = false;
        dialogs.onModal = [&](QObject* window) {
            // The hook receives each modal window, and the cast gives null for any other kind.
            if (auto* w = qobject_cast<PatIntEditWindow*>(window)) {
                ran = true;
                // Calls the pick directly, since a table such as 2049 has no row among the found
                // objects to press.
                w->SelectObject(row.table);
                EXPECT_EQ(w->Cur_Obj, row.table);
                // ShowMe is modal, so the window has to be closed here for the call to return.
                w->close();
            }
        };
        PatIntEdit::ShowMe(14, row.family);
        EXPECT_TRUE(ran);
        EXPECT_EQ(New_ProgramModule::PRG_COM[3][400], row.program);
        EXPECT_EQ(New_ProgramModule::PRG_COM[0][400], 0) << "only the current channel";
        EXPECT_EQ(Declaration_Module::NQ4MASTER->read_Master(12), row.master);
    }

    run(
        Intonation,
        [&](PatternChooser& w) {
            press(w, 1, Qt::RightButton);
            EXPECT_EQ(New_ProgramModule::PRG_COM[3][400], 7) << "a right click applies before the menu";
            click(w.ButSelNone);
            EXPECT_EQ(New_ProgramModule::PRG_COM[3][400], 0);
            EXPECT_EQ(w.Cur_Obj, 7) << "SELECT NONE keeps the number the menu acts on";
        },
        false);
}

TEST_F(PatternChoosersTest, RendersTheChoosers)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    // The velocity chooser needs a pattern in object 5, the one that row 4 picks below, for its
    // editor to have steps to draw.
    stored(Velocity, 5) = pattern("Accent", {100, 40, 70, 40, 100, 40, 70, 40, 127, 30, 60, 30, 90, 30, 60, 20});
    for (const Chooser* c : All) {
        run(*c, [&](PatternChooser& w) {
            w.GridShowType(2);
            press(w, 4);
            EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/%1.png").arg(QLatin1String(c->name))));
            // The library covers the list and its buttons, so its picture is taken second.
            w.ShowLib(true);
            EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/%1-library.png").arg(QLatin1String(c->name))));
        });
    }
}

} // namespace pattern_choosers_test
