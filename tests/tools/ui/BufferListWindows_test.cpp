// The buffer list windows: each opens from its command with its layout and
// open flag, lists buffers alternately in its pair and marks where the last
// two differ; the arpeggiator window's third list and the master window's
// three pairs; the scroll bar that walks a pair's selection.
#include "TrafficWindowFixture.h"

#include "app/Miscellaneous.h"
#include "app/ui/App.h"
#include "support/ListRows.h"
#include "tools/BufferListing.h"
#include "tools/Debug_Module.h"
#include "tools/ui/BufferListWindows.h"
#include "tools/ui/DebARP.h"
#include "tools/ui/DebMst.h"
#include "tools/ui/ListPair.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Byte i holds 3 * i modulo 256: index 85 holds 255 and index 86 starts again at 2.
QByteArray counting(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 3);
    return b;
}

// The counting buffer with the bytes at the indices changed.
QByteArray changedAt(QByteArray b, std::initializer_list<int> indices)
{
    // Flipping one bit guarantees a different byte whatever stood there: index 3 of the counting
    // buffer goes from 9 to 73. The buffer is taken by value, so the caller's stays as it was. The
    // indices must lie inside it.
    for (int i : indices)
        b[i] = char(b[i] ^ 0x40);
    return b;
}

// The selected row of a list, -1 when none is.
int selected(const QListWidget& list)
{
    // The selection is read, not the current row, since a QListWidget can have a current row that
    // is not selected.
    const QList<QListWidgetItem*> items = list.selectedItems();
    return items.isEmpty() ? -1 : list.row(items.first());
}

// Both rows are returned together, so one comparison shows whether the two lists moved in step.
std::array<int, 2> selectedPair(const ListPair& pair) { return {selected(*pair.ListB[0]), selected(*pair.ListB[1])}; }

// Closes whatever windows a test left open, including those left by a failed ASSERT, before the
// base fixture tears down.
class BufferWindows : public TrafficWindowFixture {
protected:
    void TearDown() override
    {
        closeAll();
        TrafficWindowFixture::TearDown();
    }

    static void closeAll()
    {
        // existing() is null for a window that is not open, hence the check in the loop.
        const QList<QWidget*> windows{DebDW6::existing(), DebPcomm::existing(), DebFX::existing(),
                                      DebEXTRA::existing(), DebARP::existing(),   DebMst::existing()};
        for (QWidget* window : windows)
            if (window)
                window->close();
        // close() alone is not enough: existing() is expected to be null only once flushDeletes()
        // has run as well.
        flushDeletes();
    }
};

// The four windows of one class, as their commands open them.
const struct Member {
    const char* command;
    // Each lambda returns its own class's window as the common base, which lets one loop run over
    // all four.
    std::function<BufferListWindow*()> existing;
    // A pointer, so each check reads the flag's value at that moment and not the one it had when
    // the table was built.
    const bool* openFlag;
    const char* title;
    int width;
    int secondListLeft;
    QPoint scrollBar;
    int statusWidth;
    // The status line after buffers that differ at 3 and 7, and the row then
    // selected in both lists.
    const char* marks;
    // The first window writes only the first difference, without a blank, and selects its row. The
    // other three write every difference and end up on the last row, 7.
    int markedRow;
} Members[] = {
    {"DebugToolsDw6Segmentdump", [] { return DebDW6::existing(); }, &Debug_Module::DebDw6_ON, "Dw6 deb ", 386, 139,
     {258, 0}, 232, "3", 3},
    {"DebugToolsProgCommsegmentdump", [] { return DebPcomm::existing(); }, &Debug_Module::DebPcomm_ON, "===", 619,
     133, {251, 24}, 598, " 3 7", 7},
    {"DebugDebugFX", [] { return DebFX::existing(); }, &Debug_Module::DebFX_ON, "Zone deb ", 666, 139, {258, 24}, 547,
     " 3 7", 7},
    {"DebugDebugExtra", [] { return DebEXTRA::existing(); }, &Debug_Module::DebExtra_ON, "Extra Data", 326, 139,
     {258, 24}, 547, " 3 7", 7},
};

BufferListWindow& open(const Member& member) { return openWindow<BufferListWindow>(member.command, member.existing); }

// Covers a window's whole life: the flag is false before the command, true while the window is
// open and false after closing. Each window is gone before the next one opens.
TEST_F(BufferWindows, EachCommandOpensItsWindowWithItsLayoutWhileItsFlagIsSet)
{
    for (const Member& member : Members) {
        SCOPED_TRACE(member.command);
        EXPECT_FALSE(*member.openFlag);
        BufferListWindow& window = open(member);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(*member.openFlag);
        EXPECT_EQ(window.windowTitle().toStdString(), member.title);
        EXPECT_EQ(window.size(), QSize(member.width, 558));
        // Equal minimum and maximum sizes are how Qt expresses a fixed size.
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(window.findChild<QMenuBar*>(), nullptr) << "the window has no menu bar";
        EXPECT_EQ(window.stat->text(), QStringLiteral("Untitled"));
        EXPECT_EQ(window.stat->geometry(), QRect(7, 0, member.statusWidth, 20));
        EXPECT_EQ(window.pair->ListB[0]->geometry(), QRect(7, 24, 100, 534));
        EXPECT_EQ(window.pair->ListB[1]->geometry(), QRect(member.secondListLeft, 24, 100, 534));
        EXPECT_EQ(window.pair->ScrollBar1->geometry(), QRect(member.scrollBar, QSize(16, 100)));
        // The two counts are added, so zero means that both lists start empty.
        EXPECT_EQ(window.pair->ListB[0]->count() + window.pair->ListB[1]->count(), 0);

        window.close();
        flushDeletes();
        EXPECT_FALSE(*member.openFlag);
        EXPECT_EQ(member.existing(), nullptr) << "the window goes with what it listed";
    }
}

// Five listings go to slots 0, 1, 0, 1, 0. Each is compared with the one just before it, which
// sits in the other slot.
TEST_F(BufferWindows, ListingsAlternateAndMarkWhereTheLastTwoDiffer)
{
    const QByteArray first = counting(12);
    const QByteArray second = changedAt(first, {3, 7});
    for (const Member& member : Members) {
        SCOPED_TRACE(member.command);
        BufferListWindow& window = open(member);
        const ListPair& pair = *window.pair;

        window.ShowMB(first);
        EXPECT_EQ(ListRows(*pair.ListB[0]), BufferListing::Lines(first));
        EXPECT_EQ(pair.ListB[1]->count(), 0);
        // The text was "Untitled" on opening, so even a listing without a comparison rewrites the
        // status line.
        EXPECT_EQ(window.stat->text(), QString()) << "the first listing compares nothing";

        window.ShowMB(second);
        EXPECT_EQ(ListRows(*pair.ListB[1]), BufferListing::Lines(second));
        EXPECT_EQ(window.stat->text().toStdString(), member.marks);
        EXPECT_EQ(selectedPair(pair), (std::array<int, 2>{member.markedRow, member.markedRow}));

        // The third replaces the first and is compared with the second.
        window.ShowMB(second);
        EXPECT_EQ(ListRows(*pair.ListB[0]), BufferListing::Lines(second));
        EXPECT_EQ(window.stat->text(), QString());
        EXPECT_EQ(selected(*pair.ListB[0]), -1) << "an equal buffer selects no row";

        // Only the indices both hold are compared.
        window.ShowMB(changedAt(first, {3, 7}) + QByteArray(5, '\x55'));
        // The first twelve bytes equal those of the buffer before, so the five extra ones are the
        // only change. They are listed, which makes 17 rows, but not marked.
        EXPECT_EQ(pair.ListB[1]->count(), 17);
        EXPECT_EQ(window.stat->text(), QString());

        // An empty buffer empties its list and flips the toggle.
        window.ShowMB(QByteArray());
        EXPECT_EQ(pair.ListB[0]->count(), 0);
        // The empty buffer went to slot 0, so slot 1 is next.
        EXPECT_EQ(pair.Buffers().Fill(), 1);
        EXPECT_EQ(window.stat->text(), QString());
        window.close();
    }
}

TEST_F(BufferWindows, TheExtraWindowTitlesEachListingWithItsSizeAndTheTicks)
{
    BufferListWindow& window = open(Members[3]);
    // The clock is read before and after the listing, so the ticks in the title must lie between
    // the two whatever the speed of the machine.
    const qint64 before = Miscellaneous::Ticks();
    window.ShowMB(counting(5));
    const qint64 after = Miscellaneous::Ticks();
    const QString title = window.windowTitle();
    // The assertion stops the test here because the next step cuts off exactly these 15
    // characters.
    ASSERT_TRUE(title.startsWith(QStringLiteral("Debug EXTRA 5  "))) << title.toStdString();
    bool number = false;
    const qint64 ticks = title.mid(15).toLongLong(&number);
    // toLongLong() clears the flag if anything but a number follows the prefix.
    EXPECT_TRUE(number) << title.toStdString();
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, after);

    // The other windows keep their titles.
    BufferListWindow& organ = open(Members[0]);
    organ.ShowMB(counting(5));
    EXPECT_EQ(organ.windowTitle(), QStringLiteral("Dw6 deb "));
}

TEST_F(BufferWindows, IntegerArraysListTheirLowBytesAndTitleTheFirstDifference)
{
    for (const Member& member : Members) {
        SCOPED_TRACE(member.command);
        BufferListWindow& window = open(member);
        // Hidden first, so that the visibility check below can succeed only if ShowBT() shows the
        // window itself.
        window.hide();
        window.ShowBT({300, 256, -1});
        EXPECT_EQ(ListRows(*window.pair->ListB[0]),
                  (QStringList{"00000 =  44", "00001 =  0", "00002 =  255"}));
        EXPECT_TRUE(window.isVisible()) << "it shows the window";
        // With one buffer kept there is no first difference, and the title is emptied, not left as
        // it was.
        EXPECT_EQ(window.windowTitle(), QString());

        // It shares the toggle and the kept buffers with ShowMB.
        const QByteArray buffer = counting(10);
        window.ShowMB(buffer);
        // A text no listing would write, so any change ShowBT() made to the status line would
        // show.
        window.stat->setText(QStringLiteral("kept"));
        std::vector<int> values;
        // The cast gives values from 0 to 255 where char is signed; without it, bytes from 80 up
        // would enter the array as negative numbers.
        for (char b : changedAt(buffer, {3, 7}))
            values.push_back(static_cast<unsigned char>(b));
        window.ShowBT(values);
        // Compared with the buffer ShowMB() kept, the array differs at 3 and 7. ShowBT() uses the
        // first of them for both title and selection, even in the windows where ShowMB() would
        // select 7.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("3"));
        EXPECT_EQ(selectedPair(*window.pair), (std::array<int, 2>{3, 3}));
        EXPECT_EQ(window.stat->text(), QStringLiteral("kept")) << "ShowBT leaves the status line";

        // An empty array still takes its turn: it goes to slot 1, empties that list and clears the
        // title.
        window.ShowBT({});
        EXPECT_EQ(window.pair->ListB[1]->count(), 0);
        EXPECT_EQ(window.windowTitle(), QString());
        window.close();
    }
}

TEST_F(BufferWindows, AListTooNarrowForTheWidestRowTakesTheSmallestReadableTextSize)
{
    QWidget parent;
    // The widest row fits nowhere near 30 pixels, even at 8 px.
    const QListWidget* narrow = ListPair::MakeList(parent, QRect(0, 0, 30, 100));
    // 8 pixels is the floor: the size goes no lower although the row still does not fit.
    EXPECT_EQ(narrow->font().pixelSize(), 8);
    // A list with room to spare keeps the system font's size, in pixels.
    const QListWidget* wide = ListPair::MakeList(parent, QRect(0, 0, 600, 100));
    // QFont::pixelSize() is -1 for a font set in points, so the expected size comes from
    // QFontInfo, which resolves it to pixels.
    EXPECT_EQ(wide->font().pixelSize(), QFontInfo(parent.font()).pixelSize());
}

// The lists are given 10 and 6 rows, so the bar's range shows which list it follows and its higher
// values leave the second list behind.
TEST_F(BufferWindows, TheScrollBarTakesTheFirstListsRowsAndWalksBothLists)
{
    BufferListWindow& window = open(Members[1]);
    ListPair& pair = *window.pair;
    window.ShowMB(counting(10));
    window.ShowMB(counting(6));
    QTest::mouseClick(pair.ScrollBar1, Qt::LeftButton, {}, QPoint(8, 90));
    // The range is read after a click on the bar. It is the first list's row count, 10, and not
    // the 6 of the second.
    EXPECT_EQ(pair.ScrollBar1->maximum(), 10);

    pair.ScrollBar1->setValue(4);
    EXPECT_EQ(selectedPair(pair), (std::array<int, 2>{4, 4}));
    // The second list holds no row 8.
    pair.ScrollBar1->setValue(8);
    // A row the second list lacks clears its selection; the earlier row 4 does not stay selected.
    EXPECT_EQ(selectedPair(pair), (std::array<int, 2>{8, -1}));
}

TEST_F(BufferWindows, TheArpeggiatorWindowMarksItsPairAndBoundsTheMarksByItsThirdList)
{
    DebARP& window = openWindow<DebARP>("DebugDebugArp");
    EXPECT_TRUE(Debug_Module::DebArp_ON);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Arp deb"));
    EXPECT_EQ(window.size(), QSize(415, 558));
    EXPECT_EQ(window.findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(window.stat->text(), QStringLiteral("Untitled"));
    EXPECT_EQ(window.stat1->text(), QStringLiteral("From ROM"));
    EXPECT_EQ(window.stat11->text(), QStringLiteral("From Edit Buffer"));
    // On screen the third list stands leftmost, at 7, with the pair to its right at 139 and 271.
    EXPECT_EQ(window.ListB[2]->geometry(), QRect(7, 32, 100, 515));
    EXPECT_EQ(window.ListB[0]->geometry(), QRect(139, 32, 100, 515));
    EXPECT_EQ(window.ListB[1]->geometry(), QRect(271, 32, 100, 515));
    EXPECT_EQ(window.pair->ScrollBar1->geometry(), QRect(352, 32, 16, 100));

    // The third list before any comparison: the title, no marks.
    window.ShowMB_2(counting(3));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Debug Arp 3"));
    // Even without a pair to compare, ShowMB_2() replaces "Untitled" with an empty text.
    EXPECT_EQ(window.stat->text(), QString());

    const QByteArray first = counting(8);
    window.ShowMB(first, QStringLiteral("T"));
    EXPECT_EQ(window.ListB[0]->count(), 8);
    EXPECT_EQ(window.ListB[1]->count(), 0);
    EXPECT_EQ(window.stat->text(), QString()) << "the text stands there only while the rows are added";

    window.ShowMB(changedAt(first, {2, 6}), QStringLiteral("T"));
    // ShowMB() writes every difference and selects the last one, row 6.
    EXPECT_EQ(window.stat->text(), QStringLiteral(" 2 6"));
    EXPECT_EQ(selectedPair(*window.pair), (std::array<int, 2>{6, 6}));

    window.ShowMB_2(counting(20));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Debug Arp 20"));
    EXPECT_EQ(ListRows(*window.ListB[2]), BufferListing::Lines(counting(20)));
    // Two ShowMB() calls have brought the turn back to slot 0, and the third list takes no part in
    // it.
    EXPECT_EQ(window.pair->Buffers().Fill(), 0) << "the toggle keeps its value";
    EXPECT_EQ(window.stat->text(), QStringLiteral(" 2 6"));

    // Four rows bound the marks to indices below 4: 2 stays, 6 goes, and the selection moves back
    // to row 2. The pair's buffers are not listed again.
    window.ShowMB_2(counting(4));
    EXPECT_EQ(window.stat->text(), QStringLiteral(" 2"));
    EXPECT_EQ(selectedPair(*window.pair), (std::array<int, 2>{2, 2}));

    // The scroll bar walks the pair alone.
    window.ListB[2]->setCurrentRow(1);
    window.pair->ScrollBar1->setValue(3);
    EXPECT_EQ(selectedPair(*window.pair), (std::array<int, 2>{3, 3}));
    EXPECT_EQ(selected(*window.ListB[2]), 1);

    // The array goes to slot 0 and is compared with the changed buffer in slot 1. Their first
    // bytes are 1 and 0, so they already differ at index 0.
    window.ShowBT({1, 2, 3});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("0")) << "ShowBT's first difference replaces the title";

    window.close();
    // The flag falls with close() itself; flushDeletes() has not run yet.
    EXPECT_FALSE(Debug_Module::DebArp_ON);
}

TEST_F(BufferWindows, TheMasterWindowKeepsThreePairsAndOneStatusLine)
{
    DebMst& window = openWindow<DebMst>("DebugToolsMasterSeqdump");
    EXPECT_TRUE(Debug_Module::DebMst_ON);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(window.size(), QSize(831, 558));
    EXPECT_EQ(window.findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(window.stat->geometry(), QRect(30, 0, 598, 20));
    // Each pair has the same inner layout, its second list 126 and its scroll bar 244 to the right
    // of the first list. The pairs themselves are 272 apart.
    const struct {
        const ListPair* pair;
        int first, second, scrollBar;
    } places[] = {{window.pairA, 7, 133, 251}, {window.pairB, 279, 405, 523}, {window.pairC, 551, 677, 795}};
    for (const auto& place : places) {
        EXPECT_EQ(place.pair->ListB[0]->geometry(), QRect(place.first, 24, 100, 534));
        EXPECT_EQ(place.pair->ListB[1]->geometry(), QRect(place.second, 24, 100, 534));
        EXPECT_EQ(place.pair->ScrollBar1->geometry(), QRect(place.scrollBar, 24, 16, 100));
    }

    const QByteArray buffer = counting(10);
    // ShowVOLP() fills pair A, ShowMIDI() pair B and ShowEDIT() pair C. Each call overwrites the
    // one status line, so it speaks for the last listing alone.
    window.ShowVOLP(buffer);
    EXPECT_EQ(window.stat->text(), QStringLiteral("Seg 3 (V): "));
    window.ShowMIDI(buffer);
    EXPECT_EQ(window.pairA->ListB[0]->count(), 10);
    EXPECT_EQ(window.pairB->ListB[0]->count(), 10);
    EXPECT_EQ(window.stat->text(), QStringLiteral("Seg 0 (M): ")) << "each pair's first listing compares nothing";

    window.ShowMIDI(changedAt(buffer, {3, 7}));
    // The prefix ends with a blank and the list of indices begins with one, hence the two blanks
    // before the 3.
    EXPECT_EQ(window.stat->text(), QStringLiteral("Seg 0 (M):  3 7"));
    EXPECT_EQ(selectedPair(*window.pairB), (std::array<int, 2>{7, 7}));

    // This puts the plain buffer back into pair B's slot 0, where the integer array below is
    // compared with it. The two equal ShowEDIT() calls then leave pair C without marks.
    window.ShowMIDI(buffer);
    window.ShowEDIT(buffer);
    window.ShowEDIT(buffer);
    EXPECT_EQ(window.stat->text(), QStringLiteral("Seg 2 (E): "));
    EXPECT_EQ(selectedPair(*window.pairC), (std::array<int, 2>{-1, -1}));

    window.ShowVOLP(QByteArray());
    EXPECT_EQ(window.pairA->ListB[1]->count(), 0);
    // The empty segment took slot 1 of pair A, so slot 0 is next.
    EXPECT_EQ(window.pairA->Buffers().Fill(), 0);
    EXPECT_EQ(window.stat->text(), QStringLiteral("Seg 3 (V): "));

    // The integer arrays share pair B with the MIDI segment; their first
    // difference goes to the title alone.
    std::vector<int> values;
    // Adding 256 changes nothing in the low byte: index 5 holds 15, is changed to 79, enters the
    // array as 335 and is kept as 79. Index 5 therefore remains the only difference.
    for (char b : changedAt(buffer, {5}))
        values.push_back(static_cast<unsigned char>(b) + 256);
    window.ShowBTB(values);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("5"));
    EXPECT_EQ(selectedPair(*window.pairB), (std::array<int, 2>{5, 5}));
    // The status line still shows the ShowVOLP() text from before, so ShowBTB() has not touched
    // it.
    EXPECT_EQ(window.stat->text(), QStringLiteral("Seg 3 (V): "));
    window.ShowMIDI(changedAt(buffer, {5, 8}));
    // The array kept in slot 1 already has index 5 changed, so only 8 is new. Against the last
    // MIDI buffer, the plain one, both 5 and 8 would be marked.
    EXPECT_EQ(window.stat->text(), QStringLiteral("Seg 0 (M):  8")) << "compared with the array's bytes";

    // Each scroll bar walks its own pair.
    QTest::mouseClick(window.pairB->ScrollBar1, Qt::LeftButton, {}, QPoint(8, 90));
    EXPECT_EQ(window.pairB->ScrollBar1->maximum(), 10);
    window.pairB->ScrollBar1->setValue(4);
    EXPECT_EQ(selectedPair(*window.pairB), (std::array<int, 2>{4, 4}));
    // Pair C had no selection and still has none after pair B's bar moved.
    EXPECT_EQ(selectedPair(*window.pairC), (std::array<int, 2>{-1, -1}));

    window.close();
    EXPECT_FALSE(Debug_Module::DebMst_ON);
}

// Renders the window with 92 rows in each list and the pair compared; it has no expectation of its
// own about the texts.
TEST_F(BufferWindows, OrganModeListPicture)
{
    DebDW6& window = openWindow<DebDW6>("DebugToolsDw6Segmentdump");
    const QByteArray first = counting(92);
    window.ShowMB(first);
    // Of the three differences this window marks the first, so row 3 is selected in both lists.
    window.ShowMB(changedAt(first, {3, 7, 40}));
    render(window, "organ-mode-buffer-list.png");
}

} // namespace
