#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

namespace New_SetupModule {

void Initialize_QVSST_ini_IF_Common()
{
    SetupRows::Create(MLT_COMM, 1003, 1027);
    SetupRows::Create(MLT_MFX, 1022, 1022);
}

} // namespace New_SetupModule
