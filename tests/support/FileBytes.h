#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files as bytes, for tests that compare what the editor wrote.
namespace FileBytes {

// The file's content; "<missing>" when it cannot be read, so that a
// comparison shows a missing file as such rather than as an empty one.
inline QByteArray read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes data as the whole file; false when it could not be written whole.
inline bool write(const QString& file, const QByteArray& data)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace FileBytes
