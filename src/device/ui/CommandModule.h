#pragma once

// Commands that request data and open the editors.
namespace CommandModule {

void Edit_Program(int channel, bool show);
void Edit_Layer(int channel, int layer, bool show);
void Edit_Setup(bool show);

} // namespace CommandModule
