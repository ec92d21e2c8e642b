// The one pass that finds every kind's tags in a text: it must find exactly
// what a search repeated from each hit's next byte finds, for every tag, or
// the readers' whole-read check would pass a damaged file or refuse a whole
// one.
#include "files/KindTagPositions.h"
#include "files/TaggedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<QByteArray> everyTag()
{
    std::vector<QByteArray> tags;
    for (const TaggedText::TagKind& kind : TaggedText::Kinds()) {
        for (const char* tag : {kind.bankOpen, kind.bankClose, kind.recordOpen, kind.recordClose})
            tags.emplace_back(tag);
    }
    return tags;
}

std::vector<qsizetype> searched(const QByteArray& text, const QByteArray& tag)
{
    std::vector<qsizetype> found;
    for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1))
        found.push_back(at);
    return found;
}

void expectAsSearched(const QByteArray& text, const char* name)
{
    const KindTagPositions positions(text);
    for (const QByteArray& tag : everyTag())
        EXPECT_EQ(positions.Of(tag), searched(text, tag)) << name << ": " << tag.constData();
}

TEST(KindTagPositions, FindsEveryTagWhereASearchFindsIt)
{
    const QByteArray song = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 7, "image");
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"nothing", ""},
        {"a lone mark", "*"},
        {"a tag filling the text", "Prog*Dat*>"},
        {"a tag at the very end", "xyz<FX***Data"},
        {"a tag cut by the end", "xyz<FX***Dat"},
        {"a tag cut at the start", "rog*Dat*>0001"},
        {"a record and its bank", "Song*Bank>" + song + "<Song*Bank"},
        {"tags back to back", "<Prog*Dat*<Prog*Dat*Prog*Dat*>Prog*Dat*>"},
        {"a tag inside a longer run of marks", "Set***Dat*>Set**Dat*>FX****Data>FX***Data>"},
        {"a tag whose first mark is another's second", "Alg**Data>lg**Data>Alg*Data>"},
        {"marks all over", QByteArray(200, '*')},
        {"the blank in the arpeggiator's tags", "Arp *Dat*>Arp*Dat*><Arp *Bank"},
        {"the preset bank's own spelling", "FXpr*Bank>FXps*Dat*><FXps*Dat*<FXpr*Bank"},
        {"a tag spelt inside an image", TaggedText::Record("Song*Dat*>", "<Song*Dat*", 1, "<Song*Dat*0002")},
    };
    for (const auto& c : cases)
        expectAsSearched(c.text, c.name);

    // Texts pieced from the tags, their halves, marks and other bytes, where
    // tags overlap, are cut and stand next to each other in every way.
    std::vector<QByteArray> pieces = everyTag();
    for (const QByteArray& tag : everyTag()) {
        pieces.push_back(tag.left(4));
        pieces.push_back(tag.mid(3));
    }
    for (const char* other : {"*", "**", "0001", "<", ">", "\0", "x"})
        pieces.emplace_back(other, other[0] ? -1 : 1);
    std::mt19937 random(88);
    for (int round = 0; round < 200; ++round) {
        QByteArray text;
        const int count = int(random() % 60);
        for (int i = 0; i < count; ++i)
            text += pieces[random() % pieces.size()];
        expectAsSearched(text, "pieced");
    }
}

// A part of the text, as an all-data file's bank section is cut out of it:
// its positions taken from the whole text's are those of a pass over the
// part alone, tags cut by either end left out.
TEST(KindTagPositions, APartHoldsWhatAPassOverItFinds)
{
    const QByteArray text = "Song*Bank>" + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 1, "a")
                            + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2, "bb") + "<Song*BankProg*Bank><Prog*Bank";
    const KindTagPositions whole(text);
    std::vector<std::pair<qsizetype, qsizetype>> parts = {{0, text.size()}, {10, text.size() - 30}, {0, 0}};
    // Every start and end a byte or two either side of each tag's edges.
    for (const QByteArray& tag : everyTag()) {
        for (const qsizetype at : searched(text, tag)) {
            for (const qsizetype edge : {at, at + tag.size()}) {
                for (const qsizetype shift : {-1, 0, 1}) {
                    const qsizetype p = std::clamp<qsizetype>(edge + shift, 0, text.size());
                    parts.emplace_back(p, text.size());
                    parts.emplace_back(0, p);
                }
            }
        }
    }
    for (const auto& [from, to] : parts) {
        const KindTagPositions part = whole.Within(from, to);
        const QByteArray cut = text.mid(from, to - from);
        for (const QByteArray& tag : everyTag())
            EXPECT_EQ(part.Of(tag), searched(cut, tag)) << from << " to " << to << ": " << tag.constData();
    }
}

TEST(KindTagPositions, FirstIsTheFirstAtOrAfterAPlace)
{
    const QByteArray text = "Song*Bank>..<Song*Bank..<Song*Bank";
    const KindTagPositions positions(text);
    const struct {
        const char* tag;
        qsizetype from, first;
    } cases[] = {
        {"Song*Bank>", 0, 0},
        {"Song*Bank>", 1, -1},
        {"<Song*Bank", -5, 12},
        {"<Song*Bank", 12, 12},
        {"<Song*Bank", 13, 24},
        {"<Song*Bank", 25, -1},
        {"<Song*Bank", text.size() + 10, -1},
        {"<Prog*Bank", 0, -1},
        // A tag of no kind is never found, wherever it stands.
        {"Bank>..<So", 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positions.First(c.tag, c.from), c.first) << c.tag << " from " << c.from;
}

} // namespace
