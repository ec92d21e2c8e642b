#pragma once

#include <QByteArray>
#include <QString>

// Stores into the keyboard's user banks and renames, keeping the editor's own
// copies in step. Every store and rename goes out at once as one dump
// message; the empty-block builders only return their message, for the
// senders of whole programs to queue.
//
// Names are byte strings in the keyboard's encoding. The keyboard's names are
// ASCII: every byte above 7F in a name given here becomes a space (in the
// editor's copy and on the wire alike), so no name byte above 7F ever leaves.
// A store message carries at most 16 bytes of the name, filled with zero
// bytes to 18; name fields in blocks and images are 20 bytes, filled with
// zero bytes.
//
// Every store refuses a number below 1 with the message
// "Cannot save object with ID# 0!" and then sends and changes nothing.
namespace Write_Module {

inline const char* NoObjectZeroMessage = "Cannot save object with ID# 0!";

// Stores of one block into a stored object (source 32, index 0). The data is
// the block as the keyboard takes it, F7 included; the flag is not consulted.
// Common block (type 2, part 0, opcode 1): empty data sends nothing and says
// nothing, whatever the number.
void Write_ProgCom(int number, const QByteArray& data, bool flag);
// Info pages (part 4) and virtual parameter table (part 5), type 2, opcode 3:
// they precede the common block of the same program.
void Write_Prog_Info(int number, const QByteArray& block, bool flag);
void Write_Prog_VPS(int number, const QByteArray& block, bool flag);
// Multi base block (type 11, part 0, opcode 1): the stored multi of that
// number takes the block first. Empty data sends nothing once the number has
// passed.
void Write_SetupBase(int number, const QByteArray& data, bool flag);

// Stores an edit buffer into stored object number under name (opcode 17,
// part 0; 31 bytes in all): a program from the channel's edit buffer, the
// multi, and the effects chain of a chain slot, each recorded as LastStore.
// The chain store then leaves effects-box editing of the current slot and
// starts the open chain write dialog's request timer (WriteFX::Slot), which
// reads the stored chain back.
void Write_Prog_Obj(const QByteArray& name, int channel, int number);
void Write_Setup_Obj(const QByteArray& name, int number);

// The store last sent of an edit buffer under a user number (a program or
// the multi by Write_Prog_Obj and Write_Setup_Obj, an arpeggiator preset or
// an effects chain by their own stores) and how the keyboard answered it: its
// dump type, number and source, whether its answer is still owed, and the
// status it came with (0 accepted, any other a refusal). For settling a store
// left unanswered (StoreSettle) it keeps the name it sent (the 18-byte field)
// and what the editor's store held under the number when it went out.
struct StoreAnswer {
    int type = 0;
    int number = 0;
    int source = 0;
    bool owed = false;
    int status = 0;
    QByteArray name;
    QByteArray before;
};
inline StoreAnswer LastStore;
// Called by the receive engine for every status reply: a reply naming the
// owed store's type, number and source answers it, once. The write dialog
// waiting on a program or a multi store is told the answer.
void NoteStoreAnswer(int type, int number, int source, int status);
void Write_FXChain_Obj(const QByteArray& name, int number, int slot);

// Stores the algorithm of the channel's layer as stored algorithm number:
// the keyboard command, which the keyboard does not answer, so the stored
// algorithm is then asked for (StoreSettle::AskKeyboard; first the one it
// held, when the editor has no copy of it). Only when the keyboard now holds
// another algorithm there than before does the layer's algorithm number take
// it like an edit (which asks for the layer and its algorithm again), and
// true is returned; otherwise the layer keeps its algorithm and the user is
// told once.
bool Write_Alg_As(int channel, int layer, int number);

// Renames and category changes of the programs edited on a channel; each
// then sends the program's common block (or the layer) to the edit buffer.
void Change_ProgNameEdit(int channel, const QByteArray& name);
void Change_ProgCatMEdit(int channel, int category);
void Change_ProgCatSEdit(int channel, int subCategory);
void Change_ProgLayerNameEdit(int channel, int layer, const QByteArray& name);
// The edited multi keeps the name as given; its base block goes to the edit
// buffer.
void Change_SetupNameEdit(const QByteArray& name);
// The stored program's common block goes into its own number under the new
// name. The editor's store takes the name only once the keyboard has taken
// it; then every view that names the program shows it (the program list,
// the program display, the channel buttons, an open properties window), the
// channels that play it take it, and "Program 1029 renamed: Name" is said.
// A refusal is told with its reason and the old name kept everywhere; a
// block left unanswered is sent again, then settled by asking the keyboard
// what it holds there (only the new name found there counts as taken). Told
// at once and nothing sent: a number below 1, no port to the keyboard
// (PortWatch::RefuseWhileGone), a number whose program the editor has not
// received whole. A number the editor never read is asked of the keyboard
// first (StoreSettle::CheckBeforeRename): where it holds another program
// and the user says Yes, the block is that program's own, so that only its
// name changes, and the editor's copy becomes it once the keyboard has taken
// the name (the channels that play it are sent nothing then: the editor's
// side of them came from its copy). A number past the store does nothing.
void Change_ProgNameRom(int number, const QByteArray& name);
// Only a stored program that holds data takes the category; it is then sent
// whole into its own number through a new send queue.
void Change_ProgCatMRom(int number, int category);
// The stored multi's base block goes into its own number under the new
// name, as Change_ProgNameRom's common block: once the keyboard has taken
// it, the store and the multi list take the name and, when it is the
// current multi, the edited multi takes it too and its base block goes to
// the edit buffer, which shows it on the multi display and in the open multi
// editor. A multi the editor never received is told and nothing is sent;
// one it never read is asked of the keyboard first, as a program is.
void Change_SetupNameRom(int number, const QByteArray& name);
// Called by the receive engine for a status reply that answers no entry of
// a running send queue: a reply naming the dump type and number of a rename
// under way (source 32, part 0, index 0) answers the oldest such rename, and
// true is returned. Status 0 is the keyboard taking it; any other is told.
bool RenameAnswered(int type, int number, int source, int part, int index, int status);

// Empty blocks as complete messages, not sent: an empty layer (364 zero
// bytes) and an empty organ-mode block (106 zero bytes), each with F7, for a
// stored program (source 32, opcode 3) or a channel's edit buffer (number 0,
// the caller's opcode). Empty when a field does not fit its byte.
QByteArray Print_ZeroLayer(int number, int layer);
QByteArray Print_ZeroDW6(int number);
QByteArray Print_Edit_ZeroLayer(int channel, int layer, int opcode);
QByteArray Print_Edit_ZeroDW6(int channel, int opcode);

// The 4 bytes put in front of an info or virtual-parameter block before the
// two are packed: 0, 0, then the block's length as a 16-bit big-endian number.
QByteArray IPVP_Header(const QByteArray& block);

} // namespace Write_Module
