#pragma once

#include <memory>

class NQ4Class;

// The keyboard's built-in algorithms and FX chains in a store of their own
// (of those two kinds only), against which the arrangement lists and the
// data-file loader tell built-in objects from user objects.
namespace ROM_Obj_Module {

// Null until Initialize_ROM_Obj first runs; then the built-in store for the
// rest of the run.
inline std::unique_ptr<NQ4Class> rom_OBJECT;
inline bool rom_OBJECT_intialized = false;

// Builds rom_OBJECT from the factory algorithms and FX chains, once per run:
// later calls leave it as it is.
void Initialize_ROM_Obj();

} // namespace ROM_Obj_Module
