#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <limits>
#include <optional>
#include <vector>

// What the buffer list windows show, without a widget: the row of each byte,
// the kept pair of buffers that the two lists of a pair show, and where the
// two differ.
namespace BufferListing {

// The row of a byte: its index with at least five digits, " =  " and the
// byte as 0 to 255.
QString Line(qsizetype index, unsigned char value);
// One row per byte, in byte order.
QStringList Lines(const QByteArray& buffer);
// The low eight bits of every value (300 is 44, -1 is 255).
QByteArray LowBytes(const std::vector<int>& values);

inline constexpr qsizetype Unbounded = std::numeric_limits<qsizetype>::max();
// The indices at which the two buffers differ, in increasing order, among
// those both hold and below limit.
QList<int> Differences(const QByteArray& a, const QByteArray& b, qsizetype limit = Unbounded);
// Every index preceded by a blank: " 3 7".
QString EveryIndex(const QList<int>& indices);

// The extra block window's title for a buffer of that size.
QString ExtraTitle(qsizetype size, qint64 ticks);

} // namespace BufferListing

// The two buffers a list pair keeps and the toggle that names the one the
// next listing replaces: the first listing fills index 0, the second index
// 1, the third index 0 again, and so on.
class BufferPair {
public:
    // Keeps a copy of the buffer at the toggle's index, flips the toggle and
    // returns the index it filled.
    int Keep(const QByteArray& buffer);
    int Fill() const { return trig_; }
    const std::optional<QByteArray>& Kept(int index) const { return D_[std::size_t(index)]; }
    // Where the two kept buffers differ; none until both are there (the
    // pair's first listing compares nothing).
    QList<int> Differences(qsizetype limit = BufferListing::Unbounded) const;

private:
    int trig_ = 0;
    std::array<std::optional<QByteArray>, 2> D_;
};
