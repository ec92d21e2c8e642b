#pragma once

#include <QByteArray>

// The appliers of a received program beyond those New_ProgramModule.h
// declares.
namespace New_ProgramModule {

// The organ block of an organ-mode program again, once its virtual
// parameter table has arrived: the 18 organ values the table carries (the
// drawbars, leakage, the percussion, speed and vibrato/chorus switches and
// selector, key click) come from the virtual-parameter controls (common
// entries 200 + n) of the block's channel's table instead of the block.
void APL_DW6Layer_VP(int channel, const QByteArray& block);

} // namespace New_ProgramModule
