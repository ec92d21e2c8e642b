#include "model/MultiClass.h"

#include "controls/ParameterFamily.h"
#include "model/MultiZones.h"

#include <algorithm>
#include <iterator>

namespace {

// The zone page's fields by parameter id.
struct ZoneField {
    int id;
    MultiFields::Field field;
};

constexpr ZoneField ZoneCommonFields[] = {
    {17, MultiFields::Named::ZONE_Common_Key_Zone_Low},
    {18, MultiFields::Named::ZONE_Common_Key_Zone_High},
    {34, MultiFields::Named::ZONE_Common_Velocity_Low},
    {35, MultiFields::Named::ZONE_Common_Velocity_High},
};

const ZoneField* zoneCommonField(int id)
{
    const auto it = std::find_if(std::begin(ZoneCommonFields), std::end(ZoneCommonFields),
                                 [id](const ZoneField& f) { return f.id == id; });
    return it == std::end(ZoneCommonFields) ? nullptr : it;
}

} // namespace

int MultiClass::r_MULTI_PAR_VALUE(int group, int zone, int id) const
{
    if (group == ParameterFamily::ZoneGroup)
        return r_MULTI_PAR_VALUE_Zone_Common(zone, id);
    return 0;
}

bool MultiClass::w_MULTI_PAR_VALUE(int group, int zone, int id, int value)
{
    if (group == ParameterFamily::ZoneGroup)
        return w_MULTI_PAR_VALUE_Zone_Common(zone, id, value);
    return true;
}

// By id a zone field is found by a walk of its own, so a value is never
// read from or stored at the positions of an image that has since changed.
int MultiClass::r_MULTI_PAR_VALUE_Zone_Common(int zone, int id) const
{
    const ZoneField* entry = zoneCommonField(id);
    if (!entry)
        return 0;
    return MultiFields::Read(DATA, MultiZones::Walk(DATA, MultiZones::Rules::EditBuffer), zone, entry->field);
}

bool MultiClass::w_MULTI_PAR_VALUE_Zone_Common(int zone, int id, int value)
{
    const ZoneField* entry = zoneCommonField(id);
    if (!entry)
        return true;
    return MultiFields::Write(DATA, MultiZones::Walk(DATA, MultiZones::Rules::EditBuffer), zone, entry->field, value);
}
