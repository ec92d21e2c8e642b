// The multi editor's common page over a one-zone edited multi: where it
// stands, the tempo figure it draws, the sliders an external clock hides,
// what its redraws touch and the bytes an edit sends.
#include "device/ControlRuns.h"
#include "multi/ui/MultiPageFixture.h"

#include "controls/ui/ParameterControlDrawing.h"
#include "multi/SetupPageTable.h"
#include "multi/SetupView.h"
#include "multi/Setup_Module.h"
#include "multi/ui/SetupCommonCon.h"
#include "multi/ui/SetupWin.h"
#include "program/New_ProgramModule.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace setup_common_page {

using namespace ControlRuns;

constexpr int Beats = 1025;
constexpr int ClockSource = 1026;
constexpr int Hundredths = 1027;

const QColor TempoBackground(0x14, 0x16, 0x18);

class SetupCommonPage : public MultiPageFixture {
protected:
    SetupCommonPage() : MultiPageFixture(1) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MultiPageFixture::SetUp());
        multi().Calculate_Offsets();
    }

    // The tempo in hundredths of a beat per minute; below 20 beats the
    // keyboard follows an external clock.
    static void storeTempo(int hundredths) { multi().write_ZONE_Arp_Tempo(0, hundredths); }

    // The editor open on the common page, drawn once.
    SetupCommonCon& openCommon()
    {
        SetupWin::showMe();
        SetupWin::existing()->DisplayCon(SetupPageTable::Common);
        auto* page = dynamic_cast<SetupCommonCon*>(SetupWin::existing()->Page(SetupPageTable::Common));
        EXPECT_NE(page, nullptr);
        (void)page->Panel->grab();
        keyboard.clearSent();
        return *page;
    }

    // What the page shows now in an area, as last drawn (a grab would draw
    // the whole page afresh).
    static QImage shown(const SetupCommonCon& page, const QRect& area) { return page.Panel->Surface().copy(area); }

    static bool plain(const QImage& image, const QColor& colour)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != colour)
                    return false;
        return true;
    }
    // The columns between the leftmost and rightmost pixel unlike colour.
    static std::pair<int, int> inked(const QImage& image, const QColor& colour)
    {
        int first = image.width(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != colour) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
    static bool visible(int id) { return New_SetupModule::MLT_COMM[std::size_t(id)].Visible; }
};

TEST_F(SetupCommonPage, StandsInItsPlaceListsItsFourControlsAndParks)
{
    SetupCommonCon& page = openCommon();
    EXPECT_EQ(page.objectName(), QStringLiteral("SetupCommonCon"));
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 400));
    EXPECT_EQ(page.Panel->geometry(), QRect(0, 0, 786, 400));
    EXPECT_EQ(page.Panel->CntP(), (std::vector<int>{1024, 1025, 1026, 1027}));
    EXPECT_EQ(page.Panel->CntPCount(), 3);

    const struct {
        const char* name;
        QPoint at;
        int id;
    } hits[] = {
        {"inside DW6 Channel", {150, 52}, 1024}, {"on its top edge", {150, 40}, -1},
        {"inside Clock source", {150, 92}, 1026}, {"inside the beats slider", {200, 210}, 1025},
        {"on that slider's right edge", {320, 210}, -1}, {"inside the hundredths slider", {200, 250}, 1027},
        {"the tempo figure", {210, 176}, -1},
    };
    for (const auto& h : hits)
        EXPECT_EQ(page.Panel->FindControl(h.at.x(), h.at.y()), h.id) << h.name;
    QTest::mouseMove(page.Panel, {200, 210});
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    QTest::mouseMove(page.Panel, {600, 300});
    EXPECT_FALSE(New_ProgramModule::ACT_READY) << "over no control nothing stays armed";

    SetupWin::existing()->DisplayCon(SetupPageTable::Wheels);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.geometry(), QRect(80, -1001, 20, 10));
    SetupWin::existing()->DisplayCon(SetupPageTable::Common);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 400));
}

// A received zone 0 brings the tempo to the page: the figure, centred in its
// picture with "Tempo:" beside it, or nothing at all on an external clock,
// whose sliders go with it.
TEST_F(SetupCommonPage, ReceivedTempoIsDrawnAsAFigureOrNotAtAll)
{
    SetupCommonCon& page = openCommon();
    const struct {
        int stored;
        const char* figure; // empty: an external clock
    } cases[] = {
        {12000, "120.00"}, {12005, "120.05"}, {12050, "120.50"}, {9909, "99.09"},
        {32099, "320.99"}, {2000, "20.00"},   {1999, ""},        {0, ""},
    };
    std::vector<QImage> figures; // every figure drawn differs from the others
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeTempo(c.stored);
        multi().Display_Zone(0);
        EXPECT_EQ(Setup_Module::TempoFigure(multi()), QLatin1String(c.figure));
        const bool internal = *c.figure != '\0';
        EXPECT_EQ(visible(Beats), internal);
        EXPECT_EQ(visible(Hundredths), internal);
        EXPECT_EQ(page.Panel->FindControl(200, 210), internal ? Beats : -1);

        const QImage figure = shown(page, SetupCommonPanel::FigureArea);
        const QImage label = shown(page, SetupCommonPanel::LabelArea);
        EXPECT_EQ(plain(figure, TempoBackground), !internal);
        EXPECT_EQ(plain(label, TempoBackground), !internal);
        if (internal) {
            const auto [first, last] = inked(figure, TempoBackground);
            EXPECT_LE(std::abs(first - (figure.width() - 1 - last)), 2) << "centred";
            EXPECT_EQ(std::count(figures.begin(), figures.end(), figure), 0);
            figures.push_back(figure);
        }
    }
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

// Clicking the clock source's value flips it: stored, sent, and the page
// follows through the multi change handler.
TEST_F(SetupCommonPage, SwitchingTheClockSourceSendsAndShowsOrHidesTheTempo)
{
    storeTempo(12050);
    SetupCommonCon& page = openCommon();
    ASSERT_TRUE(visible(Beats));

    // The keyboard takes the clock source as the tempo: 0 for an external
    // clock, 120 beats when it comes back to the internal one.
    const struct {
        int clockSource;
        Controls sent;
    } clicks[] = {{1, full(0, 5, 0, 5, 0, 24, 0)}, {0, full(0, 5, 0, 5, 0, 24, 120)}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.clockSource);
        freshStart();
        QTest::mouseClick(page.Panel, Qt::LeftButton, {}, QPoint(260, 92));
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(multi().read_TEMPO_ClockSource(), c.clockSource);
        const bool internal = c.clockSource == 0;
        EXPECT_EQ(visible(Beats), internal);
        EXPECT_EQ(visible(Hundredths), internal);
        EXPECT_EQ(plain(shown(page, SetupCommonPanel::FigureArea), TempoBackground), !internal) << "the figure";
        EXPECT_EQ(plain(shown(page, SetupCommonPanel::LabelArea), TempoBackground), !internal) << "\"Tempo:\"";
        const QImage sliders = page.Panel->grab().toImage().copy(100, 200, 220, 60);
        EXPECT_EQ(plain(sliders, SetupWin::existing()->palette().window().color()), !internal) << "the sliders";
    }
}

// The wheel over the beats slider edits the tempo; the figure follows at
// once.
TEST_F(SetupCommonPage, WheelOverTheBeatsSliderSendsAndRedrawsTheFigure)
{
    storeTempo(12005);
    SetupCommonCon& page = openCommon();
    const QImage before = shown(page, SetupCommonPanel::FigureArea);
    QTest::mouseMove(page.Panel, {200, 210});
    freshStart();
    const int step = std::exchange(Win_Manage_Module::Pref_Control[0], 1);
    page.Panel->Event_MouseWheel(200, 210, 0, 120);
    Win_Manage_Module::Pref_Control[0] = step;
    const int beats = multi().read_TEMPO_BPM();
    EXPECT_NE(beats, 120);
    EXPECT_EQ(multi().read_TEMPO_Fract(), 5);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 0, 5, 0, 24, beats));
    EXPECT_NE(shown(page, SetupCommonPanel::FigureArea), before);
}

// A zone change redraws the organ-mode channel only; ids the page does not
// list change nothing; a hidden slider's redraw still draws the figure.
TEST_F(SetupCommonPage, RedrawsTouchOnlyWhatTheyName)
{
    storeTempo(12000);
    SetupCommonCon& page = openCommon();
    const QRect channelBox(100, 40, 180, 24);
    const QImage channel = shown(page, channelBox);
    const QImage figure = shown(page, SetupCommonPanel::FigureArea);

    multi().w_MULTI_PAR_VALUE(SetupGroup::Base, 0, 1024, 9);
    storeTempo(9909);
    page.UpdateCM();
    EXPECT_NE(shown(page, channelBox), channel);
    EXPECT_EQ(shown(page, SetupCommonPanel::FigureArea), figure) << "the tempo waits for its zone or an edit";

    const QImage whole = page.Panel->Surface();
    for (const int id : {1003, 1022, 1023, 1028, 0, -1}) {
        SetupView::SetupCommon.run(&SetupView::PageHooks::Par_SetValueS, id);
        SetupView::SetupCommon.run(&SetupView::PageHooks::Par_SetVisibleS, id, false);
    }
    EXPECT_EQ(page.Panel->Surface(), whole);
    EXPECT_TRUE(New_SetupModule::MLT_COMM[1003].Visible);

    SetupView::SetupCommon.run(&SetupView::PageHooks::Par_SetVisibleS, Beats, false);
    SetupView::SetupCommon.run(&SetupView::PageHooks::Par_SetValueS, Beats);
    EXPECT_FALSE(visible(Beats));
    EXPECT_NE(shown(page, SetupCommonPanel::FigureArea), figure) << "99.09 now";
}

TEST_F(SetupCommonPage, RendersTheCommonPage)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    storeTempo(12005);
    SetupCommonCon& page = openCommon();
    EXPECT_TRUE(page.grab().save(folder + QStringLiteral("/multi-common.png")));
    EXPECT_TRUE(SetupWin::existing()->grab().save(folder + QStringLiteral("/multi-common-window.png")));
    storeTempo(0);
    multi().Display_Zone(0);
    EXPECT_TRUE(page.grab().save(folder + QStringLiteral("/multi-common-external.png")));
}

} // namespace setup_common_page
