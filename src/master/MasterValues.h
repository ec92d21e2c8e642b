#pragma once

class QvSVirPRGCont;

namespace New_MasterModule {

// The master family's value setter: the value text by Group (-1 the number;
// 31 to 34 the MIDI mode texts, 1, 3, 5, 7, 23 and 27 the setup texts of
// format Param; no text for the other groups). A global setting's value box
// (groups 31 to 34) shows the text of a value below its range as well, where
// every other control keeps what it showed.
void SetValueMST(QvSVirPRGCont& control, int channel, int layer);
// Registers the master family's value side with the parameter engine, and the
// multi's send texts with the effect parameter rows.
void InstallMasterValues();

} // namespace New_MasterModule
