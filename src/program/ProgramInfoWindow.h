#pragma once

#include "app/ViewSlot.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class VPTClass;

// The program info window (VinfoP; open flag Declaration_Module::VinfoP_Win;
// no Edit-menu code of its own) as the widget-free code sees it: the
// program it shows, the loading of a stored program into the current
// channel's table, the texts and edits of its grid rows and the sending and
// writing of the edited tables. The window only binds its controls to these.
//
// Every table operation works on the current channel's table at the moment
// it runs; dump requests and edit-buffer sends go to CHN.
namespace ProgramInfoWindow {

// The program whose blocks the send and write operations use. The program
// receptions replace it while the window is open (Declaration_Module::
// VinfoP_Win): a common block makes a new one, the info and VP blocks fill
// it. Its blocks are copies, independent of the edited program of any channel.
inline std::unique_ptr<NQ4ProgClass> PRGp;
// The stored program shown (its number from 1) and the channel whose edit
// buffer the window addresses.
inline int PNO = 0;
inline int CHN = 0;
inline std::optional<ObjProgramClass> PRGo;
// The row whose description the rename panel edits.
inline int Cur_R = 0;

// The message of a send or write without a common block from the keyboard.
inline constexpr const char* NoCommonMessage = "Can't update the RT9 Info...";
// A common block shorter than this has not come from the keyboard.
inline constexpr int LeastCommonBlock = 50;
// Programs 1 to 1024 are ROM; only higher numbers are stored in place.
inline constexpr int LastRomProgram = 1024;
// The value controls' picture shows its slider from this x onward, and that
// part is what a slider cell shows.
inline constexpr int SliderPictureLeft = 140;
// The no-value mark of a VP entry.
inline constexpr int NoValue = 255;

struct Hooks {
    // VinfoP.ShowMeObj: shows the window for a stored program (number, the
    // store's program) on the current channel.
    std::function<void(int number, const ObjProgramClass& program)> ShowMeObj;
    // Closes the window (its close clears VinfoP_Win); nothing while no
    // window is open. Start-up installs these hooks with the opener, so the
    // slot holds them while the window is closed too.
    std::function<void()> Close;
    // The INFO entries changed (a block reached the table, an entry was
    // added), and a VP block reached the table: either way the grid takes
    // the rows the table shows (VPTClass::ShownRows) and repaints.
    std::function<void()> Display_IP_FromDump;
    std::function<void()> Display_VP_FromDump;
};
// Start-up installs them, the opener with the rest, and they do nothing
// while there is no window: the flag, not the slot, says whether the window
// is open.
inline ViewSlot<Hooks> Slot;

// The current channel's table.
VPTClass& Table();

// "Vitrual Parameter Table:  (0007 Grand)": the number with at least four
// digits and the name without its surrounding blanks.
QString Title(int number, const QString& name);

// Loads a stored program into the window's state and the current channel's
// table (its INFO and VP blocks, then its chains' info), runs the two
// displays and asks the keyboard for the edit buffer's common block on CHN.
// Returns the window's title.
QString Load(int number, const ObjProgramClass& program);
// Decodes the info blocks of the program's insert, aux 1 and aux 2 chains
// into the channel's table; a slot without a chain leaves its lists.
void Get_Program_FX_obj(int channel, const ObjProgramClass& program);

// ---- Send and write -----------------------------------------------------
// Both refuse, with NoCommonMessage and the window closed, while PRGp holds
// no common block of the keyboard's; they return whether they went on.
// Sends the info, VP and common blocks to CHN's edit buffer.
bool Function_SendBuffer();
// Stores the three blocks into a user program PNO, which the store's program
// takes too; then every copy and view of the number follows, and the
// channels that play it are given it again, but those whose edits were
// never written and that the user keeps (StoredChange::Ask, asked first: a
// quit meanwhile stores nothing). A ROM program is sent to the edit buffer
// and the program write dialog opens.
bool Function_Write();
// The add panel's entry: added to the table, sent, and the edit buffer's
// common block asked again.
void AddVP(const QString& text, int controller);
// The rename panel's result for the description of row Cur_R; true when the
// table changed. Other kinds are not the window's.
bool RenameObj(const QString& kind, const QString& text);

// ---- Grid rows ----------------------------------------------------------
// Column numbers of the grid.
enum Column { RowNumber, ControlId, Description, SubSystem, Assigned, Controller, Value, InfoValue, Spare };
QString Caption(int row, int column);
// A row whose slider edits: it holds a VP entry that has a value control.
bool SliderRow(int row);
// The controller chooser of a row, opened at (x, y): the choice is stored
// and sent. Only for a row holding a VP entry, and never while the INFO
// table is empty. True when the row changed.
bool ChooseController(int row, int x, int y);
// The in-cell slider of a row; x and y within the cell. The press and the
// release send nothing; a drag sends a changed value and stores it, -1 as
// NoValue. Drag returns whether the value control moved.
void SliderPress(int row, int x, int y);
bool SliderDrag(int row, int x, int y);
void SliderRelease(int row, int x, int y);

} // namespace ProgramInfoWindow
