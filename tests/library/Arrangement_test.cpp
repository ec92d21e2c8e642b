// The arrangement without a window: a multi or a program gathered with every
// chain and algorithm it uses from a small store, the dependency list's rows,
// factory objects told by their bytes, new numbers by hand, in sequence and
// into free slots, the arrangement text and its reading back.
#include "model/ProgramRefsFixture.h"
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

QByteArray chainImage(const QByteArray& name, char fill = '\x11')
{
    return name.leftJustified(20, '\0') + QByteArray(120, fill);
}

QByteArray algImage(char seed)
{
    QByteArray image(24, '\0');
    for (int i = 0; i < 24; ++i)
        image[i] = char((seed + i) % 100);
    return image;
}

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
    const DependencyList::Row& r = list.At(row);
    return QStringLiteral("%1|%2|%3|%4|%5|%6/%7/%8")
        .arg(list.Text(row, DependencyList::Kind), list.Text(row, DependencyList::CurrentId),
             list.Text(row, DependencyList::NewId), list.Text(row, DependencyList::Object),
             list.Text(row, DependencyList::Status), r.kindTag)
        .arg(r.zone)
        .arg(r.layer);
}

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
    void SetUp() override
    {
        factory.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        factory.FXXChain[6].CopyFrom(chainImage("Factory Room"));
        factory.Alg[12].CopyFrom(algImage(12));
        // The store holds the factory objects, one changed, and user ones.
        store.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        store.FXXChain[6].CopyFrom(chainImage("Factory Room", '\x12'));
        store.FXXChain[7].CopyFrom(chainImage("My Chain"));
        store.Alg[12].CopyFrom(algImage(12));
        store.Alg[300].CopyFrom(algImage(30));
        arrangement->Factory = &factory;
    }
    SetupArrangeClass& a() { return *arrangement; }
    void putProgram(int number, const Refs& refs) { store.Program[std::size_t(number)].DATA = ProgramRefsFixture::image(refs); }

    NQ4Class factory;
    NQ4Class store;
    std::unique_ptr<SetupArrangeClass> arrangement = std::make_unique<SetupArrangeClass>();
    ScriptedDialogs dialogs;
};

TEST_F(Arrangement, ResetEmptiesNumbersListAndMulti)
{
    a().ObjSet.CopyFrom(multiOf({1030}));
    a().DepList.Append({});
    a().DepList.SetVisible(true);
    a().IDP_PN[3] = 9;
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

TEST_F(Arrangement, GatheringListsEveryDependencyWithItsStatus)
{
    putProgram(1030, {.insert = 5, .aux1 = 6, .aux2 = 0,
                      .layers = {{.fxType = 1, .chain = 7, .algorithm = 12},
                                 {.fxType = 0, .chain = 7, .algorithm = 300},
                                 {.fxType = 2, .chain = 9, .algorithm = 0}},
                      .name = "User Piano"});
    store.Multi[1100].CopyFrom(multiOf({1030, 1024, 1031}));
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
    EXPECT_EQ(a().IDP_PNLAYS[0], 2);
    EXPECT_EQ(a().IDP_PNLAYS[2], -1) << "an empty program has no layers";
    // Every row is ticked; the copies are the store's bytes.
    for (int row = 0; row < a().DepList.Count(); ++row)
        EXPECT_TRUE(a().DepList.At(row).send);
    EXPECT_TRUE(a().okIDL_Alg[0][1]);
    EXPECT_EQ(a().ObjFXaux1[0].DATA, store.FXXChain[6].DATA);
    EXPECT_EQ(a().Obj_Alg[0][1].DATA, store.Alg[300].DATA);
    EXPECT_EQ(a().ObjPrg[0].DATA, store.Program[1030].DATA);
}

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
             d[60] = char(40);
             return d;
         }(),
         [] {
             QStringList rows{"PROG_1|1030||P|USER|PROG_/0/0"};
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
        store.Program[1030].DATA = c.image;
        arrangement = std::make_unique<SetupArrangeClass>();
        a().Factory = &factory;
        a().Reset();
        a().Ad__Zone(store, 0, 1030);
        EXPECT_EQ(rowsOf(a().DepList), c.rows) << c.name;
    }
}

TEST_F(Arrangement, ProgramStatusGoesByNumberAndEachUseGetsItsOwnRows)
{
    store.Program[1025].DATA = ProgramRefsFixture::image({.name = "First User"});
    store.Program[1024].DATA = ProgramRefsFixture::image({.name = "Last Rom"});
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
        a().Reset();
        a().Ad__Zone(store, 0, c.program);
        ASSERT_EQ(a().DepList.Count(), 1) << c.program;
        EXPECT_EQ(rowText(a().DepList, 0), c.row);
    }
    // Two zones on one program each get their own rows and copies.
    putProgram(1030, {.insert = 7, .name = "Twice"});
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
    arrangement->Factory = nullptr;
    a().Ad__Zone(store, 0, 1030);
    const NQ4Class* built = ROM_Obj_Module::rom_OBJECT.get();
    ASSERT_NE(built, nullptr);
    SetupArrangeClass second;
    second.Ad__Zone(store, 0, 1030);
    EXPECT_EQ(ROM_Obj_Module::rom_OBJECT.get(), built);
}

} // namespace
