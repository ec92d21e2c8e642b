#pragma once

#include <QByteArray>

// Edit-buffer sends: one whole block of an edited object goes at once to the
// keyboard's edit buffer (object number 0) as one dump message. Nothing is
// queued and nothing waits for the answer.
//
// Texts are blocks in their travelling form (packed, ending with F7; a common
// block or chain base led by its 20-byte name); an empty text makes the block
// from the local object where that is possible, and sends nothing otherwise.
// A mirrored block is handed to the receive engine as though the keyboard had
// sent it, so the edited object and its views follow by the usual path.
// A channel without an edited program, a layer outside 0 to 32, a box outside
// 0 to 15 or a slot without a chain (or above 127, which no byte can carry)
// sends nothing and changes nothing.
namespace Sent_Module {

// Program blocks (type 2, source = channel).
void Send_Edit_ProgCom(int channel, const QByteArray& text, int opcode, bool mirror);
// text is the unpacked layer record; always mirrored through the whole
// message, which re-applies the layer only for opcode 1.
void Send_Edit_Layer(int channel, int layer, const QByteArray& text, int opcode);
void Send_Edit_Prog_Info(int channel, const QByteArray& block, int opcode, bool flag);
void Send_Edit_Prog_VPS(int channel, const QByteArray& block, int opcode, bool flag);
// The arpeggiator block goes to index ArpIndex, where the keyboard reads it
// (it is asked for at index 0); mirrored, the whole message is handed to the
// receive engine. True when it went out.
inline constexpr int ArpIndex = 1;
bool Send_Edit_Prog_Arp(int channel, const QByteArray& block, int opcode, bool mirror);

// A layer's algorithm (type 5, source = channel, part 1, index = layer).
void Send_Edit_Alg(int channel, int layer, const QByteArray& text, int opcode, bool mirror);

// Effects blocks of the edited multi (type 11) and of the master (type 4).
void Send_Edit_SetupFX(const QByteArray& text, int opcode, bool mirror);
void Send_Edit_MasterFX(const QByteArray& text, int opcode, bool mirror);

// The effects chain being edited (type 13, source 0): base block (part 0),
// box (part 16 + box) and modulation-info block (part 4). The base and box
// sends make the slot the current one and keep the text in the chain.
void Send_Edit_FXBase(int slot, const QByteArray& text, int opcode, bool mirror);
void Send_Edit_FXChainBox(int slot, int box, const QByteArray& text, int opcode, bool mirror);
void Send_Edit_FXBase_Info(int slot, const QByteArray& text, int opcode, bool flag);
// Used when boxes are exchanged or a base block is pasted: the chain object
// is not told and nothing is mirrored. The base goes to the current slot and
// leaves it current; the box send makes the slot current.
void Send_Edit_FXBase_JS(int slot, const QByteArray& text, int opcode);
void Send_Edit_FXChainBox_JS(int slot, int box, const QByteArray& text, int opcode);

} // namespace Sent_Module
