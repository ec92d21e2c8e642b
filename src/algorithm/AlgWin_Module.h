#pragma once

#include <QByteArray>

#include <array>

class AlgDiagram;

// What the algorithm window does with the keyboard, without widgets: every
// command and request goes to the channel and layer current at the moment
// (Declaration_Module::CUR_CHANNEL and CUR_LAYER), and the keyboard's reply
// decides what the window then shows.
namespace AlgWin_Module {

// The keyboard starts and ends algorithm editing of the layer.
void Enter();
void Leave();
// The window became active: the next parameter message sends its whole
// address, and the layer's edited algorithm is asked for.
void Activated();
// Asks for the layer and for its edited algorithm.
void GETdump();

// Connections are numbered 0 to 4 for the first input of blocks 0 to 3 and
// the first output, 5 to 9 for the second ones.
constexpr int SecondInput = 5;
// A connection slider moved from `old` to `value`: one step towards the new
// value however far it moved (none when it did not move), then the request
// for the algorithm.
void SendConnectionStep(int connection, int old, int value);

enum class Switch { Inputs, Outputs, OutputMode };
// A switch changed to value (0 or 1): the block's input or output count
// steps up (1) or down (0), or the output mode is set; then the request.
void SendSwitch(Switch kind, int block, int value);

// The largest connection number each connection slider reaches, index 0 to
// 4 as the blocks' inputs and the outputs: 1 for the first block, which
// only takes the algorithm's inputs; after it each block adds its outputs
// (one, or two when its output count is 1) for the inputs behind it, the
// blocks merged into a wider one adding none.
std::array<int, 5> ConnectionMaxima(const AlgDiagram& diagram);

// ---- Block patterns ---------------------------------------------------------

constexpr int Patterns = 8;
// The built-in algorithm of block pattern 0 to 7 as a 24-byte record: each
// block fed from the block before it (the first from the algorithm's middle
// input), the outputs from the last block; with two outputs (the S set) the
// output mode is 1 and the last block gives both outputs, else (the N set)
// the output mode is 0.
QByteArray PatternRecord(int pattern, bool twoOutputs);
// Its template text, as the algorithm files and clipboard hold an
// algorithm: "Alg**Data>", "0000", the record as it travels, "<Alg**Data".
// Empty for another pattern.
QByteArray PatternTemplate(int pattern, bool twoOutputs);
// Sends the algorithm a template holds as the layer's edited algorithm,
// mirrored so that the window shows it at once. A template that holds no
// algorithm sends the layer's current one.
void SendTemplate(const QByteArray& text);
// The template of the pattern in the set the shown output mode picks.
void SendBlockPattern(int pattern);

} // namespace AlgWin_Module
