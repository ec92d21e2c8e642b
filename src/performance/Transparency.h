#pragma once

#include "app/Declaration_Module.h"

#include <QString>

#include <tuple>

// What the transparency slider remembers and shows, with no widget in it: the
// last percentage chosen for each window index (Declaration_Module::TransPar,
// for this run only), the slider's bounds and its label. An index outside the
// table is never read or written.
namespace Transparency {

// 10 % at least, so a window never becomes wholly invisible.
inline constexpr int MinPercent = 10;
inline constexpr int MaxPercent = 100;
// The piano window's index.
inline constexpr int PianoWindow = 9;

constexpr bool ValidIndex(int index) { return index >= 0 && index < int(std::tuple_size_v<decltype(Declaration_Module::TransPar)>); }

// The percentage last chosen for the window index, 0 when none was (or the
// index lies outside the table).
inline int Remembered(int index) { return ValidIndex(index) ? Declaration_Module::TransPar[std::size_t(index)] : 0; }
inline void Remember(int index, int percent)
{
    if (ValidIndex(index))
        Declaration_Module::TransPar[std::size_t(index)] = percent;
}

// The window opacity of a percentage: 1.0 opaque.
constexpr float Opacity(int percent) { return float(percent) / 100.0f; }
inline QString PercentText(int percent) { return QString::number(percent) + QStringLiteral(" %"); }

} // namespace Transparency
