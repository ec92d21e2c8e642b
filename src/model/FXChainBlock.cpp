/*
 * Turns one edited chain setting into block bytes and into the controller numbers of a parameter
 * message. writeValue stores rows' adjust, source and depth in the sign-and-low-byte form that
 * signedAt reads back, so the two must change together. addressOf maps the block offset and pageOf
 * the chain slot, and sendEdit joins both into one message. Storing and sending are separate
 * steps: sendEdit never touches a block, so a caller that wants both calls both.
 */
#include "model/FXChainBlock.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "model/BlockBytes.h"

namespace FXChainBlock {

using BlockBytes::byteAt;

int signedAt(const QByteArray& block, qsizetype at)
{
    const int low = byteAt(block, at + 1);
    return byteAt(block, at) >= 128 ? low - 256 : low;
}

bool writeValue(QByteArray& block, qsizetype position, int offset, int value)
{
    const int field = offset >= FirstRow && offset <= LastRowByte ? (offset - FirstRow) % RowLength : -1;
    int first = value & 0xFF;
    int second = -1;
    // The field is the byte's place in its row. A depth of -5 is stored as 255, 251, and signedAt
    // gives 251 - 256 = -5; parameter number 300 becomes 1, 44.
    switch (field) {
    case 0:
        first = value == -1 ? 255 : 0;
        second = value == -1 ? 255 : value;
        break;
    case 2:
        if (value == -1) {
            first = second = 255;
        } else {
            first = (value / 256) & 0xFF;
            second = value - 256 * first;
        }
        break;
    case 4:
    case 6:
    case 8:
        first = value >= 0 ? 0 : 255;
        second = value >= 0 ? value : value + 256;
        break;
    default:
        break;
    }
    // Checked before the first write, so a two-byte field is never left half changed.
    if (!BlockBytes::fits(block, position, second < 0 ? 1 : 2))
        return false;
    block[position] = char(first);
    if (second >= 0)
        block[position + 1] = char(second & 0xFF);
    return true;
}

std::optional<Address> addressOf(int offset)
{
    // Parameter numbers do not follow the byte order here: offset 4 is parameter 2, offset 5 is
    // parameter 0.
    static constexpr int LfoOrder[] = {2, 0, 1, 4, 3};
    if (offset >= 4 && offset <= 8)
        return Address{0, 0, LfoOrder[offset - 4]};
    if (offset >= 12 && offset <= 16)
        return Address{0, 1, LfoOrder[offset - 12]};
    if (offset >= 20 && offset <= 23)
        return Address{1, 0, offset - 20};
    if (offset == 25)
        return Address{1, 0, 4};
    if (offset >= 28 && offset <= 31)
        return Address{1, 1, offset - 28};
    if (offset == 33)
        return Address{1, 1, 4};
    for (int instance = 0; instance < 4; ++instance) {
        // The groups start at 35, 39, 43 and 47; the byte after each group's three gets no
        // address.
        const int first = 35 + 4 * instance;
        if (offset >= first && offset <= first + 2)
            return Address{2, instance, offset - first};
    }
    if (offset >= FirstRow && offset <= LastRowByte) {
        const int row = (offset - FirstRow) / RowLength;
        // Both bytes of a field give the same parameter: offset 73 is row 2, field 3, hence
        // parameter 1.
        const int field = offset - FirstRow - RowLength * row;
        // The last byte of a row has no message of its own.
        if (field < RowLength - 1)
            return Address{3, row, field / 2};
    }
    return std::nullopt;
}

std::optional<Page> pageOf(int slot)
{
    if (slot >= 0 && slot <= 31)
        return Page{8, Declaration_Module::CUR_LAYER};
    switch (slot) {
    case 32: return Page{7, 0};
    case 33: return Page{7, 1};
    case 35: return Page{7, 3};
    default: return std::nullopt;
    }
}

void sendEdit(int slot, int offset, int value)
{
    const auto address = addressOf(offset);
    const auto page = pageOf(slot);
    if (address && page)
        NRPN_Module::Send_NRPN_Any(Declaration_Module::CUR_CHANNEL, page->page, page->layer, address->segment,
                                   address->instance, address->parameter, value);
}

} // namespace FXChainBlock
