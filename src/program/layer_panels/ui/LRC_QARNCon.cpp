#include "program/layer_panels/ui/LRC_QARNCon.h"

#include "controls/ui/QvSCCont.h"

namespace {

std::vector<int> hostedIds()
{
    std::vector<int> ids;
    for (int base = 400; base <= 700; base += 100) {
        for (int slot = 0; slot <= 10; ++slot)
            ids.push_back(base + slot);
        ids.push_back(base + 13);
    }
    return ids;
}

} // namespace

LRC_QARNCon::LRC_QARNCon(QWidget* parent) : LayerPanelCanvas({"LRC_QARN", "", 13, hostedIds()}, parent) {}

LRC_QARNCon::~LRC_QARNCon() = default;

void LRC_QARNCon::Event_Open() { LayerPanelCanvas::Event_Open(); }

void LRC_QARNCon::DisplayFunction(int, int) {}

void LRC_QARNCon::Par_SetValueALG(int id) { Par_SetValueL(id); }

void LRC_QARNCon::Display_CC(int, int) {}

QvSCCont* LRC_QARNCon::Knob(int) const { return nullptr; }
