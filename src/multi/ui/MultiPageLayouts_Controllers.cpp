#include "multi/ui/MultiPageLayouts.h"

#include "multi/New_SetupModule_Controllers.h"

namespace MultiPageLayouts {

using ControllerPages::Page;

MultiPageLayout Sliders()
{
    MultiPageLayout layout;
    layout.page = Page::Sliders;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_sliders_RT9;
    layout.ids = ModesFirst(Page::Sliders);
    return layout;
}

MultiPageLayout Pressure()
{
    MultiPageLayout layout;
    layout.page = Page::Pressure;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_Pressure;
    layout.ids = ModesFirst(Page::Pressure);
    return layout;
}

MultiPageLayout PedalCC()
{
    MultiPageLayout layout;
    layout.page = Page::PedalCC;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_PedalCC;
    layout.ids = ModesFirst(Page::PedalCC);
    return layout;
}

} // namespace MultiPageLayouts
