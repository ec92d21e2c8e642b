#pragma once

#include "device/IOClass.h"

#include <memory>

// Object transfers: the slice sizes each way and the current engine.
namespace ObjectModule {

inline int Chunk_Size_IN = 2048;
inline int Chunk_Size_OUT = 1024;
// Shared, so that an engine still at work lives on when a new reception
// replaces it in the meantime.
inline std::shared_ptr<IOClass> I_O_I;
// The chain slot being edited.
inline int Cur_Chain = 0;

} // namespace ObjectModule
