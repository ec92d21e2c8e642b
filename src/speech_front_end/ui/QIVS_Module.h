#pragma once

#include <QStringList>

// The commands the speaking front end's navigation tree runs for the items
// that act rather than lead on: thin bridges to the main editor's own
// services (the write dialogs, the spoken menus, the program info window, the
// current channel, layer and zone and the requests that fetch them), and the
// spoken summary of one layer. They keep no state of their own. Layers and
// zones are counted from 0, channels 0 to 15.
namespace QIVS_Module {

// The program write dialog for the current channel's edited program.
void CMD_PRG_WriteProgram();
// The multi write dialog for the current multi; nothing when its number is 0
// or less.
void CMD_STP_WriteSetup();
// Both ask "Write Master Settings?" and store the master settings on the
// keyboard on Yes; No and Cancel send nothing.
void CMD_MST_WriteMasterTable();
void CMD_MST_WriteMasterMIDI();
// The spoken menus: the program selected on the current channel, the
// current multi, a layer of the current program, a zone of the edited multi.
void CMD_PRG_ProgramMenu();
void CMD_STP_SetupMenu();
void CMD_LAY_LayerMenu(int layer);
void CMD_ZON_ZoneMenu(int zone);
// The channel becomes current and its program's common data is asked for.
void CMD_PRG_SelectChannel(int channel);
// The program info window on the current channel's program.
void CMD_PRG_Info();
// In multi mode the channel numbered like the current zone becomes current
// first, its program not said; then the layer summary and the program of the current channel are
// asked for; a layer summary of that program that never comes is told once.
// No window opens.
void CMD_ProgramEdit();
// The current channel's program edited, its common data asked for; no
// window opens.
void CMD_PRG_StartEdit();
// The edited multi's base block, then its zone summary, are asked for; a
// zone summary that never comes is told once.
void CMD_SetupEdit();
// The main window's view switch of a mode key: 1 program mode, 0 multi
// mode. Multi mode selects the keyboard's current multi only when the
// keyboard does not play it already: selecting the multi it plays would
// reload it from the keyboard's store and lose the zones added and values
// changed but not written. Where the selection would replace a multi being
// edited by another one, while the multi has been edited in this run, the
// mode switches with the edited multi kept and the user is then asked
// whether to select the other one; No keeps the multi being edited.
void CMD_SelectMode(int mode);
inline const QString SelectOtherMulti =
    QStringLiteral("Select Multi %1 and lose the changes not written to the multi being edited?");
// The layer (the zone) becomes current and is asked for; no window opens.
void CMD_LAY_Change(int layer);
void CMD_ZON_Change(int zone);
// The lines that say a layer of the current channel's program: its number
// and name, stereo or not, its key maps and its key zone, from the layer
// summary last received; one empty line for an organ-mode program.
QStringList CMD_LAY_LayerInfo(int layer);

// Runs the command a tree item stands for, by its name (QivCommands): the
// nine Menus texts (the layer and zone menus take number), "Edit Program",
// "Edit Setup", "Layer", "Zone" or "Channel" with the item's number counted
// from 0, and "Select Mode" (1 program mode, 0 multi mode). Any other text
// runs nothing.
void RunCommand(const QString& command, int number);

} // namespace QIVS_Module
