#pragma once

#include <cstddef>

// Parameter family codes (a control's DomainType) and the group codes that
// matter beyond one table. A header of their own, so that the value stores
// read them without the parameter control.
namespace ParameterFamily {
inline constexpr int ProgramCommon = 701;
// The effect modulation window: modulation rows and function, LFO and ASR
// settings.
inline constexpr int EffectsModulation = 703;
// A parameter of an effect box.
inline constexpr int EffectBox = 705;
inline constexpr int OrganMode = 707;
inline constexpr int Layer = 709;
inline constexpr int Master = 711;
inline constexpr int Multi = 713;
inline constexpr int VirtualParameter = 799;

// Group codes that matter beyond one table. Where a family's registration
// routes a group's actions apart, the group's code is also the code its
// handlers are installed under.
// The arpeggiator of a program (701) or of a multi zone (713).
inline constexpr int ArpeggiatorGroup = 470;
// The program's extra parameters (701).
inline constexpr int ExtraGroup = 480;
// Algorithm-block modulation entries of a layer (709).
inline constexpr int AlgorithmModulationGroup = 379;
// With layer parameter 277: the layer's insert effects chain; its menu is the
// effects chain chooser.
inline constexpr int InsertChainGroup = 363;
inline constexpr int InsertChainId = 277;
// The zone page's entries of a multi (713): the settings of one zone that
// the edited multi keeps in the zone's common block and around its program.
inline constexpr int ZoneGroup = 43;
// With multi parameter 93: a zone's program; its menu is the program chooser.
inline constexpr int ZoneProgramGroup = ZoneGroup;
inline constexpr int ZoneProgramId = 93;

// Entry index of a family's value store; 0 for an index outside it.
template <typename Values>
int EntryOr0(const Values& values, int index)
{
    return index >= 0 && index < int(values.size()) ? int(values[std::size_t(index)]) : 0;
}
} // namespace ParameterFamily
