#pragma once

#include <QByteArray>

// Writing names and objects into the edited programs, the object store and
// the keyboard. Names are byte strings in the keyboard's encoding.
//
// Each operation below changes the editor's own copy. Sending the changed
// block to the keyboard (the edit buffer or the stored object) is done by the
// device message layer's senders, which these operations will call once they
// exist.
namespace Write_Module {

inline const char* NoObjectZeroMessage = "Cannot save object with ID# 0!";

// Names the program edited on channel (0 to 15) with the store-message form
// of the name (at most 16 bytes), kept in its 20-byte field.
void Change_ProgNameEdit(int channel, const QByteArray& name);

// Writes the name over the first 20 bytes of stored program number's image
// (bytes past the name are zero; a shorter image is extended). A number of 0
// or less changes nothing and says so.
void Change_ProgNameRom(int number, const QByteArray& name);

// The same for stored multi number, when it holds data.
void Change_SetupNameRom(int number, const QByteArray& name);

// Names layer of the program edited on the current channel
// (Declaration_Module::CUR_CHANNEL): the name cut or filled with zero bytes to
// 20. The channel given is the one the caller believes current; the current
// channel decides.
void Change_ProgLayerNameEdit(int channel, int layer, const QByteArray& name);

} // namespace Write_Module
