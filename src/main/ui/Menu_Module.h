#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

class QWidget;

// The bank menus (File and MIDI of the program and multi banks) and the
// context menus of a program or multi in the bank browser.
//
// Each pop-up is built afresh from items that carry a caption and a choice
// code, blocks until it closes, and hands a chosen nonzero code to its
// handler; other windows call the handlers directly with a code. Dismissing a
// menu, a separator and code 0 run nothing.
namespace Menu_Module {

// The items of each menu, in menu order. The context menus' lists are empty
// when the number gets no menu (below 1, an empty ROM number, a number above
// the user range).
QList<MenuItem> PrgFileItems();
QList<MenuItem> PrgMIDIItems();
QList<MenuItem> SetupFileItems();
QList<MenuItem> SetupMIDIItems();
QList<MenuItem> PrgInBankItems(int program);
QList<MenuItem> SetupInBankItems(int multi);

// "(" + number + ")  " + name: how the context menus name their object.
QString Title(int number, const QString& name);
// The name of a stored program or multi as the context menus show it; empty
// for a number the store does not hold.
QString StoredProgramName(int program);
QString StoredMultiName(int multi);

// The context menus' choice codes, which the speaking front end's spoken
// menus pass to the same handlers.
enum ContextCode : int {
    Copy = 1,
    Paste = 2,
    SaveArrangement = 3,
    LoadArrangement = 4,
    Delete = 5,
    Rename = 6,
    InfoPage = 9,
    AddToLibrary = 10,
    Properties = 11,
};

// Choice codes of the program bank menus.
enum ProgramBankCode : int {
    ReceiveUserPrograms = 200,
    SendUserPrograms = 300,
    LoadUserPrograms = 500,
    SaveUserPrograms = 600,
    EmptyProgramBank = 700,
    ProgramLoader = 900,
};

void PopUpPrgFile(int bank, int x, int y);
void PopUpPrgMIDI(int bank, int x, int y);
// Also called by the program librarian with LoadUserPrograms and
// SaveUserPrograms.
void HandlerPopUpBank(int bank, int code);
void PopUpSetupFile(int x, int y);
void PopUpSetupMIDI(int x, int y);
void HandlerPopUpSetupBank(int code);
// Empty the local store only (programs bank * 128 + 1 to + 128 of a bank 0 to
// 15, or every multi 1 to 2048) and repaint the main window's grid; nothing
// is asked or sent.
void InitializeProgramBank(int bank);
void InitializeSetupBank();
// "Full Screen ON/OFF": toggles the window's full-screen state.
void PopNAMM(QWidget* window, int x, int y);

// The context menus open where the pointer is; x and y are not used.
void PopUpPrgInBank(int program, int x, int y);
void HandlerPopUpInBank(int code, int program, const QString& name);
// Deletes user program number after "Delete " + its label + "?" answered
// Yes; its entry in the store empties only when the keyboard acknowledges.
// A ROM number does nothing.
void DeleteProgram(int number);
void PopUpSetupInBank(int multi, int x, int y);
void HandlerPopUpSetupInBank(int code, int multi, const QString& name);

} // namespace Menu_Module
