/*
 * Formats byte buffers as numbered text rows and finds the indices at which two buffers disagree.
 * BufferPair holds the last two buffers in alternating places, and its comparison hands both to
 * the free function of the same name.
 */
#include "tools/BufferListing.h"

#include <algorithm>

namespace BufferListing {

QString Line(qsizetype index, unsigned char value)
{
    // Index 7 with byte 255 gives "00007 =  255".
    return QStringLiteral("%1 =  %2").arg(index, 5, 10, QLatin1Char('0')).arg(int(value));
}

QStringList Lines(const QByteArray& buffer)
{
    QStringList rows;
    rows.reserve(buffer.size());
    for (qsizetype i = 0; i < buffer.size(); ++i)
        rows << Line(i, static_cast<unsigned char>(buffer[i]));
    return rows;
}

QByteArray LowBytes(const std::vector<int>& values)
{
    QByteArray bytes(qsizetype(values.size()), '\0');
    for (std::size_t i = 0; i < values.size(); ++i)
        bytes[qsizetype(i)] = char(values[i] & 0xFF);
    return bytes;
}

QList<int> Differences(const QByteArray& a, const QByteArray& b, qsizetype limit)
{
    QList<int> indices;
    // The tail of a longer buffer is not reported as different: sizes 10 and 12 without a limit
    // compare indices 0 to 9.
    const qsizetype end = std::min({a.size(), b.size(), limit});
    for (qsizetype i = 0; i < end; ++i)
        if (a[i] != b[i])
            indices << int(i);
    return indices;
}

QString EveryIndex(const QList<int>& indices)
{
    QString text;
    for (int i : indices)
        text += QLatin1Char(' ') + QString::number(i);
    return text;
}

QString ExtraTitle(qsizetype size, qint64 ticks)
{
    return QStringLiteral("Debug EXTRA %1  %2").arg(size).arg(ticks);
}

} // namespace BufferListing

int BufferPair::Keep(const QByteArray& buffer)
{
    // Read before the toggle flips, since the caller needs the index just filled and not the next
    // one.
    const int filled = trig_;
    D_[std::size_t(filled)] = buffer;
    trig_ = filled == 0 ? 1 : 0;
    return filled;
}

QList<int> BufferPair::Differences(qsizetype limit) const
{
    // An optional tells a place never filled from one that holds an empty buffer.
    if (!D_[0] || !D_[1])
        return {};
    return BufferListing::Differences(*D_[0], *D_[1], limit);
}
