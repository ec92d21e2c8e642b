#pragma once

#include "app/RequestSlot.h"

#include <QByteArray>
#include <QString>

class NQ4Class;

// The arpeggiator copy window (ArpLibWindow, named "ArpLib"; open flag
// Arp_Module::ArpLib_on) as the rest of the editor reaches it, and the copy
// it makes: the arpeggiator of a stored program goes to the edit buffer of
// the program on the current channel at once, and the editor takes the very
// message it sent as though the keyboard had sent it back, so the edited
// program holds the copy without asking the keyboard.
namespace ArpLib {

// Shows the window (ShowMe); start-up installs the window's opener.
struct Request {};
inline RequestSlot<Request> Opener;
inline void ShowMe() { Opener.open({}); }

// The programs the window lists: numbers 1 to LastProgram.
inline constexpr int LastProgram = 2048;
// A stored arpeggiator block shorter than this holds no settings to copy.
inline constexpr int ShortestBlock = 10;

// A cell of the window's list for program number: column 0 the number,
// column 1 the program's name, column 2 its arpeggiator type ("CLASSIC",
// "STEP SEQ  " and the step count); empty for any other column, for an
// empty program and for a number outside 1 to LastProgram.
QString CellText(const NQ4Class* store, int number, int column);

// Copies the arpeggiator of stored program number: its block goes to the
// edit buffer of Declaration_Module::CUR_CHANNEL as one dump message (type
// 2, part 6, index 1, opcode 1) and into the edited program of that channel.
// While the edited arpeggiator's "State" is 1 (Arp_Module::ARP_VAL), the
// copy goes switched on (block byte 6 = 1); otherwise as stored. A number
// outside 1 to LastProgram, or a program whose block is shorter than
// ShortestBlock, sends and changes nothing. True when the copy went out.
bool SelectObject(int number);

// A status reply of the keyboard (the receive engine's reply block). The
// keyboard's answer to the copy on its way ends the wait for it; when it
// refuses the copy, the edited program takes back the arpeggiator it held
// before (by the same road the copy came in), the user is told once, and
// the reply counts as taken: true. False for every other reply, an
// acknowledgement of the copy among them.
bool TakeAnswer(const QByteArray& block);
// The copy waits for the keyboard's answer.
bool Waiting();
// Forgets the copy on its way (a new keyboard connection, a test).
void Forget();

// The message a refusal shows.
QString RefusalText(int number, int channel);

} // namespace ArpLib
