// The organ family's value side: how an organ-mode control shows, words,
// lists, bounds and steps its value, and where it finds the value of a
// channel.
#include "organ/OrganValues.h"

#include "app/Declaration_Module.h"
#include "controls/ControlInput.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ValueLists.h"
#include "organ/DW6_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"

namespace {

// The drawbars' format: they count down from the top of their travel.
constexpr int DrawbarFormat = 25;
// The format that names the drawbar a control follows.
constexpr int DrawbarNameFormat = 18;
// The nine drawbars' ids.
constexpr int FirstDrawbarId = 72;
constexpr int LastDrawbarId = 80;

std::optional<QString> organText(const QvSVirPRGCont& c, int channel, int /*layer*/, int value)
{
    if (c.Domain == -1)
        return QString::number(value);
    if (c.Domain == 99 || c.Param == DrawbarFormat)
        return QString::number(c.Max - value);
    return DW6_Module::Let_DW6_Label(channel, c.Param, value);
}

std::optional<int> storedValue(const QvSVirPRGCont& c, int channel, int /*layer*/)
{
    using namespace New_ProgramModule;
    if (!ValidChannel(channel))
        return std::nullopt;
    return ParameterFamily::EntryOr0(PRG_DW6[std::size_t(channel)], c.xIndex);
}

// The drawbars' travel follows the program's drawbar steps.
void takeDrawbarRange(QvSVirPRGCont& c, int channel, int /*layer*/)
{
    using namespace New_ProgramModule;
    if (!ValidChannel(channel) || c.xIndex < FirstDrawbarId || c.xIndex > LastDrawbarId)
        return;
    const int high = PRG_DW6_MAX_8[std::size_t(channel)];
    if (high != NoLimit && high != c.Max)
        c.SetMinMax(c.Min, high);
}

// A control-source entry steps over the numbers that name no source; a step
// that lands outside the range that way is refused whole.
void stepOrgan(QvSVirPRGCont& c, int channel, int layer, int step, int before)
{
    if (c.Domain == 0 && ControlInput::IsControlSourceEntry(c.xIndex)) {
        const int next = ControlInput::SkipSourceGap(c.mValue, step);
        if (next < c.Min || next > c.Max) {
            c.mValue = before;
            return;
        }
        c.mValue = next;
    }
    c.CEXE_ValueChanged(channel, layer, c.xIndex, c.mValue);
}

bool organList(ValueList& list, const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    const int param = c.Param;
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (param == DrawbarFormat) {
        // Drawbars count down: the top of the range is drawbar position 0.
        const int top = list.MaxX;
        list.AddRange([top](int v) { return QString::number(top - v); });
    } else if (param == DrawbarNameFormat) {
        list.AddRange([channel](int v) {
            return QString::number(v) + DW6_Module::Let_DW6_Label(channel, DrawbarNameFormat, v);
        });
    } else {
        list.AddRange([&](int v) { return DW6_Module::Let_DW6_Label(channel, param, v); });
    }
    return true;
}

} // namespace

namespace DW6_Module {

void SetValueDW6(QvSVirPRGCont& control, int channel, int /*layer*/)
{
    if (control.ShowElement({true, false}))
        control.ValueLab(*organText(control, channel, 0, control.mValue));
}

void InstallOrganValues()
{
    // An organ control may hold its sending back while a panel drags it: the
    // organ editor sends the last value later.
    QvSVirPRGCont::setFamilyValues(ParameterFamily::OrganMode, {.read = storedValue,
                                                                .write = SetValueDW6,
                                                                .text = organText,
                                                                .list = organList,
                                                                .limits = takeDrawbarRange,
                                                                .step = stepOrgan,
                                                                .face = &QvSVirPRGCont::InitPRG,
                                                                .holdsBack = true});
}

} // namespace DW6_Module
