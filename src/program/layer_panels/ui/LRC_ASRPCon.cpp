#include "program/layer_panels/ui/LRC_ASRPCon.h"

#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"

#include <QPainter>

#include <algorithm>

namespace {

// The right half's layer ids, which the global ASR stands in for.
bool secondLayerAsr(int id) { return id >= 91 && id <= 95; }

} // namespace

LRC_ASRPCon::LRC_ASRPCon(QWidget* parent) : LayerPanelCanvas({"LRC_ASRP", "", 8, {}}, parent)
{
    policy.paintsHidden = true;
    policy.hitsHidden = true;
}

void LRC_ASRPCon::Event_Open()
{
    placeInSlot();
    if (New_ProgramModule::CurrentGlobals())
        InitializeC();
    else
        InitializeL();
    Punch(width(), height());
}

void LRC_ASRPCon::Punch(int, int height)
{
    Pic = Skin(HalfWidth, height);
    AddGlass();
}

void LRC_ASRPCon::AddGlass()
{
    // The right half's entries lie beyond the one half Pic holds: their
    // backdrop is the copy of it that the panel shows under them.
    QImage page(std::max(width(), SecondHalf + Pic.width()), Pic.height(), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    {
        QPainter p(&page);
        paintBackground(p);
    }
    handGlass(page, false);
}

void LRC_ASRPCon::paintBackground(QPainter& p)
{
    p.drawImage(0, 0, Pic);
    p.drawImage(SecondHalf, 0, Pic);
}

void LRC_ASRPCon::InitializeL() { SetList({86, 87, 88, 89, 90, 91, 92, 93, 94, 95}); }

void LRC_ASRPCon::InitializeC()
{
    auto* layer = &New_ProgramModule::QVSLAY;
    auto* common = &New_ProgramModule::QVSCOM;
    SetHosted({{layer, 86}, {layer, 87}, {layer, 88}, {layer, 89}, {layer, 90},
               {common, 61}, {common, 62}, {common, 63}, {common, 64}, {common, 65}});
}

void LRC_ASRPCon::Par_SetValueL(int id)
{
    if (secondLayerAsr(id) && New_ProgramModule::CurrentGlobals())
        return;
    LayerPanelCanvas::Par_SetValueL(id);
}

void LRC_ASRPCon::Par_SetValueC(int id)
{
    if (!New_ProgramModule::CurrentGlobals())
        return;
    LayerPanelCanvas::Par_SetValueC(id);
}
