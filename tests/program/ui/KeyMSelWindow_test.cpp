// The key-map chooser: retargeted by its opener, every picked row applied at
// once to the layer's key-map slot and sent, the list's double click and
// pop-up menu, the library panel over the window and the list's height.
#include "ProgramWindowFixture.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "device/IOClass.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/LibControl.h"
#include "library/ui/SamplesGrid.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramChoosers.h"
#include "program/ui/KeyMSelWindow.h"
#include "program/ui/ProgramChooserWindows.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QLabel>
#include <QTest>

namespace keymsel_test {

// Opens the key-map chooser through KeyMSel::ShowMe(), works it with mouse and keyboard, and
// checks what each pick leaves in the layer's record and in the messages sent. The fixture stores
// key maps 1, 2, 3 and 37 and three layers, and replaces the list's double-click clock with a
// counter that the tests advance. The window lives on between calls of shown(), so a second call
// changes its target and keeps list and selection. Closing takes effect when the posted deletions
// are run, and TearDown() clears the global state a test leaves behind.
constexpr int Channel = 2;

// Builds a record of 24 bytes: the name filled up with zeros to 20, then four more bytes. "Grand
// 37" gets 12 zeros. A name over 20 bytes is not cut and would make the record longer.
QByteArray keyMap(const QByteArray& name)
{
    return name.leftJustified(20, '\0') + QByteArray("\x01\x02\x03\x04", 4);
}

class KeyMSelTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        New_ProgramModule::InstallChangeHandlers();
        ProgramChooserWindows::Install();
        // No address left from an earlier test: the first message carries it whole.
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 = NRPN_Module::NRPN_4 =
            NRPN_Module::NRPN_5 = 0;
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        NQ4ProgClass& p = edited(Channel);
        p.ProgramLayerNo = 3;
        for (int i = 0; i < 3; ++i) {
            // The record goes into the program first and is then displayed, once for each of the
            // three layers announced above.
            p.LAY_X[std::size_t(i)].SETLayer(Channel, i, foldableLayerRecord());
            p.Display_Layer(Channel, i);
        }
        // Piano lists 1 to 42 first: these are its first four rows.
        for (int n : {1, 2, 3, 37})
            Declaration_Module::NQ4OBJ->KeyMap[std::size_t(n)].CopyFrom(keyMap("Grand " + QByteArray::number(n)));
    }
    void TearDown() override
    {
        removeChangeHandlers();
        Declaration_Module::CUR_CHANNEL = 0;
        // A key map left here would show up by name in a later test's pop-up menu, where an empty
        // "Paste " is expected.
        ObjectSelect_Module::Copy_KeyMap.reset();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
    }

    // Layer and slot count from 0, while the title counts from 1: shown(2, 1) gives "Layer: 3
    // Keymap: 2". ShowMe() has to come first, since the window fetched after it is dereferenced
    // unchecked.
    KeyMSelWindow& shown(int layer, int slot)
    {
        KeyMSel::ShowMe(layer, false, slot, 500, 10, 10);
        KeyMSelWindow& window = *KeyMSelWindow::existing();
        // The list takes its time from the fixture's counter, so how long the test really runs
        // cannot turn two presses into a double click or split one.
        window.SampleG->Model().DoubleClicks.SetClock([this] { return now; });
        return window;
    }
    // Presses row i of the list; each press at its own x, so that no two
    // make a double click.
    void press(KeyMSelWindow& window, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        now += 1000;
        // The first row starts 20 pixels down and rows are 18 high; the 9 aims at the middle. Row
        // 3 is pressed at y 83.
        QTest::mouseClick(window.SampleG, button, Qt::NoModifier, QPoint(60, 20 + row * 18 + 9));
    }
    static int keyMapOf(int layer, int slot) { return edited(Channel).LAY_X[std::size_t(layer)].DAT_L[slot]; }
    // The last value sent to a layer parameter of `layer`, as the keyboard
    // reads parameter messages: controllers 110 to 114 set the address, which
    // holds until one changes, and 118 and 119 carry the value + 8192; -1
    // when none went out.
    int sentValue(int layer) const
    {
        // The address starts out unknown, so a value counts after its page and layer have been
        // seen in the log. Clear the log before the first pick, not between picks: an address that
        // has not changed is not sent again, and the later value would not be recognised.
        int value = -1, high = 0, page = -1, layerSent = -1;
        for (const QByteArray& m : backend.sent()) {
            // Keeps three-byte controller messages on this channel, whose first byte is 0xB2. The
            // cast is needed because a plain char may be negative.
            if (m.size() != 3 || quint8(m[0]) != (0xB0 | Channel))
                continue;
            switch (int(m[1])) {
            case 110: page = m[2]; break;
            case 111: layerSent = m[2]; break;
            // The upper part is kept until controller 119 completes the value.
            case 118: high = m[2]; break;
            case 119:
                // Key map 37 travels as 37 + 8192 = 8229, which is 64 in controller 118 and 37 in
                // 119; 64 * 128 + 37 - 8192 gives 37 again. Values for other pages or layers are
                // passed over.
                if (page == 2 && layerSent == layer)
                    value = high * 128 + m[2] - 8192;
                break;
            }
        }
        return value;
    }
    // Counts the system-exclusive messages that begin with these eight bytes; each match adds 1.
    int prepares() const
    {
        int n = 0;
        for (const QByteArray& m : sysex())
            n += m.startsWith(QByteArray::fromHex("f07d0a02005a0600"));
        return n;
    }

    // Stands still unless a test moves it: press() adds 1000 and separates two presses, while the
    // double-click test adds 100.
    qint64 now = 10000;
    ScriptedDialogs dialogs;
};

TEST_F(KeyMSelTest, ShowMeRetargetsAndEveryPickedRowIsStoredAndSentAtOnce)
{
    KeyMSelWindow& window = shown(2, 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Layer: 3 Keymap: 2"));
    EXPECT_EQ(window.Stat->text(), QStringLiteral("Layer: 3 Keymap: 2"));
    EXPECT_EQ(window.SampleG->Model().Heading, QStringLiteral("Piano"));
    EXPECT_EQ(window.SampleG->Model().ListIndex(), -1) << "the passed value selects nothing";

    // Remembered to show that picks for slot 1 leave slot 0 of the same layer alone.
    const int otherSlot = keyMapOf(2, 0);
    backend.clearSent();
    for (int row : {0, 2, 3}) {
        press(window, row);
        // Column 0 holds the key map's number and column 1 its name. Rows 0, 2 and 3 are key maps
        // 1, 3 and 37.
        const int number = window.SampleG->Model().Cell(row, 0).toInt();
        EXPECT_EQ(keyMapOf(2, 1), number);
        EXPECT_EQ(sentValue(2), number) << "each pick auditions on the keyboard";
    }
    EXPECT_EQ(keyMapOf(2, 1), 37);
    EXPECT_EQ(keyMapOf(2, 0), otherSlot);

    // A later request only retargets: same list, same selection.
    KeyMSelWindow& again = shown(0, 0);
    EXPECT_EQ(&again, &window);
    // Row 3 stays selected but is not applied to the new target; that takes a new press, and the
    // former target keeps its 37.
    EXPECT_EQ(window.SampleG->Model().ListIndex(), 3);
    press(window, 1);
    EXPECT_EQ(keyMapOf(0, 0), 2);
    EXPECT_EQ(keyMapOf(2, 1), 37);

    // OK closes; the last pick stays, the next opening lists Piano afresh.
    QTest::mouseClick(window.ExitB, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A widget deleted by deleteLater() lives until its posted event is handled. Without this line
    // existing() could still return the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Declaration_Module::KeyMSel_win, 0);
    EXPECT_EQ(KeyMSelWindow::existing(), nullptr);
    EXPECT_EQ(keyMapOf(0, 0), 2);
}

TEST_F(KeyMSelTest, ArrowKeysApplyEachRowInTurnAndEscapeCloses)
{
    KeyMSelWindow& window = shown(1, 0);
    press(window, 0);
    QTest::keyClick(window.SampleG, Qt::Key_Down);
    EXPECT_EQ(keyMapOf(1, 0), 2);
    EXPECT_EQ(sentValue(1), 2);
    QTest::keyClick(window.SampleG, Qt::Key_Down);
    EXPECT_EQ(keyMapOf(1, 0), 3);
    EXPECT_EQ(sentValue(1), 3);
    QTest::keyClick(window.SampleG, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KeyMSelWindow::existing(), nullptr);
    EXPECT_EQ(keyMapOf(1, 0), 3) << "no cancel";
}

TEST_F(KeyMSelTest, APressInAnEmptyListChoosesNothing)
{
    KeyMSelWindow& window = shown(1, 0);
    // None of the stored key maps is a silence.
    window.SelectMe(QStringLiteral("Silence"));
    // With no rows, the press below lands where the first row would be and finds nothing to apply.
    ASSERT_EQ(window.SampleG->Model().Rows, 0);
    const int before = keyMapOf(1, 0);
    backend.clearSent();
    press(window, 0);
    EXPECT_EQ(keyMapOf(1, 0), before);
    EXPECT_EQ(sentValue(1), -1);
}

TEST_F(KeyMSelTest, ADoubleClickAppliesOnceAndHidesTheWindowStillOpen)
{
    KeyMSelWindow& window = shown(2, 0);
    backend.clearSent();
    const QPoint at(60, 20 + 3 * 18 + 9);
    // Clicks directly instead of through press(), which would add 1000 to the clock and separate
    // the two clicks.
    QTest::mouseClick(window.SampleG, Qt::LeftButton, Qt::NoModifier, at);
    now += 100;
    QTest::mouseClick(window.SampleG, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(window.isHidden());
    // Hiding is not closing: the flag stays 1 and the window object remains, so the next request
    // gets the same one with row 3 still selected.
    EXPECT_EQ(Declaration_Module::KeyMSel_win, 1);
    EXPECT_EQ(keyMapOf(2, 0), 37);
    int messages = 0;
    // Each value sent ends with one controller 119 message, so counting those counts the values.
    for (const QByteArray& m : backend.sent())
        messages += m.size() == 3 && m[1] == char(119);
    EXPECT_EQ(messages, 1) << "the second press of the double click applies nothing";
    // Still there, and it comes back as it was.
    EXPECT_TRUE(KeyMSel::View.installed());
    EXPECT_EQ(&shown(2, 0), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.SampleG->Model().ListIndex(), 3);

    // The mode switch closes it by its name, hidden or not.
    window.hide();
    // CleanUp() reaches the window through this hook. It is registered under this test and removed
    // at the end, so later tests do not inherit it.
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
    Win_Manage_Module::CleanUp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Declaration_Module::KeyMSel_win, 0);
    EXPECT_EQ(KeyMSelWindow::existing(), nullptr);
    EXPECT_FALSE(KeyMSel::View.installed());
    AppView::Slot.remove(this);
}

TEST_F(KeyMSelTest, ThePopUpAppliesItsRowAndAPasteSendsTheKeyMapOnce)
{
    KeyMSelWindow& window = shown(2, 1);
    {
        // The script picks the menu entry with this index, 0 for copy and 1 for paste, and records
        // the entries offered. The braces end it before the next menu opens.
        ScriptedMenu copy(0);
        press(window, 3, Qt::RightButton);
        EXPECT_EQ(copy.shown, (QStringList{"Copy Grand 37", "Paste ", "-", "Delete Grand 37"}));
    }
    EXPECT_EQ(keyMapOf(2, 1), 37) << "the row is applied before the menu opens";

    // Cleared after the copy, so the count below covers the second right click alone.
    backend.clearSent();
    {
        ScriptedMenu paste(1);
        press(window, 1, Qt::RightButton);
        EXPECT_EQ(paste.shown, (QStringList{"Copy Grand 2", "Paste Grand 37", "-", "Delete Grand 2"}));
    }
    EXPECT_EQ(Declaration_Module::NQ4OBJ->KeyMap[2].DATA, keyMap("Grand 37"));
    EXPECT_EQ(prepares(), 1) << "the menu's own paste is the only send";
    EXPECT_EQ(keyMapOf(2, 1), 2);
    // The paste replaced the stored record of key map 2, but the row keeps the name it was listed
    // with.
    EXPECT_EQ(window.SampleG->Model().Cell(1, 1), QStringLiteral("Grand 2")) << "listed as before";
}

// Piano lists 1, 2, 3 and 37 (rows 0 to 3); "All" every number.
TEST_F(KeyMSelTest, AKeyMapTheKeyboardDeletedIsNoLongerOffered)
{
    // With 37 chosen in row 3, deleting 2 moves the choice up to row 2. Deleting the chosen key
    // map itself leaves -1. Number 40 was not stored, so the list stays the same. "All" keeps a
    // row for each number and just blanks the name, so no row moves.
    const struct {
        const char* caption;
        int chosenRow;
        int deleted;
        QStringList names; // of the first rows afterwards, four at most
        int chosenAfter;
    } cases[] = {
        {"Piano", 3, 2, {"Grand 1", "Grand 3", "Grand 37"}, 2},
        {"Piano", 1, 2, {"Grand 1", "Grand 3", "Grand 37"}, -1},
        {"Piano", 3, 40, {"Grand 1", "Grand 2", "Grand 3", "Grand 37"}, 3},
        {"All", 2, 2, {"Grand 1", "", "Grand 3", ""}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " without " + std::to_string(c.deleted));
        for (int n : {1, 2, 3, 37})
            Declaration_Module::NQ4OBJ->KeyMap[std::size_t(n)].CopyFrom(keyMap("Grand " + QByteArray::number(n)));
        KeyMSelWindow& window = shown(2, 1);
        window.SelectMe(QString::fromLatin1(c.caption));
        press(window, c.chosenRow);
        // This number stays in the layer even when it is the key map deleted, as in the second
        // case.
        const int applied = keyMapOf(2, 1);
        // Emptied before the hook runs, so that the list is rebuilt from what is left.
        Declaration_Module::NQ4OBJ->KeyMap[std::size_t(c.deleted)] = ObjKeyMapClass();

        KeyMSel::View.run(&KeyMSel::Hooks::Deleted, c.deleted);

        const SamplesGridModel& list = window.SampleG->Model();
        EXPECT_EQ(list.Heading, QString::fromLatin1(c.caption));
        QStringList names;
        // A list can be shorter than four rows, as Piano is once key map 2 is gone, and no row
        // beyond its end may be read.
        for (int row = 0; row < std::min(4, list.Rows); ++row)
            names << list.Cell(row, 1);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(list.ListIndex(), c.chosenAfter);
        EXPECT_EQ(keyMapOf(2, 1), applied) << "nothing applied";
    }
}

TEST_F(KeyMSelTest, TheListShowsWholeRowsForTheWindowsHeight)
{
    KeyMSelWindow& window = shown(0, 0);
    EXPECT_EQ(window.SampleG->height(), 378) << "the design height until the first resize";
    // The list is 20 + 18 * rows high and a window needs 49 + 18 * rows for it. 427 is the first
    // height with room for 21 rows, giving 398; 426 is one pixel short and stays at 20 rows and
    // 380.
    for (auto [height, list] : {std::pair{445, 416}, {420, 380}, {426, 380}, {427, 398}}) {
        window.resize(674, height);
        EXPECT_EQ(window.SampleG->height(), list) << height;
    }
}

TEST_F(KeyMSelTest, TheLibraryPanelCoversTheWindowAndTheToggleStaysAbove)
{
    KeyMSelWindow& window = shown(0, 0);
    EXPECT_EQ(window.ButLib->TextColor, QColor(255, 255, 255)) << "the open look before the first opening";
    EXPECT_EQ(window.ButC.size(), 31u);
    EXPECT_EQ(window.ButC[30]->toolTip(), QStringLiteral("Keymaps ID# 2561 and up"));

    window.resize(674, 430);
    QTest::mouseClick(window.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(window.KMSelect->isHidden());
    EXPECT_TRUE(window.LibC->isVisible());
    EXPECT_EQ(window.LibC->geometry(), QRect(0, 0, 674, 430));
    EXPECT_EQ(window.LibC->TypeObj, 133);
    EXPECT_EQ(window.ButLib->Caption(), QStringLiteral("Close"));
    EXPECT_EQ(window.ButLib->TextColor, QColor(255, 255, 255));
    EXPECT_TRUE(window.ButLib->isVisible());

    // The window at its widest, then narrowed: opening again widens it.
    window.resize(690, 430);
    // The open panel follows the window's size.
    EXPECT_EQ(window.LibC->width(), 690);
    QTest::mouseClick(window.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(window.KMSelect->isVisible());
    EXPECT_TRUE(window.LibC->isHidden());
    EXPECT_EQ(window.ButLib->Caption(), QStringLiteral("MANAGER"));
    EXPECT_EQ(window.ButLib->TextColor, QColor(238, 198, 138));
    window.resize(674, 430);
    // The window was narrowed to 674 while the panel was closed; opening it brings back the 690
    // reached before.
    window.ShowLib(true);
    EXPECT_EQ(window.width(), 690);
}

} // namespace keymsel_test

namespace keymsel_test {

TEST_F(KeyMSelTest, RendersTheChooserAndItsLibraryPanel)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    KeyMSelWindow& window = shown(2, 1);
    press(window, 2);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/keymap-chooser.png")));
    window.ShowLib(true);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/keymap-chooser-library.png")));
    // Key map 2 deleted by the keyboard while 37 is chosen.
    window.ShowLib(false);
    // Chooses row 3, key map 37. Once 2 is deleted, the picture should show the selection one row
    // higher, still on 37.
    press(window, 3);
    Declaration_Module::NQ4OBJ->KeyMap[2] = ObjKeyMapClass();
    KeyMSel::View.run(&KeyMSel::Hooks::Deleted, 2);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/keymap-chooser-after-delete.png")));
}

} // namespace keymsel_test
