// Single settings of a stored effects chain, addressed by their chain-block
// byte, and the wording of its modulation rows.
#include "model/ObjFXChainClass.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "model/FX_Alg_Class.h"
#include "texts/FX_Fun_Module.h"

#include <optional>
#include <stdexcept>

namespace {

constexpr int FirstSettableId = 4;
constexpr int LastSettableId = 349;
constexpr int BoxCountId = 351;
constexpr int ModRowsId = 50;
constexpr int RowLength = 10;
// A row whose target's high byte is this or more is not in use.
constexpr int RowUnused = 128;

int byteAt(const QByteArray& image, qsizetype at)
{
    return at >= 0 && at < image.size() ? static_cast<unsigned char>(image[at]) : 0;
}

int wordAt(const QByteArray& image, qsizetype at) { return byteAt(image, at) * 256 + byteAt(image, at + 1); }

// A row's adjust, source and depth: a sign byte and the low byte.
int signedAt(const QByteArray& image, qsizetype at)
{
    const int low = byteAt(image, at + 1);
    return byteAt(image, at) >= 128 ? low - 256 : low;
}

struct Address {
    int c112, c113, c114;
};

// Controllers 112 to 114 of the parameter message of a chain-block id.
std::optional<Address> addressOf(int id)
{
    static constexpr int LfoOrder[] = {2, 0, 1, 4, 3};
    if (id >= 4 && id <= 8)
        return Address{0, 0, LfoOrder[id - 4]};
    if (id >= 12 && id <= 16)
        return Address{0, 1, LfoOrder[id - 12]};
    if (id >= 20 && id <= 23)
        return Address{1, 0, id - 20};
    if (id == 25)
        return Address{1, 0, 4};
    if (id >= 28 && id <= 31)
        return Address{1, 1, id - 28};
    if (id == 33)
        return Address{1, 1, 4};
    for (int instance = 0; instance < 4; ++instance) {
        const int first = 35 + 4 * instance;
        if (id >= first && id <= first + 2)
            return Address{2, instance, id - first};
    }
    if (id >= ModRowsId && id <= LastSettableId) {
        const int row = (id - ModRowsId) / RowLength;
        const int offset = id - ModRowsId - RowLength * row;
        // The last byte of a row has no message of its own.
        if (offset < RowLength - 1)
            return Address{3, row, offset / 2};
    }
    return std::nullopt;
}

struct Slot {
    int c110, c111;
};

// Controllers 110 and 111 for the chain slot being edited.
std::optional<Slot> slotOf(int chain)
{
    if (chain >= 0 && chain <= 31)
        return Slot{8, Declaration_Module::CUR_LAYER};
    switch (chain) {
    case 32: return Slot{7, 0};
    case 33: return Slot{7, 1};
    case 35: return Slot{7, 3};
    default: return std::nullopt;
    }
}

const FX_Alg_Class& catalogue()
{
    if (FXALGModule::FX_Alg_Obj)
        return *FXALGModule::FX_Alg_Obj;
    static const FX_Alg_Class empty;
    return empty;
}

// The catalogue throws for algorithms it keeps no parameter definitions for;
// such a parameter reads as having no particular text form.
int definitionField(int (FX_Alg_Class::*field)(int, int) const, int algorithm, int parameter)
{
    try {
        return (catalogue().*field)(algorithm, parameter);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void ObjFXChainClass::PAR_SET_Chain(int id, int value)
{
    // Ids outside the range reach the chain block's own structure (the base
    // marker, the box count) or lie behind it.
    if (id < FirstSettableId || id > LastSettableId)
        return;
    const int base = OFS_BASE();
    if (base == 0)
        return;
    const qsizetype p = qsizetype(base) - 2 + id;
    const int offset = id >= ModRowsId ? (id - ModRowsId) % RowLength : -1;
    int first = -1;
    int second = -1;
    switch (offset) {
    case 0:
        first = value == -1 ? 255 : 0;
        second = value == -1 ? 255 : value & 0xFF;
        break;
    case 2:
        if (value == -1) {
            first = second = 255;
        } else {
            first = (value / 256) & 0xFF;
            second = (value - 256 * first) & 0xFF;
        }
        break;
    case 4:
    case 6:
    case 8:
        first = value >= 0 ? 0 : 255;
        second = (value >= 0 ? value : value + 256) & 0xFF;
        break;
    default:
        first = value & 0xFF;
        break;
    }
    const qsizetype width = second < 0 ? 1 : 2;
    if (p + width > DATA.size())
        return;
    DATA[p] = char(first);
    if (second >= 0)
        DATA[p + 1] = char(second);

    const auto address = addressOf(id);
    const auto slot = slotOf(ObjectModule::Cur_Chain);
    if (address && slot)
        NRPN_Module::Send_NRPN_Any(Declaration_Module::CUR_CHANNEL, slot->c110, slot->c111, address->c112,
                                   address->c113, address->c114, value);
}

int ObjFXChainClass::PAR_GET_Chain(int id) const
{
    // The byte PAR_SET_Chain writes for the id, relative to the base offset
    // as the chain block lies in the image.
    if (id < FirstSettableId || id > BoxCountId)
        return 0;
    const int base = OFS_BASE();
    return base == 0 ? 0 : byteAt(DATA, qsizetype(base) - 2 + id);
}

QString ObjFXChainClass::FX_MODX()
{
    const QByteArray block = GET_BASE();
    QString text;
    if (block.isEmpty())
        return text;
    const BoxTables& t = Tables();
    for (int r = 0; r < ModRows; ++r) {
        const qsizetype row = ModRowsId + RowLength * r;
        if (byteAt(block, row) >= RowUnused)
            continue;
        // The row's own cells, worded as the modulation editor words them
        // for this chain's boxes.
        const int box = byteAt(block, row + 1);
        const int parameter = wordAt(block, row + 2);
        const bool known = box < t.Box_Count;
        const int algorithm = known ? wordAt(DATA, qsizetype(t.Box_Offset[box]) + 4) : 0;
        const int displayType = definitionField(&FX_Alg_Class::get_Param_DisplayType, algorithm, parameter);
        const int unitType = definitionField(&FX_Alg_Class::get_Param_UnitType, algorithm, parameter);
        const QString cells[] = {
            QStringLiteral("Box %1:   ").arg(box + 1),
            FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, 502, displayType, unitType, parameter),
            FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, 503, displayType, unitType, signedAt(block, row + 4)),
            FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, 504, displayType, unitType, signedAt(block, row + 6)),
            FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, 505, displayType, unitType, signedAt(block, row + 8)),
        };
        text += Declaration_Module::NL + QStringLiteral("B o x  ") + cells[0] + QLatin1Char(' ') + cells[1]
            + QLatin1Char(' ') + cells[2] + QLatin1Char(' ') + cells[3] + QLatin1Char(' ') + cells[4];
    }
    return text;
}
