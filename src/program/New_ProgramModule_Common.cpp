/*
 * Builds QVSCOM, the table of controls for the program-common parameters, and hands out its
 * entries by id. Initialize_QVSCOM gives the slots plain defaults, lets the shared definers fill
 * in theirs, then adds the entries described here and finally the virtual parameter rows. The
 * order counts, since later steps build on or read what earlier ones configured. Rebuilding
 * replaces the whole table, so a pointer from CommonEntry should not be kept across it.
 */
#include "program/New_ProgramModule.h"

#include "controls/ParameterFamily.h"
#include "program/CommonValues.h"
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"
#include "program/ProgCommExtraModule.h"
#include "program/TableEntry.h"
#include "program/VP_Module.h"

namespace New_ProgramModule {

namespace {

// The organ appliers look up virtual parameter n at entry 200 + n within this same range, so both
// places must agree.
constexpr int FirstVirtualRow = 200;
constexpr int LastVirtualRow = 300;
constexpr int FirstExtra = 400;
constexpr int LastExtra = 402;

// The control keyboard and wheel edits go to until the pointer arms one.
QvSVirPRGCont IdleControl;

// Fills in what all entries of this family share. The caption is copied into a QString, so the
// caller's characters need not outlive the call.
TableEntry commonEntry(int id, const char* caption, int min, int max, int domain, int param, int group,
                       int left, int top, int w, int h, bool visible, int backStyle, int cntType, int valueLabWidth,
                       int align, bool hasBevel, int sliderSize)
{
    return {id, QString::fromLatin1(caption), ParameterFamily::ProgramCommon, min, max, domain, param, group, left,
            top, w, h, visible, backStyle, cntType, valueLabWidth, align, hasBevel, true, sliderSize};
}

// A program-wide switch of the common panel: an LED without bevel.
TableEntry commonSwitch(int id, const char* caption, int group, int left, int top, int w, bool visible)
{
    return commonEntry(id, caption, 0, 1, 1, 0, group, left, top, w, 17, visible, 1, ControlKind::Led, 120, 1,
                       false, 0);
}

std::vector<TableEntry> ownCommonEntries()
{
    std::vector<TableEntry> entries = {
        commonEntry(8, "Song", 1, 2560, 0, 0, 110, -630, 8, 200, 35, false, 1, ControlKind::ValueBox, 200, 0, true,
                    140),
        commonEntry(38, "Portamento Rate", 0, 127, 1, 0, 110, 130, 72, 175, 17, false, 1, ControlKind::DragBox, 80,
                    1, true, 140),
        commonEntry(40, "Drum Remap", 0, 2, 0, 0, 110, 556, 8, 80, 35, true, 1, ControlKind::ValueBox, 80, 0, false,
                    0),
    };
    // The controller assignment sliders; each is captioned with the
    // controller number it stands for by default.
    static constexpr int Controllers[] = {6, 13, 22, 23, 24, 25, 26, 27, 28};
    // Entry 41 + i stands at left 172 + 50 * i: the first is id 41 at 172, the last id 49 at 572.
    // The minimum of -1 is the value the appliers store for "no controller".
    for (int i = 0; i < 9; ++i) {
        const QByteArray caption = QByteArray::number(Controllers[i]);
        entries.push_back(commonEntry(41 + i, caption.constData(), -1, 127, 99, Controllers[i], 114, 172 + 50 * i,
                                      22, 40, 174, true, 0, ControlKind::VerticalSlider, 40, 0, true, 120));
    }
    entries.push_back(commonEntry(50, "Mod Wh", -1, 127, 99, 7, 114, 28, 22, 50, 174, true, 0,
                                  ControlKind::VerticalSlider, 40, 0, true, 120));
    entries.push_back(commonEntry(51, "Breath", -1, 127, 99, 7, 114, 91, 22, 50, 174, true, 0,
                                  ControlKind::VerticalSlider, 40, 0, true, 120));
    // Unlike the sliders before it, this one is a plain 0 or 1 without a -1 state, which is why
    // the appliers copy 52 unchanged.
    entries.push_back(
        commonEntry(52, "Switch 2", 0, 1, -1, 7, 114, 28, 200, 71, 19, true, 0, ControlKind::Led, 75, 1, true, 120));
    entries.push_back(StandardGlobalsEntry());
    entries.push_back(commonSwitch(102, "Monophonic", 102, 130, 3, 90, true));
    entries.push_back(commonSwitch(103, "Legato Play", 110, 230, 3, 80, false));
    entries.push_back(commonSwitch(104, "Portamento", 104, 130, 49, 90, false));
    entries.push_back(commonSwitch(105, "Attack", 110, 230, 49, 80, false));
    entries.push_back(commonSwitch(199, "Mono Sample XFade", 200, 130, 26, 130, true));
    return entries;
}

// Row n of the program info window's virtual parameter grid; its edits go
// to the channel's virtual parameter table.
TableEntry virtualRow(int id)
{
    return {id, QStringLiteral("VP"), ParameterFamily::VirtualParameter, -1, 127, 1, 0, 125, 0, 0, 340, 36, false,
            1, ControlKind::HorizontalSlider, 40, 1, true, true, 200};
}

} // namespace

QvSVirPRGCont* CommonEntry(int id)
{
    // The table has 501 slots, but ids 301 to 399 and those above 402 give null although a slot
    // exists. The size test also gives null for every id while the table is still empty.
    const bool created = (id >= 0 && id <= LastVirtualRow) || (id >= FirstExtra && id <= LastExtra);
    return created && id < int(QVSCOM.size()) ? &QVSCOM[std::size_t(id)] : nullptr;
}

void Initialize_QVSCOM()
{
    InstallCommonValues();
    // The active control is moved to a separate idle one before the table is replaced, so it
    // cannot be left pointing at an entry that has gone.
    IdleControl = QvSVirPRGCont();
    QVSACT = &IdleControl;

    QVSCOM.assign(501, QvSVirPRGCont());
    for (int id = 0; id <= LastVirtualRow; ++id) {
        QVSCOM[std::size_t(id)].xIndex = id;
        // An entry no definer configures is never shown; it keeps 0 to 127
        // so that a value stored through it is not refused.
        QVSCOM[std::size_t(id)].Max = 127;
    }

    LayerBoundsModule::Switch_FXCom_ControlStype(0);
    LayerBoundsModule::Initialize_commonCOMM();
    LayerBoundsModule::Initialize_commonLFO();
    QVSCOM[72].KnobType = 1;
    QVSCOM[73].KnobType = 1;
    LayerBoundsModule::Initialize_commonASR();
    LayerBoundsModule::Initialize_commonFUN();
    ProgCommExtraModule::Initialize_commonEXTRA();
    // Coming after the shared definers, these entries have the last word on the ids they
    // configure.
    ConfigureEntries(QVSCOM, ownCommonEntries());

    // The send level tops are read once the definers have run; any earlier, the loop above would
    // have left both at 127. Each channel gets its own copy because the top later follows that
    // channel's send type.
    for (std::size_t c = 0; c < 16; ++c) {
        PRG_COM_MAX_86[c] = QVSCOM[86].Max;
        PRG_COM_MAX_87[c] = QVSCOM[87].Max;
    }
    for (VPTClass& table : VP_Module::INFOVP)
        table = VPTClass();
    // The rows are configured last and replace the plain defaults given to 200 to 300 above.
    for (int id = FirstVirtualRow; id <= LastVirtualRow; ++id)
        ConfigureEntry(QVSCOM[std::size_t(id)], virtualRow(id));
}

} // namespace New_ProgramModule
