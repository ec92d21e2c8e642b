#pragma once

#include <array>
#include <cstdint>
#include <functional>

// Values shared by the drawn controls and the windows.
namespace Global_Module {

// Highest program and multi numbers of the user range.
inline int Bank_USER_Prg_end = 0;
inline int Bank_USER_Mlt_end = 0;
// Set while the program quits without asking (the system asked it to stop).
inline bool Force_Quit = false;
// The connection flag: true while the keyboard has answered the identity
// request, false from a poll until the answer comes.
inline bool offline = false;
// The user level the master's edit block names (master parameter 205): how
// much of the bank lists the main window offers.
inline int USER_TYPE_ADV = 0;
// Installed by the main window: refreshes its bank list in program mode.
inline std::function<void()> RefreshBankList;
// Takes a new user level; only a change refreshes the bank list.
inline void Change_Advanced_type(int level)
{
    if (level == USER_TYPE_ADV)
        return;
    USER_TYPE_ADV = level;
    if (RefreshBankList)
        RefreshBankList();
}

// The colours of a drawn grid list by scheme number, each 0xRRGGBB, in the
// order the grid takes them: fixed-column back and text, back, text, third
// column text, lines, the two cell-button base colours, selection bar,
// selected button text; entries 10 to 12 are unused. Hosts pass 2 for multi
// lists, 5 or 7 for effects-chain lists, 8 for song and library lists; every
// other number gives the default table.
inline std::array<std::uint32_t, 13> SetGridColors(int scheme)
{
    switch (scheme) {
    case 2:
        return {0x000000, 0xDDBBFF, 0x0F0F0F, 0xF8E2B1, 0xD8D8D8, 0x4F4F4F, 0x0D0D0D,
                0x000000, 0x313846, 0xFFFFD2, 0, 0, 0};
    case 5:
    case 7:
        return {0x000000, 0xDDBBFF, 0x0F0F0F, 0xB4CDF3, 0xD8D8D8, 0x4F4F4F, 0x131E22,
                0x313131, 0x313846, 0xFFFFD2, 0, 0, 0};
    case 8:
        return {0x000000, 0xDDBBFF, 0x0F0F0F, 0xD7FFFF, 0xD8D8D8, 0x4F4F4F, 0x151726,
                0x313131, 0x313846, 0xFFFFD2, 0, 0, 0};
    default:
        return {0x333333, 0xFFFFFF, 0x0F0F0F, 0xFFFFFF, 0x999999, 0x4D4D4D, 0x141414,
                0x141414, 0x696969, 0xFFFF33, 0, 0, 0};
    }
}

} // namespace Global_Module
