/*
 * Sets up the three extra program-common entries and answers their clicks and value changes.
 * Initialize_commonEXTRA places them in the shared table New_ProgramModule::QVSCOM under the extra
 * group, and InstallHandlers ties that same group to the functions here and in Arp_Module. A click
 * then ends in the intonation chooser, in nothing, or in a value menu whose choice goes to
 * PutValue.
 */
#include "program/ProgCommExtraModule.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ParameterFamily.h"
#include "program/Layer_Module.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/PatIntEdit.h"
#include "program/TableEntry.h"

namespace ProgCommExtraModule {

namespace {

constexpr int IntonationMap = 400;
constexpr int ArpPreset = 402;
// The chooser's mode for a program's intonation map.
constexpr int ProgramIntonationMode = 14;

} // namespace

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
    // This pass goes through the checked at() and reaches id 402, which the unchecked indexing in
    // the next loop relies on.
    for (const Extra& x : Extras)
        table.at(std::size_t(x.id)) = QvSVirPRGCont();
    for (const Extra& x : Extras) {
        QvSVirPRGCont& control = table[std::size_t(x.id)];
        ConfigureEntry(control, {x.id, QString::fromLatin1(x.caption), ParameterFamily::ProgramCommon, x.min, x.max,
                                 0, x.param, ParameterFamily::ExtraGroup, x.left, x.top, x.width, x.height, true, 1,
                                 ControlKind::ValueBox, x.valueLabWidth, 0, true, true, x.sliderSize});
        // The parameter number is the last column, not the id: entry 402 gets 2, while its param
        // value 224 goes to ConfigureEntry.
        control.NRPN_s = 10;
        control.NRPN_i = 0;
        control.NRPN_p = x.number;
    }
}

void EXTRA_ShowMenu(QvSVirPRGCont& control, int row, int id, int dx, int dy)
{
    // Without this branch the entry would fall through to a menu over its whole range, 0 to 2560.
    // The pick comes back through PatIntEdit::Choose, not through this function.
    if (id == IntonationMap) {
        PatIntEdit::ShowMe(ProgramIntonationMode, ParameterFamily::ProgramCommon);
        return;
    }
    if (id == ArpPreset)
        return;
    const QPoint at = New_ProgramModule::MenuPlace(dx, dy);
    const int chosen = PopMenuEXTRAPar(control.xIndex, control.Min, control.Max, at.x(), at.y());
    // The closed-menu mark is 999, well outside the key's range of 0 to 11. An entry whose range
    // included 999 could not use this test, as that choice would be taken for a closed menu.
    if (chosen != Layer_Module::NothingChosen)
        control.PutValue(Declaration_Module::CUR_CHANNEL, row, chosen);
}

int PopMenuEXTRAPar(int id, int first, int last, int x, int y)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    // The channel is copied into the label function, so the texts belong to the channel that was
    // current when the menu was requested.
    return Layer_Module::PopValueList(
        first, last, [channel, id](int value) { return Layer_Module::Let_PrgCommon_Label(channel, id, value); }, x,
        y);
}

void InstallHandlers()
{
    using Kind = QvSVirPRGCont::HandlerKind;
    using Action = QvSVirPRGCont::ParameterAction;
    QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::ExtraGroup,
                              [](QvSVirPRGCont& control, const Action& a) {
                                  EXTRA_ShowMenu(control, a.index, a.id, a.x, a.y);
                              });
    // The channel comes from the action here, whereas the menu path above uses CUR_CHANNEL.
    QvSVirPRGCont::setHandler(Kind::ValueChanged, ParameterFamily::ExtraGroup,
                              [](QvSVirPRGCont& control, const Action& a) {
                                  Arp_Module::EXTRA_ValueChanged(a.channel, control, a.index, a.id, a.value);
                              });
}

} // namespace ProgCommExtraModule
