// The arrangement without a window: a multi or a program gathered with every
// chain and algorithm it uses from a small store, the dependency list's rows,
// factory objects told by their bytes, new numbers by hand, in sequence and
// into free slots, the arrangement text and its reading back.
#include "model/ProgramRefsFixture.h"
#include "library/ArrangementFixture.h"
#include "device/MultiImageFixture.h"

#include "files/ROM_Obj_Module.h"
#include "library/SetupArrangeClass.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ProgramRefsFixture::LayerRefs;
using ProgramRefsFixture::Refs;

using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;

// The position in the list is the zone, so {1030, 1031} puts 1030 on zone 0 and 1031 on zone 1.
// The same helper fills the store and builds expected bytes, which lets a rendered multi be
// compared as a whole image.
QByteArray multiOf(const std::vector<int>& programs, const QByteArray& name = "Split Multi")
{
    std::vector<multi_image::ZoneSpec> zones;
    for (const int program : programs)
        zones.push_back({.program = program});
    return multi_image::multiImage(name, zones, true);
}

// One row as the list shows it: kind, old number, new number, object, status,
// and the tags kind/zone/layer.
QString rowText(const DependencyList& list, int row)
{
    // The number columns arrive as padded text: 5 shows as 0005 and -3 as -003, while an unset new
    // number is empty.
    const DependencyList::Row& r = list.At(row);
    // The six texts go in with one arg() call, so a percent sign inside an object name is not
    // taken for a placeholder. The two later calls then fill the lowest ones left, %7 with the
    // zone and %8 with the layer, both counted from 0.
    return QStringLiteral("%1|%2|%3|%4|%5|%6/%7/%8")
        .arg(list.Text(row, DependencyList::Kind), list.Text(row, DependencyList::CurrentId),
             list.Text(row, DependencyList::NewId), list.Text(row, DependencyList::Object),
             list.Text(row, DependencyList::Status), r.kindTag)
        .arg(r.zone)
        .arg(r.layer);
}

// Comparing the whole list at once also catches a surplus row or a changed order, which checks on
// single rows would miss.
QStringList rowsOf(const DependencyList& list)
{
    QStringList rows;
    for (int row = 0; row < list.Count(); ++row)
        rows << rowText(list, row);
    return rows;
}

// A store and a factory store of two chains and one algorithm.
class Arrangement : public ::testing::Test {
protected:
    // Sets up the two sides that decide a chain's or algorithm's status: equal bytes under the
    // same number show as ROM, while different bytes, or a number the factory store leaves empty,
    // show as USER.
    void SetUp() override
    {
        factory.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        factory.FXXChain[6].CopyFrom(chainImage("Factory Room"));
        factory.Alg[12].CopyFrom(algImage(12));
        // The store holds the factory objects, one changed, and user ones.
        store.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        // Same number and name as the factory chain but other bytes. Its rows read "Factory Room"
        // with status USER, which shows that the comparison goes by content and not by name.
        store.FXXChain[6].CopyFrom(chainImage("Factory Room", '\x12'));
        store.FXXChain[7].CopyFrom(chainImage("My Chain"));
        store.Alg[12].CopyFrom(algImage(12));
        // No factory algorithm sits at 300, so this one is USER whatever its bytes are.
        store.Alg[300].CopyFrom(algImage(30));
        // The arrangement keeps a plain pointer to this store. A test that replaces the
        // arrangement has to set it again, or the statuses are judged against the shared factory
        // store instead of these three objects.
        arrangement->Factory = &factory;
    }
    // Looks the object up at every call, so a test may replace the arrangement halfway and go on
    // using a(). A reference kept across such a replacement would dangle.
    SetupArrangeClass& a() { return *arrangement; }
    // A two-zone multi: zone 1 on program 1030 (insert 5, aux 1 6, layer 1
    // in FX mode 1 on chain 7 with algorithm 12, layer 2 on algorithm 300),
    // zone 2 on program 1031 (aux 2 7, one layer on algorithm 12).
    void gatherTwoZones()
    {
        // Both programs must be in the store before GatherSetup runs, since it follows the multi's
        // numbers into the store and lists what it finds there. The result is nine rows, 0 to 8,
        // whose positions several tests rely on.
        putProgram(1030, {.insert = 5, .aux1 = 6,
                          .layers = {{.fxType = 1, .chain = 7, .algorithm = 12}, {.algorithm = 300}},
                          .name = "Piano"});
        putProgram(1031, {.aux2 = 7, .layers = {{.algorithm = 12}}, .name = "Strings"});
        store.MultisToWrite()[1100].CopyFrom(multiOf({1030, 1031}));
        a().GatherSetup(store, 1100);
    }
    // The column 3 texts of every row.
    QStringList shownNew() const
    {
        // Reads the list's text and not the number arrays. The two can differ, so tests that care
        // about the stored number check nIDP_ or nIDL_ as well.
        QStringList texts;
        for (int row = 0; row < arrangement->DepList.Count(); ++row)
            texts << arrangement->DepList.Text(row, DependencyList::NewId);
        return texts;
    }
    // Replaces the whole image under that number, so a second call with the same number leaves
    // nothing of the first program.
    void putProgram(int number, const Refs& refs) { store.ProgramsToWrite()[std::size_t(number)].DATA = ProgramRefsFixture::image(refs); }

    // Declared before the arrangement on purpose: members are destroyed in reverse order, so the
    // factory store outlives the object that points to it.
    NQ4Class factory;
    NQ4Class store;
    // Held by pointer so that a table-driven test can start each case with a new object while the
    // stores stay as they are.
    std::unique_ptr<SetupArrangeClass> arrangement = std::make_unique<SetupArrangeClass>();
    // Collects the message texts in order. They add up over a test, so a loop over cases has to
    // clear them before it compares.
    ScriptedDialogs dialogs;
};

// Fills a sample of every sort of state, then checks that Reset clears what was gathered but
// leaves the multi number set from outside.
TEST_F(Arrangement, ResetEmptiesNumbersListAndMulti)
{
    a().ObjSet.CopyFrom(multiOf({1030}));
    a().DepList.Append({});
    a().DepList.SetVisible(true);
    a().IDP_PN[3] = 9;
    // The last zone and last layer, so a Reset that cleared just part of the 16 by 32 table would
    // fail here.
    a().nIDL_Alg[15][31] = 4;
    a().IDL_Ins[0][0] = 2;
    a().SetNo = 1200;
    a().Reset();
    EXPECT_FALSE(a().DepList.Visible());
    EXPECT_EQ(a().DepList.Count(), 0);
    EXPECT_FALSE(a().ObjSet.OK());
    EXPECT_EQ(a().IDP_PN[3], 0);
    EXPECT_EQ(a().nIDL_Alg[15][31], 0);
    EXPECT_EQ(a().IDL_Ins[0][0], 0);
    EXPECT_EQ(a().SetNo, 1200) << "what the host set stays";
}

// One multi covers the status cases: objects equal to the factory's, objects that differ from it,
// and programs without data on both sides of the factory range.
TEST_F(Arrangement, GatheringListsEveryDependencyWithItsStatus)
{
    // References that must give no row are mixed in: aux 2 is 0, layer 3 has algorithm 0, and
    // layers 2 and 3 name chains 7 and 9 while their FX mode is not 1.
    putProgram(1030, {.insert = 5, .aux1 = 6, .aux2 = 0,
                      .layers = {{.fxType = 1, .chain = 7, .algorithm = 12},
                                 {.fxType = 0, .chain = 7, .algorithm = 300},
                                 {.fxType = 2, .chain = 9, .algorithm = 0}},
                      .name = "User Piano"});
    // Neither 1024 nor 1031 has data in the store. 1024 is still listed as ROM because of its
    // number, while 1031 is marked as missing.
    store.MultisToWrite()[1100].CopyFrom(multiOf({1030, 1024, 1031}));
    a().GatherSetup(store, 1100);

    EXPECT_EQ(rowsOf(a().DepList), (QStringList{
        "PROG_1|1030||User Piano|USER|PROG_/0/0",
        "INSRT|0005||      - Factory Hall|ROM|INSRT/0/0",
        "AUX1|0006||      - Factory Room|USER|AUX1/0/0",
        "Lr INS 1|0007||      - My Chain|USER|Lr INS /0/0",
        "Lr ALG 1|0012||      - Layer 1 Alg|ROM|Lr ALG /0/0",
        "Lr ALG 2|0300||      - Layer 2 Alg|USER|Lr ALG /0/1",
        "PROG_2|1024|||ROM|PROG_/1/0",
        "PROG_3|1031|||!|PROG_/2/0",
    }));
    EXPECT_TRUE(a().DepList.Visible());
    EXPECT_EQ(a().SetID, 1100);
    // Layers without FX of their own keep no insert chain number.
    EXPECT_EQ(a().IDL_Ins[0][0], 7);
    EXPECT_EQ(a().IDL_Ins[0][1], 0);
    EXPECT_EQ(a().IDL_Ins[0][2], 0);
    // This holds the index of the last layer and not a count: three layers give 2. Loops over it
    // must therefore include the value itself, and -1 makes them run zero times.
    EXPECT_EQ(a().IDP_PNLAYS[0], 2);
    EXPECT_EQ(a().IDP_PNLAYS[2], -1) << "an empty program has no layers";
    // Every row is ticked but the one without data, which cannot be sent;
    // the copies are the store's bytes.
    for (int row = 0; row < a().DepList.Count(); ++row)
        EXPECT_EQ(a().DepList.At(row).send, a().DepList.At(row).status != DependencyList::Missing) << row;
    // The ok arrays carry the same tick as the row's send flag, indexed by zone and layer, so both
    // have to agree after gathering.
    EXPECT_FALSE(a().okIDP_PN[2]);
    EXPECT_TRUE(a().okIDL_Alg[0][1]);
    // Chain 6 differs between the two stores, so this also proves that the copy comes from the
    // user's store and not from the factory's.
    EXPECT_EQ(a().ObjFXaux1[0].DATA, store.FXXChain[6].DATA);
    EXPECT_EQ(a().Obj_Alg[0][1].DATA, store.Alg[300].DATA);
    EXPECT_EQ(a().ObjPrg[0].DATA, store.Program[1030].DATA);
}

// Works on raw images so that a wrong offset, byte order or length limit shows up as a wrong row.
// The first two cases sit on either side of the smallest size at which program chains are read: at
// 151 bytes the 5 in byte 110 is ignored, at 152 it becomes insert chain 5. Aux 2 is high byte
// first: 1 and 1 in bytes 133 and 134 give 256 + 1 = 257.
TEST_F(Arrangement, ProgramFieldsAreReadAtTheirOffsets)
{
    const struct {
        const char* name;
        QByteArray image;
        QStringList rows;
    } cases[] = {
        {"151 bytes: no program chains",
         [] { QByteArray d(151, '\0'); d[0] = 'P'; d[109] = 0; d[110] = 5; return d; }(),
         {"PROG_1|1030||P|USER|PROG_/0/0"}},
        {"152 bytes: the chains",
         [] { QByteArray d(152, '\0'); d[0] = 'P'; d[110] = 5; d[122] = 6; d[133] = 1; d[134] = 1; return d; }(),
         {"PROG_1|1030||P|USER|PROG_/0/0", "INSRT|0005||      - Factory Hall|ROM|INSRT/0/0",
          "AUX1|0006||      - Factory Room|USER|AUX1/0/0", "AUX2|0257|||!|AUX2/0/0"}},
        {"algorithm from bytes 158 and 160, not 159",
         [] {
             QByteArray d = ProgramRefsFixture::image({.layers = {{.algorithm = 0}}, .name = "P"});
             // The first layer starts at byte 249. Its algorithm number is split around a foreign
             // byte: 0x01 is the high half and 0x02 the low half, giving 258. The 0xFF between
             // them would spoil the number if the halves were read as neighbours.
             d[249 + 158] = 0x01; d[249 + 159] = char(0xFF); d[249 + 160] = 0x02;
             return d;
         }(),
         {"PROG_1|1030||P|USER|PROG_/0/0", "Lr ALG 1|0258|||!|Lr ALG /0/0"}},
        {"layer insert chain at 276 only in FX mode 1",
         ProgramRefsFixture::image({.layers = {{.fxType = 0, .chain = 7}, {.fxType = 1, .chain = 7}, {.fxType = 2, .chain = 7}},
                                    .name = "P"}),
         {"PROG_1|1030||P|USER|PROG_/0/0", "Lr INS 2|0007||      - My Chain|USER|Lr INS /0/1"}},
        {"a layer count above 32 reads 32 layers",
         [] {
             std::vector<LayerRefs> layers(32, LayerRefs{.algorithm = 12});
             QByteArray d = ProgramRefsFixture::image({.layers = layers, .name = "P"});
             // Byte 60 is the layer count. The image has room for 32 layers, so trusting the 40
             // would mean reading past the layers that exist.
             d[60] = char(40);
             return d;
         }(),
         [] {
             QStringList rows{"PROG_1|1030||P|USER|PROG_/0/0"};
             // The label counts layers from 1 and the tag from 0, so the last row is "Lr ALG 32"
             // with tag 31. The first arg() call fills both places marked %1.
             for (int l = 0; l < 32; ++l)
                 rows << QStringLiteral("Lr ALG %1|0012||      - Layer %1 Alg|ROM|Lr ALG /0/%2").arg(l + 1).arg(l);
             return rows;
         }()},
        {"numbers beyond every store are missing data",
         ProgramRefsFixture::image({.insert = 9000, .aux1 = 8121, .layers = {{.algorithm = 5121}}, .name = "P"}),
         {"PROG_1|1030||P|USER|PROG_/0/0", "INSRT|9000|||!|INSRT/0/0", "AUX1|8121|||!|AUX1/0/0",
          "Lr ALG 1|5121|||!|Lr ALG /0/0"}},
    };
    for (const auto& c : cases) {
        store.ProgramsToWrite()[1030].DATA = c.image;
        arrangement = std::make_unique<SetupArrangeClass>();
        a().Factory = &factory;
        a().Reset();
        // Ad__Zone gathers one zone without any multi. It appends to the list, hence the Reset
        // before it.
        a().Ad__Zone(store, 0, 1030);
        EXPECT_EQ(rowsOf(a().DepList), c.rows) << c.name;
    }
}

// Programs are judged by number first: 1024 is ROM with or without data, and so is the empty
// number 3. Above that, data means USER and no data means missing. Numbers outside the store, 6000
// and -3, must end as missing rows and not as reads out of range.
TEST_F(Arrangement, ProgramStatusGoesByNumberAndEachUseGetsItsOwnRows)
{
    store.ProgramsToWrite()[1025].DATA = ProgramRefsFixture::image({.name = "First User"});
    store.ProgramsToWrite()[1024].DATA = ProgramRefsFixture::image({.name = "Last Rom"});
    const struct {
        int program;
        const char* row;
    } programs[] = {
        {1024, "PROG_1|1024||Last Rom|ROM|PROG_/0/0"},
        {1025, "PROG_1|1025||First User|USER|PROG_/0/0"},
        {1026, "PROG_1|1026|||!|PROG_/0/0"},
        {3, "PROG_1|0003|||ROM|PROG_/0/0"},
        {6000, "PROG_1|6000|||!|PROG_/0/0"},
        {-3, "PROG_1|-003|||!|PROG_/0/0"},
    };
    for (const auto& c : programs) {
        // Without this the rows of earlier cases would stay in front and row 0 would belong to the
        // first program.
        a().Reset();
        a().Ad__Zone(store, 0, c.program);
        // Stops the test here if the count is wrong, because the next line reads row 0.
        ASSERT_EQ(a().DepList.Count(), 1) << c.program;
        EXPECT_EQ(rowText(a().DepList, 0), c.row);
    }
    // Two zones on one program each get their own rows and copies.
    putProgram(1030, {.insert = 7, .name = "Twice"});
    // A shared program or chain is deliberately not merged: each zone keeps its own copies, so
    // each can be given its own new number.
    a().Reset();
    a().Ad__Zone(store, 0, 1030);
    a().Ad__Zone(store, 1, 1030);
    EXPECT_EQ(rowsOf(a().DepList), (QStringList{"PROG_1|1030||Twice|USER|PROG_/0/0",
                                                "INSRT|0007||      - My Chain|USER|INSRT/0/0",
                                                "PROG_2|1030||Twice|USER|PROG_/1/0",
                                                "INSRT|0007||      - My Chain|USER|INSRT/1/0"}));
}

TEST_F(Arrangement, TheRunsFactoryStoreIsBuiltOnceOnFirstNeed)
{
    putProgram(1030, {.insert = 7, .name = "P"});
    // With no factory store given, the arrangement has to fall back on the one kept in
    // ROM_Obj_Module.
    arrangement->Factory = nullptr;
    a().Ad__Zone(store, 0, 1030);
    const NQ4Class* built = ROM_Obj_Module::rom_OBJECT.get();
    ASSERT_NE(built, nullptr);
    // A second arrangement must find the same store through the module's pointer. An equal address
    // shows that it was shared and not built again.
    SetupArrangeClass second;
    second.Ad__Zone(store, 0, 1030);
    EXPECT_EQ(ROM_Obj_Module::rom_OBJECT.get(), built);
}

// Covers the ways an answer is read: -1 cancels, a plain number is meant for this row, a number
// above 10000 asks for a sequence from the part beyond 10000, so 10020 starts at 20, and
// ChooserAssignUnused looks for free numbers.
TEST_F(Arrangement, TheChoosersAnswerSetsTheRowsNewNumber)
{
    gatherTwoZones();
    // Rows: 0 PROG_1, 1 INSRT 5, 2 AUX1 6, 3 Lr INS 1 7, 4 Lr ALG 1 12,
    // 5 Lr ALG 2 300, 6 PROG_2, 7 AUX2 7, 8 Lr ALG 1 12.
    const struct {
        const char* name;
        int row;
        int answer;
        QStringList shown;
        QString message;
    } cases[] = {
        {"cancel", 1, -1, {"", "", "", "", "", "", "", "", ""}, ""},
        {"a free chain number", 1, 40, {"", "0040", "", "", "", "", "", "", ""}, ""},
        {"the row's own old number", 1, 5, {"", "", "", "", "", "", "", "", ""}, ""},
        {"another chain's old number", 1, 6, {"", "", "", "", "", "", "", "", ""}, " ID# 0006 is already assigned."},
        {"a layer chain's number for an aux chain", 2, 7, {"", "", "", "", "", "", "", "", ""},
         " ID# 0007 is already assigned."},
        {"a chain beyond 8100", 1, 8101, {"", "", "", "", "", "", "", "", ""}, ""},
        {"an algorithm beyond 2560", 4, 2561, {"", "", "", "", "", "", "", "", ""}, ""},
        {"the other zone's same layer algorithm", 4, 12, {"", "", "", "", "", "", "", "", ""}, ""},
        {"a program number", 0, 1200, {"1200", "", "", "", "", "", "", "", ""}, ""},
        {"in sequence from 20", 3, 10020, {"", "", "", "0020", "", "", "", "0021", ""}, ""},
        // The factory insert chain 5 keeps its number.
        {"free numbers for every chain", 7, SetupArrangeClass::ChooserAssignUnused,
         {"", "", "0001", "0002", "", "", "", "0003", ""}, ""},
    };
    for (const auto& c : cases) {
        // Every case needs untouched new numbers, because a number given in an earlier case would
        // count as taken in the next one.
        arrangement = std::make_unique<SetupArrangeClass>();
        a().Factory = &factory;
        gatherTwoZones();
        // Only chains 5, 6 and 7 are in the store: 1 to 4 are free.
        dialogs.messages.clear();
        // A copy, so that the old number and name are still at hand for the checks after DestObj
        // has changed the list.
        const DependencyList::Row r = a().DepList.At(c.row);
        QString seen;
        // The callback stands in for the chooser dialog. It notes what the user would be shown and
        // returns the scripted answer.
        a().DestObj(store, r.kindTag, r.number, r.zone, r.layer, c.row, r.object,
                    [&](const SetupArrangeClass&, const QString&, int current, const QString& text) {
                        seen = QString::number(current) + ":" + text;
                        return c.answer;
                    });
        // The sequence from 20 begins at the chosen row 3 and goes down, so the chains in rows 1
        // and 2 stay empty and row 7 gets 21. The search for free numbers covers the whole group
        // from the top, even though it was started from row 7.
        EXPECT_EQ(shownNew(), c.shown) << c.name;
        // A taken number is refused with a message. Numbers beyond the space, 8101 for chains and
        // 2561 for algorithms, are dropped silently.
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        // Chains and algorithms are listed with an indent of six spaces, a dash and a space. The
        // chooser gets the name without those eight characters, for example "5:Factory Hall",
        // while a program name is passed as it is.
        EXPECT_EQ(seen, QString::number(r.number) + ":" + QString(r.object).remove(0, r.kindTag == ArrangementKind::Program ? 0 : 8)) << c.name;
    }
    // A row whose current number is 0 opens no chooser.
    arrangement = std::make_unique<SetupArrangeClass>();
    a().Factory = &factory;
    gatherTwoZones();
    bool asked = false;
    // The 9 would be stored if the callback ran, so the check on nIDP_Ins below guards the same
    // rule a second time.
    a().DestObj(store, ArrangementKind::Insert, 0, 0, 0, 1, "", [&](auto&&...) { asked = true; return 9; });
    EXPECT_FALSE(asked);
    EXPECT_EQ(a().nIDP_Ins[0], 0);
}

// Sets the number arrays directly, since CheckForObj looks at them and needs neither a list nor a
// store.
TEST_F(Arrangement, ANumberIsTakenWithinItsSpaceWithTheLayerKindsCrossLeftOut)
{
    a().IDP_PN[0] = 1030;
    a().nIDP_PN[1] = 1104;
    a().IDP_Ins[0] = 5;
    a().IDP_Aux1[0] = 9;
    // A new number replaces the old one in the check. Zone 0's aux 1 moves from 9 to 20, so for
    // zone 1 the 9 is free again and the 20 is taken.
    a().nIDP_Aux1[0] = 20;
    a().IDL_Ins[0][3] = 7;
    a().IDL_Alg[0][0] = 12;
    using namespace ArrangementKind;
    // An entry does not collide with itself, and 0 is not a number that can be taken. Insert, aux
    // and layer chains share one space, so 5 is taken for aux 1 as well, but algorithm 5 is free.
    // For a layer kind, entries in the same zone or on the same layer are skipped: 7 at zone 0,
    // layer 3 does not block zone 0, layer 1 or zone 1, layer 3, yet it blocks zone 1, layer 2.
    const struct {
        QString kind;
        int number, zone, layer;
        bool taken;
    } cases[] = {
        {Program, 1030, 0, 0, false},   {Program, 1030, 1, 0, true},    {Program, 1104, 0, 0, true},
        {Program, 1104, 1, 0, false},   {Program, 0, 1, 0, false},
        {Insert, 5, 0, 0, false},       {Insert, 5, 1, 0, true},        {Aux1, 5, 0, 0, true},
        {Aux1, 9, 1, 0, false},         {Aux1, 20, 1, 0, true},         {Aux2, 7, 0, 0, true},
        {LayerInsert, 7, 0, 1, false},  {LayerInsert, 7, 1, 3, false},  {LayerInsert, 7, 1, 2, true},
        {LayerInsert, 5, 0, 0, true},
        {LayerAlg, 12, 0, 5, false},    {LayerAlg, 12, 3, 0, false},    {LayerAlg, 12, 3, 5, true},
        {LayerAlg, 5, 3, 5, false},     {QStringLiteral("SETUP"), 1030, 1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(a().CheckForObj(c.kind, c.number, c.zone, c.layer), c.taken)
            << c.kind.toStdString() << " " << c.number << " zone " << c.zone << " layer " << c.layer;
}

TEST_F(Arrangement, FreeNumbersComeFromTheStoreInListOrder)
{
    gatherTwoZones();
    // Holes are made on purpose: with 1025, chain 2 and algorithm 3 occupied, the search has to
    // skip used numbers and not just count upwards.
    store.ProgramsToWrite()[1025].DATA = ProgramRefsFixture::image({.name = "Used"});
    store.FXXChain[2].CopyFrom(chainImage("Used"));
    store.Alg[3].CopyFrom(algImage(3));
    // One call with the insert kind serves all four chain kinds, which is why the aux and layer
    // chain rows get numbers too.
    for (const QString& group : {ArrangementKind::Program, ArrangementKind::Insert, ArrangementKind::LayerAlg})
        a().AssignUnused(store, group);
    // Programs from 1025 (1025 used; 1030 and 1031 are the multi's own),
    // chains from 1, algorithms from 2 (1 is never handed out); the factory
    // chain 5 and algorithm 12 keep their numbers.
    EXPECT_EQ(shownNew(), (QStringList{"1026", "", "0001", "0003", "", "0002", "1027", "0004", ""}));
    EXPECT_EQ(a().nIDP_PN[0], 1026);
    EXPECT_EQ(a().nIDL_Alg[1][0], 0);
    EXPECT_EQ(a().nIDL_Alg[0][1], 2) << "the user algorithm 300";
    // A factory program keeps its number too.
    a().IDP_PN[1] = 12;
    // Clears the 1027 from the earlier call. Otherwise a number left over could not be told from
    // one newly assigned.
    a().nIDP_PN[1] = 0;
    a().AssignUnused(store, ArrangementKind::Program);
    EXPECT_EQ(a().nIDP_PN[1], 0);
    // With no free number left an entry keeps the one it has.
    for (int n = 1025; n <= 2048; ++n)
        store.ProgramsToWrite()[std::size_t(n)].DATA = "x";
    // One byte of data is enough for a program slot to count as used, so the loop above has filled
    // the whole range from 1025 to 2048.
    a().AssignUnused(store, ArrangementKind::Program);
    EXPECT_EQ(a().nIDP_PN[0], 1026);
}

TEST_F(Arrangement, NumbersInSequence)
{
    // All sixteen zones share one program without chains or layers, so the list has exactly one
    // row per zone and the row index equals the zone.
    std::vector<int> sixteen(16, 1030);
    putProgram(1030, {.layers = {}, .name = "P"});
    store.MultisToWrite()[1].CopyFrom(multiOf(sixteen));
    a().GatherSetup(store, 1);
    ASSERT_EQ(a().DepList.Count(), 16);
    a().nIDP_PN[15] = 1500;
    // Copies the number arrays into the list's text, so row 15 now shows 1500. That text is what
    // later reveals whether the row was written again.
    a().Reset_NewIDs();
    // The arguments are kind, zone, layer and first number. Zone 14 takes 2048, the last program
    // number. Zone 15 would need 2049, so its entry becomes 0.
    a().MakeItSequential(ArrangementKind::Program, 14, 0, 2048);
    EXPECT_EQ(a().nIDP_PN[14], 2048);
    EXPECT_EQ(a().nIDP_PN[15], 0);
    EXPECT_EQ(a().DepList.Text(15, DependencyList::NewId), "1500") << "the row keeps its earlier text";
    a().MakeItSequential(ArrangementKind::Program, 0, 0, 2049);
    EXPECT_EQ(a().nIDP_PN[0], 0) << "a start beyond the space changes nothing";

    // Four zones from zone 0 and 1100: the empty zones take 1104 to 1115.
    arrangement = std::make_unique<SetupArrangeClass>();
    a().Factory = &factory;
    store.MultisToWrite()[2].CopyFrom(multiOf({1030, 1030, 1030, 1030}));
    a().GatherSetup(store, 2);
    // Program numbers run over all sixteen zones, not just over the four that have a row.
    a().MakeItSequential(ArrangementKind::Program, 0, 0, 1100);
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ(a().nIDP_PN[std::size_t(z)], 1100 + z);
    EXPECT_EQ(shownNew(), (QStringList{"1100", "1101", "1102", "1103"}));
    // Zone 4 is empty and has no row, yet it holds 1104 from the sequence, so the number is
    // refused for zone 0.
    a().DestObj(store, ArrangementKind::Program, 1100, 0, 0, 0, "P", [](auto&&...) { return 1104; });
    EXPECT_EQ(dialogs.messages, QStringList{" ID# 1104 is already assigned."});

    // Chains count the rows of all four chain kinds below the start row;
    // algorithm and program rows take no number.
    arrangement = std::make_unique<SetupArrangeClass>();
    a().Factory = &factory;
    gatherTwoZones();
    // Starts at row 2, so the insert chain in row 1 above it is left alone. Row 3 gets 8100, and
    // row 7 would come next with 8101.
    a().MakeItSequential(ArrangementKind::Aux1, 0, 0, 8099);
    EXPECT_EQ(shownNew(), (QStringList{"", "", "8099", "8100", "", "", "", "", ""}))
        << "8101 is beyond the space and is not stored";
    // Starts at zone 0, layer 1, which is row 5, so row 4 is passed over. Row 8 is factory
    // algorithm 12 and still gets 51: a sequence, unlike the search for free numbers, does not
    // spare factory objects. The chain numbers from the call before stay.
    a().MakeItSequential(ArrangementKind::LayerAlg, 0, 1, 50);
    EXPECT_EQ(shownNew(), (QStringList{"", "", "8099", "8100", "", "0050", "", "", "0051"}));
}

// Takes one gathered arrangement through the remaining edits. The steps build on each other, so
// their order matters.
TEST_F(Arrangement, ClearingTickingVerifyingAndApplying)
{
    gatherTwoZones();
    a().AssignUnused(store, ArrangementKind::Insert);
    EXPECT_EQ(a().DepList.CurrentNumber(2), 1) << "the chooser starts from the new number";
    a().ClearAllnewdest();
    EXPECT_EQ(shownNew(), QStringList(9, ""));
    EXPECT_EQ(a().nIDP_Ins[0], 0);
    // With the new number gone, the row falls back to its old number.
    EXPECT_EQ(a().DepList.CurrentNumber(2), 6);

    a().EditSelectAll(false);
    EXPECT_FALSE(a().okIDL_Ins[0][0]);
    EXPECT_FALSE(a().DepList.At(3).send);
    // Ticks a single entry. The algorithm at the same zone and layer keeps its own flag, which the
    // next checks confirm.
    a().ObjEnable(ArrangementKind::LayerInsert, 0, 0, true);
    EXPECT_TRUE(a().okIDL_Ins[0][0]);
    EXPECT_FALSE(a().okIDL_Alg[0][0]);

    EXPECT_TRUE(a().VerifyMe());
    a().DepList.SetVisible(false);
    EXPECT_FALSE(a().VerifyMe());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a hidden list is refused without a word";

    // New numbers go into the program copy's references, nowhere else.
    const QByteArray stored = store.Program[1030].DATA;
    a().nIDP_Ins[0] = 300;
    a().nIDP_Aux1[0] = 301;
    a().nIDL_Ins[0][0] = 302;
    // 258 is 0x01 and 0x02, so both halves of the split number have to be written for the check
    // below to pass.
    a().nIDL_Alg[0][1] = 258;
    a().ApplyNewDest();
    const ObjProgramClass& p = a().ObjPrg[0];
    EXPECT_EQ(p.PAR_GET_Common(ObjProgramClass::InsertChainId), 300);
    EXPECT_EQ(p.PAR_GET_Common(ObjProgramClass::Aux1ChainId), 301);
    // Aux 2 has no new number, so its reference must stay 0. Likewise layer 1 keeps algorithm 12,
    // as a new number of 0 means no change.
    EXPECT_EQ(p.PAR_GET_Common(ObjProgramClass::Aux2ChainId), 0);
    EXPECT_EQ(p.FUN_FX_Layer_ID(0), 302);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(1), 258);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(0), 12);
    // Layers are 318 bytes apart, so the second one starts at 249 + 318 = 567 and the byte between
    // its algorithm halves is 726.
    EXPECT_EQ(quint8(p.DATA[249 + 318 + 159]), 0x5A) << "the byte between the algorithm halves stays";
    EXPECT_EQ(store.Program[1030].DATA, stored);

    // The name field is 20 bytes. A longer name is cut there so that it cannot run into the data
    // behind it.
    a().RenameSet("A Much Longer Name Than Twenty");
    EXPECT_EQ(a().ObjSet.DATA.left(20), QByteArray("A Much Longer Name T"));
    // A shorter name is filled up with zero bytes, otherwise the tail of the longer name would
    // remain visible.
    a().RenameSet("Short");
    EXPECT_EQ(a().ObjSet.DATA.left(20), QByteArray("Short").leftJustified(20, '\0'));
}

// The match needs four characters and is case sensitive: "SETU" is enough, but "Lr", "AUX3" and
// "prog_1" give 0. The four chain labels share one type.
TEST(ArrangementLabels, TheFirstFourCharactersOfARowLabelNameItsObjectType)
{
    const struct {
        const char* label;
        int type;
    } cases[] = {
        {"Lr ALG 2", 149}, {"Lr INS 3", 156}, {"AUX1", 156}, {"AUX2", 156}, {"INSRT", 156}, {"PROG_1", 138},
        {"SETUP", 155},    {"SETU", 155},     {"Lr A", 149},  {"Lr", 0},     {"AUX3", 0},   {"prog_1", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetupArrangeClass::Det_Type(QString::fromLatin1(c.label)), c.type) << c.label;
}

// Written out by hand instead of calling the renderer, so the tests pin the text format. The
// number stands after the opening tag and again after the closing one, padded to four digits, and
// an inner pair of tags encloses the image.
QByteArray programRecord(int number, const QByteArray& image)
{
    const QByteArray n = QByteArray::number(number).rightJustified(4, '0');
    return "Prog*Dat*>" + n + "Prog_Dat*>" + image + "<Prog_Dat*<Prog*Dat*" + n;
}

QByteArray chainRecord(int number, const QByteArray& image)
{
    const QByteArray n = QByteArray::number(number).rightJustified(4, '0');
    return "FX***Data>" + n + "FX*-*Data>" + image + "<FX*-*Data<FX***Data" + n;
}

// Unlike the other three records, this one has no inner pair of tags: the content follows the
// number directly.
QByteArray algRecord(int number, const QByteArray& content)
{
    const QByteArray n = QByteArray::number(number).rightJustified(4, '0');
    return "Alg**Data>" + n + content + "<Alg**Data" + n;
}

QByteArray multiRecord(int number, const QByteArray& image)
{
    const QByteArray n = QByteArray::number(number).rightJustified(4, '0');
    return "Set**Dat*>" + n + "Set*-Dat*>" + image + "<Set*-Dat*<Set**Dat*" + n;
}

// Checks the rendered text byte for byte, in the order multi, program, chain, algorithm.
TEST_F(Arrangement, TheTextHoldsEveryRecordUnderItsDestination)
{
    // The layer names chain 6 but is not in FX mode 1, so no record for chain 6 may appear,
    // although the reference stays in the program image.
    const Refs piano{.insert = 5, .layers = {{.fxType = 0, .chain = 6, .algorithm = 12}}, .name = "Piano"};
    putProgram(1030, piano);
    store.MultisToWrite()[3].CopyFrom(multiOf({1030}));
    a().GatherSetup(store, 3);
    a().nIDP_PN[0] = 1100;
    a().EditSelectAll(false);

    // The chain and the algorithm are factory objects and their rows are
    // unticked: they are written all the same, under their old numbers.
    const QByteArray expected = multiRecord(3, multiOf({1100})) + programRecord(1100, ProgramRefsFixture::image(piano))
                                + chainRecord(5, chainImage("Factory Hall")) + algRecord(12, algImage(12));
    EXPECT_EQ(a().RenderSTP(3), expected);
    EXPECT_EQ(a().RenderSTP(3), expected) << "a second rendering gives the same text";

    // The program form: no multi record, the program under the number asked.
    SetupArrangeClass program;
    program.Factory = &factory;
    // Reset has to come before the program is copied in, since it empties what the arrangement
    // holds.
    program.Reset();
    program.mCHAN = 5;
    program.ObjPrg[5].CopyFrom(ProgramRefsFixture::image(piano));
    // Gathers from the program copy already in slot 5, not from the store's program list. The
    // store supplies the chains and algorithms it refers to.
    program.Ad__ProgramEdit(store, 5);
    program.EditSelectAll(true);
    // Set by hand, since VerifyMe refuses a hidden list and GatherSetup, which shows the list
    // itself, is not used here.
    program.DepList.SetVisible(true);
    program.nIDP_Ins[5] = 40;
    program.nIDL_Alg[5][0] = 41;
    // The expected program differs from the first one just in the two references, which shows that
    // the new numbers were written into the image and the objects moved with them.
    Refs renumbered = piano;
    renumbered.insert = 40;
    renumbered.layers[0].algorithm = 41;
    EXPECT_EQ(program.RenderPRG(1200), programRecord(1200, ProgramRefsFixture::image(renumbered))
                                           + chainRecord(40, chainImage("Factory Hall")) + algRecord(41, algImage(12)));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Chain 9, algorithm 77 and program 1031 all lack data, but the message names just the first one
// in list order.
TEST_F(Arrangement, MissingDataRendersNothingWithOneMessage)
{
    putProgram(1030, {.insert = 9, .layers = {{.algorithm = 77}}, .name = "Piano"});
    store.MultisToWrite()[3].CopyFrom(multiOf({1030, 0, 1031}));
    a().GatherSetup(store, 3);
    EXPECT_TRUE(a().RenderSTP(3).isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{"Missing object data: INSRT 0009 "});
    // Rendering writes new numbers into the multi, so a refusal has to come before the first
    // change.
    const QByteArray multi = a().ObjSet.DATA;
    EXPECT_EQ(multi, store.Multi[3].DATA) << "a refused rendering changes nothing";
}

// Renders a multi with new numbers and reads it into a second arrangement that has no access to
// the store, so everything it shows comes from the text.
TEST_F(Arrangement, ARenderedMultiReadsBackAsTheSameArrangement)
{
    // Two zones sharing chain 7; a factory program on a third zone.
    putProgram(1030, {.insert = 7, .aux1 = 5, .layers = {{.fxType = 1, .chain = 6, .algorithm = 300}}, .name = "Piano"});
    putProgram(1031, {.insert = 7, .layers = {{.algorithm = 12}, {.algorithm = 300}}, .name = "Strings"});
    putProgram(20, {.name = "Factory"});
    store.MultisToWrite()[3].CopyFrom(multiOf({1030, 1031, 20}));
    a().GatherSetup(store, 3);
    a().MakeItSequential(ArrangementKind::Program, 0, 0, 1100);
    // Chain 7 is used by two zones and gets a number for each, 1 and 3. Chain 6 gets 2, and
    // factory chain 5 keeps its own.
    a().AssignUnused(store, ArrangementKind::Insert);
    const QByteArray text = a().RenderSTP(3);
    ASSERT_FALSE(text.isEmpty());

    SetupArrangeClass back;
    back.Factory = &factory;
    back.ArrData = text;
    ASSERT_TRUE(back.ImportSetup());
    // What were new numbers are now the current ones, so the new number column is empty. Factory
    // program 20 was written to 1102 and therefore reads back as USER.
    EXPECT_EQ(rowsOf(back.DepList), (QStringList{
        "PROG_1|1100||Piano|USER|PROG_/0/0",
        "INSRT|0001||      - My Chain|USER|INSRT/0/0",
        "AUX1|0005||      - Factory Hall|ROM|AUX1/0/0",
        "Lr INS 1|0002||      - Factory Room|USER|Lr INS /0/0",
        "Lr ALG 1|0300||      - Layer 1 Alg|USER|Lr ALG /0/0",
        "PROG_2|1101||Strings|USER|PROG_/1/0",
        "INSRT|0003||      - My Chain|USER|INSRT/1/0",
        "Lr ALG 1|0012||      - Layer 1 Alg|ROM|Lr ALG /1/0",
        "Lr ALG 2|0300||      - Layer 2 Alg|USER|Lr ALG /1/1",
        "PROG_3|1102||Factory|USER|PROG_/2/0",
    }));
    // The copies in the first arrangement can be compared directly because rendering has already
    // put the new numbers into them.
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(back.ObjPrg[std::size_t(z)].DATA, a().ObjPrg[std::size_t(z)].DATA) << z;
    EXPECT_EQ(back.ObjSet.DATA, a().ObjSet.DATA);
    EXPECT_EQ(back.ObjFXinsLR[0][0].DATA, store.FXXChain[6].DATA);
    EXPECT_EQ(back.Obj_Alg[1][1].DATA, store.Alg[300].DATA);
    EXPECT_TRUE(back.DepList.Visible());
    EXPECT_EQ(back.RenderSTP(3), text) << "read back and written again, nothing changes";
}

TEST_F(Arrangement, ARenderedProgramReadsBackAsTheSameArrangement)
{
    // Layer 2 gives no row at all: it has no algorithm, and its chain 5 does not count in FX mode
    // 2. The numbering must still say "Lr ALG 3" for the layer after it.
    const Refs three{.insert = 7, .aux2 = 6,
                     .layers = {{.fxType = 1, .chain = 7, .algorithm = 12}, {.fxType = 2, .chain = 5}, {.algorithm = 300}},
                     .name = "Three Layers"};
    SetupArrangeClass program;
    program.Factory = &factory;
    program.Reset();
    program.mCHAN = 2;
    program.ObjPrg[2].CopyFrom(ProgramRefsFixture::image(three));
    program.Ad__ProgramEdit(store, 2);
    program.EditSelectAll(true);
    program.DepList.SetVisible(true);
    const QByteArray text = program.RenderPRG(1500);

    a().ArrData = text;
    // The argument is the slot the program goes into. It also becomes mCHAN, which RenderPRG
    // relies on when the text is written again.
    ASSERT_TRUE(a().ImportProgram(2));
    EXPECT_EQ(rowsOf(a().DepList), rowsOf(program.DepList));
    // A program on its own has no PROG_ row; the list begins with its insert chain.
    EXPECT_EQ(rowsOf(a().DepList), (QStringList{
        "INSRT|0007||      - My Chain|USER|INSRT/2/0",
        "AUX2|0006||      - Factory Room|USER|AUX2/2/0",
        "Lr INS 1|0007||      - My Chain|USER|Lr INS /2/0",
        "Lr ALG 1|0012||      - Layer 1 Alg|ROM|Lr ALG /2/0",
        "Lr ALG 3|0300||      - Layer 3 Alg|USER|Lr ALG /2/2",
    }));
    EXPECT_EQ(a().ObjPrg[2].DATA, program.ObjPrg[2].DATA);
    EXPECT_EQ(a().mCHAN, 2);
    EXPECT_EQ(a().RenderPRG(1500), text);
}

// Each text has one kind of damage. An import needs a usable multi; whatever else is absent or
// broken turns into a missing row.
TEST_F(Arrangement, DamagedTextsGiveMissingRowsAndTheImportGoesOn)
{
    const QByteArray multi = multiRecord(3, multiOf({1030}));
    const QByteArray program = programRecord(1030, ProgramRefsFixture::image(
        {.insert = 5, .aux1 = 6, .layers = {{.algorithm = 12}, {.algorithm = 13}}, .name = "Piano"}));
    const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(algImage(13));
    // Seven bytes become eight: the 24 bytes of an algorithm make three full groups, 24 bytes, and
    // a rest of three that takes four more.
    ASSERT_EQ(packed.size(), 28);
    // A chain record whose content (between the numbered tags) is 99 bytes
    // holds no chain; one of 100 bytes does.
    const QByteArray shortChain = chainRecord(6, QByteArray(79, 'c'));
    ASSERT_EQ(shortChain.size() - 28, 99);
    const struct {
        const char* name;
        QByteArray text;
        QStringList rows;
    } cases[] = {
        {"whole, the second algorithm packed 7 in 8",
         multi + program + chainRecord(5, chainImage("Factory Hall")) + chainRecord(6, chainImage("Room"))
             + algRecord(12, algImage(12)) + algRecord(13, packed),
         {"PROG_1|1030||Piano|USER|PROG_/0/0", "INSRT|0005||      - Factory Hall|ROM|INSRT/0/0",
          "AUX1|0006||      - Room|USER|AUX1/0/0", "Lr ALG 1|0012||      - Layer 1 Alg|ROM|Lr ALG /0/0",
          "Lr ALG 2|0013||      - Layer 2 Alg|USER|Lr ALG /0/1"}},
        {"records absent or too short",
         multi + program + shortChain + algRecord(12, algImage(12).left(23)),
         {"PROG_1|1030||Piano|USER|PROG_/0/0", "INSRT|0005|||!|INSRT/0/0", "AUX1|0006|||!|AUX1/0/0",
          "Lr ALG 1|0012|||!|Lr ALG /0/0", "Lr ALG 2|0013|||!|Lr ALG /0/1"}},
        {"a chain record of 100 bytes that lay out no chain", multi + program + chainRecord(6, QByteArray(80, 'c')),
         {"PROG_1|1030||Piano|USER|PROG_/0/0", "INSRT|0005|||!|INSRT/0/0", "AUX1|0006|||!|AUX1/0/0",
          "Lr ALG 1|0012|||!|Lr ALG /0/0", "Lr ALG 2|0013|||!|Lr ALG /0/1"}},
        {"a chain cut short, its tags kept",
         multi + program + chainRecord(5, chainImage("Factory Hall")) + chainRecord(6, chainImage("Room").chopped(10)),
         {"PROG_1|1030||Piano|USER|PROG_/0/0", "INSRT|0005||      - Factory Hall|ROM|INSRT/0/0",
          "AUX1|0006|||!|AUX1/0/0", "Lr ALG 1|0012|||!|Lr ALG /0/0", "Lr ALG 2|0013|||!|Lr ALG /0/1"}},
        // Chain 5 renumbered to the next record's number: read from there to
        // chain 6's end, the two would make one chain of 5's bytes with 6's
        // behind them; neither is read.
        {"a chain record renumbered to the next one's number",
         multi + program
             + QByteArray(chainRecord(5, chainImage("Factory Hall"))).replace("FX***Data>0005", "FX***Data>0006")
             + chainRecord(6, chainImage("Room")),
         {"PROG_1|1030||Piano|USER|PROG_/0/0", "INSRT|0005|||!|INSRT/0/0", "AUX1|0006|||!|AUX1/0/0",
          "Lr ALG 1|0012|||!|Lr ALG /0/0", "Lr ALG 2|0013|||!|Lr ALG /0/1"}},
        {"no program record", multi, {"PROG_1|1030|||!|PROG_/0/0"}},
        {"numbers beyond every store",
         multi + programRecord(1030, ProgramRefsFixture::image({.insert = 9999, .layers = {{.algorithm = 9999}}, .name = "P"}))
             + chainRecord(9999, chainImage("Far")) + algRecord(9999, algImage(1)),
         {"PROG_1|1030||P|USER|PROG_/0/0", "INSRT|9999|||!|INSRT/0/0", "Lr ALG 1|9999|||!|Lr ALG /0/0"}},
    };
    for (const auto& c : cases) {
        // The factory store is used for comparing and not for filling gaps: chain 5 exists there,
        // yet without its record in the text the row is marked as missing.
        SetupArrangeClass back;
        back.Factory = &factory;
        back.ArrData = c.text;
        // Success here means the multi was read. The damage to the other records shows in the rows
        // alone.
        ASSERT_TRUE(back.ImportSetup()) << c.name;
        EXPECT_EQ(rowsOf(back.DepList), c.rows) << c.name;
        if (c.text.contains(packed))
            EXPECT_EQ(back.Obj_Alg[0][1].DATA, algImage(13)) << "unpacked from the 28-byte record";
    }
    // Texts without a usable multi leave the arrangement as it was.
    for (const QByteArray& text : {QByteArray(), QByteArray("\xF0\x00\x7F garbage"), multi.left(60),
                                   multiRecord(3, QByteArray(40, 'm'))}) {
        SetupArrangeClass back;
        back.Factory = &factory;
        // A marker row. If it is still there after the refused import, the text was rejected
        // before anything was cleared.
        back.DepList.Append({});
        back.ArrData = text;
        EXPECT_FALSE(back.ImportSetup());
        EXPECT_EQ(back.DepList.Count(), 1);
    }
}

} // namespace
