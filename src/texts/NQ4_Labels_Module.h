#pragma once

#include <QString>

// Display texts of parameter values.
namespace NQ4_Labels_Module {

// A level in decibels: the number, a blank and "dB".
inline QString PEPDB(int value) { return QStringLiteral("%1 dB").arg(value); }

} // namespace NQ4_Labels_Module
