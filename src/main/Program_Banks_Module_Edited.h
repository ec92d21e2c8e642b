#pragma once

#include <array>
#include <memory>

class MultiClass;
class NQ4ProgClass;

// The edited objects: the program edited on each channel and the edited
// multi. Their classes are only named here, so a file that needs the bank
// names, the categories or the layer map (Program_Banks_Module.h) compiles
// without the model, and a file that reaches into an edited object includes
// its class. The objects are defined in Program_Banks_Module_Edited.cpp,
// where the classes are complete for their destruction at exit.
namespace Program_Banks_Module {

// The program edited on each channel.
extern std::array<std::unique_ptr<NQ4ProgClass>, 16> NQ4EDIT;
// The program edited on a channel; null for a channel outside 0 to 15 or
// before start-up has made it.
inline NQ4ProgClass* EditedProgram(int channel)
{
    if (channel < 0 || channel >= int(NQ4EDIT.size()))
        return nullptr;
    return NQ4EDIT[std::size_t(channel)].get();
}
// The edited multi.
extern std::unique_ptr<MultiClass> NQ4SET;
inline MultiClass* EditedMulti() { return NQ4SET.get(); }

} // namespace Program_Banks_Module
