/*
 * Turns the raw number in one slot of a DSP block into the text an editor displays.
 * Let_AlgMod_Label takes a block number, gathers that block's unit codes from the Alg_Fun_Module
 * tables through UnitsOfBlock and passes them to DSPValueText, which can also be called directly
 * with units already at hand. There the slot picks a table of forms, and the unit code picks the
 * row whose function writes the text. The codes are read afresh on each labelled call, so a block
 * that changes its function changes its texts too. A slot or code that nothing serves gives an
 * empty text.
 */
#include "algorithm/ALg_DSPModule.h"

#include "algorithm/Alg_Fun_Module.h"
#include "program/ModToVP_module.h"
#include "texts/LabelTables.h"
#include "texts/NQ4_Labels_Scales.h"
#include "texts/NQ4_Labels_Sources.h"

#include <array>
#include <span>

namespace ALg_DSPModule {

namespace {

using NQ4_Labels_Module::LabelTables::masked;
using NQ4_Labels_Module::LabelTables::plainDecimal;
using NQ4_Labels_Module::LabelTables::signOf;

using Text = QString (*)(const BlockUnits&, int);

// The codes a text form serves. A row lists at most nine codes; the unused
// places stay null.
struct Form {
    // The widest row, the decibel one in DepthForms, fills all nine places, so a tenth code there
    // needs a larger array.
    std::array<const char*, 9> codes;
    Text text;
};

QString integer(const BlockUnits&, int v) { return QString::number(v); }
QString cents(const BlockUnits&, int v) { return QString::number(v) + QStringLiteral(" ct"); }
QString decibels(const BlockUnits&, int v) { return QString::number(v) + QStringLiteral(" dB"); }
QString percent(const BlockUnits&, int v) { return QString::number(v) + QStringLiteral(" %"); }
// The value counts half decibels and is handed on in tenths: 3 becomes 15 tenths, 1.5. Widening to
// 64 bits first keeps the product from overflowing an int.
QString halfDecibels(int v) { return plainDecimal(qint64(v) * 5, 1); }
// The key-tracking forms that show their sign as a bare "-".
QString perKey(qint64 hundredths, const char* unit)
{
    return signOf(hundredths) + masked(hundredths, 2) + QLatin1String(unit);
}

// Fits a function that needs only the value to the Text signature. The function is a template
// argument because a Text is a bare pointer and can carry no captured state.
template <QString (*F)(int)>
QString plain(const BlockUnits&, int v)
{
    return F(v);
}

constexpr Form CoarseForms[] = {
    {{"ct50"}, cents},
    {{"st"}, [](const BlockUnits&, int v) { return QString::number(v) + QStringLiteral(" ST"); }},
    {{"k-f", "frq"}, plain<Fun_BP_Frq>},
    {{"%", "%q", "%x"}, percent},
    {{"db"}, plain<Fun_Wrap_DB>},
    {{"ndb", "dbg", "dbd", "dbb", "db2"}, decibels},
    {{"dbsa"}, [](const BlockUnits&, int v) { return halfDecibels(v) + QStringLiteral(" dB"); }},
    // The keyboard's own raw form: the code itself runs into the number.
    {{"dec"}, [](const BlockUnits& u, int v) { return QStringLiteral("* 0 ") + u.coarseCode + QString::number(v); }},
    {{"sha"}, plain<Fun_ShapAmt>},
    {{"Pwmn", "Nss", "nu", "nu2", "pan", "num"}, integer},
    {{"ctlpn"}, plain<Fun_LPN_VtCt>},
    {{"boct"}, plain<Fun_BPW>},
};

constexpr Form FineForms[] = {
    {{"Tune", "ct50", "Fine"}, cents},
    {{"KStart"}, plain<Fun_KStart>},
};

// The same code can read differently from table to table, so a code must be looked up in its own
// slot's table. Here "%x" counts twentieths of a percent per key (7 is 35 hundredths), while
// velocity tracking and depth show it as whole percent.
constexpr Form KeyTrackForms[] = {
    {{"50co"}, [](const BlockUnits&, int v) { return QString::number(v) + QStringLiteral(" c/Oct"); }},
    {{"ct", "ct50"}, plain<NQ4_Labels_Module::PEP1KeyTrk>},
    {{"db", "dbd", "dbt", "ndb", "dbg"}, plain<Fun_DBKey>},
    {{"PwMNu", "num", "pan", "Nss"}, integer},
    {{"ctlpn"}, plain<Fun_LPN_KtCt>},
    {{"sh"}, plain<Fun_ShapKt>},
    {{"%x", "%b"}, [](const BlockUnits&, int v) { return perKey(qint64(v) * 5, " %/key"); }},
    {{"dbb", "db6", "db3", "db9"}, [](const BlockUnits&, int v) { return perKey(qint64(v) * 2, " dB/key"); }},
    {{"boct"}, plain<Fun_BP_OctK>},
};

constexpr Form VelocityTrackForms[] = {
    {{"50co"}, cents},
    {{"ct", "ct50"}, plain<NQ4_Labels_Module::PEP1VelTrk>},
    // The keyboard's own raw form: the Coarse caption runs into the number.
    {{"db"}, [](const BlockUnits& u, int v) { return QStringLiteral("* 3 ") + u.coarseCaption + QString::number(v); }},
    {{"ndb", "dbg", "dbd", "dbt", "dbb", "db6", "db9"}, decibels},
    {{"PwMNu", "num", "pan", "Nss"}, integer},
    {{"ctlpn"}, plain<Fun_LPN_VtCt>},
    {{"sh"}, plain<Fun_ShapV>},
    {{"%x", "%b"}, percent},
    {{"db3"}, [](const BlockUnits&, int v) { return halfDecibels(v) + QStringLiteral("dB"); }},
    {{"boct"}, plain<Fun_BP_OctV>},
};

// Shared by slots 5, 7 and 8. "dB3" also serves "db3", since case is ignored, and shows whole
// decibels: 3 reads "3 dB", where velocity tracking halves it.
constexpr Form DepthForms[] = {
    {{"50co"}, cents},
    {{"ct", "ct50"}, plain<NQ4_Labels_Module::PEP1VelTrk>},
    {{"db", "ndb", "dbg", "dbd", "dbt", "dbb", "db6", "dB3", "db9"}, decibels},
    {{"f", "num", "Nss", "PwMNu", "pan"}, integer},
    {{"ctlpn"}, plain<Fun_LPN_VtCt>},
    {{"sh"}, plain<Fun_ShapV>},
    {{"%x", "%b"}, percent},
    {{"boct"}, plain<Fun_BP_OctV>},
};

// The text of the form that serves `code`; the empty text when none does,
// an empty code included.
QString formText(std::span<const Form> forms, const QString& code, const BlockUnits& units, int value)
{
    if (code.isEmpty())
        return QString();
    // The first matching row wins, so a code repeated lower in a table would never be reached.
    for (const Form& form : forms)
        for (const char* served : form.codes)
            if (served && code.compare(QLatin1String(served), Qt::CaseInsensitive) == 0)
                return form.text(units, value);
    return QString();
}

// A pad of 18 dB steps by 6 dB, one of 36 dB by 12.
QString padText(const QString& pad, int value)
{
    // With pad "18" a value of 2 gives "12 dB", with "36" it gives "24 dB"; another pad code
    // leaves the step at 0 and the text empty.
    const int step = pad == QLatin1String("18") ? 6 : pad == QLatin1String("36") ? 12 : 0;
    return step ? QString::number(qint64(value) * step) + QStringLiteral(" dB") : QString();
}

} // namespace

bool isSourceSlot(int slot) { return slot == 4 || slot == 6 || slot == 9; }

QString DSPValueText(const BlockUnits& units, int slot, int value)
{
    if (isSourceSlot(slot))
        return PEDModControl(value);
    switch (slot) {
    case 0:
        return formText(CoarseForms, units.coarseCode, units, value);
    case 1:
        return formText(FineForms, units.fineCode, units, value);
    case 2:
        return formText(KeyTrackForms, units.modulationCode, units, value);
    case 3:
        return formText(VelocityTrackForms, units.modulationCode, units, value);
    case 5:
    case 7:
    case 8:
        return formText(DepthForms, units.modulationCode, units, value);
    case 10:
        return padText(units.padCode, value);
    case 13:
        // The value counts tenths of a hertz.
        if (units.outputCode.compare(QLatin1String("Hz"), Qt::CaseInsensitive) == 0)
            return plainDecimal(value, 1) + QStringLiteral(" Hz");
        return QString();
    default:
        return QString();
    }
}

BlockUnits UnitsOfBlock(int block)
{
    // A block outside the table gets empty codes, which formText and padText turn into empty
    // texts. Only DSPType's size is checked, so DSPCnt and DSPMod must be at least as long.
    if (block < 0 || block >= int(Alg_Fun_Module::DSPType.size()))
        return {};
    const auto b = std::size_t(block);
    const auto& type = Alg_Fun_Module::DSPType[b];
    const auto& count = Alg_Fun_Module::DSPCnt[b];
    return {type[0], type[1], count[0], count[1], count[2], Alg_Fun_Module::DSPMod[b][0]};
}

QString Let_AlgMod_Label(int block, int slot, int value)
{
    // The source slots name their source whatever the block holds.
    if (isSourceSlot(slot))
        return PEDModControl(value);
    if (slot == ModToVP_module::FunctionSlot)
        // The catalogue lookup also describes the block by that function,
        // so the block's next slot texts follow it.
        return Alg_Fun_Module::ALGTSETCAPTION(block, value);
    return DSPValueText(UnitsOfBlock(block), slot, value);
}

bool isMIDIModControl(int source)
{
    // The gaps count as no MIDI source: 0, 46 to 63, 96 to 99 and everything above 100.
    return (source >= 1 && source <= 45) || (source >= 64 && source <= 95) || source == 100;
}

QString PEDModControl(int source) { return NQ4_Labels_Module::PEPModControl(source); }

} // namespace ALg_DSPModule
