#include "master/New_MasterModule.h"

#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "master/MasterValues.h"
#include "master/MasterView.h"
#include "master/MasterWindows.h"
#include "model/MasterClass.h"

#include <optional>

namespace New_MasterModule {

namespace {

using namespace MasterGroup;

constexpr int FirstSettingsId = 0;
constexpr int LastSettingsId = 320;

// The per-channel sends and points: two effects-block bytes per channel.
struct PairRow {
    int group, firstId, firstPosition;
};
constexpr PairRow PairRows[] = {{Aux1Send, 3300, 34}, {Aux2Send, 3400, 66}, {PA1, 3100, 98}, {PA2, 3200, 130}};

// Where UpdFX keeps an effects entry of the group, or none.
std::optional<int> effectsPosition(int group, int id)
{
    for (const PairRow& row : PairRows)
        if (row.group == group)
            return (id - row.firstId) * 2 + row.firstPosition;
    switch (group) {
    case Aux1Chain:
    case Aux1ChainOutput:
    case Aux2Chain:
    case Aux2ChainOutput:
        return id - 3000;
    case Compressor:
    case EQ:
    case EQBar:
        return MasterClass::EQCompPosition(id);
    default:
        return std::nullopt;
    }
}

void redraw(const ViewSlot<MasterView::PageHooks>& view, int id) { view.run(&MasterView::PageHooks::Par_SetValueM, id); }

// An Aux override switched on shows its chain; switched off, hides it.
void showChainOf(int overrideId, int chainId)
{
    const MasterClass* master = Declaration_Module::NQ4MASTER.get();
    const bool on = master && master->read_Master(overrideId) >= 1;
    MasterView::Master_AFX.run(&MasterView::PageHooks::Par_SetVisibleM, chainId, on);
}

void installHandlers()
{
    using Kind = QvSVirPRGCont::HandlerKind;
    using Action = QvSVirPRGCont::ParameterAction;
    const int master = ParameterFamily::Master;
    QvSVirPRGCont::setChangeHandler(master, [](QvSVirPRGCont&, const Action& a) { MST_ValueChanged(a.id, a.value); });
    QvSVirPRGCont::setHandler(Kind::ShowMenu, master, [](QvSVirPRGCont& control, const Action& a) {
        MST_ShowMenu(control, a.id, a.x, a.y);
    });
    QvSVirPRGCont::setHandler(Kind::MouseUp, master,
                              [](QvSVirPRGCont&, const Action& a) { MST_Par_MouseUp(a.id, a.value); });
    QvSVirPRGCont::setHandler(Kind::RightClick, master, [](QvSVirPRGCont&, const Action& a) { MST_RightClick(a.id); });
}

} // namespace

QvSVirPRGCont* Entry(int id)
{
    return id >= 0 && id < int(MSTPAR.size()) ? &MSTPAR[std::size_t(id)] : nullptr;
}

void Initialize_MSTPAR()
{
    InstallMasterValues();
    // The table is built whole before anything can reach it: no yield here.
    MSTPAR.assign(TableSize, QvSVirPRGCont());
    for (int id = FirstSettingsId; id <= LastSettingsId; ++id)
        MSTPAR[std::size_t(id)].KnobType = 1;
    // The settings the shell's choosers put a number into, sent as the other
    // global settings are: the default sequence at its place among the common
    // settings, the multi at its place among the MIDI settings.
    MSTPAR[DefaultSequenceId].Setup(DefaultSequenceId, ParameterFamily::Master, SettingLists, 1, 2560,
                                    QStringLiteral("Default Sequence"));
    MSTPAR[MasterMultiId].Setup(MasterMultiId, ParameterFamily::Master, MainSettings, 1, 2048, QStringLiteral("Multi"));
    Initialize_MSTPAR_RT9();
    Initialize_MSTFrontEndSettings();
    Initialize_QVSMSTeffect();
    Initialize_MSTeqcomp();
    Initialize_MSTAudioInput();
    installHandlers();
}

void MST_ValueChanged(int id, int value)
{
    MasterClass* master = Declaration_Module::NQ4MASTER.get();
    if (!master)
        return;
    master->write_Master(id, value);
    const QvSVirPRGCont* entry = Entry(id);
    if (!entry)
        return;
    const int group = entry->Group;
    switch (group) {
    case FXAllocation:
        // The master object keeps an allocation only through UpdFX, so the
        // box is redrawn after it, from the new value; the keyboard decides
        // the allocation and sends the whole effects block back.
        master->UpdFX(id - 2998, value);
        MST_Update(id);
        DumpReq_Module::ASK_MASTER_FX();
        break;
    case Settings:
    case SettingLists:
    case ClockAndLevel:
        master->Upd_WPX(id, value);
        MST_Update(id);
        break;
    case MainSettings:
        // A new SysEx ID would leave the keyboard no longer answering this
        // editor: it stays in the master object only.
        if (id == SysExId)
            break;
        MST_Update(id);
        master->Upd_WPX(id, value);
        break;
    default:
        // The second Aux rows (groups 9 and 15) have no position: they keep
        // their value in the entry only.
        if (const auto position = effectsPosition(group, id)) {
            master->UpdFX(*position, value);
            MST_Update(id);
        }
        break;
    }
}

void MST_Update(int id)
{
    const QvSVirPRGCont* entry = Entry(id);
    if (!entry)
        return;
    switch (entry->Group) {
    case Aux1Send:
    case PA1:
    case Aux2Send:
    case PA2:
    case Aux1ChainOutput:
    case Aux2ChainOutput:
        redraw(MasterView::Master_AFX, id);
        break;
    case Aux1Chain:
    case Aux2Chain:
        if (MasterView::Master_AFX.installed()) {
            redraw(MasterView::Master_AFX, id);
            if (id == Aux1OverrideId)
                showChainOf(Aux1OverrideId, Aux1ChainId);
            else if (id == Aux2OverrideId)
                showChainOf(Aux2OverrideId, Aux2ChainId);
        }
        break;
    case FXAllocation:
        redraw(MasterView::CMN_MSTfxalloc, id);
        break;
    case Settings:
    case SettingLists:
    case ClockAndLevel:
        MasterWindows::MasterRT9.run(&MasterWindows::Hooks::Par_SetValue_MT, id);
        break;
    case MainSettings:
        MasterWindows::MasterRT9.run(&MasterWindows::Hooks::Par_SetValue_MAIN, id);
        break;
    case EQ:
        redraw(MasterView::CMN_MSTeq, id);
        break;
    case Compressor:
        redraw(MasterView::CMN_MSTcomp, id);
        break;
    case EQBar:
        redraw(MasterView::CMN_MSTeqBar, id);
        break;
    default:
        break;
    }
}

void MST_Par_MouseUp(int, int) {}
void MST_RightClick(int) {}

} // namespace New_MasterModule
