/*
 * Drives the song chooser with synthetic clicks and keys, then checks what it lists, which
 * parameter it writes and how it copies, pastes and deletes songs. The fixture fills the song
 * store and hooks the change path of the parameter tables, so a choice in the window ends up as an
 * entry in `writes`, and a song queued for sending ends up in `sent`. The store, the hooks, the
 * copied song and the open flag are static state shared between tests, so the destructor puts the
 * hooks and flags back. The window is a single instance whose deletion is deferred on close; tests
 * that look for its end or open a new one first flush the DeferredDelete events.
 */
#include "support/KeyboardPorts.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/SongSelect.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/IOClass.h"
#include "device/Master_Module.h"
#include "device/ObjectModule.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/LibControl.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "master/New_MasterModule.h"
#include "midi/MIDI_Module.h"
#include "multi/New_SetupModule.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One value written through a parameter table: (family, id, channel, index, value).
struct Write {
    int family, id, channel, index, value;
    // The defaulted comparison covers all five numbers, which lets whole vectors of writes be
    // compared in one EXPECT_EQ, order included.
    bool operator==(const Write&) const = default;
};

// GoogleTest finds this overload by the argument's type, so a failed comparison prints the five
// numbers instead of raw bytes.
void PrintTo(const Write& w, std::ostream* os)
{
    *os << "{" << w.family << ", " << w.id << ", " << w.channel << ", " << w.index << ", " << w.value << "}";
}

// Builds a song's bytes: a 20-byte name field padded with zeros, then filler up to `size`. A size
// of 20 or less gives the name field alone, because the loop never runs.
QByteArray songImage(const char* name, int size)
{
    QByteArray image(name);
    image.resize(20, '\0');
    // Each filler byte is its own offset cut to 7 bits, so a shifted or shortened copy compares
    // unequal. In a 150-byte song, offset 127 holds 127 and offset 128 starts again at 0.
    while (image.size() < size)
        image.append(char(image.size() & 0x7F));
    return image;
}

// The song chooser over a store holding songs 3 "Zeta", 7 "alpha" and
// 12 "Mid", with the parameter tables built and their change paths recorded.
class SongSelectTest : public ::testing::Test {
protected:
    // The keyboard's ports, which every write needs.
    keyboard_ports::Installed ports;
    SongSelectTest()
    {
        NQ4_Program_Setup_Module::InitializeNQ4Class();
        New_ProgramModule::Initialize_QVSCOM();
        New_MasterModule::Initialize_MSTPAR();
        New_SetupModule::Initialize_QVSSTP();
        for (int family : {ParameterFamily::ProgramCommon, ParameterFamily::Master, ParameterFamily::Multi}) {
            // The entry supplies family and id, the action supplies channel, index and value.
            // Choosing song 7 as master default sequence is thus recorded as {711, 32, 0, 0, 7}.
            QvSVirPRGCont::setChangeHandler(family, [this](QvSVirPRGCont& c, const QvSVirPRGCont::ParameterAction& a) {
                writes.push_back({c.DomainType, c.xIndex, a.channel, a.index, a.value});
            });
        }
        // Captures the queued song's number with a copy of its bytes, so a test can tell that
        // nothing was queued by finding `sent` empty.
        ObjSongClass::QueueForSending = [this](const ObjSongClass& song, int number) {
            sent.push_back({number, song.DATA});
        };
        // The sizes feed the status line, which leaves out the 20 name bytes: 120 bytes show as
        // size 100, and 20 bytes show as size 0.
        song(3) = songImage("Zeta", 150);
        song(7) = songImage("alpha", 120);
        song(12) = songImage("Mid", 20);
        // The keyboard's own, as a reception leaves them.
        Declaration_Module::NQ4OBJ->MarkRead(TransferType::Song);
    }

    ~SongSelectTest() override
    {
        // Windows go first, while the recorders they may still reach exist. The hooks below
        // capture this fixture and have to be removed before its members are destroyed.
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        for (int family : {ParameterFamily::ProgramCommon, ParameterFamily::Master, ParameterFamily::Multi})
            QvSVirPRGCont::setChangeHandler(family, nullptr);
        ObjSongClass::QueueForSending = nullptr;
        // A song left here would give the next test's menu a named paste entry where it expects an
        // empty "Paste ".
        ObjectSelect_Module::Copy_Song.reset();
        Declaration_Module::SongSelect_Win = 0;
    }

    // Returns a reference into the store, so tests can both plant a song and later compare what
    // the editor made of it.
    static QByteArray& song(int n) { return Declaration_Module::NQ4OBJ->Song[n].DATA; }

    // Shows the chooser for one kind of target. While a window is open this returns that same
    // window, retargeted; the reference is good only until the window's deferred deletion has run.
    SongSelect& open(const QString& kind, int channel = 0, int zone = 0)
    {
        SongSelect& window = SongSelect::instance();
        window.ShowMe(kind, channel, zone, 0, 0);
        return window;
    }

    // Reads the song numbers from the top row down, so the result shows the order of the view as
    // well as its contents.
    static std::vector<int> listed(const SongSelect& window)
    {
        std::vector<int> values;
        for (int r = 0; r < window.SnGrid->Rows; ++r)
            values.push_back(window.SnGrid->ValueOfRow(r));
        return values;
    }

    // Clicks visible row i of the list (column 1); each click lands at its own
    // x so that no two clicks make a double click.
    void clickRow(SongSelect& window, int i, Qt::MouseButton button = Qt::LeftButton)
    {
        // The heading takes 24 pixels and each row 20, and the last 10 aim at the middle of the
        // row: row 1 is clicked at y 54. The x runs from 50 to 120 in steps of 10, then starts
        // over.
        QTest::mouseClick(window.SnGrid, button, Qt::NoModifier, QPoint(50 + (clicks++ % 8) * 10, 24 + i * 20 + 10));
    }

    // Kept in the fixture rather than per window, so clicks in successive windows of one test also
    // land apart.
    int clicks = 0;
    std::vector<Write> writes;
    std::vector<std::pair<int, QByteArray>> sent;
    ScriptedDialogs dialogs;
};

TEST_F(SongSelectTest, ViewButtonCyclesFoundSortedAndAll)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    for (Button_Class* button : {window.ButF, window.ButLib, window.ExitC}) {
        EXPECT_EQ(button->Style, 100) << "every button gets the editor's look when it opens";
        EXPECT_EQ(button->TextColor, QColor(255, 255, 255));
    }
    struct View {
        const char* heading;
        std::vector<int> rows;
        const char* button;
    };
    // The button names the view that comes next, not the one on show. The sorted order ignores
    // case: alpha, Mid, Zeta gives 7, 12, 3, where plain character codes would put "alpha" last.
    // An empty row list marks the view of all songs, and the fourth entry proves that the cycle
    // closes.
    const std::vector<View> views{
        {"Found:", {3, 7, 12}, "A...Z"},
        {"Sorted A...Z:", {7, 12, 3}, "All"},
        {"All Songs:", {}, "Found"},
        {"Found:", {3, 7, 12}, "A...Z"},
    };
    for (size_t step = 0; step < views.size(); ++step) {
        const View& view = views[step];
        EXPECT_EQ(window.SnGrid->Heading, QLatin1String(view.heading)) << "step " << step;
        EXPECT_EQ(window.ButF->Caption(), QLatin1String(view.button)) << "step " << step;
        if (view.rows.empty()) {
            EXPECT_EQ(window.SnGrid->ModeX, 0);
            EXPECT_EQ(window.SnGrid->Rows, 2560);
            // Rows count from 0 and songs from 1, so the last of the 2560 rows holds song 2560.
            EXPECT_EQ(window.SnGrid->ValueOfRow(2559), 2560);
        } else {
            EXPECT_EQ(listed(window), view.rows) << "step " << step;
        }
        // Comes after the checks, so that step 0 sees the view the window opens with.
        QTest::mouseClick(window.ButF, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    EXPECT_TRUE(writes.empty()) << "changing the view chooses nothing";
}

TEST_F(SongSelectTest, EachKindWritesItsOwnParameterAndTitlesTheWindow)
{
    struct Case {
        const char* kind;
        int channel, zone;
        const char* title;
        std::vector<Write> expected; // after choosing song 7
    };
    // Zones count from 0 in the call and in the write but from 1 in the title: zone 5 reads "Zone
    // 6". The kind is matched without regard to case, and an unknown kind still lets a song be
    // selected but writes nothing.
    const std::vector<Case> cases{
        {"SSSR", 0, 0, "Select Song for Riff (Zone 1 )", {{713, 260, 0, 0, 7}}},
        {"sssr", 0, 5, "Select Song for Riff (Zone 6 )", {{713, 260, 0, 5, 7}}},
        {"PRGR", 9, 0, "Select Song for Program", {{701, 8, 9, 0, 7}}},
        {"MSTS", 0, 0, "Select Song for Master Default Sequence", {{711, 32, 0, 0, 7}}},
        {"XYZ", 0, 0, "Song Select", {}},
    };
    for (const Case& c : cases) {
        writes.clear();
        SongSelect& window = open(QLatin1String(c.kind), c.channel, c.zone);
        EXPECT_EQ(window.windowTitle(), QLatin1String(c.title)) << c.kind;
        clickRow(window, 1); // song 7 in the found view
        EXPECT_EQ(writes, c.expected) << c.kind;
        EXPECT_EQ(window.Cur_Obj, 7);
        EXPECT_EQ(window.Stat->text(), QStringLiteral("alpha     ( size:100 )")) << c.kind;
        window.close();
        // Closing only schedules the deletion. Running it here makes the next case build a new
        // window instead of meeting the previous one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(SongSelect::existing(), nullptr);
    }
}

TEST_F(SongSelectTest, StatusLineShowsNameAndSizeEvenWhenTheValueIsRefused)
{
    // Entry 32 is the one that "MSTS" writes. With its upper limit at 10, song 12 is refused while
    // song 3 still goes through, so both outcomes show in one window.
    New_MasterModule::MSTPAR[32].Max = 10;
    SongSelect& window = open(QStringLiteral("MSTS"));
    clickRow(window, 2); // song 12: exactly its 20 name bytes
    EXPECT_EQ(window.Stat->text(), QStringLiteral("Mid     ( size:0 )"));
    EXPECT_TRUE(writes.empty()) << "12 is outside the entry's range";
    clickRow(window, 0);
    EXPECT_EQ(writes, (std::vector<Write>{{711, 32, 0, 0, 3}}));

    // In the all view an empty song can be chosen: no name, size 0.
    window.GridShowType(2);
    // In the view of all songs row 4 is song 5, which the fixture leaves empty.
    clickRow(window, 4);
    EXPECT_EQ(window.Cur_Obj, 5);
    EXPECT_EQ(window.Stat->text(), QStringLiteral("     ( size:0 )"));
}

TEST_F(SongSelectTest, ClosingChangesNothingFurther)
{
    using Close = std::function<void(SongSelect&)>;
    const std::vector<std::pair<const char*, Close>> ways{
        {"OK", [](SongSelect& w) { QTest::mouseClick(w.ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }},
        {"Esc", [](SongSelect& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](SongSelect& w) { w.close(); }},
        {"double click",
         [](SongSelect& w) {
             // The first click of the pair is the choice already made.
             QTest::mouseClick(w.SnGrid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 24 + 20 + 10));
             // Two pixels away in each direction and in the same row, this click is near enough to
             // the one before to form a double click.
             QTest::mouseClick(w.SnGrid, Qt::LeftButton, Qt::NoModifier, QPoint(62, 24 + 20 + 12));
         }},
    };
    for (const auto& [name, close] : ways) {
        writes.clear();
        SongSelect& window = open(QStringLiteral("PRGR"), 2);
        EXPECT_EQ(Declaration_Module::SongSelect_Win, 1);
        clickRow(window, 1);
        close(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(SongSelect::existing(), nullptr) << name;
        EXPECT_EQ(Declaration_Module::SongSelect_Win, 0) << name;
        const std::vector<Write> once{{701, 8, 2, 0, 7}};
        // The double click adds a write because its first click chooses song 7 again after
        // clickRow already did; its second click closes the window without writing.
        const std::vector<Write> twice{{701, 8, 2, 0, 7}, {701, 8, 2, 0, 7}};
        EXPECT_EQ(writes, std::string(name) == "double click" ? twice : once) << name;
    }
}

TEST_F(SongSelectTest, ReopeningStartsAfresh)
{
    SongSelect& first = open(QStringLiteral("MSTS"));
    // The view and the choice are both moved away from their opening state, so anything carried
    // over to the second window would show.
    first.GridShowType(1);
    clickRow(first, 0);
    first.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    SongSelect& second = open(QStringLiteral("MSTS"));
    EXPECT_EQ(second.SnGrid->Heading, QStringLiteral("Found:"));
    EXPECT_EQ(second.ButF->Caption(), QStringLiteral("A...Z"));
    EXPECT_EQ(second.Cur_Obj, 0);
    EXPECT_EQ(second.Stat->text(), QStringLiteral("-"));
}

TEST_F(SongSelectTest, SecondShowMeRetargetsButKeepsTheList)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    window.GridShowType(1);
    // Selects song 12 without choosing it: the only write at the end of the test is the one from
    // the later click.
    window.SnGrid->SetValue(12, false);
    SongSelect& again = open(QStringLiteral("SSSR"), 0, 2);
    ASSERT_EQ(&again, &window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Select Song for Riff (Zone 3 )"));
    EXPECT_EQ(window.SnGrid->Heading, QStringLiteral("Sorted A...Z:"));
    EXPECT_EQ(listed(window), (std::vector<int>{7, 12, 3}));
    EXPECT_EQ(window.SnGrid->GetValue(), 12);
    // Row 2 of the kept sorted view is song 3, and the write goes to the new target, zone index 2,
    // not to the master entry the window was opened for.
    clickRow(window, 2);
    EXPECT_EQ(writes, (std::vector<Write>{{713, 260, 0, 2, 3}}));
}

TEST_F(SongSelectTest, ContextualClickChoosesTheSongThenCopiesAndPastes)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    {
        // The script picks an entry by its position, and the separator counts: copy is 0, paste 1
        // and delete 3.
        ScriptedMenu menu(0); // "Copy alpha"
        clickRow(window, 1, Qt::RightButton);
        EXPECT_EQ(writes, (std::vector<Write>{{711, 32, 0, 0, 7}})) << "chosen before the menu opens";
        EXPECT_EQ(menu.shown, (QStringList{"Copy alpha", "Paste ", "-", "Delete alpha"}));
    }
    ASSERT_TRUE(ObjectSelect_Module::Copy_Song);
    EXPECT_EQ(ObjectSelect_Module::Copy_Song->DATA, song(7));
    EXPECT_TRUE(sent.empty());

    // The paste goes to the keyboard: its store message leaves once.
    ObjSongClass::QueueForSending = nullptr;
    VirtualMidiBackend backend;
    ASSERT_TRUE(keyboard_ports::Open(backend));
    // The backend is local to this test, so it has to be taken out again before the function
    // returns.
    MIDI_Module::setBackend(&backend);
    {
        ScriptedMenu menu(1); // "Paste alpha" onto song 12
        clickRow(window, 2, Qt::RightButton);
        EXPECT_EQ(menu.shown, (QStringList{"Copy Mid", "Paste alpha", "-", "Delete Mid"}));
    }
    EXPECT_EQ(song(12), song(7));
    QList<QByteArray> prepares;
    for (const QByteArray& m : backend.sent())
        if (m.size() > 6 && quint8(m[5]) == 0x5A && m[6] == 0x06)
            prepares << m;
    ASSERT_EQ(prepares.size(), 1) << "sent by the menu alone";
    // Each number sits in two bytes with the low one first: 70 00 is 112 and 0c 00 is 12.
    EXPECT_EQ(prepares.front().mid(8, 4), QByteArray::fromHex("70000c00")) << "song 112, number 12";
    EXPECT_EQ(window.Stat->text(), QStringLiteral("alpha     ( size:100 )"));
    EXPECT_EQ(writes.back(), (Write{711, 32, 0, 0, 12})) << "the pasted song is chosen again";

    // A dismissed menu does nothing beyond the choice.
    backend.clearSent();
    ScriptedMenu none(-1);
    const QByteArray before = song(3);
    clickRow(window, 0, Qt::RightButton);
    EXPECT_EQ(song(3), before);
    EXPECT_TRUE(backend.sent().isEmpty());
    // The spool and its flag are static too. They are cleared before the backend is detached, so
    // the paste leaves no send pending for a later test.
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    MIDI_Module::setBackend(nullptr);
}

TEST_F(SongSelectTest, ASongWithoutDataLeavesThePasteDisabled)
{
    // A song known by its name alone (100 bytes) would rename the entry in
    // the editor while the keyboard kept its song.
    ObjectSelect_Module::Copy_Song = std::make_unique<ObjSongClass>();
    ObjectSelect_Module::Copy_Song->DATA = songImage("Short", 100);
    SongSelect& window = open(QStringLiteral("MSTS"));
    const QByteArray before = song(3);
    // The script asks for the paste entry all the same; the unchanged store and the empty queue
    // show that the request came to nothing.
    ScriptedMenu menu(1);
    clickRow(window, 0, Qt::RightButton);
    EXPECT_EQ(menu.shown, (QStringList{"Copy Zeta", "Paste ", "-", "Delete Zeta"}));
    EXPECT_EQ(song(3), before);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SongSelectTest, DeletingASongAsksThenSwitchesToTheSortedView)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    {
        dialogs.answers = {Dialogs::Cancel};
        ScriptedMenu menu(3); // "Delete Mid", below the disabled "Paste "
        clickRow(window, 2, Qt::RightButton);
    }
    // The question shows the number padded to four digits, then the name.
    EXPECT_EQ(dialogs.asked, (QStringList{"Delete Song: : 0012   Mid?"}));
    EXPECT_EQ(song(12), songImage("Mid", 20)) << "cancelled: nothing deleted";
    EXPECT_EQ(window.SnGrid->Heading, QStringLiteral("Found:"));

    {
        dialogs.answers = {Dialogs::Yes};
        ScriptedMenu menu(3);
        clickRow(window, 2, Qt::RightButton);
    }
    // The keyboard may still refuse: the song leaves the store and the list
    // only once it accepts the delete.
    EXPECT_EQ(song(12), songImage("Mid", 20));
    EXPECT_EQ(window.SnGrid->Heading, QStringLiteral("Found:"));
    // Plays the keyboard's acceptance. Only this call removes the song and switches the list,
    // which is why the checks before it still find everything in place.
    ObjectModule::I_O_I->Delete_Answered(true);
    EXPECT_TRUE(song(12).isEmpty());
    EXPECT_EQ(window.SnGrid->Heading, QStringLiteral("Sorted A...Z:"));
    EXPECT_EQ(window.ButF->Caption(), QStringLiteral("All"));
    EXPECT_EQ(listed(window), (std::vector<int>{7, 3}));

    // A song deleted elsewhere re-lists the open chooser the same way.
    window.GridShowType(2);
    dialogs.answers = {Dialogs::Yes};
    // Deletes through the general command instead of the chooser's own menu. The view was set to
    // all songs just before, so the move to the sorted view is visible.
    Master_Module::COM_Delete_OBJ(112, 3);
    ObjectModule::I_O_I->Delete_Answered(true);
    EXPECT_EQ(window.SnGrid->Heading, QStringLiteral("Sorted A...Z:"));
    EXPECT_EQ(listed(window), (std::vector<int>{7}));

    // Once the chooser has closed, deleting leaves it alone.
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.answers = {Dialogs::Yes};
    Master_Module::COM_Delete_OBJ(112, 7);
    ObjectModule::I_O_I->Delete_Answered(true);
    EXPECT_TRUE(song(7).isEmpty());
    EXPECT_EQ(SongSelect::existing(), nullptr);
}

TEST_F(SongSelectTest, EditMenuAndDeleteNeedASongNumber)
{
    // Entry 0 would be chosen if a menu came up. The -1 and the empty `shown` prove that number 0
    // and negative numbers are turned away before that.
    ScriptedMenu menu(0);
    for (int number : {0, -3})
        EXPECT_EQ(ObjectSelect_Module::PopSubObjEdit(112, number, 10, 10), -1) << number;
    EXPECT_TRUE(menu.shown.isEmpty());
    // An agreeing answer lies ready, so only the refusal of number 0 keeps the question from being
    // asked.
    dialogs.answers = {Dialogs::Yes};
    Master_Module::COM_Delete_OBJ(112, 0);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    // A name-less song still gets a well-formed question.
    song(30) = QByteArray(40, '\0');
    // Song 30 was put straight into the store after the fixture's marking, so it needs its own
    // mark to count as read from the keyboard.
    Declaration_Module::NQ4OBJ->MarkRead(112, 30);
    Master_Module::COM_Delete_OBJ(112, 30);
    EXPECT_EQ(dialogs.asked, (QStringList{"Delete Song: : 0030?"}));
    ObjectModule::I_O_I->Delete_Answered(true);
    EXPECT_TRUE(song(30).isEmpty());
}

TEST_F(SongSelectTest, LibraryPanelWidensTheWindowAndHidingKeepsTheWidth)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    ASSERT_EQ(window.width(), 440);
    QTest::mouseClick(window.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(window.width(), 600);
    EXPECT_TRUE(window.LibC->isVisible());
    EXPECT_EQ(window.LibC->geometry(), QRect(0, 0, 600, window.height()));
    EXPECT_EQ(window.LibC->bLab->text(), QStringLiteral("Tarvo  Songs and Riffs Bank"));
    EXPECT_EQ(window.LibC->TypeOfFile, 21);
    EXPECT_EQ(window.ButLib->Caption(), QStringLiteral("Close"));
    EXPECT_TRUE(window.ButLib->isVisible()) << "the library button stays above the panel";
    for (QWidget* hidden : {static_cast<QWidget*>(window.SnGrid), static_cast<QWidget*>(window.ButF),
                            static_cast<QWidget*>(window.ExitC)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // Both library grids fit whole rows: (464 - 64 - 30) div 20 x 20 + 24.
    EXPECT_EQ(window.LibC->BnGrid->height(), 384);

    QTest::mouseClick(window.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The window stays at 600 and does not return to 440, so the OK button has to follow the new
    // right edge.
    EXPECT_EQ(window.width(), 600);
    EXPECT_FALSE(window.LibC->isVisible());
    EXPECT_TRUE(window.SnGrid->isVisible());
    EXPECT_TRUE(window.ButF->isVisible());
    EXPECT_TRUE(window.ExitC->isVisible());
    // OK keeps 60 pixels from the right edge and 40 from the bottom: 600 - 60 is 540 and 464 - 40
    // is 424.
    EXPECT_EQ(window.ExitC->pos(), QPoint(540, 424));
    EXPECT_EQ(window.ButLib->Caption(), QStringLiteral("MANAGER"));
    EXPECT_EQ(window.ButLib->TextColor, QColor(238, 198, 138));
}

TEST_F(SongSelectTest, ResizingFitsTheListAndMovesOK)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    window.resize(500, 600);
    QCoreApplication::processEvents();
    // 24 for the heading plus 27 rows of 20 makes 564; a 28th row would need 584.
    EXPECT_EQ(window.SnGrid->height(), 564); // 27 whole rows under the heading
    EXPECT_EQ(window.ExitC->pos(), QPoint(440, 560));
}

TEST_F(SongSelectTest, ActivationClearsTheParameterPage)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    NRPN_Module::NRPN_1 = 5;
    // Sent directly, so the test does not depend on the desktop really giving the window focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
}

TEST_F(SongSelectTest, ArrowKeysInTheListChooseAndOtherKeysLeaveTheWindowOpen)
{
    SongSelect& window = open(QStringLiteral("PRGR"), 1);
    window.SnGrid->setFocus();
    QTest::keyClick(window.SnGrid, Qt::Key_Down);
    QTest::keyClick(window.SnGrid, Qt::Key_Down);
    // With nothing selected the first Down lands on the top row, song 3, and the second on song 7;
    // each step is written at once, as a click would be.
    EXPECT_EQ(writes, (std::vector<Write>{{701, 8, 1, 0, 3}, {701, 8, 1, 0, 7}}));
    QTest::keyClick(window.SnGrid, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_S);
    // Had either letter key closed the window, its deletion would run here and the next check
    // would find no instance.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(SongSelect::existing(), nullptr);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(SongSelectTest, AViewChosenWhileAnotherIsBeingFilledWins)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    // The user clicks the view button while the sorted view is being built.
    QTimer::singleShot(0, &window, [&window] { window.GridShowType(2); });
    // The timer can fire only if the fill itself turns the event loop, since the test never does.
    // The inner call then completes first, and the outer one must notice this and not put its own
    // rows, heading or caption over it.
    window.GridShowType(1);
    EXPECT_EQ(window.SnGrid->Heading, QStringLiteral("All Songs:"));
    EXPECT_EQ(window.SnGrid->Rows, 2560);
    EXPECT_EQ(window.ButF->Caption(), QStringLiteral("Found"));
    EXPECT_EQ(window.GridMode, 0);
}

TEST_F(SongSelectTest, WindowDestroyedDuringAFillIsLeftAlone)
{
    SongSelect& window = open(QStringLiteral("MSTS"));
    // The window disappears in the middle of its own GridShowType call, which therefore must not
    // touch its members once events have run.
    QTimer::singleShot(0, &window, [&window] { delete &window; });
    window.GridShowType(1);
    // `window` refers to a destroyed object by now, so only the static lookup may be used.
    EXPECT_EQ(SongSelect::existing(), nullptr);
}

TEST_F(SongSelectTest, RendersTheList)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    // Both songs are stored before the window opens, so the found view lists them as rows 3 and 4;
    // the click below on row 3 picks song 25.
    song(25) = songImage("Bossa Groove", 300);
    song(40) = songImage("Funk Riff 2", 260);
    SongSelect& window = open(QStringLiteral("SSSR"), 0, 3);
    clickRow(window, 3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/song-chooser.png")));
}

} // namespace
