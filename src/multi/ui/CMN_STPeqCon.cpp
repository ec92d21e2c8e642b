/*
 * Draws the EQ and compressor panels from one shared class that differs only in its layout: entry
 * ids, title and section captions. Opening a panel lists its entries and then paints skin and
 * captions into Pic once; later paints just copy that image. The two constructors at the end
 * choose the layout, size the panel and open it, in that order.
 */
#include "multi/ui/CMN_STPeqCon.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "multi/New_SetupModule.h"

#include <QPainter>

namespace {

const QColor SectionColour = QColor::fromRgb(0xE1E1E1);

// Every odd id from first, count of them.
std::vector<int> oddIds(int first, int count)
{
    // Steps by two: first 2189 and count 15 give 2189, 2191 and so on to 2217.
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + 2 * i);
    return ids;
}

} // namespace

// The number beside each caption is its left edge in pixels within the panel.
EQCompPanel::Layout EQCompPanel::EQLayout(int firstId)
{
    return {oddIds(firstId, 15),
            {QStringLiteral("EQ"), 22},
            {{QStringLiteral("Bass"), 138},
             {QStringLiteral("Treble"), 218},
             {QStringLiteral("Mid 1"), 336},
             {QStringLiteral("Mid 2"), 486},
             {QStringLiteral("Mid 3"), 636}}};
}

EQCompPanel::Layout EQCompPanel::CompressorLayout(int firstId)
{
    return {oddIds(firstId, 25),
            {QStringLiteral("Compressor"), 31},
            {{QStringLiteral("Low Band"), 344}, {QStringLiteral("Mid Band"), 554}, {QStringLiteral("High Band"), 764}}};
}

EQCompPanel::EQCompPanel(std::vector<QvSVirPRGCont>& table, Layout layout, QWidget* parent)
    : ParameterPanel(table, parent), table_(table), layout_(std::move(layout))
{
}

void EQCompPanel::Event_Open()
{
    // The entries must be listed before the background is built, since AddGlass walks that list.
    Initilize();
    Punch(width(), height());
}

void EQCompPanel::Initilize() { SetList(layout_.ids); }

void EQCompPanel::Punch(int width, int height)
{
    Pic = Graphics_Module::GroupSkinImage(width, height);
    AddGlass();
    QPainter p(&Pic);
    p.setFont(DrawingHelpers::PixelFont(12, true));
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.drawText(QPoint(layout_.title.left, CaptionBaseline), layout_.title.text);
    p.setPen(SectionColour);
    for (const Caption& c : layout_.sections)
        p.drawText(QPoint(c.left, CaptionBaseline), c.text);
}

void EQCompPanel::AddGlass()
{
    for (const auto& entry : entries()) {
        entry->Reread();
        // A hidden entry gets no backdrop here, and Punch runs only when the panel opens.
        if (entry->Visible)
            entry->SetParamGlass(Pic);
    }
}

void EQCompPanel::Par_SetValueS(int id) { DrawAtOnce(table_, id, true); }

void EQCompPanel::paintBackground(QPainter& p) { p.drawImage(0, 0, Pic); }

CMN_STPeqCon::CMN_STPeqCon(QWidget* parent) : EQCompPanel(New_SetupModule::MLT_MEQ, EQLayout(2189), parent)
{
    setObjectName(QStringLiteral("CMN_STPeq"));
    // Laid out left of the window; the window's refresh moves it in.
    setGeometry(-800, 229, 727, 200);
    // Must follow setGeometry: the background takes the panel's size at this moment.
    Event_Open();
}

CMN_STPcompCon::CMN_STPcompCon(QWidget* parent)
    : EQCompPanel(New_SetupModule::MLT_MEQ, CompressorLayout(2231), parent)
{
    setObjectName(QStringLiteral("CMN_STPcomp"));
    setGeometry(-970, 24, 889, 200);
    Event_Open();
}
