#pragma once

#include <QString>

namespace Setup_Module {

// The display text of a multi or master-effect value by format number:
// 1101 the clean chain text; 69 a send in percent and 116 a send in dB,
// both "PRG" for the program's own send; any other format the decimal text
// for now.
QString Let_Setup_Label(int format, int value);

} // namespace Setup_Module
