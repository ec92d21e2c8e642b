#include "arpeggiator/Arp_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "device/DumpReq_Module.h"
#include "main/Menu_Module_Items.h"
#include "model/NQ4Class.h"

namespace Arp_Module {

namespace {

// The "Mode" button menu's codes.
constexpr int SliderSteps = 200;
constexpr int DrawSteps = 500;

const ObjArpClass* storedPreset(int number)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    const ObjArpClass* preset = store ? store->Arp_Obj.find(number) : nullptr;
    return preset && preset->OK() ? preset : nullptr;
}

} // namespace

void ShowStepModeMenu(int x, int y)
{
    using Menu_Module::MenuItem;
    MenuItem slider{QStringLiteral("Slider"), SliderSteps};
    slider.checked = !SeqDrawSteps;
    MenuItem draw{QStringLiteral("Draw"), DrawSteps};
    draw.checked = SeqDrawSteps;
    switch (Menu_Module::ShowItems({slider, draw}, x, y)) {
    case SliderSteps:
        SeqDrawSteps = false;
        break;
    case DrawSteps:
        SeqDrawSteps = true;
        break;
    default:
        break;
    }
}

void RequestArp(int family)
{
    // The window's family decides, not the keyboard's mode: a program's
    // window that took a zone would build its next edits on the zone's values.
    if (family == ParameterFamily::ProgramCommon)
        DumpReq_Module::ASK_PROGRAM_ARP(0, Declaration_Module::CUR_CHANNEL);
    else if (family == ParameterFamily::Multi)
        DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
}

void StepPreset(QvSVirPRGCont& preset, int zone, int deltaY)
{
    // The preset number is never drawn as a control, so its control only
    // knows the number the editor holds once it reads it.
    preset.Refresh(0, zone);
    const int before = preset.mValue;
    preset.EH_MouseWheel(0, zone, 0, 0, deltaY);
    if (preset.mValue == before || preset.mValue <= 0)
        return;
    if (const ObjArpClass* shown = storedPreset(preset.mValue))
        shown->DisplayPreset();
}

} // namespace Arp_Module
