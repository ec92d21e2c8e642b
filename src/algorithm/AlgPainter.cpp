/*
 * Gives the diagram pictures their natural sizes and keeps drawing calls as a list of strokes
 * instead of putting them on a surface. Each drawing method appends one stroke, and ReplayOn walks
 * the list in the same order, so later strokes cover earlier ones and a clip governs what follows
 * it.
 */
#include "algorithm/AlgPainter.h"

QSize AlgPictureSize(AlgPicture picture)
{
    switch (picture) {
    case AlgPicture::PipeSMH:
        return {100, 1};
    case AlgPicture::PipeSMV:
        return {1, 100};
    case AlgPicture::PipeH:
        return {100, 3};
    case AlgPicture::PipeV:
        return {3, 100};
    case AlgPicture::BoxLeft:
    case AlgPicture::BoxRight:
        return {4, 22};
    case AlgPicture::BoxMid:
        return {70, 22};
    }
    // Reached only by a value outside the enumerators; a default QSize is invalid (-1 by -1), not
    // 0 by 0.
    return {};
}

namespace {

// Fields a kind does not use keep their defaults, so comparing two recordings depends only on what
// was passed in.
AlgStroke stroke(AlgStroke::Kind kind, const QRect& area)
{
    AlgStroke s;
    s.kind = kind;
    s.area = area;
    return s;
}

} // namespace

void AlgRecording::FillRect(const QRect& area, AlgRgb colour)
{
    strokes_.push_back(stroke(AlgStroke::Fill, area));
    strokes_.back().colour = colour;
}

void AlgRecording::FrameRect(const QRect& area, AlgRgb colour)
{
    strokes_.push_back(stroke(AlgStroke::Frame, area));
    strokes_.back().colour = colour;
}

void AlgRecording::DrawPicture(AlgPicture picture, const QRect& target)
{
    strokes_.push_back(stroke(AlgStroke::Picture, target));
    strokes_.back().picture = picture;
}

void AlgRecording::DrawText(const QString& text, const QPoint& baseline, int size, AlgRgb colour)
{
    // The empty size makes the rectangle invalid, but its top left corner still holds the baseline
    // point, which ReplayOn reads back.
    AlgStroke& s = strokes_.emplace_back(stroke(AlgStroke::Text, QRect(baseline, QSize())));
    s.colour = colour;
    s.text = text;
    s.size = size;
}

void AlgRecording::SetClip(const QRect& area) { strokes_.push_back(stroke(AlgStroke::Clip, area)); }

void AlgRecording::ReplayOn(AlgPainter& painter) const
{
    for (const AlgStroke& s : strokes_) {
        switch (s.kind) {
        case AlgStroke::Fill:
            painter.FillRect(s.area, s.colour);
            break;
        case AlgStroke::Frame:
            painter.FrameRect(s.area, s.colour);
            break;
        case AlgStroke::Picture:
            painter.DrawPicture(s.picture, s.area);
            break;
        case AlgStroke::Text:
            painter.DrawText(s.text, s.area.topLeft(), s.size, s.colour);
            break;
        case AlgStroke::Clip:
            painter.SetClip(s.area);
            break;
        }
    }
}

// Rectangles come back as recorded, not cut to a clip; box pieces are left out and repeated pipes
// stay.
std::vector<QRect> AlgRecording::Pipes() const
{
    std::vector<QRect> pipes;
    for (const AlgStroke& s : strokes_)
        if (s.kind == AlgStroke::Picture
            && (s.picture == AlgPicture::PipeSMH || s.picture == AlgPicture::PipeSMV || s.picture == AlgPicture::PipeH
                || s.picture == AlgPicture::PipeV))
            pipes.push_back(s.area);
    return pipes;
}
