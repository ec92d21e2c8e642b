#pragma once

#include "library/ArrangementCommands.h"
#include "library/SetupArrangeClass.h"

#include <QString>
#include <QStringList>

#include <memory>

class NQ4ProgClass;

// The arrangement list of the program arrangement window (ProgramLoader,
// panel "ArrPrgC"): the program it shows with the chains and algorithms the
// program uses, and every command on it, with no widget. The window shows
// what this holds and forwards its clicks here; it reaches the window only
// through ProgramLoaderView.
//
// The arrangement holds its program in the zone slot of channel mCHAN. A
// gathering takes stored program mPrgID, or for mPrgID 0 the program edited
// on channel mCHAN; with ask it first fetches that program from the
// keyboard (the stored one through the progress window, the edited one
// through the receive window of that channel).
namespace ProgCont {

// The arrangement shown, absent until the first import or load. Each import
// or load that reads a program makes a new one.
inline std::shared_ptr<SetupArrangeClass> SA;
// True when the shown arrangement came from a file.
inline bool ImpType = false;
// The channel whose slot holds the program.
inline int mCHAN = 0;
// The stored program gathered; 0 for the program edited on mCHAN.
inline int mPrgID = 0;

// The panel as a new window starts: no arrangement, channel 0, program 0.
void Clear();

// The function buttons: 0 "Import", 1 "Load", 2 "Save", 3 "Send", 4
// "Audition". 2 to 4 only say so while no program is shown.
void ButtFunctions(int index);

// What the musician is told when a command finds no program to act on:
// NothingListed for a list that shows none ("save", "send", "audition");
// NoProgramData when program mPrgID (0: the one edited on mCHAN) was looked
// for and holds nothing.
QString NothingListed(const QString& action);
QString NoProgramData();
// Tells NoProgramData, unless the fetch of mPrgID ended unanswered or
// stopped: the fetch has said so already.
void TellNoProgram();

// The arrangement of program mPrgID (0: the program edited on mCHAN) from
// the object store, fetched from the keyboard first when ask. A program
// without data leaves the list empty and hidden; the display keeps what it
// showed.
void Internal_Load_Prg_Arr(bool ask);
// The arrangement of an edited program: its stored-program image, with
// its chains and algorithms from the object store, under number mPrgID.
void ReceivePrgEdit(const NQ4ProgClass& program);
// Reads a program arrangement file (the open dialog when dialog is true or
// path is empty) into slot mCHAN and shows it, with mPrgID as its first
// destination; false for a cancelled dialog and, after one message, for a
// file in which no program can be read (the shown arrangement stays).
bool Load_Program_Arrangement(bool dialog, const QString& path);
// Renders the arrangement with its program record numbered mPrgID and
// writes it whole through ArrangementFiles::SaveProgram (the save dialog
// when dialog is true or name is empty, with name suggested); true when the
// file was written. A row without data refuses with "Missing object data: "
// and asks nothing; a failed write keeps the old file and says so once.
bool Save_Program_Arrangement(bool dialog, const QString& name);
// For an arrangement from the store: fetches the program, gathers it,
// fetches every object whose row reads "USER" or "!", and gathers again.
// For one from a file nothing.
void ReloadAll();

// "Send": the program write dialog on the destination (else the program of
// the channel, else 1) and, when a user number was confirmed, the program
// stored there with its ticked objects. Only a send the keyboard took whole
// selects the written program on the current channel; a refused or
// unfinished one leaves the channel and its edit buffer alone. True when
// the program was stored.
bool Send();

using Option = ArrangementCommands::Option;
using enum ArrangementCommands::Option;
// Shows the options pop-up at (x, y) and runs the choice.
void OptionMenu(int x, int y);
// Runs one choice on the arrangement; nothing while none is shown.
void RunOption(int option);

// Ticks or unticks a row: its send flag and its check box.
void SetSend(int row, bool send);
// A click on a cell: "Data - Reload" (column 5) of a gathered arrangement
// fetches the row's object and gathers afresh; "New ID" (column 3) of one
// from a file opens the destination chooser. Other cells only select.
void CellClick(int row, int column);

// The arrangement's program at mCHAN when it holds one, else null.
const ObjProgramClass* Program();
// Its name as the window shows it; empty without one.
QString ProgramName();
// The display's texts: the name, the main category's name, an empty text,
// "DW6" or "Layers:" with the layer count, an empty text.
QStringList Captions();

} // namespace ProgCont
