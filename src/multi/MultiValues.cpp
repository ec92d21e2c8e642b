// The multi family's value side: how a multi control shows, words and lists
// its value, and where it finds the value of a zone.
#include "multi/MultiValues.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ParControlRow.h"
#include "controls/QvSVirPRGCont.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/Setup_Module.h"

#include <stdexcept>

namespace {

std::optional<QString> multiText(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/, int value)
{
    return c.Group == -1 ? QString::number(value) : Setup_Module::Let_Setup_Label(c.Param, value);
}

// Every multi value comes from the edited multi, for the zone the control is
// drawn for. The zone's program has no parameter field of its own: it is the
// program number the zone's common block holds, as the zone page shows it.
std::optional<int> storedValue(const QvSVirPRGCont& c, int /*channel*/, int zone)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return 0;
    if (c.xIndex == ParameterFamily::ZoneProgramId)
        return multi->read_ZONE_Common_Program(zone);
    return multi->r_MULTI_PAR_VALUE(c.Group, zone, c.xIndex);
}

bool multiList(ValueList& list, const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    if (c.xIndex == ParameterFamily::ZoneProgramId)
        return ValueLists::MakePrgNo(list);
    const int format = c.Param;
    list.AddRange([format](int v) { return Setup_Module::Let_Setup_Label(format, v); });
    return true;
}

} // namespace

namespace New_SetupModule {

void SetValueSTP(QvSVirPRGCont& control, int /*channel*/, int /*layer*/)
{
    if (control.ShowElement({false, true}))
        control.ValueLab(*multiText(control, 0, 0, control.mValue));
}

void InstallMultiValues()
{
    // A multi knob draws its framed box only, its text placed by the byte
    // estimate; no drawbar draws a value box.
    const QvSVirPRGCont::ValueBoxRule multiBoxes{.drawbar = false, .knobMeasured = false, .knobBevelOnly = true};
    QvSVirPRGCont::setFamilyValues(ParameterFamily::Multi, {.read = storedValue,
                                                            .write = SetValueSTP,
                                                            .text = multiText,
                                                            .list = multiList,
                                                            .face = &QvSVirPRGCont::InitSTP,
                                                            .valueBox = multiBoxes});
    // The zone program entry's menu is the program chooser.
    QvSVirPRGCont::setFamilyValues(ParameterFamily::Multi, ParameterFamily::ZoneProgramGroup,
                                   {.route = QvSVirPRGCont::MenuOfEntryToGroup(ParameterFamily::ZoneProgramId)});
    ParControlRowFormat::SendText = &Setup_Module::Let_Setup_Label;
}

} // namespace New_SetupModule

namespace PanelValueLists {

bool MakeMultiList(ValueList& list, int x, int min, int max, int param)
{
    list.MinX = min;
    list.MaxX = max;
    if (x == ParameterFamily::ZoneProgramId)
        return ValueLists::MakePrgNo(list);
    if (x == 460) {
        if (!Declaration_Module::NQ4OBJ)
            throw std::invalid_argument("the object store does not exist");
        const auto& songs = Declaration_Module::NQ4OBJ->Song;
        list.AddRow(QStringLiteral("0 NONE"), 65535);
        // Every song number gets a row, named or not.
        for (long long n = 1; n <= list.MaxX; ++n) {
            const ObjSongClass* song = songs.find(n);
            if (!song)
                throw std::invalid_argument("no such song");
            if (!list.AddRow(QString::number(n) + QLatin1Char(' ') + song->DisplayName(), int(n)))
                break;
        }
        return true;
    }
    list.AddRange([param](int v) { return Setup_Module::Let_Setup_Label(param, v); });
    if (x == 472) {
        for (long long n = 1; n <= list.MaxX; ++n) {
            if (!list.AddRow(QString::number(n), int(n)))
                break;
        }
    }
    return true;
}

} // namespace PanelValueLists
