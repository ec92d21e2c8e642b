#include "organ/ui/KBC_DrawBarCon.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "organ/OrganPageRouting.h"
#include "program/New_ProgramModule.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

using OrganPageRouting::FirstDrawbar;
using OrganPageRouting::LastDrawbar;

// Its rectangle of the organ page.
constexpr std::size_t DrawBarRect = 4;
constexpr int StepsId = 8;
constexpr int FirstKnob = 14;
constexpr int LastKnob = 22;

// Painting and hit-testing order: the drawbars, the mode, the steps, the
// knobs.
std::vector<int> drawBarIds()
{
    using OrganPageRouting::IdRange;
    std::vector<int> ids = IdRange(FirstDrawbar, LastDrawbar);
    ids.push_back(OrganPageRouting::ModeId);
    ids.push_back(StepsId);
    for (int knob : IdRange(FirstKnob, LastKnob))
        ids.push_back(knob);
    return ids;
}

const QvSVirPRGCont& organ(int id) { return New_ProgramModule::QVSDW6[std::size_t(id)]; }

// The housing: its top, its height, and where its pieces lie against the
// 16' drawbar's left edge.
constexpr int HousingTop = 22;
constexpr int HousingHeight = 176;
constexpr int LeftEndAt = -26;
constexpr int MiddleAt = -16;
constexpr int MiddleWidth = 700;
constexpr int MiddleStrip = 14;
constexpr int RightEndAt = 484;

constexpr int FootageBaseline = 17;
constexpr QRgb FootageColour = 0x00ABDF;
constexpr int DrawbarColumn = 40;

} // namespace

KBC_DrawBarCon::KBC_DrawBarCon(QWidget* parent) : OrganPanel({drawBarIds(), {}, {}}, parent)
{
    setObjectName(QStringLiteral("KBC_DrawBar"));
    policy.paintsHidden = false;
    policy.hitsHidden = false;
    takesWheelOverBackground = false;
}

int KBC_DrawBarCon::FootageLeft(int drawbarLeft, int captionWidth)
{
    // Integer division truncates towards zero: a caption 3 pixels wider than
    // the column starts 1 pixel to the left of it, not 2.
    return drawbarLeft + (DrawbarColumn - captionWidth) / 2;
}

void KBC_DrawBarCon::Event_Open()
{
    placeAt(DrawBarRect);
    // The knobs' layout holds back their sends; the panel adds no flag.
    hostSending(drawBarIds());
    Punch();
}

void KBC_DrawBarCon::Punch()
{
    setCaption(QStringLiteral("DRAWBARS"), organ(StepsId).Left, 21, 12);
    punchCaptioned(width(), height());
    const int p = organ(FirstDrawbar).Left;
    {
        QPainter g(&Pic);
        g.drawPixmap(p + LeftEndAt, HousingTop, Pictures::DrawBarBack_L());
        g.drawPixmap(QRect(p + MiddleAt, HousingTop, MiddleWidth, HousingHeight), Pictures::DrawBarBack_M(),
                     QRect(0, 0, MiddleStrip, HousingHeight));
        g.drawPixmap(p + RightEndAt, HousingTop, Pictures::DrawBarBack_R());
    }
    QFont font = DrawingHelpers::PixelFont(10, true);
    font.setItalic(true);
    const QFontMetrics metrics(font);
    for (int i = 0; i < int(Footages.size()); ++i) {
        const QString caption = QString::fromLatin1(Footages[std::size_t(i)]);
        const int left = FootageLeft(organ(FirstDrawbar + i).Left, metrics.horizontalAdvance(caption));
        drawOnPic(caption, {left, FootageBaseline}, font, FootageColour);
    }
    addGlass(false);
}

void KBC_DrawBarCon::Par_SetValueK(int id)
{
    if (!TableOf(id))
        return;
    const bool drawbar = id >= FirstDrawbar && id <= LastDrawbar;
    DrawAtOnce(New_ProgramModule::QVSDW6, id, !drawbar);
}

void KBC_DrawBarCon::Par_SetVisibleK(int id, bool show)
{
    if (TableOf(id))
        SetVisibleAtOnce(New_ProgramModule::QVSDW6, id, show);
}
