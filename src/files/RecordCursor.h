#pragma once

#include "files/RecordMarkerIndex.h"
#include "files/TaggedText.h"

#include <QByteArray>

#include <optional>

class KindTagPositions;

// Reads the numbered records of one kind out of one bank section, one number
// after the other, as a forward scan: each search for an opening marker (the
// record tag and the number in four digits) starts where the last record
// found closed, and its closing marker is looked for from 15 bytes past that
// point, as the container's sequential extraction does. A record that stands
// before one already read is therefore not found.
//
// One cursor per load: the position belongs to the cursor, never to a shared
// slot, so two loads cannot move each other's place. The markers are indexed
// once when the cursor is made, so a missing number costs no pass over the
// section, however large the file.
class RecordCursor {
public:
    RecordCursor(const QByteArray& section, const QByteArray& recordOpen, const QByteArray& recordClose);
    // The same for a kind's own record tags, from the section's tags found
    // beforehand: no pass over the section.
    RecordCursor(const QByteArray& section, const TaggedText::TagKind& kind, const KindTagPositions& tags);

    // The body of record number (the bytes between its numbered markers),
    // searched from the current position; the position then moves to the
    // record's closing marker. nullopt, the position kept, when no such record
    // follows. A number that four digits cannot spell is never found.
    std::optional<QByteArray> Next(int number);
    // Whether an opening marker for number stands at or after the current
    // position: when Next has just given nullopt, the record is there but
    // broken (its closing marker lost or misplaced), not merely absent or
    // standing out of order before a record already read.
    bool Follows(int number) const;
    // Back to the start of the section.
    void Restart() { position_ = 0; }

private:
    QByteArray section_;
    qsizetype markerLength_;
    RecordMarkerIndex opens_;
    RecordMarkerIndex closes_;
    qsizetype position_ = 0;
};

// Reads tagged sections out of one text one after the other, as a program
// record's layer sections are read: each search for an opening tag starts
// where the last section found closed, and its closing tag is looked for from
// 15 bytes past that point. A section that stands before one already read is
// not found, and a section not found leaves the position where it was.
//
// Like RecordCursor, the position belongs to the load that made the cursor.
class SectionCursor {
public:
    explicit SectionCursor(const QByteArray& text) : text_(text) {}

    // The bytes between the next open and close tags (as
    // TaggedText::ExtractFrom gives them); empty when no such section follows.
    QByteArray Next(const QByteArray& open, const QByteArray& close);
    // Where the next search starts, counted from 1 (0: the start of the text).
    qsizetype Position() const { return position_; }

private:
    QByteArray text_;
    qsizetype position_ = 0;
};
