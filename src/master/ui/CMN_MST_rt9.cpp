/*
 * Draws the global settings page and keeps its tempo display in step with the master object.
 * Construction builds the background picture, then hosts the entries of the shared master table
 * that GlobalSettingsIds lists, then hands each one that picture. Later redraws come by id from
 * MST_Update: group 33 arrives at Par_SetValue_MAIN, the other global groups at Par_SetValue_MT.
 * The tempo figure belongs to the background rather than to an entry, so it needs its own repaint.
 */
#include "master/ui/CMN_MST_rt9.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "master/New_MasterModule.h"
#include "model/MasterClass.h"
#include "texts/NQ4_Labels_Master.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Only the wheel is refused for this entry; a click still reaches MST_ShowMenu through its group,
// Settings.
constexpr int PowerOffTimeId = 106;

// x and y give the left end of the text's baseline, so "Main" at y 20 stands above that height.
struct GroupCaption {
    const char* text;
    int x, y;
};
constexpr GroupCaption GroupCaptions[] = {
    {"Main", 22, 20}, {"Overrides", 282, 20}, {"Clock", 282, 196}, {"Tempo", 282, 280}};

bool isTempoId(int id) { return id == New_MasterModule::TempoBeatsId || id == New_MasterModule::TempoHundredthsId; }

} // namespace

CMN_MST_rt9::CMN_MST_rt9(QWidget* parent) : ParameterPanel(New_MasterModule::MSTPAR, parent)
{
    setObjectName(QStringLiteral("CMN_MST"));
    Event_Open();
}

void CMN_MST_rt9::Event_Open() { Initilize_RT9(); }

// The order matters: AddGlass passes Pic to the hosted entries, so both the picture and the list
// must be in place before it runs.
void CMN_MST_rt9::Initilize_RT9()
{
    resize(PageSize);
    Punch(width(), height());
    SetList(New_MasterModule::GlobalSettingsIds());
    AddGlass();
}

void CMN_MST_rt9::Punch(int width, int height)
{
    Pic = Graphics_Module::GroupSkinImage(width, height);
    QPainter p(&Pic);
    p.setFont(DrawingHelpers::PixelFont(12, true));
    p.setPen(Global_Module::GetGrpCaptionColor());
    for (const GroupCaption& c : GroupCaptions)
        p.drawText(QPoint(c.x, c.y), QString::fromLatin1(c.text));
}

void CMN_MST_rt9::AddGlass()
{
    for (const auto& entry : entries()) {
        entry->Reread();
        entry->SetParamGlass(Pic);
    }
}

void CMN_MST_rt9::Par_SetValue_MT(int id) { Par_SetValue(id); }

void CMN_MST_rt9::Par_SetValue_MAIN(int id)
{
    Par_SetValue(id);
    // Beats (400) and hundredths (401) share one figure, so a change to either redraws the whole
    // text.
    if (isTempoId(id))
        PaintBPM();
}

// The display lies clear of every entry, so drawing the background again
// over it leaves the entries as they are.
void CMN_MST_rt9::PaintBPM() { clearAtOnce(TempoBox); }

bool CMN_MST_rt9::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    // A wheel turned over the power-off time would switch the keyboard off
    // sooner by accident; the page swallows it.
    if (FindControl(x, y) == PowerOffTimeId)
        return true;
    return ParameterPanel::Event_MouseWheel(x, y, deltaX, deltaY);
}

void CMN_MST_rt9::paintBackground(QPainter& p)
{
    p.drawImage(0, 0, Pic);
    drawTempo(p);
}

void CMN_MST_rt9::drawTempo(QPainter& p) const
{
    const MasterClass* master = Declaration_Module::NQ4MASTER.get();
    const QString text
        = master ? NQ4_Labels_Module::TempoText(master->r_MASTER_TEMPO_bpm(), master->r_MASTER_TEMPO_Fraction())
                 : QString();
    // Centred by its width in the painter's own font, not in the figure's.
    const int left = (TempoBox.width() - p.fontMetrics().horizontalAdvance(text)) / 2;
    // The text is drawn on a copy of the background under the box, which clips it to 100 by 20 and
    // makes its coordinates local to the box. Without a master object the text is empty and plain
    // background shows.
    QImage figure = Pic.copy(TempoBox);
    {
        QPainter f(&figure);
        f.setFont(DrawingHelpers::PixelFont(20, false));
        f.setPen(Qt::white);
        f.drawText(left, TempoBox.height(), text);
    }
    p.drawImage(TempoBox.topLeft(), figure);
}
