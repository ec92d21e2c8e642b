#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

namespace New_SetupModule {

void Initialize_QVSSTP_ini_Wheels()
{
    SetupRows::Create(MLT_CNT, 0, 27);
}

void Initialize_QVSSTP_ini_Pressure()
{
    SetupRows::Create(MLT_CNT, 30, 37);
}

void Initialize_QVSSTP_ini_PedalCC()
{
    SetupRows::Create(MLT_CNT, 80, 97);
}

void Initialize_QVSSTP_ini_Sliders_RT9()
{
    SetupRows::Create(MLT_CNT, 40, 77);
    SetupRows::Create(MLT_CNT, 140, 147);
    SetupRows::Create(MLT_CNT, 190, 217);
    SetupRows::Create(MLT_CNT, 150, 187);
}

void Initialize_QVSSTP_ini_PedalSW()
{
    for (int instance : {5, 6, 7, 17})
        SetupRows::Create(MLT_SW, 100 * instance, 100 * instance + 18, SetupRows::SwitchTableSize);
}

void Initialize_QVSSTP_ini_KeySW()
{
    for (int instance = 18; instance <= 29; ++instance)
        SetupRows::Create(MLT_SW, 100 * instance, 100 * instance + 18, SetupRows::SwitchTableSize);
}

void Initialize_QVSSTP_ini_Switches_RT9()
{
    for (int instance : {3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        SetupRows::Create(MLT_SW, 100 * instance, 100 * instance + 18, SetupRows::SwitchTableSize);
}

} // namespace New_SetupModule
