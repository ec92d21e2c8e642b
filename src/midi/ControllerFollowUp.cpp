// The controller follow-up: every control change that reaches the editor,
// received or sent, is stored; the organ parameters that follow a controller
// take its value while the organ window is open, which redraws them; and the
// knobs of the controller knobs window and the sliders of the controller
// sliders window on the message's channel move. Only values are stored;
// nothing is sent and no change handler runs.
#include "midi/NQ4_MIDI_Module.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "midi/MidiFollowers.h"
#include "organ/DW6_Module.h"
#include "performance/CCKnobsView.h"
#include "performance/CCSlidersView.h"
#include "program/New_ProgramModule.h"
#include "program/VP_Module.h"

#include <algorithm>
#include <span>

namespace NQ4_MIDI_Module {

namespace {

// The nine drawbars: their controllers and the organ parameters 72..80 they
// drive.
constexpr std::array<int, 9> DrawbarControllers{71, 72, 73, 79, 12, 13, 22, 23, 25};
constexpr int FirstDrawbarId = 72;

// Organ parameters that follow the controller the program's virtual
// parameter table assigns to them, in the order they are looked at.
// The percussion and key-click switches are redrawn on their own panel,
// the others through the window's routing.
enum class Conversion { Switch, VibratoChorusSelector, Unchanged };
enum class Redraw { Percussion, Window };
struct AssignedParameter {
    int id;
    Conversion conversion;
    Redraw redraw;
};
constexpr AssignedParameter AssignedParameters[] = {
    {43, Conversion::Switch, Redraw::Percussion},                // percussion on/off
    {46, Conversion::Switch, Redraw::Percussion},                // percussion volume
    {45, Conversion::Switch, Redraw::Percussion},                // percussion decay
    {44, Conversion::Switch, Redraw::Percussion},                // percussion harmonic
    {9, Conversion::Switch, Redraw::Percussion},                 // key click
    {68, Conversion::Switch, Redraw::Window},                    // speed control
    {69, Conversion::Switch, Redraw::Window},                    // vibrato/chorus on/off
    {70, Conversion::VibratoChorusSelector, Redraw::Window},     // vibrato/chorus selector
    {12, Conversion::Unchanged, Redraw::Window},                 // leakage
};

// Organ parameter 8 of a channel: 1 when the drawbars move in nine steps.
constexpr int DrawbarStepsId = 8;

int indexOf(std::span<const int> controllers, int controller)
{
    const auto it = std::find(controllers.begin(), controllers.end(), controller);
    return it == controllers.end() ? -1 : int(it - controllers.begin());
}

bool validChannel(int channel) { return channel >= 0 && channel <= 15; }

int converted(Conversion conversion, int value)
{
    switch (conversion) {
    case Conversion::Switch:
        return value >= 64 ? 1 : 0;
    case Conversion::VibratoChorusSelector:
        return DW6_Module::VibChorSelect_get(value);
    case Conversion::Unchanged:
        break;
    }
    return value;
}

// The controller the current channel's program assigns to organ parameter
// id, or -1 when its map points outside the list.
int assignedController(int channel, int id)
{
    const int entry = DW6_Module::VP_DW6_Map(id);
    const auto& list = VP_Module::INFOVP[std::size_t(channel)].PVP.vp_MidiCC;
    if (entry < 0 || std::size_t(entry) >= list.size())
        return -1;
    return list[std::size_t(entry)];
}

} // namespace

void UpdateCCcontrols(int channel, int controller, int value)
{
    if (!validChannel(channel) || controller < 0 || controller > 127)
        return;
    if (controller == 32) {
        // The bank select LSB only records the bank for the next program
        // change.
        MIDI_bn[std::size_t(channel)] = value;
        return;
    }
    CC_DATA[std::size_t(channel)][std::size_t(controller)] = value;

    using namespace Declaration_Module;
    UpdateKnobs(channel, controller, value);
    if (DW6Win_win && channel == CUR_CHANNEL)
        UpdateDW6win_RT9(controller, value);
    UpdateSliders(channel, controller, value);
}

namespace {

// A controller panel on the message's channel moves the control bound to the
// controller. A panel is open exactly while its hooks are installed.
void followPanel(const ViewSlot<ControllerPanelView::Hooks>& panel, std::span<const int> controllers, int channel,
                 int controller, int value)
{
    using Hooks = ControllerPanelView::Hooks;
    if (!panel.has(&Hooks::Channel) || channel != panel.current().Channel())
        return;
    const int control = indexOf(controllers, controller);
    if (MacModule::MACX) {
        // A burst of controllers is drawn once, from the panel's next tick,
        // which is armed whether a control matched or not.
        if (control >= 0)
            panel.run(&Hooks::SetPending, control, value);
        panel.run(&Hooks::StartTimCC);
    } else if (control >= 0) {
        panel.run(&Hooks::Set_Value, control, value);
    }
}

} // namespace

void UpdateKnobs(int channel, int controller, int value)
{
    followPanel(CCKnobsView::Slot, KnobControllers, channel, controller, value);
}

void UpdateSliders(int channel, int controller, int value)
{
    followPanel(CCSlidersView::Slot, SliderControllers, channel, controller, value);
}

void UpdateDW6win_RT9(int controller, int value)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (!validChannel(channel))
        return;
    const int drawbar = indexOf(DrawbarControllers, controller);
    if (drawbar >= 0)
        UpdateDW6DrawBar(FirstDrawbarId + drawbar, value);

    // Every parameter assigned to this controller follows, so one controller
    // can switch several parameters, and move a drawbar too. The program's
    // assignment is looked up afresh for each message.
    const auto& window = MidiFollowers::DW6Win;
    for (const AssignedParameter& parameter : AssignedParameters) {
        if (assignedController(channel, parameter.id) != controller)
            continue;
        New_ProgramModule::PRG_DW6[std::size_t(channel)][std::size_t(parameter.id)] =
            converted(parameter.conversion, value);
        if (parameter.redraw == Redraw::Percussion)
            window.run(&MidiFollowers::OrganFollower::Percus_SetValue, parameter.id);
        else
            window.run(&MidiFollowers::OrganFollower::Par_SetValueK, parameter.id);
    }
}

void UpdateDW6DrawBar(int id, int value)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (!validChannel(channel) || id < 0 || id > 100)
        return;
    auto& values = New_ProgramModule::PRG_DW6[std::size_t(channel)];
    const int steps = values[DrawbarStepsId];
    if (steps == 1)
        values[std::size_t(id)] = New_ProgramModule::Drawbar_8_Value_Get(value);
    else if (steps == 0)
        values[std::size_t(id)] = value;
    // Any other setting stores nothing.

    const auto& window = MidiFollowers::DW6Win;
    if (MacModule::MACX) {
        // A burst of drawbar moves is drawn once, from the window's next tick.
        window.run(&MidiFollowers::OrganFollower::SetPending, id);
        window.run(&MidiFollowers::OrganFollower::StartTimCC);
    } else {
        window.run(&MidiFollowers::OrganFollower::Par_SetValueK, id);
    }
}

} // namespace NQ4_MIDI_Module
