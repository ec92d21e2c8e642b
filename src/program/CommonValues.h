#pragma once

class QvSVirPRGCont;

namespace New_ProgramModule {

// The program-common family's value setter: the value text by Domain (-1 the
// number, 99 the number or "NONE" below 0, otherwise the program-common
// texts, after which the controls that follow "Monophonic" and "Portamento"
// are shown or hidden); drawbars are redrawn, a switch button stops at its up
// face.
void SetValueCOM(QvSVirPRGCont& control, int channel, int layer);
// The virtual parameters' setter: it only records the value as shown.
void SetValueVIR(QvSVirPRGCont& control, int channel, int layer);
// Registers the value sides of the program-common family and of the virtual
// parameters with the parameter engine.
void InstallCommonValues();

} // namespace New_ProgramModule
