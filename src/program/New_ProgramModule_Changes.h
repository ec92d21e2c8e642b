#pragma once

// The change handlers of the program parameter tables: every edit of a
// program-common, layer or organ-mode control ends here, is stored, applied
// to the channel's edited program, sent and shown in the open windows.
namespace New_ProgramModule {

// A layer parameter changed.
void LAYR_ValueChanged(int channel, int layer, int id, int value);
// An algorithm-block parameter of a layer changed.
void LAYR_ValueChangedM(int channel, int layer, int block, int parameter, int value);
// An organ-mode parameter changed; send false stores it without sending.
void DW6L_ValueChanged(int channel, int id, int value, bool send);

} // namespace New_ProgramModule
