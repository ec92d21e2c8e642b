#pragma once

#include "controls/ValueLists.h"

class QvSVirPRGCont;

namespace New_SetupModule {

// The multi family's value setter: the value text is the number for Group
// -1, otherwise the setup texts of format Param; a switch button stops at its
// up face, a drawbar is not redrawn.
void SetValueSTP(QvSVirPRGCont& control, int channel, int layer);
// Registers the multi family's value side with the parameter engine, and the
// multi's send texts with the effect parameter rows.
void InstallMultiValues();

} // namespace New_SetupModule

namespace PanelValueLists {

// The values of the multi-page control at index x of its control array,
// with value-text format param. Sets MinX and MaxX from the control.
bool MakeMultiList(ValueList& list, int x, int min, int max, int param);

} // namespace PanelValueLists
