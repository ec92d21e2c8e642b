#pragma once

#include <QPixmap>

// The pictures the bank browser and its panels draw on, made by our own
// drawing code. Each is made on first use and kept for the rest of the run.
namespace BankContPictures {

// The brushed band below the top bar, at least 1030 x 116.
const QPixmap& BlackBrushedAluminum();
// The top and bottom bars, tiled every 360 pixels: 360 x 17 and 360 x 23.
const QPixmap& AlumBar_t();
const QPixmap& AlumBar_b();
// The maker's logo over the band (transparent around the lettering).
const QPixmap& zaltlogoM();
// The model picture at the browser's bottom right, 400 x 190.
const QPixmap& RT9_Piano_and_Logo();

// The corners of a panel's titled frame, grey on transparent: the top corners
// 12 x 26 beside the 14-pixel title band, the bottom corners 14 x 14.
const QPixmap& rt9frame_LT();
const QPixmap& rt9frame_RT();
const QPixmap& rt9frame_LB();
const QPixmap& rt9frame_RB();

} // namespace BankContPictures
