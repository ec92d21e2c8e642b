/*
 * Defines the storage for the edited programs and the edited multi, both starting null.
 */
#include "main/Program_Banks_Module_Edited.h"

#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"

namespace Program_Banks_Module {

std::array<std::unique_ptr<NQ4ProgClass>, 16> NQ4EDIT;
std::unique_ptr<MultiClass> NQ4SET;

} // namespace Program_Banks_Module
