#pragma once

#include "algorithm/AlgControl.h"

namespace Alg_Fun_Module {

// A DSP block's function code as the editor knows it: retired codes and the
// codes of functions the keyboard no longer offers become the code of a
// current function (60 where none replaces them); every other code comes
// back as it is.
int AlgFU(int functionCode);

} // namespace Alg_Fun_Module
