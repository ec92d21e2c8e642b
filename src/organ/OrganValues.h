#pragma once

class QvSVirPRGCont;

namespace DW6_Module {

// The organ family's value setter: the value text by Domain (-1 the number,
// 99 or format 25, the drawbars, Max minus the value, otherwise the organ
// texts of format Param); drawbars are redrawn, and a switch button gets its
// value text rather than its up face.
void SetValueDW6(QvSVirPRGCont& control, int channel, int layer);
// Registers the organ family's value side with the parameter engine.
void InstallOrganValues();

} // namespace DW6_Module
