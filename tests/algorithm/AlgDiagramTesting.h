#pragma once

// What the algorithm diagram tests share: the rectangles of one kind of
// drawing picked out of a recording, printed as rectangles in failures.
#include "algorithm/AlgPainter.h"

#include <QRect>

#include <ostream>
#include <vector>

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace alg_diagram_testing {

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
