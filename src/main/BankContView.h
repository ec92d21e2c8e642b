#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the widget-free code reaches of the main window's bank browser
// (KMAIN's "BankCnt"): its current-program display "LCD_prg" and the
// captions of its channel buttons ("SETCHANNEL", "ChanBut" 0 to 15). The
// browser installs the hooks while it exists. The program grid repaints
// through ObjProgramClass::RepaintGrid.
namespace BankContView {

// LCD_prg.SetCaptions: the four program captions and the two category
// numbers they were taken from.
inline std::function<void(const QStringList& captions, int mainCategory, int subCategory)> SetProgramCaptions;
// ChanBut(channel).Caption.
inline std::function<void(int channel, const QString& caption)> SetChannelCaption;
// A channel became current: light its channel button (and no other) and
// caption the program grid (gridCaption, "Channel: " and the channel + 1).
// The channel's program is shown afterwards by the program selection.
inline std::function<void(int channel, const QString& gridCaption)> ShowChannel;
// PRGGrid.SetValue(program, false): selects the program's row without
// scrolling it into view.
inline std::function<void(int program)> SelectProgramRow;

} // namespace BankContView
