#pragma once

#include <QString>

namespace Setup_Module {

// The display text of a multi or master-effect value by format number:
// 1101 the clean chain text; 69 a send in percent and 116 a send in dB,
// both "PRG" for the program's own send; any other format the decimal text
// for now.
QString Let_Setup_Label(int format, int value);

// The value menu of a multi parameter: every value first to last whose text
// for format is not empty. The chosen value, or 999 when nothing is chosen.
int PopMenuSetupPar(int format, int first, int last, int x, int y);

// The destination menu of zone controllers and switches: "OFF" (-1), then
// the destinations by their texts. The chosen code, or 999.
int PopMenuMultiDest(int x, int y);

} // namespace Setup_Module
