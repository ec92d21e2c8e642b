#pragma once

// What the algorithm diagram tests share: rectangles printed as rectangles
// in failure messages.
#include <QRect>

#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
