#pragma once

#include "multi/SetupGroups.h"

// The riff page's table entries that other code names, the page's placement
// and the riff start and stop.
namespace New_SetupModule {

// Start and stop as bar, beat and fraction; they carry no message of their
// own and travel as a tick position.
inline constexpr int RiffStartBarId = 250;
inline constexpr int RiffStartBeatId = 251;
inline constexpr int RiffStartFractionId = 252;
inline constexpr int RiffStopBarId = 253;
inline constexpr int RiffStopBeatId = 254;
inline constexpr int RiffStopFractionId = 255;
inline constexpr int RiffActiveId = 257;
inline constexpr int RiffSongId = 260;
// The tempo mode (or fixed tempo x 100), its hundredths, and the fixed tempo
// in whole beats per minute, which goes out with the mode's address.
inline constexpr int RiffTempoId = 276;
inline constexpr int RiffTempoFractionId = 277;
inline constexpr int RiffTempoBpmId = 292;
// The positions in ticks (high halves) and the addresses of their low halves.
inline constexpr int RiffStartId = 281;
inline constexpr int RiffStartLowId = 282;
inline constexpr int RiffStopId = 285;
inline constexpr int RiffStopLowId = 286;
inline constexpr int RiffTickOffsetId = 291;

// Places the riff table's entries on the riff page; the page runs it when
// it opens.
void Initialize_QVSSTP_IF_riff();

// Stores the zone's riff start (or stop) given as bar (1 to 100), beat (1 to
// 4) and fraction (0 to 959) as a tick position, shows it on the riff page
// while that page is shown, and sends it as two zone parameter messages, the
// high and the low 13 bits. The start also sets the lowest stop bar: two bars
// after the start, at most the last bar. Nothing is stored, shown or sent
// for a zone the edited multi does not hold. Neither marks the multi changed.
void Change_Riff_Start(int zone, int bar, int beat, int fraction);
void Change_Riff_Stop(int zone, int bar, int beat, int fraction);

// An edit of one part of the start or stop (ids 250 to 255): the edited part
// takes the value, the other two are those of the zone's stored position
// (brought into their ranges), and the whole goes to Change_Riff_Start or
// Change_Riff_Stop. Any other id does nothing.
void Change_Riff_Part(int zone, int id, int value);

} // namespace New_SetupModule
