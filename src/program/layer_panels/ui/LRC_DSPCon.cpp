/*
 * Shows layer entries 210 to 228 over a drawn background and adds one level control that is
 * created afresh at each opening. Event_Open hosts the table entries alone, builds the control,
 * lets the base class open the panel, then hosts the full list with the control at its end. Punch
 * rebuilds Pic through MakeBackGround, which finishes by handing it to the visible table entries
 * as their backdrop.
 */
#include "program/layer_panels/ui/LRC_DSPCon.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/RowGroove.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

namespace {

struct SectionCaption {
    const char* text;
    QPoint baseline;
};
constexpr SectionCaption SectionCaptions[] = {
    {"KEYMAP PITCH CONTROL", {20, 20}},
    {"KEYMAP PITCH MODULATION", {520, 20}},
    {"LAYER OUTPUT AMP CONTROL", {20, 156}},
    {"LAYER OUTPUT AMP MODULATION", {520, 156}},
};

} // namespace

LRC_DSPCon::LRC_DSPCon(QWidget* parent)
    : LayerPanelCanvas({"LRC_DSP", "", 11, {210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
                                             224, 225, 226, 227, 228}},
                       parent)
{
}

LRC_DSPCon::~LRC_DSPCon() = default;

void LRC_DSPCon::Event_Open()
{
    // Placed under the coarse knob's column on the lower row, as wide as it.
    const auto& table = New_ProgramModule::QVSLAY;
    const QvSVirPRGCont& coarse = table[218];
    const QvSVirPRGCont& lowerRow = table[210];
    // The old control leaves the list before it is released.
    SetList(member_.ids);
    level_ = std::make_unique<QvSVirPRGCont>();
    level_->InitBounds(coarse.Left, lowerRow.Top, coarse.width, 80, true, 2);
    level_->InitParams(76, QStringLiteral("Level"), 709, -96, 24, 0, 5555, 0, 0, 367, 1111);
    level_->InitApear(3, 60, 0, false, true, 0);
    LayerPanelCanvas::Event_Open();
    std::vector<Hosted> list;
    for (const int id : member_.ids)
        list.push_back({&New_ProgramModule::QVSLAY, id});
    // The control is in no table, so it is listed with a null table and its own pointer.
    list.push_back({nullptr, LevelId, level_.get()});
    SetHosted(list);
}

void LRC_DSPCon::Punch(int, int) { MakeBackGround(); }

void LRC_DSPCon::MakeBackGround()
{
    Pic = Skin(width(), height());
    {
        // The inner scope ends the painter before AddGlass hands Pic out, so no painter is still
        // active on the image.
        QPainter p(&Pic);
        DrawingHelpers::DrawRowGroove(p, 132, Pic.width());
        p.setFont(DrawingHelpers::PixelFont(12, true));
        p.setPen(Global_Module::GetGrpCaptionColor());
        for (const SectionCaption& c : SectionCaptions)
            p.drawText(c.baseline, QString::fromLatin1(c.text));
    }
    AddGlass();
}

void LRC_DSPCon::AddGlass()
{
    for (const int id : CntP()) {
        if (id == LevelId)
            continue;
        ParameterControlFace* entry = Entry(id);
        // Reread comes first so that the Visible test uses the entry's state after it.
        entry->Reread();
        if (entry->Visible)
            entry->SetParamGlass(Pic);
    }
}

void LRC_DSPCon::Par_SetValueDSP(int id)
{
    if (id == LevelId)
        Par_SetValue(LevelId);
    else
        Par_SetValueL(id);
}
