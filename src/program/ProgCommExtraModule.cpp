#include "program/ProgCommExtraModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/TableEntry.h"

namespace ProgCommExtraModule {

void Initialize_commonEXTRA()
{
    auto& table = New_ProgramModule::QVSCOM;
    struct Extra {
        int id;
        const char* caption;
        int left, top, width, height, min, max, param, valueLabWidth, sliderSize, number;
    };
    static constexpr Extra Extras[] = {
        {400, "Intonation Map", 680, 8, 120, 32, 0, 2560, 222, 120, 100, 0},
        {401, "Key", 820, 8, 50, 32, 0, 11, 223, 50, 0, 1},
        {402, "Arp Preset", 680, 50, 120, 32, 1, 2560, 224, 120, 100, 2},
    };
    for (const Extra& x : Extras)
        table.at(std::size_t(x.id)) = QvSVirPRGCont();
    for (const Extra& x : Extras) {
        QvSVirPRGCont& control = table[std::size_t(x.id)];
        ConfigureEntry(control, {x.id, QString::fromLatin1(x.caption), ParameterFamily::ProgramCommon, x.min, x.max,
                                 0, x.param, ParameterFamily::ExtraGroup, x.left, x.top, x.width, x.height, true, 1,
                                 ControlKind::ValueBox, x.valueLabWidth, 0, true, true, x.sliderSize});
        control.NRPN_s = 10;
        control.NRPN_i = 0;
        control.NRPN_p = x.number;
    }
}

} // namespace ProgCommExtraModule
