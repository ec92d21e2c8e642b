// The value sides of the program-common family and of the virtual
// parameters: how their controls show, word, list and bound their values,
// and where a program-common control finds the value of a channel.
#include "program/CommonValues.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ValueLists.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"

namespace {

QString decimal(int value) { return QString::number(value); }

// Program-common ids whose visibility follows "Monophonic" and "Portamento".
constexpr int MonophonicId = 102;
constexpr int LegatoId = 103;
constexpr int PortamentoId = 104;
constexpr int AttackId = 105;
constexpr int MonoXFadeId = 199;
constexpr int PortamentoRateId = 38;

void setCommonVisible(int id, bool visible)
{
    if (QvSVirPRGCont* c = New_ProgramModule::CommonEntry(id))
        c->Visible = visible;
}

int commonValue(int id)
{
    const QvSVirPRGCont* c = New_ProgramModule::CommonEntry(id);
    return c ? c->mValue : 0;
}

// Attack and the portamento rate only mean something while the program is
// monophonic and has portamento on.
void showPortamentoTimes(bool monophonicAndPortamento)
{
    setCommonVisible(AttackId, monophonicAndPortamento);
    setCommonVisible(PortamentoRateId, monophonicAndPortamento);
}

void applyMonoPortamentoVisibility(int id, int value)
{
    if (id == MonophonicId) {
        if (value == 0) {
            for (int hidden : {LegatoId, PortamentoId, AttackId, MonoXFadeId, PortamentoRateId})
                setCommonVisible(hidden, false);
        } else if (value == 1) {
            for (int shown : {LegatoId, PortamentoId, MonoXFadeId})
                setCommonVisible(shown, true);
            showPortamentoTimes(commonValue(PortamentoId) == 1);
        }
    } else if (id == PortamentoId) {
        if (value == 0)
            showPortamentoTimes(false);
        else if (value == 1)
            showPortamentoTimes(commonValue(MonophonicId) == 1);
    }
}

// Whether the value text comes from the program-common texts rather than
// from the Domain alone.
bool wordedByTheTexts(const QvSVirPRGCont& c) { return c.Domain != -1 && c.Domain != 99; }

std::optional<QString> commonText(const QvSVirPRGCont& c, int channel, int /*layer*/, int value)
{
    if (c.Domain == -1)
        return decimal(value);
    if (c.Domain == 99)
        return value < 0 ? QStringLiteral("NONE") : decimal(value);
    return Layer_Module::Let_PrgCommon_Label(channel, c.xIndex, value);
}

std::optional<int> storedValue(const QvSVirPRGCont& c, int channel, int /*layer*/)
{
    using namespace New_ProgramModule;
    if (!ValidChannel(channel))
        return std::nullopt;
    return ParameterFamily::EntryOr0(PRG_COM[std::size_t(channel)], c.xIndex);
}

// The top of common parameter 87 follows another value of the program.
void takeCommonRange(QvSVirPRGCont& c, int channel, int /*layer*/)
{
    using namespace New_ProgramModule;
    if (!ValidChannel(channel) || c.Group == ParameterFamily::ArpeggiatorGroup || c.xIndex != 87)
        return;
    const int high = PRG_COM_MAX_87[std::size_t(channel)];
    if (high != NoLimit && high != c.Max)
        c.SetMinMax(0, high);
}

bool commonList(ValueList& list, const QvSVirPRGCont& c, int channel, int /*layer*/)
{
    if (c.Domain == 99) {
        list.AddRange([](int v) { return v < 0 ? QStringLiteral("NONE") : QString::number(v); });
        return true;
    }
    // The song and the effects chains choose stored objects: their clean
    // texts leave out numbers that hold nothing.
    const bool objectChoice = c.xIndex == 8 || c.xIndex == 84 || c.xIndex == 96 || c.xIndex == 108;
    const int id = objectChoice ? c.xIndex + 1000 : c.xIndex;
    list.AddRange([&](int v) { return Layer_Module::Let_PrgCommon_Label(channel, id, v); });
    return true;
}

} // namespace

namespace New_ProgramModule {

void SetValueCOM(QvSVirPRGCont& control, int channel, int /*layer*/)
{
    if (!control.ShowElement({true, true}))
        return;
    control.ValueLab(*commonText(control, channel, 0, control.mValue));
    if (wordedByTheTexts(control))
        applyMonoPortamentoVisibility(control.xIndex, control.mValue);
}

void SetValueVIR(QvSVirPRGCont& control, int /*channel*/, int /*layer*/)
{
    if (control.mValue >= control.Min && control.mValue != control.nValue)
        control.nValue = control.mValue;
}

void InstallCommonValues()
{
    QvSVirPRGCont::setFamilyValues(ParameterFamily::ProgramCommon, {.read = storedValue,
                                                                    .write = SetValueCOM,
                                                                    .text = commonText,
                                                                    .list = commonList,
                                                                    .limits = takeCommonRange,
                                                                    .face = &QvSVirPRGCont::InitCOM});
    // The extra parameters' changes and menus go to their own handlers.
    QvSVirPRGCont::setFamilyValues(ParameterFamily::ProgramCommon, ParameterFamily::ExtraGroup,
                                   {.route = &QvSVirPRGCont::ChangesAndMenusToGroup});
    // Virtual parameters keep no stored value and have no list. With no step
    // rule of their own, a stepped one is sent like a dragged one, so that the
    // keyboard never lags behind what the control shows. A change is all they
    // dispatch: they have no menu, and their releases and right clicks go
    // nowhere. They show no value, so no control of theirs draws a value box.
    QvSVirPRGCont::setFamilyValues(
        ParameterFamily::VirtualParameter,
        {.write = SetValueVIR,
         .face = &QvSVirPRGCont::InitCOM,
         .valueBox = QvSVirPRGCont::ValueBoxRule{.plain = false,
                                                 .knob = false,
                                                 .sliders = false,
                                                 .drawbar = false,
                                                 .dragBox = false},
         .route = [](const QvSVirPRGCont& c, QvSVirPRGCont::HandlerKind kind,
                     QvSVirPRGCont::ParameterAction&) -> std::optional<int> {
             return kind == QvSVirPRGCont::HandlerKind::ValueChanged ? std::optional<int>(c.DomainType) : std::nullopt;
         }});
}

} // namespace New_ProgramModule
