/*
 * Drives the preferences window as a user would and checks it against two global arrays,
 * Pref_Control and Pref_StartUp, which hold the settings while the editor runs. The window loads
 * its controls from the arrays when it is opened, brought up again or activated, and a changed
 * control goes straight back into its entry. The cases cover both directions, the layout, the ways
 * to close, and the round trip through the settings file. Since the arrays and the window outlive
 * a single case, the fixture clears them before and after, and cases that loop over rows close the
 * window and flush its deletion between rows.
 */
#include "app/ui/PrefWin.h"

#include "app/MacModule.h"
#include "app/ui/App.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/KMAIN.h"
#include "support/ScriptedSeams.h"
#include "support/ShellFixture.h"
#include "support/TempFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Win_Manage_Module::Pref_Control;
using Win_Manage_Module::Pref_StartUp;

// Closing the window only queues its deletion, and a test body runs no event loop that would carry
// it out. Sending the queued deletions here, for every receiver, makes PrefWin::existing() null
// again, so that the next opening builds a new window.
void flushDeletedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The cases reach the window by its controls' object names and compare what it shows with the two
// arrays. SetUp and TearDown are also called by hand from cases that need a fresh state for each
// row.
class PrefWinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // As start-up leaves the arrays before the settings file is read.
        Pref_Control = {};
        Pref_StartUp = {};
        // Entry 0 is a direction and not a list index: 1 means scroll down to increase, and 0
        // would already show as scroll up. It is therefore the one entry whose default is not 0.
        Pref_Control[0] = 1;
    }
    void TearDown() override
    {
        if (PrefWin* window = PrefWin::existing())
            window->close();
        // Closing the main window ends the editor; the next case starts as a
        // fresh process does, with no main window (a hidden one would still
        // be activated and send the mode command among another test's
        // messages).
        CloseEveryWindow();
        App::Reset();
        // Comes after both closings, so that the deletions they queued happen in this case and not
        // in the next one.
        flushDeletedWindows();
        Pref_Control = {};
        Pref_StartUp = {};
    }

    // Opens the window through the menu command, so the arrays must hold the wanted values before
    // the call. The reference stays good after close(), which only hides the window and queues its
    // deletion, but not after flushDeletedWindows().
    PrefWin& open()
    {
        App::Dispatch(QStringLiteral("FilePreferences"));
        PrefWin* window = PrefWin::existing();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Searches the whole tree below the window, so a control is found on whichever tab it sits.
    // Both name and type must match; asking for QWidget accepts a control of any kind. It is
    // static so that lambdas without captures can call it.
    template <typename T>
    static T* control(PrefWin& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QComboBox* combo(PrefWin& window, const char* name) { return control<QComboBox>(window, name); }
    static QCheckBox* box(PrefWin& window, const char* name) { return control<QCheckBox>(window, name); }
    // What the window shows: each combo box's text and each check box's state.
    static QStringList shown(PrefWin& window)
    {
        // Gives "name=text" entries, the five combo boxes first and then the two check boxes,
        // whatever their tabs. A combo box with no current item adds an empty text, such as
        // "ECcom1=", which the case on odd stored values looks for.
        QStringList texts;
        for (const char* name : {"ECcom0", "ECcom1", "ECcom2", "SUCom0", "VMcom0"})
            texts << QStringLiteral("%1=%2").arg(QLatin1String(name), combo(window, name)->currentText());
        for (const char* name : {"SUBox1", "SUBox2"})
            texts << QStringLiteral("%1=%2").arg(QLatin1String(name), box(window, name)->isChecked() ? "on" : "off");
        return texts;
    }
};

TEST_F(PrefWinTest, LayoutCaptionsAndListsAreTheWindowsOwn)
{
    PrefWin& window = open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(window.size(), QSize(492, 311));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window.isModal());

    auto* tabs = control<QTabWidget>(window, "TabPanel1");
    EXPECT_EQ(tabs->geometry(), QRect(20, 14, 452, 269));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Editor Controls"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Start up and Exit"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Qiv Controls"));
    EXPECT_EQ(tabs->currentIndex(), 0);

    auto* ok = control<QPushButton>(window, "PushButton1");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->geometry(), QRect(361, 286, 80, 18));
    EXPECT_FALSE(ok->isDefault());

    // A label or check box is checked by its caption and a combo box by its items. A hidden row
    // must stay invisible even while its own tab is in front.
    const struct {
        const char* name;
        int tab;
        QRect place;
        QString caption; // label or check box
        QStringList items; // combo box
        bool hidden;
    } rows[] = {
        {"ST4", 0, {43, 79, 201, 20}, "Mouse wheel value adjustment:", {}, false},
        {"ECcom0", 0, {256, 79, 202, 20}, {}, {"Scroll Down to Increase values", "Scroll Up to Increase values"}, false},
        {"ST5", 0, {43, 111, 201, 20}, "Parameter label-slider resolution:", {}, false},
        {"ECcom1", 0, {256, 110, 74, 20}, {}, {"1", "2", "3", "4", "5"}, false},
        {"ST7", 0, {43, 143, 201, 20}, "Knob Value adjustment:", {}, false},
        {"ECcom2", 0, {256, 143, 202, 20}, {}, {"Vertical", "Circular"}, false},
        {"ST6", 1, {39, 66, 166, 20}, "Editor start screen:           ", {}, true},
        {"SUCom0", 1, {217, 66, 202, 20}, {}, {"Setup Bank Window", "Program Bank Window"}, true},
        {"SUBox1", 1, {39, 98, 252, 20}, "Check for USB MIDI and connect", {}, false},
        {"SUBox2", 1, {39, 130, 252, 20}, "Prompt on exit", {}, false},
        {"ST8", 2, {44, 71, 201, 20}, "To change parameter values use:", {}, false},
        {"VMcom0", 2, {257, 70, 173, 20}, {}, {"List Box", "Autocomplete Combo"}, false},
    };
    // Controls on a tab page are visible only while that page is in front, so all twelve rows are
    // checked on each of the three tabs. ST4, for one, must be visible at tab 0 and not at tabs 1
    // and 2, while SUCom0 must be visible at none.
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            auto* widget = control<QWidget>(window, row.name);
            // Positions are in window coordinates.
            EXPECT_EQ(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()), row.place);
            EXPECT_EQ(widget->isVisible(), row.tab == tab && !row.hidden) << "tab " << tab;
            if (auto* label = qobject_cast<QLabel*>(widget))
                EXPECT_EQ(label->text(), row.caption);
            if (auto* check = qobject_cast<QCheckBox*>(widget)) {
                EXPECT_EQ(check->text(), row.caption);
                EXPECT_EQ(check->font().pixelSize(), 11);
            }
            if (auto* list = qobject_cast<QComboBox*>(widget)) {
                QStringList items;
                for (int i = 0; i < list->count(); ++i)
                    items << list->itemText(i);
                EXPECT_EQ(items, row.items);
                EXPECT_FALSE(list->isEditable());
                EXPECT_EQ(list->font().pixelSize(), 12);
            }
        }
    }
}

TEST_F(PrefWinTest, WithoutASettingsFileShowsTheDefaults)
{
    // Must exist before the settings are read, so that the read looks in an empty temporary folder
    // and finds no settings file.
    TempFolders folders;
    MacModule::INI_FILE = QLatin1String(MacModule::SettingsFileName);
    MacModule::ReadWriteIni(QStringLiteral("R"));
    PrefWin& window = open();
    // Follows from entry 0 of Pref_Control being 1 and all other entries 0. SUBox2 is on because
    // its entry is stored the other way round: 0 means that the exit is asked about.
    EXPECT_EQ(shown(window), QStringList({"ECcom0=Scroll Down to Increase values", "ECcom1=1", "ECcom2=Vertical",
                                          "SUCom0=Setup Bank Window", "VMcom0=List Box", "SUBox1=off", "SUBox2=on"}));
}

TEST_F(PrefWinTest, EveryChangeIsStoredAtOnce)
{
    enum Act { Choose, Click };
    // The wheel list stores 1 or -1, the other lists store the index of the item, so resolution
    // "4" is stored as 3. SUBox1 stores 1 when ticked, SUBox2 stores 0 when ticked. Index -1
    // clears the choice and must leave the entry alone. In each Choose row the starting value
    // selects another item than the one chosen, because a combo box reports nothing when its index
    // stays the same.
    const struct {
        const char* what;
        const char* control;
        Act act;
        int index; // item chosen (Choose only)
        std::array<int, 11>* array;
        int entry;
        int before;
        int after;
    } rows[] = {
        {"scroll up", "ECcom0", Choose, 1, &Pref_Control, 0, 1, -1},
        {"scroll down", "ECcom0", Choose, 0, &Pref_Control, 0, -1, 1},
        {"resolution 4", "ECcom1", Choose, 3, &Pref_Control, 1, 0, 3},
        {"resolution 1", "ECcom1", Choose, 0, &Pref_Control, 1, 4, 0},
        {"circular", "ECcom2", Choose, 1, &Pref_Control, 2, 0, 1},
        {"vertical", "ECcom2", Choose, 0, &Pref_Control, 2, 1, 0},
        {"program bank", "SUCom0", Choose, 1, &Pref_StartUp, 0, 0, 1},
        {"autocomplete", "VMcom0", Choose, 1, &Pref_Control, 3, 0, 1},
        {"list box", "VMcom0", Choose, 0, &Pref_Control, 3, 1, 0},
        {"no item chosen", "ECcom1", Choose, -1, &Pref_Control, 1, 2, 2},
        {"no item chosen (wheel)", "ECcom0", Choose, -1, &Pref_Control, 0, -1, -1},
        {"tick USB", "SUBox1", Click, 0, &Pref_StartUp, 1, 0, 1},
        {"clear USB", "SUBox1", Click, 0, &Pref_StartUp, 1, 1, 0},
        {"clear prompt", "SUBox2", Click, 0, &Pref_StartUp, 2, 0, 1},
        {"tick prompt", "SUBox2", Click, 0, &Pref_StartUp, 2, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The framework calls SetUp once per case, not per row, so the entry changed by the row
        // before is cleared here.
        SetUp();
        (*row.array)[row.entry] = row.before;
        PrefWin& window = open();
        // Copied after the window has opened, so that the comparison below shows the effect of
        // this one control alone.
        const auto otherControl = Pref_Control;
        const auto otherStartUp = Pref_StartUp;
        if (row.act == Choose) {
            combo(window, row.control)->setCurrentIndex(row.index);
        } else {
            auto* check = box(window, row.control);
            // A simulated click needs a visible check box, and both boxes are on the second tab.
            // Choosing an item by index works on a hidden combo box too, so the other branch
            // selects no tab.
            control<QTabWidget>(window, "TabPanel1")->setCurrentIndex(1);
            // The point lies 8 pixels from the left edge and halfway down, at the tick mark's end
            // of the box. Without a point the click would go to the middle of a box 252 pixels
            // wide, which may lie beyond its caption.
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        }
        EXPECT_EQ((*row.array)[row.entry], row.after);
        // Nothing else changes.
        auto expectedControl = otherControl, expectedStartUp = otherStartUp;
        // Comparing addresses tells which array the row belongs to; only that copy gets the
        // expected change, and the other must come out equal as a whole.
        if (row.array == &Pref_Control)
            expectedControl[row.entry] = row.after;
        else
            expectedStartUp[row.entry] = row.after;
        EXPECT_EQ(Pref_Control, expectedControl);
        EXPECT_EQ(Pref_StartUp, expectedStartUp);
        window.close();
        flushDeletedWindows();
    }
}

TEST_F(PrefWinTest, TypedTextThatIsNoItemChangesNothing)
{
    // The list runs from "1" to "5", so the stored 2 shows "3". No item begins with "x" or "9",
    // and the choice stays; typing "5" selects the item at index 4, and 4 is stored.
    const struct {
        const char* typed;
        int stored;
        const char* shown;
    } rows[] = {
        {"x9", 2, "3"},
        {"5", 4, "5"}, // an item of the list is a choice from it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        Pref_Control[1] = 2;
        PrefWin& window = open();
        QComboBox* resolution = combo(window, "ECcom1");
        resolution->setFocus();
        QTest::keyClicks(resolution, QLatin1String(row.typed));
        EXPECT_EQ(Pref_Control[1], row.stored);
        EXPECT_EQ(resolution->currentText(), QLatin1String(row.shown));
        window.close();
        flushDeletedWindows();
    }
}

// A settings file edited by hand may hold values no control offers. The window
// shows the nearest meaning it can and never writes them back by itself.
TEST_F(PrefWinTest, OddStoredValuesAreShownAndLeftAsTheyAre)
{
    // The entries not written out are 0. Entries 0 to 3 of control feed ECcom0, ECcom1, ECcom2 and
    // VMcom0; entries 0 to 2 of startUp feed SUCom0, SUBox1 and SUBox2. An index outside its list
    // leaves the box blank, as the 2 does in the two-item ECcom2, but VMcom0 shows its second item
    // for 9 and -1 alike. SUBox1 is on for 5 and -3, SUBox2 for -1 but not for 2.
    const struct {
        const char* what;
        std::array<int, 11> control;
        std::array<int, 11> startUp;
        QStringList shown;
    } rows[] = {
        {"wheel step 0, everything else out of range",
         {0, 7, 2, 9},
         {3, 5, -1},
         {"ECcom0=Scroll Up to Increase values", "ECcom1=", "ECcom2=", "SUCom0=", "VMcom0=Autocomplete Combo",
          "SUBox1=on", "SUBox2=on"}},
        {"wheel step 2, negative indices",
         {2, -1, -1, -1},
         {-1, -3, 2},
         {"ECcom0=Scroll Up to Increase values", "ECcom1=", "ECcom2=", "SUCom0=", "VMcom0=Autocomplete Combo",
          "SUBox1=on", "SUBox2=off"}},
        {"the last item of each list",
         {-1, 4, 1, 1},
         {1, 1, 1},
         {"ECcom0=Scroll Up to Increase values", "ECcom1=5", "ECcom2=Circular", "SUCom0=Program Bank Window",
          "VMcom0=Autocomplete Combo", "SUBox1=on", "SUBox2=off"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Pref_Control = row.control;
        Pref_StartUp = row.startUp;
        PrefWin& window = open();
        EXPECT_EQ(shown(window), row.shown);
        for (const char* name : {"ECcom1", "ECcom2", "SUCom0"}) {
            // The list is searched for the whole entry, so "ECcom1=" matches only a blank box and
            // "ECcom1=5" is passed over. The index of -1 then proves that nothing is selected, not
            // that an item with an empty text is.
            if (shown(window).contains(QStringLiteral("%1=").arg(QLatin1String(name))))
                EXPECT_EQ(combo(window, name)->currentIndex(), -1) << name;
        }
        // Activating the window again reloads, and still stores nothing.
        QEvent activate(QEvent::WindowActivate);
        // Loading sets the combo boxes from code, and a change made from code is stored just like
        // a user's, as the case on stored changes shows. A load that let this through would turn a
        // wheel step of 0, shown as scroll up, into -1.
        QApplication::sendEvent(&window, &activate);
        EXPECT_EQ(Pref_Control, row.control);
        EXPECT_EQ(Pref_StartUp, row.startUp);
        window.close();
        flushDeletedWindows();
    }
}

TEST_F(PrefWinTest, AnEditedSettingsFileSurvivesOpeningTheWindow)
{
    TempFolders folders;
    MacModule::INI_FILE = QLatin1String(MacModule::SettingsFileName);
    QStringList lines;
    for (int i = 0; i < 55; ++i)
        lines << QStringLiteral("0");
    lines[12] = "3";  // start screen out of range
    lines[14] = "-2"; // exit entry below 0: asks nothing, shown ticked
    lines[22] = "0";  // wheel step 0
    lines[23] = "9";  // resolution out of range
    folders.writePref(QLatin1String(MacModule::SettingsFileName), lines.join('\n').toLatin1() + '\n');
    MacModule::ReadWriteIni(QStringLiteral("R"));
    // Stops the case if the odd value never reached the array, since the checks after it would
    // then prove nothing.
    ASSERT_EQ(Pref_StartUp[2], -2);

    PrefWin& window = open();
    EXPECT_TRUE(box(window, "SUBox2")->isChecked());
    window.close();
    flushDeletedWindows();
    // The file is written from the arrays, so anything the window stored merely by being opened
    // would show up in the lines compared below.
    MacModule::ReadWriteIni(QStringLiteral("W"));

    const QList<QByteArray> written = folders.readPref(QLatin1String(MacModule::SettingsFileName)).split('\n');
    ASSERT_GT(written.size(), 31);
    EXPECT_EQ(written[12], "3");
    EXPECT_EQ(written[14], "-2");
    EXPECT_EQ(written[22], "0");
    EXPECT_EQ(written[23], "9");
}

TEST_F(PrefWinTest, BothMenuItemsBringTheSameWindowWithCurrentValues)
{
    App::Dispatch(QStringLiteral("FilePreferences"));
    PrefWin* first = PrefWin::existing();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(combo(*first, "ECcom2")->currentText(), QStringLiteral("Vertical"));

    // Changed elsewhere (the speaking front end's own menu sets entry 3).
    Pref_Control[2] = 1;
    // The open window does not follow the arrays by itself; it shows these two changes only once
    // the next menu command brings it up and reloads it.
    Pref_Control[3] = 1;
    App::Dispatch(QStringLiteral("HelpVersion"));
    EXPECT_EQ(PrefWin::existing(), first);
    EXPECT_EQ(combo(*first, "ECcom2")->currentText(), QStringLiteral("Circular"));
    EXPECT_EQ(combo(*first, "VMcom0")->currentText(), QStringLiteral("Autocomplete Combo"));

    App::Dispatch(QStringLiteral("FilePreferences"));
    EXPECT_EQ(PrefWin::existing(), first);
}

TEST_F(PrefWinTest, EveryActivationReloadsFromTheArrays)
{
    PrefWin& window = open();
    Pref_Control[0] = -1;
    Pref_StartUp[1] = 1;
    // Sent straight to the window, so the case does not depend on the desktop giving it the focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(combo(window, "ECcom0")->currentText(), QStringLiteral("Scroll Up to Increase values"));
    EXPECT_TRUE(box(window, "SUBox1")->isChecked());
}

TEST_F(PrefWinTest, OkEscAndTheCloseBoxDiscardTheWindow)
{
    // Esc is tried in a combo box as well, because the key goes to the focused control first and
    // must still close the window from there.
    const struct {
        const char* what;
        std::function<void(PrefWin&)> close;
    } rows[] = {
        {"OK", [](PrefWin& w) { QTest::mouseClick(control<QPushButton>(w, "PushButton1"), Qt::LeftButton); }},
        {"Esc on the window", [](PrefWin& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Esc in a combo box", [](PrefWin& w) { QTest::keyClick(combo(w, "ECcom1"), Qt::Key_Escape); }},
        {"close box", [](PrefWin& w) { w.close(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PrefWin& window = open();
        // A later opening starts on the first tab again.
        control<QTabWidget>(window, "TabPanel1")->setCurrentIndex(2);
        row.close(window);
        flushDeletedWindows();
        // Null only because the deletion was flushed. The first tab being in front after the next
        // opening then shows that the window was built anew and not merely shown again.
        EXPECT_EQ(PrefWin::existing(), nullptr);
        PrefWin& again = open();
        EXPECT_EQ(control<QTabWidget>(again, "TabPanel1")->currentIndex(), 0);
        again.close();
        flushDeletedWindows();
    }
}

TEST_F(PrefWinTest, KeysAreReportedAsNotHandled)
{
    PrefWin& window = open();
    // A key event starts out accepted, so finding it not accepted afterwards means that the window
    // passed it on.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&window, &letter);
    EXPECT_FALSE(letter.isAccepted());
    EXPECT_TRUE(window.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(escape.isAccepted());
    // Esc closes the window although the event is reported as not handled. The window can still be
    // asked here because its queued deletion has not been flushed.
    EXPECT_FALSE(window.isVisible());
}

// The exit question follows the box at once, and only an entry of exactly 0
// asks, though any entry up to 0 shows the box ticked.
TEST_F(PrefWinTest, PromptOnExitDecidesTheExitQuestion)
{
    // A click turns the stored value round before the main window is closed: 0 becomes 1 and asks
    // nothing, 1 becomes 0 and asks. The last row keeps -1, which shows the box ticked and still
    // asks nothing.
    const struct {
        const char* what;
        int stored;
        bool click;
        bool ticked;
        bool asks;
    } rows[] = {
        {"default", 0, false, true, true},
        {"cleared by the user", 0, true, false, false},
        {"ticked by the user", 1, true, true, true},
        {"stored below 0", -1, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Made anew for each row, so the list of questions asked starts empty.
        ScriptedDialogs dialogs; // no answers: the question is cancelled
        Pref_StartUp[2] = row.stored;
        PrefWin& window = open();
        QCheckBox* prompt = box(window, "SUBox2");
        if (row.click) {
            control<QTabWidget>(window, "TabPanel1")->setCurrentIndex(1);
            QTest::mouseClick(prompt, Qt::LeftButton, {}, QPoint(8, prompt->height() / 2));
        }
        EXPECT_EQ(prompt->isChecked(), row.ticked);
        KMAIN::instance().show();
        KMAIN::instance().close();
        EXPECT_EQ(dialogs.asked, row.asks ? QStringList{"Are you sure you want to exit?"} : QStringList{});
        // A cancelled question keeps the main window open, so it is visible exactly in the rows
        // that ask. In the others it may be hidden or gone, hence the test for existence first.
        EXPECT_EQ(KMAIN::existing() && KMAIN::existing()->isVisible(), row.asks);
        // The rows that ask leave the main window open, and each row leaves the preferences window
        // open; both must go before the next row opens its own.
        TearDown();
        SetUp();
    }
}

TEST_F(PrefWinTest, RendersAsAPicture)
{
    Pref_StartUp[2] = 0;
    PrefWin& window = open();
    const QPixmap picture = window.grab();
    // A picture's size is in device pixels, so this holds at a screen scale of 1; at 2 it would be
    // 984 by 622.
    ASSERT_EQ(picture.size(), QSize(492, 311));
    // Set RT9_GRAB_DIR to keep the picture for a look.
    const QString dir = qEnvironmentVariable("RT9_GRAB_DIR");
    // With the variable unset the case writes no file and checks only that the window can be drawn
    // at its full size.
    if (!dir.isEmpty())
        EXPECT_TRUE(picture.save(QDir(dir).filePath(QStringLiteral("rt9-pref.png"))));
}

} // namespace
