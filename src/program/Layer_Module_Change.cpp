/*
 * Takes one edited layer value into the edited program, then on to the open views and the
 * keyboard. LAY_Parameter stores the value first, because the strip refresh reads the layer's
 * array and the record is collected from the same layer. An organ-mode program leaves early
 * through its own branch, without view refresh or record. For a standard program GONOT stops only
 * the sending and the record, after the value is stored and shown.
 */
#include "program/Layer_Module_Change.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/NRPN_Module_Layer.h"
#include "device/NRPN_Module_Organ.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/LayerIntClass.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"
#include "texts/NQ4_Labels_Words.h"

namespace Layer_Module {

namespace {

// The organ page shows layer 0's transpose 40 lower than the program keeps it.
constexpr int OrganTransposeOffset = 40;

// The layer strip row of the program common window.
void refreshStrip(int layer, int id, const std::array<int, 501>& values)
{
    const auto& strip = CommonPageView::Slot;
    switch (id) {
    case 0:
        strip.run(&CommonPageView::Hooks::Set_KeyMap, layer, 0, values[0]);
        break;
    // Both ids end in the same call, since the second key map shows only while 6 is on: with
    // values[1] at 300 and values[6] at 0 the strip gets 0, and setting 6 to 1 brings 300 back.
    case 1:
    case 6:
        strip.run(&CommonPageView::Hooks::Set_KeyMap, layer, 1, values[6] > 0 ? values[1] : 0);
        break;
    case 76:
        strip.run(&CommonPageView::Hooks::Set_Gain, layer, NQ4_Labels_Module::PEPDB(values[76]));
        break;
    case 106:
    case 107:
        strip.run(&CommonPageView::Hooks::Set_KeyZone, layer, values[106], values[107]);
        break;
    // The hook takes all six values together, so an edit of one passes the other five from the
    // array.
    case 88:
    case 89:
    case 90:
    case 93:
    case 94:
    case 95:
        strip.run(&CommonPageView::Hooks::Set_ASR, layer,
                  std::array<int, 6>{values[88], values[89], values[90], values[93], values[94], values[95]});
        break;
    default:
        break;
    }
}

// The key map knobs and the stereo switch, as both summary windows show them.
bool refreshKeyMaps(const ViewSlot<LayerSummaryHooks>& view, int layer, int id, int value)
{
    // True means the id was one of these three and is dealt with, which lets refreshMixer skip its
    // row search.
    switch (id) {
    case 0:
        view.run(&LayerSummaryHooks::SetValue, QStringLiteral("ParK1"), layer, value);
        return true;
    case 1:
        view.run(&LayerSummaryHooks::SetValue, QStringLiteral("ParK2"), layer, value);
        return true;
    case 6:
        view.run(&LayerSummaryHooks::SetValue, QStringLiteral("ParS"), layer, value);
        view.run(&LayerSummaryHooks::SetVisible, QStringLiteral("ParK2"), layer, value != 0);
        return true;
    default:
        return false;
    }
}

void refreshMixer(int layer, int id, int value)
{
    if (refreshKeyMaps(LayerMixerView::Slot, layer, id, value))
        return;
    // PARAMLAY holds a parameter id for each mixer row. The search runs on after a match, so an id
    // listed twice refreshes both rows, and an unlisted id touches none.
    const auto& rows = GEN_StrLayer_Module::PARAMLAY;
    for (int row = 0; row < int(rows.size()); ++row)
        if (rows[std::size_t(row)] == id)
            LayerMixerView::Slot.run(&LayerSummaryHooks::SetRowValue, row, layer, value);
}

} // namespace

void LAY_Parameter(int channel, int layer, int id, int value)
{
    using namespace Declaration_Module;
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    // This must stay ahead of DW6_MODE[c]: a channel without a program ends here, before it serves
    // as an index.
    if (!program || layer < 0 || layer >= NQ4ProgClass::LayerSlots || id < 0 || id >= 501)
        return;
    const auto c = std::size_t(channel);
    const auto l = std::size_t(layer);
    LayerIntClass& target = program->LAY_X[l];
    auto& values = target.DAT_L;
    values[std::size_t(id)] = value;

    if (DW6_MODE[c]) {
        if (layer == 0) {
            if (id == 7)
                values[218] = New_ProgramModule::PRG_LAY[c][0][218];
            else if (id == 2)
                values[2] = value + OrganTransposeOffset;
        }
        // The unshifted value goes out: a transpose shown as -12 is kept as 28 but sent as -12.
        if (!GONOT)
            NRPN_Module::Send_NRPN_LayerSTDW6(channel, layer, id, value);
        return;
    }

    // An edit of 7 also takes 218 over from PRG_LAY, before the record is collected.
    if (id == 7)
        values[218] = New_ProgramModule::PRG_LAY[c][l][218];
    // An edit on another channel is still stored and sent; only the views are left alone.
    const bool current = channel == CUR_CHANNEL;
    if (current) {
        refreshStrip(layer, id, values);
        refreshMixer(layer, id, value);
        // The array outlives the group level window that opened it; its key
        // maps follow every edit while it is open.
        refreshKeyMaps(LayerArrayView::Slot, layer, id, value);
    }

    if (GONOT)
        return;
    if (!NRPN_Module::Send_NRPN_Layer(channel, layer, id, value))
        ClockWin::instance().Arm_A_ALG(channel, layer);
    const QByteArray record = target.Collect_Layer(channel, layer);
    program->Set_Layer(layer, record);
}

} // namespace Layer_Module
