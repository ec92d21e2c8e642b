#pragma once

#include <QByteArray>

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
// Takes a new user level; only a change, and only in program mode, refreshes
// the bank browser (which draws more for the advanced level). Defined with the
// bank lists (src/main/BankListViews.cpp).
void Change_Advanced_type(int level);

// A signed 16-bit big-endian field of the multi image; 0 for a field that
// does not lie inside the buffer.
inline int get_ValInt16(const QByteArray& buffer, int offset)
{
    if (offset < 0 || offset + 2 > buffer.size())
        return 0;
    const auto hi = static_cast<unsigned char>(buffer.at(offset));
    const auto lo = static_cast<unsigned char>(buffer.at(offset + 1));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo));
}

// A 4-byte big-endian field that holds a small number: its value when the two
// high bytes are 0, otherwise -1 (also for a field outside the buffer).
inline int get_ValInt32(const QByteArray& buffer, int offset)
{
    if (offset < 0 || offset + 4 > buffer.size())
        return -1;
    if (buffer.at(offset) != 0 || buffer.at(offset + 1) != 0)
        return -1;
    return static_cast<unsigned char>(buffer.at(offset + 2)) * 256 + static_cast<unsigned char>(buffer.at(offset + 3));
}

// The colours of a drawn grid list by scheme number, each 0xRRGGBB, in the
// order the grid takes them: fixed-column back and text, back, text, third
// column text, lines, the two cell-button base colours, selection bar,
// selected button text; entries 10 to 12 are unused. Hosts pass 2 for multi
// lists, 5 or 7 for effects-chain lists, 8 for song and library lists; every
// other number gives the default table.
inline std::array<std::uint32_t, 13> SetGridColors_TRV(int scheme)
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

inline std::array<std::uint32_t, 13> SetGridColors(int scheme) { return SetGridColors_TRV(scheme); }

} // namespace Global_Module
