/*
 * Keeps a text record of which object numbers were read from the keyboard, by data file name and
 * digest of the file's bytes. Render writes a title, one tab-separated row per line and an end
 * line that seals them with a digest; Parse gives the rows back only if the seal and each row
 * hold. Judge then matches a file's present bytes against the parsed rows, and RangesOf packs
 * numbers into the ranges a row stores.
 */
#include "files/ReadRecord.h"

#include <QCryptographicHash>
#include <QList>

namespace ReadRecord {

namespace {

constexpr char Title[] = "RT9 Editor: the numbers of each data file read from the keyboard";
constexpr qsizetype DigestDigits = 64;
// The last line's word, before the digest of the text above it.
constexpr char EndWord[] = "end";

// Lower-case hex only, the form Digest writes, since digests are compared as plain bytes.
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
    // Five digits at most keep the sum below 100000, so it cannot overflow before the LastNumber
    // check.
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
        // Without a dash the part serves as both ends: "1025-1032,1040" gives 1025 to 1032 and
        // 1040 to 1040. "1025-1032,1030" is refused, as 1030 is not above 1032.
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

Record Parse(const QByteArray& text)
{
    const Record notWhole{Record::State::NotWhole, {}};
    // The last line names the digest of every byte before it.
    if (!text.endsWith('\n'))
        return notWhole;
    // The search starts before the final line end, so it finds where the last line begins, or 0 if
    // there is just one line.
    const qsizetype endLine = text.lastIndexOf('\n', text.size() - 2) + 1;
    const bool sealed = text.mid(endLine) == QByteArray(EndWord) + '\t' + Digest(text.left(endLine)) + '\n';
    Record record{Record::State::Whole, {}};
    // The text ends in a line end, so split leaves an empty last element, which the loop below
    // stops short of. Title and that element make two rows: a record without lines is whole.
    const QByteArrayList rows = text.left(endLine).split('\n');
    bool whole = sealed && rows.size() >= 2 && rows.front() == Title;
    // Every line is read, whatever the end says, so that a reading of the
    // lines never depends on a digest that happens to match.
    for (qsizetype row = 1; row + 1 < rows.size(); ++row) {
        const QByteArrayList fields = rows[row].split('\t');
        Line line;
        if (fields.size() != 3 || fields[0].isEmpty() || !readRanges(fields[2], line.read)
            || !(isDigest(fields[1]) || (fields[1].isEmpty() && line.read.empty()))) {
            whole = false;
            continue;
        }
        line.digest = fields[1];
        std::vector<Line>& lines = record.lines[QString::fromUtf8(fields[0])];
        // A digest may stand once per file name, or Judge would have two answers for the same
        // bytes.
        for (const Line& earlier : lines)
            whole = whole && earlier.digest != line.digest;
        lines.push_back(std::move(line));
    }
    return whole ? record : notWhole;
}

QByteArray Render(const std::vector<std::pair<QString, Line>>& lines)
{
    QByteArray text = QByteArray(Title) + '\n';
    for (const auto& [file, line] : lines)
        text += file.toUtf8() + '\t' + line.digest + '\t' + rangesText(line.read) + '\n';
    // The digest covers title and rows but not the end line, the same span Parse hashes.
    return text + EndWord + '\t' + Digest(text) + '\n';
}

Verdict Judge(const Record& record, const QString& fileName, const QByteArray& bytes)
{
    if (record.state != Record::State::Whole)
        return {};
    const auto lines = record.lines.find(fileName);
    if (lines == record.lines.end())
        return {};
    Verdict verdict;
    for (const Line& line : lines->second) {
        if (line.digest.isEmpty())
            continue;
        // Hashed at the first row that has a digest, then reused. A digest with no ranges in the
        // result can mean that the bytes match no row.
        if (verdict.digest.isEmpty())
            verdict.digest = Digest(bytes);
        if (line.digest == verdict.digest)
            verdict.read = line.read;
    }
    return verdict;
}

QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex();
}

// Numbers must come ascending and without repeats for readRanges to accept the result: 5, 6, 7, 9
// gives 5 to 7 and 9 to 9.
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
