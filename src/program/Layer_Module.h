#pragma once

#include "app/Declaration_Module.h"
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

// The keyboard solos and mutes layers itself on two short commands. These go
// out at once, also while Declaration_Module::GONOT is set: they change what
// sounds, never a stored value. A channel outside 0..15, a layer outside
// 0..31 or a state or kind that does not fit a data byte does nothing at all
// (no flag changes, nothing is sent).

// At most one layer of a channel is soloed: every solo flag of the channel is
// cleared, then the layer's flag takes the state (1 soloed, 0 none soloed),
// and the solo command goes out.
void SoloLayer(int channel, int layer, int state);
// Kind 0 clears every mute flag of the channel, 1 the layer's, 2 sets the
// layer's; any other kind changes no flag. Every kind then sends the mute
// command with the kind unchanged.
void MuteLayer(int channel, int layer, int kind);
// Header, 22h, channel, layer, state, F7.
void COM_SoloLayer(int channel, int layer, int state);
// Header, 21h, channel, layer, kind, F7.
void COM_MuteLayer(int channel, int layer, int kind);

// The display text of a layer parameter value by format number (normally the
// layer parameter id): envelope and ASR times and levels have their scales,
// format 1277 is the clean insert-chain text (no text for a chain that is not
// stored); every other format shows the value in decimal for now.
inline QString Let_Layer_Label(int /*channel*/, int /*layer*/, int format, int value)
{
    if ((format >= 28 && format <= 34) || (format >= 44 && format <= 50) || (format >= 60 && format <= 66)
        || (format >= 88 && format <= 90) || (format >= 93 && format <= 95))
        return NQ4_Labels_Module::PEPASR(value);
    if ((format >= 35 && format <= 40) || (format >= 51 && format <= 57) || (format >= 67 && format <= 73)
        || format == 144)
        return NQ4_Labels_Module::PEPPERCENT(value);
    if (format == 1277)
        return NQ4_Labels_Module::PEPINSERTclean(value);
    return QString::number(value);
}

// The display text of a value of a layer parameter of one layer of the
// edited channel's program.
inline QString Let_Layer_LabelX(int layer, int id, int value)
{
    return Let_Layer_Label(Declaration_Module::CUR_CHANNEL, layer, id, value);
}

// The display text of a program-common value by parameter id. Ids 1008,
// 1084, 1096 and 1108 are the clean song and chain texts of the program's
// song and effects chains (no text for an object that is not stored); every
// other id shows the value in decimal for now.
inline QString Let_PrgCommon_Label(int /*channel*/, int id, int value)
{
    if (id == 1008)
        return NQ4_Labels_Module::PEPSONGNAMEclean(value);
    if (id == 1084 || id == 1096 || id == 1108)
        return NQ4_Labels_Module::PEPFXCHAINclean(value);
    return QString::number(value);
}

} // namespace Layer_Module
