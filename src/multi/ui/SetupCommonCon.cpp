/*
 * Draws the common page of the multi editor, a panel of four table controls with the tempo figure
 * painted on its background. Calls from outside arrive through the SetupView::SetupCommon hooks,
 * which the page hands to its panel. Redrawing a tempo control also repaints the figure from the
 * edited multi, and DisplayTEMPO picks the visible sliders by the clock source. The hooks capture
 * the page, so its destructor removes them.
 */
#include "multi/ui/SetupCommonCon.h"

#include "app/ui/ViewWindow.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupView.h"
#include "multi/Setup_Module.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int ChannelId = 1024;
constexpr int BeatsId = 1025;
constexpr int ClockSourceId = 1026;
constexpr int HundredthsId = 1027;

bool isTempoId(int id) { return id == BeatsId || id == ClockSourceId || id == HundredthsId; }

const QColor TempoBackground(0x14, 0x16, 0x18);

using Program_Banks_Module::EditedMulti;

} // namespace

SetupCommonPanel::SetupCommonPanel(QWidget* parent) : ParameterPanel(New_SetupModule::MLT_COMM, parent)
{
    setObjectName(QStringLiteral("Panel"));
    Event_Open();
}

// The controls were placed when the tables were built; opening only lists
// them.
void SetupCommonPanel::Event_Open() { Initilize(); }

void SetupCommonPanel::Initilize()
{
    // shownLayer and eventLayer return this zone, so it is set before the entries are listed.
    XUR_Zone = 0;
    SetList({ChannelId, BeatsId, ClockSourceId, HundredthsId});
}

void SetupCommonPanel::Par_SetValueS(int id)
{
    if (!Control(id))
        return;
    Par_SetValue(id);
    // The figure follows its sliders even while they are hidden.
    if (isTempoId(id))
        Paint_BPM();
}

void SetupCommonPanel::Par_SetVisibleS(int id, bool show)
{
    QvSVirPRGCont* control = Control(id);
    if (!control)
        return;
    control->Visible = show;
    Par_SetVisible(id, show);
}

// The two areas join into one rectangle at 100, 162 of 160 by 24, so label and figure are cleared
// together.
void SetupCommonPanel::Paint_BPM() { clearAtOnce(LabelArea.united(FigureArea)); }

void SetupCommonPanel::paintBackground(QPainter& p)
{
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.setFont(DrawingHelpers::PixelFont(12, true));
    p.drawText(21, 22, QStringLiteral("Common"));
    drawTempo(p);
}

void SetupCommonPanel::drawTempo(QPainter& p) const
{
    p.fillRect(FigureArea, TempoBackground);
    p.fillRect(LabelArea, TempoBackground);
    const MultiClass* multi = EditedMulti();
    const QString figure = multi ? Setup_Module::TempoFigure(*multi) : QString();
    // An external clock leaves the area empty, the figure shown before
    // included: its sliders are hidden with it.
    if (figure.isEmpty())
        return;
    const QFont figureFont = DrawingHelpers::PixelFont(20, false);
    // A figure 60 wide gets (100 - 60) / 2 = 20 and starts at x 180. One wider than 100 gets a
    // negative offset and is clipped on both sides.
    const int left = (FigureArea.width() - QFontMetrics(figureFont).horizontalAdvance(figure)) / 2;
    p.save();
    // The figure is its own picture: nothing of it reaches past its area.
    p.setClipRect(FigureArea, Qt::IntersectClip);
    p.setFont(figureFont);
    p.setPen(Qt::white);
    // The y value is the text baseline, here 166 + 20 = 186, the lower edge of the area.
    p.drawText(FigureArea.left() + left, FigureArea.top() + FigureArea.height(), figure);
    // Lifts the clip again: the label ends left of FigureArea and would otherwise not appear.
    p.restore();
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.setFont(DrawingHelpers::PixelFont(11, false));
    p.drawText(LabelArea.left(), 178, QStringLiteral("Tempo:"));
}

SetupCommonCon::SetupCommonCon(QWidget* parent) : SetupPage(parent)
{
    Panel = new SetupCommonPanel(this);
    ViewBindings::bindPanelView(
        *this, SetupView::SetupCommon,
        {.Par_SetValueS = [this](int id) { Panel->Par_SetValueS(id); },
         .Par_SetVisibleS = [this](int id, bool visible) { Panel->Par_SetVisibleS(id, visible); }});
}

SetupCommonCon::~SetupCommonCon() { SetupView::SetupCommon.remove(this); }

void SetupCommonCon::UpdateCM() { Panel->Par_SetValueS(ChannelId); }

void SetupCommonCon::DisplayTEMPO()
{
    for (const int id : {BeatsId, ClockSourceId, HundredthsId})
        Panel->Par_SetValueS(id);
    const MultiClass* multi = EditedMulti();
    // Clock source 0 is the internal clock. Without an edited multi the sliders are hidden too.
    const bool internal = multi && multi->read_TEMPO_ClockSource() == 0;
    Panel->Par_SetVisibleS(BeatsId, internal);
    Panel->Par_SetVisibleS(HundredthsId, internal);
    // The sliders may have been hidden during the first pass, which then drew nothing of them, so
    // they are drawn again once visible.
    if (internal) {
        Panel->Par_SetValueS(BeatsId);
        Panel->Par_SetValueS(HundredthsId);
    }
}

void SetupCommonCon::HideMe()
{
    hide();
    setGeometry(80, -1001, 20, 10);
}

void SetupCommonCon::resizeEvent(QResizeEvent* event)
{
    SetupPage::resizeEvent(event);
    Panel->setGeometry(rect());
}
