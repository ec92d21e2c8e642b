#pragma once

#include "model/NQ4ProgClass.h"
#include "model/StoredProgramImage.h"
#include "texts/NQ4_Labels_Objects.h"
#include "texts/NQ4_Labels_Scales.h"
#include "texts/NQ4_Labels_Words.h"

#include <QString>

#include <array>

// Layer editing state shared by the layer windows and commands.
namespace Layer_Module {

inline constexpr int LayerSlots = NQ4ProgClass::LayerSlots;

// Layers 0..31 can be soloed and muted: the commands name the layer in one
// byte and a program has at most 32 layers.
inline constexpr int FlaggedLayers = ProgramImage::MaxLayers;

// Each layer's solo and mute state as the editor last set them, by channel
// (0..15) and layer. Only SoloLayer and MuteLayer write them; the layer
// windows read them when they come up.
inline std::array<std::array<bool, FlaggedLayers>, 16> SoloL_ON{};
inline std::array<std::array<bool, FlaggedLayers>, 16> MuteL_ON{};

// The layer the layer editor shows of the program edited on channel when
// layer is asked for: that layer while the program has it, else the
// program's last one (the editor was left on a layer of a program with more
// layers), never below the first. While the editor knows no layer of the
// program (its count is 0), and for a channel outside 0..15, the layer asked
// for stands.
int LayerOfProgram(int channel, int layer);

// The keyboard solos and mutes layers itself on two short commands. These go
// out at once, also while Declaration_Module::GONOT is set: they change what
// sounds, never a stored value. A channel outside 0..15, a layer outside
// 0..31 or a state or kind that does not fit a data byte does nothing at all
// (no flag changes, nothing is sent).

// At most one layer of a channel is soloed: every solo flag of the channel is
// cleared, then the layer's flag takes the state (1 soloed, 0 none soloed),
// the open program common page's strip, layer mixer and layer array show it,
// and the solo command goes out.
void SoloLayer(int channel, int layer, int state);
// Kind 0 clears every mute flag of the channel, 1 the layer's, 2 sets the
// layer's; any other kind changes no flag. The open program common page's
// strip shows it; every kind then sends the mute command with the kind
// unchanged.
void MuteLayer(int channel, int layer, int kind);
// Header, 22h, channel, layer, state, F7.
void COM_SoloLayer(int channel, int layer, int state);
// Header, 21h, channel, layer, kind, F7.
void COM_MuteLayer(int channel, int layer, int kind);

// Value texts. An empty text marks a value the parameter does not have:
// stepping passes over it and value lists leave it out. Nothing is cached,
// so a text follows the last edit and the last received object, and no value
// text ever fails: a key map or song number the store holds nothing for shows
// as its number and one blank.

// The display text of a layer parameter value by layer parameter id. Id 1277
// is the list form of the insert chain (277); an id without a rule of its own
// shows the value in decimal. The channel and layer matter only to the effect
// sends 278 and 279, whose unit (dB or percent) the layer's parameters 290
// and 291 choose in the value store.
QString Let_Layer_Label(int channel, int layer, int id, int value);

// The same texts for a layer of the current channel's edited program, for
// the knob and slider controls: the send units come from that program's layer
// itself, and there is no list form, so 1277 and an id without a rule give the
// empty text.
QString Let_Layer_LabelX(int layer, int id, int value);

// The display text of a program-common value by parameter id. Ids 1008, 1084,
// 1096 and 1108 are the list forms of the song (8) and the three effects
// chains (84, 96, 108); the program's modulation inputs borrow the layer texts
// of their layer counterparts; the channel matters only to the aux sends 86
// and 87, whose unit the program's parameters 176 and 177 choose.
QString Let_PrgCommon_Label(int channel, int id, int value);

} // namespace Layer_Module
