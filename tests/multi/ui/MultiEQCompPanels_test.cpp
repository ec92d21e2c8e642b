// The EQ, compressor and bar panels of the multi EQ and compressor window:
// what they list, their baked-in captions, and how the bar's hidden entries
// and a single entry's redraw behave.
#include "multi/ui/EQCompWindowFixture.h"

#include "controls/ui/DrawingHelpers.h"
#include "multi/ui/CMN_STPeqBarCon.h"
#include "multi/ui/CMN_STPeqCon.h"

#include <QFontMetrics>

#include <climits>

namespace multi_eq_comp_panels {

using namespace eq_comp_window;

std::vector<int> oddIds(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; id += 2)
        ids.push_back(id);
    return ids;
}

// Where text lies within an area of a picture: pixels of the text's colour,
// or, with a tolerance, pixels the text's edges blend with the dark skin.
struct Ink {
    int left = INT_MAX;
    int bottom = -1;
    int count = 0;
};
Ink inkOf(const QImage& picture, QRgb colour, const QRect& area, int tolerance = 0)
{
    const auto near = [&](QRgb p) {
        return std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance
            && std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
    };
    Ink ink;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (near(picture.pixel(x, y))) {
                ink.left = std::min(ink.left, x);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}

QImage part(const QImage& picture, const QvSVirPRGCont& c) { return picture.copy(c.Left, c.Top, c.width, c.Height); }

class MultiEQCompPanels : public EQCompWindowFixture {};

TEST_F(MultiEQCompPanels, ListTheirEntriesInOrder)
{
    SetupEQCOMP& window = open();
    EXPECT_EQ(window.CMN_STPeq->CntP(), oddIds(2189, 2217));
    EXPECT_EQ(window.CMN_STPeq->CntPCount(), 14);
    EXPECT_EQ(window.CMN_STPcomp->CntP(), oddIds(2231, 2279));
    EXPECT_EQ(window.CMN_STPcomp->CntPCount(), 24);
    EXPECT_EQ(window.CMN_STPeqBar->CntP(), (std::vector<int>{Order, Bypass, Mode}));
    EXPECT_EQ(window.CMN_STPeqBar->CntPCount(), 2);
}

// Each caption is drawn in its colour from its x on baseline 20: the first
// letter, a capital, has its lowest row at 19 and nothing like it lies just
// left of it.
TEST_F(MultiEQCompPanels, CaptionsStandOnBaseline20)
{
    SetupEQCOMP& window = open();
    const QRgb title = 0xF4F4F4, section = 0xE1E1E1;
    const struct {
        EQCompPanel* panel;
        const char* text;
        int x;
        QRgb colour;
    } captions[] = {
        {window.CMN_STPeq, "EQ", 22, title},           {window.CMN_STPeq, "Bass", 138, section},
        {window.CMN_STPeq, "Treble", 218, section},    {window.CMN_STPeq, "Mid 1", 336, section},
        {window.CMN_STPeq, "Mid 2", 486, section},     {window.CMN_STPeq, "Mid 3", 636, section},
        {window.CMN_STPcomp, "Compressor", 31, title}, {window.CMN_STPcomp, "Low Band", 344, section},
        {window.CMN_STPcomp, "Mid Band", 554, section}, {window.CMN_STPcomp, "High Band", 764, section},
    };
    const QFontMetrics metrics(DrawingHelpers::PixelFont(12, true));
    for (const auto& c : captions) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const QImage& pic = c.panel->Pic;
        const QRect letter(c.x, 0, metrics.horizontalAdvance(text.front()), 30);
        EXPECT_GT(inkOf(pic, c.colour, letter).count, 0) << "in its colour";
        const int Blend = 0x50;
        const Ink first = inkOf(pic, c.colour, letter, Blend);
        EXPECT_GE(first.left, c.x);
        EXPECT_LE(first.left, c.x + 2);
        EXPECT_EQ(first.bottom, 19);
        EXPECT_EQ(inkOf(pic, c.colour, QRect(c.x - 4, 0, 4, 30), Blend).count, 0);
        EXPECT_GT(inkOf(pic, c.colour, QRect(c.x, 0, metrics.horizontalAdvance(text), 30), Blend).count, first.count)
            << "the rest of the caption follows";
    }
    // Built once: a panel made larger keeps its background.
    const QImage before = window.CMN_STPeq->Pic;
    window.CMN_STPeq->resize(800, 260);
    EXPECT_EQ(window.CMN_STPeq->Pic, before);
}

TEST_F(MultiEQCompPanels, ACaptionIsNoEntry)
{
    SetupEQCOMP& window = open();
    setMode(1);
    // Over "Bass", above its knobs.
    EXPECT_EQ(window.CMN_STPeq->FindControl(150, 15), -1);
    EXPECT_FALSE(window.CMN_STPeq->Event_MouseDown(150, 15));
    EXPECT_EQ(window.CMN_STPeq->Cur_Cnt, -1);
}

TEST_F(MultiEQCompPanels, AHiddenBarEntryIsNeitherHitNorDrawn)
{
    SetupEQCOMP& window = open();
    CMN_STPeqBarCon& bar = *window.CMN_STPeqBar;
    setMode(0);
    (void)window.grab();
    const QPoint order = centre(Order);
    EXPECT_EQ(bar.FindControl(order.x(), order.y()), -1);
    EXPECT_FALSE(bar.Event_MouseDown(order.x(), order.y()));
    EXPECT_EQ(bar.Cur_Cnt, -1);
    EXPECT_FALSE(bar.Event_MouseWheel(order.x(), order.y(), 0, 120));
    New_ProgramModule::ACT_READY = true;
    bar.Event_MouseMove(order.x(), order.y());
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(stored(SetupGroup::EQCompBar, Order), 0);

    // Redrawn while hidden: nothing shows.
    multi().w_MULTI_PAR_VALUE(SetupGroup::EQCompBar, 0, Order, 1);
    QImage before = bar.Surface();
    bar.Par_SetValueS(Order);
    EXPECT_EQ(bar.Surface(), before);

    // Shown: drawn at once, before any paint.
    const QvSVirPRGCont& bypass = New_SetupModule::MLT_MEQ[Bypass];
    before = bar.Surface();
    bar.Par_SetVisibleS(Bypass, true);
    EXPECT_NE(part(bar.Surface(), bypass), part(before, bypass));
    EXPECT_EQ(bar.FindControl(centre(Bypass).x(), centre(Bypass).y()), Bypass);
}

TEST_F(MultiEQCompPanels, TheEQPanelRedrawsAnEntryEvenWhenHidden)
{
    SetupEQCOMP& window = open();
    setMode(1);
    (void)window.grab();
    EQCompPanel& eq = *window.CMN_STPeq;
    QvSVirPRGCont& gain = New_SetupModule::MLT_MEQ[2191];
    gain.Visible = false;
    multi().w_MULTI_PAR_VALUE(SetupGroup::EQ, 0, 2191, 30);
    const QImage before = eq.Surface();
    eq.Par_SetValueS(2191);
    EXPECT_NE(part(eq.Surface(), gain), part(before, gain));
    gain.Visible = true;
}

} // namespace multi_eq_comp_panels
