#pragma once

#include <QString>

// Names of control sources, layer function operators, LFO shapes and the
// destinations of a multi zone's physical controllers.
namespace NQ4_Labels_Module {

// A control source of a layer, a multi's effect override or an effect
// chain: its name, "MIDI nn" for an unnamed MIDI controller, empty above.
QString PEPModControl(int value);
// An input of a layer function: the control sources, some spelt out more
// widely, and the constants -0.99 to 0.99 held in 133 to 251.
QString PEPModFunControl(int value);
// The formula of a layer function's operator.
QString PEPFunFun(int value);
// The shape of a layer or effect LFO.
QString PEPLFOShape(int value);
// The destination of a zone controller. A MIDI controller shows the short
// description the channel's program gives it (channel 0 to 15), when it
// has one.
QString SEP_ModDestVP(int channel, int destination);

} // namespace NQ4_Labels_Module
