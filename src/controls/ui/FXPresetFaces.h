#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The two faces of the 185 by 20 button that stands for an effect preset in
// the preset chooser and the drawn FX box button. Each sets the painter's
// pen and font and leaves them set.
namespace FXPresetNamesModule {

constexpr int FaceWidth = 185;
constexpr int FaceHeight = 20;

// The released face: light top and inner left edges, the caption (the
// preset's name) in white at x 65 and the type caption in black at x 17,
// both on baseline 13.
void FXP_PicUp(QPainter& g, const QString& caption, const QString& typeCaption);
// The pressed face: the light edge moves to the bottom and right, and both
// texts one pixel right and down.
void FXP_PicDn(QPainter& g, const QString& caption, const QString& typeCaption);

// The background of both faces, drawn once and kept.
const QImage& nRack();

} // namespace FXPresetNamesModule
