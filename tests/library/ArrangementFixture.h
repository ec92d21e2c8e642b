#pragma once

// The small objects the arrangement tests gather: FX chain images of a name
// and a fill byte, and 24-byte algorithm images from a seed.
#include <QByteArray>

namespace ArrangementFixture {

inline QByteArray chainImage(const QByteArray& name, char fill = '\x11')
{
    return name.leftJustified(20, '\0') + QByteArray(120, fill);
}

inline QByteArray algImage(char seed)
{
    QByteArray image(24, '\0');
    for (int i = 0; i < 24; ++i)
        image[i] = char((seed + i) % 100);
    return image;
}

} // namespace ArrangementFixture
