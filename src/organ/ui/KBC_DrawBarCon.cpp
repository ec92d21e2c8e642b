#include "organ/ui/KBC_DrawBarCon.h"

#include "controls/QvSVirPRGCont.h"
#include "program/KB_BoundsModule.h"

#include <numeric>

namespace {

// Its rectangle of the organ page.
constexpr std::size_t DrawBarRect = 4;

std::vector<int> drawBarIds()
{
    std::vector<int> ids(9);
    std::iota(ids.begin(), ids.end(), 72);
    for (int knob = 14; knob <= 22; ++knob)
        ids.push_back(knob);
    ids.push_back(7);
    ids.push_back(8);
    return ids;
}

} // namespace

KBC_DrawBarCon::KBC_DrawBarCon(QWidget* parent) : OrganPanel({drawBarIds(), {}, {}}, parent)
{
    setObjectName(QStringLiteral("KBC_DrawBar"));
}

void KBC_DrawBarCon::Event_Open()
{
    using namespace KB_BoundsModule;
    setGeometry(KBC_L[DrawBarRect], KBC_T[DrawBarRect], KBC_W[DrawBarRect], KBC_H[DrawBarRect]);
    host(drawBarIds());
    punchCaptioned(width(), height());
    addGlass(false);
}

void KBC_DrawBarCon::Par_SetVisibleK(int id, bool show)
{
    if (QvSVirPRGCont* control = ControlOf(id)) {
        control->Visible = show;
        Par_SetVisible(id, show);
    }
}
