// The picture set: sizes the drawing code relies on, one picture per run, and
// layouts that other code's arithmetic must agree with.
#include "controls/ui/KeyStripLayout.h"
#include "controls/ui/Pictures.h"
#include "DrawnControlTesting.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct Expected {
    const char* name;
    const QPixmap& (*accessor)();
    int resource;
    int width;
    int height;
};

#define PIC(name, resource, w, h) {#name, &Pictures::name, resource, w, h}
const Expected kPictures[] = {
    PIC(BlackBrushedAluminum, 377, 2048, 116), PIC(Glass_1_Mask, 378, 607, 260), PIC(Backgrd1, 280, 40, 14),
    PIC(LCD_pic, 306, 160, 38), PIC(iLedG0, 322, 14, 10), PIC(iLedG1, 323, 14, 10), PIC(iLedG2, 324, 14, 10),
    PIC(iLedP0, 325, 14, 10), PIC(iLedP1, 326, 14, 10), PIC(iLedP2, 327, 14, 10), PIC(iLedR0, 328, 14, 10),
    PIC(iLedR1, 330, 14, 10), PIC(IledR2, 331, 14, 10), PIC(iLedRm0, 332, 14, 10), PIC(iLedRm1, 333, 14, 10),
    PIC(iLedRm2, 334, 14, 10), PIC(IledY0, 335, 14, 10), PIC(IledY1, 336, 14, 10), PIC(IledY2, 337, 14, 10),
    PIC(iLedYm0, 338, 14, 10), PIC(iLedYm1, 339, 14, 10), PIC(iLedYm2, 340, 14, 10), PIC(slidTinyH, 234, 12, 10),
    PIC(EnvSuvHL, 249, 10, 10), PIC(EnvSuvHM, 250, 40, 10), PIC(EnvSuvHR, 251, 10, 10), PIC(EnvSuvVB, 252, 10, 10),
    PIC(EnvSuvVM, 253, 10, 40), PIC(EnvSuvVT, 254, 10, 10), PIC(ComAutodn, 235, 34, 11), PIC(ComAutoup, 236, 34, 11),
    PIC(ComMaindn, 237, 34, 11), PIC(ComMainup, 238, 34, 11), PIC(ComPostdn, 239, 34, 11), PIC(ComPostup, 240, 34, 11),
    PIC(ComPredn, 241, 34, 11), PIC(ComPreup, 242, 34, 11), PIC(ComPrgdn, 243, 34, 11), PIC(ComPrgup, 244, 34, 11),
    PIC(ComSubdn, 245, 34, 11), PIC(ComSubup, 246, 34, 11), PIC(SuvTmb, 391, 16, 30), PIC(Bottom_Ver, 264, 16, 16),
    PIC(Left_Hor, 265, 16, 16), PIC(right_Hor, 266, 16, 16), PIC(Thumb_Hor, 267, 42, 16), PIC(Thumb_Ver, 268, 16, 42),
    PIC(Top_Ver, 269, 16, 16), PIC(LCD_Tarvo_Stp, 303, 150, 73), PIC(LCD_frame, 304, 150, 82),
    PIC(Brass_Cat, 308, 150, 73), PIC(clavier_cat, 309, 150, 146), PIC(epiano_cat, 310, 150, 292),
    PIC(Guitar_Cat, 311, 150, 73), PIC(Organ_Cat, 312, 150, 292), PIC(Perc_Cat, 314, 150, 73),
    PIC(Piano_Cat, 315, 150, 292), PIC(strings_Cat, 316, 150, 73), PIC(synth_Cat, 318, 150, 73),
    PIC(unassigned_Cat, 319, 150, 73), PIC(Voices_Cat, 320, 150, 73), PIC(LCD_Zone_pic, 307, 336, 23),
    PIC(uOct127, 259, 269, 18), PIC(uOct127drk, 260, 269, 18), PIC(Knob_RT9_46_Filmstrip, 399, 47 * 54 + 46, 46),
    PIC(Knob_RT9_46_Filmstrip_pan, 405, 47 * 54 + 46, 46), PIC(iLed_Round_White_OFF, 341, 19, 12),
    PIC(iLed_Round_White_ON, 343, 19, 12), PIC(led_indicator, 361, 8, 128), PIC(led_indic_on, 364, 6, 9),
    PIC(slidHPX, 381, 12, 17), PIC(slidHP_C, 383, 1, 5), PIC(slidHP_L, 384, 5, 5), PIC(slidHP_R, 385, 5, 5),
    PIC(slidVPX, 386, 17, 12), PIC(slidVP_B, 388, 5, 5), PIC(slidVP_C, 389, 5, 1), PIC(slidVP_T, 390, 5, 5),
    PIC(trv_but_L, 285, 20, 20), PIC(trv_but_C, 283, 600, 20), PIC(trv_but_R, 287, 20, 20),
    PIC(trv_but_L_dn, 286, 20, 20), PIC(trv_but_C_dn, 284, 600, 20), PIC(trv_but_R_dn, 288, 20, 20),
    PIC(trv_b_but_L, 291, 20, 20), PIC(trv_b_but_C, 289, 600, 20), PIC(trv_b_but_R, 294, 20, 20),
    PIC(trv_b_but_L_dn, 292, 20, 20), PIC(trv_b_but_C_dn, 290, 600, 20), PIC(trv_b_but_R_dn, 293, 20, 20),
    PIC(rt9_rub_0, 295, 120, 25), PIC(rt9_rub_1, 296, 120, 25), PIC(LaySumImg_C, 300, 40, 34),
    PIC(Knob_RT9_Stamp, 402, 50, 54), PIC(Knob_Kavex_x432pxShadow, 403, 42, 42), PIC(ArrOrangDn, 219, 13, 10),
    PIC(ArrOrangDnB, 220, 13, 10), PIC(ArrOrangUp, 221, 13, 10), PIC(ArrOrangUpB, 222, 13, 10),
};
#undef PIC

using DrawnControlTesting::image;

// Pixels whose alpha differs between two pictures of one size.
int alphaDifferences(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += qAlpha(a.pixel(x, y)) != qAlpha(b.pixel(x, y));
    return count;
}

TEST(Pictures, EveryAccessorGivesItsPictureAtItsSizeOnceForTheRun)
{
    for (const auto& e : kPictures) {
        SCOPED_TRACE(e.name);
        const QPixmap& first = e.accessor();
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.size(), QSize(e.width, e.height));
        EXPECT_EQ(&e.accessor(), &first);
        EXPECT_EQ(&Pictures::ByNumber(e.resource), &first);
    }
}

// A pressed button face is a picture of its own, not the released one: a
// button drawn with the other shows no press.
TEST(Pictures, PressedButtonFacesDifferFromTheReleasedOnes)
{
    const struct {
        int released, pressed;
    } faces[] = {{285, 286}, {283, 284}, {287, 288}, {291, 292}, {289, 290}, {294, 293}, {295, 296}};
    for (const auto& f : faces)
        EXPECT_NE(image(Pictures::ByNumber(f.released)), image(Pictures::ByNumber(f.pressed)))
            << f.released << " and " << f.pressed;
}

TEST(Pictures, UnknownNumbersGiveNoPicture)
{
    for (const int resource : {0, -1, 329, 313, 317, 400, 100000})
        EXPECT_TRUE(Pictures::ByNumber(resource).isNull()) << resource;
}

// Optional: RT9_PICTURE_GALLERY=<folder> writes every picture there as PNG,
// for looking at the art.
TEST(Pictures, GalleryWhenAsked)
{
    const QString folder = qEnvironmentVariable("RT9_PICTURE_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_PICTURE_GALLERY not set";
    QDir().mkpath(folder);
    for (const auto& e : kPictures)
        EXPECT_TRUE(e.accessor().save(folder + QLatin1Char('/') + QLatin1String(e.name) + QStringLiteral(".png")));
}

TEST(Pictures, KeyboardStripsLightExactlyTheTablesColumns)
{
    const QImage unlit = image(Pictures::uOct127drk());
    const QImage lit = image(Pictures::uOct127());
    const struct {
        int note;
        int left;
        int right;
    } cases[] = {
        {0, 0, 0},        // C: one column
        {1, 3, 4},        // C#
        {11, 25, 26},     // B starts where the next C does
        {12, 25, 25},     // the C after B
        {70, 147, 148},   // A#4
        {127, 265, 266},  // G9, the last note
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(KeyStripLayout::Left(c.note), c.left);
        EXPECT_EQ(KeyStripLayout::Right(c.note), c.right);
        // Black keys are read near the top, white keys below the black ones.
        const int row = KeyStripLayout::IsBlack(c.note) ? 3 : 13;
        for (int x = c.left; x <= c.right; ++x) {
            const QRgb off = unlit.pixel(x, row);
            const QRgb on = lit.pixel(x, row);
            EXPECT_NE(off, on) << x;
            // Unlit in greys, lit in the warm accent (the played-note marks
            // are cyan and must stand out on it).
            EXPECT_LE(std::abs(qRed(off) - qBlue(off)), 12) << x;
            EXPECT_GT(qRed(on), qBlue(on) + 60) << x;
        }
        if (KeyStripLayout::IsBlack(c.note))
            EXPECT_LT(qGray(unlit.pixel(c.left, 3)), qGray(unlit.pixel(c.left, 13)));
    }
}

TEST(Pictures, KnobFramesCoverTheSamePixelsAndDiffer)
{
    // The knob lays each frame over the last without clearing: every frame
    // must cover exactly what every other covers.
    for (const QPixmap* strip : {&Pictures::Knob_RT9_46_Filmstrip(), &Pictures::Knob_RT9_46_Filmstrip_pan()}) {
        const QImage all = image(*strip);
        const QImage first = all.copy(0, 0, 46, 46);
        for (const int k : {1, 27, 54}) {
            const QImage frame = all.copy(47 * k, 0, 46, 46);
            EXPECT_EQ(alphaDifferences(first, frame), 0) << k;
            EXPECT_NE(first, frame) << k;
        }
        // The gap column between frames is empty.
        for (int y = 0; y < 46; ++y)
            EXPECT_EQ(qAlpha(all.pixel(46, y)), 0);
    }
    // The pan knob at its centre frame lights no arc; the plain one does.
    const QImage plain = image(Pictures::Knob_RT9_46_Filmstrip()).copy(47 * 27, 0, 46, 46);
    const QImage pan = image(Pictures::Knob_RT9_46_Filmstrip_pan()).copy(47 * 27, 0, 46, 46);
    EXPECT_NE(plain, pan);
}

TEST(Pictures, LedStatesCoverTheSamePixels)
{
    const QPixmap* sets[][3] = {
        {&Pictures::iLedR0(), &Pictures::iLedR1(), &Pictures::IledR2()},
        {&Pictures::IledY0(), &Pictures::IledY1(), &Pictures::IledY2()},
        {&Pictures::iLedG0(), &Pictures::iLedG1(), &Pictures::iLedG2()},
        {&Pictures::iLedP0(), &Pictures::iLedP1(), &Pictures::iLedP2()},
        {&Pictures::iLedRm0(), &Pictures::iLedRm1(), &Pictures::iLedRm2()},
        {&Pictures::iLedYm0(), &Pictures::iLedYm1(), &Pictures::iLedYm2()},
    };
    for (const auto& set : sets) {
        const QImage off = image(*set[0]);
        EXPECT_EQ(alphaDifferences(off, image(*set[1])), 0);
        EXPECT_EQ(alphaDifferences(off, image(*set[2])), 0);
        // On is brighter than off and than held down, at the lens centre.
        EXPECT_GT(qGray(image(*set[1]).pixel(7, 5)), qGray(off.pixel(7, 5)));
        EXPECT_GT(qGray(image(*set[1]).pixel(7, 5)), qGray(image(*set[2]).pixel(7, 5)));
    }
    EXPECT_EQ(alphaDifferences(image(Pictures::iLed_Round_White_OFF()), image(Pictures::iLed_Round_White_ON())), 0);
}

TEST(Pictures, FrameIsOpenOverThePictureArea)
{
    const QImage frame = image(Pictures::LCD_frame());
    for (const QPoint at : {QPoint(75, 36), QPoint(20, 60), QPoint(130, 50)})
        EXPECT_EQ(qAlpha(frame.pixel(at)), 0) << at.x() << "," << at.y();
    // The rim and the sill below the picture are solid.
    for (const QPoint at : {QPoint(0, 40), QPoint(75, 0), QPoint(75, 78)})
        EXPECT_EQ(qAlpha(frame.pixel(at)), 255) << at.x() << "," << at.y();
}

TEST(Pictures, EveryCategorySubFrameIsItsOwnPicture)
{
    for (const QPixmap* strip : {&Pictures::Piano_Cat(), &Pictures::epiano_cat(), &Pictures::clavier_cat(),
                                 &Pictures::Organ_Cat()}) {
        const QImage all = image(*strip);
        for (int k = 1; k < all.height() / 73; ++k)
            EXPECT_NE(all.copy(0, 73 * (k - 1), 150, 73), all.copy(0, 73 * k, 150, 73)) << k;
    }
}

TEST(Pictures, LedColumnSlotsLieWhereTheLitSegmentsGo)
{
    // Segment i is drawn at (1, 116 - 11 i) of the column, 6 x 9.
    const QImage column = image(Pictures::led_indicator());
    const QRgb between = column.pixel(3, 116 - 11 * 3 - 1);
    for (int i = 0; i <= 10; ++i)
        EXPECT_NE(column.pixel(3, 116 - 11 * i + 4), between) << i;
}

} // namespace
