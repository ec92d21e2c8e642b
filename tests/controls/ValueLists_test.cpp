/*
 * Checks the lists of choices offered for a parameter: which rows are built, which value stands
 * behind each row, and how typed text finds a row and is applied. Builders fill a ValueList from
 * the object store, the edited program and the parameter's range. ParameterValueLists picks the
 * builder for a control, and its ChangeValue then sends the matched value through that control to
 * the family's change handler, where the fixture records it. The store and the current channel and
 * layer are static, so SetUp puts them back before each fixture test.
 */
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ParControlRow.h"
#include "controls/ParameterValueLists.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ValueLists.h"
#include "effects/New_FXModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "multi/MultiValues.h"
#include "program/LayerValues.h"
#include "support/ParameterFamilies.h"
#include "support/ValueListRows.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Rows = ValueListRows;

Rows rowsOf(const ValueList& list) { return RowsOf(list); }

// The 24 zero bytes make the image non-empty even for an empty name. That is how a test stores an
// object without a name, as opposed to clearing DATA, which makes the slot count as not stored.
QByteArray named(const char* name)
{
    QByteArray image(name);
    image.append(QByteArray(24, '\0'));
    return image;
}

// Gives each listed object of a store table its name, by object number.
template <class Objects>
void nameObjects(Objects& objects, std::initializer_list<std::pair<int, const char*>> names)
{
    for (const auto& [number, name] : names)
        objects[number].DATA = named(name);
}

// A store with nothing in it but what a test puts there, an edited program
// on channel 0 and a recording handler for every family.
class ValueListsTest : public ::testing::Test {
protected:
    // One store serves the whole suite; only the object data in it is cleared between tests.
    static void SetUpTestSuite() { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    static void TearDownTestSuite() { Declaration_Module::NQ4OBJ.reset(); }

    void SetUp() override
    {
        InstallParameterFamilies();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        // Tests leave their named objects behind, and a leftover one would show up as an
        // additional row in the next list.
        for (auto& o : store.ProgramsToWrite()) o.DATA.clear();
        for (auto& o : store.Song) o.DATA.clear();
        for (auto& o : store.FXXChain) o.DATA.clear();
        for (auto& o : store.KeyMap) o.DATA.clear();
        // A new edited program for each test, because tests set its layer count.
        Program_Banks_Module::NQ4EDIT[0] = std::make_unique<NQ4ProgClass>();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        // Replaces the change handlers that InstallParameterFamilies may have set, so it has to
        // come after that call.
        for (int family : {701, 703, 705, 707, 709, 711, 713})
            QvSVirPRGCont::setChangeHandler(family, [this](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction& a) {
                applied.push_back({a.channel, a.index, a.id, a.value});
            });
    }
    void TearDown() override
    {
        // The handlers hold this, so they are removed before the fixture goes away.
        for (int family : {701, 703, 705, 707, 709, 711, 713})
            QvSVirPRGCont::setChangeHandler(family, {});
        Program_Banks_Module::NQ4EDIT[0].reset();
    }

    // Sets only family, number and range, without InitParams. Domain, Group, Param and MixP keep
    // their defaults unless a test fills them in.
    static QvSVirPRGCont control(int family, int id, int min, int max)
    {
        QvSVirPRGCont c;
        c.DomainType = family;
        c.xIndex = id;
        c.Min = min;
        c.Max = max;
        return c;
    }

    struct Applied {
        int channel, index, id, value;
        bool operator==(const Applied&) const = default;
    };
    // Collects what reached a handler, in order. An empty list after a choice means the control
    // did not pass it on.
    std::vector<Applied> applied;
};

TEST(ValueListMatch, FirstRowBeginningWithTheTypedTextWins)
{
    ValueList list;
    for (int v = 0; v <= 20; ++v)
        list.AddRow(QString::number(v), v + 100);
    list.AddRow(QStringLiteral("0.5 s"), 500);
    list.AddRow(QStringLiteral("NONE"), 127);
    // The expected numbers are rows, not values. "1" stops at row 1 before reaching "10". Blanks
    // around the text and letter case do not matter, and ".5" finds "0.5 s" in row 21. Blank text
    // matches nothing, and neither does text longer than the row, such as "NONE!".
    const std::vector<std::pair<QString, int>> cases = {
        {"1", 1},        {"12", 12},      {" 12 ", 12},  {".5", 21}, {"0.", 21},
        {"none", 22},    {"No", 22},      {"", -1},      {"   ", -1}, {"x", -1},
        {"200", -1},     {"NONE!", -1},
    };
    for (const auto& [typed, row] : cases)
        EXPECT_EQ(list.MatchRow(typed), row) << typed.toStdString();
}

TEST(ValueListMatch, RowsPastCountAreNeverConsulted)
{
    ValueList list;
    list.AddRow(QStringLiteral("A"), 1);
    list.AddRow(QStringLiteral("B"), 2);
    // Count is the index of the last row, not the number of rows: 0 leaves one row valid and -1
    // means an empty list. "B" is still in the arrays but lies past the end.
    list.Count = 0;
    EXPECT_EQ(list.MatchRow(QStringLiteral("b")), -1);
    list.ClearRows();
    EXPECT_EQ(list.Count, -1);
}

TEST_F(ValueListsTest, ProgramNumbersListStoredProgramsWithTheirNames)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    // Program 2 has an empty name but is stored, so it gets the row "2 ". Program 2049 is stored
    // too and must not be listed.
    nameObjects(store.ProgramsToWrite(), {{1, "Grand"}, {2, ""}, {1030, "Pad 1030"}, {2049, "Beyond"}});
    ValueList list;
    EXPECT_TRUE(ValueLists::MakePrgNo(list));
    EXPECT_EQ(rowsOf(list), (Rows{{"1 Grand", 1}, {"2 ", 2}, {"1030 Pad 1030", 1030}}));
    // "1 Grand" does not begin with "10", so the search goes on to program 1030.
    EXPECT_EQ(list.ValInx[std::size_t(list.MatchRow("10"))], 1030);

    ValueList empty;
    store.ProgramsToWrite()[1].DATA.clear();
    store.ProgramsToWrite()[2].DATA.clear();
    store.ProgramsToWrite()[1030].DATA.clear();
    // 2049 is still stored at this point, and the list is empty all the same. True means that the
    // list was made, not that it has rows.
    EXPECT_TRUE(ValueLists::MakePrgNo(empty));
    EXPECT_EQ(empty.Count, -1);
}

TEST(EffectRowList, ValuesInTheRowsFormat)
{
    // The multi installs the send texts of rule 3.
    InstallParameterFamilies();
    struct Case {
        int paramType, dBt, min, max;
        Rows firstTwo;
        std::pair<QString, int> last;
        // The expected Count, one less than the number of rows: -1..127 gives 129 rows and so 128.
        int count;
        int captionType = 0;
    };
    // The decibel texts are the value less 96, so 1 reads -95 dB and 127 reads 31 dB. Under type 2
    // the value 0 reads OFF instead, under type 3 it reads -96 dB.
    const std::vector<Case> cases = {
        {2, 0, 0, 127, {{"OFF", 0}, {"-95 dB", 1}}, {"31 dB", 127}, 127},
        {2, 1, 0, 127, {{"0 %", 0}, {"1 %", 1}}, {"127 %", 127}, 127},
        {3, 0, -1, 127, {{"PRG", -1}, {"-96 dB", 0}}, {"31 dB", 127}, 128},
        // A multi zone's send reads in percent, as its knob does.
        {3, 0, -1, 100, {{"PRG", -1}, {"0%", 0}}, {"100%", 100}, 101, 69},
        {0, 0, -2, 3, {{"-2", -2}, {"-1", -1}}, {"3", 3}, 5},
        {1, 0, 0, 1, {{"0 dB", 0}, {"1 dB", 1}}, {"1 dB", 1}, 1},
    };
    for (const Case& c : cases) {
        ParControlRowFormat row;
        row.ParamType = c.paramType;
        row.CaptionType = c.captionType;
        row.Min = c.min;
        row.Max = c.max;
        // The 9 stands in the slot of row 0. The call below asks for row 1, so its text must
        // follow the second number.
        row.dBt = {9, c.dBt};
        ValueList list;
        EXPECT_TRUE(ValueLists::MakeMAFX(list, &row, 1));
        const Rows rows = rowsOf(list);
        // Asserted, so that the test stops here before taking two rows from a list that may be
        // shorter.
        ASSERT_EQ(list.Count, c.count) << c.paramType;
        EXPECT_EQ(Rows(rows.begin(), rows.begin() + 2), c.firstTwo) << c.paramType;
        EXPECT_EQ(rows.back(), c.last) << c.paramType;
        EXPECT_EQ(std::make_tuple(list.IndexX, list.MinX, list.MaxX), std::make_tuple(1, c.min, c.max));
    }
}

TEST(EffectRowList, UnknownFormatEmptyRangeAndMissingRow)
{
    ParControlRowFormat row;
    // An unknown type is no error: the call returns true and leaves the list empty, just like the
    // range 5..4 further down.
    row.ParamType = 4;
    row.Max = 10;
    ValueList list;
    EXPECT_TRUE(ValueLists::MakeMAFX(list, &row, 0));
    EXPECT_EQ(list.Count, -1);

    row.ParamType = 0;
    row.Min = 5;
    row.Max = 4;
    EXPECT_TRUE(ValueLists::MakeMAFX(list, &row, 0));
    EXPECT_EQ(list.Count, -1);

    ValueList missing;
    EXPECT_THROW(ValueLists::MakeMAFX(missing, nullptr, 7), std::invalid_argument);
    // The index is already stored when the exception leaves, while no row has been added.
    EXPECT_EQ(missing.IndexX, 7);
    EXPECT_EQ(missing.Count, -1);
}

TEST(EffectChainCommonList, PlainNumbersOfTheGivenRange)
{
    ValueList list;
    // This builder takes its range from the list itself, so both limits must be set before the
    // call.
    list.MinX = 0;
    list.MaxX = 3;
    EXPECT_TRUE(ValueLists::MakeFXC(list));
    EXPECT_EQ(rowsOf(list), (Rows{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}}));
}

TEST_F(ValueListsTest, ProgramCommonNumberOrNoneAndTypedLetterChoosesNone)
{
    QvSVirPRGCont c = control(701, 40, -1, 127);
    c.Domain = 99;
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(c, 3, 0));
    // 129 rows, because the range begins at -1; the row of a value is the value plus 1.
    EXPECT_EQ(lists.Count, 128);
    EXPECT_EQ(std::make_pair(lists.Capt[0], lists.ValInx[0]), std::make_pair(QString("NONE"), -1));
    EXPECT_EQ(std::make_pair(lists.Capt[128], lists.ValInx[128]), std::make_pair(QString("127"), 127));
    // The single letter finds "NONE" and applies -1. The text that matches nothing returns false
    // and reaches no handler.
    EXPECT_TRUE(lists.ChangeValue(QStringLiteral("n")));
    EXPECT_TRUE(lists.ChangeValue(QStringLiteral(" 12")));
    EXPECT_FALSE(lists.ChangeValue(QStringLiteral("zz")));
    EXPECT_EQ(applied, (std::vector<Applied>{{3, 0, 40, -1}, {3, 0, 40, 12}}));
    // The choice changes the very control given to BuildFor, so that control has to outlive the
    // use of the lists.
    EXPECT_EQ(c.mValue, 12);
}

TEST_F(ValueListsTest, ProgramSongAndChainsOfferOnlyStoredObjects)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    // Neither the song named " unused" nor the one with an empty name is offered, although both
    // hold data.
    nameObjects(store.Song, {{3, "Alpha"}, {12, "Beta"}, {5, " unused"}, {7, ""}});
    nameObjects(store.FXXChain, {{2, "Hall"}, {8100, "Last"}});

    QvSVirPRGCont song = control(701, 8, 1, 2560);
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(song, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"3  Alpha", 3}, {"12  Beta", 12}}));

    QvSVirPRGCont chain = control(701, 84, 0, 8100);
    ASSERT_TRUE(lists.BuildFor(chain, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"NONE", 0}, {"2  Hall", 2}, {"8100  Last", 8100}}));
}

TEST_F(ValueListsTest, LayerKeyMapsByNameThenByNumber)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    nameObjects(store.KeyMap, {{0, "Sine"}, {5, "5th Piano"}});
    // The range 0..0 plays no part: key map 5 is listed as well.
    QvSVirPRGCont keyMap = control(709, 0, 0, 0);
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(keyMap, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"Sine", 0}, {"5th Piano", 5}, {"0  Sine", 0}, {"5  5th Piano", 5}}));
    // A name beginning with the digit wins over the number block.
    EXPECT_EQ(lists.ValInx[std::size_t(lists.MatchRow("5"))], 5);
    EXPECT_EQ(lists.MatchRow("5"), 1);

    for (auto& o : store.KeyMap) o.DATA.clear();
    // With no key map stored, BuildFor still returns true and leaves Count at -1.
    ASSERT_TRUE(lists.BuildFor(keyMap, 0, 0));
    EXPECT_EQ(lists.Count, -1);
}

TEST_F(ValueListsTest, AlternativeInputLeavesOutTheEditedLayer)
{
    Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 4;
    // Layer indices count from 0 and captions from 1. Leaving out index 2 therefore removes the
    // row "3", and the caption "4" carries the value 3.
    Declaration_Module::CUR_LAYER = 2;
    QvSVirPRGCont input = control(709, 301, 0, 3);
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(input, 0, 2));
    EXPECT_EQ(rowsOf(lists), (Rows{{"NONE", 127}, {"1", 0}, {"2", 1}, {"4", 3}}));
    // The control's range ends at 3: choosing NONE hands it 127, which it
    // ignores.
    EXPECT_TRUE(lists.ChangeValue(QStringLiteral("none")));
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(lists.ChangeValue(QStringLiteral("4")));
    // The index 2 comes from the last argument of BuildFor.
    EXPECT_EQ(applied, (std::vector<Applied>{{0, 2, 301, 3}}));

    // With a single layer there is no other layer to choose, so only NONE remains.
    Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 1;
    Declaration_Module::CUR_LAYER = 0;
    ASSERT_TRUE(lists.BuildFor(input, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"NONE", 127}}));
}

TEST_F(ValueListsTest, LayerListsByParameter)
{
    ParameterValueLists lists;
    QvSVirPRGCont level = control(709, 36, 0, 100);
    ASSERT_TRUE(lists.BuildFor(level, 0, 0));
    EXPECT_EQ(lists.Count, 100);
    EXPECT_EQ(lists.Capt[0], "0 %");
    EXPECT_EQ(lists.Capt[100], "100 %");

    QvSVirPRGCont time = control(709, 28, 0, 2);
    ASSERT_TRUE(lists.BuildFor(time, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"0 s", 0}, {"0.002 s", 1}, {"0.005 s", 2}}));

    // The insert chain offers the stored chains only.
    Declaration_Module::NQ4OBJ->FXXChain[4].DATA = named("Room");
    // The range reaches to 8100, yet only the chain that is stored gets a row after NONE.
    QvSVirPRGCont insert = control(709, 277, 0, 8100);
    ASSERT_TRUE(lists.BuildFor(insert, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"NONE", 0}, {"4  Room", 4}}));
}

TEST_F(ValueListsTest, DspBlockParameterUsesItsOwnSlotNotTheKeyMaps)
{
    QvSVirPRGCont dsp = control(709, 603, 0, 2);
    // Domain 5 marks an entry of an algorithm block, and MixP names the block. The number 603 is
    // 400 + 100 * 2 + 3, so it belongs to block 2, whose texts are set below.
    dsp.Domain = 5;
    dsp.MixP = 2;
    // Block 2 holds a function whose velocity tracking is in percent.
    Alg_Fun_Module::DSPMod[2][0] = QStringLiteral("%x");
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(dsp, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"0 %", 0}, {"1 %", 1}, {"2 %", 2}}));
}

TEST_F(ValueListsTest, OrganDrawbarsCountDownAndFormat18NamesTheDrawbar)
{
    QvSVirPRGCont drawbar = control(707, 72, 0, 8);
    // Param selects the text format. Format 25 shows 8 minus the value, so typing "8" applies 0
    // and typing "0" applies 8.
    drawbar.Param = 25;
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(drawbar, 0, 0));
    EXPECT_EQ(lists.Count, 8);
    EXPECT_EQ(std::make_pair(lists.Capt[0], lists.ValInx[0]), std::make_pair(QString("8"), 0));
    EXPECT_EQ(std::make_pair(lists.Capt[8], lists.ValInx[8]), std::make_pair(QString("0"), 8));
    lists.ChangeValue(QStringLiteral("8"));
    lists.ChangeValue(QStringLiteral("0"));
    EXPECT_EQ(applied, (std::vector<Applied>{{0, 0, 72, 0}, {0, 0, 72, 8}}));

    QvSVirPRGCont follow = control(707, 20, 0, 9);
    follow.Param = 18;
    ASSERT_TRUE(lists.BuildFor(follow, 0, 0));
    EXPECT_EQ(lists.Count, 9);
    EXPECT_EQ(lists.Capt[0], "0 None");
    EXPECT_EQ(lists.Capt[3], "3 DrawBar  3");
}

TEST_F(ValueListsTest, MultiZoneProgramIsTheProgramListWhateverTheRange)
{
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[7].DATA = named("Strings");
    QvSVirPRGCont program = control(713, 93, 0, 1);
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(program, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"7 Strings", 7}}));
}

TEST_F(ValueListsTest, FamiliesAndGroupsWithoutAList)
{
    struct Case {
        int family, group;
    };
    // These pairs make BuildFor return false. That differs from an empty range, where it returns
    // true with no rows.
    for (const Case& c : {Case{711, 9}, Case{711, 15}, Case{703, 4}, Case{799, 0}, Case{0, 0}}) {
        QvSVirPRGCont none = control(c.family, 1, 0, 5);
        none.Group = c.group;
        ParameterValueLists lists;
        EXPECT_FALSE(lists.BuildFor(none, 0, 0)) << c.family << " " << c.group;
        EXPECT_EQ(lists.Count, -1);
        EXPECT_FALSE(lists.BlockMe);
    }
}

TEST_F(ValueListsTest, MasterAuxChainOffersNoneAndStoredChains)
{
    Declaration_Module::NQ4OBJ->FXXChain[9].DATA = named("Plate");
    QvSVirPRGCont aux = control(711, 3, 0, 8100);
    aux.Group = 7;
    aux.Param = 101;
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(aux, 0, 0));
    EXPECT_EQ(rowsOf(lists), (Rows{{"NONE", 0}, {"9  Plate", 9}}));
}

// An effect box parameter lists the values of its range that have a text,
// in rising order, each with its own value behind it.
TEST_F(ValueListsTest, EffectBoxParameterOffersOnlyValuesWithText)
{
    struct Case {
        int display, unit, min, max;
        Rows rows;
    };
    // Values without a text get no row, so row and value may drift apart: under display 118 the
    // first row, "SLOW", stands for value 1. In the row with display 22 a step is half a decibel.
    // When no value has a text, the list is empty but still counts as built.
    const Case cases[] = {
        {50, 0, 0, 2, {{"OUT", 0}, {"IN", 1}}},
        {118, 0, 0, 2, {{"SLOW", 1}, {"FAST", 2}}},
        {52, 19, -1, 1, {{"x", -1}, {"x", 0}, {"x", 1}}},
        {22, 1, -1, 1, {{"-0.5dB", -1}, {"0.0dB", 0}, {"0.5dB", 1}}},
        {5, 0, 0, 3, {}},
    };
    for (const Case& c : cases) {
        QvSVirPRGCont box = control(705, 0, c.min, c.max);
        box.Display_Type = c.display;
        box.Unit_type = c.unit;
        ParameterValueLists lists;
        ASSERT_TRUE(lists.BuildFor(box, 0, 0)) << c.display;
        EXPECT_EQ(rowsOf(lists), c.rows) << c.display;
    }
}

TEST_F(ValueListsTest, EmptyRangeAndBlockedApply)
{
    QvSVirPRGCont reversed = control(713, 5, 4, 3);
    ParameterValueLists lists;
    EXPECT_TRUE(lists.BuildFor(reversed, 0, 0));
    EXPECT_EQ(lists.Count, -1);

    QvSVirPRGCont plain = control(713, 5, 0, 3);
    ASSERT_TRUE(lists.BuildFor(plain, 1, 2));
    // The text "2" has a row, so it is BlockMe alone that makes ChangeValue return false and keeps
    // the handler from being called.
    lists.BlockMe = true;
    EXPECT_FALSE(lists.ChangeValue(QStringLiteral("2")));
    EXPECT_TRUE(applied.empty());
}

TEST_F(ValueListsTest, PanelLayerListsByParameterNumber)
{
    using PanelValueLists::LayerParameter;
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    nameObjects(store.KeyMap, {{0, "Sine"}, {5, "Piano"}});

    ValueList keyMaps;
    // The reversed range 3..2 is stored as given and has no influence on the key map rows. The
    // panel asks for them under number 1, while the control in the key map test above has number
    // 0.
    ASSERT_TRUE(PanelValueLists::MakeLayerList(keyMaps, 1, LayerParameter{3, 2}));
    EXPECT_EQ(rowsOf(keyMaps), (Rows{{"Sine", 0}, {"Piano", 5}, {"0  Sine", 0}, {"5  Piano", 5}}));
    EXPECT_EQ(std::make_pair(keyMaps.MinX, keyMaps.MaxX), std::make_pair(3, 2));

    // Domain 5 decides before the parameter number: no key maps, but the
    // Coarse texts of block 1's function, which is tuned in semitones.
    Alg_Fun_Module::DSPType[1][1] = QStringLiteral("st");
    ValueList dsp;
    // Minimum 0, maximum 2, domain 5 and block 1. The block picks the entry of DSPType set above,
    // here semitones.
    ASSERT_TRUE(PanelValueLists::MakeLayerList(dsp, 0, LayerParameter{0, 2, 5, 1}));
    EXPECT_EQ(rowsOf(dsp), (Rows{{"0 ST", 0}, {"1 ST", 1}, {"2 ST", 2}}));

    Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 4;
    Declaration_Module::CUR_LAYER = 2;
    ValueList input;
    ASSERT_TRUE(PanelValueLists::MakeLayerList(input, 301, LayerParameter{0, 3}));
    EXPECT_EQ(rowsOf(input), (Rows{{"NONE", 127}, {"1", 0}, {"2", 1}, {"4", 3}}));

    ValueList percent;
    ASSERT_TRUE(PanelValueLists::MakeLayerList(percent, 290, LayerParameter{0, 1}));
    EXPECT_EQ(rowsOf(percent), (Rows{{"0 %", 0}, {"1 %", 1}}));
    ValueList decibel;
    // The last member switches the same parameter from percent to decibels, with texts 96 below
    // the value.
    ASSERT_TRUE(PanelValueLists::MakeLayerList(decibel, 290, LayerParameter{0, 1, 0, 0, true}));
    EXPECT_EQ(rowsOf(decibel), (Rows{{"-96 dB", 0}, {"-95 dB", 1}}));

    ValueList level;
    ASSERT_TRUE(PanelValueLists::MakeLayerList(level, 36, LayerParameter{0, 100}));
    EXPECT_EQ(level.Count, 100);
    EXPECT_EQ(level.Capt[100], "100 %");

    ValueList reversed;
    ASSERT_TRUE(PanelValueLists::MakeLayerList(reversed, 76, LayerParameter{5, 4}));
    EXPECT_EQ(reversed.Count, -1);
}

TEST_F(ValueListsTest, PanelMultiListsByControlIndex)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    nameObjects(store.Song, {{1, "Intro"}, {3, "Finale"}});
    nameObjects(store.ProgramsToWrite(), {{9, "Organ"}});

    // Unlike the song list of a control, this one has a row for each number of the range, so song
    // 2 appears without a name. Number 0 stands for no song and carries 65535.
    ValueList songs;
    ASSERT_TRUE(PanelValueLists::MakeMultiList(songs, 460, 0, 3, 0));
    EXPECT_EQ(rowsOf(songs), (Rows{{"0 NONE", 65535}, {"1 Intro", 1}, {"2 ", 2}, {"3 Finale", 3}}));
    EXPECT_EQ(songs.ValInx[std::size_t(songs.MatchRow("0"))], 65535);

    ValueList numbers;
    // The numbers from 1 to 3 follow a second time. As the first matching row wins, typed text
    // finds the earlier ones.
    ASSERT_TRUE(PanelValueLists::MakeMultiList(numbers, 472, 0, 3, 0));
    EXPECT_EQ(rowsOf(numbers), (Rows{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"1", 1}, {"2", 2}, {"3", 3}}));

    ValueList programs;
    // The range 0..1 does not limit the program list: program 9 is offered.
    ASSERT_TRUE(PanelValueLists::MakeMultiList(programs, 93, 0, 1, 0));
    EXPECT_EQ(rowsOf(programs), (Rows{{"9 Organ", 9}}));

    ValueList plain;
    ASSERT_TRUE(PanelValueLists::MakeMultiList(plain, 12, 2, 4, 0));
    EXPECT_EQ(rowsOf(plain), (Rows{{"2", 2}, {"3", 3}, {"4", 4}}));
    EXPECT_EQ(std::make_pair(plain.MinX, plain.MaxX), std::make_pair(2, 4));
}

} // namespace
