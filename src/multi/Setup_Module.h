#pragma once

#include <QString>

#include <functional>

class MultiClass;

namespace Setup_Module {

// The display text of a multi or master-effect value by format number:
// 1101 the clean chain text; 69 a send in percent and 116 a send in dB,
// both "PRG" for the program's own send; any other format the decimal text
// for now.
QString Let_Setup_Label(int format, int value);

// The value of a multi parameter of multi by group code, zone and parameter
// id. Reading the multi image by group belongs to the multi data model; until
// it installs its reader here every value reads 0.
inline std::function<int(const MultiClass& multi, int group, int zone, int id)> MultiParReader;
int r_MULTI_PAR_VALUE(const MultiClass* multi, int group, int zone, int id);

} // namespace Setup_Module
