/*
 * Checks the object store: how many objects each array creates, how it answers numbers outside
 * that range and what it holds right after construction. The arrays differ in element type, so a
 * template reduces each to one plain record that a table can be compared with. The fixture's tests
 * share one store, so a test that writes to it must clear its entries again or the check of
 * initial contents would depend on the test order. The construction test stands apart and builds a
 * store of its own while a timer is waiting.
 */
#include "model/NQ4Class.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What a test knows of one array: the numbers that hold an object and the
// room the kind keeps.
struct ArrayShape {
    std::string name;
    std::size_t created; // entries 0 to created - 1
    // Can lie above the last created number: the FXXChain array has a bound of 10000 but objects
    // only up to 8120. Where it equals the last number, as 5120 does for 5121 objects, no room is
    // left over.
    int bound;
    int emptyAfterEntryZero; // first number checked for an empty object
    std::vector<bool> empty;  // per created entry: its image is empty
    bool throwsPastCreated;
    bool throwsNegative;
    bool findsNothingPast;
};

// An entry counts as empty only if both images are empty and its ROM flag is off. The braces that
// start the record fill its fields in declaration order, so a field added to the struct must be
// added there too.
template <class T>
ArrayShape shapeOf(const std::string& name, const ObjectArray<T>& array)
{
    ArrayShape shape{name, array.size(), array.bound(), 0, {}, false, false, false};
    for (const T& object : array)
        shape.empty.push_back(object.DATA.isEmpty() && object.mDATA.isEmpty() && !object.ROM);
    const auto past = static_cast<std::size_t>(array.size());
    try {
        (void)array[past];
    } catch (const std::out_of_range&) {
        shape.throwsPastCreated = true;
    }
    // The cast turns -1 into the largest index there is, which is what a negative number becomes
    // when it is used as an index.
    try {
        (void)array[static_cast<std::size_t>(-1)];
    } catch (const std::out_of_range&) {
        shape.throwsNegative = true;
    }
    // The bound is looked up only if it lies past the created range. With a bound of 5120 and 5121
    // objects it names a real object, so find must not be expected to give null; with 10000 and
    // 8121 objects it must.
    shape.findsNothingPast = array.find(static_cast<long long>(past)) == nullptr
                             && (array.bound() < static_cast<long long>(past) || array.find(array.bound()) == nullptr)
                             && array.find(-1) == nullptr
                             && !array.holds(static_cast<long long>(past));
    return shape;
}

class ObjectStore : public ::testing::Test {
protected:
    // One store for the whole suite: building it is the slow part.
    static void SetUpTestSuite() { store_ = new NQ4Class; }
    static void TearDownTestSuite()
    {
        delete store_;
        store_ = nullptr;
    }
    static NQ4Class& store() { return *store_; }

    // The order has to match the expected table, which is compared index by index. Each call
    // measures the store afresh, so the result shows its state at that moment.
    std::vector<ArrayShape> shapes()
    {
        NQ4Class& s = store();
        return {shapeOf("Alg", s.Alg),           shapeOf("Patt_Int", s.Patt_Int), shapeOf("Patt_Shift", s.Patt_Shift),
                shapeOf("Patt_Vel", s.Patt_Vel), shapeOf("Program", s.Program),   shapeOf("Song", s.Song),
                shapeOf("FXXChain", s.FXXChain), shapeOf("Sample", s.Sample),     shapeOf("KeyMap", s.KeyMap),
                shapeOf("FX_Box", s.FX_Box),     shapeOf("Multi", s.Multi),       shapeOf("Arp_Obj", s.Arp_Obj)};
    }

private:
    // Static because the suite's set-up runs before any test object exists.
    static inline NQ4Class* store_ = nullptr;
};

} // namespace

TEST_F(ObjectStore, EveryArrayHoldsAnObjectAtEachNumberOfItsCreatedRangeAndNoneBeyond)
{
    const struct {
        const char* name;
        std::size_t created;
        int bound;
    } expected[] = {
        {"Alg", 5121, 5120},      {"Patt_Int", 5121, 5120}, {"Patt_Shift", 5121, 5120}, {"Patt_Vel", 5121, 5120},
        {"Program", 5121, 5120},  {"Song", 5121, 5120},     {"FXXChain", 8121, 10000},  {"Sample", 5121, 5120},
        {"KeyMap", 8121, 8200},   {"FX_Box", 5121, 5120},   {"Multi", 5121, 5120},      {"Arp_Obj", 5121, 8200},
    };
    const std::vector<ArrayShape> actual = shapes();
    // An ASSERT, since the loop below would index past the expected table if there were more
    // shapes than rows.
    ASSERT_EQ(actual.size(), std::size(expected));
    std::size_t objects = 0;
    for (std::size_t k = 0; k < actual.size(); ++k) {
        const ArrayShape& shape = actual[k];
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(shape.name, expected[k].name) << "declaration order";
        EXPECT_EQ(shape.created, expected[k].created);
        EXPECT_EQ(shape.bound, expected[k].bound);
        EXPECT_TRUE(shape.throwsPastCreated) << "indexing the first number past the created range";
        EXPECT_TRUE(shape.throwsNegative);
        EXPECT_TRUE(shape.findsNothingPast);
        objects += shape.created;
    }
    // Ten arrays of 5121 and two of 8121: 51210 + 16242 = 67452.
    EXPECT_EQ(objects, 67452u);
}

TEST_F(ObjectStore, OnlyTheDefaultKeyMapHasContentsAfterConstruction)
{
    for (const ArrayShape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        std::vector<std::size_t> filled;
        for (std::size_t n = 0; n < shape.empty.size(); ++n)
            if (!shape.empty[n])
                filled.push_back(n);
        // Comparing lists of numbers makes a failure print which entries are filled.
        EXPECT_EQ(filled, shape.name == "KeyMap" ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
    }

    const ObjKeyMapClass& defaultMap = store().KeyMap[0];
    EXPECT_EQ(defaultMap.DATA, QByteArray("QLX Sine") + QByteArray(14, ' '));
    // The image has 22 bytes and the name is its first 20, with the trailing spaces kept.
    EXPECT_EQ(defaultMap.Name(), QByteArray("QLX Sine") + QByteArray(12, ' '));
    EXPECT_TRUE(defaultMap.OK());
    EXPECT_FALSE(store().KeyMap[1].OK());
    EXPECT_EQ(store().KeyMap[1].Name(), QByteArray());
}

TEST_F(ObjectStore, TheLastCreatedEntriesAreUsableAndTheReservedRoomIsNot)
{
    // The numbers the receptions and loaders reach at the top of each range.
    NQ4Class& s = store();
    s.ProgramsToWrite()[5120].DATA = "top program";
    s.FXXChain[8120].DATA = "top chain";
    s.KeyMap[8120].DATA = "top map";
    s.Arp_Obj[5120].DATA = "top preset";
    EXPECT_EQ(s.Program.find(5120)->DATA, "top program");
    EXPECT_EQ(s.FXXChain.find(8120)->DATA, "top chain");
    EXPECT_EQ(s.KeyMap.find(8120)->DATA, "top map");
    EXPECT_EQ(s.Arp_Obj.find(5120)->DATA, "top preset");

    // 10000 and 8200 are bounds without an object, and 8121 and 5121 the first numbers past the
    // created ones. Indexing throws for both kinds.
    EXPECT_THROW(s.FXXChain[10000], std::out_of_range);
    EXPECT_THROW(s.KeyMap[8121], std::out_of_range);
    EXPECT_THROW(s.Arp_Obj[8200], std::out_of_range);
    EXPECT_THROW(s.Program[5121], std::out_of_range);

    // Puts the shared store back as it was, or the test of initial contents would find these
    // entries if it ran later.
    s.ProgramsToWrite()[5120].DATA.clear();
    s.FXXChain[8120].DATA.clear();
    s.KeyMap[8120].DATA.clear();
    s.Arp_Obj[5120].DATA.clear();
}

TEST_F(ObjectStore, KeyMapCopyFromTakesAnImageOfItsOwn)
{
    ObjKeyMapClass map;
    // The length is given because the text contains zeros: 14 letters, 6 zeros and 3 more bytes
    // make 23. Without it the array would end at the first zero.
    QByteArray block("Stretch Tuning\0\0\0\0\0\0abc", 23);
    map.CopyFrom(block);
    // Changes the caller's array after the copy; the map must still begin with 'S'.
    block[0] = 'X';
    EXPECT_EQ(map.DATA, QByteArray("Stretch Tuning\0\0\0\0\0\0abc", 23));
    EXPECT_EQ(map.Name(), "Stretch Tuning");
}

// A timer or a message handled while the store is half made would find
// the old store, or none, and load into it.
TEST(ObjectStoreConstruction, BuildsWithoutLettingTheEventLoopRun)
{
    int ticks = 0;
    QTimer tick;
    // With interval 0 the timer is due each time events are processed, so a single pass of the
    // event loop inside the constructor would raise the count.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start();
    const auto store = std::make_unique<NQ4Class>();
    tick.stop();
    EXPECT_EQ(ticks, 0);
}
