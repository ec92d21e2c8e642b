#pragma once

#include <QStringList>

#include <functional>

// What the program display reaches of the organ-mode window (DW6Win). The
// window installs its hooks while it exists; Declaration_Module::DW6Win_win
// says whether it is open.
namespace DW6WinView {

inline std::function<void()> Close;
// LCD.SetCaptions: the caption list and the two category numbers.
inline std::function<void(const QStringList& captions, int mainCategory, int subCategory)> SetCaptions;
// DisplayCOM: refreshes the common controls from the channel's common table.
inline std::function<void(int channel)> DisplayCOM;

} // namespace DW6WinView
