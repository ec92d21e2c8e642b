#pragma once

// What the algorithm diagram tests share: algorithm records built byte by
// byte, and the rectangles of one kind of drawing picked out of a recording,
// printed as rectangles in failures.
#include "algorithm/AlgPainter.h"
#include "algorithm/AlgSmControl.h"

#include <QByteArray>
#include <QRect>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace alg_diagram_testing {

// A 24-byte algorithm record, zero but for the (offset, value) pairs given.
inline QByteArray record(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray r(AlgSmControl::RecordSize, '\0');
    for (const auto& [offset, value] : bytes)
        r[offset] = char(value);
    return r;
}

// The rectangles filled or framed in one colour, in drawing order.
inline std::vector<QRect> drawn(const AlgRecording& gg, AlgStroke::Kind kind, AlgRgb colour)
{
    std::vector<QRect> rects;
    for (const AlgStroke& s : gg.strokes())
        if (s.kind == kind && s.colour == colour)
            rects.push_back(s.area);
    return rects;
}

// Where one of the pictures was drawn, in drawing order.
inline std::vector<QRect> pictures(const AlgRecording& gg, AlgPicture picture)
{
    std::vector<QRect> rects;
    for (const AlgStroke& s : gg.strokes())
        if (s.kind == AlgStroke::Picture && s.picture == picture)
            rects.push_back(s.area);
    return rects;
}

// The clips set (lifting ones left out), in drawing order.
inline std::vector<QRect> clips(const AlgRecording& gg)
{
    std::vector<QRect> rects;
    for (const AlgStroke& s : gg.strokes())
        if (s.kind == AlgStroke::Clip && !s.area.isNull())
            rects.push_back(s.area);
    return rects;
}

} // namespace alg_diagram_testing
