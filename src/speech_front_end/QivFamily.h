#pragma once

#include <QString>

// The family codes the parameter dispatch stores with an id (QivClass::
// EditType): the table the id is resolved in and the channel and layer the
// control is shown for.
namespace QivFamily {

inline const QString MasterTable = QStringLiteral("MT");
inline const QString MasterMidi = QStringLiteral("MM");
inline const QString MasterEffects = QStringLiteral("MX");
inline const QString MasterEQ = QStringLiteral("MEQ");
inline const QString MasterCompressor = QStringLiteral("MCP");
inline const QString ProgramCommon = QStringLiteral("PRG");
inline const QString Layer = QStringLiteral("LAY");
inline const QString Organ = QStringLiteral("DW6");
inline const QString Zone = QStringLiteral("ZON");
inline const QString Setup = QStringLiteral("STP");
inline const QString SetupEffects = QStringLiteral("SX");

} // namespace QivFamily
