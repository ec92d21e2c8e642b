#pragma once

#include <QPixmap>

// Pictures the windows draw on, made by the editor's own drawing code.
namespace Pictures {

// The backdrop of the splash and About windows.
const QPixmap& Splash_new();

} // namespace Pictures
