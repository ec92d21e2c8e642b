#pragma once

#include <QString>

// The front-end commands the navigation tree runs through the window's slot
// (QIVSView::Hooks::RunCommand), by name. The window maps each name to the
// front end's command; a command that takes no number gets 0.
namespace QivCommands {

// The Menus texts, each its own command: "Layer Menu" with the current
// layer, "Zone Menu" with the current zone.
inline const QString ProgramMenu = QStringLiteral("Program Menu");
inline const QString ProgramInfo = QStringLiteral("Program Info");
inline const QString LayerMenu = QStringLiteral("Layer Menu");
inline const QString WriteProgram = QStringLiteral("Write Program");
inline const QString SetupMenu = QStringLiteral("Setup Menu");
inline const QString WriteSetup = QStringLiteral("Write Setup");
inline const QString ZoneMenu = QStringLiteral("Zone Menu");
inline const QString WriteMasterMIDI = QStringLiteral("Write Master MIDI");
inline const QString WriteMasterTable = QStringLiteral("Write Master Table");
// Editing the current channel's program (the layer summary asked for) and
// the edited multi (its base block and zone summary asked for).
inline const QString EditProgram = QStringLiteral("Edit Program");
inline const QString EditSetup = QStringLiteral("Edit Setup");
// Editing the current channel's program started, its common data asked for,
// no window opened.
inline const QString StartProgramEdit = QStringLiteral("Start Program Edit");
// A layer, zone or channel row chosen, with its number counted from 0
// (-1 for a row that carries no number).
inline const QString ChangeLayer = QStringLiteral("Layer");
inline const QString ChangeZone = QStringLiteral("Zone");
inline const QString SelectChannel = QStringLiteral("Channel");
// The edited multi's base block and current zone asked for, no window shown.
inline const QString AskSetupData = QStringLiteral("Ask Setup Data");
// The main window's view switch: 1 program mode, 0 multi mode.
inline const QString SelectMode = QStringLiteral("Select Mode");

} // namespace QivCommands
