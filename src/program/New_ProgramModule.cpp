#include "program/New_ProgramModule.h"

namespace New_ProgramModule {

int Drawbar_8_Value_Get(int value)
{
    static constexpr int UpperBounds[] = {14, 28, 42, 56, 70, 84, 100, 114};
    int step = 0;
    while (step < 8 && value >= UpperBounds[step])
        ++step;
    return step;
}

void Initialize_QVSCOM()
{
    QVSCOM.assign(501, QvSVirPRGCont());
    for (int id = 0; id <= 500; ++id)
        QVSCOM[id].ParID = id;
    QVSCOM[8].Setup(8, ParameterFamily::ProgramCommon, 0, 1, 2560, QStringLiteral("Song"));
}

void Initialize_QVSLAY()
{
    QVSLAY.assign(1001, QvSVirPRGCont());
    for (int id = 0; id <= 1000; ++id)
        QVSLAY[id].ParID = id;
    QVSLAY[106].Setup(106, ParameterFamily::Layer, 0, 0, 120, QStringLiteral("Key Zone Low"));
    QVSLAY[107].Setup(107, ParameterFamily::Layer, 0, 0, 120, QStringLiteral("Key Zone High"));
}

void Initialize_QVSDW6()
{
    QVSDW6.assign(301, QvSVirPRGCont());
    for (int id = 0; id <= 300; ++id) {
        QVSDW6[id].ParID = id;
        QVSDW6[id].Family = ParameterFamily::OrganMode;
    }
}

} // namespace New_ProgramModule
