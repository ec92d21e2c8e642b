#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

// Colours of the algorithm diagrams, as 0xRRGGBB.
using AlgRgb = std::uint32_t;

// The pictures the algorithm diagrams are drawn with: the white pipes of the
// small diagram, the pipes of the full-size one and the three pieces of a
// full-size box. Their natural sizes are what the diagrams' geometry assumes.
enum class AlgPicture { PipeSMH, PipeSMV, PipeH, PipeV, BoxLeft, BoxMid, BoxRight };

QSize AlgPictureSize(AlgPicture picture);

// What an algorithm diagram draws with. The diagrams only ever fill and frame
// rectangles, stretch one of their pictures into a rectangle and write a
// caption, so one recording of those calls is the whole drawing: tests read
// the rectangles from it, and a picture is made by playing it on a painter
// that draws for real.
class AlgPainter {
public:
    virtual ~AlgPainter() = default;
    virtual void FillRect(const QRect& area, AlgRgb colour) = 0;
    // A one-pixel outline along the inside of area.
    virtual void FrameRect(const QRect& area, AlgRgb colour) = 0;
    // The whole picture stretched into target.
    virtual void DrawPicture(AlgPicture picture, const QRect& target) = 0;
    // Plain text of the given pixel size with its baseline starting at
    // baseline; never wrapped.
    virtual void DrawText(const QString& text, const QPoint& baseline, int size, AlgRgb colour) = 0;
    // Later drawing lands only inside area; a null rectangle lifts the clip.
    virtual void SetClip(const QRect& area) = 0;
};

// One call made on an AlgPainter.
struct AlgStroke {
    enum Kind { Fill, Frame, Picture, Text, Clip };
    Kind kind = Fill;
    // The rectangle filled, framed, drawn into or clipped to; for text the
    // baseline's start is its top left corner.
    QRect area;
    AlgRgb colour = 0;
    AlgPicture picture = AlgPicture::PipeH;
    QString text;
    int size = 0;

    bool operator==(const AlgStroke&) const = default;
};

// The painter that remembers: an algorithm diagram's picture GG, kept as the
// calls that drew it, in their order.
class AlgRecording : public AlgPainter {
public:
    void FillRect(const QRect& area, AlgRgb colour) override;
    void FrameRect(const QRect& area, AlgRgb colour) override;
    void DrawPicture(AlgPicture picture, const QRect& target) override;
    void DrawText(const QString& text, const QPoint& baseline, int size, AlgRgb colour) override;
    void SetClip(const QRect& area) override;

    void clear() { strokes_.clear(); }
    const std::vector<AlgStroke>& strokes() const { return strokes_; }
    // Makes the same calls again on another painter.
    void ReplayOn(AlgPainter& painter) const;
    // The rectangles of every pipe drawn (wires and stubs), in drawing order.
    std::vector<QRect> Pipes() const;

    bool operator==(const AlgRecording& other) const { return strokes_ == other.strokes_; }

private:
    std::vector<AlgStroke> strokes_;
};
