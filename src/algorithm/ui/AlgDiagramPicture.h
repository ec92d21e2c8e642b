#pragma once

#include <QImage>

class AlgControl;

// The picture of the full-size algorithm diagram (its GG): the blocks as the
// diagram last laid them out (AlgControl::SetAlg), on the diagram's dark
// background. Drawn from the diagram's layout whenever asked, so it always
// shows the algorithm the diagram holds now.
namespace AlgDiagramPicture {

// The diagram's size less its 10-pixel and 8-pixel borders.
inline constexpr int Width = 440;
inline constexpr int Height = 82;
inline constexpr QRgb Background = 0x0B0B0B;

QImage GG(const AlgControl& diagram);

} // namespace AlgDiagramPicture
