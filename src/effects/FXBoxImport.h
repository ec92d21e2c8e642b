#pragma once

#include <QList>
#include <QString>

// What the box import window (WinCopyFXBox) shows and sends, apart from its
// widgets: one effect box of a stored FX chain goes into a box position of
// the chain being edited.
namespace FXBoxImport {

// The window's modes.
enum Mode : int {
    ImportAt = 33,    // an empty box is inserted at the box first
    ImportAfter = 34, // one is inserted after the box
    Paste = 35,       // the box's content is replaced
};

// The stored chains listed: numbers 1 to 2560.
inline constexpr int ListedChains = 2560;
inline constexpr int MaxBoxes = 16;

// The window's title in a mode; empty for a mode that keeps the layout's.
QString Title(int mode);
// The box position the window sends to: the box after it in mode 34, the
// box itself otherwise.
int Destination(int mode, int box);
// Before the window shows: modes 33 and 34 have the keyboard insert an empty
// box at the destination of the edited slot `slot` (nothing at 16 or more);
// mode 35 and any other do nothing.
void Prepare(int mode, int slot, int destination);

// A cell of the chain list: column 0 the number, column 1 the stored chain's
// name (empty when the keyboard holds none of that number), others empty.
QString GridCaption(int number, int column);

// One box of a stored chain as its button shows it: the name of its FX
// preset and its algorithm's category in capitals.
struct BoxFace {
    QString caption;
    QString type;
    bool operator==(const BoxFace&) const = default;
};
// The boxes of stored chain `number`; none for a chain without an image.
QList<BoxFace> BoxFaces(int number);

// Box `box` of stored chain `number` goes to position `destination` of the
// edited chain: its data, then the chain's base with the box's FX preset
// number and the modulation rows that pointed at that position reset. A
// chain or box that is not there sends nothing.
void SendBox(int number, int box, int destination);

} // namespace FXBoxImport
