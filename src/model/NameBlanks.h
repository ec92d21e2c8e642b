#pragma once

#include <QByteArray>

namespace NameBlanks {

// The name without the blanks at either end. Only blanks are taken off:
// names are blank-filled by the keyboard, and any other byte at either end
// belongs to the name.
inline QByteArray Trimmed(const QByteArray& name)
{
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first] == ' ')
        ++first;
    while (last > first && name[last - 1] == ' ')
        --last;
    return name.mid(first, last - first);
}

} // namespace NameBlanks
