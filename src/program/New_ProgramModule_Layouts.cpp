#include "program/New_ProgramModule_Layouts.h"

namespace New_ProgramModule {

void Initialize_QVSLAY_STD()
{
    if (Initialize_QVSLAY_STD_OK)
        return;
    Initialize_QVSLAY_STD_OK = true;
    Initialize_QVSLAY_DW6_OK = false;
}

void Initialize_QVSLAY_DW6()
{
    if (Initialize_QVSLAY_DW6_OK)
        return;
    Initialize_QVSLAY_DW6_OK = true;
    Initialize_QVSLAY_STD_OK = false;
}

} // namespace New_ProgramModule
