#pragma once

#include <vector>

class QvSVirPRGCont;

// The 23 arpeggiator parameters of a program (ParameterFamily::ProgramCommon)
// or of a multi zone (ParameterFamily::Multi): one set of controls of the
// arpeggiator group, indexed by parameter id, whose values live in
// Arp_Module::ARP_VAL.
namespace ArpParameters {

// Parameter ids the rest of the editor names.
inline constexpr int Beats = 1;
inline constexpr int Duration = 2;
inline constexpr int DurationMode = 3;
inline constexpr int DurationPattern = 4;
inline constexpr int KeyZoneHigh = 5;
inline constexpr int KeyZoneLow = 6;
inline constexpr int Latch = 7;
inline constexpr int LimitOption = 8;
inline constexpr int Mode = 9;
inline constexpr int NumberSteps = 10;
inline constexpr int PlayOrder = 11;
inline constexpr int ShiftAmount = 12;
inline constexpr int ShiftLimit = 13;
inline constexpr int ShiftMode = 14;
inline constexpr int ShiftPattern = 15;
inline constexpr int State = 16;
inline constexpr int Tempo = 17;
inline constexpr int Fraction = 18;
inline constexpr int Velocity = 19;
inline constexpr int FixedVelocity = 20;
inline constexpr int VelocityPattern = 21;
inline constexpr int ArpPreset = 22;
inline constexpr int SyncType = 23;

// Entries 0 to 50 exist; ids 1 to 23 are defined.
inline constexpr int ControlCount = 51;

// The values of "Mode".
inline constexpr int ModeOff = -1;
inline constexpr int ModeClassic = 0;
inline constexpr int ModeStepSequencer = 1;

// Message segments of a program's and of a zone's arpeggiator; "Arp Preset"
// lies in a segment of its own in each.
inline constexpr int ProgramSegment = 6;
inline constexpr int ZoneSegment = 5;

// Parameter numbers of the step sequencer's four step rows; the step is the
// message's instance.
inline constexpr int StepNoteParameter = 34;
inline constexpr int StepVelocityParameter = 35;
inline constexpr int StepDurationParameter = 36;
inline constexpr int StepBeatParameter = 37;

// Registers the arpeggiator with the parameter engine, then makes controls
// hold ControlCount fresh controls and defines ids 1 to 23 for the family, in
// the keyboard's definition order: caption, range, value-text
// format (Param), the arpeggiator group, and the segment, instance and
// parameter number of the parameter message. Every control is new, so range,
// family and address always match the family of this call; controls that
// already held ControlCount entries keep their addresses.
void Initialize_QVSPRG_ini_Arp(std::vector<QvSVirPRGCont>& controls, int family);

} // namespace ArpParameters
