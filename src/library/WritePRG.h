#pragma once

#include "app/WriteDestination.h"
#include "main/Property_Module.h"
#include "main/NQ4_Program_Setup_Module.h"

#include <QString>
#include <QStringList>

#include <memory>

class SetupArrangeClass;

// The program write dialog's part that needs no window (WritePRG::Window,
// "Save Program to the NQ4"; open flag WritePRGView::Write_Prog_ON): the user
// numbers it lists with what each holds, the number it proposes, what its
// number field and category menus take, the multis that use a number, and
// what "Write" does for each of its kinds.
//
// Kind 2 stores the current channel's edit buffer in the keyboard under the
// chosen user number and name, selects it on the channel and reads the stored
// program back into the object store. Kinds 987 (the program arrangement
// window) and 988 (the data-file loader) store nothing: they mark the host's
// arrangement as confirmed, rename its program and give it the number, and
// the host sends it after the dialog has closed.
namespace WritePRG {

constexpr int EditedKind = 2;
using WriteDestination::ArrangementKind;
using WriteDestination::LoaderKind;

using WriteDestination::FirstUser;
using WriteDestination::NameLimit;
// The category menus look at no more entries than this.
constexpr int MostCategories = 127;
// The sub category menu's first entry: no sub category.
inline const QString NoSubCategory = QStringLiteral("--------");

// The last user program number (Global_Module::Bank_USER_Prg_end).
int LastUser();
// Only these numbers are written.
bool Writable(int number);

// The row of a number in the destination list, which lists FirstUser to
// LastUser: the number, the stored program's name and its main and sub
// category names (all empty but the number where no program is stored).
QStringList RowCells(int number);

// The number the dialog opens on. Kind 2: the destination when it is a user
// number, else the first user number without a stored program, else -1.
// Kinds 987 and 988: the destination when it is a user number, else
// FirstUser.
int OpeningNumber(int destination, int kind);

using WriteDestination::DestText;
// The list row that a typed text selects: the number less FirstUser when the
// text is a listed number, -1 when it selects nothing.
int RowForTyped(const QString& text, int rowCount);

// The main category menu: the names of categories 1, 2 ... up to the first
// empty one. Menu entry i stands for category i + 1.
QStringList MainCategories();
// The sub category menu of a main category: NoSubCategory, then its sub
// category names up to the first empty one. Entry i stands for sub category i.
QStringList SubCategories(int mainCategory);
// The category the dialog holds for a given one: 1 for anything below 1.
int HeldCategory(int category);
// The menu entry that shows a category: category - 1 when the menu has it,
// else the first entry.
int MainEntry(int category, int entries);
// The entry that shows a sub category: itself when the menu has it, else 0.
int SubEntry(int subCategory, int entries);

// The usage pane of a number: its heading (the number and three blanks, the
// stored program's name, " is used in Setups:") and its lines, one per multi
// zone that plays the number, each ended by the platform's line end. The
// search runs in one pass; the bar is told its values as it builds its table.
QString UsageHeading(int number);
QString UsageText(int number, const Property_Module::Progress& progress = {});

// The arrangement a kind records its choice in: the program arrangement
// window's (987) or the data-file loader's (988); none for another kind or
// while the host has none.
std::shared_ptr<SetupArrangeClass> ArrangementOf(int kind);

// The category the musician chose in the dialog stands: the current
// channel's edited program takes it again, its common block sent, where a
// block of the keyboard that came late holds another one.
void KeepCategory(int category);

// Told when a "Write" given before the program's name is known has waited
// for the keyboard's common block as long as a store waits for its answer
// (WriteDialogParts::NameWait), the same keyboard being as slow to either,
// and it did not come: the musician types a name or writes the program
// without one.
QString NameNotSentText();

// What "Write" (Write_Action) did.
using WriteDestination::Outcome;

// Kind 2 sends the store of the current channel's edit buffer under the
// number and the name's first 16 bytes. Kinds 987 and 988: the arrangement's
// WriteON is set, its program renamed and its SetNo made the number, then the
// browser lists the user programs; without an arrangement nothing is
// recorded.
Outcome Write_Action(int kind, int number, const QString& name);
// Kind 2 once the keyboard has accepted the store: the program change to the
// number on the current channel and the read-back of the stored program
// ("Receiving Program...", returning when its window has closed; a read-back
// that does not bring the program is told, StoreSettle::ReadBackStored),
// then the browser lists the user programs. A refused store goes no further: the
// program change would replace the channel's edit buffer, which then still
// holds the only copy of the edit.
// The current channel's edited program then takes the copy read back; the
// channels that play the number but the current one are given it again
// (StoredChange::Written), but those kept (StoredChange::Ask, asked before
// the store).
void Stored(int number, const StoredChange::Kept& kept);
// Kind 2 when the store's answer did not come in time and the keyboard, asked
// what it holds under the number, turned out to hold the program
// (StoreSettle::SettleLastStore, whose fetch filed it): the program change
// and the list, as Stored, without a second read-back.
void Held(int number, const StoredChange::Kept& kept);

} // namespace WritePRG
