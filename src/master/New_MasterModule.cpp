#include "master/New_MasterModule.h"

namespace New_MasterModule {

void Initialize_MSTPAR()
{
    MSTPAR.assign(321, QvSVirPRGCont());
    for (int id = 0; id <= 320; ++id) {
        MSTPAR[id].xIndex = id;
        MSTPAR[id].DomainType = ParameterFamily::Master;
        // An entry the table gives no range of its own takes 0 to 127.
        MSTPAR[id].Max = 127;
    }
    MSTPAR[32].Setup(32, ParameterFamily::Master, 0, 1, 2560, QStringLiteral("Default Sequence"));
    MSTPAR[42].Setup(42, ParameterFamily::Master, 0, 1, 2048, QStringLiteral("Multi"));
    Initialize_MSTPAR_RT9();
}

} // namespace New_MasterModule
