#include "model/MultiClass.h"

#include "controls/ParameterFamily.h"
#include "model/BlockBytes.h"
#include "model/MultiZones.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// One field of the zone common block, placed from the zone's first byte.
// One-byte fields keep the low 8 bits of a value, two-byte fields the low 16,
// high byte first; a signed field reads its top bit as the sign.
struct ZoneField {
    int id;
    int position;
    int width;
    bool isSigned;
};

constexpr ZoneField ZoneCommonFields[] = {
    {17, 18, 1, false}, // "Key Zone Low"
    {18, 19, 1, false}, // "Key Zone High"
    {34, 31, 1, false}, // "Velocity Low"
    {35, 32, 1, false}, // "Velocity High"
};

const ZoneField* zoneCommonField(int id)
{
    const auto it = std::find_if(std::begin(ZoneCommonFields), std::end(ZoneCommonFields),
                                 [id](const ZoneField& f) { return f.id == id; });
    return it == std::end(ZoneCommonFields) ? nullptr : it;
}

// Where the field lies in the image; none for a zone the image does not hold
// or a field past its end.
std::optional<int> fieldAt(const QByteArray& image, int zone, const ZoneField& field)
{
    const QList<MultiZones::Zone> zones = MultiZones::Walk(image, MultiZones::Rules::EditBuffer);
    if (zone < 0 || zone >= zones.size())
        return std::nullopt;
    const int at = zones[zone].offset + field.position;
    if (!BlockBytes::fits(image, at, field.width))
        return std::nullopt;
    return at;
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

int MultiClass::r_MULTI_PAR_VALUE_Zone_Common(int zone, int id) const
{
    const ZoneField* field = zoneCommonField(id);
    if (!field)
        return 0;
    const std::optional<int> at = fieldAt(DATA, zone, *field);
    if (!at)
        return 0;
    if (field->width == 2) {
        const int raw = BlockBytes::u16At(DATA, *at);
        return field->isSigned ? int(qint16(quint16(raw))) : raw;
    }
    const int raw = BlockBytes::byteAt(DATA, *at);
    return field->isSigned ? int(qint8(quint8(raw))) : raw;
}

bool MultiClass::w_MULTI_PAR_VALUE_Zone_Common(int zone, int id, int value)
{
    const ZoneField* field = zoneCommonField(id);
    if (!field)
        return true;
    const std::optional<int> at = fieldAt(DATA, zone, *field);
    if (!at)
        return false;
    if (field->width == 2)
        BlockBytes::putPair(DATA, *at, value >> 8, value);
    else
        BlockBytes::putByte(DATA, *at, value);
    return true;
}
