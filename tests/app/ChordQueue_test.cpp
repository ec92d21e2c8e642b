// The chord table of the on-screen piano, the received-note queue and the
// where-used cache table.
#include "app/ChordClass.h"
#include "app/ColClass.h"
#include "app/Declaration_Module.h"
#include "app/DoubleIntClass.h"
#include "app/PopUpMenu.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Notes = std::vector<int>;

class Chords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One test below changes these two to 9 and 33. Without the reset, later tests expecting
        // status 0x90 and velocity 100 would depend on the order of the run.
        Key_Piano_Module::MIDI_CH = 0;
        Declaration_Module::MIDIVolume = 100;
        backend.openOutput(QStringLiteral("RT9 Virtual In"));
        MIDI_Module::setBackend(&backend);
        // Clearing shown first leaves only the latest menu in it when a test calls PopMe several
        // times.
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int x, int y) {
            shown.clear();
            for (const auto& e : entries)
                shown << e.text;
            at = {x, y};
            return choice;
        });
    }
    void TearDown() override
    {
        // The presenter captures this fixture and the MIDI module holds a pointer to its backend.
        // Both must be detached here, before the fixture is destroyed, or they would dangle.
        PopUpMenu::setPresenter(nullptr);
        MIDI_Module::setBackend(nullptr);
    }

    // Takes absolute note numbers, not chord offsets. Comparing the whole list checks order and
    // count as well as bytes: status 0x90, note 60 and velocity 100 give 90 3C 64.
    QList<QByteArray> expectedNotes(int status, const Notes& notes, int velocity)
    {
        QList<QByteArray> out;
        for (int n : notes)
        {
            QByteArray message;
            message.append(char(status)).append(char(n)).append(char(velocity));
            out << message;
        }
        return out;
    }

    VirtualMidiBackend backend;
    ChordClass chord;
    // -1 means the menu was dismissed, so a test that sets no choice picks nothing.
    int choice = -1;
    QStringList shown;
    std::pair<int, int> at{0, 0};
};

TEST_F(Chords, NamesAndOffsetsOfTheTenKinds)
{
    const struct {
        int kind;
        const char* name;
        Notes nt;
    } kinds[] = {
        {1, "Basic", {0, 7}},
        {2, "Major", {0, 4, 7}},
        {3, "Minor", {0, 3, 7}},
        {4, "Major(2)", {0, 7, 12, 16, 19}},
        {5, "Minor(2)", {0, 7, 12, 15, 19}},
        {6, "Major 7", {0, 4, 7, 10}},
        {7, "Minor 7", {0, 3, 7, 10}},
        {8, "Major 7 (2)", {0, 7, 10, 12, 16, 19}},
        {9, "Minor 7 (2)", {0, 7, 10, 12, 15, 19}},
    };
    EXPECT_EQ(ChordClass::ChordName(0), QStringLiteral("NONE"));
    for (const auto& k : kinds) {
        EXPECT_EQ(ChordClass::ChordName(k.kind), QLatin1String(k.name));
        // A new object for each kind keeps the previous kind's offsets out of the comparison.
        ChordClass c;
        c.SetChord(k.kind);
        EXPECT_EQ(c.NT, k.nt) << k.name;
    }
    for (int other : {-1, 10, 999})
        EXPECT_EQ(ChordClass::ChordName(other), QString()) << other;
}

TEST_F(Chords, ANewTableHasNoChordAndElevenZeroOffsets)
{
    EXPECT_EQ(chord.ChordNo, 0);
    EXPECT_EQ(chord.NT, Notes(11, 0));
    for (int kind : {0, 10, -3}) {
        chord.SetChord(kind);
        EXPECT_EQ(chord.NT, Notes(11, 0)) << kind;
    }
}

TEST_F(Chords, TheMenuOffersTheTenKindsAndSetsTheChosenOne)
{
    choice = 4;
    EXPECT_EQ(chord.PopMe(120, 340), 4);
    EXPECT_EQ(shown, ChordClass::ChordNames());
    EXPECT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.first(), QStringLiteral("NONE"));
    EXPECT_EQ(shown.last(), QStringLiteral("Minor 7 (2)"));
    EXPECT_EQ(at, std::make_pair(120, 340));
    EXPECT_EQ(chord.ChordNo, 4);
    EXPECT_EQ(chord.NT, (Notes{0, 7, 12, 16, 19}));

    choice = 2; // "Major" after "Major(2)": the table shrinks to three notes
    EXPECT_EQ(chord.PopMe(0, 0), 2);
    EXPECT_EQ(chord.NT, (Notes{0, 4, 7}));

    choice = -1; // dismissed
    // The presenter's -1 reaches the caller as 999, which can't be confused with 0, the valid
    // choice "NONE". Chord number and offsets stay as they were.
    EXPECT_EQ(chord.PopMe(0, 0), 999);
    EXPECT_EQ(chord.ChordNo, 2);
    EXPECT_EQ(chord.NT, (Notes{0, 4, 7}));

    choice = 0; // "NONE" keeps the previous offsets, unused while ChordNo is 0
    EXPECT_EQ(chord.PopMe(0, 0), 0);
    EXPECT_EQ(chord.ChordNo, 0);
    EXPECT_EQ(chord.NT, (Notes{0, 4, 7}));
}

TEST_F(Chords, PlayAndEndSendTheChordNotesInOrder)
{
    chord.SetChord(2);
    chord.PlayChord(60);
    EXPECT_EQ(backend.sent(), expectedNotes(0x90, {60, 64, 67}, 100));
    backend.clearSent();
    chord.EndChord(60);
    // The note-offs carry the current volume as their velocity, not zero.
    EXPECT_EQ(backend.sent(), expectedNotes(0x80, {60, 64, 67}, 100));

    // The piano's channel and the note velocity of the moment.
    backend.clearSent();
    Key_Piano_Module::MIDI_CH = 9;
    Declaration_Module::MIDIVolume = 33;
    chord.SetChord(8);
    chord.PlayChord(48);
    // Status 0x99 is note-on 0x90 plus channel 9. The chord object existed before both settings
    // changed, so they are not fixed at its construction.
    EXPECT_EQ(backend.sent(), expectedNotes(0x99, {48, 55, 58, 60, 64, 67}, 33));
}

TEST_F(Chords, NotesAboveTheKeyboardsRangeAreLeftOut)
{
    chord.SetChord(4); // 0, 7, 12, 16, 19
    chord.PlayChord(115);
    // 115 + 16 = 131 and 115 + 19 = 134 exceed 127 and are dropped, not clamped; 127 itself still
    // sounds. EndChord applies the same limit, so note-offs match note-ons.
    EXPECT_EQ(backend.sent(), expectedNotes(0x90, {115, 122, 127}, 100));
    backend.clearSent();
    chord.EndChord(115);
    EXPECT_EQ(backend.sent(), expectedNotes(0x80, {115, 122, 127}, 100));
    backend.clearSent();
    chord.PlayChord(127);
    EXPECT_EQ(backend.sent(), expectedNotes(0x90, {127}, 100));
}

TEST_F(Chords, WithoutAnOpenOutputNothingIsSent)
{
    MIDI_Module::setBackend(nullptr);
    chord.SetChord(2);
    chord.PlayChord(60); // must not crash
    // This is a second case: a backend is set, but its output is closed. The first call had no
    // backend at all.
    backend.closeAll();
    MIDI_Module::setBackend(&backend);
    chord.PlayChord(60);
    EXPECT_TRUE(backend.sent().isEmpty());
}

// A snapshot of the queue's live part.
std::vector<std::array<int, 3>> contents(const ColClass& q)
{
    std::vector<std::array<int, 3>> out;
    // A, B and C are parallel arrays in which one index makes one event. Places from Count on are
    // not part of the queue.
    for (int i = 0; i < q.Count; ++i)
        out.push_back({q.A[i], q.B[i], q.C[i]});
    return out;
}

TEST(NoteQueue, FirstInFirstOut)
{
    ColClass q;
    EXPECT_EQ(q.Count, 0);
    q.Remove();
    EXPECT_EQ(q.Count, 0) << "Remove on an empty queue does nothing";

    q.Add(0, 60, 100);
    q.Add(1, 62, 90);
    q.Add(15, 64, 0);
    q.Remove();
    EXPECT_EQ(contents(q), (std::vector<std::array<int, 3>>{{1, 62, 90}, {15, 64, 0}}));

    // A reader takes place 0 and removes it until the queue is empty.
    std::vector<std::array<int, 3>> read;
    while (q.Count > 0) {
        // Read place 0 before calling Remove, which moves the next event into it.
        read.push_back({q.A[0], q.B[0], q.C[0]});
        q.Remove();
    }
    EXPECT_EQ(read, (std::vector<std::array<int, 3>>{{1, 62, 90}, {15, 64, 0}}));
    EXPECT_EQ(q.Count, 0);
}

TEST(NoteQueue, AFullQueueDropsTheNewEventAndTakesOneAgainAfterARemove)
{
    auto q = std::make_unique<ColClass>();
    // The third value is unique to each event, so it shows which event sits where, while the other
    // two repeat.
    for (int i = 0; i < 2001; ++i)
        q->Add(i % 16, i % 128, i);
    ASSERT_EQ(q->Count, 2001);
    q->Add(7, 7, 7777);
    EXPECT_EQ(q->Count, 2001);
    EXPECT_EQ(q->C[2000], 2000) << "the newest stored event is untouched";

    q->Remove();
    EXPECT_EQ(q->Count, 2000);
    // Remove shifts every event down one place: event 1 is now first, event 2000 is at 1999, and
    // the next Add fills place 2000.
    EXPECT_EQ(q->C[0], 1);
    EXPECT_EQ(q->C[1999], 2000);
    q->Add(7, 8, 9999);
    EXPECT_EQ(q->Count, 2001);
    EXPECT_EQ(q->A[2000], 7);
    EXPECT_EQ(q->B[2000], 8);
    EXPECT_EQ(q->C[2000], 9999);
}

TEST(WhereUsedCache, ATableOf5001By41ZeroesWhoseCellsAreIndependent)
{
    auto table = std::make_unique<DoubleIntClass>();
    EXPECT_EQ(table->Values(0, 0), 0);
    EXPECT_EQ(table->Values(5000, 40), 0);
    EXPECT_EQ(table->Values(2500, 17), 0);
    // Values returns a reference, so assigning through it writes the cell. Cells (0, 40) and (1,
    // 0) are a telling pair: with a row stride of 40 instead of 41, both would land on flat index
    // 40.
    table->Values(1, 0) = 11;
    table->Values(0, 40) = 40;
    table->Values(5000, 40) = 5040;
    EXPECT_EQ(table->Values(1, 0), 11);
    EXPECT_EQ(table->Values(0, 40), 40);
    EXPECT_EQ(table->Values(0, 39), 0);
    EXPECT_EQ(table->Values(1, 1), 0);
    EXPECT_EQ(table->Values(5000, 40), 5040);
}

} // namespace
