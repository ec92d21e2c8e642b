#pragma once

#include <memory>
#include <vector>

class FXChainClass;
class MasterClass;
class NQ4Class;
class ObjProgramClass;
class STCollection;

// The shared data objects of the editing state: the whole-keyboard store, the
// effects chains, the master and the organ morpher's top offspring (the chord
// table has a header of its own, app/Declaration_Module_Chord.h). Their
// classes are only named here, so a file that reads the selection or a flag
// (Declaration_Module.h) compiles without the model, and a file that reaches
// into an object includes that object's class. The objects are defined in
// Declaration_Module_Objects.cpp, where the classes are complete for their
// destruction at exit.
namespace Declaration_Module {

extern std::unique_ptr<NQ4Class> NQ4OBJ;
extern std::vector<std::unique_ptr<FXChainClass>> NQ4Chain;
// The effects chain held in a slot of NQ4Chain; null for a slot without one.
inline FXChainClass* ChainInSlot(int slot)
{
    return slot >= 0 && slot < int(NQ4Chain.size()) ? NQ4Chain[std::size_t(slot)].get() : nullptr;
}
// Stored program number of the whole-keyboard store; null when there is no
// store or no such number.
const ObjProgramClass* StoredProgram(int number);
extern std::unique_ptr<MasterClass> NQ4MASTER;
extern std::unique_ptr<STCollection> TopKids;

} // namespace Declaration_Module
