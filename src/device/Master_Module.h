#pragma once


// Keyboard commands: the keyboard acts at once on each, nothing is queued and
// no reply is awaited. Program, multi, channel and effects-chain commands are
// system-exclusive messages (header, command code, one byte per field, F7);
// the algorithm-editing commands and the mode switch are parameter messages
// on pages 11 and 12, which are reserved for commands.
namespace Master_Module {

// Highest stored multi the whole-keyboard store holds.
inline constexpr int LastMulti = 5120;

// Records number as the channel's program and tells the keyboard to select it:
// header, 0x20, channel, number div 128, number mod 128, F7; on the current
// channel the main window then shows it, and says it unless spoken is false
// (for a caller that says the program its own way). A channel outside 0 to
// 15 or a number outside 0 to 16383 does nothing at all.
void COM_ChangeProgram(int channel, int number, bool spoken = true);
// The same without its last step: the main window is not told; false when
// nothing was done. For a program just stored under the number a channel
// already plays, which the channel takes from the keyboard's bank only when
// it is selected again.
bool COM_SelectProgram(int channel, int number);
// Records number as the current multi and tells the keyboard to select it:
// header, 0x11, number div 128, number mod 128, F7; then the stored multi of
// that number, when it holds data, becomes the multi being edited. A number
// outside 0 to 5120 does nothing at all.
void COM_ChangeSetup(int number);
// The same without its last step: the multi being edited stays as it is.
// For a multi just stored from the edit multi, which the keyboard now plays,
// while the object store still holds the copy it replaced.
void COM_SelectSetup(int number);
// Makes channel the keyboard's current channel: header, 0x40, channel, F7.
void COM_ChangeChannel(int channel);
// Asks the keyboard which channel is current: header, 0x33, F7.
void COM_GetChannel();

// Effects-chain editing of a chain slot of the current channel's program
// (0 to 31 a layer's insert chain, 32 and 33 the aux chains, 35 the program's
// insert chain). Every command carries Declaration_Module::CUR_CHANNEL.
void COM_FXBOXenter(int slot);            // 0x12, channel, slot
void COM_FXBOXleave(int slot);            // 0x13, channel, slot
// 0x23, channel, slot, position. Positions above 15 (a chain holds 16 boxes)
// do nothing. Before sending it registers the follow-up that asks for the
// chain again once the keyboard acknowledges, so the editor shows the new box.
void COM_FXBOXInsert(int slot, int position);
void COM_FXBOXdelete(int slot, int box);    // 0x24, channel, slot, box
void COM_FXBOXbypass(int slot, int box);    // 0x25, channel, slot, box
void COM_FXBOXunbypass(int slot, int box);  // 0x26, channel, slot, box
// The box takes the stored FX preset of that number: 0x48, channel, slot,
// box, number div 128, number mod 128.
void COM_FXBOXChange(int slot, int box, int number);

// Algorithm editing of a layer, page 11, the layer on controller 111.
void COM_ALGEnter(int channel, int layer);                // 114 = 6, value 0
// The save stores into a stored number: it passes the store gate
// (StoreGate::Pass), and false says it was kept back.
bool COM_ALGSave(int channel, int layer, int algorithm);  // 114 = 7, value = the algorithm number
void COM_ALGLeave(int channel, int layer);                // 114 = 8, value 0
// One input (114 = 1) or output (114 = 3) more for direction 1, one fewer for
// direction 0, at stage 0 to 3 (sent as 1 to 4 on 113); any other direction
// sends nothing.
void AL_Input_no(int channel, int layer, int stage, int direction);
void AL_Output_no(int channel, int layer, int stage, int direction);
void AL_Out_Mode(int channel, int layer, int value);                // 114 = 4
void AL_Connect_no(int channel, int layer, int stage, int value);   // 114 = 5, 113 = stage + 1

// Switches the keyboard to the editor's mode: 0 program, 1 multi (page 12,
// 114 = 11, value 1 or 2). The address cache is reset first whatever the mode,
// so the mode message always carries its whole address; song mode (2) and any
// other value send nothing.
void COM_Mode(int mode);
void COM_Mode_Trv(int mode);

// Deleting a stored object, in the keyboard and in the whole-keyboard store.
// The keyboard may refuse, so the store entry is emptied (a new empty object
// of the kind) and the kind's view refreshed only once the keyboard has
// acknowledged the delete; a refused delete leaves the store as it was and
// shut-down never saves an object the keyboard still has as deleted.
// Kinds (DumpType / TransferType): program 2/138, algorithm 5/149, song 8/112,
// shift pattern 9/163, velocity pattern 10/164, multi 11/155, FX chain 13/156,
// intonation table 14/103, key map 16/133, sample setting 17/158, arpeggiator
// preset 33/168.

// Dump path, no question: header, kind, number div 128, number mod 128, 20 00
// 00 12, F7, after registering follow-up 3000 + kind for that kind and number.
// Numbers below 1, a number the kind's store array cannot hold, and a message
// whose fields do not fit their bytes do nothing at all. A kind outside the
// table is sent and registered all the same; its acknowledgement touches no
// store entry. A refusal of it is told once ("not found" is taken as the
// acknowledgement: nothing is held there). Unanswered, it is sent again as
// every unanswered message is (after SpoolClass::AckTimeoutMs, at most
// SpoolClass::MaxRepeats times), and then settled by asking the keyboard
// what it holds under the number (StoreSettle::AskKeyboard): nothing there,
// or another object (a factory one the deleted one covered), and the store
// follows as on the acknowledgement; the very object still there, or no
// answer to that either, and it stays listed, said once. Each delete is
// watched on its own, however many are under way: one sent while another
// waits leaves the other's registration waiting beside its own. Where no
// port reaches the keyboard (PortWatch::WriteReach) nothing is sent or
// registered, and the user is told so at once.
void COM_Delete(int kind, int number);
// The dump path's delete as a user asks for it: asks first, as the object
// path does (StoreSettle::CheckBeforeDelete: the kind's label, or, for a
// number the editor never read, the keyboard's own object by name), then
// deletes on "Yes". OKSelect keeps the answer; KMAIN_Module::NoDump is set.
void COM_Delete_Asked(int kind, int number);
// Object path: asks "Delete " + the kind's label (blanks at either end
// removed) + "?"; after "Yes" sends the object-transfer delete that the
// engine (ObjectModule::I_O_I) builds and records as pending. A number below
// 1 or one the kind's store array cannot hold asks nothing, and where no
// port reaches the keyboard the user is told so instead of asked. A type
// outside the table asks with an empty label and, on "Yes", sends all the
// same.
// Sets KMAIN_Module::NoDump before asking and leaves it set after any
// answer: the main window's next activation clears it. While the engine that
// sent the delete still waits for its answer, it is sent again and then
// settled as the dump path's is, beside every other delete it waits for.
void COM_Delete_OBJ(int type, int number);

// The keyboard has acknowledged a delete: empties the object in the
// whole-keyboard store and refreshes its view. COM_Delete_Done is run by the
// dump path's follow-up (Opcode_Module::ACK_ACTION), COM_Delete_OBJ_Done by
// the object-transfer engine (IOClass::Delete_Answered). Kinds outside the
// table and numbers outside the store do nothing.
void COM_Delete_Done(int kind, int number);
void COM_Delete_OBJ_Done(int type, int number);

} // namespace Master_Module
