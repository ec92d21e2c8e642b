#pragma once

#include <QString>

// Value texts of the master settings, the multi editor (zones, their
// physical controllers, drum pads, riffs, effects) and the arpeggiator.
namespace NQ4_Labels_Module {

// Master.
QString MSF_Destin(int value);
QString MSF_DigiOut(int value);
QString MSF_PressMap(int value);
QString MSF_VeloMap(int value);
// A tempo of whole beats per minute and hundredths, always with two
// decimals: 120 and 5 show "120.05".
QString TempoText(int beats, int hundredths);

// Multi zones.
QString SEP_Status(int value);
QString SEP_BankMode(int value);
QString SEP_NoteMap(int value);
QString SEP_VelCurve(int value);
QString SEP_InpCh(int value);
QString PEPFXOUT(int value);
QString SEP_FXChnRT(int value);

// Zone controllers.
QString SEP_RibNum(int value);
QString SEP_RibSec(int value);
QString SEP_SWType(int value);
QString SEP_Estate(int value);
QString SEP_EnEx(int value);

// Drum pads.
QString SEP_DrumPadMode(int value);
QString SEP_PadParam(int value);

// Riffs.
QString SEP_RSyncZone(int value);
QString SEP_RSyncType(int value);
QString SEP_RSrcTrack(int value);
QString SEP_RTempo(int value);
QString SEP_BMP(int value);

// Arpeggiator.
QString SEP_ArpBeat(int value);
QString SEP_ArpBeatsNew(int value);
QString SEP_ArpLimit(int value);
QString SEP_ArpLatch(int value);
QString SEP_ArpOrder(int value);
QString SEP_ArpSync(int value);
QString SEP_ArpVel(int value);

} // namespace NQ4_Labels_Module
