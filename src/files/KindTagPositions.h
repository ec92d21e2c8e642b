#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace TaggedText {
struct TagKind;
}
struct TaggedSection;

// Where every tag of the stored object kinds (each kind's bank and record
// tags, opening and closing) stands in a text, all found in one pass. A text
// holding the banks of several kinds, or one kind's bank read by more than
// one check, is then searched once instead of once per tag and check: a
// whole-keyboard data file of many megabytes costs one pass whatever is read
// out of it.
//
// Every occurrence counts, also one that overlaps another or stands inside a
// record's image: the positions are exactly those a search repeated from
// each occurrence's next byte finds.
class KindTagPositions {
public:
    explicit KindTagPositions(const QByteArray& text);

    // The 0-based positions of tag in the text, ascending; empty for a tag
    // that is none of the kinds' tags.
    const std::vector<qsizetype>& Of(QByteArrayView tag) const;
    // The first position of tag at or after from; -1 when there is none.
    qsizetype First(QByteArrayView tag, qsizetype from = 0) const;
    // The positions in the part of the text from from to before to, counted
    // from its start: what a pass over that part alone finds, without one.
    KindTagPositions Within(qsizetype from, qsizetype to) const;

    // The kind's bank section in the text (of which these are the tags).
    TaggedSection SectionOf(const TaggedText::TagKind& kind, const QByteArray& text) const;
    // The kind's bank opens and never closes: the text was cut short there,
    // and the section reads as none.
    bool CutShort(const TaggedText::TagKind& kind) const;

private:
    KindTagPositions() = default;

    std::vector<std::vector<qsizetype>> positions_; // by tag, in the order of the kinds' tag table
};

// A kind's bank section, cut as the data files' readers cut it
// (TaggedText::Extract; empty when there is none), and the tags that stand
// in it, counted from its start.
struct TaggedSection {
    QByteArray text;
    KindTagPositions tags;
};
