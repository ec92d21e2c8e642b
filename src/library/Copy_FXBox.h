#pragma once

// The FX-box clipboard's copy step.
namespace Copy_Module {

// With flag 0, copies box of the edited chain (ObjectModule::Cur_Chain) into
// the FX-box clipboard FX_menu_Module::Copy_FXBox: its number, effect id,
// preset name and unpacked block. Other flags and boxes outside 0 to 15 do
// nothing.
void Copy_FXBox_Fun(int flag, int box);

} // namespace Copy_Module
