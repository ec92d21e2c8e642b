#pragma once

// Algorithm images for the tests of the stored algorithm and its thumbnail.

#include <QByteArray>

#include <initializer_list>
#include <utility>

namespace algorithm_fixture {

// A 24-byte image: join flags at bytes 1 to 3, every other byte set from
// the (offset, value) pairs; untouched bytes hold a pattern of their own so
// a shifted copy shows, each within what its field allows (bytes 0 and 4
// anything, connection codes 0 to 10, flags 0 or 1), so that the image is
// laid out whole wherever the pairs keep to the fields too.
inline QByteArray image(int join1, int join2, int join3, std::initializer_list<std::pair<int, int>> bytes = {})
{
    QByteArray a(24, '\0');
    a[0] = char(0x40);
    a[4] = char(0x44);
    for (int i = 5; i <= 14; ++i)
        a[i] = char(i * 3 % 11);
    for (int i = 15; i < 24; ++i)
        a[i] = char(i % 2);
    a[1] = char(join1);
    a[2] = char(join2);
    a[3] = char(join3);
    for (const auto& [offset, value] : bytes)
        a[offset] = char(value);
    return a;
}

// Every stage single with mode 0, every position one output: the plain
// image the diagram rules start from.
inline QByteArray plain(int join1, int join2, int join3)
{
    QByteArray a(24, '\0');
    a[1] = char(join1);
    a[2] = char(join2);
    a[3] = char(join3);
    return a;
}

// An image with bytes 0x80 and above, which packing must carry whole: the
// two bytes carried through uninterpreted may hold any value.
inline QByteArray highBytes()
{
    QByteArray a = image(2, 0, 0);
    a[0] = char(0xFF);
    a[4] = char(0xDB);
    return a;
}

// One field of a whole image set to a value: the last value the field
// allows, which keeps the image whole, or one past it, which does not. The
// join flags make the block pattern from their bit 1 and carry bit 0; the
// connection codes run 0 to 10 (10 and 0: none); the input and output flags
// are 0 or 1; bytes 0 and 4 are carried as they come.
struct FieldCase {
    const char* field;
    int at;
    int value;
    bool whole;
};
inline constexpr FieldCase FieldCases[] = {
    {"carried byte 0 at 255", 0, 255, true},
    {"carried byte 4 at 255", 4, 255, true},
    {"the first join flag at 3", 1, 3, true},
    {"the first join flag at 4", 1, 4, false},
    {"the last join flag at 3", 3, 3, true},
    {"the last join flag at 4, a fourth block pattern bit", 3, 4, false},
    {"the first connection at 10", 5, 10, true},
    {"the first connection at 11", 5, 11, false},
    {"the first connection at 200", 5, 200, false},
    {"the last connection at 10", 14, 10, true},
    {"the last connection at 11", 14, 11, false},
    {"the first input flag at 1", 15, 1, true},
    {"the first input flag at 2", 15, 2, false},
    {"the output mode at 2", 19, 2, false},
    {"the first output flag at 1", 20, 1, true},
    {"the last output flag at 1", 23, 1, true},
    {"the last output flag at 2", 23, 2, false},
};

// A whole image of block pattern 2, every other field 0, with the case's
// field set: each case changes the image.
inline QByteArray withField(const FieldCase& c)
{
    QByteArray a = plain(0, 2, 0);
    a[c.at] = char(c.value);
    return a;
}

} // namespace algorithm_fixture
