#pragma once

// Algorithm images for the tests of the stored algorithm and its thumbnail.

#include <QByteArray>

#include <initializer_list>
#include <utility>

namespace algorithm_fixture {

// A 24-byte image: join flags at bytes 1 to 3, every other byte set from
// the (offset, value) pairs; untouched bytes hold a pattern of their own so
// a shifted copy shows.
inline QByteArray image(int join1, int join2, int join3, std::initializer_list<std::pair<int, int>> bytes = {})
{
    QByteArray a(24, '\0');
    for (int i = 0; i < 24; ++i)
        a[i] = char(0x40 + i);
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

// An image with bytes 0x80 and above, which packing must carry whole.
inline QByteArray highBytes()
{
    QByteArray a(24, '\0');
    for (int i = 0; i < 24; ++i)
        a[i] = char(0xFF - 9 * i);
    a[1] = char(2);
    return a;
}

} // namespace algorithm_fixture
