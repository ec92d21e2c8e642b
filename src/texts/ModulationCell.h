#pragma once

// The value-text formats of a modulation row's five cells, in column order:
// a row control carries its cell's format in Param.
namespace ModulationCell {
enum Format : int { Box = 501, Parameter = 502, Adjust = 503, Source = 504, Depth = 505 };
inline constexpr int Columns = 5;
// The column (0 for the box to 4 for the depth) of a format; -1 for any
// other number.
constexpr int ColumnOf(int format) { return format >= Box && format <= Depth ? format - Box : -1; }
} // namespace ModulationCell
