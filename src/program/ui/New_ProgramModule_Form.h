#pragma once

#include <QPointer>
#include <QWidget>

namespace New_ProgramModule {

// The editor window activated last; unset until the first editor window is
// activated. The value pop-up brings it back to the front after it hides.
// Only windows read it, so it lives beside them.
inline QPointer<QWidget> Cur_Form;

} // namespace New_ProgramModule
