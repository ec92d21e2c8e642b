#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

namespace New_SetupModule {

void Initialize_QVSST_effect()
{
    SetupRows::Create(MLT_MFX, 3000, 3015);
    SetupRows::Create(MLT_MFX, 3162, 3175);
    for (int start = 3100; start <= 3700; start += 100)
        SetupRows::Create(MLT_MFX, start, start + 15);
}

void Initialize_QVSST_meq()
{
    SetupRows::Create(MLT_MEQ, 2189, 2284);
}

} // namespace New_SetupModule
