#include "organ/ui/KBC_DrawBarCon.h"

#include "controls/QvSVirPRGCont.h"
#include "organ/OrganPageRouting.h"

namespace {

// Its rectangle of the organ page.
constexpr std::size_t DrawBarRect = 4;

std::vector<int> drawBarIds()
{
    using OrganPageRouting::IdRange;
    std::vector<int> ids = IdRange(OrganPageRouting::FirstDrawbar, OrganPageRouting::LastDrawbar);
    for (int knob : IdRange(14, 22))
        ids.push_back(knob);
    ids.push_back(OrganPageRouting::ModeId);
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
    placeAt(DrawBarRect);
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
