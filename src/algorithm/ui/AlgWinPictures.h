#pragma once

#include <QPixmap>

// The algorithm window's own pictures, drawn by the editor: the input and
// output count switches (17 x 12), the output-mode switch (60 x 12), the
// block-pattern button faces (50 x 16) and the eight block-pattern pictures
// drawn on them (46 x 12). Each is made on first use and kept for the rest
// of the run.
namespace AlgWinPictures {

// Count switch: one or two, released and pressed.
const QPixmap& AlgInOut1up();
const QPixmap& AlgInOut1dn();
const QPixmap& AlgInOut2up();
const QPixmap& AlgInOut2dn();
// Output-mode switch: one output connection (N) or two (S).
const QPixmap& AlgInOutModeN();
const QPixmap& AlgInOutModeNdn();
const QPixmap& AlgInOutModeS();
const QPixmap& AlgInOutModeSdn();

// Block-pattern button faces.
const QPixmap& AlgBlockUp();  // 205
const QPixmap& AlgBlockDn();  // 204
// The picture of block pattern 0 to 7 (the widths of its blocks from left
// to right); a null picture for another number.
const QPixmap& AlgBlockPattern(int pattern);  // 196 to 203

} // namespace AlgWinPictures
