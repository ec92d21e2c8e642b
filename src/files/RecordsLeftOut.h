#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What a reading of a file left out, named as one message names it: each
// record of a kind that could not be read (cut short, not laid out whole,
// joined to its neighbour across a damage, its marker standing alone), and
// each kind whose bank section does not end (a file cut short, or the
// section's closing tag damaged).
namespace RecordsLeftOut {

struct Record {
    int type = 0;    // object-transfer type code
    int number = -1; // -1: a record whose number cannot be read
};

// The kind's name in a message: "Program", "Multi", "FX Chain",
// "Algorithm", ...; empty for a type without records.
QString KindName(int type);
// "Program 1029" (the number in four digits), or "a Program record whose
// number cannot be read".
QString Line(const Record& record);

struct LeftOut {
    std::vector<Record> records;
    std::vector<int> unclosed;

    bool empty() const { return records.empty() && unclosed.empty(); }
    // The numbers a reading of one kind left out (Parser::LeftOut).
    void add(int type, const std::vector<int>& numbers);
    // One line per record, in the order added, then "the end of the Program
    // section" for each kind whose section does not end.
    QStringList Lines() const;
};

} // namespace RecordsLeftOut
