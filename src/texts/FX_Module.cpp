#include "texts/FX_Module.h"

#include "performance/Key_Piano_Module.h"
#include "texts/FX_Fun_Module.h"
#include "texts/LabelTables.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>

namespace FX_Module {

namespace {

using namespace FX_Fun_Module;
using namespace NQ4_Labels_Module::LabelTables;

using Formatter = QString (*)(int);

enum class Kind {
    Format,       // the formatter's text for the value
    SignedFormat, // "-" and the formatter's text for the magnitude
    Integer,      // factor * value as a decimal integer, then the suffix
    Mask,         // factor * value in units of the last decimal, masked
    SignedMask,   // the same with "-" in front of a negative value
    Decimal,      // factor * value in hundredths, without trailing zeros
    Words,        // the word for values 0 to 2, if there is one
};

struct Rule {
    int display;
    int unit;
    Kind kind;
    Formatter format = nullptr;
    int factor = 1;
    int decimals = 0;
    const char* suffix = "";
    std::array<const char*, 3> words{};
};

constexpr Rule format(int display, int unit, Formatter f) { return {display, unit, Kind::Format, f}; }
constexpr Rule signedFormat(int display, int unit, Formatter f) { return {display, unit, Kind::SignedFormat, f}; }
constexpr Rule integer(int display, int unit, int factor, const char* suffix)
{
    return {display, unit, Kind::Integer, nullptr, factor, 0, suffix};
}
constexpr Rule mask(int display, int unit, int factor, int decimals, const char* suffix, bool showsSign)
{
    return {display, unit, showsSign ? Kind::SignedMask : Kind::Mask, nullptr, factor, decimals, suffix};
}
constexpr Rule decimal(int display, int unit, int hundredths, const char* suffix)
{
    return {display, unit, Kind::Decimal, nullptr, hundredths, 2, suffix};
}
constexpr Rule words(int display, const char* w0, const char* w1, const char* w2 = nullptr)
{
    return {display, 0, Kind::Words, nullptr, 1, 0, "", {w0, w1, w2}};
}

constexpr bool Signed = true;
constexpr bool Unsigned = false;

// The note-frequency scale starts an octave lower under this pair.
QString frequencyAnOctaveUp(int v) { return FXF_25088HZ(v <= INT_MAX - 12 ? v + 12 : INT_MAX); }
QString centsOrAntiPhase(int v) { return v < 0 ? QStringLiteral("anti-q45") : FXF_CT5(v); }
QString ratioOneTo(int v) { return QStringLiteral("1:") + masked(2 * qint64(v), 1); }
QString factorSign(int) { return QStringLiteral("x"); }

// By display type, then unit type.
constexpr Rule Rules[] = {
    integer(0, 0, 1, ""),
    format(0, 1, FXF_DB),
    integer(0, 3, 1, " ST"),
    integer(0, 4, 1, " ct"),
    format(0, 7, FXF_PerCent),
    format(0, 8, FXF_WetDry),
    integer(0, 19, 1, " x"),
    integer(0, 25, 1, " samps"),
    integer(1, 0, 1, ""),
    format(1, 1, FXF_DB),
    format(1, 7, FXF_PerCent),
    format(1, 8, FXF_WetDry),
    integer(1, 12, 1, " mm"),
    format(1, 19, FXF_Scale1X),
    integer(1, 25, 1, " samps"),
    format(2, 2, frequencyAnOctaveUp),
    signedFormat(3, 0, FXF_CmpSCMidW),
    format(4, 0, centsOrAntiPhase),
    format(6, 0, FXF_OffOn),
    mask(8, 7, 5, 1, "%", Unsigned),
    integer(9, 25, 10, " Samps"),
    integer(10, 25, 10, " Samp"),
    mask(11, 2, 100, 2, " Hz", Signed),
    integer(11, 11, 1, "m"),
    signedFormat(11, 19, FXF_ScaleBy5X),
    format(12, 11, FXF_RoomSize4m),
    signedFormat(12, 19, FXF_ScaleBy5X),
    format(13, 11, FXF_RoomSize16m),
    mask(13, 25, 2, 1, "samps", Unsigned),
    decimal(14, 3, 20, " ST"),
    format(14, 5, FXF_D20mS),
    decimal(14, 11, 20, " m"),
    signedFormat(14, 14, FXF_CompRatioM),
    mask(15, 0, 1, 1, "", Signed),
    mask(15, 3, 1, 1, " ct", Signed),
    mask(15, 4, 1, 1, " ct", Signed),
    mask(16, 0, 1, 1, "", Unsigned),
    format(16, 5, FXF_25mS),
    format(19, 0, FXF_5400ct),
    mask(21, 5, 4, 1, " mS", Signed),
    mask(21, 25, 4, 1, " Samps", Signed),
    mask(22, 1, 5, 1, "dB", Signed),
    format(23, 9, FXF_Phase360),
    format(24, 9, FXF_Phase360A),
    format(25, 2, FXF_510Hz),
    format(25, 19, FXF_ScaleBy2X),
    format(26, 4, FXF_1020ct),
    integer(27, 1, 2, " dB"),
    integer(27, 3, 1, " ST"),
    integer(27, 4, 2, " ct"),
    integer(27, 7, 2, "%"),
    integer(27, 8, 2, "%"),
    integer(27, 12, 2, " mm"),
    integer(27, 16, 2, " bpm"),
    integer(27, 25, 2, " Samps"),
    integer(28, 25, 2, " Samp"),
    format(34, 5, FXF_D500mS),
    integer(34, 35, 4, " Samps"),
    format(35, 5, FXF_D500mS),
    integer(35, 25, 4, " Samp"),
    signedFormat(36, 14, FXF_CompRatio),
    format(36, 16, FXF_D500mS),
    decimal(41, 19, 1, " X"),
    format(42, 19, FXF_Scale01X),
    format(43, 0, Key_Piano_Module::KEYLIST),
    format(44, 0, ratioOneTo),
    signedFormat(45, 4, FXF_CT01_1),
    signedFormat(45, 5, FXF_D230mS),
    signedFormat(45, 7, FXF_LFODepth),
    signedFormat(45, 10, FXF_D100S),
    signedFormat(45, 15, FXF_D230dbs),
    signedFormat(46, 4, FXF_CT100100),
    format(46, 5, FXF_S200mS),
    signedFormat(46, 7, FXF_DphB),
    signedFormat(46, 10, FXF_D100AS),
    signedFormat(47, 2, FXF_L10Hz),
    signedFormat(47, 19, FXF_10x),
    format(48, 0, FXF_VibChor),
    format(49, 0, FXF_Gain),
    words(50, "OUT", "IN"),
    signedFormat(51, 2, FXF_294Hz),
    signedFormat(51, 19, FXF_25088HZ),
    format(52, 19, factorSign),
    format(53, 0, FXF_BMP),
    format(54, 0, FXF_RevEnv),
    decimal(55, 19, 2, "x"),
    signedFormat(58, 5, FXF_D620mS),
    signedFormat(59, 5, FXF_D620AmS),
    format(60, 10, FXF_2150sec),
    signedFormat(60, 19, FXF_12x),
    format(61, 0, FXF_R30inf),
    format(62, 0, FXF_BoothLarge),
    format(64, 0, FXF_LFOShape),
    format(65, 0, FXF_LFOCfg),
    words(66, "Ch->4T", "4T->Ch"),
    words(67, "FL->4T", "4T->FL"),
    words(68, "Dly->Rvb", "Rvb->Dly"),
    words(69, "Dly->Ch", "Ch>Dly"),
    words(70, "Ch->Rvb", "Rvb->Ch"),
    format(72, 5, FXF_D5000mS),
    format(73, 5, FXF_D5000mS),
    mask(75, 19, 4, 2, " x", Signed),
    words(76, "FL->Rvb", "Rvb->FL"),
    words(77, "FL->DLY", "DLY->FL"),
    signedFormat(78, 5, FXF_D720mS),
    format(78, 15, FXF_300db),
    signedFormat(79, 0, FXF_1000),
    signedFormat(79, 5, FXF_D720AmS),
    signedFormat(79, 15, FXF_D300DBS),
    format(79, 25, FXF_Gain),
    format(80, 0, FXF_LFOMode),
    format(81, 0, FXF_CabPst),
    words(84, "L*R", "OSC"),
    format(85, 9, FXF_180deg),
    words(86, "Rvb->Shp", "Shp->Rvb"),
    format(87, 0, FXF_FiltType),
    words(88, "FL->Shp", "Shp->FL"),
    words(89, "FL->Pch", "Pch->FL"),
    format(90, 26, FXF_DlyTime),
    signedFormat(91, 26, FXF_DphA),
    signedFormat(92, 10, FXF_D22msd),
    signedFormat(92, 19, FXF_34x),
    words(93, "PreDist", "PostDist", "Bypass"),
    format(94, 0, FXF_GateSC),
    format(95, 0, FXF_RoomDelay),
    format(96, 0, FXF_R60S),
    words(97, "Rvb->Cmp", "Cmp->Rvb"),
    format(98, 0, FXF_RoomDelay2),
    format(99, 0, FXF_BoothGate),
    format(100, 0, FXF_BoothGate),
    words(101, "Triangle", "Trapzoid"),
    words(103, "EVEN", "ODD", "ALL"),
    words(104, "L", "R", "L&R"),
    words(111, "OUTPUT", "INPUT"),
    words(113, "(L+R)/2", "L", "R"),
    words(114, "L & R", "L", "R"),
    format(116, 0, FXF_DlySel),
    words(118, nullptr, "SLOW", "FAST"),
    words(119, "CW", "CCW"),
    integer(122, 9, 1, " deg"),
    words(123, "Normal", "No Accel", "Stopped"),
    words(124, "RISE", "FALL"),
    words(125, "NOTCH", "PEAK"),
    words(126, "LOW", "MID", "HIGH"),
};

constexpr bool before(const Rule& a, const Rule& b)
{
    return a.display < b.display || (a.display == b.display && a.unit < b.unit);
}
static_assert(std::is_sorted(std::begin(Rules), std::end(Rules), before), "rules are looked up by halving");
static_assert(std::adjacent_find(std::begin(Rules), std::end(Rules),
                                 [](const Rule& a, const Rule& b) { return !before(a, b); })
                  == std::end(Rules),
              "one rule per pair");

const Rule* ruleFor(int display, int unit)
{
    const Rule key{display, unit, Kind::Format};
    const Rule* found = std::lower_bound(std::begin(Rules), std::end(Rules), key, before);
    return found != std::end(Rules) && !before(key, *found) ? found : nullptr;
}

// A formatter of a signed value is given the magnitude as an int; the one
// value whose magnitude no int holds is given the largest there is.
int magnitudeAsInt(int v) { return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v); }

} // namespace

QString Let_FX_VALUELAB(int displayType, int unitType, int value)
{
    const Rule* rule = ruleFor(displayType, unitType);
    if (!rule)
        return QString();
    const qint64 product = qint64(rule->factor) * value;
    switch (rule->kind) {
    case Kind::Format:
        return rule->format(value);
    case Kind::SignedFormat:
        return signOf(value) + rule->format(magnitudeAsInt(value));
    case Kind::Integer:
        return QString::number(product) + QLatin1String(rule->suffix);
    case Kind::Mask:
        return masked(product, rule->decimals) + QLatin1String(rule->suffix);
    case Kind::SignedMask:
        return signOf(product) + masked(product, rule->decimals) + QLatin1String(rule->suffix);
    case Kind::Decimal:
        return plainDecimal(product, rule->decimals) + QLatin1String(rule->suffix);
    case Kind::Words:
        return value >= 0 && value < 3 && rule->words[std::size_t(value)]
            ? QString::fromLatin1(rule->words[std::size_t(value)])
            : QString();
    }
    return QString();
}

} // namespace FX_Module
