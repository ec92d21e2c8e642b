#pragma once

#include "controls/ControlPreferences.h"
#include "device/ProtocolNumbers.h"

#include <QString>

#include <array>
#include <functional>

// Window management shared by the editors: the keyboard mode, the user's
// preferences, the Edit menu's target and the shared key handler.
namespace Win_Manage_Module {

// The keyboard mode the editor works in. One numbering for the whole editor:
// the mode switch, the menus, the MIDI note filter and the drawn controls all
// compare NQ4_Mode with these.
enum KeyboardMode : int { ProgramMode = 0, MultiMode = 1, SongMode = 2 };
inline int NQ4_Mode = ProgramMode;
// The drawn controls' preferences (see ControlPreferences).
using ControlPreferences::Pref_Control;
// Entry 0 editor start screen, 1 check for USB MIDI, 2 exit question
// (0 ask, 1 do not ask). Entries 0 to 9 are saved.
inline std::array<int, 11> Pref_StartUp{};
// The multi being edited has changes: every multi edit sets it, and nothing
// sets it back for the rest of the run.
inline bool SetupHasChanged = false;
// The window the Edit menu serves (written by the Edit menu state only).
inline int FRMcur = 0;
// What the Edit menu's copy, paste, write and rename items do for that
// window; an empty text is an item the window does not offer, so the item is
// disabled. The items' captions stay "Copy", "Paste", "Write", "Rename".
inline QString FRM_Copy, FRM_Paste, FRM_Write, FRM_Rename;
inline int LEdiType = 0;

// Switches the editor's mode (0 program, 1 multi, 2 song): closes the open
// editor windows, points the Edit menu at the main window, tells the keyboard
// the mode (program and multi only) and asks again for what the main window
// shows. Any other value is stored as it is; only the steps that do not test
// the mode run for it.
void Change_Mode(int mode);
// Closes every editor window whose open flag is set, in EditorWindows' order.
void CleanUp();
// Leaving multi mode with unsaved multi edits: the edits stay in the keyboard's
// edit buffer, so nothing is asked, sent or cleared.
void AskToSaveSetup();

// An editor window that the mode switch closes, by the window's object name,
// and whether its open flag says it is open (integer flags count above 0).
struct EditorWindow {
    const char* name;
    bool (*isOpen)();
};
// In the order the clean-up closes them.
const std::array<EditorWindow, 33>& EditorWindows();

struct EditTexts {
    QString Copy, Paste, Write, Rename;
    bool operator==(const EditTexts&) const = default;
};
// The four Edit texts of the window a function code names (1 the main window
// by keyboard mode, 100 to 103 the program, layer, organ and algorithm
// editors, 200 the multi editor), from the clipboards as they are now; every
// other code offers nothing.
EditTexts EditMenuTexts(int code);

// Performs one Edit command ("c", "p", "w", "r", "u", "d") on the window named
// by FRMcur: the main window by keyboard mode (the current program or
// multi), the program, organ, layer, algorithm and multi editors by their
// own table; undo and redo do nothing.
void FRM_Function(const QString& letter);

// The object kinds of a stored program and a stored multi, as the keyboard's
// object transfer numbers them.
inline constexpr int KindProgram = TransferType::Program;
inline constexpr int KindMulti = TransferType::Multi;
// What Editor_ROM_Functions does with the stored object.
inline constexpr int ActionCopy = 1;
inline constexpr int ActionPaste = 2;
inline constexpr int ActionWrite = 3;
// Copy (1), paste (2) or write (3) of stored program (kind 138) or multi
// (kind 155) number; does nothing unless number is above 0.
void Editor_ROM_Functions(int kind, int action, int number);
// Opens the program write dialog for the current channel's edited program (a
// channel whose program number is 0 is set to 1 first); nothing in song mode.
void Write_Program();
// Opens the program info window for the current channel's program, selecting
// program 1 first when no program has been selected yet.
void Program_Info();
// The user program and multi numbers: the only ones a paste may overwrite.
inline constexpr int FirstUserNumber = 1025;
inline constexpr int LastUserNumber = 2048;
// The question asked before a paste replaces a stored program or multi
// (kind 138 or 155) that holds data.
QString PasteQuestion(int kind, int number, const QString& name);
// The multi write dialog's open flag, set and cleared by that dialog alone.
// (The program write dialog's flag is WritePRGView::Write_Prog_ON, the
// arpeggiator-preset write dialog's WriteARP::Open.)
inline bool Write_Set_ON = false;

// The shared key handler of editor windows. key is the key's text, told by the
// code of its first character: 27 Esc, 13 Return, 3 Enter, 28 to 31 the arrow
// keys (left, right, up, down). command is true while Command is held (macOS).
// Esc, and Command-W on macOS, call close and count as handled; Return, Enter
// and the arrows go to the active parameter control with a and b; any other
// key goes to the computer-keyboard piano and counts as handled. Returns true
// when the key was handled.
bool Win_Key_Down(const std::function<void()>& close, int a, int b, const QString& key, bool command = false);

} // namespace Win_Manage_Module
