#pragma once

#include "app/RequestSlot.h"

#include <QString>

// The intonation table chooser (PatIntEdit; open flag
// Declaration_Module::PatIntEdit_win; no Edit-menu code of its own), as far
// as a program's intonation map and the master's intonation use it: ShowMe
// records the mode and the caller's family and hands the request to the
// window in the slot, which start-up fills; the window applies each pick
// with Choose.
namespace PatIntEdit {

struct Request {
    int mode = 0;   // DomX
    int family = 0; // ModeX
    QString title;
};
inline RequestSlot<Request> Chooser;

inline void ShowMe(int mode, int family)
{
    Chooser.open({mode, family, QStringLiteral("Intonation Select")});
}

// A table picked (0: "SELECT NONE ") for the last request: a program-common
// caller's entry 400 takes it through its PutValue road for the current
// channel, row 0; a master caller's entry 12 (the global intonation) on the
// master's road. Any other caller's pick is not applied here.
void Choose(int table);

} // namespace PatIntEdit
