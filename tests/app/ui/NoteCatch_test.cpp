// The key-range capture window: played keys taken in pairs, drags in its own
// key zone, OK writing through the owning table (for a zone: into the edited
// multi and out to the keyboard) and redrawing the opener, and the ways it
// closes without applying.
#include "CaptureFixture.h"

#include "app/ui/NoteCatch.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "device/ui/CommandModule.h"
#include "multi/ui/SetupRiffCon.h"
#include "multi/SetupPageTable.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"
#include "main/Win_Manage_Module.h"
#include "program/ui/LAYR.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <string>
#include <utility>

namespace {

using namespace ControlRuns;
using Range = std::pair<int, int>;

// Where the zone common block keeps the key range.
constexpr int KeyLowAt = 18;
constexpr int KeyHighAt = 19;

// What the window draws, the first row of its key zone; captured() reads the range the window
// holds itself. The tests compare both, since a key or a drag has to change them together.
Range shown(const NoteCatch& window) { return {window.KeyZone->ValueL[0], window.KeyZone->ValueR[0]}; }
Range captured(const NoteCatch& window) { return {window.ValueL, window.ValueH}; }
Range shown(const ZoneKeyClass& control) { return {control.KeyL, control.KeyR}; }

// A key's place on the key zone's row, and a point on the handle of a range
// edge drawn at that key.
QPoint keyPoint(const KeyZoneClass& zone, int key)
{
    return QPoint(zone.PP + KeyZoneClass::GetPos(key), KeyZoneClass::RowsTop + KeyZoneClass::RowHeight / 2);
}
// Two pixels right of the key's place hits the handle of either end: the drag test grabs the low
// end at 36 and the high end at 96 this way.
QPoint handlePoint(const KeyZoneClass& zone, int key) { return keyPoint(zone, key) + QPoint(2, 0); }

// The steps most tests share: open the window as an opener would, hand it played keys, press OK.
// open() goes through the one shared instance, so it refills a window that is still up and gets a
// new one after a close.
class NoteCatchTest : public CaptureFixture {
protected:
    NoteCatch& open(const char* kind, int cIndex, int lIndex, int low, int high)
    {
        NoteCatch& window = NoteCatch::instance();
        window.ShowMe(QLatin1String(kind), cIndex, lIndex, low, high);
        return window;
    }

    void play(NoteCatch& window, std::initializer_list<int> keys)
    {
        for (int key : keys)
            window.SetValue(key);
    }

    // OK as the user clicks it; the window is gone afterwards.
    void pressOK(NoteCatch& window)
    {
        // The pointer turns null once the window is destroyed. Deletion is deferred, so
        // flushDeletes() has to run before the check, and the caller's reference to the window
        // must not be used after this returns.
        QPointer<NoteCatch> alive(&window);
        QTest::mouseClick(window.ButOK, Qt::LeftButton);
        flushDeletes();
        EXPECT_TRUE(alive.isNull()) << "OK closes the window";
    }
};

TEST_F(NoteCatchTest, PlayedKeysMakeRangesInPairs)
{
    // In the last row 60 and 48 complete a first pair, which sets Count back to 0; 30 then starts
    // a new pair and 90 completes it, so nothing of 48 to 60 is left.
    const struct {
        const char* name;
        std::vector<int> keys;
        Range range;
    } cases[] = {
        {"high then low", {60, 48}, {48, 60}},
        {"low then high", {48, 60}, {48, 60}},
        {"one key twice", {64, 64}, {64, 64}},
        {"third and fourth key make a new pair", {60, 48, 30, 90}, {30, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NoteCatch& window = open("Szone", 0, 1, 0, 127);
        for (int key : c.keys)
            window.SetValue(key);
        EXPECT_EQ(captured(window), c.range);
        EXPECT_EQ(shown(window), c.range);
        EXPECT_EQ(window.Count, 0);
        // Without the close the next row would get the same window again, with the state this one
        // left.
        closeAll();
    }
}

TEST_F(NoteCatchTest, RangeIsShownOnlyWhenThePairIsComplete)
{
    NoteCatch& window = open("Szone", 0, 1, 36, 96);
    EXPECT_EQ(shown(window), Range(36, 96)) << "ShowMe shows what the opener handed over";

    // One key of a pair is only remembered: Count goes to 1 and the range stays 36 to 96 until 50
    // arrives and gives 50 to 70.
    window.SetValue(70);
    EXPECT_EQ(shown(window), Range(36, 96));
    EXPECT_EQ(window.Count, 1);
    window.SetValue(50);
    EXPECT_EQ(shown(window), Range(50, 70));

    window.SetValue(20);
    EXPECT_EQ(shown(window), Range(50, 70)) << "a third key waits for its partner";
    EXPECT_EQ(window.CatchNote1, 20);
    window.SetValue(10);
    EXPECT_EQ(shown(window), Range(10, 20));
    // The two catch notes keep the order of playing, 20 and then 10, while the range made from
    // them is sorted to 10 to 20.
    EXPECT_EQ(window.CatchNote2, 10);
}

TEST_F(NoteCatchTest, RootNoteTakesEveryKeyAtOnce)
{
    // A root note is a single key, so each key sets both ends and Count stays at 0. The kind is
    // spelled in lower case here and as S463 further down; both have to work.
    NoteCatch& window = open("s463", 0, 2, 60, 60);
    for (int key : {48, 72, 30}) {
        window.SetValue(key);
        EXPECT_EQ(shown(window), Range(key, key));
        EXPECT_EQ(window.Count, 0);
    }
}

TEST_F(NoteCatchTest, DragReplacesTheRangeAndTheNextKeyCompletesTheOldPair)
{
    NoteCatch& window = open("Szone", 0, 3, 36, 96);
    window.SetValue(50); // first key of a pair
    // Grab the low end and pull it to key 40.
    QTest::mousePress(window.KeyZone, Qt::LeftButton, {}, handlePoint(*window.KeyZone, 36));
    QTest::mouseMove(window.KeyZone, keyPoint(*window.KeyZone, 40));
    QTest::mouseRelease(window.KeyZone, Qt::LeftButton, {}, keyPoint(*window.KeyZone, 40));
    // Only the dragged end moves. Key 50, still waiting for its partner, has no part in the range.
    EXPECT_EQ(captured(window), Range(40, 96));
    EXPECT_EQ(window.Count, 1) << "a drag leaves the pair in progress alone";

    pressOK(window);
    EXPECT_EQ(multi().DATA, multiWith(3, {{KeyLowAt, 40}, {KeyHighAt, 96}}));
    // The low end goes out with its full address, zone 3 and parameter 15; the high end follows as
    // a tail that names only parameter 16 and the value.
    EXPECT_EQ(sent(), full(0, 5, 3, 0, 0, 15, 40) + tail(0, 16, 96));

    NoteCatch& again = open("Szone", 0, 3, 36, 96);
    again.SetValue(50);
    QTest::mousePress(again.KeyZone, Qt::LeftButton, {}, handlePoint(*again.KeyZone, 96));
    QTest::mouseMove(again.KeyZone, keyPoint(*again.KeyZone, 100));
    QTest::mouseRelease(again.KeyZone, Qt::LeftButton, {}, keyPoint(*again.KeyZone, 100));
    EXPECT_EQ(captured(again), Range(36, 100));
    // The pair in progress wins over the drag: 50 was played before it, 70 after it, and the
    // dragged 36 to 100 is replaced by 50 to 70.
    again.SetValue(70);
    EXPECT_EQ(captured(again), Range(50, 70)) << "the next key completes the pair begun before the drag";
}

// The fault this guards against: a zone range that the zone page showed while
// neither the edited multi nor the keyboard took it.
TEST_F(NoteCatchTest, ZoneRangeReachesTheEditedMultiAndTheKeyboard)
{
    // The multi editor has to be open, as its zone panel holds the control that OK redraws. It
    // stays open over all rows, so the reference to that control remains valid.
    SetupWin::showMe();
    const ZoneKeyClass& opener = *SetupWin::existing()->ZonePanel->ZoneKey;
    const struct {
        const char* kind;
        int zone;
        std::vector<int> keys;
        Range range;
    } cases[] = {
        {"Szone", 1, {80, 40}, {40, 80}},
        {"SZONE", 3, {40, 80}, {40, 80}},
        {"szone", 0, {0, 127}, {0, 127}},
        {"Szone", 2, {64, 64}, {64, 64}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " zone " + std::to_string(c.zone));
        // Each row starts from the same multi with the changed flag down, so a write or a flag
        // left by the row before cannot make it pass.
        multi().DATA = multiBefore;
        Win_Manage_Module::SetupHasChanged = false;
        // The window opens on 10 to 20, a range no row expects, so an OK that wrote the opening
        // values instead of the played keys would show.
        NoteCatch& window = open(c.kind, 0, c.zone, 10, 20);
        for (int key : c.keys)
            window.SetValue(key);
        // With 0 here the next message carries its full address again. Otherwise the form of the
        // first message could depend on what was sent before.
        NRPN_Module::NRPN_1 = 0;
        keyboard.clearSent();
        pressOK(window);
        EXPECT_EQ(multi().DATA, multiWith(c.zone, {{KeyLowAt, c.range.first}, {KeyHighAt, c.range.second}}));
        EXPECT_EQ(sent(), full(0, 5, c.zone, 0, 0, 15, c.range.first) + tail(0, 16, c.range.second));
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
        EXPECT_EQ(shown(opener), c.range);
    }
}

TEST_F(NoteCatchTest, OkWritesThroughTheOwningTableAndRedrawsTheOpener)
{
    SetupWin::showMe();
    LAYR::showMe();
    ArpEdit::showMe();
    SetupWin& setup = *SetupWin::existing();
    // Brings up the riff page, whose controls the S466 and S468 rows read as their opener.
    setup.DisplayCon(SetupPageTable::Riff);
    Arp_Con& arp = *ArpEdit::existing()->ArpX;
    auto& riff = New_SetupModule::MLT_RIFF;
    // What the riff table took for (0, zone 6): its entries do not reach the
    // edited multi yet, so the table's own store is what shows the write.
    auto riffTaken = [&riff](int lowId) {
        // The high end is the entry right after the low one. The last argument comes back when
        // nothing is stored, so a pair of -1 would mean that OK wrote neither end.
        return Range(riff[lowId].StoredValue(0, 6, -1), riff[lowId + 1].StoredValue(0, 6, -1));
    };

    const struct {
        const char* kind;
        int cIndex;
        int lIndex;
        std::function<void()> prepare;
        // The changes the tables report, in order: table, entry, the two indices and the value.
        // The low end comes first, which for the arpeggiator is entry 6, followed by entry 5 for
        // the high end. The riff rows expect none here and are checked through taken instead.
        std::vector<TableChange> writes;
        std::function<Range()> taken;
        std::function<Range()> opener;
    } cases[] = {
        {"Lzone", 3, 2, nullptr, {{709, 106, 3, 2, 40}, {709, 107, 3, 2, 80}}, nullptr,
         [] { return Range(LAYR::existing()->KeyZone->ValueL[0], LAYR::existing()->KeyZone->ValueR[0]); }},
        {"S466", 0, 6, nullptr, {}, [&] { return riffTaken(266); }, [&] { return shown(*setup.SetupRiff->ParZT); }},
        {"S468", 0, 6, nullptr, {}, [&] { return riffTaken(268); }, [&] { return shown(*setup.SetupRiff->ParZR); }},
        {"S432", 0, 7, [&] { arp.SetFamily(713); }, {{470, 6, 0, 7, 40}, {470, 5, 0, 7, 80}}, nullptr,
         [&] { return shown(*arp.ParKZ); }},
        {"P432", 0, 7, [&] { arp.SetFamily(701); }, {{470, 6, 0, 7, 40}, {470, 5, 0, 7, 80}}, nullptr,
         [&] { return shown(*arp.ParKZ); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        changes.clear();
        if (c.prepare)
            c.prepare();
        NoteCatch& window = open(c.kind, c.cIndex, c.lIndex, 10, 20);
        // Played high key first, so every kind also has to write the sorted range.
        play(window, {80, 40});
        pressOK(window);
        EXPECT_EQ(changes, c.writes);
        if (c.taken)
            EXPECT_EQ(c.taken(), Range(40, 80));
        // Read after the window is gone: the opener must show the new range by itself, without
        // being opened again.
        EXPECT_EQ(c.opener(), Range(40, 80));
    }
}

TEST_F(NoteCatchTest, RootNoteWritesOnlyTheLowEnd)
{
    SetupWin::showMe();
    SetupWin::existing()->DisplayCon(SetupPageTable::Riff);
    NoteCatch& window = open("S463", 0, 2, 60, 60);
    play(window, {55});
    pressOK(window);
    const auto& riff = New_SetupModule::MLT_RIFF;
    // The number in the kind is not a guide to the entry: S463 writes entry 265, while S466 starts
    // at 266. A root note written as a low and high pair would therefore spill into the low end of
    // the S466 range, which the next check rules out.
    EXPECT_EQ(riff[265].StoredValue(0, 2, -1), 55);
    EXPECT_EQ(riff[266].StoredValue(0, 2, -1), -1) << "nothing but the root note is written";
    EXPECT_EQ(shown(*SetupWin::existing()->SetupRiff->ParRN), Range(55, 55));
}

TEST_F(NoteCatchTest, OtherKindsApplyNothing)
{
    SetupWin::showMe();
    // A marker that is neither the opening range 10 to 20 nor the played 30 to 40, so any redraw
    // of this control would be noticed.
    SetupWin::existing()->ZonePanel->ZoneKey->Set_KeyZone(1, 2);
    NoteCatch& window = open("Pzone", 0, 1, 10, 20);
    play(window, {30, 40});
    pressOK(window);
    expectNothingApplied();
    EXPECT_EQ(shown(*SetupWin::existing()->ZonePanel->ZoneKey), Range(1, 2));
}

TEST_F(NoteCatchTest, ArpeggiatorRangeNeedsTheArpeggiatorWindowOpen)
{
    for (const char* kind : {"S432", "P432"}) {
        SCOPED_TRACE(kind);
        // A precondition of the test: with this flag up, OK would have an arpeggiator window to
        // write for.
        ASSERT_FALSE(Declaration_Module::ArpEdit_ON);
        NoteCatch& window = open(kind, 0, 1, 10, 20);
        play(window, {30, 40});
        pressOK(window);
        expectNothingApplied();
    }
}

// A layer zone reaches only to key 120: an end the table refuses must not be
// shown as if it were stored.
TEST_F(NoteCatchTest, LayerEditorShowsWhatTheTableKept)
{
    // The layer editor shows the current channel and layer, so these have to match the indices 2
    // and 1 given to open() below.
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_LAYER = 1;
    // Gives the high end a stored value before the editor opens. When 124 is refused, this 100 is
    // what the table still holds and what the editor has to show.
    New_ProgramModule::QVSLAY[107].PutValue(2, 1, 100);
    LAYR::showMe();
    // Drops whatever the preparation above reported, so that only the writes made by OK are
    // compared.
    changes.clear();

    NoteCatch& window = open("Lzone", 2, 1, 30, 100);
    play(window, {40, 124});
    pressOK(window);
    EXPECT_EQ(changes, (std::vector<TableChange>{{709, 106, 2, 1, 40}})) << "124 is refused";
    const KeyZoneClass& zone = *LAYR::existing()->KeyZone;
    EXPECT_EQ(Range(zone.ValueL[0], zone.ValueR[0]), Range(40, 100));

    // Nothing stored yet for another layer: the editor keeps what it showed.
    Declaration_Module::CUR_LAYER = 5;
    LAYR::existing()->ShowLayerZone();
    changes.clear();
    NoteCatch& next = open("Lzone", 2, 5, 12, 110);
    // Both keys lie above 120, so neither end is stored and no change is reported. The editor ends
    // with 12 to 110, the range handed to open().
    play(next, {121, 125});
    pressOK(next);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Range(zone.ValueL[0], zone.ValueR[0]), Range(12, 110));
}

TEST_F(NoteCatchTest, HintIsHiddenOnlyForZoneRanges)
{
    // The window is not closed between kinds. The first loop leaves the hint hidden and the second
    // needs it back, so each ShowMe has to set it in both directions; a kind the window does not
    // know gets the hint too.
    for (const char* kind : {"Szone", "szone"}) {
        NoteCatch& window = open(kind, 0, 0, 0, 127);
        EXPECT_FALSE(window.StatUse->isVisible()) << kind;
    }
    for (const char* kind : {"Lzone", "S432", "P432", "S466", "S468", "S463", "other"}) {
        NoteCatch& window = open(kind, 0, 0, 0, 127);
        EXPECT_TRUE(window.StatUse->isVisible()) << kind;
        EXPECT_EQ(window.StatUse->text(), QStringLiteral("Use keyboard keys to set the zone range"));
    }
}

TEST_F(NoteCatchTest, ActivationRoutesNotesAndForcesTheFullAddress)
{
    // Any value but 0 would do: it shows that opening and activating the window resets the
    // address.
    NRPN_Module::NRPN_1 = 5;
    NoteCatch& window = open("Szone", 0, 0, 0, 127);
    // The flag that sends played notes here depends on the window being active, so the test stops
    // if the activation never comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 1);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(window.ButOK->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(window.ButCancel->Caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(window.ButOK->Style, 100) << "buttons take the editor's look when they open";
    EXPECT_EQ(window.ButOK->height(), 20);
    EXPECT_EQ(window.size(), QSize(692, 91));
}

TEST_F(NoteCatchTest, ClickingElsewhereClosesLaterWithoutApplying)
{
    NoteCatch& window = open("Szone", 0, 0, 0, 127);
    activate(window);
    QPointer<NoteCatch> alive(&window);
    play(window, {40, 50});

    QWidget other;
    // Activating another window deactivates this one, which only starts a single-shot timer of 200
    // ms instead of closing at once.
    activate(other);
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_TRUE(window.Timer1->isSingleShot());
    EXPECT_EQ(window.Timer1->interval(), 200);
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 1) << "keys played meanwhile still arrive";
    // By now 40 to 50 is a complete pair and 60 waits for a partner; the close has to drop both.
    window.SetValue(60);

    // The wait allows ten times the timer's interval, so a slow machine does not fail the test,
    // and it ends as soon as the window is destroyed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 0);
    expectNothingApplied();
}

// Clicking the opener's control while the window is up deactivates it and
// opens it again at once: the pending close must not take the reopened window.
TEST_F(NoteCatchTest, ReopeningBeforeTheCloseIsDueKeepsTheWindow)
{
    NoteCatch& window = open("Szone", 0, 0, 0, 127);
    // The events are sent straight to the window, so the order of deactivate, ShowMe and activate
    // is fixed and does not hang on the window system.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    ASSERT_TRUE(window.Timer1->isActive());
    window.ShowMe(QStringLiteral("Szone"), 0, 1, 10, 20);
    // This local hides the activate() helper for the rest of the test.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_FALSE(window.Timer1->isActive());
}

TEST_F(NoteCatchTest, KeysAndCancelNeverApply)
{
    NoteCatch& window = open("Szone", 0, 0, 0, 127);
    activate(window);
    play(window, {40, 50});
    QPointer<NoteCatch> alive(&window);

    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Enter);
    // Runs any deferred deletion now; without it a window that was already closing would still
    // look alive.
    flushDeletes();
    ASSERT_FALSE(alive.isNull()) << "Return and Enter neither apply nor close";

    // Escape does close the window, and the complete pair 40 to 50 is thrown away with it. The
    // first reference is dead from the next flush on, which is why the Cancel half opens a second
    // window with its own pointer.
    QTest::keyClick(&window, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 0);

    NoteCatch& second = open("Szone", 0, 0, 0, 127);
    EXPECT_EQ(second.Count, 0) << "a new instance starts with no pending key";
    play(second, {40, 50});
    QPointer<NoteCatch> secondAlive(&second);
    QTest::mouseClick(second.ButCancel, Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(secondAlive.isNull());
    expectNothingApplied();
}

TEST_F(NoteCatchTest, OpenersHandOverKindIndicesAndRange)
{
    using namespace Declaration_Module;
    CUR_CHANNEL = 4;
    CUR_LAYER = 2;
    CUR_Zone = 6;

    // The editors are opened by their real commands and then activated, since the window flags and
    // the current form number checked here are set on that way.
    CommandModule::Edit_Layer(4, 2, true);
    LAYR* layer = LAYR::existing();
    ASSERT_NE(layer, nullptr) << "the layer command opens the layer editor";
    EXPECT_EQ(LAYR_Win, 1);
    activate(*layer);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 101);
    // The high end is passed before the low one here; the layer row below expects 30 as the low
    // end and 90 as the high one.
    layer->KeyZone->SetValueLR(0, 90, 30);

    CommandModule::Edit_Setup(true);
    SetupWin* setup = SetupWin::existing();
    ASSERT_NE(setup, nullptr) << "the multi command opens the multi editor";
    EXPECT_EQ(Setup_Win, 1);
    activate(*setup);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 200);
    // The editor opens on zone 1; zone 7 is chosen afterwards.
    CUR_Zone = 6;
    setup->ZonePanel->ZoneKey->Set_KeyZone(20, 70);
    setup->DisplayCon(SetupPageTable::Riff);
    // Differs from the current zone 6 on purpose: the riff controls hand over this index, the zone
    // and arpeggiator controls the current zone.
    setup->SetupRiff->ZIndex = 3;
    // Each control gets a range of its own, 21 to 71 here and 22 to 72 next, so a click that
    // handed over a neighbour's range would be caught.
    setup->SetupRiff->ParZT->Set_KeyZone(21, 71);
    setup->SetupRiff->ParZR->Set_KeyZone(22, 72);
    setup->SetupRiff->ParRN->Set_KeyZone(60, 60);

    ArpEdit::showMe();
    Arp_Con& arp = *ArpEdit::existing()->ArpX;
    arp.ParKZ->Set_KeyZone(24, 84);

    const struct {
        const char* name;
        std::function<void()> click;
        const char* kind;
        // The first index is the channel for a layer, 4 here, and 0 for every other opener. The
        // second is the layer, the zone or the riff page's own index.
        int cIndex, lIndex, low, high;
    } cases[] = {
        {"layer key button", [&] { QTest::mouseClick(layer->ButK, Qt::LeftButton); }, "Lzone", 4, 2, 30, 90},
        {"zone key range", [&] { QTest::mouseClick(setup->ZonePanel->ZoneKey, Qt::LeftButton); }, "Szone", 0, 6, 20, 70},
        {"riff trigger", [&] { QTest::mouseClick(setup->SetupRiff->ParZT, Qt::LeftButton); }, "S466", 0, 3, 21, 71},
        {"riff release", [&] { QTest::mouseClick(setup->SetupRiff->ParZR, Qt::LeftButton); }, "S468", 0, 3, 22, 72},
        {"riff root", [&] { QTest::mouseClick(setup->SetupRiff->ParRN, Qt::LeftButton); }, "S463", 0, 3, 60, 60},
        {"zone arpeggiator", [&] { arp.SetFamily(713); QTest::mouseClick(arp.ParKZ, Qt::LeftButton); }, "S432", 0, 6, 24, 84},
        {"program arpeggiator", [&] { arp.SetFamily(701); QTest::mouseClick(arp.ParKZ, Qt::LeftButton); }, "P432", 0, 6, 24, 84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both arpeggiator rows click the same control; the family set just before decides the
        // kind, S432 for 713 and P432 for 701.
        c.click();
        NoteCatch* window = NoteCatch::existing();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->TypeX.toStdString(), std::string(c.kind));
        EXPECT_EQ(window->CIndex, c.cIndex);
        EXPECT_EQ(window->Lindex, c.lIndex);
        // The range held and the range drawn both have to start as the opener's, before any key is
        // played.
        EXPECT_EQ(captured(*window), Range(c.low, c.high));
        EXPECT_EQ(shown(*window), Range(c.low, c.high));
    }
}

} // namespace
