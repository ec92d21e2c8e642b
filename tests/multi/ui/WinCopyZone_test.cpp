// The paste-zone window offscreen: its three multi lists, the zone buttons of
// the chosen stored multi, the paste into the zone current at the press (as
// the bytes sent show) with its summary, and its keys.
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LayButtonClass.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/ZoneSumClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "multi/ui/WinCopyZone.h"
#include "support/GridRows.h"
#include "support/ScriptedSeams.h"
#include "support/SpokenFeedback.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace device_wire;
using namespace multi_image;

// Builds the message a paste must send. The target zone's number travels unpacked ahead of the
// section, so a paste into the wrong zone fails the comparison even when the zone's data is right.
QByteArray pastedZoneDump(int zone, const QByteArray& section)
{
    return Header + bytes({0x0b, 0, 0, 0, 2, zone, 1}) + MIDI_codec_Module::Data_Pack(section);
}

// Every zone gets its own program and key range, so a test can tell which one it was given: zone
// 10 of a run from 200 has program 210 and keys 20 to 100.
std::vector<ZoneSpec> zoneRun(int count, int firstProgram)
{
    std::vector<ZoneSpec> list;
    // Channels start again at 1 after 16, so the run of 20 zones stays within the MIDI channels:
    // zone 16 plays on 16 % 16 + 1 = 1.
    for (int z = 0; z < count; ++z)
        list.push_back({.program = firstProgram + z, .low = 10 + z, .high = 90 + z, .channel = z % 16 + 1});
    return list;
}

// Stored multis: "Trio" (3 zones, programs 7, 1025 and one past the store),
// "Alpha" (16 zones) and "Crowd", whose image holds 20 zones.
const std::vector<ZoneSpec> Trio = {{.program = 7, .low = 36, .high = 59, .channel = 2},
                                    {.program = 1025, .low = 60, .high = 96, .channel = 11},
                                    {.program = 6000, .channel = 4}};

// Two objects stand behind the window: NQ4OBJ is the store it lists and copies from, NQ4SET the
// edited multi it pastes into. Both are global and are built anew for each test.
class WinCopyZoneTest : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Dialogs::setBackend(&dialogs);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        // The three multis are stored out of order, at 30, 4 and 12, so a list ordered by number
        // cannot come out right by chance of insertion.
        store.MultisToWrite().find(30)->DATA = multiImage("Trio", Trio, true);
        store.MultisToWrite().find(4)->DATA = multiImage("Alpha", zoneRun(16, 200), true);
        store.MultisToWrite().find(12)->DATA = multiImage("Crowd", zoneRun(20, 300), true);
        // A program's name fills the first 20 bytes, padded with zeros. Only 7 and 1025 get one,
        // so the other programs have no name to show in a caption.
        store.ProgramsToWrite().find(7)->DATA = QByteArray("Strings").leftJustified(20, '\0') + QByteArray(300, '\0');
        store.ProgramsToWrite().find(1025)->DATA = QByteArray("Concert Grand").leftJustified(20, '\0') + QByteArray(300, '\0');
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        edited().OBJ_Set_Multi_Data(multiImage("Edited", zoneRun(4, 100), true));
    }
    void TearDown() override
    {
        // The window goes first, while the store and the multi it works on still exist. Deleting
        // null does nothing, so a test may have closed it already.
        delete WinCopyZone::existing();
        // The backend is a member of this fixture and must not stay registered once the fixture is
        // gone.
        Dialogs::setBackend(nullptr);
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::WinCopyZone_Win = 0;
        KeyboardOutput::TearDown();
    }

    static MultiClass& edited() { return *Program_Banks_Module::NQ4SET; }
    static WinCopyZone& open(int zone)
    {
        WinCopyZone& window = WinCopyZone::instance();
        window.ShowMe(zone);
        return window;
    }
    static QStringList shownCaptions(const WinCopyZone& window)
    {
        QStringList captions;
        // isHidden asks for the button's own state, where isVisible would also depend on the
        // window being on screen.
        for (const LayButtonClass* button : window.ButL)
            if (!button->isHidden())
                captions << button->Caption();
        return captions;
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9)); }

    ScriptedDialogs dialogs;
};

// Each pass checks one view and then clicks on to the next. The fourth pass expects the first view
// again, which closes the cycle of three.
TEST_F(WinCopyZoneTest, TheViewButtonCyclesFoundSortedAndAllSetups)
{
    WinCopyZone& window = open(0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paste Zone From..."));
    EXPECT_EQ(window.size(), QSize(472, 458));
    EXPECT_EQ(Declaration_Module::WinCopyZone_Win, 1);
    const struct {
        const char* heading;
        const char* button;
        std::vector<std::string> firstRows;
        int rows;
    } views[] = {
        {"Found:", "A...Z", {"4 Alpha", "12 Crowd", "30 Trio"}, 3},
        {"Sorted A...Z:", "All", {"4 Alpha", "12 Crowd", "30 Trio"}, 3},
        {"All Setups:", "Found", {"1", "2", "3", "4 Alpha"}, 2048},
        {"Found:", "A...Z", {"4 Alpha", "12 Crowd", "30 Trio"}, 3},
    };
    // Sorted by name differs from by number once a name comes earlier.
    Declaration_Module::NQ4OBJ->MultisToWrite().find(4)->DATA.replace(0, 5, "Zeta ");
    // By number the order is 4, 12, 30; by name the renamed multi goes last. The new name has the
    // same five characters as the old, so the image keeps its length. The first view was already
    // open at the renaming and must show the new name too.
    const std::vector<std::string> byName = {"12 Crowd", "30 Trio", "4 Zeta"};
    for (std::size_t v = 0; v < std::size(views); ++v) {
        const auto& view = views[v];
        SCOPED_TRACE(view.heading);
        EXPECT_EQ(window.SpGrid->Heading, QLatin1String(view.heading));
        // The button names the view that the next press brings, not the one being shown.
        EXPECT_EQ(window.ButF->Caption(), QLatin1String(view.button));
        // The view of all setups has a row for every number, stored or not, hence 2048. The count
        // is checked here because the next step cuts the rows down to the few that are compared.
        ASSERT_EQ(window.SpGrid->getRows(), view.rows);
        std::vector<std::string> rows = GridRows(*window.SpGrid);
        rows.resize(view.firstRows.size());
        // Trailing blanks are dropped, so that a number without a multi compares as the bare
        // number.
        for (std::string& row : rows)
            while (!row.empty() && row.back() == ' ')
                row.pop_back();
        std::vector<std::string> expected = view.firstRows;
        for (std::string& row : expected)
            if (row == "4 Alpha")
                row = "4 Zeta";
        EXPECT_EQ(rows, v == 1 ? byName : expected);
        click(window.ButF);
    }
}

// The multis are chosen in an order that makes the row of buttons grow, shrink to nothing and come
// back, so a button left over from the choice before would show up.
TEST_F(WinCopyZoneTest, AChosenMultiShowsOneButtonPerZoneAndNeverMoreThan16)
{
    WinCopyZone& window = open(0);
    QStringList alpha;
    // A caption is the zone counted from 1, the program number in four digits and its name, which
    // is empty here: zone 0 gives 1 and 0200.
    for (int z = 0; z < 16; ++z)
        alpha << QString::number(z + 1) + QStringLiteral("    0") + QString::number(200 + z) + QStringLiteral("  ");
    QStringList crowd;
    // The image holds 20 zones, but the captions end with program 315; 316 to 319 get no button.
    for (int z = 0; z < 16; ++z)
        crowd << QString::number(z + 1) + QStringLiteral("    0") + QString::number(300 + z) + QStringLiteral("  ");
    const struct {
        int multi;
        QStringList captions;
        const char* spoken;
    } cases[] = {
        {30, {"1    0007  Strings", "2    1025  Concert Grand", "3    6000  "}, "Multi 30  Trio"},
        {4, alpha, "Multi 4  Alpha"},
        {12, crowd, "Multi 12  Crowd"},
        // A number without a stored multi, as the list of all numbers offers.
        {5, {}, ""},
        {30, {"1    0007  Strings", "2    1025  Concert Grand", "3    6000  "}, "Multi 30  Trio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multi);
        // Cleared on each pass, so that the empty text expected for number 5 means nothing was
        // said, not that the last phrase was overlooked.
        Speech_Module::SpeakText.clear();
        // GridAction takes the number of the multi, not the row it stands in.
        window.GridAction(c.multi);
        EXPECT_EQ(shownCaptions(window), c.captions);
        // The number is taken over even when no multi is stored under it.
        EXPECT_EQ(window.FromPN, c.multi);
        EXPECT_EQ(Speech_Module::SpeakText, QLatin1String(c.spoken));
    }
    Speech_Module::SpeakText.clear();
}

TEST_F(WinCopyZoneTest, AZonePressPastesIntoTheZoneCurrentAtThatMoment)
{
    WinCopyZone& window = open(0);
    // No multi has been chosen yet, so the press may only bring the message.
    click(window.ButL[1]);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Select Multi.")});
    EXPECT_TRUE(backend.sent().isEmpty());

    // The user picks the multi in the list; the window was opened for zone 0
    // but zone 2 is current when the button is pressed.
    const int trioRow = 2;
    // The point lies below the heading and two full rows, in the third row, which is 30 in the
    // list of found multis.
    QTest::mouseClick(window.SpGrid, Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, window.SpGrid->HeadHeight + trioRow * window.SpGrid->RowHeight + 10));
    ASSERT_EQ(window.FromPN, 30);
    // Set after opening and before the press, so that a target remembered from open(0) would show
    // in the bytes sent.
    Declaration_Module::CUR_Zone = 2;
    // Taken before the paste overwrites it. This zone comes from zoneRun, so its channel is 2 + 1
    // = 3, the one the summary has to show later.
    const QByteArray kept = edited().EXPORT_ZONE(2);
    // The zone the editor shows next is kept for the summary's channel.
    edited().Display_Zone(2);
    EXPECT_EQ(window.ZoneM, kept);
    click(window.ButL[1]);

    // The second button stands for the second zone of the multi. The whole section is pasted, its
    // channel 11 included; only the summary shows the channel 3 from before.
    const QByteArray pasted = zoneSection(Trio[1], true);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{pastedZoneDump(2, pasted)});
    EXPECT_EQ(edited().EXPORT_ZONE(2), pasted);
    // Zone 0 is compared with its bytes in a freshly built image, where its section begins at 462.
    EXPECT_EQ(edited().EXPORT_ZONE(0), multiImage("Edited", zoneRun(4, 100), true).mid(462, pasted.size()))
        << "the other zones stay";
    EXPECT_TRUE(window.ButL[1]->mValue);
    EXPECT_EQ(window.ZoneM, kept) << "only the first display after opening is kept";
    ASSERT_FALSE(window.ZoneS->isHidden());
    EXPECT_EQ(window.ZoneS->mProgName, QStringLiteral("Concert Grand"));
    EXPECT_EQ(std::pair(window.ZoneS->KeyL, window.ZoneS->KeyR), std::pair(60, 96));
    EXPECT_EQ(window.ZoneS->mChan, QStringLiteral("Chn: 3")) << "the channel the target zone had";

    // Choosing another multi releases the button; the summary stays.
    window.GridAction(4);
    // The pressed button belonged to the multi chosen before; left down, it would mark a zone of
    // the new one as pasted.
    EXPECT_FALSE(window.ButL[1]->mValue);
    EXPECT_FALSE(window.ZoneS->isHidden());
    EXPECT_EQ(window.ZoneS->mProgName, QStringLiteral("Concert Grand"));
}

// The summary puts the zone in its own place of a copy of the edited multi;
// where the edited multi has no zone there, the strip still shows the zone
// pasted rather than nothing.
TEST_F(WinCopyZoneTest, TheSummaryShowsAZoneFromBeyondTheEditedMultisLastZone)
{
    WinCopyZone& window = open(0);
    window.GridAction(4);
    // The eleventh button, zone 10, is far beyond the four zones of the edited multi.
    click(window.ButL[10]);
    // The zone lands in the current zone, 0, whatever its place in the multi it comes from.
    EXPECT_EQ(edited().EXPORT_ZONE(0), zoneSection(zoneRun(16, 200)[10], true));
    // A paste replaces a zone and adds none, so the count stays at 4.
    EXPECT_EQ(edited().read_ZONE_COUNT(), 4);
    EXPECT_EQ(std::pair(window.ZoneS->KeyL, window.ZoneS->KeyR), std::pair(20, 100));
    // This is the pasted zone's own channel, 10 % 16 + 1 = 11, while the zone it replaced played
    // on 1.
    EXPECT_EQ(window.ZoneS->mChan, QStringLiteral("Chn: 11"));
}

TEST_F(WinCopyZoneTest, ArrowKeysInTheListChooseTheNextMulti)
{
    WinCopyZone& window = open(0);
    // Half a row below the heading is the first row, multi 4. The keys then step through the rows
    // 4, 12 and 30.
    QTest::mouseClick(window.SpGrid, Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, window.SpGrid->HeadHeight + window.SpGrid->RowHeight / 2));
    ASSERT_EQ(window.FromPN, 4);
    QTest::keyClick(window.SpGrid, Qt::Key_Down);
    EXPECT_EQ(window.FromPN, 12);
    // The buttons have to follow the keys as they follow a click: 16 for Crowd, then 3 for Trio.
    EXPECT_EQ(shownCaptions(window).size(), 16);
    QTest::keyClick(window.SpGrid, Qt::Key_Down);
    EXPECT_EQ(window.FromPN, 30);
    EXPECT_EQ(shownCaptions(window).size(), 3);
    QTest::keyClick(window.SpGrid, Qt::Key_Up);
    EXPECT_EQ(window.FromPN, 12);
}

// A user who works by ear hears what the list is for as the window opens on
// it, and again whenever the focus comes back to it.
TEST_F(WinCopyZoneTest, TheMultiListSaysWhatItIsForWhenItGetsTheFocus)
{
    // The listener must be in place before the window opens, or the first phrase would be missed.
    SpokenFeedback speech;
    WinCopyZone& window = open(0);
    // A widget gets the keyboard focus only in an active window, so both are waited for in turn.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SpGrid->hasFocus(); }));
    SpokenFeedback::speakPending();
    EXPECT_EQ(speech.voice.said, QStringList{"Select Setup Zones"});

    speech.voice.said.clear();
    // The text left in the module is cleared along with the record, so the next phrase can come
    // only from the new focus.
    Speech_Module::Texttospeech.clear();
    // Setting the focus on a widget that already has it raises no focus event, so it is taken away
    // first.
    window.SpGrid->clearFocus();
    window.SpGrid->setFocus(Qt::TabFocusReason);
    SpokenFeedback::speakPending();
    EXPECT_EQ(speech.voice.said, QStringList{"Select Setup Zones"});
}

TEST_F(WinCopyZoneTest, ReturnDoesNothingEscapeClosesAndReopeningStartsAfresh)
{
    WinCopyZone& window = open(3);
    // Another view and a chosen multi give the closed window a state that the reopened one must
    // not show.
    click(window.ButF);
    window.GridAction(30);
    // QPointer turns null when the window is deleted, which makes the deletion visible without
    // touching the dead object.
    QPointer<WinCopyZone> shown(&window);
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(shown && shown->isVisible());
    // The open flag drops at the close itself, before the deferred deletion is delivered.
    EXPECT_EQ(Declaration_Module::WinCopyZone_Win, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);

    // The old window is gone by now, so instance() has to build a new one; 0 in FromPN means that
    // no multi is chosen.
    WinCopyZone& again = open(1);
    EXPECT_EQ(again.SpGrid->Heading, QStringLiteral("Found:"));
    EXPECT_EQ(again.FromPN, 0);
    EXPECT_TRUE(shownCaptions(again).isEmpty());
    EXPECT_TRUE(again.ZoneS->isHidden());
}

TEST_F(WinCopyZoneTest, Picture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder for pictures";
    WinCopyZone& window = open(0);
    window.GridAction(30);
    // The zone is pasted as well, so that the picture includes the summary strip.
    window.ButL_Click(1);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("WinCopyZone.png"))));
}

} // namespace
