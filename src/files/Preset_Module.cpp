/*
 * Fills one kind of an object store from its factory text. The functions named for a kind pass
 * their type code and the store on to Load_Factory_Presets, except the samples one, which does
 * nothing. There the target is settled, the text is fetched by type and both go to LoadAll, which
 * does the reading.
 */
#include "files/Preset_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "files/FactoryData.h"
#include "files/Load_Obj_from_File_Module.h"
#include "model/NQ4Class.h"

namespace Preset_Module {

void Load_Factory_Presets(int type, NQ4Class* store)
{
    // A null argument means the shared store, which can be null as well; the check below then
    // returns before anything is dereferenced.
    NQ4Class* target = store ? store : Declaration_Module::NQ4OBJ.get();
    // Sample settings have no factory text; FX presets are read by the
    // start-up load itself, from the bank section of theirs.
    if (!target || type == TransferType::SampleSetting || type == TransferType::FXPreset)
        return;
    const QByteArray text = FactoryData::ForType(type);
    // A type without text ends here, so LoadAll never runs on an empty text and the target stays
    // as it was.
    if (text.isEmpty())
        return;
    Load_Obj_from_File_Module::LoadAll(type, *target, text);
}

void Load_Factory_Presets_Programs(NQ4Class* store) { Load_Factory_Presets(TransferType::Program, store); }
void Load_Factory_Presets_Setups(NQ4Class* store) { Load_Factory_Presets(TransferType::Multi, store); }
void Load_Factory_Presets_FXChains(NQ4Class* store) { Load_Factory_Presets(TransferType::FXChain, store); }
void Load_Factory_Presets_Songs(NQ4Class* store) { Load_Factory_Presets(TransferType::Song, store); }
void Load_Factory_Presets_Samples(NQ4Class*) {}
void Load_Factory_Presets_KeyMaps(NQ4Class* store) { Load_Factory_Presets(TransferType::KeyMap, store); }
void Load_Factory_Presets_Algs(NQ4Class* store) { Load_Factory_Presets(TransferType::Algorithm, store); }
void Load_Factory_Presets_PatVel(NQ4Class* store) { Load_Factory_Presets(TransferType::VelocityPattern, store); }
void Load_Factory_Presets_PatShift(NQ4Class* store) { Load_Factory_Presets(TransferType::ShiftPattern, store); }
void Load_Factory_Presets_Arp(NQ4Class* store) { Load_Factory_Presets(TransferType::ArpPreset, store); }
void Load_Factory_Presets_PatInt(NQ4Class* store) { Load_Factory_Presets(TransferType::IntonationTable, store); }

} // namespace Preset_Module
