#pragma once

// The FX-box clipboard's copy step.
namespace Copy_Module {

// With flag 0, copies box of the edited chain (ObjectModule::Cur_Chain) into
// a new FX-box clipboard FX_menu_Module::Copy_FXBox: its number, effect id,
// preset name and unpacked block. Other flags and boxes outside 0 to 15 do
// nothing.
void Copy_FXBox_Fun(int flag, int box);
// With flag 0, the FX transfer window reads box `box` of the edited chain
// from the keyboard and, once it has arrived, copies it to the clipboard.
// The slot is not used: the edited slot is read.
void CALL_FXBox_Copy(int flag, int slot, int box);

} // namespace Copy_Module
