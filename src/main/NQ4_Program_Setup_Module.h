#pragma once

#include <QString>
#include <QStringList>

// Which of the 16 MIDI channels is current and which program each channel
// plays, and the views that show that choice: the channel selector's
// buttons, the bank browser's program display and grid, the mixer, the
// program info and properties windows, the speaking front end and speech.
// Channels are 0 to 15 here and shown as 1 to 16.
namespace NQ4_Program_Setup_Module {

// A program number as the main window shows it before a name: the number in
// decimal and three blanks.
inline QString BANKNOPROGNO(int number) { return QString::number(number) + QStringLiteral("   "); }

// Creates the shared data objects: 501 effects chains, the whole-keyboard
// store, the 16 edited programs (current program 1 on every channel), the
// master and the edited multi (current multi 1), and the category names.
void InitializeNQ4Class();

// Fills Program_Banks_Module's main and sub-category names (and the layer
// category names).
void CategoryRT9MLoad();

// The four captions the program display shows for program number: number
// and name, main category name, sub-category name, and "-DW6-" for an
// organ-mode program or "Layers: " with the layer count. A number the store
// does not hold (negative, above its last entry, or no store yet) counts as
// an empty program: the number and three blanks, category 0, no
// sub-category, "Layers: 0".
QStringList ProgramCaptions(int number);

// The program part of a channel button's caption: number, three blanks,
// name, and "     -DW6-" for an organ-mode program.
QString ChannelProgramCaption(int number);
// The whole caption of channel's button: channel + 1 as two digits, ":  "
// and the channel's program caption.
QString ChannelButtonCaption(int channel, int number);

// Makes a program the selected program of a channel (0..15) and shows it:
// closes the program info window, records Declaration_Module::CUR_Prg, fills
// the program display, captions the channel's button and the speaking front
// end's channel entry, follows in the open mixer, selects the program's row
// in the program grid (no scrolling), shows it in the open program
// properties window and speaks number and name (unless not spoken). Sends
// nothing to the keyboard. A negative program, or a channel outside 0..15,
// does nothing.
void Select_Prg_Program(int channel, int program, bool spoken = true);

// Makes channel (0..15) the current channel: in program mode the keyboard is
// told to switch too, every time; when the channel really changed, the
// selector's highlight moves, the program grid is titled "Channel: " with
// the channel + 1 (BankContView::ShowChannel) and the channel's program is
// shown (Select_Prg_Program, spoken as asked). A channel outside 0..15 does
// nothing.
void Select_Prg_Channel(int channel, bool spoken = true);

// After the store's program under number was replaced (read back from the
// keyboard, written there by the librarian, emptied): every channel button
// that names it, the speaking front end's entries, and the program display
// and an open properties window where it is the current channel's program,
// show the new occupant. Selects nothing, speaks nothing, sends nothing.
void Show_Stored_Program(int number);

// After the keyboard took a program into its number (a paste): a channel
// that plays the number goes on playing what it loaded before, so in program
// mode each such channel is given the number again and its edited program
// takes what the store holds there (the open editors show it). In multi and
// song mode, where the channels follow the keyboard's own choice, and for a
// number the store holds no program under, nothing is done.
void Play_Stored_Program(int number);

// The same for a multi taken into its number: in multi mode, where number is
// the current multi, the keyboard is given it again (it goes on playing the
// multi it loaded before), the edited multi takes what the store holds there
// and the multi display, an open multi editor and the zone strip show it.
void Play_Stored_Multi(int number);

// After the store's multi under number was renamed, or emptied by a delete:
// where number is the current multi (Declaration_Module::CUR_SetNo), the
// edited multi takes the name the store now holds there (none for an empty
// entry), and the multi display and an open multi editor show it; true then.
// Nothing else of the edited multi changes, nothing is sent, and any other
// number does nothing (false).
bool Show_Stored_Multi(int number);

// After the master's volume and pan block set every channel's program: each
// channel's button and speaking front end entry take the program's caption,
// and in program mode the current channel's program counts as loaded
// (CommandModule::Loaded_PN) and is selected again in the browser. The
// block carries 16-bit numbers; one the store does not hold shows as a
// number without a name.
void Show_Channel_Programs();

} // namespace NQ4_Program_Setup_Module
