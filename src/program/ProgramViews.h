#pragma once

// What the widget-free code keeps for the program windows that have no hooks
// of their own.

#include "app/ViewSlot.h"

#include <QByteArray>

#include <functional>

// The layer window (LAYR; open flag Declaration_Module::LAYR_Win; Edit-menu
// code EditMenuCode::LayerEditor); it holds its envelope hooks while it is
// open.
namespace LAYRView {

// While set, the window's activation asks the keyboard for nothing: a layer
// file's open dialog sets it, so that closing the dialog does not fetch the
// layer the file is about to replace.
inline bool HoldRequest = false;

// The window's three envelope graphs: 0 the amp envelope ("EnvA", levels 0
// to 100), 1 and 2 envelopes 2 and 3 ("Env", levels -100 to 100 held as 0 to
// 200). A graph ignores a level outside its range.
enum EnvelopeGraph : int { AmpEnvelope = 0, Envelope2 = 1, Envelope3 = 2 };
struct EnvelopeHooks {
    // Time (x) or level (y) of a point (1 to 7) of a graph.
    std::function<void(int graph, int point, int time)> SetValueX;
    std::function<void(int graph, int point, int level)> SetValueY;
    // Redraws the graph's background picture, then paints its envelope.
    std::function<void(int graph)> ParEnvel;
    std::function<void(int graph)> PaintMe;
};
inline ViewSlot<EnvelopeHooks> Envelopes;

} // namespace LAYRView

// The program write dialog (WritePRG; open flag Write_Prog_ON; no Edit-menu
// code of its own); it holds its hook while it is open.
namespace WritePRGView {

// Open while the dialog shows.
inline bool Write_Prog_ON = false;

struct Hooks {
    // A program common block was shown: the dialog takes the name and the
    // two categories of the current channel's edited program.
    std::function<void(const QByteArray& name, int mainCategory, int subCategory)> Prog_Set;
    // The keyboard answered the program store the dialog sent (status 0
    // accepted, any other refused).
    std::function<void(int number, int status)> StoreAnswered;
    // The store's program under number changed: its row shows what the
    // store holds there now.
    std::function<void(int number)> ShowStored;
};
inline ViewSlot<Hooks> Slot;

} // namespace WritePRGView
