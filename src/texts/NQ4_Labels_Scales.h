#pragma once

#include <QString>

// Program and layer parameters that the keyboard stores as an index into a
// nonlinear scale: each function turns the index into the physical value and
// its unit. Indices outside a scale give the empty text or the scale's zero,
// as each function says.
namespace NQ4_Labels_Module {

// Layer minimum and maximum delay, seconds with three decimals ("0.050s").
QString PEP2MinMax(int value);
// Pitch key tracking in cents per key (-120 to 120).
QString PEP1KeyTrk(int value);
// Velocity tracking, pitch depth and pitch-bend range in cents (-123 to 123).
QString PEP1VelTrk(int value);
// Amp level key tracking, 0.02 dB per step.
QString PEPLevKeyTrk(int value);
// Portamento rate in keys per second (0 to 127).
QString PEPPORTO(int value);
// ASR and envelope segment times in seconds (0 to 255).
QString PEPASR(int value);
// LFO rate in hertz, or a tempo division for -1 to -4.
QString PEPLFOMinMax(int value);
// Envelope-control time factor (-43 to 43).
QString PEPEnvCntAdj(int value);
// Envelope-control impact, 0.2 dB per step.
QString PEPEnvDBAdj(int value);
// Envelope-control impact key tracking, 0.02 dB per step.
QString PEPEnvDBKey(int value);
// Pitch offset in hertz, 0.1 Hz per step (-100 to 100).
QString PEP_L10Hz(int value);

} // namespace NQ4_Labels_Module
