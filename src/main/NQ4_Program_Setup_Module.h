#pragma once

#include <QStringList>

namespace NQ4_Program_Setup_Module {

// The 128 layer category names, "Layer Category 1" onwards.
inline QStringList LayerCategoryNames;

// Creates the shared data objects: 501 effects chains, the whole-keyboard
// store, the 16 edited programs (current program 1 on every channel), the
// master and the edited multi (current multi 1), and the category names.
void InitializeNQ4Class();

} // namespace NQ4_Program_Setup_Module
