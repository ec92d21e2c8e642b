#include "files/KindTagPositions.h"

#include "files/TaggedText.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Every kind's tags spell a '*' (the kinds' names are padded with it), so
// the pass only stops at those bytes: each tag is tried where its first '*'
// would stand. A tag without one, or shorter than the eight bytes compared
// in one step, is searched for on its own.
constexpr char Mark = '*';

struct Tag {
    QByteArray bytes;
    qsizetype mark; // the position of its first Mark; -1 for none
    quint64 head;   // its first eight bytes, to compare in one step
};

constexpr qsizetype HeadSize = sizeof(quint64);

quint64 headAt(const char* at)
{
    quint64 head;
    std::memcpy(&head, at, sizeof head);
    return head;
}

struct TagTable {
    std::vector<Tag> tags;
    // The distinct mark positions, and by each and by a tag's first byte the
    // tags to compare there.
    std::vector<qsizetype> marks;
    std::vector<std::array<std::vector<int>, 256>> byFirstByte;
};

const TagTable& table()
{
    static const TagTable built = [] {
        TagTable t;
        for (const TaggedText::TagKind& kind : TaggedText::Kinds()) {
            for (const char* tag : {kind.bankOpen, kind.bankClose, kind.recordOpen, kind.recordClose}) {
                const QByteArray bytes(tag);
                if (std::none_of(t.tags.begin(), t.tags.end(), [&](const Tag& known) { return known.bytes == bytes; }))
                    t.tags.push_back({bytes, bytes.size() >= HeadSize ? bytes.indexOf(Mark) : -1,
                                      bytes.size() >= HeadSize ? headAt(bytes.constData()) : 0});
            }
        }
        for (const Tag& tag : t.tags) {
            if (tag.mark >= 0 && std::find(t.marks.begin(), t.marks.end(), tag.mark) == t.marks.end())
                t.marks.push_back(tag.mark);
        }
        t.byFirstByte.resize(t.marks.size());
        for (int i = 0; i < int(t.tags.size()); ++i) {
            const Tag& tag = t.tags[std::size_t(i)];
            if (tag.mark < 0)
                continue;
            const auto slot = std::size_t(std::find(t.marks.begin(), t.marks.end(), tag.mark) - t.marks.begin());
            t.byFirstByte[slot][static_cast<unsigned char>(tag.bytes[0])].push_back(i);
        }
        return t;
    }();
    return built;
}

int tagIndex(QByteArrayView tag)
{
    const std::vector<Tag>& tags = table().tags;
    const auto found = std::find_if(tags.begin(), tags.end(), [&](const Tag& known) { return known.bytes == tag; });
    return found == tags.end() ? -1 : int(found - tags.begin());
}

} // namespace

KindTagPositions::KindTagPositions(const QByteArray& text)
{
    const TagTable& t = table();
    positions_.resize(t.tags.size());
    const char* const data = text.constData();
    const qsizetype size = text.size();
    for (const char* at = static_cast<const char*>(std::memchr(data, Mark, std::size_t(size))); at;
         at = static_cast<const char*>(std::memchr(at + 1, Mark, std::size_t(data + size - at - 1)))) {
        const qsizetype mark = at - data;
        for (std::size_t slot = 0; slot < t.marks.size(); ++slot) {
            const qsizetype start = mark - t.marks[slot];
            if (start < 0)
                continue;
            for (const int i : t.byFirstByte[slot][static_cast<unsigned char>(data[start])]) {
                const Tag& tag = t.tags[std::size_t(i)];
                const qsizetype length = tag.bytes.size();
                if (start + length <= size && headAt(data + start) == tag.head
                    && std::equal(data + start + HeadSize, data + start + length, tag.bytes.constData() + HeadSize))
                    positions_[std::size_t(i)].push_back(start);
            }
        }
    }
    // Each tag is found at its own first mark, so its positions come in
    // ascending order; the few tags without a mark are searched alone.
    for (std::size_t i = 0; i < t.tags.size(); ++i) {
        if (t.tags[i].mark >= 0)
            continue;
        for (qsizetype at = text.indexOf(t.tags[i].bytes); at >= 0; at = text.indexOf(t.tags[i].bytes, at + 1))
            positions_[i].push_back(at);
    }
}

const std::vector<qsizetype>& KindTagPositions::Of(QByteArrayView tag) const
{
    static const std::vector<qsizetype> none;
    const int i = tagIndex(tag);
    return i < 0 ? none : positions_[std::size_t(i)];
}

qsizetype KindTagPositions::First(QByteArrayView tag, qsizetype from) const
{
    const std::vector<qsizetype>& positions = Of(tag);
    const auto found = std::lower_bound(positions.begin(), positions.end(), std::max<qsizetype>(from, 0));
    return found == positions.end() ? -1 : *found;
}

KindTagPositions KindTagPositions::Within(qsizetype from, qsizetype to) const
{
    const std::vector<Tag>& tags = table().tags;
    KindTagPositions part;
    part.positions_.resize(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        // A tag that begins in the part but runs past its end is not in it.
        const qsizetype lastStart = to - tags[i].bytes.size();
        auto at = std::lower_bound(positions_[i].begin(), positions_[i].end(), from);
        for (; at != positions_[i].end() && *at <= lastStart; ++at)
            part.positions_[i].push_back(*at - from);
    }
    return part;
}

bool KindTagPositions::CutShort(const TaggedText::TagKind& kind) const
{
    const qsizetype open = First(kind.bankOpen);
    return open >= 0 && First(kind.bankClose, open) < 0;
}

TaggedSection KindTagPositions::SectionOf(const TaggedText::TagKind& kind, const QByteArray& text) const
{
    const qsizetype open = First(kind.bankOpen);
    QByteArray section = TaggedText::ExtractAt(kind.bankOpen, kind.bankClose, text, open,
                                               First(kind.bankClose, TaggedText::CloseSearchOffset));
    if (section.isEmpty())
        return {QByteArray(), Within(0, 0)};
    const qsizetype start = open + qsizetype(qstrlen(kind.bankOpen));
    KindTagPositions inside = Within(start, start + section.size());
    return {std::move(section), std::move(inside)};
}
