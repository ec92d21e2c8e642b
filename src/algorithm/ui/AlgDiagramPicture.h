#pragma once

#include "algorithm/AlgPainter.h"

#include <QImage>
#include <QPainter>

class AlgDiagram;

// The algorithm diagrams as real pictures: a painter that draws what a
// diagram records onto a QImage, with the diagrams' own pictures (white
// pipes, box pieces) made here at their natural sizes.
namespace AlgDiagramPicture {

// Draws on an image it does not own; the image must outlive it.
class ImagePainter : public AlgPainter {
public:
    explicit ImagePainter(QImage& image);
    void FillRect(const QRect& area, AlgRgb colour) override;
    void FrameRect(const QRect& area, AlgRgb colour) override;
    void DrawPicture(AlgPicture picture, const QRect& target) override;
    void DrawText(const QString& text, const QPoint& baseline, int size, AlgRgb colour) override;
    void SetClip(const QRect& area) override;

private:
    QPainter painter_;
};

// One of the diagrams' pictures at its natural size.
const QImage& Picture(AlgPicture picture);

// The diagram's picture GG as it was last drawn, at its size (110 x 22 for
// the small diagram, 440 x 82 for the full-size one), 32 bits deep.
QImage Render(const AlgDiagram& diagram);

} // namespace AlgDiagramPicture
