#pragma once

#include <QStringList>

namespace NQ4_Program_Setup_Module {

// The 128 layer category names, "Layer Category 1" onwards.
inline QStringList LayerCategoryNames;

// A program number as the main window shows it before a name: the number in
// decimal and three blanks.
inline QString BANKNOPROGNO(int number) { return QString::number(number) + QStringLiteral("   "); }

// Creates the shared data objects: 501 effects chains, the whole-keyboard
// store, the 16 edited programs (current program 1 on every channel), the
// master and the edited multi (current multi 1), and the category names.
void InitializeNQ4Class();

// Makes program `index` (0-based into the whole-keyboard store's programs)
// the selected program of the channel (0..15). A negative index, or a
// channel outside 0..15, does nothing.
void Select_Prg_Program(int channel, int index);

// Makes channel (0..15) the current channel: in program mode the keyboard is
// told to switch too; when the channel changed, the main window's bank
// browser moves its channel highlight, captions its program grid "Channel: "
// with the channel + 1 and shows the channel's program (BankContView::
// ShowChannel). A channel outside 0..15 does nothing.
void Select_Prg_Channel(int channel);

} // namespace NQ4_Program_Setup_Module
