/*
 * Answers questions about effect algorithms by cutting fixed-width entries out of raw byte tables.
 * The parameter definitions are split once, at construction, into one DATA block per algorithm;
 * the parameter queries then reach them through parameters, Get_Alg_Param and, for numbers, field.
 * Numbers or indexes outside the data lead to empty or zero answers, so callers can pass on what a
 * box holds without checking it.
 */
#include "model/FX_Alg_Class.h"

namespace {

constexpr int NameOffset = 2;
constexpr int NameLength = 20;
constexpr int MinOffset = 22;
constexpr int MaxOffset = 24;
constexpr int DisplayTypeOffset = 26;
constexpr int UnitTypeOffset = 28;

// Three digits are a minimum width: 7 gives "007", 1000 gives "1000".
QByteArray recordDigits(int algorithm) { return QByteArray::number(algorithm).rightJustified(3, '0'); }

} // namespace

FX_Alg_Class::FX_Alg_Class() { LoadTo_FX_Algs_Params({}); }

FX_Alg_Class::FX_Alg_Class(const QByteArray& parametersDat) { LoadTo_FX_Algs_Params(parametersDat); }

FX_Alg_Class::FX_Alg_Class(const FXAlgTables& tables)
    : fx_alg_param_count(tables.paramNum)
    , fx_alg_param_pOffset(tables.parOffset)
    , fx_alg_names(tables.names)
    , fx_alg_catehories(tables.categories)
    , fx_alg_preset_names(tables.presetNames)
{
    LoadTo_FX_Algs_Params(tables.parametersDat);
}

void FX_Alg_Class::LoadTo_FX_Algs_Params(const QByteArray& parametersDat)
{
    // Replaces the whole list, so a second load keeps nothing of the first. The size must stay
    // LastNumber + 1, because parameters checks its index against LastNumber only; entries above
    // LastBuilt remain without an object.
    FXAPar.assign(std::size_t(LastNumber) + 1, std::nullopt);
    for (int n = 0; n <= LastBuilt; ++n)
        FXAPar[std::size_t(n)] = FXAlg_Param_Class{GET_FXALGPARDATA(parametersDat, n)};
}

QByteArray FX_Alg_Class::GET_FXALGPARDATA(const QByteArray& parametersDat, int algorithm)
{
    const QByteArray digits = recordDigits(algorithm);
    const QByteArray open = "<FXP" + digits;
    const QByteArray close = ">FXP" + digits;
    const qsizetype s = parametersDat.indexOf(open);
    // The closing marker is looked for from the 15th byte on: no record can
    // close before its opening marker and one entry's worth of bytes.
    const qsizetype e = parametersDat.indexOf(close, 14);
    if (s < 0 || e < 0 || s >= e)
        return {};
    const qsizetype body = s + open.size();
    return body <= e ? parametersDat.mid(body, e - body) : QByteArray();
}

namespace {

QByteArray entryOf(const QByteArray& table, int algorithm, int width)
{
    if (algorithm < 0)
        return {};
    // mid shortens the result at the table's end and returns nothing beyond it. The product is
    // formed in qsizetype so that a large number does not overflow int.
    return table.mid(qsizetype(algorithm) * width, width);
}

int byteOf(const QByteArray& table, qsizetype at)
{
    // The cast to quint8 matters where char is signed: byte 200 would otherwise read as -56.
    return at >= 0 && at < table.size() ? int(quint8(table[at])) : 0;
}

} // namespace

QString FX_Alg_Class::algCategory(int algorithm) const
{
    // Not trimmed, unlike the name: a blank-padded code keeps its blank, as in "DLY ", and
    // comparisons must allow for it.
    return QString::fromLatin1(entryOf(fx_alg_catehories, algorithm, 4)).toUpper();
}

QString FX_Alg_Class::algName(int algorithm) const
{
    return QString::fromLatin1(entryOf(fx_alg_names, algorithm, 20)).trimmed();
}

int FX_Alg_Class::algParCount(int algorithm) const
{
    // Decided before the table is read, so the answer is 5 even in an empty catalogue.
    if (algorithm == 600)
        return 5;
    return algorithm < 0 ? 0 : byteOf(fx_alg_param_count, algorithm);
}

int FX_Alg_Class::algParOffset(int algorithm) const
{
    // The second byte of the pair is read: algorithm 10 uses byte 21.
    return algorithm < 0 ? 0 : byteOf(fx_alg_param_pOffset, 2 * qsizetype(algorithm) + 1);
}

QString FX_Alg_Class::PresetName(int number) const
{
    return QString::fromLatin1(entryOf(fx_alg_preset_names, number, 20));
}

const FXAlg_Param_Class& FX_Alg_Class::parameters(int algorithm) const
{
    // Static because a reference is returned, which must outlive the call. A reference to a real
    // entry lasts only until the definitions are loaded again.
    static const FXAlg_Param_Class none;
    if (algorithm < 0 || algorithm > LastNumber)
        return none;
    const auto& entry = FXAPar[std::size_t(algorithm)];
    return entry ? *entry : none;
}

QByteArray FX_Alg_Class::Get_Alg_Param(int algorithm, int index) const
{
    const QByteArray& data = parameters(algorithm).DATA;
    // With 84 bytes of data, indexes 0 and 1 exist. A cut-off last entry is still returned, only
    // shorter, which is why field checks the size again.
    if (index < 0 || qsizetype(index) * EntrySize >= data.size())
        return {};
    return data.mid(qsizetype(index) * EntrySize, EntrySize);
}

QString FX_Alg_Class::get_Param_Name(int algorithm, int index) const
{
    return QString::fromLatin1(Get_Alg_Param(algorithm, index).mid(NameOffset, NameLength)).trimmed();
}

int FX_Alg_Class::field(int algorithm, int index, int offset) const
{
    const QByteArray entry = Get_Alg_Param(algorithm, index);
    if (entry.size() < offset + 2)
        return 0;
    return int(quint8(entry[offset])) * 256 + int(quint8(entry[offset + 1]));
}

int FX_Alg_Class::get_Param_Min(int algorithm, int index) const
{
    const int raw = field(algorithm, index, MinOffset);
    // A raw 65486 becomes -50. The maximum below is returned without this step, as 0 to 65535.
    return raw > 32000 ? raw - 65536 : raw;
}

int FX_Alg_Class::get_Param_Max(int algorithm, int index) const { return field(algorithm, index, MaxOffset); }

int FX_Alg_Class::get_Param_DisplayType(int algorithm, int index) const
{
    return field(algorithm, index, DisplayTypeOffset);
}

int FX_Alg_Class::get_Param_UnitType(int algorithm, int index) const { return field(algorithm, index, UnitTypeOffset); }

const FX_Alg_Class& FXALGModule::Catalogue()
{
    if (FX_Alg_Obj)
        return *FX_Alg_Obj;
    // Built once, on the first call before the shared object exists. A reference kept from then
    // stays on this empty one, so ask again for each use.
    static const FX_Alg_Class empty;
    return empty;
}
