// The master family's value side: how a master control shows, words and
// lists its value, and where it finds it.
#include "master/MasterValues.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ParControlRow.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ValueLists.h"
#include "master/NQ4_MIDI_MODE_Module.h"
#include "model/MasterClass.h"
#include "multi/Setup_Module.h"

namespace {

std::optional<QString> masterText(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/, int value)
{
    switch (c.Group) {
    case -1:
        return QString::number(value);
    case 31: case 32: case 33: case 34:
        return NQ4_MIDI_MODE_Module::Let_MASTER_Box(c.Param, value);
    case 1: case 3: case 5: case 7: case 23: case 27:
        return Setup_Module::Let_Setup_Label(c.Param, value);
    default:
        return std::nullopt;
    }
}

std::optional<int> storedValue(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    const MasterClass* master = Declaration_Module::NQ4MASTER.get();
    return master ? std::optional<int>(master->read_Master(c.xIndex)) : std::nullopt;
}

bool masterList(ValueList& list, const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    int format = c.Param;
    switch (c.Group) {
    case 31: case 32: case 33: case 34:
        list.AddRange([format](int v) { return NQ4_MIDI_MODE_Module::Let_MASTER_Label(format, v); });
        return true;
    case 7: case 11: case 13: case 19: case 21: case 23: case 25: case 27: case 29:
        // An aux chain choice offers the stored chains only.
        if (format == 101)
            format = 1101;
        [[fallthrough]];
    case 1: case 3: case 5:
        list.AddRange([format](int v) { return Setup_Module::Let_Setup_Label(format, v); });
        return true;
    default:
        return false;
    }
}

} // namespace

namespace New_MasterModule {

void SetValueMST(QvSVirPRGCont& control, int /*channel*/, int /*layer*/)
{
    // A global setting's value box words whatever value the master holds,
    // below the entry's range too: the keyboard keeps such values (a Multi
    // Change of 0, one below its range, is "AllKeysUp"), and a box left as it
    // was would show no setting at all, or name the one the keyboard held
    // before.
    const bool valueBox = control.CntType == ControlKind::ValueBox || control.CntType == ControlKind::DragBox;
    const bool globalSetting = control.Group >= 31 && control.Group <= 34;
    if (!control.ShowElement({false, true, valueBox && globalSetting}))
        return;
    if (const auto text = masterText(control, 0, 0, control.mValue))
        control.ValueLab(*text);
}

void InstallMasterValues()
{
    // The master has no drawbars: a drawbar draws no value box.
    QvSVirPRGCont::setFamilyValues(ParameterFamily::Master, {.read = storedValue,
                                                             .write = SetValueMST,
                                                             .text = masterText,
                                                             .list = masterList,
                                                             .face = &QvSVirPRGCont::InitMST,
                                                             .valueBox = QvSVirPRGCont::ValueBoxRule{.drawbar = false}});
    // The master's effects page shows the channels' sends in the multi's texts.
    ParControlRowFormat::SendText = &Setup_Module::Let_Setup_Label;
}

} // namespace New_MasterModule
