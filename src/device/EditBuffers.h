#pragma once

#include <QByteArray>
#include <QList>

// Which channels' edit buffers in the keyboard hold edits that no stored
// program holds. The keyboard plays a channel's edit buffer, and a program
// change on the channel loads the stored program into it: whatever the user
// edited there and did not write is then gone. So every command that gives a
// channel a number again first asks about the channels this names.
//
// What counts is what went to the keyboard, whichever window or command sent
// it: a parameter message of a program page (common, layer, organ, algorithm)
// on the channel, and a program or layer-algorithm block sent into the
// channel's edit buffer (a file or library program played there among them).
// A program change on the channel (the keyboard loads what the number holds)
// leaves it without edits again.
namespace EditBuffers {

// The transport's reports of what it sends. Each gives the channel whose
// buffer holds edits from this send on (its first edit since it was given a
// program), whose views then mark it; -1 for none.
int SentParameter(int channel, int page);
int SentSysex(const QByteArray& message);
// The keyboard was told to load a stored program into the channel's buffer.
void Loaded(int channel);

// The keyboard stored the channel's buffer under a number (a program
// write): its edits are a stored program's now.
void Stored(int channel);

// Whether the channel's buffer holds edits no stored program holds.
bool Edited(int channel);

// The channel plays a copy of its own under its number, not what the
// editor's store holds there: its unwritten edits were kept when another
// program was written under the number, the program it wrote there was
// never read back into the store, the program it played was deleted, or its
// edited program bears another name than the store's program there
// (NQ4_Program_Setup_Module::Show_Edited_Program). Its button and the
// program display name that copy, marked as not the stored one. A program
// change on the channel (Loaded) ends it, and so does `own` false: the
// channel's edited program, shown anew, bears the name the store holds under
// its number.
void PlaysOwnCopy(int channel, bool own = true);
bool OwnCopy(int channel);

// Makes sends while it lives no edit of the user's: the editor itself gives
// an edit buffer what the store holds (a stored program's new name).
class NotAnEdit {
public:
    NotAnEdit();
    ~NotAnEdit();
    NotAnEdit(const NotAnEdit&) = delete;
    NotAnEdit& operator=(const NotAnEdit&) = delete;
};

// Forgets every edit: a fresh process.
void Reset();

} // namespace EditBuffers
