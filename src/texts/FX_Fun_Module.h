#pragma once

#include "main/Menu_Module_Items.h"
#include "texts/FX_Module.h"

#include <QList>
#include <QString>

// Value texts of effect box parameters, of the effects chain's common
// settings and of its modulation rows.
namespace FX_Fun_Module {

// The name of a modulation source (0 to 255): the control-source names, with
// the chain's own envelopes, functions and LFOs under names of their own;
// "MIDI nn" for an unnamed MIDI controller; empty for an unnamed number
// above 127, which a source list therefore leaves out.
QString FXF_ModControl(int source);

// The modulation sources as a menu of groups, each entry tagged with its
// source number; built anew for every showing, with no entry marked.
QList<Menu_Module::MenuItem> ModFXItems();
// Shows the source menu at (x, y) and gives the chosen source number, or 999
// when the menu is closed without a choice.
int PopMenuModFX(int x, int y);

// The text of one cell of a modulation row, by the cell's code: 501 the box
// ("NONE" for -1, "Box n:   " and the preset name of the edited chain's box
// n - 1 for 0 to 15, empty for any other number), 502 the parameter's name
// in the algorithm, 503 and 505 the adjust and depth as the parameter shows
// its values, 504 the source; any other code the decimal text.
QString Let_FXMOD_VALUELAB(int algorithm, int code, int displayType, int unitType, int value);

// The text of an effects chain's common LFO or ASR setting by the format code
// its control carries (86 to 100 and 103, as the layer's own ASR and LFO
// settings show them); any other code gives the decimal text.
QString Let_FXCOM_VALUELAB(int code, int value);

// Effect box value texts. Each takes a raw parameter value and gives its
// text, or the empty text for a value it has none for (a value list then
// leaves the value out). A masked number never carries a sign of its own: a
// text shows "-" only where its formatter says so, and the others show a
// negative value's magnitude. Several take the magnitude of a signed value
// from the dispatcher, which writes the "-" itself.

// Levels, mixes and plain scales.
QString FXF_DB(int value);         // whole decibels with their sign
QString FXF_PerCent(int value);    // "50%"
QString FXF_WetDry(int value);     // "100% Wet"
QString FXF_D500mS(int value);     // 4 ms steps, whole milliseconds
QString FXF_D5000mS(int value);    // 20 ms steps, whole milliseconds
QString FXF_25mS(int value);       // tenths of a millisecond
QString FXF_D20mS(int value);      // 0.2 ms steps, signed
QString FXF_RoomSize4m(int value); // 0.05 m steps
QString FXF_RoomSize16m(int value); // 0.2 m steps, 0 to 40 m
QString FXF_BMP(int value);        // beats per minute; 0 follows the clock

// Times in seconds and milliseconds, piecewise; the empty text past the end.
QString FXF_D100S(int value);   // 0.0 to 410.0 Sec
QString FXF_D100AS(int value);  // 0.0 to 288.0 Sec
QString FXF_2150sec(int value); // 0.00 Sec upward, without end
QString FXF_S200mS(int value);  // signed, up to 520.0 mS
QString FXF_R60S(int value);    // signed, two decimals, up to 560.00 mS
QString FXF_D22msd(int value);  // two decimals, without end
QString FXF_D230mS(int value);  // tenths upward, without end
QString FXF_D230dbs(int value); // the same scale in dB/s
QString FXF_D620mS(int value);  // whole milliseconds, fine steps, to 1560
QString FXF_D620AmS(int value); // whole milliseconds, coarse steps, to 7010
QString FXF_D720mS(int value);  // fine steps, to 1450.0 mS
QString FXF_D720AmS(int value); // coarse steps, to 4540.0 mS
QString FXF_D300DBS(int value); // the same scale in dB/s
QString FXF_300db(int value);   // dB/s, without end
QString FXF_R30inf(int value);  // reverb time without unit, 0.0 to 30.0, "INF"

// An effect's gain or level: -128 "OFF"; -127 to -96 whole decibels from
// -79 to -48; every other value half decibels ("-47.5 dB" ... "0.0 dB" ...
// "9.5 dB", "10.0 dB").
QString FXF_Gain(int value);

// Switches and word lists.
QString FXF_OffOn(int value);
QString FXF_LFOCfg(int value);
QString FXF_GateSC(int value);
QString FXF_LFOMode(int value);
QString FXF_LFOShape(int value);
QString FXF_VibChor(int value);
QString FXF_CabPst(int value);
QString FXF_FiltType(int value);

// Factors, frequencies, cents, phases, depths and ratios.
QString FXF_Scale1X(int value);
QString FXF_CT01_1(int value);
QString FXF_ScaleBy2X(int value);
QString FXF_ScaleBy5X(int value);
QString FXF_Scale01X(int value);
QString FXF_510Hz(int value);
QString FXF_1020ct(int value);
QString FXF_Phase360(int value);
QString FXF_180deg(int value);
QString FXF_Phase360A(int value);
QString FXF_L10Hz(int value);
QString FXF_10x(int value);
QString FXF_12x(int value);
QString FXF_34x(int value);
QString FXF_CT5(int value);
QString FXF_CT100100(int value);
QString FXF_LFODepth(int value);
QString FXF_DphB(int value);
QString FXF_CompRatio(int value);
QString FXF_CompRatioM(int value);
QString FXF_1000(int value);
QString FXF_CmpSCMidW(int value);
QString FXF_5400ct(int value);
QString FXF_294Hz(int value);
QString FXF_25088HZ(int value);
QString FXF_DphA(int value); // whole numbers and twelfths

// Room types, envelope shapes and delays in beats.
QString FXF_BoothGate(int value);
QString FXF_BoothLarge(int value);
QString FXF_RoomDelay(int value);
QString FXF_RoomDelay2(int value);
QString FXF_RevEnv(int value);
QString FXF_DlySel(int value);
QString FXF_DlyTime(int value);

} // namespace FX_Fun_Module
