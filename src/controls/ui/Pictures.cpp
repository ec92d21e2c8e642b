/*
 * Supplies the program's pictures, drawn in code on first request and then kept, so later calls
 * return the same pixmap. Numbered pictures go through ByNumber, which finds the size in kSizes,
 * has makePicture choose the drawing routine and stores the result in a map; the named functions
 * for them are thin wrappers around a number. The remaining pictures have no number and live in
 * static variables of their own functions, with their sizes written in place. The drawing itself
 * comes mostly from PicturesDraw, apart from the splash, the layer tile and the chain caption,
 * which are painted here.
 */
#include "controls/ui/Pictures.h"

#include "controls/ui/Pictures_Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <map>

namespace {

// A stylised keyboard: two octaves of white and black keys along the bottom.
void drawKeys(QPainter& p, const QRect& area)
{
    // Two octaves of seven white keys plus one closing key. In the splash the area is 300 wide, so
    // w is 20: each white key is 19 wide, and the missing pixel leaves a gap to the next one.
    const int whites = 15;
    const double w = double(area.width()) / whites;
    p.setPen(QColor(30, 30, 34));
    for (int i = 0; i < whites; ++i) {
        QRectF key(area.left() + i * w, area.top(), w - 1, area.height());
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0, QColor(250, 250, 246));
        g.setColorAt(1, QColor(205, 205, 200));
        p.setBrush(g);
        p.drawRect(key);
    }
    // Tells for each white key of an octave whether a black key follows on its right; the third
    // and the seventh have none.
    static const bool hasBlack[] = {true, true, false, true, true, true, false};
    p.setBrush(QColor(24, 24, 28));
    // Runs after the white keys so that the black ones lie on top, and stops before the last white
    // key, which has no right neighbour.
    for (int i = 0; i < whites - 1; ++i) {
        if (!hasBlack[i % 7])
            continue;
        // Centres the black key on the border between two white ones. With w 20 and i 0 the border
        // is at 20 and the key spans 14 to 26; at an area height of 110 it is 66 high.
        QRectF key(area.left() + (i + 1) * w - w * 0.3, area.top(), w * 0.6, area.height() * 0.6);
        p.drawRect(key);
    }
}

QPixmap makeSplash()
{
    // A new QPixmap holds undefined pixels; the opaque gradient that fills the whole rectangle
    // below gives each of them a value.
    QPixmap pixmap(500, 377);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, pixmap.height());
    back.setColorAt(0, QColor(38, 44, 58));
    back.setColorAt(0.65, QColor(18, 20, 26));
    back.setColorAt(1, QColor(8, 8, 10));
    p.fillRect(pixmap.rect(), back);

    // A band of light behind the title.
    QRadialGradient glow(QPointF(165, 120), 200);
    glow.setColorAt(0, QColor(90, 120, 200, 110));
    glow.setColorAt(1, QColor(90, 120, 200, 0));
    p.fillRect(pixmap.rect(), glow);

    // Where this font is not installed Qt substitutes another, so the width of the text can vary.
    // The centred boxes keep it in place.
    QFont title(QStringLiteral("DejaVu Sans"), 54, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(235, 238, 245));
    p.drawText(QRect(0, 60, 330, 90), Qt::AlignCenter, QStringLiteral("RT9"));
    QFont subtitle(QStringLiteral("DejaVu Sans"), 18);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(subtitle);
    p.setPen(QColor(170, 185, 215));
    p.drawText(QRect(0, 150, 330, 34), Qt::AlignCenter, QStringLiteral("EDITOR"));

    drawKeys(p, QRect(20, 205, 300, 110));
    return pixmap;
}

// The layer strip tile: a dark blue-grey panel with a faint top light and a
// darker bottom edge, even across so that tiles join without a seam.
QPixmap makeLayerTile(int width, int height)
{
    QImage tile(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // The shade depends on the row alone. For the tile of 34 rows, k is 18 in row 0, 6 in row
        // 1, falls by one every four rows to -2 in row 32, and is -8 in row 33. The red channel
        // thus goes from 48 through 36 and 28 to 22.
        const int k = y == 0 ? 18 : y == height - 1 ? -8 : 6 - y / 4;
        const QRgb c = qRgb(std::clamp(30 + k, 0, 255), std::clamp(31 + k, 0, 255), std::clamp(40 + k, 0, 255));
        for (int x = 0; x < width; ++x)
            tile.setPixel(x, y, c);
    }
    return QPixmap::fromImage(tile);
}

// The chain caption plate: pale grey, lighter at the top, a darker rim.
QPixmap makeChainCaption(int width, int height)
{
    QImage plate(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Not clamped, unlike the layer tile: g stays at or above 0 only up to a height of 67,
        // where the last row gives 200 - 198 = 2. The 12 rows in use run from 200 down to 167.
        const int g = 200 - 3 * y;
        for (int x = 0; x < width; ++x)
            plate.setPixel(x, y, qRgb(g, g, g + 4));
    }
    QPainter p(&plate);
    p.setPen(QColor(120, 120, 126));
    // Qt draws a rectangle outline one pixel further than the given size, so the 1 is taken off to
    // keep the right and bottom rim on the plate. With no brush set, the shading inside remains.
    p.drawRect(0, 0, width - 1, height - 1);
    return QPixmap::fromImage(plate);
}

// Every picture of the set with its size.
struct PictureSize {
    int resource;
    int width;
    int height;
};
// The list of numbers that ByNumber accepts. A new picture needs a row here and also a case in
// makePicture or a row in kLeds: without the row here it is never made, and without the drawing an
// empty pixmap is stored for it. The order of rows does not matter, but a number listed twice
// would use its first size.
constexpr PictureSize kSizes[] = {
    {377, 2048, 116}, // BlackBrushedAluminum
    {378, 607, 260}, // Glass_1_Mask
    {280, 40, 14}, // Backgrd1
    {306, 160, 38}, // LCD_pic
    {322, 14, 10}, // iLedG0
    {323, 14, 10}, // iLedG1
    {324, 14, 10}, // iLedG2
    {325, 14, 10}, // iLedP0
    {326, 14, 10}, // iLedP1
    {327, 14, 10}, // iLedP2
    {328, 14, 10}, // iLedR0
    {330, 14, 10}, // iLedR1
    {331, 14, 10}, // IledR2
    {332, 14, 10}, // iLedRm0
    {333, 14, 10}, // iLedRm1
    {334, 14, 10}, // iLedRm2
    {335, 14, 10}, // IledY0
    {336, 14, 10}, // IledY1
    {337, 14, 10}, // IledY2
    {338, 14, 10}, // iLedYm0
    {339, 14, 10}, // iLedYm1
    {340, 14, 10}, // iLedYm2
    {234, 12, 10}, // slidTinyH
    {249, 10, 10}, // EnvSuvHL
    {250, 40, 10}, // EnvSuvHM
    {251, 10, 10}, // EnvSuvHR
    {252, 10, 10}, // EnvSuvVB
    {253, 10, 40}, // EnvSuvVM
    {254, 10, 10}, // EnvSuvVT
    {235, 34, 11}, // ComAutodn
    {236, 34, 11}, // ComAutoup
    {237, 34, 11}, // ComMaindn
    {238, 34, 11}, // ComMainup
    {239, 34, 11}, // ComPostdn
    {240, 34, 11}, // ComPostup
    {241, 34, 11}, // ComPredn
    {242, 34, 11}, // ComPreup
    {243, 34, 11}, // ComPrgdn
    {244, 34, 11}, // ComPrgup
    {245, 34, 11}, // ComSubdn
    {246, 34, 11}, // ComSubup
    {391, 16, 30}, // SuvTmb
    {285, 20, 20}, // trv_but_L
    {283, 600, 20}, // trv_but_C
    {287, 20, 20}, // trv_but_R
    {286, 20, 20}, // trv_but_L_dn
    {284, 600, 20}, // trv_but_C_dn
    {288, 20, 20}, // trv_but_R_dn
    {291, 20, 20}, // trv_b_but_L
    {289, 600, 20}, // trv_b_but_C
    {294, 20, 20}, // trv_b_but_R
    {292, 20, 20}, // trv_b_but_L_dn
    {290, 600, 20}, // trv_b_but_C_dn
    {293, 20, 20}, // trv_b_but_R_dn
    {295, 120, 25}, // rt9_rub_0
    {296, 120, 25}, // rt9_rub_1
    {264, 16, 16}, // Bottom_Ver
    {265, 16, 16}, // Left_Hor
    {266, 16, 16}, // right_Hor
    {267, 42, 16}, // Thumb_Hor
    {268, 16, 42}, // Thumb_Ver
    {269, 16, 16}, // Top_Ver
    {303, 150, 73}, // LCD_Tarvo_Stp
    {304, 150, 82}, // LCD_frame
    {308, 150, 73}, // Brass_Cat
    {309, 150, 146}, // clavier_cat
    {310, 150, 292}, // epiano_cat
    {311, 150, 73}, // Guitar_Cat
    {312, 150, 292}, // Organ_Cat
    {314, 150, 73}, // Perc_Cat
    {315, 150, 292}, // Piano_Cat
    {316, 150, 73}, // strings_Cat
    {318, 150, 73}, // synth_Cat
    {319, 150, 73}, // unassigned_Cat
    {320, 150, 73}, // Voices_Cat
    {307, 336, 23}, // LCD_Zone_pic
    {300, 40, 34}, // LaySumImg_C
    {259, 269, 18}, // uOct127
    {260, 269, 18}, // uOct127drk
    {399, 2585, 46}, // Knob_RT9_46_Filmstrip
    {405, 2585, 46}, // Knob_RT9_46_Filmstrip_pan
    {402, 50, 54}, // Knob_RT9_Stamp
    {403, 42, 42}, // Knob_Kavex_x432pxShadow
    {341, 19, 12}, // iLed_Round_White_OFF
    {343, 19, 12}, // iLed_Round_White_ON
    {361, 8, 128}, // led_indicator
    {364, 6, 9}, // led_indic_on
    {381, 12, 17}, // slidHPX
    {383, 1, 5}, // slidHP_C
    {384, 5, 5}, // slidHP_L
    {385, 5, 5}, // slidHP_R
    {386, 17, 12}, // slidVPX
    {388, 5, 5}, // slidVP_B
    {389, 5, 1}, // slidVP_C
    {390, 5, 5}, // slidVP_T
    {219, 13, 10}, // ArrOrangDn
    {220, 13, 10}, // ArrOrangDnB
    {221, 13, 10}, // ArrOrangUp
    {222, 13, 10}, // ArrOrangUpB
};

// Chooses the drawing routine by number and hands it the size from the table. Called once per
// number, as ByNumber keeps what it returns.
QPixmap makePicture(const PictureSize& size)
{
    using namespace PicturesDraw;
    const int w = size.width;
    const int h = size.height;
    const auto route = [&](const char* name, bool pressed) { return RouteButton(name, pressed, w, h); };
    // A category picture is a stack of strips 73 high, and the table height sets how many: 73
    // gives 1, 146 gives 2 and 292 gives 4. The division drops any remainder, so a height must
    // stay a multiple of 73.
    const auto category = [&](Category c) { return CategoryStrip(c, h / 73, w, 73); };
    switch (size.resource) {
    case 377: return BrushedMetal(w, h);
    case 378: return GlassMask(w, h);
    case 280: return ValueLabelBack(w, h);
    case 306: return LcdGlass(w, h);
    case 307: return LcdZone(w, h);
    case 304: return LcdFrame(w, h);
    case 303: return category(Category::Multi);
    case 308: return category(Category::Brass);
    case 309: return category(Category::Clav);
    case 310: return category(Category::EPiano);
    case 311: return category(Category::Guitar);
    case 312: return category(Category::Organ);
    case 314: return category(Category::Perc);
    case 315: return category(Category::Piano);
    case 316: return category(Category::Strings);
    case 318: return category(Category::Synth);
    case 319: return category(Category::Unassigned);
    case 320: return category(Category::Voices);
    case 300: return makeLayerTile(w, h);
    case 259: return KeyStrip(true, w, h);
    case 260: return KeyStrip(false, w, h);
    // Ignores the table size and uses its own figures: 55 frames at 47 pixels make 2585, the width
    // in kSizes, and 46 is the height there. Change both places together. ParameterLAY picks
    // frames 0 to 54, so a different frame count also affects its knob arithmetic.
    case 399: return KnobStrip(false, 55, 46, 47);
    case 405: return KnobStrip(true, 55, 46, 47);
    case 402: return KnobStamp(w, h);
    case 403: return KnobShadow(w, h);
    case 341: return RoundWhiteLed(false, w, h);
    case 343: return RoundWhiteLed(true, w, h);
    case 361: return LedColumn(w, h);
    case 364: return LedColumnSegment(w, h);
    case 234: return TinyThumb(w, h);
    case 249: return EnvelopeTrack(Qt::Horizontal, TrackPiece::Start, w, h);
    case 250: return EnvelopeTrack(Qt::Horizontal, TrackPiece::Middle, w, h);
    case 251: return EnvelopeTrack(Qt::Horizontal, TrackPiece::End, w, h);
    // The vertical pieces count the other way round: 249 to 251 go start, middle, end, whereas 252
    // to 254 go end, middle, start.
    case 254: return EnvelopeTrack(Qt::Vertical, TrackPiece::Start, w, h);
    case 253: return EnvelopeTrack(Qt::Vertical, TrackPiece::Middle, w, h);
    case 252: return EnvelopeTrack(Qt::Vertical, TrackPiece::End, w, h);
    // Here the middle piece has the lowest number of the horizontal set, 383, while the vertical
    // set runs from end to start, 388 to 390. Each middle piece is a single pixel long in the
    // direction of its track.
    case 384: return FaderTrack(Qt::Horizontal, TrackPiece::Start, w, h);
    case 383: return FaderTrack(Qt::Horizontal, TrackPiece::Middle, w, h);
    case 385: return FaderTrack(Qt::Horizontal, TrackPiece::End, w, h);
    case 390: return FaderTrack(Qt::Vertical, TrackPiece::Start, w, h);
    case 389: return FaderTrack(Qt::Vertical, TrackPiece::Middle, w, h);
    case 388: return FaderTrack(Qt::Vertical, TrackPiece::End, w, h);
    case 381: return FaderThumb(Qt::Horizontal, w, h);
    case 386: return FaderThumb(Qt::Vertical, w, h);
    // In this group the odd number is the pressed face and the even number after it the released
    // one.
    case 235: return route("Auto", true);
    case 236: return route("Auto", false);
    case 237: return route("Main", true);
    case 238: return route("Main", false);
    case 239: return route("Post", true);
    case 240: return route("Post", false);
    case 241: return route("Pre", true);
    case 242: return route("Pre", false);
    case 243: return route("Prg", true);
    case 244: return route("Prg", false);
    case 245: return route("Sub", true);
    case 246: return route("Sub", false);
    // The numbers do not follow the directions: up is 269, apart from down, left and right at 264
    // to 266.
    case 269: return ScrollArrow(Qt::UpArrow, w, h);
    case 264: return ScrollArrow(Qt::DownArrow, w, h);
    case 265: return ScrollArrow(Qt::LeftArrow, w, h);
    case 266: return ScrollArrow(Qt::RightArrow, w, h);
    case 267: return ScrollThumb(Qt::Horizontal, w, h);
    case 268: return ScrollThumb(Qt::Vertical, w, h);
    case 391: return GridThumb(w, h);
    // Both sets consist of a left cap, a centre and a right cap, each released and pressed. The
    // pressed number is usually the released one plus 1, as with 285 and 286, but the right cap of
    // the second set reverses this: 294 is released and 293 pressed. Do not compute one number
    // from the other.
    case 285: return RubberButton(false, false, ButtonPiece::LeftCap, w, h);
    case 283: return RubberButton(false, false, ButtonPiece::Centre, w, h);
    case 287: return RubberButton(false, false, ButtonPiece::RightCap, w, h);
    case 286: return RubberButton(false, true, ButtonPiece::LeftCap, w, h);
    case 284: return RubberButton(false, true, ButtonPiece::Centre, w, h);
    case 288: return RubberButton(false, true, ButtonPiece::RightCap, w, h);
    case 291: return RubberButton(true, false, ButtonPiece::LeftCap, w, h);
    case 289: return RubberButton(true, false, ButtonPiece::Centre, w, h);
    case 294: return RubberButton(true, false, ButtonPiece::RightCap, w, h);
    case 292: return RubberButton(true, true, ButtonPiece::LeftCap, w, h);
    case 290: return RubberButton(true, true, ButtonPiece::Centre, w, h);
    case 293: return RubberButton(true, true, ButtonPiece::RightCap, w, h);
    // The first flag is false for the Dn pictures and true for the Up ones; the second is set for
    // the two whose names end in B.
    case 219: return StepArrow(false, false, w, h);
    case 220: return StepArrow(false, true, w, h);
    case 221: return StepArrow(true, false, w, h);
    case 222: return StepArrow(true, true, w, h);
    case 295: return RT9Button(false, w, h);
    case 296: return RT9Button(true, w, h);
    // Not an error yet: the LEDs have no case above and are looked up in the table below.
    default: break;
    }
    // The LEDs, 322 to 340 (329 is not one of them).
    struct LedEntry {
        int resource;
        LedColour colour;
        int state;
    };
    // Three states for each of six colours. A colour's numbers are consecutive except for the
    // first red set, which is 328, 330 and 331, so the number cannot be split into colour and
    // state by arithmetic.
    static constexpr LedEntry kLeds[] = {
        {322, LedColour::Green, 0},     {323, LedColour::Green, 1},     {324, LedColour::Green, 2},
        {325, LedColour::Blue, 0},      {326, LedColour::Blue, 1},      {327, LedColour::Blue, 2},
        {328, LedColour::Red, 0},       {330, LedColour::Red, 1},       {331, LedColour::Red, 2},
        {332, LedColour::RedAlt, 0},    {333, LedColour::RedAlt, 1},    {334, LedColour::RedAlt, 2},
        {335, LedColour::Yellow, 0},    {336, LedColour::Yellow, 1},    {337, LedColour::Yellow, 2},
        {338, LedColour::YellowAlt, 0}, {339, LedColour::YellowAlt, 1}, {340, LedColour::YellowAlt, 2},
    };
    for (const auto& led : kLeds)
        if (led.resource == size.resource)
            return Led(led.colour, led.state, w, h);
    // Reached when a number has a size but neither a case nor an LED row. The result is a null
    // pixmap, which ByNumber keeps like any other.
    return QPixmap();
}

} // namespace

namespace Pictures {

// Returns the picture for a number, making it on first use. An unknown number yields a shared null
// pixmap, so callers always get a valid reference and can test it with isNull().
const QPixmap& ByNumber(int resource)
{
    // Made on demand, not at program start, because a QPixmap needs the Qt application object to
    // exist. A map leaves its elements in place when others are added, so returned references stay
    // good. Neither the map nor QPixmap is guarded for use from several threads: call this from
    // the GUI thread.
    static std::map<int, QPixmap> made;
    static const QPixmap none;
    auto it = made.find(resource);
    if (it != made.end())
        return it->second;
    // Searched only on the first request for a picture. An unknown number is not remembered, so it
    // walks the whole table at each call.
    for (const auto& size : kSizes)
        if (size.resource == resource)
            return made.emplace(resource, makePicture(size)).first->second;
    return none;
}

// Each wrapper below must name the same number as the kSizes row carrying its name: the compiler
// cannot notice a mix-up, and the wrong picture would simply appear.
const QPixmap& BlackBrushedAluminum() { return ByNumber(377); }
const QPixmap& Glass_1_Mask() { return ByNumber(378); }
const QPixmap& Backgrd1() { return ByNumber(280); }
const QPixmap& LCD_pic() { return ByNumber(306); }
const QPixmap& iLedG0() { return ByNumber(322); }
const QPixmap& iLedG1() { return ByNumber(323); }
const QPixmap& iLedG2() { return ByNumber(324); }
const QPixmap& iLedP0() { return ByNumber(325); }
const QPixmap& iLedP1() { return ByNumber(326); }
const QPixmap& iLedP2() { return ByNumber(327); }
const QPixmap& iLedR0() { return ByNumber(328); }
const QPixmap& iLedR1() { return ByNumber(330); }
const QPixmap& IledR2() { return ByNumber(331); }
const QPixmap& iLedRm0() { return ByNumber(332); }
const QPixmap& iLedRm1() { return ByNumber(333); }
const QPixmap& iLedRm2() { return ByNumber(334); }
const QPixmap& IledY0() { return ByNumber(335); }
const QPixmap& IledY1() { return ByNumber(336); }
const QPixmap& IledY2() { return ByNumber(337); }
const QPixmap& iLedYm0() { return ByNumber(338); }
const QPixmap& iLedYm1() { return ByNumber(339); }
const QPixmap& iLedYm2() { return ByNumber(340); }
const QPixmap& slidTinyH() { return ByNumber(234); }
const QPixmap& EnvSuvHL() { return ByNumber(249); }
const QPixmap& EnvSuvHM() { return ByNumber(250); }
const QPixmap& EnvSuvHR() { return ByNumber(251); }
const QPixmap& EnvSuvVB() { return ByNumber(252); }
const QPixmap& EnvSuvVM() { return ByNumber(253); }
const QPixmap& EnvSuvVT() { return ByNumber(254); }
const QPixmap& ComAutodn() { return ByNumber(235); }
const QPixmap& ComAutoup() { return ByNumber(236); }
const QPixmap& ComMaindn() { return ByNumber(237); }
const QPixmap& ComMainup() { return ByNumber(238); }
const QPixmap& ComPostdn() { return ByNumber(239); }
const QPixmap& ComPostup() { return ByNumber(240); }
const QPixmap& ComPredn() { return ByNumber(241); }
const QPixmap& ComPreup() { return ByNumber(242); }
const QPixmap& ComPrgdn() { return ByNumber(243); }
const QPixmap& ComPrgup() { return ByNumber(244); }
const QPixmap& ComSubdn() { return ByNumber(245); }
const QPixmap& ComSubup() { return ByNumber(246); }
const QPixmap& SuvTmb() { return ByNumber(391); }
const QPixmap& trv_but_L() { return ByNumber(285); }
const QPixmap& trv_but_C() { return ByNumber(283); }
const QPixmap& trv_but_R() { return ByNumber(287); }
const QPixmap& trv_but_L_dn() { return ByNumber(286); }
const QPixmap& trv_but_C_dn() { return ByNumber(284); }
const QPixmap& trv_but_R_dn() { return ByNumber(288); }
const QPixmap& trv_b_but_L() { return ByNumber(291); }
const QPixmap& trv_b_but_C() { return ByNumber(289); }
const QPixmap& trv_b_but_R() { return ByNumber(294); }
const QPixmap& trv_b_but_L_dn() { return ByNumber(292); }
const QPixmap& trv_b_but_C_dn() { return ByNumber(290); }
const QPixmap& trv_b_but_R_dn() { return ByNumber(293); }
const QPixmap& rt9_rub_0() { return ByNumber(295); }
const QPixmap& rt9_rub_1() { return ByNumber(296); }
const QPixmap& Bottom_Ver() { return ByNumber(264); }
const QPixmap& Left_Hor() { return ByNumber(265); }
const QPixmap& right_Hor() { return ByNumber(266); }
const QPixmap& Thumb_Hor() { return ByNumber(267); }
const QPixmap& Thumb_Ver() { return ByNumber(268); }
const QPixmap& Top_Ver() { return ByNumber(269); }
const QPixmap& LCD_Tarvo_Stp() { return ByNumber(303); }
const QPixmap& LCD_frame() { return ByNumber(304); }
const QPixmap& Brass_Cat() { return ByNumber(308); }
const QPixmap& clavier_cat() { return ByNumber(309); }
const QPixmap& epiano_cat() { return ByNumber(310); }
const QPixmap& Guitar_Cat() { return ByNumber(311); }
const QPixmap& Organ_Cat() { return ByNumber(312); }
const QPixmap& Perc_Cat() { return ByNumber(314); }
const QPixmap& Piano_Cat() { return ByNumber(315); }
const QPixmap& strings_Cat() { return ByNumber(316); }
const QPixmap& synth_Cat() { return ByNumber(318); }
const QPixmap& unassigned_Cat() { return ByNumber(319); }
const QPixmap& Voices_Cat() { return ByNumber(320); }
const QPixmap& LCD_Zone_pic() { return ByNumber(307); }
const QPixmap& LaySumImg_C() { return ByNumber(300); }
const QPixmap& MixChanFX()
{
    // Has no number, so ByNumber cannot deliver it. The rim covers the first and the last of its
    // 12 rows, which leaves greys from 197 to 170 visible.
    static const QPixmap picture = makeChainCaption(54, 12);
    return picture;
}
const QPixmap& MixChan()
{
    // The plate is 58 wide, the same as MixLab and MixCat further down; keep the three widths in
    // step.
    static const QPixmap picture = PicturesDraw::ChannelPlate(58, 584);
    return picture;
}
const QPixmap& MixStripFX()
{
    static const QPixmap picture = PicturesDraw::ChainField(54, 12);
    return picture;
}
namespace {
// Off, on, pressed.
const std::array<QPixmap, 3>& stripLeds()
{
    using PicturesDraw::LedColour;
    // Drawn with the same arguments as pictures 328, 330 and 331, but kept as separate copies. The
    // three wrappers below pick by position, so the order of this array is part of their meaning.
    static const std::array<QPixmap, 3> leds{PicturesDraw::Led(LedColour::Red, 0, 14, 10),
                                             PicturesDraw::Led(LedColour::Red, 1, 14, 10),
                                             PicturesDraw::Led(LedColour::Red, 2, 14, 10)};
    return leds;
}
// At pre, at post, pressed.
const std::array<QPixmap, 3>& stripSwitches()
{
    // All three are made together at the first request for any of them. At 30 by 11 they are
    // narrower than the numbered routing buttons, which are 34 wide. Only the pre face has a
    // pressed version.
    static const std::array<QPixmap, 3> faces{PicturesDraw::RouteButton("PRE", false, 30, 11),
                                              PicturesDraw::RouteButton("POST", false, 30, 11),
                                              PicturesDraw::RouteButton("PRE", true, 30, 11)};
    return faces;
}
} // namespace
const QPixmap& IledR0m() { return stripLeds()[0]; }
const QPixmap& ILedR1m() { return stripLeds()[1]; }
const QPixmap& IledR2m() { return stripLeds()[2]; }
const QPixmap& Pre_sm_up() { return stripSwitches()[0]; }
const QPixmap& Post_sm_up() { return stripSwitches()[1]; }
const QPixmap& Pre_sm_dn() { return stripSwitches()[2]; }
const QPixmap& MixSlidVPX()
{
    // Same routine as the numbered vertical thumb, 386, but at 19 by 41 instead of 17 by 12.
    static const QPixmap picture = PicturesDraw::FaderThumb(Qt::Vertical, 19, 41);
    return picture;
}
const QPixmap& MixLab()
{
    static const QPixmap picture = PicturesDraw::ChannelProgramFace(58, 44);
    return picture;
}
const QPixmap& Edsmbut()
{
    static const QPixmap picture = PicturesDraw::EditCornerFace(15, 16);
    return picture;
}
const QPixmap& MixCat()
{
    static const QPixmap picture = PicturesDraw::CategoryPlate(58, 17);
    return picture;
}
const QPixmap& uOct127() { return ByNumber(259); }
const QPixmap& uOct127drk() { return ByNumber(260); }
const QPixmap& Knob_RT9_46_Filmstrip() { return ByNumber(399); }
const QPixmap& Knob_RT9_46_Filmstrip_pan() { return ByNumber(405); }
const QPixmap& Knob_RT9_Stamp() { return ByNumber(402); }
const QPixmap& Knob_Kavex_x432pxShadow() { return ByNumber(403); }
const QPixmap& Drawbar_Brown()
{
    // The brown, white and black drawbars share one size, 20 by 200, so one can replace another
    // without moving anything.
    static const QPixmap picture = PicturesDraw::Drawbar(PicturesDraw::DrawbarColour::Brown, 20, 200);
    return picture;
}
const QPixmap& Drawbar_White()
{
    static const QPixmap picture = PicturesDraw::Drawbar(PicturesDraw::DrawbarColour::White, 20, 200);
    return picture;
}
const QPixmap& FXModup()
{
    // Only the released face is made here; there is no pressed counterpart as there is for the
    // numbered routing buttons.
    static const QPixmap picture = PicturesDraw::RouteButton("MOD", false, 24, 12);
    return picture;
}
namespace {
// Dark, green, orange, yellow.
const std::array<QPixmap, 4>& stepLeds()
{
    using PicturesDraw::LedColour;
    // Fixes the size at 21 by 18 for all four, so that changing a step's LED covers the previous
    // one exactly.
    const auto led = [](LedColour colour, bool lit) { return PicturesDraw::StepLed(colour, lit, 21, 18); };
    // The wrappers below index this array, so a new colour belongs at the end.
    static const std::array<QPixmap, 4> leds{led(LedColour::Plain, false), led(LedColour::Green, true),
                                             led(LedColour::Orange, true), led(LedColour::Yellow, true)};
    return leds;
}
} // namespace
const QPixmap& patLedNil() { return stepLeds()[0]; }
const QPixmap& patLedGn() { return stepLeds()[1]; }
const QPixmap& patLedOg() { return stepLeds()[2]; }
const QPixmap& patLedYe() { return stepLeds()[3]; }
const QPixmap& SmallArr()
{
    static const QPixmap picture = PicturesDraw::SmallArrow(9, 8);
    return picture;
}
const QPixmap& Drawbar_Black()
{
    static const QPixmap picture = PicturesDraw::Drawbar(PicturesDraw::DrawbarColour::Black, 20, 200);
    return picture;
}
const QPixmap& DrawBarBack_L()
{
    // The left, middle and right pieces differ in width, 26, 14 and 80, but must keep the common
    // height of 176 to line up when set side by side.
    static const QPixmap picture = PicturesDraw::DrawbarHousing(PicturesDraw::HousingPiece::Left, 26, 176);
    return picture;
}
const QPixmap& DrawBarBack_M()
{
    static const QPixmap picture = PicturesDraw::DrawbarHousing(PicturesDraw::HousingPiece::Middle, 14, 176);
    return picture;
}
const QPixmap& DrawBarBack_R()
{
    static const QPixmap picture = PicturesDraw::DrawbarHousing(PicturesDraw::HousingPiece::Right, 80, 176);
    return picture;
}
// The two states are 341 and 343; 342 is not in kSizes and would give the null pixmap.
const QPixmap& iLed_Round_White_OFF() { return ByNumber(341); }
const QPixmap& iLed_Round_White_ON() { return ByNumber(343); }
const QPixmap& led_indicator() { return ByNumber(361); }
const QPixmap& led_indic_on() { return ByNumber(364); }
const QPixmap& slidHPX() { return ByNumber(381); }
const QPixmap& slidHP_C() { return ByNumber(383); }
const QPixmap& slidHP_L() { return ByNumber(384); }
const QPixmap& slidHP_R() { return ByNumber(385); }
const QPixmap& slidVPX() { return ByNumber(386); }
const QPixmap& slidVP_B() { return ByNumber(388); }
const QPixmap& slidVP_C() { return ByNumber(389); }
const QPixmap& slidVP_T() { return ByNumber(390); }
const QPixmap& Suv_Area()
{
    static const QPixmap picture = PicturesDraw::SliderArea(19, 156);
    return picture;
}
const QPixmap& ArrOrangDn() { return ByNumber(219); }
const QPixmap& ArrOrangDnB() { return ByNumber(220); }
const QPixmap& ArrOrangUp() { return ByNumber(221); }
const QPixmap& ArrOrangUpB() { return ByNumber(222); }

const QPixmap& Splash_new()
{
    // Painted once, at the first call, which must come after the Qt application object exists
    // because both the pixmap and the fonts depend on it.
    static const QPixmap pixmap = makeSplash();
    return pixmap;
}

} // namespace Pictures
