#pragma once

#include <QByteArray>

#include <optional>
#include <span>

// The tagged text container of the device data files: each object's image
// stands between an opening and a closing tag, each followed by the object's
// number in four digits. There are no length fields and no escaping: a record
// is found by searching for its tags. Positions are 1-based byte positions.
namespace TaggedText {

// The tags of one stored object kind and the numbers its records may carry.
struct TagKind {
    int type; // object-transfer type code
    const char* bankOpen;
    const char* bankClose;
    const char* recordOpen;
    const char* recordClose;
    int last; // records are numbered 1 to last
};

// Every stored object kind: programs, multis, FX chains, songs, sample
// settings, key maps, algorithms, velocity and shift patterns, arpeggiator
// presets, intonation tables, FX presets.
std::span<const TagKind> Kinds();
// The kind of a type code; null for a type without records of its own.
const TagKind* KindOf(int type);

// A closing tag is looked for from this many bytes past where the search for
// its opening tag starts: an opening tag and a record's number fill them.
inline constexpr qsizetype CloseSearchOffset = 14;

// The data between the first opening tag and the first closing tag that
// begins at byte 15 or later; empty when not found. With the one-byte tags
// F0 and F7 the result is the whole system-exclusive message, both end bytes
// included.
QByteArray Extract(const QByteArray& open, const QByteArray& close, const QByteArray& text);
// The same with the opening tag searched from byte from (0 counts as 1) and
// the closing tag from byte from + 15. On a result, *found is set to the
// closing tag's position; otherwise it is left alone.
QByteArray ExtractFrom(const QByteArray& open, const QByteArray& close, const QByteArray& text, qsizetype from,
                       qsizetype* found);

// The data between an opening tag found at openAt and a closing tag found at
// closeAt (0-based; -1 for one not found), cut as Extract cuts it: empty
// when either is missing or the closing tag does not come later.
QByteArray ExtractAt(const QByteArray& open, const QByteArray& close, const QByteArray& text, qsizetype openAt,
                     qsizetype closeAt);

// The data between the first opening tag and the first closing tag that
// begins at byte closeFrom or later, wherever the opening tag stands; empty
// when either is missing or the closing tag comes first. With closeFrom 15
// this is Extract.
QByteArray ExtractClosingFrom(const QByteArray& open, const QByteArray& close, const QByteArray& text,
                              qsizetype closeFrom);

// The number spelt by the digits at the start of the count bytes behind the
// first occurrence of tag; 0 when they begin with no digit. *found tells
// whether the tag is there at all (0 when it is not).
int NumberAfter(const QByteArray& text, const QByteArray& tag, int count, bool* found);

// Four zero-filled digits.
QByteArray Number4(int number);
// The number the four digits at position at spell; -1 where the text holds
// no four digits there (a record's number damaged or cut off).
int Number4At(const QByteArray& text, qsizetype at);

// One record: open tag + number + image + close tag + number.
QByteArray Record(const QByteArray& open, const QByteArray& close, int number, const QByteArray& image);

// The tags of a record whose image stands between an inner pair of tags
// without numbers (stored programs, multis and FX chains): outer opening
// tag, number, inner opening tag, image, inner closing tag, outer closing
// tag, number.
struct InnerTags {
    const QByteArray& outerOpen;
    const QByteArray& outerClose;
    const QByteArray& open;
    const QByteArray& close;
};
// Such a record of an image: outer opening tag, number, inner opening tag,
// image, inner closing tag, outer closing tag, number.
QByteArray InnerRecord(const InnerTags& tags, int number, const QByteArray& image);
// The same record appended to text, as a bank's writer builds its text.
void AppendInnerRecord(QByteArray& text, const InnerTags& tags, int number, const QByteArray& image);
// The image of such a record, read to the record's own end: text is the
// record cut between its outer tags (as the data files' readers cut it) or a
// text that holds the whole record. Nothing is escaped, so an image may hold
// the inner tags' own bytes: the image ends at the inner closing tag that
// ends the text, else at the one that the outer closing tag and the record's
// number follow; only a text with neither falls back to the first inner
// closing tag behind the opening one. Nothing when the inner opening tag is
// missing or no closing tag follows it.
std::optional<QByteArray> InnerImage(const QByteArray& text, const InnerTags& tags);

// The whole-data wrapper around a raw image inside a larger text.
inline constexpr char WrapOpen[] = "D_a_t_a-->";
inline constexpr char WrapClose[] = "<--D_a_t_a";

} // namespace TaggedText
