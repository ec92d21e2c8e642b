// The arpeggiator's value texts and value menus.
#include "arpeggiator/Arp_Module.h"

#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/PatternChoosers.h"
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "performance/Key_Piano_Module.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule_Menus.h"
#include "texts/NQ4_Labels_Master.h"
#include "texts/NQ4_Labels_Objects.h"
#include "texts/NQ4_Labels_Words.h"

namespace Arp_Module {

namespace {

QString number(int value) { return QString::number(value); }

// A two-way choice worded by its two texts; any other value in decimal.
QString either(int value, const char* zero, const char* one)
{
    if (value == 0)
        return QString::fromLatin1(zero);
    if (value == 1)
        return QString::fromLatin1(one);
    return number(value);
}

// The contexts in which the arpeggiator opens the pattern choosers.
constexpr int ShiftPatternContext = 9;
constexpr int VelocityPatternContext = 10;

} // namespace

QString AP_DurationPattern(int value)
{
    static const char* const names[] = {"NONE",    "Long-Short", "Long-2Short", "Long-3Short",
                                        "6 Short", "8 Short",    "12 Short",    "16 Short"};
    if (value == -1)
        return QStringLiteral("NONE");
    // The bounds come from the table itself: 7 gives "16 Short", while 8 is past the end and falls
    // through to plain "8".
    if (value >= 0 && value < int(std::size(names)))
        return QString::fromLatin1(names[value]);
    return number(value);
}

// Chooses the wording from format and value alone and keeps no state, so a control's text and the
// value menu built from it agree.
QString Let_Arp_Label(int format, int value)
{
    switch (format) {
    case 2:
        return number(value) + QStringLiteral("%");
    case 3:
        return either(value, "Fixed", "Pattern");
    case 4:
        return AP_DurationPattern(value);
    case 9:
        // Off is sorted out first, since either has texts for 0 and 1 only and would word it as a
        // number.
        if (value == ArpParameters::ModeOff)
            return QStringLiteral("Off");
        return either(value, "Classic", "Step Sequencer");
    case 10:
        return number(value) + QStringLiteral(" ST");
    case 14:
        return either(value, "Alg", "Pattern");
    // 19, which TakeBlock stores for any tempo below the limit, reads "System"; 20 is the first to
    // read as a number, "20 bpm".
    case 17:
        // Below 20 the arpeggiator follows the system tempo.
        return value < 20 ? QStringLiteral("System") : number(value) + QStringLiteral(" bpm");
    case 18:
        // Pads hundredths to two digits, so that beside the tempo 5 reads ".05" and 50 reads
        // ".50"; without the padding 5 would look like a half.
        return (value < 10 ? QStringLiteral(".0") : QStringLiteral(".")) + number(value);
    case 30:
        return NQ4_Labels_Module::PEPOFFON(value);
    case 31:
        return NQ4_Labels_Module::SEP_ArpLatch(value);
    case 32:
        return NQ4_Labels_Module::SEP_ArpOrder(value);
    case 33:
        return QStringLiteral("1/") + number(value);
    case 34:
        return NQ4_Labels_Module::SEP_ArpLimit(value);
    case 35:
        return NQ4_Labels_Module::SEP_ArpVel(value);
    case 51:
        return NQ4_Labels_Module::SEP_RSyncType(value);
    case 81:
        return NQ4_Labels_Module::SEP_ShiftPat(value);
    case 82:
        return NQ4_Labels_Module::SEP_VelPat(value);
    case 815:
        return NQ4_Labels_Module::SEP_ArpPreset(value);
    case 1000:
        // Negative numbers are worded here and do not reach the note name lookup.
        return value < 0 ? QStringLiteral("NONE") : Key_Piano_Module::KEYLIST(value);
    default:
        return number(value);
    }
}

int PopMenuArpPar(int format, int first, int last, int x, int y)
{
    return Layer_Module::PopValueList(
        first, last, [format](int value) { return Let_Arp_Label(format, value); }, x, y);
}

void ARP_ShowMenu(QvSVirPRGCont& control, int zone, int id, int dx, int dy)
{
    if (control.Group != ParameterFamily::ArpeggiatorGroup)
        return;
    // The two pattern ids leave before the value menu. Their choosers are only opened here, with
    // the arpeggiator's context code, and this function puts no value for them.
    if (id == ArpParameters::VelocityPattern) {
        PatVelEdit::ShowMe(VelocityPatternContext);
        return;
    }
    if (id == ArpParameters::ShiftPattern) {
        PatShiftEdit::ShowMe(ShiftPatternContext);
        return;
    }
    const QPoint at = New_ProgramModule::MenuPlace(dx, dy);
    // Param doubles as the text format, so the menu offers the control's range in the control's
    // own words.
    const int chosen = PopMenuArpPar(control.Param, control.Min, control.Max, at.x(), at.y());
    // A dismissed menu has to stop here, or its marker 999 would be put as if it were a chosen
    // value.
    if (chosen != Layer_Module::NothingChosen)
        control.PutValue(0, zone, chosen);
}

} // namespace Arp_Module
