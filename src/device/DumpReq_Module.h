#pragma once

// Dump requests: one 13-byte message asking the keyboard for one block, sent
// at once; the answer comes back through the receive engine. A number of 0
// names the edit buffer; any other number the stored object, whatever the
// channel and slot arguments say.
namespace DumpReq_Module {

// Header, type, number div 128, number mod 128, source, part, index, opcode 0,
// F7. Sends nothing when a field does not fit its byte.
void Dump_Request(int number, int type, int source, int part, int index);

// The replies the editor waits for. Every request sent is kept, by object
// type and number, until a reply for that object comes: the receive engine
// takes it off with TakeReply, which says whether the reply answers a
// request. A reply nobody asked for (the keyboard sends its edit buffers of
// its own accord after an edit on its panel) is still stored, but reports
// nothing and starts nothing. The oldest requests are forgotten once many are
// owed (a keyboard that answers none of them).
bool TakeReply(int type, int number);
// Nothing is owed any more (a test starting afresh, or a new connection).
void ForgetRequests();
// A place in the run of requests sent: the requests sent after it are the
// ones ForgetSince takes back. A reception that gives up on the keyboard
// takes back what it asked, so that an answer still on its way comes as one
// nobody asked for.
unsigned long long RequestMark();
void ForgetSince(unsigned long long mark);
// A wait that heard nothing asks once more: every request sent after the
// mark whose reply is still owed goes out again as it went, owed beside the
// first. False when none was owed.
bool AskAgainSince(unsigned long long mark);
// Whether a reply for this block (type, number, part and index) is the
// second answer to a request of an earlier step: such a request sent at or
// before the mark is still owed, and none sent after it.
bool AnswersEarlierAsk(unsigned long long mark, int type, int number, int part, int index);

// The two 7-bit bytes of an object number: number div 128 and number mod 128.
int GET_BANK_N(int number);
int GET_PROG_N(int number);

// Program blocks (type 2): source 32 for a stored program, else the channel.
void ASK_PROGRAM_COMM(int number, int channel);
void ASK_PROGRAM_LAYER(int number, int channel, int layer);
void ASK_PROGRAM_DW6(int number, int channel);
void ASK_SUMMARY_PROGRAM(int number, int channel);
void ASK_PROGRAM_INFO(int number, int channel);
void ASK_PROGRAM_VPT(int number, int channel);
void ASK_PROGRAM_ARP(int number, int channel);
void ASK_PROGRAM_EXTRA(int number, int channel);

// Master blocks (type 4, number 0, source 0).
void ASK_MASTER_MIDI();
void ASK_MASTER_FX();
void ASK_MASTER_EDIT();
void ASK_MASTER_VOLP();
void ASK_MASTER_MESS();

// Type 5: a stored algorithm (part 0), or the algorithm of a layer of the
// channel's edit buffer (number 0, part 1, index = the layer).
void ASK_ALG(int number, int channel, int layer);

// Multi blocks (type 11): source 32 for a stored multi, else 0.
void ASK_SETUP_BASE(int number);
void ASK_SETUP_FX(int number);
void ASK_SETUP_ZONE(int number, int zone);
// Zone summary. -1 sends nothing; a stored multi is first shown from the local
// store in the main window's zone strip, so the strip is filled at once and
// the keyboard's answer refreshes it later.
void ASK_SUMMARY_SETUP(int number);

// An effect preset block (type 12, source 0); nothing when number < 1.
void ASK_FX_PRESET(int number, int part, int index);

// Effects-chain blocks (type 13): the stored chain (source 32, index 0), or the
// chain slot of the channel's edit buffer (source = channel, index = slot).
void ASK_FX_CHAIN(int number, int channel, int slot);
void ASK_FX_VP(int number, int channel, int slot);
void ASK_FX_CHAINBOX(int number, int channel, int box, int slot);

// Fetch one whole stored object through the object-transfer engine with the
// progress window (M_BAR_PN::ShowRecR with the code, -1, 0, 0 and the
// number) and return when the window closes. Nothing when number < 1.
void ASK_ROM_PROGRAM(int number);
void ASK_ROM_SETUP(int number);
void ASK_ROM_ARP(int number);
void ASK_ROM_FXCHAIN(int number);
void ASK_ROM_ALG(int number);
// Reads stored effects chain `number` back into the object store with the
// controls the chain write dialog lends (WriteFX): its status line shows
// "Receiving FX Chain...", and the end of the reception fires its close
// timer. Returns at once; nothing when number < 1.
void ASK_ROM_FXCHAIN_WRITE(int number);

// Asks the keyboard to store its master settings: type 4, number 0, opcode 17,
// no data.
void WRITE_MASTER();

} // namespace DumpReq_Module
