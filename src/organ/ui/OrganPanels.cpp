/*
 * Builds three organ panels: tone wheel, EQ, and percussion with key click. Opening one hosts its
 * ids and builds its background; left edge, width and height are set here, while y() keeps the top
 * the panel already has. Whatever is drawn after addGlass shows on the panel but not in the
 * controls' backdrops. Captions and dividers are placed from the organ table's Left and Top
 * values, so these must be laid out before a panel opens.
 */
#include "organ/ui/OrganPanels.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "organ/OrganPageRouting.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

namespace {

QRgb captionColour() { return Global_Module::GetGrpCaptionColor().rgb(); }

// No range check: the id must lie within the organ table.
const QvSVirPRGCont& organEntry(int id) { return New_ProgramModule::QVSDW6[std::size_t(id)]; }

} // namespace

// --- Tone wheel ---------------------------------------------------------------

KBC_ToneWhCon::KBC_ToneWhCon(QWidget* parent) : OrganPanel({{3, 13, 23, 25, 85}, {0, 2}, {37, 53, 100}}, parent)
{
    setObjectName(QStringLiteral("KBC_ToneWh"));
}

void KBC_ToneWhCon::Event_Open()
{
    setGeometry(4, y(), 394, 210);
    setCaption(QStringLiteral("TONE WHEEL"), 26, 21, 12);
    // Organ id 3 is in the panel's lists, so TableOf knows it, but it is not hosted here and gets
    // neither backdrop nor pointer.
    host({0, 2, 13, 23, 25, 85, 37, 53, 100});
    Punch(width(), height(), true);
}

void KBC_ToneWhCon::Punch(int width, int height, bool)
{
    punchCaptioned(width + 30, height);
    addGlass(false);
}

// --- EQ -----------------------------------------------------------------------

namespace {

std::vector<int> eqIds()
{
    std::vector<int> ids = OrganPageRouting::IdRange(28, 37);
    ids.push_back(64);
    ids.push_back(65);
    return ids;
}

} // namespace

KBC_EQCon::KBC_EQCon(QWidget* parent) : OrganPanel({eqIds(), {}, {}}, parent)
{
    setObjectName(QStringLiteral("KBC_EQ"));
    picOrigin = {-2, 0};
}

void KBC_EQCon::Event_Open()
{
    setGeometry(398, y(), 610, 210);
    setCaption({}, 26, 21, 12);
    host(eqIds());
    Punch();
}

void KBC_EQCon::Punch()
{
    // The picture is drawn from x -2, so it needs 2 pixels more to reach the right edge: 612 wide
    // for a panel of 610.
    punchCaptioned(width() + 2, height());
    addGlass(false);
    struct Band {
        const char* caption;
        int firstControl;
    };
    static constexpr Band Bands[] = {{"Low Shelf", 28}, {"Para Mid", 30}, {"Para Mid", 33}, {"High Shelf", 36}};
    // The captions' baseline, 8 pixels above control 28, is also where the dividers start.
    const int top = organEntry(28).Top - 8;
    for (const Band& b : Bands)
        drawOnPic(QString::fromLatin1(b.caption), {organEntry(b.firstControl).Left + 10, top}, 11, false,
                  captionColour());
    // Opened only after the captions, since drawOnPic uses a painter of its own on Pic.
    QPainter p(&Pic);
    p.setPen(QColor::fromRgb(0x727272));
    // The first controls of the second to fourth bands; each divider stands 15 pixels to their
    // left.
    for (const int id : {30, 33, 36}) {
        const int x = organEntry(id).Left - 15;
        p.drawLine(x, top, x, 180);
    }
}

void KBC_EQCon::Par_SetValueK(int id)
{
    // The panel lists organ ids only, so a table found here is the organ table. Hidden controls
    // are drawn too, unlike in the base class.
    if (TableOf(id))
        DrawAtOnce(New_ProgramModule::QVSDW6, id, true);
}

// --- Percussion and key click -------------------------------------------------

namespace {

std::vector<int> percussionIds()
{
    std::vector<int> ids = OrganPageRouting::IdRange(40, 63);
    ids.insert(ids.begin(), 9);
    for (int id : {66, 81, 82, 83})
        ids.push_back(id);
    return ids;
}

} // namespace

KBC_PercCon::KBC_PercCon(QWidget* parent) : OrganPanel({percussionIds(), {}, {}}, parent)
{
    setObjectName(QStringLiteral("KBC_Percus"));
}

void KBC_PercCon::Event_Open()
{
    host(percussionIds());
    Punch();
}

void KBC_PercCon::Punch()
{
    using namespace KB_BoundsModule;
    constexpr std::size_t Rect = 10;
    setGeometry(KBC_L[Rect], y(), KBC_W[Rect], KBC_H[Rect]);
    punchCaptioned(width(), height());
    // The backdrops carry the bare skin.
    addGlass(true);
    drawOnPic(QStringLiteral("Percussion"), {24, 22}, 12, true, captionColour());
    drawOnPic(QStringLiteral("Key Click"), {620, 22}, 12, true, captionColour());
    static constexpr const char* Rows[] = {"Loud+Fast ->", "Loud+Slow ->", "Soft+Fast ->", "Soft+Slow ->"};
    // The captions start 70 pixels left of the knobs, which leaves 69 for the text once the free
    // column is taken off.
    const int left = organEntry(52).Left - 70;
    // The row captions end a column short of the level knobs, which are drawn
    // over them; all four take the size the widest one fits at.
    QFont font = DrawingHelpers::PixelFont(11, false);
    for (const char* row : Rows)
        font = DrawingHelpers::FittedPixelFont(font, QString::fromLatin1(row), organEntry(52).Left - left - 1,
                                               font.pixelSize());
    for (int row = 0; row < 4; ++row)
        drawOnPic(QString::fromLatin1(Rows[row]), {left, organEntry(52 + row).Top + 50}, font, 0xE5E5E5);
}

void KBC_PercCon::Par_SetValue(int id)
{
    if (TableOf(id))
        DrawAtOnce(New_ProgramModule::QVSDW6, id, false);
}

void KBC_PercCon::Par_SetValueK(int id)
{
    // The range test must come first, as organEntry indexes unchecked. An id has to pass both this
    // group test and the list test in Par_SetValue to be drawn.
    if (id >= 0 && id < int(New_ProgramModule::QVSDW6.size()) && organEntry(id).Group == Group)
        Par_SetValue(id);
}

void KBC_PercCon::DisplayMe()
{
    for (int id : OrganPageRouting::DisplayKBPercussionIds)
        Par_SetValueK(id);
}
