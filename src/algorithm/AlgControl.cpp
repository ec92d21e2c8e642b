#include "algorithm/AlgControl.h"

namespace {

constexpr AlgRgb CaptionColour = 0xFFFFFF;
constexpr int CaptionSize = 11;
// The caption's baseline inside the box.
constexpr QPoint CaptionAt{8, 15};

} // namespace

AlgControl::AlgControl() : AlgDiagram(AlgGeometries::Full, AlgWiring::LoneOutputB::NotDrawn) {}

void AlgControl::MakeBox(int position, int extra)
{
    const QSize left = AlgPictureSize(AlgPicture::BoxLeft);
    const QSize tile = AlgPictureSize(AlgPicture::BoxMid);
    const QSize right = AlgPictureSize(AlgPicture::BoxRight);
    const QRect box = boxArea(position, extra);
    const int boxWidth = box.width();
    // The box is one picture: its pieces and caption end at its edges.
    GG.SetClip(box);
    for (int x = 0; x <= boxWidth; x += tile.width())
        GG.DrawPicture(AlgPicture::BoxMid, QRect(box.topLeft() + QPoint(x, 0), tile));
    GG.DrawPicture(AlgPicture::BoxLeft, QRect(box.topLeft(), left));
    GG.DrawPicture(AlgPicture::BoxRight, QRect(box.topLeft() + QPoint(boxWidth - right.width(), 0), right));
    GG.DrawText(Caption[std::size_t(position)], box.topLeft() + CaptionAt, CaptionSize, CaptionColour);
    GG.SetClip(QRect());
}

// The wires into stages 1 to 3 follow the plain rule: a number from 2 up
// names the outputs of the boxes wholly before the stage, a straight wire
// from the box right before it or a bridge from an earlier one; a number
// past them draws nothing.
AlgWiring::Wire AlgControl::stageWire(int stage, AlgWiring::Input, int mode) const
{
    return AlgWiring::plainStageWire(stage, AlgTypeNo, mode, NoOuts);
}
