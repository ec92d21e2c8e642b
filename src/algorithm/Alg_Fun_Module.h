#pragma once

#include "algorithm/AlgControl.h"
#include "main/Menu_Module_Items.h"

#include <QList>

namespace Alg_Fun_Module {

// A DSP block's function code as the editor knows it: retired codes and the
// codes of functions the keyboard no longer offers become the code of a
// current function (60 where none replaces them); every other code comes
// back as it is.
int AlgFU(int functionCode);

// The DSP functions that block `block` (0 to 3) of the current layer's
// algorithm can hold, each tagged with its function code. Empty until the
// editor knows the keyboard's function catalogue.
QList<Menu_Module::MenuItem> BlockFunctionItems(int block);

// Offers at the screen point "NONE", a separator and the functions block
// `block` can hold. A block that can hold none shows no menu.
void PopMenuAlgFun(int block, int x, int y);

} // namespace Alg_Fun_Module
