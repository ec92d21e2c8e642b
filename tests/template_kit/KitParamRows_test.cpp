// The layer-parameter picker of the property panel and the parameter rows it
// carries between the panel's list and a placed control.
#include "template_kit/KitParamRows.h"

#include "KitFixture.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"
#include "template_kit/TemplateFile.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using kit_fixture::Row;
using Menu_Module::MenuItem;
namespace Cat = GEN_StrLayer_Module;

// Checks the picker's menu against the parameter catalogue, then follows parameter rows between
// the panel's list, where nearly every cell is text, and the control's bindings. Adding a row or
// typing an index changes only list cells; writing a row back or applying a choice changes the
// control too. Layers count from 1 in the list and from 0 in the control. The catalogue's labels
// are shared state, so the tests that compare names load them first.
QList<int> codes(const QList<MenuItem>& items)
{
    QList<int> out;
    for (const MenuItem& item : items)
        out << item.code;
    return out;
}

KitControl KnobWith(std::vector<KitBinding> bindings) { return kit_fixture::Control("K", 0, 100, 3, std::move(bindings)); }

TEST(KitLayerParameterPicker, OffersNoneAndNineteenGroupsOfFixedNumbersUnderCatalogueNames)
{
    // The labels must be loaded before the menu is built, as its captions are compared with them
    // below.
    Cat::LoadKLYRLabels();
    const QList<MenuItem> menu = KitParamRows::LayParMenu();
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(menu[0], (MenuItem{"    NONE ", 9999}));

    // The columns first and last are the codes at the two ends of the submenu, not its lowest and
    // highest: LAYER runs from 12 to 27 and then adds 10 and 11, so it starts at 12 and ends at
    // 11.
    const struct {
        const char* group;
        int size;
        int first;
        int last;
        const char* firstName;
    } groups[] = {
        {"KEYMAP", 7, 2, 9, "XPose"},
        {"LAYER", 18, 12, 11, "PB Mode"},
        {"PITCH", 11, 218, 228, "Pitch Coarse"},
        {"AMP", 9, 76, 217, "Level"},
        {"ALG", 2, 300, 301, "Alg ID#"},
        {"OUTPUT", 6, 79, 85, "Pan 1"},
        {"LFO 1", 5, 96, 100, "LFO 1 Min Rate"},
        {"LFO 2", 5, 101, 105, "LFO 2 Min Rate"},
        {"ASR 1", 5, 86, 90, "ASR 1 Trigger"},
        {"ASR 2", 5, 91, 95, "ASR 2 Trigger"},
        {"FUNCTION 1", 3, 112, 120, "Fun. 1 Input a"},
        {"FUNCTION 2", 3, 113, 121, "Fun. 2 Input a"},
        {"FUNCTION 3", 3, 114, 122, "Fun. 3 Input a"},
        {"FUNCTION 4", 3, 115, 123, "Fun. 4 Input a"},
        {"AMP ENV", 16, 28, 43, "AMP Env Att 1 Tm"},
        {"ENV 2", 16, 44, 59, "Env 2 Att 1 Tm"},
        {"ENV 3", 16, 60, 75, "Env 3 Att 1 Tm"},
        {"ENV CONTROLS", 20, 124, 143, "Env Cnt Attack Adjust"},
        {"LAYER FX", 11, 280, 293, "Layer FX Mode"},
    };
    // The extra one is the NONE entry. This has to stop the test on a mismatch, since the loop
    // reads menu[g + 1].
    ASSERT_EQ(menu.size(), 1 + int(std::size(groups)));
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        const auto& want = groups[g];
        const MenuItem& group = menu[int(g) + 1];
        EXPECT_EQ(group.caption, want.group) << g;
        ASSERT_EQ(group.submenu.size(), want.size) << want.group;
        EXPECT_EQ(group.submenu.first().code, want.first) << want.group;
        EXPECT_EQ(group.submenu.last().code, want.last) << want.group;
        EXPECT_EQ(group.submenu.first().caption, want.firstName) << want.group;
    }
    // Size and end codes would miss a swap in the middle, so groups whose numbers jump are
    // compared in full: KEYMAP skips 6, and OUTPUT has 320 between 84 and 83.
    EXPECT_EQ(codes(submenuOf(menu, "LAYER")),
              (QList<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11}));
    EXPECT_EQ(codes(submenuOf(menu, "KEYMAP")), (QList<int>{2, 3, 4, 5, 7, 8, 9}));
    EXPECT_EQ(codes(submenuOf(menu, "OUTPUT")), (QList<int>{79, 80, 84, 320, 83, 85}));
    EXPECT_EQ(captions(submenuOf(menu, "AMP")).first(), "Level");

    // 164 numbers, each once and under its catalogue name; the key maps,
    // "Stereo" and the output stage are named in the catalogue but never offered.
    std::set<int> offered;
    int entries = 0;
    // Skips the NONE entry, whose code 9999 is no catalogue number and must not be used to index
    // the labels.
    for (const MenuItem& group : menu.mid(1))
        for (const MenuItem& item : group.submenu) {
            ++entries;
            offered.insert(item.code);
            EXPECT_EQ(item.caption, Cat::LR_Label[std::size_t(item.code)]) << item.code;
            EXPECT_FALSE(item.caption.isEmpty()) << item.code;
        }
    EXPECT_EQ(entries, 164);
    // As many different codes as entries means that none is offered twice.
    EXPECT_EQ(offered.size(), 164u);
    for (int never : {0, 1, 6, 323, 325, 326}) {
        // Shows that the number has a name, so its absence from the menu is not just the result of
        // an empty label.
        EXPECT_FALSE(Cat::LR_Label[std::size_t(never)].isEmpty()) << never;
        EXPECT_EQ(offered.count(never), 0u) << never;
    }
}

TEST(KitLayerParameterPicker, GivesTheChosenNumberWhateverProgramIsEdited)
{
    Cat::LoadKLYRLabels();
    // Programs with shared globals shrink the layer mixer's second ASR and
    // LFO; the kit's picker still offers them.
    auto kept = std::move(Program_Banks_Module::NQ4EDIT);
    // Every slot gets a new program with shared globals on, so the picker is tested with no edited
    // program that lacks them.
    for (auto& program : Program_Banks_Module::NQ4EDIT) {
        program = std::make_unique<NQ4ProgClass>();
        program->GlobalsON = true;
    }
    // The path holds the captions to pick from the top menu down. An empty path closes the menu,
    // which gives -1; that differs from picking NONE, which gives 9999.
    const struct {
        QStringList path;
        int chosen;
    } cases[] = {
        {{"AMP", "Level"}, 76},
        {{"    NONE "}, 9999},
        {{"LAYER", "Low Velocity"}, 11},
        {{"LFO 2", "LFO 2 Phase"}, 105},
        {{"ASR 2", "ASR 2 Trigger"}, 91},
        {{"LAYER FX", "Aux 2 Pre/Post"}, 293},
        {{}, -1},
    };
    for (const auto& c : cases) {
        AnsweringMenu menu;
        menu.path = c.path;
        EXPECT_EQ(KitParamRows::PopLayParInx(310, 220), c.chosen) << c.path.join('/').toStdString();
        EXPECT_EQ(menu.at, QPoint(310, 220));
        EXPECT_EQ(menu.shown, KitParamRows::LayParMenu());
    }
    // NQ4EDIT outlives this test, so the programs set aside are put back for whatever runs next.
    Program_Banks_Module::NQ4EDIT = std::move(kept);
}

TEST(KitParameterRows, AChoiceFillsTheRowFromTheCatalogueOrRemovesIt)
{
    Cat::LoadKLYRLabels();
    KitControl control = KnobWith({Row(12, 0, 0, 7), Row(13, 1, 5, 9, 0)});
    std::vector<KitParamRow> list = KitParamRows::RowsOf(control);
    // The binding's layer 1 is shown as "2", and its active flag 0 becomes false. The name comes
    // from the catalogue, since a binding holds only the number.
    EXPECT_EQ(list[1], (KitParamRow{"2", "13", Cat::LR_Label[13], "2", "5", "9", false}));
    KitParamRows::AddParam(list);
    // Set before the choice to show that choosing a parameter keeps the row's layer.
    list[2].Layer = "3";

    {
        AnsweringMenu menu;
        menu.path = QStringList{"AMP", "Level"};
        // False means the row is still there. The choice fills in the name and the catalogue's
        // range of -96 to 24 and also writes the row to the control, with layer "3" stored as 2.
        EXPECT_FALSE(KitParamRows::ApplyChoice(control, list, 2, KitParamRows::PopLayParInx(0, 0)));
    }
    EXPECT_EQ(list[2], (KitParamRow{"3", "76", "Level", "3", "-96", "24", true}));
    EXPECT_EQ(control.PCount.toInt(), 3);
    EXPECT_EQ(control.rows[2], Row(76, 2, -96, 24));

    {
        AnsweringMenu closed;
        // With no path set the menu counts as closed and gives -1, which must change neither the
        // list nor the control.
        EXPECT_FALSE(KitParamRows::ApplyChoice(control, list, 1, KitParamRows::PopLayParInx(0, 0)));
    }
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(control.PCount.toInt(), 3);

    {
        AnsweringMenu menu;
        menu.path = QStringList{"    NONE "};
        // True tells the caller that the row is gone; NONE removes it from the list and the
        // control together.
        EXPECT_TRUE(KitParamRows::ApplyChoice(control, list, 0, KitParamRows::PopLayParInx(0, 0)));
    }
    // The list keeps the numbers it showed; the control's rows move down.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].No, "2");
    EXPECT_EQ(control.PCount.toInt(), 2);
    EXPECT_EQ(control.rows[0], Row(13, 1, 5, 9, 0));
    EXPECT_EQ(control.rows[1], Row(76, 2, -96, 24));
}

TEST(KitParameterRows, ATypedIndexNamesACatalogueParameterOrNone)
{
    Cat::LoadKLYRLabels();
    // Looks for the first number without a name instead of fixing one, so the test holds if the
    // catalogue gains names. The ASSERT below makes sure that one was found.
    int unnamed = 0;
    while (unnamed <= Cat::CatalogueLast && !Cat::LR_Label[std::size_t(unnamed)].isEmpty())
        ++unnamed;
    ASSERT_LE(unnamed, Cat::CatalogueLast);
    // What a row turns into when the index names nothing: index -1, no name and the range 0 to
    // 100. Its number, layer and active box stay as they were.
    const KitParamRow none{"4", "-1", "", "2", "0", "100", false};
    const KitParamRow level{"4", "76", "Level", "2", "-96", "24", false};
    // Text that is no number reads as 0, which the catalogue names.
    ASSERT_FALSE(Cat::LR_Label[0].isEmpty());
    const KitParamRow zero{"4", "0", Cat::LR_Label[0], "2", QString::number(Cat::LR_Min[0]),
                           QString::number(Cat::LR_Max[0]), false};
    // The leading number counts, so "76x" and " 76" both read as 76. Numbers outside the catalogue
    // and those without a name give the same empty row.
    const std::pair<QString, KitParamRow> cases[] = {
        {"76", level},
        {"76x", level},
        {" 76", level},
        {"501", none},
        {"-3", none},
        {"abc", zero},
        {"", zero},
        {QString::number(unnamed), none},
    };
    for (const auto& [typed, row] : cases) {
        // The name and range start with values that no expected row has, so a cell that was not
        // rewritten shows.
        KitParamRow cells{"4", typed, "old", "2", "7", "9", false};
        KitParamRows::TypedIndex(cells);
        EXPECT_EQ(cells, row) << typed.toStdString();
    }
    // The highest named number is taken, however high.
    int lastNamed = Cat::CatalogueLast;
    // Stops at 0 at the latest, because label 0 was found not to be empty above.
    while (Cat::LR_Label[std::size_t(lastNamed)].isEmpty())
        --lastNamed;
    KitParamRow high{"1", QString::number(lastNamed), "", "1", "0", "0", true};
    KitParamRows::TypedIndex(high);
    EXPECT_EQ(high.Parameter, Cat::LR_Label[std::size_t(lastNamed)]);
}

TEST(KitParameterRows, ANewRowReachesTheControlOnlyWhenWrittenBack)
{
    std::vector<KitParamRow> list;
    KitParamRows::AddParam(list);
    // A new row starts without a parameter, on layer 1, with the range 0 to 100 and active.
    EXPECT_EQ(list, (std::vector<KitParamRow>{{"1", "-1", "", "1", "0", "100", true}}));

    KitControl control = KnobWith({Row(12, 0, 0, 127)});
    list = KitParamRows::RowsOf(control);
    KitParamRows::AddParam(list);
    EXPECT_EQ(list[1].No, "2");
    // AddParam works on the list alone, so the control still counts one row.
    EXPECT_EQ(control.PCount.toInt(), 1);
    // Writing list row 1 raises PCount from 1 to 2 and stores the layer text "1" as 0.
    KitParamRows::SetParArray(control, list, 1);
    EXPECT_EQ(control.PCount.toInt(), 2);
    EXPECT_EQ(control.rows[1], Row(-1, 0, 0, 100));
    // Nothing shown sends until a parameter is chosen.
    EXPECT_EQ(control.sends(100), (std::vector<KitSend>{{12, 0, 127}}));
}

TEST(KitParameterRows, ARowIsWrittenBackAsTyped)
{
    const struct {
        const char* name;
        KitParamRow cells;
        KitBinding written;
    } cases[] = {
        {"layer 1 is layer 0", {"1", "76", "Level", "1", "-96", "24", true}, Row(76, 0, -96, 24)},
        {"cleared box", {"1", "76", "Level", "32", "0", "100", false}, Row(76, 31, 0, 100, 0)},
        {"empty layer", {"1", "76", "Level", "", "0", "100", true}, Row(76, -1, 0, 100)},
        {"layer text after a number", {"1", "76", "Level", "4 (Bass)", "0", "100", true}, Row(76, 3, 0, 100)},
        {"texts kept", {"1", "076", "", "1", "x", "0127", true},
         {KitValue::FromText("076"), 0, KitValue::FromText("x"), KitValue::FromText("0127"), 1}},
    };
    for (const auto& c : cases) {
        KitControl control;
        KitParamRows::SetParArray(control, {c.cells}, 0);
        EXPECT_EQ(control.rows[0], c.written) << c.name;
        EXPECT_EQ(control.PCount.toInt(), 1) << c.name;
    }

    KitControl untouched = KnobWith({Row(12, 0, 0, 127)});
    const KitControl before = untouched;
    // Row -1 stands for no row and must write nothing, even with a filled list.
    KitParamRows::SetParArray(untouched, {{"1", "76", "", "1", "0", "100", true}, {}}, -1);
    EXPECT_EQ(untouched, before);
}

TEST(KitParameterRows, RemovingARowMovesEveryLaterOneDown)
{
    KitControl control = KnobWith({Row(10, 0, 0, 1), Row(11, 1, 0, 1), Row(12, 2, 0, 1), Row(13, 3, 0, 1),
                                   Row(14, 4, 0, 1)});
    // These two lie far past the five rows in use. They show that removal shifts the whole array
    // and not just the counted part.
    control.rows[399] = Row(399, 0, 0, 1);
    control.rows[400] = Row(400, 0, 0, 1);
    // Takes out parameter 12: 13 and 14 move down, and slot 4 gets the empty row from slot 5. The
    // last slot, 400, has nothing after it to copy, so it keeps its row and slot 399 holds the
    // same one.
    KitParamRows::RemoveParArray(control, 2);
    EXPECT_EQ(control.PCount.toInt(), 4);
    const std::vector<KitBinding> firstFive(control.rows.begin(), control.rows.begin() + 5);
    EXPECT_EQ(firstFive, (std::vector<KitBinding>{Row(10, 0, 0, 1), Row(11, 1, 0, 1), Row(13, 3, 0, 1),
                                                  Row(14, 4, 0, 1), KitBinding{}}));
    EXPECT_EQ(control.rows[398], Row(399, 0, 0, 1));
    EXPECT_EQ(control.rows[399], Row(400, 0, 0, 1));
    EXPECT_EQ(control.rows[400], Row(400, 0, 0, 1));

    const KitControl four = control;
    for (int r : {-1, 4}) { // none, and a row only the list holds
        KitParamRows::RemoveParArray(control, r);
        EXPECT_EQ(control, four) << r;
    }

    KitControl one = KnobWith({Row(10, 0, 0, 1)});
    KitParamRows::RemoveParArray(one, 0);
    EXPECT_EQ(one.PCount.toInt(), 0);
    // Removing from a control without rows must leave the count at 0 and not take it to -1.
    KitParamRows::RemoveParArray(one, 0);
    EXPECT_EQ(one.PCount.toInt(), 0);
}

TEST(KitParameterRows, ThePanelIsWrittenBackWhole)
{
    KitControl control = KnobWith({Row(12, 0, 0, 127), Row(13, 0, 0, 127)});
    // Position and size come in as text and are read as whole numbers: "100.7" gives 100 and "x"
    // gives 0.
    const KitPanelFields fields{"Cutoff", "0", "127", "300", "100.7", "59", "x", 4, {}};
    KitParamRows::SetParControl(control, fields);
    EXPECT_EQ(control.Caption, "Cutoff");
    EXPECT_EQ(control.Max.toInt(), 127);
    EXPECT_EQ(std::vector<int>({control.Left, control.Top, control.Width, control.Height}),
              std::vector<int>({300, 100, 59, 0}));
    EXPECT_EQ(control.CntType.toInt(), 4);
    EXPECT_EQ(control.PCount.toInt(), 2); // an empty list leaves the rows

    KitControl shown = KnobWith({Row(12, 0, 0, 127), Row(76, 1, 24, -96, 0)});
    KitControl fresh;
    // The texts "59" and "100" match the size a new control starts with, as shown never had one
    // set. Both rows must come back through the list, the second with its reversed range and its
    // cleared active flag.
    KitParamRows::SetParControl(fresh, {"K", "0", "100", "0", "0", "59", "100", 3, KitParamRows::RowsOf(shown)});
    EXPECT_EQ(fresh, shown);
}

TEST(KitParameterRows, AListLongerThanAControlHoldsStillSavesAReadableTemplate)
{
    std::vector<KitParamRow> list;
    // Makes 402 list rows, one more than a control can hold.
    for (int r = 0; r < KitControl::MaxRows + 1; ++r)
        list.push_back({QString::number(r + 1), "76", "Level", "1", "0", "100", true});
    KitControl control = KnobWith({});
    for (int r = 0; r < int(list.size()); ++r)
        KitParamRows::SetParArray(control, list, r);
    // The write of list row 401 must be dropped. If it were counted, the saved text would claim
    // 402 rows, a count the reader refuses.
    EXPECT_EQ(control.PCount.toInt(), KitControl::MaxRows);
    EXPECT_EQ(control.rows[400], Row(76, 0, 0, 100));

    const KitControl controls[] = {control};
    const TemplateFile::ReadResult read = TemplateFile::Kit_GetAll(TemplateFile::Kit_CollectAll(controls));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.controls[0].rowsInUse(), KitControl::MaxRows);
}

} // namespace
