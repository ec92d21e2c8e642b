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

// The text with one byte damaged: the byte offset bytes into the first
// occurrence of at, its bits in mask flipped.
inline QByteArray flipped(QByteArray text, const QByteArray& at, int offset, char mask)
{
    const qsizetype p = text.indexOf(at);
    if (p >= 0 && p + offset < text.size())
        text[p + offset] = char(text[p + offset] ^ mask);
    return text;
}

// The text with every occurrence of from replaced by to.
inline QByteArray replaced(QByteArray text, const char* from, const char* to) { return text.replace(from, to); }

} // namespace FileBytes
