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
// user pasted from a file look alike in it. So that a number read still
// counts as read after a quit and a start, and only then, each file's read
// numbers are kept in this record, "Numbers Read.txt" in the data folder: a
// line names a data file, the digest of bytes of that file and the numbers
// read that those bytes hold. A file may have two lines for a moment, for
// the bytes it held and those a save is putting in their place: the record
// reaches the disk before the file does, so a save killed at any moment
// leaves a line for the bytes that are there, and it is written again once
// the file is, with the one line left that names them.
//
// A line counts only for the bytes it names. Every number of a file counts
// as not read unless a line names its bytes: a file the record has no line
// for (one the user put there, one an older editor wrote, the factory set),
// every file of a folder without a record, a file whose lines name other
// bytes (one changed outside the editor, or put back from a backup), and
// every file while a record is there that cannot be read whole (cut short,
// damaged, unreadable, or of an earlier form), which its last line, the
// digest of every byte before it, tells. Asking the keyboard costs a round
// trip; believing a number read that is not costs the keyboard's object.
//
// The data files' own format stays as it was, and so do the files: the
// record gets a line only for a file of which some number is read, and is
// written only when a run changed what it says, so a start and quit that
// read nothing and change nothing writes nothing.
// Here is the record's text; NQ4_File_Module reads and writes it with the
// data files.
namespace ReadRecord {

inline constexpr char FileName[] = "Numbers Read.txt";

// Numbers from first to last, both included.
using Ranges = std::vector<std::pair<int, int>>;

// One line of a data file.
struct Line {
    QByteArray digest; // 64 lowercase hexadecimal digits (BLAKE2b-256); none without numbers (an
                       // earlier editor's way of saying that none is read)
    Ranges read;
    bool operator==(const Line&) const = default;
};
// The lines of a record by data file name, in their order.
using Lines = std::map<QString, std::vector<Line>>;

struct Record {
    enum class State {
        Missing,  // no record: no file has a line
        Whole,
        NotWhole, // there, but not read whole: no file counts as read
    };
    State state = State::Missing;
    Lines lines; // only of a whole record
    bool operator==(const Record&) const = default;
};

// Reads the text of a record that is there: whole when its first line is
// the title, every line after it reads as a file name, a digest and ranges
// of numbers (ascending, none above LastNumber; no digest only without
// numbers), no file has two lines of one digest, and the last line, "end"
// and the digest of every byte before it, matches.
Record Parse(const QByteArray& text);
// The text of a whole record with these lines, in their order.
QByteArray Render(const std::vector<std::pair<QString, Line>>& lines);
inline constexpr int LastNumber = 99999;

// What a record says of a data file of these bytes, whose digest is taken
// only where a line of the file names one.
struct Verdict {
    Ranges read;       // its numbers read: those of the line naming its bytes
    QByteArray digest; // the bytes' digest, where it was taken
};
Verdict Judge(const Record& record, const QString& fileName, const QByteArray& bytes);

// The digest of a data file's bytes, as a line names it.
QByteArray Digest(const QByteArray& bytes);
// Ascending numbers as ranges.
Ranges RangesOf(const std::vector<int>& numbers);

} // namespace ReadRecord
