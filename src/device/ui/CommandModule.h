#pragma once

#include <QString>

class QvsGridControl;

// Commands that request data and open the editors.
namespace CommandModule {

void Edit_Program(int channel, bool show);
void Edit_Layer(int channel, int layer, bool show);
void Edit_Setup(bool show);

// Lists in grid the stored objects of a kind that hold data: one row per
// number 1..2560 whose object is not empty, in number order, or ordered by
// name (letter case ignored, equal names by number) when sorted is true; the
// grid then shows them in list mode under heading. It yields to the event loop
// after every number; returns false, leaving the grid as it was, when the grid
// went away or another row set was loaded into it meanwhile. Kinds served so
// far: 112 (songs).
bool FillList_Object(int kind, QvsGridControl& grid, const QString& heading, bool sorted);

} // namespace CommandModule
