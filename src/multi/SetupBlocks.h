#pragma once

#include "multi/SetupRows.h"

#include <array>
#include <cstddef>

// The controller and switch tables repeat one block of fields for every
// controller or switch of a page. A field is written once as a SetupRow whose
// id is the field number and whose place is relative to the row's top; the
// blocks are then generated from it.
namespace SetupBlocks {

// One controller or switch of a page: its number (the id block and the
// message's instance) and the top of its row on the page (0 for a block that
// no page shows).
struct Block {
    int instance = 0;
    int top = 0;
};

// A field of a block: field number, caption, range, parameter (CC114),
// value-text format, and its place in a row whose top is 0.
constexpr SetupRow Field(int field, const char* caption, int min, int max, int parameter, int format, int left,
                         int top, int width, int height, bool visible, EntryLook look)
{
    return {field, caption, min, max, 0, 0, 0, parameter, format, {left, top, width, height, visible, 1, look}};
}

// Every field of every block, block by block: id = stride × instance +
// field number, the block's instance, the page's group and segment, placed
// at the block's row top.
template <std::size_t F, std::size_t B>
constexpr std::array<SetupRow, F * B> Rows(const SetupRow (&fields)[F], const Block (&blocks)[B], int stride,
                                           int group, int segment)
{
    std::array<SetupRow, F * B> rows{};
    std::size_t n = 0;
    for (const Block& b : blocks) {
        for (SetupRow r : fields) {
            r.id += stride * b.instance;
            r.group = group;
            r.segment = segment;
            r.instance = b.instance;
            r.place.top += b.top;
            rows[n++] = r;
        }
    }
    return rows;
}

} // namespace SetupBlocks
