#pragma once

#include "app/ViewSlot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The virtual parameter scan: one stored program per step, from the one after
// Menu_Module::test_PN, each program that holds data listed by its virtual
// parameter entries and shown in the program info window. The scan window
// (DebNewVP; no open flag, no Edit-menu code of its own) holds its hooks for
// as long as it exists and runs the steps from its timer.
namespace VPScan {

struct Hooks {
    // The scanned program's rows (PVP_Class::Debug's, six columns and the
    // value) in place of the earlier ones.
    std::function<void(const QList<QStringList>&)> ShowRows;
    // The comparison of the program's table with its list: the window's
    // title.
    std::function<void(const QString&)> ShowTitle;
};
inline ViewSlot<Hooks> Window;

// One step: the next program number, the program info window closed, and a
// program that holds data listed on the current channel's table, shown in
// the program info window and compared. An empty program changes nothing
// else. Returns whether a program is left for the next step: false once the
// last slot is scanned, and a step after that does nothing.
bool Step();

} // namespace VPScan
