#include "multi/ui/MultiPageLayouts.h"

#include "multi/New_SetupModule_Controllers.h"

namespace MultiPageLayouts {

using ControllerPages::Page;

MultiPageLayout PedalSW()
{
    MultiPageLayout layout;
    layout.page = Page::PedalSW;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_PedalSW;
    layout.ids = ModesFirst(Page::PedalSW);
    return layout;
}

MultiPageLayout Switches()
{
    MultiPageLayout layout;
    layout.page = Page::Switches;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_Switches_RT9;
    layout.ids = ModesFirst(Page::Switches);
    return layout;
}

MultiPageLayout Keys()
{
    MultiPageLayout layout;
    layout.page = Page::Keys;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_KeySW;
    layout.ids = ModesFirst(Page::Keys);
    return layout;
}

} // namespace MultiPageLayouts
