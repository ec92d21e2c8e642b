#include "device/ui/SpoolProgress.h"

#include "device/SpoolClass.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_TRN.h"
#include "files/NQ4_File_Module.h"

namespace SpoolProgress {

void install()
{
    SpoolClass::ShowProgress = [](SpoolClass& queue, int mode) {
        if (mode == SpoolClass::Small)
            M_BAR_PN::Panel::instance().RunQueue(queue);
        else
            M_TRN::instance().RunQueue(queue, mode);
    };
    NQ4_File_Module::ShowTransmitRange = [](int kind) { M_TRN::ShowMe(kind, 0); };
}

void uninstall()
{
    SpoolClass::ShowProgress = nullptr;
    NQ4_File_Module::ShowTransmitRange = nullptr;
}

} // namespace SpoolProgress
