// The where-used searches: the multi zones that play a program, the programs
// that use an effects chain, the program layers that use an algorithm, with
// their tables, bars, bounds and cancellation.
#include "device/MultiImageFixture.h"
#include "model/ProgramRefsFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "main/Property_Module.h"
#include "model/NQ4Class.h"
#include "model/STCollection.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using multi_image::multiImage;
using ProgramRefsFixture::LayerRefs;
using ProgramRefsFixture::Refs;

// The name argument replaces whatever name refs carries, so the calls below can leave it out of
// their initialisers.
QByteArray programImage(const QByteArray& name, Refs refs)
{
    refs.name = name;
    return ProgramRefsFixture::image(refs);
}

// Count, not the length of Item, says how many lines are valid, so anything in Item beyond it is
// cut off.
QStringList linesOf(const STCollection& list) { return list.Item.mid(0, list.Count); }

// Counts the bar's reports and erasures and keeps the last value, and
// whether the bar was left erased.
struct Bar {
    int reports = 0;
    int value = -1;
    int erasures = 0;
    bool drawn = false;
    // Both callbacks point back at this Bar, so it has to outlive the search it is handed to.
    Property_Module::Progress fn()
    {
        return {.value =
                    [this](int v) {
                        // Exactly one erasure may precede the values. A finished build erases
                        // twice, so a Bar can serve one build and then searches from the table,
                        // but not a second build.
                        EXPECT_EQ(erasures, 1) << "the bar is erased before the first value";
                        ++reports;
                        value = v;
                        drawn = true;
                    },
                .erase =
                    [this] {
                        ++erasures;
                        drawn = false;
                    }};
    }
};

class WhereUsed : public ::testing::Test {
protected:
    // Every test starts with an empty store and no tables. The tables and flags are globals, so
    // without forget() a search could answer from the store of an earlier test.
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        forget();
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        forget();
    }
    // Clears the flags as well as the tables, because a set flag tells the next search that its
    // table is already built.
    static void forget()
    {
        using namespace Property_Module;
        ResetProgamInSetups = ResetFXChainInPrograms = ResetAlgInPrograms = false;
        ProgInSetup.reset();
        FXChainInProg.reset();
        AlgInPrograms.reset();
    }
    // Refers straight into the current store, indexed by the object's own number. The reference
    // dies with that store, so it must not be kept across a replacement of NQ4OBJ.
    static QByteArray& program(int n) { return Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(n)].DATA; }
    static QByteArray& multi(int n) { return Declaration_Module::NQ4OBJ->MultisToWrite()[std::size_t(n)].DATA; }

    // Without a Bar the search gets a Progress with empty callbacks, so these helpers also cover
    // searches that report to nobody.
    static QStringList chainLines(int chain, Bar* bar = nullptr)
    {
        STCollection list;
        Property_Module::FindFXChainInPrograms(chain, list, bar ? bar->fn() : Property_Module::Progress{});
        return linesOf(list);
    }
    static QStringList algLines(int alg, Bar* bar = nullptr)
    {
        STCollection list;
        Property_Module::FindAlgInPrograms(alg, list, bar ? bar->fn() : Property_Module::Progress{});
        return linesOf(list);
    }
    static QStringList zoneLines(int prog, Bar* bar = nullptr)
    {
        STCollection list;
        Property_Module::FindProgamInSetups(prog, list, bar ? bar->fn() : Property_Module::Progress{});
        return linesOf(list);
    }
};

TEST_F(WhereUsed, ChainSearchListsEveryPlaceInOrderBuiltAndFromTheTable)
{
    // The two differ only in fxType. Program 2 has fxOff in layer 1 and fxOn in layer 2, so just
    // Layer 2 is listed, and program 7 is found for chain 8 but not for 7.
    const LayerRefs fxOn{.fxType = 1, .chain = 7};
    const LayerRefs fxOff{.fxType = 0, .chain = 7}; // its chain does not count
    program(1) = programImage("Both", {.insert = 7, .aux1 = 7});
    program(2) = programImage("Aux Two", {.aux2 = 7, .layers = {fxOff, fxOn}});
    program(7) = programImage("Other", {.insert = 8, .layers = {fxOff}});
    program(40) = programImage("Layered", {.insert = 7, .aux2 = 7, .layers = {fxOn, {}, fxOn}});
    // 2048 is the last program this search reads. Number 2049 uses the same chain and must not be
    // listed.
    program(2048) = programImage("Last", {.aux1 = 7});
    program(2049) = programImage("Beyond", {.insert = 7});
    const QStringList expected = {
        "0001  Both:  FX Insert",   "0001  Both:  Aux 1",       "0002  Aux Two:  Aux 2",
        "0002  Aux Two:  Layer 2",  "0040  Layered:  FX Insert", "0040  Layered:  Aux 2",
        "0040  Layered:  Layer 1",  "0040  Layered:  Layer 3",  "2048  Last:  Aux 1",
    };

    Bar bar;
    EXPECT_EQ(chainLines(7, &bar), expected);
    // One report comes for every program walked, and the value ends at 2048 / 16 = 128.
    EXPECT_EQ(bar.reports, 2048);
    EXPECT_EQ(bar.value, 128);
    EXPECT_EQ(bar.erasures, 2);
    EXPECT_FALSE(bar.drawn) << "the walk ends with the bar erased";
    EXPECT_TRUE(Property_Module::ResetFXChainInPrograms);

    // One Bar watches both searches below. It must stay untouched even for chain 8, which was not
    // asked for before: the first walk recorded all chains, not only the one it was looking for.
    Bar later;
    EXPECT_EQ(chainLines(7, &later), expected) << "the table gives the same answer";
    EXPECT_EQ(chainLines(8, &later), QStringList{"0007  Other:  FX Insert"});
    EXPECT_EQ(later.reports, 0) << "a search from the table leaves the bar alone";
    EXPECT_EQ(later.erasures, 0);
    EXPECT_TRUE(chainLines(9).isEmpty());
}

TEST_F(WhereUsed, AlgorithmSearchCoversPrograms1To2560AndAll32Layers)
{
    // Layers are indexed from zero here and listed from one, so indexes 4 and 31 appear as Layer 5
    // and Layer 32. They come out in layer order although they are set the other way round.
    std::vector<LayerRefs> thirtyTwo(32);
    thirtyTwo[31].algorithm = 300;
    thirtyTwo[4].algorithm = 300;
    thirtyTwo[5].algorithm = 299;
    program(3) = programImage("Big", {.layers = thirtyTwo});
    // fxType is 0, yet the line is expected: an algorithm counts whether or not the layer's
    // effects are on. Program 2560 is the last one searched, so 2561 is left out.
    program(2560) = programImage("Top", {.layers = {{.fxType = 0, .algorithm = 300}}});
    program(2561) = programImage("Past", {.layers = {{.algorithm = 300}}});

    Bar bar;
    const QStringList expected = {"0003  Big:  Layer 5", "0003  Big:  Layer 32", "2560  Top:  Layer 1"};
    EXPECT_EQ(algLines(300, &bar), expected);
    EXPECT_EQ(bar.reports, 2560);
    // 2560 / 16 = 160.
    EXPECT_EQ(bar.value, 160);
    EXPECT_EQ(bar.erasures, 2);
    EXPECT_FALSE(bar.drawn);
    EXPECT_EQ(algLines(300, &bar), expected);
    EXPECT_EQ(algLines(299), QStringList{"0003  Big:  Layer 6"});
    // Still the totals of the first search: the two after it were answered from the table.
    EXPECT_EQ(bar.reports, 2560);
    EXPECT_EQ(bar.erasures, 2);
}

TEST_F(WhereUsed, TheTableKeepsWhatItReadUntilItsFlagIsCleared)
{
    // Zone 2 plays program 9 throughout and serves as a bystander that no search here may list.
    multi(5) = multiImage("Stage", {{.program = 5}, {.program = 9}});
    Bar bar;
    EXPECT_EQ(zoneLines(5, &bar), QStringList{"0005  Stage:  Zone 1"});
    EXPECT_EQ(bar.value, 128);
    EXPECT_EQ(bar.erasures, 2);
    EXPECT_FALSE(bar.drawn);

    // Edits after the build: a renamed multi with its zone changed, and a
    // multi stored afresh. The table still has the old numbers, read under
    // the current name; the new multi's entries are 0.
    multi(5) = multiImage("Renamed", {{.program = 7}, {.program = 9}});
    multi(6) = multiImage("New", {{.program = 5}});
    Bar cachedBar;
    // The line mixes old and new: the match on program 5 comes from the table, the name from the
    // store as it is now. Program 7 is not found, although multi 5 now plays it.
    EXPECT_EQ(zoneLines(5, &cachedBar), QStringList{"0005  Renamed:  Zone 1"});
    EXPECT_TRUE(zoneLines(7).isEmpty());
    EXPECT_EQ(cachedBar.reports, 0);

    // Clearing the flag is enough to force a new build; the old table need not be removed first.
    Property_Module::ResetProgamInSetups = false; // the reset button
    EXPECT_EQ(zoneLines(5), QStringList{"0006  New:  Zone 1"});
    EXPECT_EQ(zoneLines(7), QStringList{"0005  Renamed:  Zone 1"});
}

TEST_F(WhereUsed, NumbersThatNameNoObjectSearchNothing)
{
    // The zones hold 0 and 65535, which is -1 in 16 bits, so a search that let 0 or -1 through
    // would have something to match.
    multi(1) = multiImage("Any", {{.program = 0}, {.program = -1 & 0xFFFF}});
    program(1) = programImage("Any", {});
    const struct {
        const char* name;
        std::function<void(STCollection&, const Property_Module::Progress&)> search;
        // A reference to the live global, so the check after the search sees its state at that
        // moment and not a copy made when the table was set up.
        const bool& flag;
    } cases[] = {
        {"program 0", [](auto& l, auto& p) { Property_Module::FindProgamInSetups(0, l, p); },
         Property_Module::ResetProgamInSetups},
        {"program -1", [](auto& l, auto& p) { Property_Module::FindProgamInSetups(-1, l, p); },
         Property_Module::ResetProgamInSetups},
        {"program past the store", [](auto& l, auto& p) { Property_Module::FindProgamInSetups(5121, l, p); },
         Property_Module::ResetProgamInSetups},
        {"chain 0", [](auto& l, auto& p) { Property_Module::FindFXChainInPrograms(0, l, p); },
         Property_Module::ResetFXChainInPrograms},
        {"algorithm 0", [](auto& l, auto& p) { Property_Module::FindAlgInPrograms(0, l, p); },
         Property_Module::ResetAlgInPrograms},
    };
    for (const auto& c : cases) {
        STCollection list;
        // A line already in the list shows that a refused search leaves the list alone instead of
        // emptying it.
        list.Add("kept");
        Bar bar;
        c.search(list, bar.fn());
        EXPECT_EQ(linesOf(list), QStringList{"kept"}) << c.name;
        EXPECT_EQ(bar.reports, 0) << c.name;
        EXPECT_EQ(bar.erasures, 0) << c.name;
        EXPECT_FALSE(c.flag) << c.name << ": no table built";
    }
}

TEST_F(WhereUsed, LinesAreAppendedBehindTheCallersOwn)
{
    program(12) = programImage("Pad", {.aux1 = 3});
    STCollection list;
    list.Add("first");
    Property_Module::FindFXChainInPrograms(3, list);
    EXPECT_EQ(linesOf(list), (QStringList{"first", "0012  Pad:  Aux 1"}));
}

// A damaged count byte claims more zones or layers than any object has. The
// table rows hold 41 entries; a loop that followed the byte would read and
// write the next object's row and list its numbers under this object.
TEST_F(WhereUsed, DamagedCountsStayWithinTheirObjectsRow)
{
    // Program 5 claims 255 layers; program 6's insert chain sits where
    // program 5's layer 39 would fall in the table.
    QByteArray damaged = programImage("Damaged", {.layers = {{.fxType = 1, .chain = 4, .algorithm = 4}}});
    // Byte 60 of the image holds the layer count. Insert, Aux 1 and Aux 2 come before the layers,
    // so layer 39 would be entry 42 of a 41-entry row, which is the first entry of program 6's
    // row.
    damaged[60] = char(255);
    program(5) = damaged;
    program(6) = programImage("Next", {.insert = 7});
    // Multi 8 claims 200 zones; multi 9 plays program 11.
    multi(8) = multiImage("Broken", {{.program = 3}}, false, 200);
    multi(9) = multiImage("Fine", {{.program = 11}});

    // The first search of its kind in round 0 builds the table. Both rounds are needed because
    // building and reading walk the rows separately, and either could run over the end.
    for (int round = 0; round < 2; ++round) { // the build, then the table
        const char* path = round == 0 ? "built" : "from the table";
        EXPECT_EQ(chainLines(7), QStringList{"0006  Next:  FX Insert"}) << path;
        EXPECT_EQ(chainLines(4), QStringList{"0005  Damaged:  Layer 1"}) << path;
        EXPECT_EQ(algLines(4), QStringList{"0005  Damaged:  Layer 1"}) << path;
        EXPECT_EQ(zoneLines(11), QStringList{"0009  Fine:  Zone 1"}) << path;
        EXPECT_EQ(zoneLines(3), QStringList{"0008  Broken:  Zone 1"}) << path;
    }
}

TEST_F(WhereUsed, CancellingABuildLeavesListTableAndFlagAsTheyWere)
{
    program(100) = programImage("Used", {.insert = 7});
    STCollection list;
    list.Add("kept");
    Bar bar;
    // The timer fires only when events are processed, and nothing here does that but the search
    // itself. The cancel therefore arrives in the middle of the walk; a search that never yielded
    // would run to its end and list program 100.
    QTimer::singleShot(0, [] { Property_Module::CancelSearches(); });
    Property_Module::FindFXChainInPrograms(7, list, bar.fn());
    EXPECT_EQ(linesOf(list), QStringList{"kept"});
    EXPECT_FALSE(Property_Module::ResetFXChainInPrograms);
    // No half-filled table may be left behind, or a later search could take it for complete.
    EXPECT_EQ(Property_Module::FXChainInProg, nullptr);
    EXPECT_LT(bar.reports, 2048) << "the search stopped early";
    EXPECT_FALSE(bar.drawn) << "a stopped walk leaves no bar drawn either";

    // The next search builds as if none had been tried.
    EXPECT_EQ(chainLines(7), QStringList{"0100  Used:  FX Insert"});
    EXPECT_TRUE(Property_Module::ResetFXChainInPrograms);

    // Cancelling a search from the table leaves the built table in place.
    const auto table = Property_Module::FXChainInProg;
    STCollection cached;
    QTimer::singleShot(0, [] { Property_Module::CancelSearches(); });
    Property_Module::FindFXChainInPrograms(7, cached);
    // A search from the table yields to events too, so the cancel reaches it before it has added a
    // line.
    EXPECT_EQ(cached.Count, 0);
    EXPECT_EQ(Property_Module::FXChainInProg, table);
    EXPECT_TRUE(Property_Module::ResetFXChainInPrograms);
}

// A window that closes stops the searches it started, and only those; it is
// told nothing more, not even to erase its bar.
TEST_F(WhereUsed, CancellingForAnOwnerStopsOnlyItsSearchAndTellsItNothingMore)
{
    program(100) = programImage("Used", {.insert = 7});
    // Only the addresses matter, as two distinct owners; nothing reads the values.
    const char window = 0, otherWindow = 0;
    const struct {
        const char* name;
        const void* cancelled;
        QStringList lines;
    } cases[] = {
        {"its own window closes", &window, {}},
        {"another window closes", &otherWindow, {"0100  Used:  FX Insert"}},
        {"no window", nullptr, {"0100  Used:  FX Insert"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forces a build in every case. Otherwise the second and third would find the table ready
        // and send no reports at all.
        forget();
        Bar bar;
        Property_Module::Progress progress = bar.fn();
        progress.owner = &window;
        // Starts at a value no report count can have, so a cancel that never ran is not mistaken
        // for one that came before the first report.
        int reportsAtCancel = -1;
        QTimer::singleShot(0, [&] {
            reportsAtCancel = bar.reports;
            Property_Module::CancelSearches(c.cancelled);
        });
        STCollection list;
        Property_Module::FindFXChainInPrograms(7, list, progress);
        EXPECT_EQ(linesOf(list), c.lines);
        const bool stopped = c.lines.isEmpty();
        EXPECT_EQ(Property_Module::ResetFXChainInPrograms, !stopped);
        // Holds in both directions: a stopped search sends nothing after the cancel, while one
        // that was left running must have gone on reporting.
        EXPECT_EQ(bar.reports == reportsAtCancel, stopped) << "no report after the cancel";
        EXPECT_EQ(bar.erasures, stopped ? 1 : 2) << "erased as the walk began, and as it ended";
    }
}

TEST_F(WhereUsed, ASearchWhoseStoreIsReplacedMeanwhileStops)
{
    multi(2) = multiImage("Old", {{.program = 5}});
    // Destroys the store while the search is inside its event processing. The search must notice
    // the change and stop, since references into the old store are no longer valid, and it must
    // not mark its table as built.
    QTimer::singleShot(0, [] { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); });
    EXPECT_TRUE(zoneLines(5).isEmpty());
    EXPECT_FALSE(Property_Module::ResetProgamInSetups);
}

TEST_F(WhereUsed, ARefreshDuringASearchRunsWholeAndKeepsTheNewerTable)
{
    multi(3) = multiImage("Before", {{.program = 5}});
    zoneLines(5); // built
    multi(3) = multiImage("After", {{.program = 6}});

    // The refresh button, pressed while a search from the table runs.
    QStringList nested;
    // Runs inside the outer search, when that one yields. Clearing the flag makes the nested
    // search build a new table and finish before the outer one resumes.
    QTimer::singleShot(0, [&] {
        Property_Module::ResetProgamInSetups = false;
        nested = zoneLines(6);
    });
    const QStringList outer = zoneLines(5);
    // Program 5 is matched from the old table, while the name After is read from the store as it
    // stands.
    EXPECT_EQ(outer, QStringList{"0003  After:  Zone 1"}) << "the outer search keeps the table it started with";
    EXPECT_EQ(nested, QStringList{"0003  After:  Zone 1"});
    // Set by the nested build. The outer search must neither clear it nor put its own older table
    // back, which the two searches below confirm.
    EXPECT_TRUE(Property_Module::ResetProgamInSetups);
    EXPECT_TRUE(zoneLines(5).isEmpty()) << "the refreshed table stays";
    EXPECT_EQ(zoneLines(6), QStringList{"0003  After:  Zone 1"});
}

} // namespace
