#include "multi/New_SetupModule.h"

namespace {

void makeTable(std::vector<QvSVirPRGCont>& table)
{
    table.assign(5301, QvSVirPRGCont());
    for (int id = 0; id <= 5300; ++id) {
        table[id].xIndex = id;
        table[id].DomainType = ParameterFamily::Multi;
        // An entry the table gives no range of its own takes 0 to 127.
        table[id].Max = 127;
    }
}

void setAddress(QvSVirPRGCont& control, int segment, int instance, int parameter)
{
    control.NRPN_s = segment;
    control.NRPN_i = instance;
    control.NRPN_p = parameter;
}

} // namespace

namespace New_SetupModule {

void Initialize_QVSSTP()
{
    makeTable(MLT_ZONE);
    const int multi = ParameterFamily::Multi;
    MLT_ZONE[17].Setup(17, multi, 0, 0, 127, QStringLiteral("Key Zone Low"));
    setAddress(MLT_ZONE[17], 0, 0, 15);
    MLT_ZONE[18].Setup(18, multi, 0, 0, 127, QStringLiteral("Key Zone High"));
    setAddress(MLT_ZONE[18], 0, 0, 16);
    MLT_ZONE[34].Setup(34, multi, 0, 0, 127, QStringLiteral("Velocity Low"));
    setAddress(MLT_ZONE[34], 1, 0, 2);
    MLT_ZONE[35].Setup(35, multi, 0, 0, 127, QStringLiteral("Velocity High"));
    setAddress(MLT_ZONE[35], 1, 0, 3);

    makeTable(MLT_RIFF);
    MLT_RIFF[260].Setup(260, multi, 35, 1, 2560, QStringLiteral("Song"));
    MLT_RIFF[265].Setup(265, multi, 35, 0, 127, QStringLiteral("Root Note"));
    MLT_RIFF[266].Setup(266, multi, 35, 0, 127, QStringLiteral("Trigger Low"));
    MLT_RIFF[267].Setup(267, multi, 35, 0, 127, QStringLiteral("Trigger High"));
    MLT_RIFF[268].Setup(268, multi, 35, 0, 127, QStringLiteral("Release Low"));
    MLT_RIFF[269].Setup(269, multi, 35, 0, 127, QStringLiteral("Release High"));
}

} // namespace New_SetupModule
