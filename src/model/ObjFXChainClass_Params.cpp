// Single settings of a stored effects chain, addressed by their chain-block
// byte, and the wording of its modulation rows.
#include "model/ObjFXChainClass.h"

#include "app/Declaration_Module.h"
#include "device/ObjectModule.h"
#include "model/BlockBytes.h"
#include "model/FXChainBlock.h"
#include "model/FX_Alg_Class.h"
#include "texts/FX_Fun_Module.h"

#include <stdexcept>

namespace {

constexpr int FirstSettableId = 4;
constexpr int LastSettableId = 349;
constexpr int BoxCountId = 351;
using FXChainBlock::RowLength;
using FXChainBlock::RowUnused;
using FXChainBlock::signedAt;
constexpr int ModRowsId = FXChainBlock::FirstRow;

using BlockBytes::byteAt;
using BlockBytes::u16At;


// The catalogue throws for algorithms it keeps no parameter definitions for;
// such a parameter reads as having no particular text form.
int definitionField(int (FX_Alg_Class::*field)(int, int) const, int algorithm, int parameter)
{
    try {
        return (FXALGModule::Catalogue().*field)(algorithm, parameter);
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
    if (FXChainBlock::writeValue(DATA, qsizetype(base) - 2 + id, id, value))
        FXChainBlock::sendEdit(ObjectModule::Cur_Chain, id, value);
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
        const int parameter = u16At(block, row + 2);
        const bool known = box < t.Box_Count;
        const int algorithm = known ? u16At(DATA, qsizetype(t.Box_Offset[box]) + 4) : 0;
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
