#pragma once

// The small objects the arrangement tests gather: whole FX chain images of
// a name and a fill byte, and whole algorithm images from a seed; and a
// dependency list's rows as text.
#include "library/DependencyList.h"
#include "model/FXChainFixture.h"
#include "support/WholeImages.h"

#include <QByteArray>
#include <QStringList>

#include <string>

namespace ArrangementFixture {

// A whole chain named name whose one box holds fill, so that two fills give
// two chains.
inline QByteArray chainImage(const QByteArray& name, char fill = '\x11')
{
    const int value = static_cast<unsigned char>(fill);
    return FXChainFixture::Chain(name).box(value, 2, {value, value}).info(1, {}).image();
}

inline QByteArray algImage(char seed) { return WholeImages::algorithm(static_cast<unsigned char>(seed)); }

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
