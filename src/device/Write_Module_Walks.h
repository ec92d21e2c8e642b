#pragma once

#include <QStringList>

class NQ4Class;

// The progress a dependency walk shows: the data-file loader hands its
// progress bar in through this, so the walk stays free of widgets.
class WalkProgress {
public:
    virtual ~WalkProgress() = default;
    virtual void setVisible(bool visible) = 0;
    // Redraws only when visible and the value differs from the last drawn.
    virtual void SetValue(int value) = 0;
};

// Sending and listing multis or programs of a store (a loaded data file's)
// together with what they use: a multi its zones' programs, a program its FX
// chains and user algorithms. The walk visits multis or programs 1 to 2048,
// one progress step per number; an object without image is skipped with
// everything it would lead to, and so is a dependency number outside its
// bank (zone programs 0 to 2048, algorithms 1025 to 2560), so the walk always
// reaches its end: the bar is hidden and a queue started.
namespace Write_Module {

// Queues each multi, then for each of its zones (at most 16) the zone's
// program with its chains and algorithms; with skipEqual an object equal to
// the keyboard's copy is not queued but still leads on to what it uses.
// Starts the queue in the transmit window.
void SpoolSetup_ALL_obj(NQ4Class& store, WalkProgress* bar, bool skipEqual);

// The same walk as lines: "SET 0003 name", then each zone program's lines as
// the program listing gives them, once per zone that plays it.
QStringList DisplaylSetup_ALL_obj(NQ4Class& store, WalkProgress* bar);

// Queues each program, then its chains in list order, then its algorithms;
// with skipEqual an object equal to the keyboard's copy is not queued but
// still leads on to what it uses. Repaints the program grid once at the end
// and starts the queue in the transmit window.
void SpoolProgram_ALL_obj(NQ4Class& store, WalkProgress* bar, bool skipEqual);

// The same walk as lines: "PRG 0007 name", "FXC 0200 name", "Alg ID# 1100";
// every use of an object gives its line.
QStringList DisplayProgram_ALL_obj(NQ4Class& store, WalkProgress* bar);

} // namespace Write_Module
