// The traffic monitor: what the transport logs while it is open, the rows'
// texts, the 50-row rule, the byte editor and its resend, the lists' height,
// the keys over the lists.
#include "TrafficWindowFixture.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "support/TreeRows.h"
#include "tools/Debug_Module.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// fromHex skips characters that are not hex digits, so the space in "f00102030405 55f7" only sets
// the patched byte apart for the reader.
QByteArray bytes(const char* hex) { return QByteArray::fromHex(hex); }

// The tests feed the window in two ways: through the transport modules, to see what gets logged,
// or by calling its own row methods, to fill the lists directly. The base fixture records the
// output in backend and closes the window after each test.
class DebugSRTest : public TrafficWindowFixture {
protected:
    Debug_SR& open() { return openWindow<Debug_SR>("DebugDebugWindow"); }

    // Makes a row the current one, which is the message the byte editor and Send work on. Rows
    // count from 0.
    static void select(Debug_SR& window, int row)
    {
        window.ListSysex->setCurrentItem(window.ListSysex->topLevelItem(row));
    }
};

TEST_F(DebugSRTest, TrafficReachesTheListsOnlyWhileTheWindowIsOpen)
{
    // Goes out with no window open. The same message is sent again below, so a row kept from this
    // one would show up as a second line.
    MIDI_Module::Send_sysex(bytes("f07e7f0601f7"));
    Debug_SR& window = open();
    EXPECT_TRUE(Debug_Module::Debug_Win);
    EXPECT_EQ(TreeRows(*window.ListSysex), Rows{}) << "nothing is logged before the window opens";

    MIDI_Module::Send_sysex(bytes("f07e7f0601f7"));
    // A refusal: header, program, number, edit buffer, common, index, status 0.
    NQ4_MIDI_Module::SysexFilter(bytes("f00000001002000100000000f7"));
    // Received bytes are listed in hex without leading zeros: B1 07 64 reads "B1 7 64". The
    // two-byte C5 03 that follows gets a 0 as its third number, and the A0 message leaves no row
    // at all.
    NQ4_MIDI_Module::SysexFilter(bytes("b10764"));
    NQ4_MIDI_Module::SysexFilter(bytes("c503"));
    NQ4_MIDI_Module::SysexFilter(bytes("a012"));
    MIDI_Module::Send_CC(0xB2, 7, 5);
    // A sent program change leaves no row, though a received one does: the expected list goes from
    // "B2 7 5" straight to the parameter message.
    MIDI_Module::Send_CC(0xC5, 3, 0);
    // The first argument is the channel, hence status B2. The next five go out on controllers 6E
    // to 72, the last two on 76 and 77, so 64 is listed as hex 40.
    NRPN_Module::Send_NRPN(2, 3, 1, 0, 0, 9, 64, 5);

    // The number in brackets is the message's length in bytes, F0 and F7 included. Rows stand in
    // the order of the calls, channel and system-exclusive messages mixed in one list.
    EXPECT_EQ(TreeRows(*window.ListSysex),
              (Rows{"TrN (6)|F0 7E 7F 06 01 F7 |",
                    "REC (13)|F0 00 00 00 10 02 00 01 00 00 00 00 F7 |ERR           ",
                    "RECV: |B1 7 64|", "RECV: |C5 3 0|", "SENT: |B2 7 5|",
                    // The parameter message's controllers.
                    "SENT: |B2 6E 3|", "SENT: |B2 6F 1|", "SENT: |B2 70 0|", "SENT: |B2 71 0|",
                    "SENT: |B2 72 9|", "SENT: |B2 76 40|", "SENT: |B2 77 5|"}));
    // The parameter list gets one row for the whole call, its eight arguments in decimal, while
    // the other list shows the seven controllers it was sent as.
    EXPECT_EQ(TreeRows(*window.ListNRPN), Rows{"2|3|1|0|0|9|64|5"});
    // SyxStore is indexed by list row, so channel rows take up an index too and give back an empty
    // array.
    EXPECT_EQ(window.SyxStore(0), bytes("f07e7f0601f7"));
    EXPECT_EQ(window.SyxStore(2), QByteArray()) << "channel rows keep no message";

    QPointer<Debug_SR> alive(&window);
    window.close();
    // Closing only posts the deletion. Without this flush the window would still exist, and the
    // QPointer would not yet be null.
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(Debug_Module::Debug_Win);
    MIDI_Module::Send_sysex(bytes("f07e7f0601f7"));
    EXPECT_EQ(TreeRows(*open().ListSysex), Rows{}) << "the rows went with the window";
}

TEST_F(DebugSRTest, MoreThanFiftyRowsEmptyTheListBeforeTheNextMessage)
{
    Debug_SR& window = open();
    // The count is checked before a row is added, so the list can reach 51 rows. The next message
    // finds more than 50, empties the list and becomes row 0.
    for (int i = 0; i < 51; ++i)
        window.RecSysex(bytes("f07e7f0601f7"));
    EXPECT_EQ(window.ListSysex->topLevelItemCount(), 51);
    window.TrnSysex(bytes("f0112233f7"));
    EXPECT_EQ(TreeRows(*window.ListSysex), Rows{"TrN (5)|F0 11 22 33 F7 |"});
    // The stored messages are emptied together with the rows; otherwise index 0 would still give
    // the old message.
    EXPECT_EQ(window.SyxStore(0), bytes("f0112233f7"));

    // Channel rows count alike: the 52nd row empties the list first, channel
    // message or system-exclusive.
    window.ClearSyxList();
    for (int i = 0; i < 51; ++i)
        window.RecCC(0xB0, 1, i);
    window.SendCC(0xB2, 7, 5);
    EXPECT_EQ(TreeRows(*window.ListSysex), Rows{"SENT: |B2 7 5|"});
    // The list holds one channel row from the step before, so fifty more make 51 and the next
    // message of either kind empties it.
    for (int i = 0; i < 50; ++i)
        window.RecSysex(bytes("f07e7f0601f7"));
    window.RecCC(0xB0, 1, 2);
    EXPECT_EQ(TreeRows(*window.ListSysex), Rows{"RECV: |B0 1 2|"}) << "a mixed list of 51 rows";
    // Starts from one row: fifty messages bring it to 51, the next empties the list and leaves 1,
    // and the last eight make the 9 expected below.
    for (int i = 0; i < 59; ++i)
        window.RecCC(0xB0, 1, i);

    QTest::mouseClick(window.BevelButton2, Qt::LeftButton);
    window.PrintNRPN({0, 1, 2, 3, 4, 5, 6, 7});
    QTest::mouseClick(window.BevelButton2, Qt::LeftButton);
    EXPECT_EQ(window.ListNRPN->topLevelItemCount(), 0);
    EXPECT_EQ(window.ListSysex->topLevelItemCount(), 9) << "each Clear empties its own list";
    QTest::mouseClick(window.BevelButton3, Qt::LeftButton);
    EXPECT_EQ(window.ListSysex->topLevelItemCount(), 0);
}

// Works on row 2 of three, with a channel row between the two messages, so an editor that counted
// only system-exclusive rows would patch the wrong one.
TEST_F(DebugSRTest, ByteEditorPatchesTheSelectedMessageAndSendSendsIt)
{
    Debug_SR& window = open();
    window.RecSysex(bytes("f00000001002000100000001f7"));
    window.RecCC(0xB0, 7, 100);
    window.RecSysex(bytes("f0010203040506f7"));
    // The message has 8 bytes, at positions 0 to 7. The bar runs from 1 to 6, which keeps both F0
    // and F7 from being overwritten.
    EXPECT_EQ(window.SB->maximum(), 6) << "the newest row is selected; the editor stops before F7";
    EXPECT_EQ(window.SB->minimum(), 1);

    window.SB->setValue(8);
    EXPECT_EQ(window.SB->value(), 6) << "the closing F7 is out of reach";
    // Moving the slider writes the byte at the bar's position into the stored message at once.
    // EditV then shows it in hex (55), StatV in decimal (85).
    window.SliderV->setValue(0x55);
    EXPECT_EQ(window.SyxStore(2), bytes("f00102030405 55f7"));
    EXPECT_EQ(window.EditV->text(), "55");
    EXPECT_EQ(window.StatV->text(), "85");

    // Typed text is read as a decimal number: 126 is stored as 7E, and 9.8 loses its fraction. The
    // cases run on one message in turn, so a refused entry must leave the 7E of the first case.
    const struct {
        const char* typed;
        QByteArray kept;
    } typed[] = {
        {"126", bytes("f00102030405 7ef7")},
        {"127", bytes("f00102030405 7ef7")}, // out of range: ignored
        {"-1", bytes("f00102030405 7ef7")},
        {"9.8", bytes("f00102030405 09f7")},
    };
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        window.EditV->setText(QLatin1String(t.typed));
        // Setting the text from code does not emit returnPressed, so the entry takes a key press
        // to be committed.
        QTest::keyClick(window.EditV, Qt::Key_Return);
        EXPECT_EQ(window.SyxStore(2), t.kept);
    }

    backend.clearSent();
    QTest::mouseClick(window.BevelButton6, Qt::LeftButton);
    // Send puts out the stored bytes with the edits in them, not the message as it was received.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{bytes("f00102030405 09f7")});
    EXPECT_EQ(TreeRows(*window.ListSysex).back(), "TrN (8)|F0 01 02 03 04 05 09 F7 |") << "the resend is logged";

    // A channel row: nothing to patch, nothing to send.
    select(window, 1);
    backend.clearSent();
    window.SliderV->setValue(3);
    window.EditV->setText(QStringLiteral("4"));
    QTest::keyClick(window.EditV, Qt::Key_Enter);
    QTest::mouseClick(window.BevelButton6, Qt::LeftButton);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{});
    EXPECT_EQ(window.SyxStore(2), bytes("f00102030405 09f7"));
}

TEST_F(DebugSRTest, ListsFitTheWindowHeight)
{
    Debug_SR& window = open();
    // The lists are 122 pixels lower than the window: 510 gives 388. The row counts agree with 16
    // pixels a row rounded down, 388 / 16 giving 24.
    const struct {
        int height;
        int listHeight;
        int visibleRows;
    } cases[] = {{510, 388, 24}, {495, 373, 23}, {668, 546, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        window.resize(930, c.height);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.ListSysex->height(), c.listHeight);
        EXPECT_EQ(window.ListNRPN->height(), c.listHeight);
        EXPECT_EQ(window.VisibleRows(), c.visibleRows);
    }
}

TEST_F(DebugSRTest, ByteEditorAndSendLieInsideTheWindowClearOfTheLists)
{
    Debug_SR& window = open();
    QCoreApplication::processEvents();
    // geometry() is in the parent's coordinates, so these checks count on the controls and both
    // lists being direct children of the window.
    const QWidget* editor[] = {window.StaticText2, window.STNo,   window.StaticText3, window.EditV,
                               window.StatV,       window.SB,     window.SliderV,     window.BevelButton6,
                               window.BevelButton3, window.BevelButton2};
    for (const QWidget* control : editor) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_TRUE(window.rect().contains(control->geometry()));
        EXPECT_FALSE(control->geometry().intersects(window.ListSysex->geometry()));
        EXPECT_FALSE(control->geometry().intersects(window.ListNRPN->geometry()));
    }
    // Reachable by the mouse: a click on Send resends the selected message.
    window.RecSysex(bytes("f0010203f7"));
    backend.clearSent();
    QTest::mouseClick(window.BevelButton6, Qt::LeftButton);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{bytes("f0010203f7")});
}

TEST_F(DebugSRTest, LetterKeysOverAFocusedListPlayAndTheArrowsMoveInIt)
{
    Debug_SR& window = open();
    window.RecSysex(bytes("f0010203f7"));
    window.SendCC(0xB2, 7, 5);
    window.RecSysex(bytes("f0040506f7"));
    for (int row = 0; row < 3; ++row)
        window.PrintNRPN({0, 1, 2, 3, 4, 5, 6, row});
    // The piano's state is global and is set by hand here: with octave 60 and volume 100, the key
    // s must give note 61 (3D) at velocity 64 hex.
    Key_Piano_Module::notes = {};
    Declaration_Module::Octave = 60;
    Declaration_Module::MIDIVolume = 100;
    for (QTreeWidget* list : {window.ListSysex, window.ListNRPN}) {
        SCOPED_TRACE(list == window.ListSysex ? "ListSysex" : "ListNRPN");
        // Starts on the last row, so a jump of the list's own search to the "SENT: " row above
        // would change the current item.
        list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
        list->setFocus();
        const QTreeWidgetItem* before = list->currentItem();
        backend.clearSent();
        // "s" would find the "SENT: " row by the list's own search.
        QTest::keyClick(list, Qt::Key_S);
        // keyClick presses and releases the key, yet one message is expected: the release adds
        // nothing to the output.
        EXPECT_EQ(backend.sent(), QList<QByteArray>{bytes("903d64")}) << "the note of s";
        EXPECT_EQ(list->currentItem(), before);
        Key_Piano_Module::notes = {};
    }

    // Each arrow key moves in the focused list and plays nothing: Up and
    // Down to the row above and below, Left and Right sideways along rows
    // wider than the list (a column widened past its edge).
    const struct {
        const char* key;
        Qt::Key code;
        int rowStep;
        int sideways; // -1 back to the left edge, 1 to the right
    } arrows[] = {
        {"Up", Qt::Key_Up, -1, 0},
        {"Right", Qt::Key_Right, 0, 1},
        {"Left", Qt::Key_Left, 0, -1},
        {"Down", Qt::Key_Down, 1, 0},
    };
    for (QTreeWidget* list : {window.ListSysex, window.ListNRPN}) {
        SCOPED_TRACE(list == window.ListSysex ? "ListSysex" : "ListNRPN");
        list->setColumnWidth(0, list->viewport()->width() + 100);
        list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
        list->setFocus();
        const QScrollBar* alongRows = list->horizontalScrollBar();
        // The scroll bar gets its range when the list lays itself out, which may need a turn of
        // the event loop, so the test waits instead of reading it at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return alongRows->maximum() > 0; })) << "nowhere to move sideways";
        for (const auto& a : arrows) {
            SCOPED_TRACE(a.key);
            const int row = list->currentIndex().row();
            backend.clearSent();
            QTest::keyClick(list, a.code);
            EXPECT_EQ(list->currentIndex().row(), row + a.rowStep);
            EXPECT_EQ(alongRows->value(), a.sideways > 0 ? alongRows->singleStep() : 0);
            EXPECT_EQ(backend.sent(), QList<QByteArray>{}) << "a note played";
        }
    }
    // The base fixture does not reset these globals, so the test puts them back to 0 itself.
    Declaration_Module::Octave = 0;
    Declaration_Module::MIDIVolume = 0;
}

TEST_F(DebugSRTest, RendersTheWindow)
{
    Debug_SR& window = open();
    window.TrnSysex(bytes("f07e7f0601f7"));
    window.RecSysex(bytes("f07e7f060200000000000000000000f7"));
    window.RecSysex(QByteArray::fromHex("f000000010020001000000010102030405060708090a0b0c0d0e0f101112131415f7"));
    window.RecCC(0xB1, 7, 100);
    window.RecCC(0xC5, 3, 0);
    // The last two numbers are halves of value + 8192: 64 and 5 stand for 5, while 63 and 127 in
    // the next row stand for -1.
    window.PrintNRPN({0, 2, 0, 0, 0, 17, 64, 5});
    window.PrintNRPN({0, 2, 0, 1, 0, 3, 63, 127});
    // Stays last: the skip inside render returns only from render, so statements after this one
    // would still run.
    render(window, "traffic-monitor.png");
}

} // namespace
