#include "device/ui/SpoolProgress.h"

#include "device/SpoolClass.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_TRN.h"

namespace SpoolProgress {

void install()
{
    SpoolClass::ShowProgress = [](SpoolClass& queue, int mode) {
        if (mode == SpoolClass::Small)
            M_BAR_PN::Panel::instance().RunQueue(queue);
        else
            M_TRN::instance().RunQueue(queue, mode);
    };
}

void uninstall() { SpoolClass::ShowProgress = nullptr; }

} // namespace SpoolProgress
