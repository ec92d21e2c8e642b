#pragma once

class NQ4Class;

// Fills one kind of an object store from the kind's factory text: the
// start-up load's stand-in for a data file that is missing or empty. Each
// reads into the whole-keyboard store, or into the given one; a number the
// factory text holds no record for keeps its object.
namespace Preset_Module {

void Load_Factory_Presets_Programs(NQ4Class* store = nullptr);
void Load_Factory_Presets_Setups(NQ4Class* store = nullptr);
void Load_Factory_Presets_FXChains(NQ4Class* store = nullptr);
void Load_Factory_Presets_Songs(NQ4Class* store = nullptr);
// There are no factory sample settings: does nothing.
void Load_Factory_Presets_Samples(NQ4Class* store = nullptr);
void Load_Factory_Presets_KeyMaps(NQ4Class* store = nullptr);
void Load_Factory_Presets_Algs(NQ4Class* store = nullptr);
void Load_Factory_Presets_PatVel(NQ4Class* store = nullptr);
void Load_Factory_Presets_PatShift(NQ4Class* store = nullptr);
void Load_Factory_Presets_Arp(NQ4Class* store = nullptr);
void Load_Factory_Presets_PatInt(NQ4Class* store = nullptr);

// The operation of an object type code; nothing for a type without one.
void Load_Factory_Presets(int type, NQ4Class* store = nullptr);

} // namespace Preset_Module
