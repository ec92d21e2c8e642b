#include "program/layer_panels/ui/LRC_DSPCon.h"

#include "controls/QvSVirPRGCont.h"
#include "program/New_ProgramModule.h"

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
    level_ = std::make_unique<QvSVirPRGCont>();
    level_->InitBounds(coarse.Left, lowerRow.Top, coarse.width, 80, true, 2);
    level_->InitParams(76, QStringLiteral("Level"), 709, -96, 24, 0, 5555, 0, 0, 367, 1111);
    level_->InitApear(3, 60, 0, false, true, 0);
    LayerPanelCanvas::Event_Open();
}

void LRC_DSPCon::Par_SetValueDSP(int id) { Par_SetValueL(id); }
