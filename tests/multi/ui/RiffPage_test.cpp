// The multi editor's riff page over a four-zone edited multi: its controls
// and drawn entries, what an active riff and a fixed tempo show, the key
// ranges and their capture, the start and stop fields, and the bytes an edit
// sends.
#include "device/ControlRuns.h"
#include "multi/ui/MultiPageFixture.h"

#include "app/ui/NoteCatch.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/PanelParameterControls.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/ZoneKeyClass.h"
#include "multi/New_SetupModule_Riff.h"
#include "multi/SetupPageTable.h"
#include "multi/ui/SetupRiffCon.h"
#include "multi/ui/SetupWin.h"
#include "program/New_ProgramModule.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace riff_page {

using namespace ControlRuns;
using namespace New_SetupModule;

constexpr QRgb PageColour = 0x141618;
constexpr QRgb FrameColour = 0x4A4E60;
// A riff parameter message: segment 6, instance 0, the zone in CC111.
Controls riffSent(int zone, int parameter, int value) { return full(0, 5, zone, 6, 0, parameter, value); }

class RiffPage : public MultiPageFixture {
protected:
    RiffPage() : MultiPageFixture(4) {}

    void TearDown() override
    {
        if (NoteCatch* capture = NoteCatch::existing())
            delete capture;
        MultiPageFixture::TearDown();
    }

    static void riff(int zone, int id, int value)
    {
        ASSERT_TRUE(multi().w_MULTI_PAR_VALUE(SetupGroup::Riff, zone, id, value)) << id;
    }
    static int stored(int zone, int id) { return multi().r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, id); }

    // The editor open on the riff page of a zone, drawn once.
    SetupRiffCon& openRiff(int zone = 0)
    {
        SetupWin::showMe();
        SetupWin& window = *SetupWin::existing();
        window.DisplayCon(SetupPageTable::Riff);
        if (zone != 0)
            window.ButZ[std::size_t(zone)]->Click();
        SetupRiffCon* page = window.SetupRiff;
        EXPECT_NE(page, nullptr);
        (void)page->grab();
        freshStart();
        return *page;
    }
    static bool shown(const QWidget* w) { return w->isVisibleTo(w->parentWidget()); }
    static std::pair<int, int> keys(const ZoneKeyClass* row) { return {row->mValueL, row->mValueR}; }
    static QRgb pixel(const SetupRiffCon& page, int x, int y) { return page.Frame->Surface().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(RiffPage, BuildsItsControlsAndListsItsEntries)
{
    {
        // Before any refresh the tempo controls are hidden, the rest shown.
        SetupRiffCon bare;
        const struct {
            const char* name;
            QRect place;
            bool shown;
        } controls[] = {
            {"ParZT", {159, 56, 336, 20}, true},     {"STT0", {100, 56, 54, 18}, true},
            {"STT1", {100, 87, 54, 18}, true},       {"ParZR", {159, 86, 336, 20}, true},
            {"ParRN", {159, 135, 336, 20}, true},    {"STT2", {100, 135, 54, 18}, true},
            {"ParW1", {350, 234, 361, 24}, false},   {"ParSTART0", {185, 260, 80, 24}, true},
            {"ParSTART1", {270, 260, 40, 24}, true}, {"ParSTART2", {315, 260, 40, 24}, true},
            {"ParSTOP0", {185, 286, 80, 24}, true},  {"ParSTOP1", {270, 286, 40, 24}, true},
            {"ParSTOP2", {315, 286, 40, 24}, true},  {"ParW2", {717, 234, 41, 24}, false},
        };
        int children = 0;
        for (QObject* child : bare.children())
            children += child != bare.Frame && child->isWidgetType();
        EXPECT_EQ(children, 14);
        for (const auto& c : controls) {
            const auto* w = bare.findChild<QWidget*>(QLatin1String(c.name));
            ASSERT_NE(w, nullptr) << c.name;
            EXPECT_EQ(w->geometry(), c.place) << c.name;
            EXPECT_EQ(w->isVisibleTo(&bare), c.shown) << c.name;
        }
        EXPECT_EQ(bare.STT[2]->text(), QStringLiteral("Root Note:"));
        EXPECT_EQ(bare.ParSTOP[0]->caption, QStringLiteral("Stop"));
        EXPECT_EQ(bare.ParW[2]->toolTip(), QStringLiteral("Fractional"));
        const struct {
            ParameterSTP* control;
            int kind, min, max, param;
        } fields[] = {
            {bare.ParW[1], ParameterSTP::HorizontalSlider, 20, 400, 27}, {bare.ParW[2], ParameterSTP::DragBox, 0, 99, 0},
            {bare.ParSTART[0], ParameterSTP::DragBox, 1, 100, 0},    {bare.ParSTOP[1], ParameterSTP::DragBox, 1, 4, 0},
            {bare.ParSTART[2], ParameterSTP::DragBox, 0, 959, 0},
        };
        for (const auto& f : fields) {
            EXPECT_EQ(f.control->CntType, f.kind) << f.control->objectName().toStdString();
            EXPECT_EQ(f.control->Min, f.min) << f.control->objectName().toStdString();
            EXPECT_EQ(f.control->Max, f.max) << f.control->objectName().toStdString();
            EXPECT_EQ(f.control->Param, f.param) << f.control->objectName().toStdString();
            EXPECT_EQ(f.control->Align, 1);
        }
        EXPECT_EQ(bare.ParW[1]->SliderZone, 280);
    }

    SetupRiffCon& page = openRiff();
    EXPECT_EQ(page.objectName(), QStringLiteral("SetupRiffCon"));
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 420));
    EXPECT_EQ(page.Frame->CntP(), (std::vector<int>{257, 260, 262, 263, 264, 270, 271, 272, 273, 278, 288, 290, 291,
                                                    276, 265, 266, 267, 268, 269, 274, 275}));
    EXPECT_EQ(page.Frame->CntPCount(), 20);
    EXPECT_EQ(MLT_RIFF[290].SliderColor, PageColour);
    // The key-range entries lie where their rows' labels are but are never hit.
    EXPECT_EQ(page.Frame->FindControl(30, 62), -1);
    EXPECT_EQ(page.Frame->FindControl(130, 30), 257);
}

// "Active" shows the play settings with their frame; an inactive riff
// leaves "Active", "Song" and the title on a bare page.
TEST_F(RiffPage, ActiveRiffShowsThePlaySettingsInTheirFrame)
{
    riff(1, RiffActiveId, 1);
    riff(2, RiffActiveId, 0);
    riff(2, RiffTempoId, -1);
    SetupRiffCon& page = openRiff(1);
    const std::vector<QWidget*> riffControls{page.ParZT,       page.ParZR,       page.ParRN,       page.STT[0],
                                             page.STT[1],      page.STT[2],      page.ParSTART[0], page.ParSTART[1],
                                             page.ParSTART[2], page.ParSTOP[0],  page.ParSTOP[1],  page.ParSTOP[2]};
    const std::vector<int> riffEntries{262, 263, 264, 270, 271, 272, 273, 274, 275, 276, 278, 288, 290, 291};
    const auto expectShown = [&](bool on) {
        for (const QWidget* w : riffControls)
            EXPECT_EQ(shown(w), on) << w->objectName().toStdString();
        for (const int id : riffEntries)
            EXPECT_EQ(MLT_RIFF[std::size_t(id)].Visible, on) << id;
        (void)page.Frame->grab();
        EXPECT_EQ(pixel(page, 400, 170), on ? FrameColour : PageColour) << "the frame's top edge";
        EXPECT_EQ(pixel(page, 30, 245), on ? FrameColour : PageColour) << "the frame's left edge";
    };
    expectShown(true);
    for (const int id : {RiffActiveId, RiffSongId})
        EXPECT_TRUE(MLT_RIFF[std::size_t(id)].Visible);

    SetupWin::existing()->ButZ[2]->Click();
    expectShown(false);
    EXPECT_EQ(pixel(page, 500, 210), PageColour) << "where Velocity stood";

    // Pressing "Active" on the inactive riff stores, sends and shows at once.
    const QvSVirPRGCont& active = MLT_RIFF[RiffActiveId];
    QTest::mouseClick(page.Frame, Qt::LeftButton, {}, {active.Left + active.KnLeft + 5, active.Top + active.KnTop + 5});
    EXPECT_EQ(stored(2, RiffActiveId), 1);
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(2, 0, 1));
    expectShown(true);
    EXPECT_FALSE(shown(page.ParW[1])) << "no tempo slider for a tempo from the multi";
    EXPECT_FALSE(shown(page.ParW[2]));
}

// The tempo controls follow the stored tempo alone, the riff active or not.
TEST_F(RiffPage, FixedTempoShowsWholeBeatsAndHundredths)
{
    const struct {
        int tempo;
        bool active;
        bool shown;
        int whole, hundredths;
    } cases[] = {
        {12057, true, true, 120, 57}, {2000, true, true, 20, 0}, {6025, false, true, 60, 25},
        {33333, true, true, 333, 33}, {40000, true, true, 400, 0},
        {-2, true, false, 0, 0},      {-1, true, false, 0, 0},   {0, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tempo);
        riff(3, RiffActiveId, c.active);
        riff(3, RiffTempoId, c.tempo);
        SetupRiffCon& page = openRiff(3);
        page.UpdateRF(3);
        EXPECT_EQ(shown(page.ParW[1]), c.shown);
        EXPECT_EQ(shown(page.ParW[2]), c.shown);
        if (!c.shown)
            continue;
        EXPECT_EQ(page.ParW[1]->mValue, c.whole);
        EXPECT_EQ(page.ParW[1]->ValueLabel, QStringLiteral("%1 bpm").arg(c.whole));
        EXPECT_EQ(page.ParW[2]->mValue, c.hundredths);
        EXPECT_EQ(page.ParW[2]->ValueLabel, QString::number(c.hundredths));
    }
}

TEST_F(RiffPage, TempoEditsAreStoredAndSent)
{
    riff(1, RiffActiveId, 1);
    riff(1, RiffTempoId, 6025);
    SetupRiffCon& page = openRiff(1);

    page.ParW[1]->setValueQ(70);
    EXPECT_EQ(stored(1, RiffTempoId), 7025);
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(1, 14, 70)) << "the keyboard takes whole beats";
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    EXPECT_TRUE(shown(page.ParW[2]));

    // The hundredths are kept in the fixed tempo, not only sent.
    freshStart();
    ASSERT_TRUE(page.ParW[2]->Event_MouseDown(page.ParW[2]->KnLeft + 5, 10));
    page.ParW[2]->Event_MouseDrag(page.ParW[2]->KnLeft + 37, 10);
    EXPECT_EQ(stored(1, RiffTempoId), 7057);
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(1, 15, 57));
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    page.UpdateRF(1);
    EXPECT_EQ(page.ParW[1]->mValue, 70);
    EXPECT_EQ(page.ParW[2]->mValue, 57);
}

// The start and stop fields show the stored positions; an edit of one part
// keeps the others and goes out as the position's two halves.
TEST_F(RiffPage, StartAndStopFieldsShowAndEditTheStoredPositions)
{
    riff(2, RiffActiveId, 1);
    riff(2, RiffStartId, 8740); // bar 3, beat 2, tick 100
    riff(2, RiffStopId, 3840 * 9 + 960 * 3 + 5); // bar 10, beat 4, tick 5
    SetupRiffCon& page = openRiff(2);
    const auto values = [](const std::array<ParameterSTP*, 3>& f) {
        return std::vector<int>{f[0]->mValue, f[1]->mValue, f[2]->mValue};
    };
    EXPECT_EQ(values(page.ParSTART), (std::vector<int>{3, 2, 100}));
    EXPECT_EQ(values(page.ParSTOP), (std::vector<int>{10, 4, 5}));
    EXPECT_EQ(page.ParSTART[2]->ValueLabel, QStringLiteral("100"));
    EXPECT_EQ(page.ParSTOP[0]->Min, 3) << "the stop bar starts at the start bar";
    EXPECT_EQ(page.ParSTOP[0]->Max, 100);

    // Dragging the start's beat one to the right.
    ParameterSTP& beat = *page.ParSTART[1];
    ASSERT_TRUE(beat.Event_MouseDown(beat.KnLeft + 5, 10));
    beat.Event_MouseDrag(beat.KnLeft + 6, 10);
    beat.Event_MouseUp(beat.KnLeft + 6, 10);
    const int ticks = 3840 * 2 + 960 * 2 + 100;
    EXPECT_EQ(stored(2, RiffStartId), ticks);
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(2, 17, ticks / 8192) + tail(0, 18, ticks % 8192));
    EXPECT_EQ(values(page.ParSTART), (std::vector<int>{3, 3, 100}));

    // A start moved past the stop raises the lowest stop bar above the stop
    // the zone keeps: the stop field goes on showing that stop, which the
    // multi and the keyboard still hold.
    freshStart();
    ParameterSTP& startBar = *page.ParSTART[0];
    ASSERT_TRUE(startBar.Event_MouseDown(startBar.KnLeft + 5, 10));
    startBar.Event_MouseDrag(startBar.KnLeft + 12, 10);
    startBar.Event_MouseUp(startBar.KnLeft + 12, 10);
    EXPECT_EQ(page.ParSTART[0]->mValue, 10);
    EXPECT_EQ(page.ParSTOP[0]->Min, 12);
    EXPECT_EQ(page.ParSTOP[0]->mValue, 10);
    EXPECT_EQ(page.ParSTOP[0]->ValueLabel, QStringLiteral("10"));
    EXPECT_EQ(stored(2, RiffStopId), 3840 * 9 + 960 * 3 + 5);
    const int moved = 3840 * 9 + 960 * 2 + 100;
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(2, 17, moved / 8192) + tail(0, 18, moved % 8192))
        << "the start alone goes out";
}

TEST_F(RiffPage, KeyRangeRowsStoreArmAndCapture)
{
    riff(1, RiffActiveId, 1);
    riff(1, 265, 60);
    riff(1, 266, 36);
    riff(1, 267, 84);
    riff(1, 268, 20);
    riff(1, 269, 30);
    SetupRiffCon& page = openRiff(1);
    EXPECT_EQ(keys(page.ParZT), std::make_pair(36, 84));
    EXPECT_EQ(keys(page.ParZR), std::make_pair(20, 30));
    EXPECT_EQ(keys(page.ParRN), std::make_pair(60, 60));

    // An edited end is stored and sent; the row keeps its other end.
    page.ParZT->PutValue(0, 40);
    EXPECT_EQ(stored(1, 266), 40);
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(1, 6, 40));
    EXPECT_EQ(keys(page.ParZT), std::make_pair(40, 84));
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);

    // Either handle of the root note stores the one note; both show it.
    freshStart();
    page.ParRN->PutValue(1, 62);
    EXPECT_EQ(stored(1, 265), 62);
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(1, 5, 62));
    EXPECT_EQ(keys(page.ParRN), std::make_pair(62, 62));

    // Over the release's high handle the arrow keys step it, past nothing.
    emit page.ParZR->MoveR(310, 10);
    EXPECT_EQ(New_ProgramModule::QVSACT, &MLT_RIFF[269]);
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    freshStart();
    QTest::keyClick(SetupWin::existing(), Qt::Key_Up);
    EXPECT_EQ(stored(1, 269), 31);
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(1, 9, 31));
    EXPECT_EQ(keys(page.ParZR), std::make_pair(20, 31));
    // Empty ground of the page takes the keys away again.
    QTest::mouseMove(page.Frame, {420, 380});
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    // A click between the handles opens the capture for the row's kind.
    const struct {
        ZoneKeyClass* row;
        const char* kind;
        std::pair<int, int> range;
    } captures[] = {{page.ParZT, "S466", {40, 84}}, {page.ParZR, "S468", {20, 31}}, {page.ParRN, "S463", {62, 62}}};
    for (const auto& c : captures) {
        QTest::mouseClick(c.row, Qt::LeftButton, {}, {150, 10});
        NoteCatch* capture = NoteCatch::existing();
        ASSERT_NE(capture, nullptr) << c.kind;
        EXPECT_EQ(capture->TypeX, QLatin1String(c.kind));
        EXPECT_EQ(capture->Lindex, 1);
        EXPECT_EQ(std::make_pair(capture->ValueL, capture->ValueH), c.range) << c.kind;
        capture->CloseMe();
    }

    // Played 72 then 60: the lower note becomes the low end.
    freshStart();
    QTest::mouseClick(page.ParZT, Qt::LeftButton, {}, {150, 10});
    NoteCatch& capture = *NoteCatch::existing();
    capture.SetValue(72);
    capture.SetValue(60);
    QTest::mouseClick(capture.ButOK, Qt::LeftButton);
    EXPECT_EQ(stored(1, 266), 60);
    EXPECT_EQ(stored(1, 267), 72);
    EXPECT_EQ(keys(page.ParZT), std::make_pair(60, 72));
    EXPECT_EQ(asControls(keyboard.sent()), riffSent(1, 6, 60) + tail(0, 7, 72));
}

TEST_F(RiffPage, RendersAnActiveRiffWithAFixedTempo)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    riff(0, RiffActiveId, 1);
    riff(0, RiffTempoId, 12057);
    riff(0, RiffStartId, 8740);
    riff(0, RiffStopId, 3840 * 9);
    riff(0, 266, 36);
    riff(0, 267, 84);
    riff(0, 265, 60);
    SetupRiffCon& page = openRiff(0);
    EXPECT_TRUE(page.grab().save(folder + QStringLiteral("/multi-riff.png")));
    EXPECT_TRUE(SetupWin::existing()->grab().save(folder + QStringLiteral("/multi-riff-window.png")));
}

} // namespace riff_page
