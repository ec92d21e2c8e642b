#pragma once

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
// Entry 0 wheel step (+1 or -1), 1 label-slider resolution, 2 knob drag mode,
// 3 the speaking front end's value chooser. Entries 0 to 9 are saved.
inline std::array<int, 11> Pref_Control{};
// Entry 0 editor start screen, 1 check for USB MIDI, 2 exit question
// (0 ask, 1 do not ask). Entries 0 to 9 are saved.
inline std::array<int, 11> Pref_StartUp{};
// The multi being edited has changes: every multi edit sets it, and nothing
// sets it back for the rest of the run.
inline bool SetupHasChanged = false;
// The window the Edit menu serves (written by the Edit menu state only).
inline int FRMcur = 0;
inline int LEdiType = 0;

// Switches the editor's mode (0 program, 1 multi, 2 song).
void Change_Mode(int mode);

// Performs one Edit command ("c", "p", "w", "r", "u", "d") on the window named
// by FRMcur. Windows register what they do for their code.
void FRM_Function(const QString& letter);
using EditHandler = std::function<void(const QString& letter)>;
void setEditHandler(int code, EditHandler handler);

// Called after every mode change so the Edit menu follows (the application
// installs it).
inline std::function<void(int)> functionSet;

// The shared key handler of editor windows. key is the key's text, told by the
// code of its first character: 27 Esc, 13 Return, 3 Enter, 28 to 31 the arrow
// keys (left, right, up, down). command is true while Command is held (macOS).
// Esc, and Command-W on macOS, call close and count as handled; Return, Enter
// and the arrows go to the active parameter control with a and b; any other
// key goes to the computer-keyboard piano and counts as handled. Returns true
// when the key was handled.
bool Win_Key_Down(const std::function<void()>& close, int a, int b, const QString& key, bool command = false);

} // namespace Win_Manage_Module
