#include "program/LayerBoundsModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/TableEntry.h"

namespace LayerBoundsModule {

namespace {

constexpr int Common = ParameterFamily::ProgramCommon;

TableEntry valueBox(int id, const char* caption, int min, int max, int group, int left, int top, int w, int h,
                    bool visible, int backStyle)
{
    return {id, QString::fromLatin1(caption), Common, min, max, 0, 0, group, left, top, w, h, visible, backStyle,
            ControlKind::ValueBox, w, 1, true, true, 0};
}

TableEntry knob(int id, const char* caption, int min, int max, int group, int left, int top, int w, int h,
                int backStyle)
{
    return {id, QString::fromLatin1(caption), Common, min, max, 0, 0, group, left, top, w, h, true, backStyle,
            ControlKind::Knob, w, 0, true, true, 0};
}

TableEntry switchPicture(int id, const char* caption, int group, int left, int top, bool visible, int backStyle)
{
    return {id, QString::fromLatin1(caption), Common, 0, 1, 0, 0, group, left, top, 34, 11, visible, backStyle,
            ControlKind::SwitchButton, 34, 0, false, false, 0};
}

} // namespace

void Switch_FXCom_ControlStype(int layout)
{
    const int group = layout == 1 ? 121 : 122;
    // The sends, their types and the modulation boxes sit on the glass
    // picture in the organ page's layout.
    const int panelBack = layout == 1 ? 0 : 1;
    ConfigureEntries(New_ProgramModule::QVSCOM, {
        valueBox(84, "Insert FX", 0, 8100, group, 38, 21, 170, 20, true, 1),
        knob(86, "Send", 0, 120, group, 484, 15, 60, 80, panelBack),
        knob(87, "Send", 0, 120, group, 757, 16, 60, 80, panelBack),
        valueBox(90, "Mod:", 0, 1000, group, 304, 75, 170, 20, true, panelBack),
        valueBox(91, "Mod:", 0, 1000, group, 577, 75, 170, 20, true, panelBack),
        valueBox(96, "Aux 1", 0, 8100, group, 304, 21, 170, 20, true, 1),
        valueBox(108, "Aux 2", 0, 8100, group, 578, 21, 170, 20, true, 1),
        valueBox(176, "Type", 0, 1, group, 304, 50, 80, 20, true, panelBack),
        valueBox(177, "Type", 0, 1, group, 577, 50, 80, 20, true, panelBack),
        switchPicture(83, "Insert Output Main/Sub", group, -1700, 48, false, 0),
        switchPicture(95, "Aux 1 Output Main/Sub", group, -397, 54, false, 0),
        switchPicture(107, "Aux 2 Output Main/Sub", group, -671, 54, false, 1),
        switchPicture(186, "Aux 1 Output Pre/Post", group, 436, 54, true, 0),
        switchPicture(187, "Aux 2 Output Pre/Post", group, 710, 54, true, 1),
    });
    New_ProgramModule::QVSCOM[86].KnobType = 1;
    New_ProgramModule::QVSCOM[87].KnobType = 1;
}

void Initialize_commonCOMM()
{
    TableEntry up{37, QStringLiteral("Pitch Bend Range Up"), Common, -123, 123, 0, 0, 112, 450, 48, 187, 17,
                  true, 1, ControlKind::DragBox, 80, 1, true, true, 140};
    TableEntry down = up;
    down.id = 53;
    down.caption = QStringLiteral("Pitch Bend Range Dn");
    down.top = 70;
    ConfigureEntries(New_ProgramModule::QVSCOM, {
        up,
        down,
        knob(55, "Out Gain", -96, 24, 112, 318, 8, 60, 80, 2),
        {57, QStringLiteral("Out Pan Mode"), Common, 0, 1, 0, 0, 112, 450, 8, 80, 35, true, 1,
         ControlKind::ValueBox, 80, 0, false, true, 0},
        knob(58, "Out Pan", -64, 64, 112, 380, 8, 60, 80, 2),
    });
    New_ProgramModule::QVSCOM[55].KnobType = 1;
    New_ProgramModule::QVSCOM[58].KnobType = 2;
}

void Initialize_commonLFO()
{
    constexpr int group = 124;
    ConfigureEntries(New_ProgramModule::QVSCOM, {
        knob(72, "Min Rate", -4, 184, group, 70, 27, 70, 77, 2),
        knob(73, "Max Rate", 0, 184, group, 150, 27, 70, 77, 2),
        valueBox(71, "Rate Control", 0, 998, group, 237, 80, 202, 24, true, 0),
        valueBox(75, "Shape", 0, 59, group, 237, 27, 202, 24, true, 0),
        valueBox(74, "Phase", 0, 3, group, 237, 50, 202, 24, true, 0),
    });
}

void Initialize_commonASR()
{
    ConfigureEntries(New_ProgramModule::QVSCOM, {
        valueBox(61, "Trigger", 0, 998, 117, 776, 27, 110, 32, true, 2),
        valueBox(62, "Mode", 0, 2, 117, 896, 27, 72, 32, true, 2),
        knob(63, "Delay", 0, 249, 118, 566, 27, 60, 80, 2),
        knob(64, "Attack", 0, 249, 118, 636, 27, 60, 80, 2),
        knob(65, "Release", 0, 249, 118, 706, 27, 60, 80, 2),
    });
}

void Initialize_commonFUN()
{
    auto function = [](int id, int max, int left, int top) {
        return TableEntry{id, QString(), Common, 0, max, 0, 0, 120, left, top, 130, 18, true, 0,
                          ControlKind::ValueBox, 130, 1, false, true, 0};
    };
    ConfigureEntries(New_ProgramModule::QVSCOM, {
        function(68, 998, 270, 77),
        function(69, 998, 420, 77),
        function(67, 69, 570, 77),
        function(78, 998, 270, 153),
        function(79, 998, 420, 153),
        function(77, 69, 570, 153),
    });
}

} // namespace LayerBoundsModule
