#include "program/New_ProgramModule_Changes.h"

#include "program/New_ProgramModule.h"

namespace New_ProgramModule {

void LAYR_ValueChanged(int channel, int layer, int id, int value)
{
    if (channel < 0 || channel >= 16 || layer < 0 || layer > 32 || id < 0 || id >= int(PRG_LAY[0][0].size()))
        return;
    PRG_LAY[std::size_t(channel)][std::size_t(layer)][std::size_t(id)] = value;
}

void LAYR_ValueChangedM(int, int, int, int, int) {}

void DW6L_ValueChanged(int channel, int id, int value, bool)
{
    if (channel < 0 || channel >= 16 || id < 0 || id >= int(PRG_DW6[0].size()))
        return;
    PRG_DW6[std::size_t(channel)][std::size_t(id)] = value;
}

} // namespace New_ProgramModule
