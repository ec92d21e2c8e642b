#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>
#include <vector>

// The record kept beside the data files of which numbers of each file hold
// what the keyboard held when the editor read it (NQ4Class::Read).
//
// A data file holds objects only, never where they came from: the factory
// set a first quit writes, a program received from the keyboard and one the
// user pasted from a file look alike in it. So that an empty number the
// editor never read still says so after a quit and a start, each file's read
// numbers are kept in this record, "Numbers Read.txt" in the data folder, a
// line per data file naming the file, the digest of its bytes as the editor
// last read or wrote them, and its read numbers. A line counts only for the
// file whose bytes match its digest: a file the user put in the folder, one
// an older editor wrote, or one changed outside the editor is judged as a
// file without a line is. Such a file is the user's, so its numbers count as
// read, but for a file holding the kind's factory set alone, which reads
// nothing of the keyboard's, and for the records a damaged file left out.
//
// The data files' own format stays as it was, and so do the files: the
// record gets a line only for a kind whose read numbers are not what a file
// without one gives, and is written only when a run changed what it says, so
// a start and quit that read nothing and change nothing writes nothing.
// Here is the record's text; NQ4_File_Module reads and writes it with the
// data files.
namespace ReadRecord {

inline constexpr char FileName[] = "Numbers Read.txt";

// Numbers from first to last, both included.
using Ranges = std::vector<std::pair<int, int>>;

// One data file's line.
struct Line {
    QByteArray digest; // 64 lowercase hexadecimal digits (BLAKE2b-256)
    Ranges read;
    bool operator==(const Line&) const = default;
};
// The lines of a record by data file name.
using Lines = std::map<QString, Line>;

// Reads a record's text. A line that does not read as a file name, a digest
// and ranges of numbers (ascending, none above LastNumber) is left out, and
// of two lines for one file the first counts.
Lines Parse(const QByteArray& text);
// The text of a record with these lines, in their order.
QByteArray Render(const std::vector<std::pair<QString, Line>>& lines);
inline constexpr int LastNumber = 99999;

// The digest of a data file's bytes, as a line names it.
QByteArray Digest(const QByteArray& bytes);
// Ascending numbers as ranges.
Ranges RangesOf(const std::vector<int>& numbers);

} // namespace ReadRecord
