// The colour scheme: byte readers, grid tables, button looks, the user level,
// the dimmer and the glass; and the shared control pictures and skins.
#include "DrawnControlTesting.h"

#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::image;

// The 16-bit reader is signed: FF FE gives -2. The 32-bit reader gives the low half unsigned, so
// 00 00 FF FF is 65535, and it gives -1 in the rows where the high half isn't zero, as with 00 01
// 00 00. The explicit lengths keep the zero bytes, at which a plain C string would stop.
TEST(GlobalModule, BigEndianReaders)
{
    const struct {
        QByteArray bytes;
        int int16;
        int int32;
    } cases[] = {
        {QByteArray("\x12\x34\x00\x00", 4), 4660, -1},
        {QByteArray("\xFF\xFE\x00\x00", 4), -2, -1},
        {QByteArray("\x80\x00\x00\x00", 4), -32768, -1},
        {QByteArray("\x00\x00\x12\x34", 4), 0, 4660},
        {QByteArray("\x00\x00\xFF\xFF", 4), 0, 65535},
        {QByteArray("\x00\x01\x00\x00", 4), 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(Global_Module::get_ValInt16(c.bytes, 0), c.int16);
        EXPECT_EQ(Global_Module::get_ValInt32(c.bytes, 0), c.int32);
    }
    // The offset counts; a field running past the end reads nothing.
    const QByteArray buffer("\x07\x00\x00\x01\x02", 5);
    // Offset 1 is the last at which four bytes fit into these five, and offset 3 the last for two.
    EXPECT_EQ(Global_Module::get_ValInt16(buffer, 3), 0x0102);
    EXPECT_EQ(Global_Module::get_ValInt32(buffer, 1), 0x0102);
    // The two readers report a field that doesn't fit differently, 0 here and -1 below. A caller
    // of the 16-bit one can't tell this from a stored zero.
    EXPECT_EQ(Global_Module::get_ValInt16(buffer, 4), 0);
    EXPECT_EQ(Global_Module::get_ValInt32(buffer, 2), -1);
}

TEST(GlobalModule, GridColourTables)
{
    using Global_Module::SetGridColors;
    // Schemes 5 and 7 share one table, so the checks on either hold for both.
    EXPECT_EQ(SetGridColors(5), SetGridColors(7));
    // Scheme 0 is also the fallback: numbers without a table of their own, in a gap, past the end
    // or negative, must give the same colours.
    const auto defaults = SetGridColors(0);
    for (const int scheme : {1, 3, 9, -4})
        EXPECT_EQ(SetGridColors(scheme), defaults) << scheme;
    EXPECT_EQ(defaults[0], 0x333333u);
    EXPECT_EQ(defaults[9], 0xFFFF33u);
    EXPECT_EQ(SetGridColors(2)[3], 0xF8E2B1u);
    EXPECT_EQ(SetGridColors(2)[7], 0x000000u);
    EXPECT_EQ(SetGridColors(7)[6], 0x131E22u);
    EXPECT_EQ(SetGridColors(8)[3], 0xD7FFFFu);
    EXPECT_EQ(SetGridColors(8)[6], 0x151726u);
    for (const int scheme : {0, 2, 5, 8})
        for (int i = 10; i <= 12; ++i)
            EXPECT_EQ(SetGridColors(scheme)[i], 0u) << scheme << " " << i;
    // Both names must give the same table for scheme 8.
    EXPECT_EQ(SetGridColors(8), Global_Module::SetGridColors_TRV(8));
}

// Of the codes tried, 10 gets style 101 and the others, the negative one included, get 100.
TEST(GlobalModule, ButtonLookByFunctionCode)
{
    const std::pair<int, int> looks[] = {{10, 101}, {0, 100}, {3, 100}, {95, 100}, {-1, 100}};
    for (const auto& [code, style] : looks) {
        Button_Class button;
        // The size and text colour start at values the call must change, so the later checks can't
        // pass by accident: height goes from 33 to 20 and the colour to white, while the width of
        // 80 has to survive.
        button.resize(80, 33);
        button.TextColor = QColor(1, 2, 3);
        Global_Module::Set_But_RGB(button, code);
        EXPECT_EQ(button.Style, style) << code;
        EXPECT_EQ(button.TextColor, QColor(255, 255, 255));
        EXPECT_EQ(button.height(), 20);
        EXPECT_EQ(button.width(), 80);
    }
}

TEST(GlobalModule, UserLevelRefreshesTheBankBrowserOnlyOnAChangeInProgramMode)
{
    const int savedMode = Win_Manage_Module::NQ4_Mode;
    int refreshes = 0;
    // The hook is registered under this test's address and its lambda holds a reference to the
    // local counter, so it must be removed before the test returns. Nothing in between may leave
    // early, which is why the checks are EXPECTs.
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RefreshBankList, [&](KMAINView::BankList list) {
        EXPECT_EQ(list, KMAINView::BankList::Programs);
        ++refreshes;
    });
    // Starting from level 0 makes the first call below a real change.
    Global_Module::USER_TYPE_ADV = 0;

    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
    Global_Module::Change_Advanced_type(1);
    // The same level again is no change, so the count stays at 1.
    Global_Module::Change_Advanced_type(1);
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 1);
    EXPECT_EQ(refreshes, 1);

    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::MultiMode;
    // Outside program mode the new level is stored, but the list isn't refreshed.
    Global_Module::Change_Advanced_type(2);
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 2);
    EXPECT_EQ(refreshes, 1);

    KMAINView::Slot.remove(this);
    Global_Module::USER_TYPE_ADV = 0;
    Win_Manage_Module::NQ4_Mode = savedMode;
}

TEST(GlobalModule, BackgroundsDimmerAndGlass)
{
    QImage canvas(40, 30, QImage::Format_ARGB32);
    canvas.fill(QColor(200, 100, 50));
    QPainter p(&canvas);
    // Ten pixels from 5 cover 5 to 14, so 14 is the last painted column and 15 keeps the old
    // colour.
    Global_Module::PaintBackground_EDIT_rect(p, 5, 5, 10, 10);
    // The call leaves its colour in the painter's pen, which affects whatever the caller draws
    // next without setting a pen.
    EXPECT_EQ(p.pen().color(), QColor(0x14, 0x16, 0x18));
    p.end();
    EXPECT_EQ(canvas.pixel(5, 5), qRgb(0x14, 0x16, 0x18));
    EXPECT_EQ(canvas.pixel(14, 14), qRgb(0x14, 0x16, 0x18));
    EXPECT_EQ(canvas.pixel(15, 14), qRgb(200, 100, 50));

    // Lays a dimmer over a known colour and samples the middle. The grey acts as the brightness
    // that is kept: 255 changes nothing and 0 gives black. For 127 the test asks just for
    // something darker, not an exact shade.
    const auto overDimmer = [](int grey) {
        QImage under(20, 10, QImage::Format_ARGB32);
        under.fill(QColor(200, 100, 50));
        QPainter q(&under);
        q.drawPixmap(0, 0, Global_Module::MakeDimmer(20, 10, grey));
        q.end();
        return under.pixel(10, 5);
    };
    EXPECT_EQ(overDimmer(255), qRgb(200, 100, 50));
    EXPECT_EQ(overDimmer(0), qRgb(0, 0, 0));
    EXPECT_LT(qRed(overDimmer(127)), 200);

    // The glass greys the area where its mask is dark (the top band) and
    // leaves it where the mask is white.
    QImage area(200, 100, QImage::Format_ARGB32);
    // On black, any lightening by the glass shows up as a red value above zero.
    area.fill(QColor(0, 0, 0));
    QPainter g(&area);
    Global_Module::SetGlass_1(g, 0, 0, 200, 100, 100);
    g.end();
    EXPECT_GT(qRed(area.pixel(100, 5)), 10);
    EXPECT_LE(qRed(area.pixel(100, 5)), 100);
    EXPECT_EQ(area.pixel(100, 98), qRgb(0, 0, 0));
}

TEST(VisualParModule, StartUpFillsTheLedsAndOneValueLabel)
{
    Visual_Par_Module::LoadAllControlSupport();
    using namespace Visual_Par_Module;
    // Equal cache keys mean that both pixmaps share the same data, which is stricter than looking
    // alike. It also needs each picture function to return the same pixmap on every call, not a
    // newly loaded one.
    EXPECT_EQ(LedRd[0].cacheKey(), Pictures::iLedR0().cacheKey());
    EXPECT_EQ(LedRd[2].cacheKey(), Pictures::IledR2().cacheKey());
    EXPECT_EQ(LedYe[1].cacheKey(), Pictures::IledY1().cacheKey());
    EXPECT_EQ(LedGr[1].cacheKey(), Pictures::iLedG1().cacheKey());
    EXPECT_EQ(LedPi[2].cacheKey(), Pictures::iLedP2().cacheKey());
    EXPECT_EQ(LedRdm[0].cacheKey(), Pictures::iLedRm0().cacheKey());
    EXPECT_EQ(LedYem[1].cacheKey(), Pictures::iLedYm1().cacheKey());
    // An ASSERT, because the loop below reads pixels up to column 45 and row 13.
    ASSERT_EQ(ContrLabSurf[0].size(), QSize(60, 14));
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(ContrLabSurf[i].isNull()) << i;
    // Backgrd1 at x 0 and again at x 40.
    const QImage surface = image(ContrLabSurf[0]);
    const QImage back = image(Pictures::Backgrd1());
    for (int y = 0; y < 14; ++y) {
        // Column 39 is the last of the first copy. Column 45 lies in the second, which starts at
        // 40, so it matches source column 5.
        EXPECT_EQ(surface.pixel(39, y), back.pixel(39, y));
        EXPECT_EQ(surface.pixel(45, y), back.pixel(5, y));
    }
}

TEST(VisualParModule, BevelOf32By14)
{
    const QImage bevel = image(Visual_Par_Module::DrawBevelGlobal(32, 14));
    ASSERT_EQ(bevel.size(), QSize(32, 14));
    // One grey for each inner row: it climbs by 3 from 8 in row 1 to 35 in row 10, then drops to
    // 29 and 26. Rows 0 and 13 belong to the border.
    const int greys[] = {8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 29, 26};
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(bevel.pixel(15, row), qRgb(greys[row - 1], greys[row - 1], greys[row - 1])) << row;
    // The four corner pixels stay transparent, which rounds the shape off.
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(31, 13), QPoint(0, 13)})
        EXPECT_EQ(qAlpha(bevel.pixel(corner)), 0);
    // The border is darker at the top and left and lighter at the bottom and right, so the field
    // looks sunken. The inner corner pixels follow the same split.
    EXPECT_EQ(bevel.pixel(1, 1), qRgb(0x46, 0x3E, 0x40));
    EXPECT_EQ(bevel.pixel(1, 12), qRgb(0x46, 0x3E, 0x40));
    EXPECT_EQ(bevel.pixel(30, 12), qRgb(0x76, 0x67, 0x6B));
    EXPECT_EQ(bevel.pixel(10, 0), qRgb(0x46, 0x3E, 0x40));
    EXPECT_EQ(bevel.pixel(10, 13), qRgb(0x76, 0x67, 0x6B));
    EXPECT_EQ(bevel.pixel(31, 6), qRgb(0x76, 0x67, 0x6B));
}

TEST(GraphicsModule, SkinBandsAndStretch)
{
    // A band starts at each multiple of 115 up to and including the height. At 115 the second
    // start already lies just below the last row, 114; one row less and it is gone.
    EXPECT_EQ(Graphics_Module::SkinBandTops(115), (std::vector<int>{0, 115}));
    EXPECT_EQ(Graphics_Module::SkinBandTops(114), (std::vector<int>{0}));
    const QImage metal = image(Pictures::BlackBrushedAluminum());

    // Narrow panels take the band unscaled; 1030 and wider stretch its first
    // 1030 columns (a scale of 1 at exactly 1030).
    for (const int width : {300, 1029, 1030}) {
        QPixmap panel(width, 240);
        Graphics_Module::PunchGroupSkin(panel);
        const QImage skin = image(panel);
        SCOPED_TRACE(width);
        EXPECT_EQ(skin.pixel(200, 50), metal.pixel(200, 50));
        EXPECT_EQ(skin.pixel(200, 116), metal.pixel(200, 1)); // second band, from row 115
        EXPECT_EQ(skin.pixel(200, 231), metal.pixel(200, 1)); // third band, from row 230
        EXPECT_EQ(skin.pixel(width - 10, 60), metal.pixel(width - 10, 60));
    }
    QPixmap wide(2060, 120);
    Graphics_Module::PunchFxcSkin(wide);
    // At 2060 wide the scale is 2060 / 1030 = 2, so panel column 1001 shows source column 500.
    EXPECT_EQ(image(wide).pixel(1001, 50), metal.pixel(500, 50));

    // Edges: light top and left over everything, black bottom and right.
    QPixmap panel(100, 60);
    Graphics_Module::PunchGroupSkin(panel);
    const QImage skin = image(panel);
    // The top right and bottom left corners, where a light and a black edge meet, must be light.
    // That fixes the drawing order: black edges first, light ones after.
    EXPECT_EQ(skin.pixel(0, 0), qRgb(0x57, 0x5C, 0x63));
    EXPECT_EQ(skin.pixel(99, 0), qRgb(0x57, 0x5C, 0x63));
    EXPECT_EQ(skin.pixel(0, 59), qRgb(0x57, 0x5C, 0x63));
    EXPECT_EQ(skin.pixel(50, 59), qRgb(0, 0, 0));
    EXPECT_EQ(skin.pixel(99, 30), qRgb(0, 0, 0));
    EXPECT_EQ(skin.pixel(1, 1), qRgb(0x2A, 0x2A, 0x2A));
}

// Columns of a caption picture that hold text (differ from the ground).
std::pair<int, int> inkColumns(const QImage& picture)
{
    // Both stay -1 for a picture without text. Any pixel that isn't exactly the ground colour
    // counts, so the soft fringe of a letter is included.
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) != qRgb(0x14, 0x16, 0x18)) {
                // Columns are scanned from left to right, so first is set once while last moves on
                // with each column that has ink.
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

TEST(GraphicsModule, CaptionPictures)
{
    const QImage large = image(Graphics_Module::DrawMltLabelLg(QStringLiteral("LEVEL"), 60));
    const QImage small = image(Graphics_Module::DrawMltLabelSm(QStringLiteral("LEVEL"), 60));
    const QImage knob = image(Graphics_Module::DrawMltLabelKnobRT9(QStringLiteral("ATTACK"), 60));
    EXPECT_EQ(large.size(), QSize(60, 14));
    EXPECT_EQ(small.size(), QSize(60, 13));
    EXPECT_EQ(knob.size(), QSize(60, 14));
    EXPECT_LE(inkColumns(large).first, 2);
    EXPECT_LE(inkColumns(small).first, 2);
    // Centred: as much ground on the left as on the right, within a pixel or two.
    const auto [first, last] = inkColumns(knob);
    // An empty picture would give -1 and make the centring sums meaningless, so the test stops
    // here.
    ASSERT_GE(first, 0);
    EXPECT_GT(first, 2);
    // The picture is 60 wide, so 59 - last is the number of free columns on the right. Ink from 10
    // to 48 leaves 10 on the left and 11 on the right, a difference of 1.
    EXPECT_LE(std::abs(first - (59 - last)), 3);
    EXPECT_EQ(large.pixel(59, 0), qRgb(0x14, 0x16, 0x18));
}

} // namespace
