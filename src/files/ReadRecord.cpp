#include "files/ReadRecord.h"

#include <QCryptographicHash>
#include <QList>

namespace ReadRecord {

namespace {

constexpr char Title[] = "RT9 Editor: the numbers of each data file read from the keyboard";
constexpr qsizetype DigestDigits = 64;

bool isDigest(const QByteArray& text)
{
    if (text.size() != DigestDigits)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// A number of the record: decimal digits alone, none above LastNumber.
bool readNumber(const QByteArray& text, int& number)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    return number <= LastNumber;
}

// "1025-1032,1040": ascending ranges that do not touch; empty for none.
bool readRanges(const QByteArray& text, Ranges& ranges)
{
    ranges.clear();
    if (text.isEmpty())
        return true;
    int previous = -1;
    for (const QByteArray& part : text.split(',')) {
        const qsizetype dash = part.indexOf('-');
        int first = 0, last = 0;
        if (!readNumber(dash < 0 ? part : part.left(dash), first)
            || !readNumber(dash < 0 ? part : part.mid(dash + 1), last) || last < first || first <= previous)
            return false;
        ranges.emplace_back(first, last);
        previous = last;
    }
    return true;
}

QByteArray rangesText(const Ranges& ranges)
{
    QByteArrayList parts;
    for (const auto& [first, last] : ranges)
        parts << (first == last ? QByteArray::number(first)
                                : QByteArray::number(first) + '-' + QByteArray::number(last));
    return parts.join(',');
}

} // namespace

Lines Parse(const QByteArray& text)
{
    Lines lines;
    for (QByteArray row : text.split('\n')) {
        if (row.endsWith('\r'))
            row.chop(1);
        const QByteArrayList fields = row.split('\t');
        Line line;
        if (fields.size() != 3 || fields[0].isEmpty() || !isDigest(fields[1]) || !readRanges(fields[2], line.read))
            continue;
        line.digest = fields[1];
        lines.emplace(QString::fromUtf8(fields[0]), std::move(line));
    }
    return lines;
}

QByteArray Render(const std::vector<std::pair<QString, Line>>& lines)
{
    QByteArray text = QByteArray(Title) + '\n';
    for (const auto& [file, line] : lines)
        text += file.toUtf8() + '\t' + line.digest + '\t' + rangesText(line.read) + '\n';
    return text;
}

QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex();
}

Ranges RangesOf(const std::vector<int>& numbers)
{
    Ranges ranges;
    for (const int number : numbers) {
        if (!ranges.empty() && ranges.back().second + 1 == number)
            ranges.back().second = number;
        else
            ranges.emplace_back(number, number);
    }
    return ranges;
}

} // namespace ReadRecord
