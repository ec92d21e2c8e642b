#pragma once

#include <QString>

// Object numbers in the words the editor shows and says, kept apart from
// MacModule (folders, settings, files), so that the object classes, the
// receptions and the loader's messages that name a number include nothing
// more for it.
namespace ObjectNumbers {

// An object number as the keyboard's lists show it: at least four digits,
// leading zeros ("0005", "1025", "10000").
inline QString FourDigits(int number) { return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')); }

} // namespace ObjectNumbers
