#pragma once

#include "device/TransferKinds.h"

#include <QString>

// What the write dialogs' destination does alike, without a window: each
// lists the numbers first to last of what it stores, row r standing for
// first + r, shows the chosen one as "As ID# " and the number, and lets a
// typed number choose its row.
namespace WriteDestination {

inline QString DestText(int number) { return QStringLiteral("As ID# ") + QString::number(number); }

// The row a typed text chooses: the number it begins with (blanks and a sign
// allowed before it, a fraction dropped) less first when that lies within
// first to last; -1 when the text chooses nothing.
inline int TypedRow(const QString& text, int first, int last)
{
    const int number = TransferKinds::FieldValue(text);
    return number >= first && number <= last ? number - first : -1;
}

} // namespace WriteDestination
