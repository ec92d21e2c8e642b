#pragma once

// The small objects the arrangement tests gather: FX chain images of a name
// and a fill byte, and 24-byte algorithm images from a seed; and a
// dependency list's rows as text.
#include "library/DependencyList.h"

#include <QByteArray>
#include <QStringList>

#include <string>

namespace ArrangementFixture {

inline QByteArray chainImage(const QByteArray& name, char fill = '\x11')
{
    return name.leftJustified(20, '\0') + QByteArray(120, fill);
}

inline QByteArray algImage(char seed)
{
    QByteArray image(24, '\0');
    for (int i = 0; i < 24; ++i)
        image[i] = char((seed + i) % 100);
    return image;
}

// Each row as the list shows it: kind, old number, new number, status. One
// line per row, so that a failure shows the rows.
inline std::string rowsOf(const DependencyList& list)
{
    QStringList rows;
    for (int row = 0; row < list.Count(); ++row)
        rows << list.Text(row, DependencyList::Kind) + QLatin1Char('|') + list.Text(row, DependencyList::CurrentId)
                    + QLatin1Char('|') + list.Text(row, DependencyList::NewId) + QLatin1Char('|')
                    + list.Text(row, DependencyList::Status);
    return rows.join(QLatin1Char('\n')).toStdString();
}

inline std::string lines(const QStringList& rows) { return rows.join(QLatin1Char('\n')).toStdString(); }

} // namespace ArrangementFixture
