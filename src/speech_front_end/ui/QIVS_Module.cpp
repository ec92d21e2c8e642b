#include "speech_front_end/ui/QIVS_Module.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/ui/CommandModule.h"
#include "main/Win_Manage_Module.h"
#include "performance/Key_Piano_Module.h"
#include "platform/Dialogs.h"
#include "program/LayerStripTexts.h"
#include "main/KMAIN_Module.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/QivCommands.h"
#include "speech_front_end/ZoneSummaryWatch.h"
#include "speech_front_end/ui/QIVmenu.h"

#include <QTimer>

namespace QIVS_Module {

namespace {

constexpr int MultiKind = 155;
constexpr int WriteAction = 3;

// The keyboard keeps one set of master settings, stored by one command;
// both of the front end's master writes store it.
void askAndWriteMaster()
{
    if (Dialogs::ask(QStringLiteral("Write Master Settings?"), Dialogs::Buttons::YesNoCancel) == Dialogs::Yes)
        DumpReq_Module::WRITE_MASTER();
}

} // namespace

void CMD_PRG_WriteProgram() { Win_Manage_Module::Write_Program(); }

void CMD_STP_WriteSetup()
{
    if (Declaration_Module::CUR_SetNo > 0)
        Win_Manage_Module::Editor_ROM_Functions(MultiKind, WriteAction, Declaration_Module::CUR_SetNo);
}

void CMD_MST_WriteMasterTable() { askAndWriteMaster(); }
void CMD_MST_WriteMasterMIDI() { askAndWriteMaster(); }

void CMD_PRG_ProgramMenu()
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (channel >= 0 && channel < 16)
        QIVmenu::instance().ShowMenu(QIVmenu::ProgramMenu, Declaration_Module::CUR_Prg[std::size_t(channel)]);
}

void CMD_STP_SetupMenu() { QIVmenu::instance().ShowMenu(QIVmenu::SetupMenu, Declaration_Module::CUR_SetNo); }
void CMD_LAY_LayerMenu(int layer) { QIVmenu::instance().ShowMenu(QIVmenu::LayerMenu, layer); }
void CMD_ZON_ZoneMenu(int zone) { QIVmenu::instance().ShowMenu(QIVmenu::ZoneMenu, zone); }

// The key's answer is the row chosen ("Channel 2"), once: the channel's
// program, which the selection would say too, is the first row of the column
// the choice fills.
void CMD_PRG_SelectChannel(int channel) { CommandModule::Select_ProgramChannel(channel, false); }

void CMD_PRG_Info() { Win_Manage_Module::Program_Info(); }

void CMD_ProgramEdit()
{
    // The zone's channel is made current on the way: the key's answer is
    // the row chosen, "Edit Program", with no program number before it.
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::MultiMode)
        CommandModule::Select_ProgramChannel(Declaration_Module::CUR_Zone, false);
    ASK_LayerSummary();
    CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, false);
}

void CMD_PRG_StartEdit() { CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, false); }

void CMD_SetupEdit()
{
    // The next parameter message sends its whole address again.
    NRPN_Module::NRPN_1 = 0;
    DumpReq_Module::ASK_SETUP_BASE(0);
    ASK_ZoneSummary();
}

void CMD_SelectMode(int mode)
{
    using namespace Declaration_Module;
    constexpr int MultiSelection = 0;
    if (mode != MultiSelection) {
        KMAIN_Module::Tarvo_SelectMode(mode);
        return;
    }
    // The multi the switch selects is the keyboard's current one; the
    // keyboard plays it when the editor's own last choice was that multi
    // (or, before any, when the keyboard reported it).
    const int selected = CUR_MULTI < 1 ? 1 : CUR_MULTI;
    const bool playing = CUR_MULTI >= 1 && CUR_MULTI == CUR_SetNo;
    if (!playing && !Win_Manage_Module::SetupHasChanged) {
        KMAIN_Module::Tarvo_SelectMode(mode);
        return;
    }
    KMAIN_Module::Tarvo_SelectMode(mode, false);
    if (playing)
        return;
    // The multi being edited stays until the user says otherwise. The
    // question waits until the mode key's branch is built: its own event
    // loop must not find the tree half filled.
    QTimer::singleShot(0, [selected] {
        if (Dialogs::ask(SelectOtherMulti.arg(selected), Dialogs::Buttons::YesNo) == Dialogs::Yes)
            CommandModule::Select_Setup(selected);
    });
}

void CMD_LAY_Change(int layer) { CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, layer, false); }
void CMD_ZON_Change(int zone) { CommandModule::Edit_Zone(zone); }

QStringList CMD_LAY_LayerInfo(int layer)
{
    if (QivClass::IsOrganProgram())
        return {QString()};
    PrgCOMMView::LayerSummary summary;
    if (QIVC && layer >= 0 && layer < QIVC->LayerSummaries.size())
        summary = QIVC->LayerSummaries[layer];
    QString keyMap1Name;
    const QString keyMap1 = LayerStripTexts::KeyMapCaption(summary.keyMap1, &keyMap1Name);
    const QString keyMap2 = LayerStripTexts::KeyMapCaption(summary.keyMap2);
    // A layer is stereo exactly when it has a second key map.
    const bool stereo = !keyMap2.isEmpty();
    return {
        QStringLiteral(" Layer ") + QString::number(layer + 1) + QLatin1Char(' ')
            + LayerStripTexts::ShownName(LayerStripTexts::LayerName(summary.name), keyMap1Name),
        stereo ? QStringLiteral("Stereo Yes") : QStringLiteral("Stereo No "),
        QStringLiteral("KeyMap 1 ") + keyMap1,
        stereo ? QStringLiteral("KeyMap 2 ") + keyMap2 : QString(),
        QStringLiteral("Key Zone ") + Key_Piano_Module::KEYLIST(summary.lowKey) + QStringLiteral(" to ")
            + Key_Piano_Module::KEYLIST(summary.highKey),
    };
}

void RunCommand(const QString& command, int number)
{
    using namespace QivCommands;
    using Plain = void (*)();
    using Numbered = void (*)(int);
    static const std::pair<const QString*, Plain> plain[] = {
        {&ProgramMenu, &CMD_PRG_ProgramMenu}, {&ProgramInfo, &CMD_PRG_Info},
        {&WriteProgram, &CMD_PRG_WriteProgram}, {&SetupMenu, &CMD_STP_SetupMenu},
        {&WriteSetup, &CMD_STP_WriteSetup},    {&WriteMasterMIDI, &CMD_MST_WriteMasterMIDI},
        {&WriteMasterTable, &CMD_MST_WriteMasterTable}, {&EditProgram, &CMD_ProgramEdit},
        {&EditSetup, &CMD_SetupEdit},          {&StartProgramEdit, &CMD_PRG_StartEdit},
        {&AskSetupData, [] { CommandModule::Edit_Setup(false); }},
    };
    // A row of these kinds without a number (-1) names no layer, zone or
    // channel and runs nothing.
    static const std::pair<const QString*, Numbered> numbered[] = {
        {&LayerMenu, &CMD_LAY_LayerMenu}, {&ZoneMenu, &CMD_ZON_ZoneMenu},       {&ChangeLayer, &CMD_LAY_Change},
        {&ChangeZone, &CMD_ZON_Change},   {&SelectChannel, &CMD_PRG_SelectChannel},
        {&SelectMode, &CMD_SelectMode},
    };
    for (const auto& [name, run] : plain) {
        if (command == *name) {
            run();
            return;
        }
    }
    for (const auto& [name, run] : numbered) {
        if (command == *name) {
            if (number >= 0)
                run(number);
            return;
        }
    }
}

} // namespace QIVS_Module
