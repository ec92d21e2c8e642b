/*
 * Holds the shared model objects, empty until other code fills them, and looks up stored programs.
 */
#include "app/Declaration_Module_Objects.h"

#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/NQ4Class.h"
#include "model/STCollection.h"

namespace Declaration_Module {

std::unique_ptr<NQ4Class> NQ4OBJ;
std::vector<std::unique_ptr<FXChainClass>> NQ4Chain;
std::unique_ptr<MasterClass> NQ4MASTER;

// The null test comes first because NQ4OBJ starts out empty.
const ObjProgramClass* StoredProgram(int number) { return NQ4OBJ ? NQ4OBJ->Program.find(number) : nullptr; }
std::unique_ptr<STCollection> TopKids;

} // namespace Declaration_Module
