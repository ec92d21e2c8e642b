// The speaking front end's pop-up menu: the entries each menu offers, the
// rows spoken as the keyboard moves, what Return runs through the main
// editor's handlers, and how the window goes.
#include "main/ui/MenuFixture.h"

#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "app/ui/RenWin.h"
#include "device/M_BAR_PN.h"
#include "device/Opcode_Module.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "midi/MIDI_codec_Module.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Zone.h"
#include "library/ui/ProgramLoader.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "multi/NewMLTModule.h"
#include "multi/ZoneArrayCont.h"
#include "multi/ui/RecMLTWin.h"
#include "multi/ui/WinCopyZone.h"
#include "program/ui/VinfoP.h"
#include "program/ui/WinCopyLayer.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ZoneSummaryWatch.h"
#include "speech_front_end/ui/QIVmenu.h"

#include "emulator/Emulator.h"
#include "support/SpokenFeedback.h"
#include "emulator/KeyboardState.h"
#include "device/FIFOClass.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace qiv_menu {

using device_wire::dumpRequest;

// The exact bytes that showing the zone menu sends. Tests compare whole lists of sent messages, so
// a zone case has this request at the head of its expected list, before whatever the entry itself
// sends.
const QByteArray ZoneSummaryRequest = dumpRequest(11, 0, 0, 3, 0);
// The zone that fillClipboards puts on the clipboard under the name "Lead". The paste case builds
// its expected message from this same spec through zoneSection(CopiedZone, false), so a changed
// field here changes both sides together.
const multi_image::ZoneSpec CopiedZone{.program = 900, .low = 40, .high = 50, .channel = 9};

// One list row as the tests compare it: the text exactly as shown, trailing spaces included, and
// the command code that Return would run for it.
struct Row {
    QString text;
    // Taken from the menu's ComItem at the row's position. It is a command code and no position:
    // "Rename" is the second program row without a clipboard, yet carries 6.
    int code;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Row. A failed comparison then prints {"Copy Zone 1", 1} instead of raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << '{' << '"' << row.text.toStdString() << "\", " << row.code << '}'; }

// Most of what the menu reads and changes is global: module variables, clipboards and
// single-instance windows. The constructor puts these into a known state and the destructor undoes
// it, so a test that touches another global or opens another window needs a matching line in the
// destructor.
class SpokenMenu : public MenuFixture {
protected:
    SpokenMenu()
    {
        store().ProgramsToWrite()[1030].DATA = image("Warm Pad");
        store().MultisToWrite()[1030].DATA = image("Stack");
        // As a reception leaves them: the keyboard's own.
        store().MarkRead(138, 1030);
        store().MarkRead(155, 1030);
        using namespace Program_Banks_Module;
        // NQ4SET outlives a test, so it is made just once and its contents are overwritten below
        // for each test.
        if (!NQ4SET)
            NQ4SET = std::make_unique<MultiClass>();
        // Four zones on channels 1 to 4. The count is what makes the removal case end in the "at
        // least 4 zones" message, and channel 5 is the one free for the copy that the add case
        // appends.
        NQ4SET->OBJ_Set_Multi_Data(multi_image::multiImage("Split", {{.channel = 1}, {.channel = 2}, {.channel = 3}, {.channel = 4}}));
        Declaration_Module::CUR_Prg[0] = 1030;
        Declaration_Module::CUR_SetNo = 1030;
        // The zone a paste replaces, whatever an earlier test left.
        Declaration_Module::CUR_Zone = 0;
        clearClipboards();
        // Starts false so that a test finding it true knows the handler it ran has set it.
        Win_Manage_Module::SetupHasChanged = false;
        Speech_Module::SpeechON = true;
        // Drops whatever the set-up above has sent, so a test counts messages from an empty list.
        midi.clearSent();
        // No keyboard answers here: the zone summary each zone menu asks for
        // would be told lost (said alone, in place of the row an arrow key
        // just reached) while the keys move on a busy machine.
        FIFOClass::AnswerTimeoutMs = 60000;
    }
    // Runs before the base fixture's destructor, so the fixture's doubles are still there while
    // the windows go.
    ~SpokenMenu() override
    {
        FIFOClass::AnswerTimeoutMs = answerTimeout_;
        clearClipboards();
        // A fetch still under way ends with its panel.
        if (M_BAR_PN::Panel* panel = M_BAR_PN::Panel::existing())
            panel->close();
        // Deleting a null pointer does nothing, so these deletes hold whichever windows the test
        // has opened.
        delete RecMLTWin::existing();
        NewMLTModule::RecMLT_ON = false;
        // A delete left unanswered waits for no later test's answer.
        Opcode_Module::Clear_ACK();
        delete QIVmenu::existing();
        delete RenWin::existing();
        delete WinCopyZone::existing();
        delete WinCopyLayer::existing();
        delete ProgramLoader::existing();
        if (VinfoP::existing())
            VinfoP::existing()->close();
        // Deletions posted with deleteLater wait for an event loop, and processEvents is not sure
        // to run them. Sending them by type carries them out here, before the next test looks for
        // an existing window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Win_Manage_Module::SetupHasChanged = false;
        Declaration_Module::CUR_SetNo = 0;
        Declaration_Module::CUR_Prg[0] = 0;
        Declaration_Module::CUR_Zone = 0;
    }

    // Member initialisers run before the constructor's body, so this holds the timeout from before
    // the body raises it to 60000, and the destructor can put that value back.
    const int answerTimeout_ = FIFOClass::AnswerTimeoutMs;

    // The paste entries that carry clipboard contents depend on these four. With all of them empty
    // a menu shows its shorter list.
    static void clearClipboards()
    {
        Copy_Module::Copy_Program[0].clear();
        Copy_Module::Copy_Setup[0].clear();
        Copy_Module::Copy_Layer.clear();
        Copy_Module::Copy_Zone.clear();
    }
    // Fills all four clipboards at once, so a filled case also shows that a menu offers the paste
    // entries of its own kind alone.
    static void fillClipboards()
    {
        Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, 1030);
        // The name is padded to 20 characters before the data marker. The paste row shows that
        // padded name, which is why the expected text ends in spaces.
        Copy_Module::Copy_Setup[0] = QByteArray("Stack").leftJustified(20, ' ') + "D_a_t_a-->...<--D_a_t_a";
        Copy_Module::Copy_Layer_Fun("Warm Pad", QByteArray(400, 'w'));
        Copy_Module::Copy_Zone_Fun("Lead", multi_image::zoneSection(CopiedZone, false));
    }

    // Makes a new window when the last one has closed. A check on whether the window is still
    // there must use existing(), because calling this would bring one back.
    static QIVmenu& menu() { return QIVmenu::instance(); }
    // Reads through existing(), so looking at the rows opens no window; without one the list is
    // empty.
    static QList<Row> rows()
    {
        QList<Row> list;
        QIVmenu* shown = QIVmenu::existing();
        // A row at or past ComInc has no command of its own and gets -1. A list longer than its
        // commands thus fails the comparison instead of matching a code left in ComItem by a
        // longer menu.
        for (int i = 0; shown && i < shown->ListB->count(); ++i)
            list.append({shown->ListB->item(i)->text(), i < shown->ComInc ? shown->ComItem[std::size_t(i)] : -1});
        return list;
    }

    // Moves the keyboard down the list to the row of text and waits for it
    // to be spoken after the key that reached it.
    void moveTo(const QString& text)
    {
        // The search goes downwards from the current row. In a menu just shown nothing is selected
        // and the first Down lands on the first row, so "Delete (1030)  Warm Pad", sixth without a
        // clipboard, takes six presses. A row above the current one is not found.
        QListWidget* list = menu().ListB;
        for (int step = 0; step < list->count(); ++step) {
            // Taken before the key, so the same text spoken earlier cannot satisfy the wait below.
            const qsizetype before = voice.said.size();
            QTest::keyClick(list, Qt::Key_Down);
            const QListWidgetItem* current = list->currentItem();
            if (current && current->text() == text) {
                // Speech is compared without outer spaces, since rows such as "Add New Zone " end
                // in one. ASSERT and FAIL leave by a plain return, so this function must stay
                // void.
                ASSERT_TRUE(QTest::qWaitFor([&] { return voice.said.mid(before).contains(text.trimmed()); }))
                    << voice.said.mid(before).join(" | ").toStdString();
                return;
            }
        }
        FAIL() << "no row " << text.toStdString();
    }
    // The entry's handler runs inside the Return key click, questions and file dialogs included.
    // Answers for the dialogs must therefore be queued before this call, and its effects can be
    // checked right after it, while the window is still waiting for its closing timer.
    void run(const QString& menuName, int number, const QString& text)
    {
        menu().ShowMenu(menuName, number);
        moveTo(text);
        QTest::keyClick(menu().ListB, Qt::Key_Return);
    }
    // A double click as the widget receives it: press, release, double
    // click, release.
    static void doubleClick(QListWidget& list, const QPoint& at)
    {
        // The point is in viewport coordinates, as visualItemRect gives them.
        const QPointF local(at);
        const QPointF global(list.viewport()->mapToGlobal(at));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // The last button argument is the state after the event: a release of the left button
            // leaves none held, while a press or double click leaves it down.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
            // An item view takes its mouse input through the viewport, so the events go there and
            // not to the list itself.
            QCoreApplication::sendEvent(list.viewport(), &event);
        }
    }
    // Waits for the window to be destroyed, not merely hidden: existing() has to return null
    // within the default five seconds of qWaitFor.
    static bool closed()
    {
        return QTest::qWaitFor([] { return QIVmenu::existing() == nullptr; });
    }
};

// Shows one menu after another in the same window, without closing it, and compares texts, codes
// and order in one go. This also shows that a short menu leaves no rows of the longer one before
// it.
TEST_F(SpokenMenu, EachMenuOffersItsEntriesWithThePasteEntriesRightAfterCopy)
{
    const struct {
        const char* what;
        QString menu;
        // Programs and multis are shown under the number as given, layers and zones count from 0:
        // 31 gives "Copy Layer 32" and 15 gives "Copy Zone 16".
        int number;
        bool filled;
        QList<Row> rows;
    } cases[] = {
        {"program", QIVmenu::ProgramMenu, 1030, false,
         {{"Copy (1030)  Warm Pad", 1}, {"Rename (1030)  Warm Pad", 6}, {"Load/Write Program from File", 4},
          {"Save (1030)  Warm Pad As...", 3}, {"Add to Program Library", 10}, {"Delete (1030)  Warm Pad", 5},
          {"Info Page(1030)  Warm Pad", 9}}},
        {"program, clipboard filled", QIVmenu::ProgramMenu, 1030, true,
         {{"Copy (1030)  Warm Pad", 1}, {"Paste/Write: Warm Pad            ", 2}, {"Rename (1030)  Warm Pad", 6},
          {"Load/Write Program from File", 4}, {"Save (1030)  Warm Pad As...", 3}, {"Add to Program Library", 10},
          {"Delete (1030)  Warm Pad", 5}, {"Info Page(1030)  Warm Pad", 9}}},
        // An id of one digit, a number the store does not hold: no name.
        {"program 7, empty", QIVmenu::ProgramMenu, 7, false,
         {{"Copy (7)  ", 1}, {"Rename (7)  ", 6}, {"Load/Write Program from File", 4}, {"Save (7)   As...", 3},
          {"Add to Program Library", 10}, {"Delete (7)  ", 5}, {"Info Page(7)  ", 9}}},
        {"multi", QIVmenu::SetupMenu, 1030, false,
         {{"Copy (1030)  Stack", 1}, {"Rename (1030)  Stack", 6}, {"Load/Write Setup from File", 4},
          {"Save (1030)  Stack As...", 3}, {"Delete (1030)  Stack", 5}}},
        {"multi, clipboard filled", QIVmenu::SetupMenu, 1030, true,
         {{"Copy (1030)  Stack", 1}, {"Paste/Write: Stack               ", 2}, {"Rename (1030)  Stack", 6},
          {"Load/Write Setup from File", 4}, {"Save (1030)  Stack As...", 3}, {"Delete (1030)  Stack", 5}}},
        {"layer", QIVmenu::LayerMenu, 0, false,
         {{"Copy Layer 1", 1}, {"Paste Layer From...", 3}, {"Import Layer", 8}, {"Add New Layer", 4},
          {"Remove Layer 1", 5}, {"Initialize Layer 1", 6}}},
        {"layer, clipboard filled", QIVmenu::LayerMenu, 31, true,
         {{"Copy Layer 32", 1}, {"Paste Layer Warm Pad", 2}, {"Paste-add Layer Warm Pad", 7}, {"Paste Layer From...", 3},
          {"Import Layer", 8}, {"Add New Layer", 4}, {"Remove Layer 32", 5}, {"Initialize Layer 32", 6}}},
        {"zone", QIVmenu::ZoneMenu, 0, false,
         {{"Copy Zone 1", 1}, {"Paste Zone From", 9}, {"Import Zone", 8}, {"Add New Zone ", 5}, {"Remove Zone 1", 4}}},
        {"zone, clipboard filled", QIVmenu::ZoneMenu, 15, true,
         {{"Copy Zone 16", 1}, {"Paste Zone Lead", 2}, {"Paste-Add Zone ", 6}, {"Paste Zone From", 9},
          {"Import Zone", 8}, {"Add New Zone ", 5}, {"Remove Zone 16", 4}}},
        {"no such menu", QStringLiteral("Chain Menu"), 1, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearClipboards();
        if (c.filled)
            fillClipboards();
        midi.clearSent();
        // Reset for each case, because a program or multi menu sets it and the following layer or
        // zone case would otherwise see it still true.
        KMAIN_Module::NoDump = false;
        menu().ShowMenu(c.menu, c.number);
        EXPECT_EQ(rows(), c.rows);
        // For the unknown menu name this is 0: the window still appears, with an empty list.
        EXPECT_EQ(menu().ComInc, c.rows.size());
        EXPECT_TRUE(menu().isVisible());
        // No row is selected until a key moves, so a Return pressed straight away has nothing to
        // run.
        EXPECT_TRUE(menu().ListB->selectedItems().isEmpty());
        // Only the zone menu asks the keyboard, and every time.
        const bool zone = c.menu == QIVmenu::ZoneMenu;
        EXPECT_EQ(midi.sent(), zone ? QList<QByteArray>{ZoneSummaryRequest} : QList<QByteArray>{});
        // The main window's next activation repeats no mode command.
        EXPECT_EQ(KMAIN_Module::NoDump, c.menu == QIVmenu::ProgramMenu || c.menu == QIVmenu::SetupMenu);
    }
    // Each menu started afresh: the texts beyond it are gone.
    EXPECT_TRUE(menu().ComDes[0].isEmpty());
    // Speech follows the event that causes it, so pending events get their turn before silence is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(voice.said.isEmpty()) << "nothing is spoken before the keyboard moves";
}

TEST_F(SpokenMenu, TheWindowIsASmallListWithoutTitleBar)
{
    menu().ShowMenu(QIVmenu::ProgramMenu, 1030);
    EXPECT_EQ(menu().windowTitle(), QStringLiteral("Menu"));
    EXPECT_EQ(menu().size(), QSize(300, 300));
    EXPECT_TRUE(menu().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(menu().ListB->geometry(), QRect(0, 0, 300, 300));
    EXPECT_EQ(menu().ListB->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(menu().Timer1->isActive());

    // With the variable set to a folder, a picture of the menu is saved there for viewing. Nothing
    // is checked in this part, and without the variable it is skipped.
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, 1030);
        menu().ShowMenu(QIVmenu::ProgramMenu, 1030);
        // The clipboard is filled, so two presses select the second row, the paste entry.
        QTest::keyClick(menu().ListB, Qt::Key_Down);
        QTest::keyClick(menu().ListB, Qt::Key_Down);
        menu().grab().save(folder + QStringLiteral("/QIVmenu_program.png"));
    }
}

TEST_F(SpokenMenu, TheKeyboardSpeaksEachRowItMovesOntoFromTheFirst)
{
    menu().ShowMenu(QIVmenu::SetupMenu, 1030);
    QListWidget* list = menu().ListB;
    const QStringList expected = {"Copy (1030)  Stack", "Rename (1030)  Stack", "Load/Write Setup from File",
                                  "Rename (1030)  Stack"};
    // Three steps down and one up: rows 1, 2, 3 and then 2 again, which is why "Rename" stands
    // twice in the expected list.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        const qsizetype before = voice.said.size();
        QTest::keyClick(list, key);
        // The next key waits until this row has been spoken. Keys sent without a pause could leave
        // a row unspoken because the next one had already replaced it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return voice.said.size() > before; }));
    }
    EXPECT_EQ(voice.said, expected);
    // A row spoken anew when the list gets the focus back: the last text
    // spoken is not repeated, so another comes between.
    Speech_Module::Talk(QStringLiteral("elsewhere"));
    // Four rows and "elsewhere" make five. The sixth has to come from the focus returning to the
    // list, with no key pressed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return voice.said.size() == 5; }));
    list->clearFocus();
    menu().activateWindow();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return voice.said.size() == 6; }));
    EXPECT_EQ(voice.said.last(), QStringLiteral("Rename (1030)  Stack"));
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(SpokenMenu, ReturnRunsTheEntryAndTheWindowClosesAfterTheQuestion)
{
    // Queued before run, because the question is put and answered while the Return key is being
    // handled.
    dialogs.answers = {Dialogs::Cancel};
    run(QIVmenu::ProgramMenu, 1030, "Delete (1030)  Warm Pad");
    // The program delete asks first; cancelled, nothing goes out.
    EXPECT_EQ(dialogs.asked, QStringList{"Delete Program: 1030   Warm Pad?"});
    // MenuIndex keeps the command code of the entry that ran: 5 for Delete, although it is the
    // sixth row.
    EXPECT_EQ(menu().MenuIndex, 5);
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_TRUE(store().Program[1030].OK());
    // The close is a single shot 100 ms after the handler returned.
    ASSERT_TRUE(QIVmenu::existing());
    EXPECT_TRUE(menu().Timer1->isActive());
    EXPECT_TRUE(menu().Timer1->isSingleShot());
    EXPECT_EQ(menu().Timer1->interval(), 100);
    EXPECT_TRUE(closed());

    // A double click runs the selected row as Return does.
    menu().ShowMenu(QIVmenu::ProgramMenu, 1030);
    // The earlier window has closed, so this is a new one, and the search begins again without a
    // selection.
    moveTo("Info Page(1030)  Warm Pad");
    QListWidget* list = menu().ListB;
    EXPECT_TRUE(menu().isVisible());
    doubleClick(*list, list->visualItemRect(list->currentItem()).center());
    EXPECT_EQ(menu().MenuIndex, 9);
    ASSERT_NE(VinfoP::existing(), nullptr);
    EXPECT_TRUE(VinfoP::existing()->isVisible());
    EXPECT_TRUE(closed());
}

// An entry whose window stays open after its box or file dialog (a save
// cancelled leaves the program arrangement window open) hands the keys to
// that window, which says its name, and says it again each time it becomes
// active (Alt+Tab back to it); the menu gives the front end nothing back.
TEST_F(SpokenMenu, AWindowAnEntryLeavesOpenTakesTheKeysAndSaysItsName)
{
    // Stands in for the front end's window. It is active before the menu opens, so it would be the
    // natural place for the keys to return to when the menu closes.
    QWidget frontEnd;
    frontEnd.setWindowTitle(QStringLiteral("NQ4 for QIV"));
    frontEnd.show();
    frontEnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frontEnd));
    menu().ShowMenu(QIVmenu::ProgramMenu, 1030);
    moveTo("Save (1030)  Warm Pad As...");
    const auto saidFrom = [this](qsizetype from) { return voice.said.mid(from); };
    // Marks where the speech of this step begins, so a name spoken earlier does not count.
    qsizetype from = voice.said.size();
    QTest::keyClick(menu().ListB, Qt::Key_Return);
    ProgramLoader* loader = ProgramLoader::existing();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->isVisible()) << "a save that did not go ahead leaves the window open";
    // Becoming active is left to the event loop and the window system, hence a wait instead of an
    // immediate check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == loader; }))
        << "the keys are not in the window the entry left open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return saidFrom(from).contains("Program Loader"); }))
        << saidFrom(from).join(" | ").toStdString();
    EXPECT_TRUE(closed());

    frontEnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frontEnd));
    // A text equal to the last one spoken is not repeated, so another has to come between the two
    // "Program Loader" announcements. speakPending has it spoken before the mark is taken again.
    Speech_Module::Talk(QStringLiteral("Select Channel"));
    SpokenFeedback::speakPending();
    from = voice.said.size();
    loader->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(loader));
    EXPECT_TRUE(QTest::qWaitFor([&] { return saidFrom(from).contains("Program Loader"); }))
        << "not said as it became active again: " << saidFrom(from).join(" | ").toStdString();
}

TEST_F(SpokenMenu, EscapeAndReturnWithoutARowRunNothing)
{
    menu().ShowMenu(QIVmenu::ZoneMenu, 1);
    // Drops the summary request sent by showing the zone menu, so the empty list checked at the
    // end speaks for the keys alone.
    midi.clearSent();
    QTest::keyClick(menu().ListB, Qt::Key_Return);
    // Running an entry starts this timer to close the window; idle, it shows that Return ran
    // nothing.
    EXPECT_FALSE(menu().Timer1->isActive()) << "no row selected";
    QTest::keyClick(menu().ListB, Qt::Key_Down);
    // A row is selected by now, so this shows that Escape closes the window without running it.
    QTest::keyClick(menu().ListB, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
    EXPECT_EQ(menu().MenuIndex, 0) << "a fresh window: nothing ran";
}

// Table-driven: each case reaches its row by keyboard, presses Return and looks for the handler's
// mark, such as a message sent, a window opened or a question asked. The cases share the global
// state, so what one changes is put back by its check or by the clean-up at the end of the loop.
TEST_F(SpokenMenu, EveryMenuRunsTheMainEditorsHandlerForItsEntry)
{
    using Check = std::function<void()>;
    // The edited multi as it was before the current case, taken anew in the loop. The zone checks
    // below hold it by reference and restore it, so that "Import Zone" after "Add New Zone " again
    // finds four zones and appends zone 5.
    QByteArray multiBefore;
    // With a single layer the add case ends at 2, the imported layer gets index 1, and removing
    // layer 1 is refused.
    Program_Banks_Module::EditedProgram(0)->ProgramLayerNo = 1;
    // A fetch for the clipboard or the library: the reception the progress
    // panel runs.
    const auto fetched = [](int code, int number) {
        // Captured by value: the parameters are gone by the time the loop calls the returned
        // check.
        return [code, number] {
            EXPECT_EQ(std::pair(M_BAR_PN::Last.code, M_BAR_PN::Last.number), std::pair(code, number));
        };
    };
    // "Add New Zone " and "Import Zone" on the second of the four zones: a
    // copy of it becomes zone 5, on channel 5, which no zone plays on, sent
    // as zone 5 and then counted by the base; the editor goes on to zone 5,
    // and the import opens the paste-zone window on it.
    const auto addedCopyOfZone2 = [&](bool pasteWindow) -> Check {
        // The parameter is copied for the same reason, while the test's own variables are held by
        // reference and live until the loop is done.
        return [&, pasteWindow] {
            MultiClass& multi = *Program_Banks_Module::NQ4SET;
            // Zones are indexed from 0, so 1 is the second zone. Apart from the channel byte set
            // in the next line, the new zone must equal it byte for byte.
            QByteArray copy = multi.EXPORT_ZONE(1);
            copy[3] = char(5);
            // The byte before the last is the zone index: 4 for zone 5 here, and 0 for the first
            // zone in the paste case below.
            const QByteArray zoneDump = device_wire::Header + device_wire::bytes({0x0b, 0, 0, 0, 2, 4, 1})
                                        + MIDI_codec_Module::Data_Pack(copy);
            // Right after Return these two messages are all that has gone out; the base and the
            // follow-up requests come from the event loop.
            EXPECT_EQ(midi.sent(), (QList<QByteArray>{ZoneSummaryRequest, zoneDump}));
            EXPECT_EQ(multi.read_ZONE_COUNT(), 5);
            EXPECT_EQ(multi.EXPORT_ZONE(4), copy);
            EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
            // The base, then the requests for the new zone and for the zone
            // summary that lists it, each a moment later (the zone's may wait
            // for the zone timer).
            const QByteArray askZone5 = dumpRequest(11, 0, 0, 2, 4);
            // The summary request is counted to two because the first came from showing the menu.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return midi.sent().contains(askZone5) && midi.sent().count(ZoneSummaryRequest) == 2;
            }));
            // Skips the two messages already checked, leaving the base first and the two requests
            // after it.
            const QList<QByteArray> later = midi.sent().mid(2);
            EXPECT_TRUE(later.value(0).startsWith(device_wire::Header + device_wire::bytes({0x0b, 0, 0, 0, 0, 0, 1})))
                << "the base with the new count";
            QList<QByteArray> asked = later.mid(1);
            // The two requests may go out in either order, depending on the zone timer, so both
            // lists are sorted before they are compared.
            std::sort(asked.begin(), asked.end());
            QList<QByteArray> expected{askZone5, ZoneSummaryRequest};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(asked, expected) << "the new zone and the summary asked for";
            EXPECT_EQ(QIVS_Module::QIVC->ZoneToChoose, 4) << "the summary is to lead to zone 5";
            // The front end object is shared with later cases and tests, so the pending choice is
            // taken back.
            QIVS_Module::QIVC->ZoneToChoose = -1;
            EXPECT_EQ(Declaration_Module::CUR_Zone, 4);
            EXPECT_EQ(WinCopyZone::existing() != nullptr, pasteWindow);
            if (pasteWindow && WinCopyZone::existing()) {
                EXPECT_TRUE(WinCopyZone::existing()->isVisible());
                EXPECT_EQ(WinCopyZone::existing()->ToL, 4);
            }
            multi.OBJ_Set_Multi_Data(multiBefore);
            Declaration_Module::CUR_Zone = 0;
        };
    };
    const struct {
        QString menu;
        int number;
        QString row;
        Check check;
        // Defaults to false, so a case names it just where its row exists only with a filled
        // clipboard.
        bool filled = false;
    } cases[] = {
        {QIVmenu::ProgramMenu, 1030, "Copy (1030)  Warm Pad", fetched(M_BAR_PN::CodeCopyStoredProgram, 1030)},
        {QIVmenu::ProgramMenu, 1030, "Paste/Write: Warm Pad            ",
         [this] {
             // No answer is queued in this test, so the question ends as cancelled and the paste
             // must send nothing.
             EXPECT_EQ(dialogs.asked, QStringList{Win_Manage_Module::PasteQuestion(138, 1030, "Warm Pad")});
             EXPECT_TRUE(midi.sent().isEmpty()) << "cancelled";
         },
         true},
        {QIVmenu::ProgramMenu, 1030, "Add to Program Library", fetched(M_BAR_PN::CodeAddToLibrary, 1030)},
        {QIVmenu::ProgramMenu, 1030, "Rename (1030)  Warm Pad",
         [] {
             ASSERT_TRUE(RenWin::existing());
             EXPECT_EQ(RenWin::existing()->FunctionX, "ProgComRom");
             EXPECT_EQ(RenWin::existing()->PrNo, 1030);
         }},
        {QIVmenu::ProgramMenu, 1030, "Load/Write Program from File",
         [this] {
             // An entry in fileDialogs begins with the dialog's title, up to the first bar.
             // value(0) gives an empty string if no dialog was opened, so the comparison fails
             // without an index error.
             EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0),
                       QStringLiteral("Load RT9 Program Arrangement "));
         }},
        {QIVmenu::ProgramMenu, 1030, "Save (1030)  Warm Pad As...",
         [] { EXPECT_TRUE(windowOpen("ProgramLoader")); }},
        {QIVmenu::SetupMenu, 1030, "Copy (1030)  Stack", fetched(M_BAR_PN::CodeCopyStoredMulti, 1030)},
        {QIVmenu::SetupMenu, 1030, "Load/Write Setup from File",
         [this] {
             EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0),
                       QStringLiteral("Load RT9 Multi Arrangement "));
         }},
        {QIVmenu::SetupMenu, 1030, "Delete (1030)  Stack",
         [this] { EXPECT_EQ(dialogs.asked, QStringList{"Delete Multi 1030   Stack?"}); }},
        {QIVmenu::SetupMenu, 1030, "Rename (1030)  Stack",
         [] {
             ASSERT_TRUE(RenWin::existing());
             EXPECT_EQ(RenWin::existing()->FunctionX, "SetupRom");
             EXPECT_EQ(RenWin::existing()->PrNo, 1030);
         }},
        // The layer of the current channel's program.
        {QIVmenu::LayerMenu, 0, "Copy Layer 1", fetched(M_BAR_PN::CodeCopyLayer, 0)},
        {QIVmenu::LayerMenu, 0, "Add New Layer",
         [this] {
             EXPECT_EQ(Program_Banks_Module::EditedProgram(0)->ProgramLayerNo, 2);
             EXPECT_FALSE(midi.sent().isEmpty());
             // Back to one layer, since the import case further down expects its new layer at
             // index 1.
             Program_Banks_Module::EditedProgram(0)->ProgramLayerNo = 1;
         }},
        {QIVmenu::LayerMenu, 0, "Import Layer",
         [] {
             ASSERT_TRUE(WinCopyLayer::existing());
             EXPECT_TRUE(WinCopyLayer::existing()->isVisible());
             EXPECT_EQ(WinCopyLayer::existing()->ToL, 1) << "on the layer appended";
             Program_Banks_Module::EditedProgram(0)->ProgramLayerNo = 1;
         }},
        {QIVmenu::LayerMenu, 0, "Remove Layer 1",
         [this] { EXPECT_EQ(dialogs.messages, QStringList{"Layer 1 cannot be removed!"}); }},
        {QIVmenu::LayerMenu, 0, "Paste Layer From...",
         [] {
             ASSERT_TRUE(WinCopyLayer::existing());
             EXPECT_TRUE(WinCopyLayer::existing()->isVisible());
             EXPECT_EQ(WinCopyLayer::existing()->ToL, 0);
         }},
        // The zone menu's entries come after its summary request.
        {QIVmenu::ZoneMenu, 1, "Copy Zone 2",
         [this] {
             // Index 1 is the second zone, the one the menu was opened for.
             EXPECT_EQ(midi.sent(), (QList<QByteArray>{ZoneSummaryRequest, dumpRequest(11, 0, 0, 2, 1)}));
             EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
         }},
        // The clipboard's zone replaces the current zone and is sent.
        {QIVmenu::ZoneMenu, 1, "Paste Zone Lead",
         [this] {
             // The menu is opened for zone 2, but the target is the current zone, CUR_Zone, which
             // is 0 here. That is why the expected message carries index 0 and not 1.
             const QByteArray zone = multi_image::zoneSection(CopiedZone, false);
             // The zone's program then follows on its channel.
             EXPECT_EQ(midi.sent().mid(0, 2), (QList<QByteArray>{ZoneSummaryRequest,
                                                                device_wire::Header + device_wire::bytes({0x0b, 0, 0, 0, 2, 0, 1})
                                                                    + MIDI_codec_Module::Data_Pack(zone)}));
             EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
         },
         true},
        {QIVmenu::ZoneMenu, 1, "Remove Zone 2",
         [this] {
             // The multi has exactly four zones, so the removal is refused with a message, and the
             // change flag is set even so.
             EXPECT_EQ(dialogs.messages, QStringList{"Zone 2 cannot be removed! A multi keeps at least 4 zones."});
             EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
         }},
        {QIVmenu::ZoneMenu, 2, "Paste Zone From",
         [] {
             ASSERT_TRUE(WinCopyZone::existing());
             EXPECT_EQ(WinCopyZone::existing()->ToL, 2);
             EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
         }},
        {QIVmenu::ZoneMenu, 1, "Add New Zone ", addedCopyOfZone2(false)},
        {QIVmenu::ZoneMenu, 1, "Import Zone", addedCopyOfZone2(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.fileDialogs.clear();
        midi.clearSent();
        // Several checks expect true, which has to come from the case itself and not from one
        // before it.
        Win_Manage_Module::SetupHasChanged = false;
        clearClipboards();
        if (c.filled)
            fillClipboards();
        multiBefore = Program_Banks_Module::NQ4SET->DATA;
        run(c.menu, c.number, c.row);
        // The check comes before the wait for closing, so it sees the state the handler left
        // behind.
        c.check();
        // Waiting here gives the next case a new window instead of one whose closing timer is
        // still running.
        EXPECT_TRUE(closed());
        // A zone job the case started, which no keyboard answers here.
        RecMLT::Close();
        // Several checks ask whether a window exists. "Paste Zone From" leaves WinCopyZone open,
        // and "Add New Zone " right after it requires that there is none.
        delete RenWin::existing();
        delete WinCopyLayer::existing();
        delete WinCopyZone::existing();
        delete ProgramLoader::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SpokenMenu, AnotherWindowTakingTheFocusOnlyHidesTheMenu)
{
    menu().ShowMenu(QIVmenu::LayerMenu, 0);
    // The menu has to be active first; a window that never had the focus cannot lose it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu()));
    QWidget other;
    other.show();
    other.activateWindow();
    // The wait ends whether the menu is hidden or gone, and the next line tells the two apart.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QIVmenu::existing() || !QIVmenu::existing()->isVisible(); }));
    ASSERT_NE(QIVmenu::existing(), nullptr) << "hidden, not closed";
    QIVmenu* hidden = QIVmenu::existing();
    menu().ShowMenu(QIVmenu::ZoneMenu, 3);
    // The hidden window is used again: same address, refilled for the zone menu, with index 3
    // shown as "Copy Zone 4".
    EXPECT_EQ(&menu(), hidden);
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(rows().first(), (Row{"Copy Zone 4", 1}));
}

// The menus against the keyboard emulator.
class SpokenMenuOnKeyboard : public SpokenMenu {
protected:
    // The base constructor has already run and set the long timeout. Here the emulator answers, so
    // the timeout drops to 50 ms and a dropped reply is reported within the test.
    SpokenMenuOnKeyboard()
    {
        midi.openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
        // Clears messages and waiting requests left from earlier, which could otherwise be taken
        // for the emulator's answers.
        NQ4_MIDI_Module::MIDImex.clear();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        emulator.attach(midi);
        FIFOClass::AnswerTimeoutMs = 50;
    }
    ~SpokenMenuOnKeyboard() override { FIFOClass::AnswerTimeoutMs = period_; }

    rt9emu::Emulator emulator;

private:
    // Initialised after the base constructor has finished, so it holds 60000. The destructors then
    // step back in turn: this class restores 60000 and the base restores the value from before the
    // test.
    const int period_ = FIFOClass::AnswerTimeoutMs;
};

// The zone menu's summary request: the answer refills the front end's zone
// rows; a lost one is told once and waits for nothing.
TEST_F(SpokenMenuOnKeyboard, AZoneSummaryRefillsTheZoneRowsAndALostOneIsToldOnce)
{
    QivClass& tree = *QIVS_Module::QIVC;
    // A marker no answer would produce, so any change of the list shows that the summary arrived.
    tree.SetupZoneRows = {"stale"};
    menu().ShowMenu(QIVmenu::ZoneMenu, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.SetupZoneRows != QStringList{"stale"}; }));
    // Waits 150 ms, three timeouts, so that a wrongly reported loss would have time to appear.
    QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Lost, twice over: the second request takes over the first one's
    // watch, and the rows keep what they held.
    const QStringList rowsBefore = tree.SetupZoneRows;
    // Set again before each menu, so that both requests go unanswered.
    emulator.faults.dropNextReply = true;
    menu().ShowMenu(QIVmenu::ZoneMenu, 0);
    emulator.faults.dropNextReply = true;
    menu().ShowMenu(QIVmenu::ZoneMenu, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.isEmpty(); }));
    // Leaves time for a second message; the comparison below accepts exactly one.
    QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
    EXPECT_EQ(dialogs.messages, QStringList{QIVS_Module::ZoneSummaryLost});
    // On an empty list the index is -1, for which value gives an empty string, so the check fails
    // instead of crashing.
    EXPECT_EQ(voice.said.value(voice.said.size() - 1), QIVS_Module::ZoneSummaryLost);
    EXPECT_EQ(tree.SetupZoneRows, rowsBefore);
    // The menu still works.
    ASSERT_TRUE(QIVmenu::existing());
    run(QIVmenu::ZoneMenu, 1, "Copy Zone 2");
    EXPECT_EQ(menu().MenuIndex, 1);
}

// A stored multi's summary answers none of the front end's requests: the
// zone rows keep the edited multi's, and the unanswered request is told once.
TEST_F(SpokenMenuOnKeyboard, AStoredMultisSummaryLeavesTheZoneRowsAndTheRequestIsToldOnce)
{
    QivClass& tree = *QIVS_Module::QIVC;
    tree.SetupZoneRows = {"Zone 1 Held"};
    // The menu's own request gets no reply, so the summary delivered by hand below is the one
    // thing that could be mistaken for its answer.
    emulator.faults.dropNextReply = true;
    menu().ShowMenu(QIVmenu::ZoneMenu, 0);
    // Read byte by byte this is 0, 5, 36, 60, 2, the values awaited in ZoneSum[0] below.
    const QByteArray zone = QByteArray::fromHex("0005243c02");
    // The payload is a count of one, the packed zone and 0xF7, the byte that ends a MIDI system
    // exclusive message.
    midi.deliverFromInstrument(device_wire::dumpReply(11, 12, 32, 3, 0, 1,
                                                      QByteArray(1, char(1)) + MIDI_codec_Module::Data_Pack(zone) +
                                                          QByteArray(1, char(0xF7))));
    ASSERT_TRUE(QTest::qWaitFor([] {
        // Waiting for this first proves that the summary was received and handled, so the
        // unchanged zone rows at the end mean it was passed over there and not that it never
        // arrived.
        return ZoneArrayCont::ZoneArr().ZoneSum[0].Values == QList<int>{0, 5, 36, 60, 2};
    })) << "the main window's strip shows it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.isEmpty(); }));
    QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
    EXPECT_EQ(dialogs.messages, QStringList{QIVS_Module::ZoneSummaryLost});
    EXPECT_EQ(tree.SetupZoneRows, QStringList{"Zone 1 Held"});
}

TEST_F(SpokenMenuOnKeyboard, DeleteRemovesTheUserProgramFromTheKeyboardOnceItAgrees)
{
    // The emulator has to hold the program as well, or there would be nothing for it to delete and
    // the last checks would prove nothing.
    emulator.keyboard().store({2, 1030, 0, 0, 0}, QByteArray("Warm Pad").leftJustified(18, '\0'));
    dialogs.answers = {Dialogs::Yes};
    run(QIVmenu::ProgramMenu, 1030, "Delete (1030)  Warm Pad");
    EXPECT_EQ(dialogs.asked, QStringList{"Delete Program: 1030   Warm Pad?"});
    // Checked straight after Return: the Yes has only sent the request, and the local entry stays
    // until the emulator's answer has been handled by the event loop.
    EXPECT_TRUE(store().Program[1030].OK()) << "not before the keyboard has answered";
    EXPECT_TRUE(closed());
    // The menu has closed by now, so the removal does not depend on its window still being there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store().Program[1030].OK(); }));
    EXPECT_FALSE(emulator.keyboard().isUserObject(2, 1030));
    // The Yes is heard to have taken once the keyboard has deleted it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return voice.said.contains("Deleted Program: 1030   Warm Pad"); }))
        << voice.said.join(" | ").toStdString();
}

} // namespace qiv_menu
