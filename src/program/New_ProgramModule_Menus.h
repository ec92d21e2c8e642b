#pragma once

#include <QPoint>

#include <functional>

// What a click on the value box of a program-common, layer or organ-mode
// parameter does, and what the end of a drag on an envelope control shows.
namespace New_ProgramModule {

// The pointer's position on the screen; the desktop installs it at start-up.
// Unset, menus open at (0, 0) plus their shifts.
inline std::function<QPoint()> PointerPosition;
// Where a parameter's menu opens: the pointer's position shifted by dx and
// dy (to the clicked value's lower left).
inline QPoint MenuPlace(int dx, int dy) { return (PointerPosition ? PointerPosition() : QPoint()) + QPoint(dx, dy); }

// The value-box clicks of the three tables. dx and dy shift the pointer's
// position to the lower-left corner of the clicked value field, where a value
// menu opens. Each decides by the stored value and the entry's range and id:
// a two-valued switch flips, a three-valued program-common switch steps
// 0, 1, 2, 0, a parameter naming a stored object opens its chooser, anything
// else opens a value menu; a chosen value takes the entry's PutValue road
// like any edit, a closed menu changes nothing. Calls outside the tables or
// the stores do nothing. Every menu and chooser is given the current layer.
void PCMN_ShowMenu(int channel, int id, int dx, int dy);
void LAYR_ShowMenu(int channel, int layer, int id, int dx, int dy);
void DW6L_ShowMenu(int channel, int id, int dx, int dy);
// The click on a layer's insert chain (entry 277): the effects chain chooser
// opens for that layer of the channel, on the chain the layer holds; the
// chain taken there is the layer's.
void LAYR_ShowInsertChain(int channel, int layer);

// The end of a drag on a layer control: an envelope time or level moves the
// matching point of the layer window's envelope graph, which is redrawn.
void LAYR_Par_MouseUp(int channel, int layer, int id, int value);

// Installs the handlers above: the ShowMenu handlers of families 701, 709
// and 707 and of the layer's insert chain group, and the MouseUp handler of
// family 709.
void InstallMenuHandlers();

} // namespace New_ProgramModule
