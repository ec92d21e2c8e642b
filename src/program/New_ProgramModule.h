#pragma once

#include "controls/QvSVirPRGCont.h"

#include <QByteArray>

#include <array>
#include <vector>

// The program-common, layer and organ-mode parameter tables, one parameter
// control per parameter id.
namespace New_ProgramModule {

// Controls exist for common ids 0..300 and 400..402; the other slots are
// empty (CommonEntry gives none).
inline std::vector<QvSVirPRGCont> QVSCOM; // 0..500
// Controls exist for layer ids 0..340 and the algorithm block slots
// 400..413 to 700..713 (LayerEntry), and for organ ids 0..100 (OrganEntry);
// the other slots are empty.
inline std::vector<QvSVirPRGCont> QVSLAY; // 0..1000
inline std::vector<QvSVirPRGCont> QVSDW6; // 0..300
// The control that Return, Enter and the arrow keys of a window go to, and
// whether it is armed for keyboard and wheel edits (see ArmedControl).
using ArmedControl::ACT_READY;
using ArmedControl::QVSACT;

// The organ-mode values of the program edited on each channel, by organ
// parameter id: 8 drawbar steps (1 nine steps, 0 continuous), 72..80 the
// nine drawbars, 9 key click, 12 leakage, 43..46 percussion on/off,
// harmonic, decay and volume, 68 speed control, 69 vibrato/chorus on/off,
// 70 vibrato/chorus selector.
inline std::array<std::array<int, 1001>, 16> PRG_DW6{};

// The nine-step drawbar position (0..8) of a value 0..127: steps are 14
// values wide, except step 6 (84..99); negative values give 0.
int Drawbar_8_Value_Get(int value);
// The value 0..127 of a nine-step drawbar position: steps 0 to 7 give 0, 21,
// 35, 49, 63, 77, 92 and 107, anything else 127. Get(Set(s)) is s for 0..8.
int Drawbar_8_Value_Set(int step);

// The values the tables show for each channel: program-common values by
// common id, and each layer's values by layer id. The display fills them
// from the edited program; nothing is sent.
inline std::array<std::array<int, 501>, 16> PRG_COM{};
inline std::array<std::array<std::array<int, 1001>, 33>, 16> PRG_LAY{};

// The stores' index ranges: a channel 0..15, a layer 0..32 (every edited
// program holds 33 layer objects), an id within its store.
inline bool ValidChannel(int channel) { return channel >= 0 && channel < int(PRG_COM.size()); }
inline bool ValidLayer(int layer) { return layer >= 0 && layer < int(PRG_LAY[0].size()); }
template <typename Store>
inline bool ValidId(const Store& store, int id)
{
    return id >= 0 && id < int(store.size());
}

// The setters store a value and recompute the limits that follow from it
// (New_ProgramModule_Limits.h); the change handlers write the stores
// directly, without these rules. A channel outside 0..15, a layer outside
// 0..32 or an id outside its store changes nothing.
//
// Common 100 ("Globals") shows the program-global ASR, LFO and function
// controls and hides the layer ones (1), or the reverse; 176 and 177 set the
// upper limit of the Aux sends 86 and 87: 120 for dB (0), 100 for % (1).
void PRG_COM_SET(int channel, int id, int value);
// Layer 76 ("Level") is copied to 302, the output panel's level; 7 ("Timbre
// Shift") sets the ranges of 2 and 218 (TimbreShiftLimits) and clamps a
// stored 218 into its range (an organ-mode program keeps 218's full range and
// value); 290 and 291 set the upper limit of the layer's Aux sends 278 and
// 279 as 176 and 177 do for the program.
void PRG_LAY_SET(int channel, int layer, int id, int value);
// The ranges of the transpose (2) and the coarse pitch (218) of a layer with
// that timbre shift: the layer record keeps the transpose less the shift and
// the coarse pitch plus it, each in a signed byte, so 2 takes shift - 128 to
// shift + 127 and 218 takes -128 - shift to 127 - shift (-128 to 127 in an
// organ-mode program). An edit of the shift sets them too, so that what the
// layer's controls offer is what the record can hold.
void TimbreShiftLimits(int channel, int layer, int timbreShift);
// Organ 8 ("Steps") sets the drawbars' upper limit: 8 in nine steps (1), 127
// continuous (0).
void PRG_DW6_SET(int channel, int id, int value);

// The appliers of a received program (New_ProgramModule_Appliers.cpp) copy
// its values into the channel's stores through the setters; they send
// nothing. APL_PrgCom also takes the layer table layout of the program's
// kind (Declaration_Module::DW6_MODE of the channel).
void APL_PrgCom(int channel, const std::array<int, 403>& values);
void APL_StdLayer(int channel, int layer, const std::array<int, 501>& values);
// The organ block: byte i carries organ id i.
void APL_DW6Layer(int channel, const QByteArray& block);
// The organ value a block byte stands for: switch 5 is on when its byte is
// not 255, switches 7 to 9 when it is 255; the level and transpose ids are
// signed bytes.
int DW6_Value(int id, int byte);
bool DW6_IsSigned(int id);

// The change handlers are in New_ProgramModule_Changes.h.

// Builds the program-common table: the program's own entries, the
// program-global ones the layer page shows, the effects entries in the
// standard layout, the extra parameters 400..402 and the hidden
// virtual-parameter rows 200..300 (row n is entry 200 + n); gives QVSACT a
// fresh control, seeds the channels' Aux send limits from entries 86 and 87
// and constructs the 16 virtual parameter tables. Runs in one go: nothing
// may reach the tables half built.
void Initialize_QVSCOM();
// The program-common entry of an id; none for an empty slot.
QvSVirPRGCont* CommonEntry(int id);
// Builds the layer table: controls at ids 0..340, 400..413, 500..513,
// 600..613 and 700..713 (the other slots stay empty), every entry in the
// standard layout, the algorithm blocks' MixP, and the limits of 218, 278
// and 279 seeded for layers 0..31 of every channel from their entries. Leaves
// the standard layout in force. Runs in one go, after Initialize_QVSCOM.
void Initialize_QVSLAY();
// The layer entry of an id; none for an empty slot.
QvSVirPRGCont* LayerEntry(int id);
// Builds the organ table: controls at ids 0..100 with the standard knob face
// (the other slots stay empty), the EQ, drawbar, miscellaneous and
// percussion entries, and every channel's drawbar limit from the drawbars'
// range. The tone wheel entries stay blank until the organ-mode layout is
// first taken. Runs in one go, after Initialize_QVSLAY.
void Initialize_QVSDW6();
// The organ entry of an id; none for an empty slot.
QvSVirPRGCont* OrganEntry(int id);

} // namespace New_ProgramModule
