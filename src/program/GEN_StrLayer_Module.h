#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

#include <array>

namespace GEN_StrLayer_Module {

// The layer parameter shown in each of the layer mixer's five value rows; 0
// in row 0 means none was chosen yet.
inline std::array<int, 5> PARAMLAY{};

// The layer-parameter catalogue, by parameter number 0 to 500: each
// parameter's name (empty for numbers without one) and its lowest and highest
// value. Filled once when the catalogue is loaded.
inline constexpr int CatalogueLast = 500;
inline std::array<QString, CatalogueLast + 1> LR_Label{};
inline std::array<int, CatalogueLast + 1> LR_Min{};
inline std::array<int, CatalogueLast + 1> LR_Max{};
// True once the catalogue is filled; never reset.
inline bool LoadKLAYLabels_OK = false;

// Fills the catalogue on the first call; later calls change nothing.
void LoadKLYRLabels();

// What the parameter menu gives back when nothing (or "Program GLB") is chosen.
inline constexpr int NothingChosen = -1;
// The parameter menu's groups, each holding its parameters with their numbers
// as codes. With the program's globals on, "ASR 2" and "LFO 2" hold only
// "Program GLB". Reads the catalogue's names.
QList<Menu_Module::MenuItem> LayParItems(bool globalsOn);
// Shows the parameter menu for the program edited on `channel` at (x, y) and
// returns the chosen parameter number, or NothingChosen. `row` is not used.
int PopLayParNo(int channel, int row, int x, int y);

} // namespace GEN_StrLayer_Module
