#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Shared state about programs: the category names and the layer map, with the
// bank names and the category, layer and zone pop-ups. The edited programs
// and the edited multi are in Program_Banks_Module_Edited.h.
namespace Program_Banks_Module {

// The category tables' bounds: names 0 to 256, main categories with
// sub-categories 0 to 30.
inline constexpr int LastCategory = 256;
inline constexpr int LastMainWithSubs = 30;
// Program category names: main categories by number, and the sub-category
// names of each main category by number. Empty until FillCategoryNames.
inline QStringList CategoryPrg_M;
inline QList<QStringList> CategoryPrg_S;
// Layer category names by number ("Layer Category 1" at 0).
inline QStringList CategoryPrg_L;
// Fills the three category lists once at start-up: 257 names each (31 rows of
// 257 sub-category names), empty where the keyboard names no category.
void FillCategoryNames();

// The layer map: for each layer parameter id, the byte position of its value
// in a layer's device record.
inline std::array<int, 501> LMN{};
// Fills LMN once at start-up (see LayerIntClass::LayerMap).
void SetLayerMap();

// The short bank name of bank b: "F-A", "F-B", then "U-A" to "U-T" without
// "U-Q", for 0 to 20; empty for any other value.
QString BankNameSM(int bank);
// The name of program bank b (counted from 0): "ROM Bank 1" to "ROM Bank 8"
// for 0 to 7, "USER Bank 1" to "USER Bank 8" for 8 to 15, else empty.
QString BankNameLG(int bank);
// "ROM Bank" for 0, "USER Bank" for any other value.
QString BankNameLGx(int user);

// The main-category menu at the screen point (x, y): the names of
// CategoryPrg_M from 0 up to the first empty one (at most 128); the chosen
// category number, or -1 when the menu closes without a choice.
int PopProgramCatMain(int x, int y);
// Menus of the edited program's layers ("Layer 1" to "Layer count") and the
// edited multi's zones ("Zone 1" ...) at the screen point (x, y): the chosen
// index from 0, or -1 when the menu closes without a choice or is empty.
int PopProgramLayers(int count, int x, int y);
int PopSetupZones(int count, int x, int y);

} // namespace Program_Banks_Module
