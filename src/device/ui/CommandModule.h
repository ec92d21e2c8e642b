#pragma once

#include "device/CommandModule.h"

#include <QString>

#include <functional>

class QTreeWidget;
class QvsGridControl;

// Commands that request data and open the editors.
namespace CommandModule {

// The commands through which menus, the bank browser, the editors' switchers
// and the speaking front end select what the keyboard plays and open the
// editors. Channels are 0 to 15, program numbers 1 to 2048. show true opens
// the editor window, which asks for its data when it becomes active; false
// opens nothing, refreshes what is open, relabels the Edit menu and sends the
// requests at once (layer and zone requests deferred while one is pending).

void Edit_Program(int channel, bool show);
// Lets the widget-free code open the program editor (ProgramEditor), as the
// reception of a common block does when the editor opened was of the wrong
// kind.
void InstallProgramEditor();
// Does nothing while the algorithm window is open; for an organ-mode program
// on the current channel it only hides the layer window.
void Edit_Layer(int channel, int layer, bool show);
// Makes zone current, shows it in the open multi window and asks for it;
// never opens the multi window.
void Edit_Zone(int zone);
void Edit_Setup(bool show);
// A negative number does nothing. The main window says the program selected
// unless spoken is false.
void Select_Program(int channel, int number, bool organ, bool spoken = true);
void Select_Setup(int number);
// mode 501 Aux 1 (slot 32), 502 Aux 2 (33), 503 program insert (35), 504 a
// layer's insert (slot chain, the layer index); another mode keeps the slot.
void Edit_FXChains(int mode, int chain);

// The object grid fillers. Each decides which object numbers a grid shows,
// in which order and under which heading, and loads them in list mode
// (ChangeMode 1); they keep nothing between calls. Program numbers are 1 to
// 1024 (ROM) and 1025 to Global_Module::Bank_USER_Prg_end (user), 128 a bank.

// The 128 numbers of bank (counted from 0) under its name (empty above bank
// 15), empty slots included; bank 32 starts at 4096, and bank 33 is the eight
// GM drum kits, 951 to 958, under "GM Drum Kits".
void FillList_Bank(int bank, QvsGridControl& grid);
// Every ROM program (user 0) under "ROM Bank", else every user program under
// "USER Bank".
void FillList_RomOrUser(int user, QvsGridControl& grid);
// The stored programs 1 to 2048 that hold data and whose main category is
// category, ascending, under Program_Banks_Module::CategoryPrg_M at category
// (empty where there is no such name). Yields to the event loop after every
// number; returns false, leaving the grid as it was, when the grid or the
// store went away or another row set was loaded into the grid meanwhile.
bool FillList_Category(int category, QvsGridControl& grid);
// The integer value of column 0 of each row of listBox, in the list box's
// order, under an empty heading.
void FillList_Selected(QvsGridControl& grid, const QTreeWidget& listBox);
// Every stored object of kind that holds data, over the kind's numbers (103
// intonation tables, 112 songs, 151 FX presets, 163 shift, 164 velocity
// patterns, 168 arpeggiator presets: 1 to 2560; 138 programs, 155 multis: 1
// to 2048; 133 key maps, 158 sample settings: 1 to 5120; 156 FX chains: 1 to
// 8100; any other kind none), under heading. listBox is the scratch list that
// orders them: afterwards it holds one row per object, column 0 the number,
// column 1 the name, by number, or by name (letter case ignored, equal names
// by number) when sorted. Yields to the event loop after every number scanned;
// returns false, leaving grid and list box as they were, when either or the
// store went away or another row set was loaded into the grid meanwhile.
bool FillList_Object(int kind, QvsGridControl& grid, QTreeWidget& listBox, const QString& heading, bool sorted);
// The same with a scratch list of its own for the call.
bool FillList_Object(int kind, QvsGridControl& grid, const QString& heading, bool sorted);
// The same over the kind's numbers first to last only; stillWanted, asked
// after every yield, drops the fill too when it answers false (a later view
// took the grid over).
bool FillList_Object(int kind, int first, int last, QvsGridControl& grid, QTreeWidget& listBox,
                     const QString& heading, bool sorted, const std::function<bool()>& stillWanted);

} // namespace CommandModule
