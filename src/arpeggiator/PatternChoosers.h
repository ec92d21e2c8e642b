#pragma once

#include "app/RequestSlot.h"

#include <QString>

// The shift-pattern and velocity-pattern choosers (PatShiftEdit and
// PatVelEdit; open flags Declaration_Module::PatShiftEdit_win and
// PatVelEdit_win), as far as the arpeggiator opens them: ShowMe records the
// chooser's context code and hands the request to the window in the slot,
// which start-up fills. The window puts a picked pattern into the open
// arpeggiator panel's "Shift Pattern" (15) or "Velocity Pattern" (21) with
// PutValue (0, the current zone, number); the velocity chooser in program
// and multi mode, not in song mode.
struct PatternChooserRequest {
    int mode = 0;
    QString title;
};

namespace PatShiftEdit {

inline RequestSlot<PatternChooserRequest> Chooser;
// The arpeggiator's code: 9.
inline void ShowMe(int mode) { Chooser.open({mode, QStringLiteral("Shift Pattern Select")}); }

} // namespace PatShiftEdit

namespace PatVelEdit {

inline RequestSlot<PatternChooserRequest> Chooser;
// The arpeggiator's code: 10.
inline void ShowMe(int mode) { Chooser.open({mode, QStringLiteral("Velocity Pattern Select")}); }

} // namespace PatVelEdit
