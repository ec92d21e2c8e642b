// The program write dialog's widget-free side: the user numbers it lists, the
// number it opens on for each kind, the number field, the category menus, the
// usage pane's texts, and what "Write" records in an arrangement or sends to
// the keyboard.
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"
#include "model/ProgramRefsFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/M_BAR_PNView.h"
#include "device/Write_Module.h"
#include "files/NQ4LoadCont.h"
#include "library/ProgCont.h"
#include "library/SetupArrangeClass.h"
#include "library/WritePRG.h"
#include "main/Program_Banks_Module.h"
#include "main/Property_Module.h"
#include "model/NQ4Class.h"
#include "support/StandInHooks.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

namespace {

using device_wire::Header;
using multi_image::multiImage;

// The defaults 2 and 1 point into the category lists set in SetUp: main entry 2 is "E.Piano" and
// its sub entry 1 is "Rhodes".
QByteArray programImage(const QByteArray& name, int catM = 2, int catS = 1)
{
    return ProgramRefsFixture::image({.name = name, .catM = catM, .catS = catS});
}

class WritePRGCore : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    // The state set here is process-wide, so it is put in place again before each test. That lets
    // a test shorten the bank or clear the flag without upsetting the next one.
    void SetUp() override
    {
        Model_Module::SetRT9();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // The user bank then runs from 1025 to 2048, which gives 1024 rows.
        Global_Module::Bank_USER_Prg_end = 2048;
        // The place in the list is the category number. "Any" at 0 and the blank at the end are
        // not offered in the menu, so category 3, "Organ", becomes menu entry 2.
        Program_Banks_Module::CategoryPrg_M = {"Any", "Piano", "E.Piano", "Organ", ""};
        // One sub list for each main category, by the same index. Only "E.Piano" has named
        // entries. Its leading blank stands for "no sub category" and is kept as a dashed entry,
        // while the trailing blank is dropped.
        Program_Banks_Module::CategoryPrg_S = {{}, {}, {"", "Rhodes", "Wurli", ""}, {}, {}};
        Declaration_Module::NL = QStringLiteral("\n");
        // A cleared flag makes the next usage search build its table from the multi images.
        Property_Module::ResetProgamInSetups = false;
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        Property_Module::ResetProgamInSetups = false;
        ProgCont::SA.reset();
        NQ4LoadCont::SAX.reset();
    }
    // Puts an image straight into the editor's copy without marking anything as read, so rows can
    // still show "(not read)" for a program stored this way.
    static void store(int number, const QByteArray& name, int catM = 2, int catS = 1)
    {
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA = programImage(name, catM, catS);
    }
    // Takes each number from the first user one to 2048. Nothing empties them again within the
    // test, so a caller that needs free numbers has to check them before calling this.
    static void fillUserBank()
    {
        for (int n = WritePRG::FirstUser; n <= 2048; ++n)
            store(n, "Taken " + QByteArray::number(n));
    }
};

// A user number that is current is kept as it is, taken or not. Otherwise kind 2 looks for the
// first free user number, while the arrangement kinds fall back to 1025 without looking for a free
// one.
TEST_F(WritePRGCore, TheNumberEachKindOpensOn)
{
    // With 1025 to 1029 taken, the first free number is 1030, which cannot be mistaken for the
    // plain fallback to 1025.
    for (int n = 1025; n <= 1029; ++n)
        store(n, "Used");
    // The order of the rows matters: the first row marked full fills the bank for all rows after
    // it. So kind 987 at 1500 opens on a taken number, and at 1024 it opens on 1025 although that
    // is taken too.
    const struct {
        const char* what;
        int destination;
        int kind;
        bool full;
        int opening;
    } cases[] = {
        {"kind 2, a user program current", 1100, WritePRG::EditedKind, false, 1100},
        {"kind 2, the last user number", 2048, WritePRG::EditedKind, false, 2048},
        {"kind 2, a factory program: the first free user number", 1024, WritePRG::EditedKind, false, 1030},
        {"kind 2, past the user bank", 2049, WritePRG::EditedKind, false, 1030},
        {"kind 2, every user number taken", 5, WritePRG::EditedKind, true, -1},
        {"kind 2, every user number taken, a user program current", 1100, WritePRG::EditedKind, true, 1100},
        // The arrangement hosts open the dialog at their destination.
        {"kind 987 at a user number", 1500, WritePRG::ArrangementKind, false, 1500},
        {"kind 988 at a user number", 1500, WritePRG::LoaderKind, false, 1500},
        {"kind 987 at a factory number", 1024, WritePRG::ArrangementKind, false, 1025},
        {"kind 988 at 1", 1, WritePRG::LoaderKind, true, 1025},
    };
    for (const auto& c : cases) {
        if (c.full)
            fillUserBank();
        // The case's text goes with the failure, since all rows share this one line.
        EXPECT_EQ(WritePRG::OpeningNumber(c.destination, c.kind), c.opening) << c.what;
    }
    // -1, the result when no user number is free, is shown as it stands and not turned into a
    // valid number.
    EXPECT_EQ(WritePRG::DestText(-1), "As ID# -1");
    EXPECT_EQ(WritePRG::DestText(1030), "As ID# 1030");
}

TEST_F(WritePRGCore, TypedNumbersSelectOnlyListedRows)
{
    // 1024 rows stand for 1025 to 2048, so the row is the number less 1025: 1100 gives 75 and 2048
    // gives 1023.
    const int rows = 1024;
    // A leading blank is accepted. The numbers next to either end of the bank, text, an empty
    // field and a negative number give -1, meaning no row.
    const struct {
        const char* typed;
        int row;
    } cases[] = {{"1100", 75}, {"1025", 0}, {"2048", 1023}, {" 1030", 5}, {"1024", -1}, {"2049", -1},
                 {"abc", -1}, {"", -1}, {"-1030", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(WritePRG::RowForTyped(QLatin1String(c.typed), rows), c.row) << c.typed;
    // A shorter user bank lists fewer rows.
    EXPECT_EQ(WritePRG::RowForTyped(QStringLiteral("1100"), 50), -1);
}

TEST_F(WritePRGCore, RowsShowTheStoredProgramsWithTheirCategories)
{
    // Categories 2 and 1 resolve to "E.Piano" and "Rhodes". In the program below, main 3 is
    // "Organ" and sub 0 leaves the last cell blank.
    store(1030, "Warm Pad", 2, 1);
    store(1031, "No Sub", 3, 0);
    Global_Module::Bank_USER_Prg_end = 1040;
    // Never read from the keyboard or a data file: an empty number may hold
    // a program, and its row says so; so does that of a program the copy
    // holds, where its category is not known.
    EXPECT_EQ(WritePRG::RowCells(1025), (QStringList{"1025", "(not read)", "", ""}));
    // The name comes from the image and shows at once, whereas the category cell waits until the
    // programs count as read.
    EXPECT_EQ(WritePRG::RowCells(1030), (QStringList{"1030", "Warm Pad", "(not read)", ""}));
    // From here an empty image is known to be an empty program: its name cell is blank and its
    // main category reads "Any", entry 0 of the list.
    Declaration_Module::NQ4OBJ->MarkRead(138);
    EXPECT_EQ(WritePRG::RowCells(1025), (QStringList{"1025", "", "Any", ""}));
    EXPECT_EQ(WritePRG::RowCells(1030), (QStringList{"1030", "Warm Pad", "E.Piano", "Rhodes"}));
    EXPECT_EQ(WritePRG::RowCells(1031), (QStringList{"1031", "No Sub", "Organ", ""}));
    EXPECT_FALSE(WritePRG::Writable(1041)) << "past the user bank's end";
    EXPECT_FALSE(WritePRG::Writable(1024));
    // The bank's end itself is still writable, so the range includes both of its ends, 1025 and
    // 1040.
    EXPECT_TRUE(WritePRG::Writable(1040));
}

TEST_F(WritePRGCore, CategoryMenusAndTheEntriesTheyPreselect)
{
    // "Any" and the blank at the end are left out, so the entries stand for categories 1 to 3.
    EXPECT_EQ(WritePRG::MainCategories(), (QStringList{"Piano", "E.Piano", "Organ"}));
    EXPECT_EQ(WritePRG::SubCategories(2), (QStringList{"--------", "Rhodes", "Wurli"}));
    EXPECT_EQ(WritePRG::SubCategories(1), (QStringList{"--------"}));
    // A category past the end of the lists gets the same single dashed entry as one without sub
    // categories, and no index is read out of range.
    EXPECT_EQ(WritePRG::SubCategories(40), (QStringList{"--------"}));
    // The entry is the category less one, because "Any" is missing from the menu. Category 0, a
    // negative one, and 4 in a menu of three all fall back to entry 0.
    const struct {
        int category;
        int entry;
    } mains[] = {{3, 2}, {1, 0}, {0, 0}, {4, 0}, {-2, 0}};
    for (const auto& c : mains)
        EXPECT_EQ(WritePRG::MainEntry(c.category, 3), c.entry) << c.category;
    // The sub menu keeps its index 0 as the dashed entry, so here category and entry are the same
    // number: 2 stays 2, and 3 is outside a menu of three and gives 0.
    EXPECT_EQ(WritePRG::SubEntry(2, 3), 2);
    EXPECT_EQ(WritePRG::SubEntry(3, 3), 0);
    // Category 0 has no entry in the main menu, so it is held as 1, the first category that has
    // one.
    EXPECT_EQ(WritePRG::HeldCategory(0), 1);
    EXPECT_EQ(WritePRG::HeldCategory(3), 3);
}

TEST_F(WritePRGCore, TheUsagePaneNamesTheProgramAndTheMultiZonesThatPlayIt)
{
    // The program and one of the multis share the number 1030 on purpose: the number that starts a
    // usage line is the multi's, not the program's.
    store(1030, "Warm Pad");
    auto& multis = Declaration_Module::NQ4OBJ->MultisToWrite();
    // A zone's number is its place in this list counted from 1, so the third entry is reported as
    // "Zone 3".
    multis[1030].DATA = multiImage("Split Stage", {{.program = 7}, {.program = 9}, {.program = 1030}});
    multis[12].DATA = multiImage("Layers", {{.program = 1030}});
    EXPECT_EQ(WritePRG::UsageHeading(1030), "1030   Warm Pad is used in Setups:");
    // A program without a name still gets a heading, with the name's place left empty.
    EXPECT_EQ(WritePRG::UsageHeading(1031), "1031    is used in Setups:");

    int reports = 0;
    const QString text = WritePRG::UsageText(1030, {.value = [&](int) { ++reports; }});
    // Multis are listed by rising number, padded to four digits, each on a line ended by the NL
    // text set in SetUp.
    EXPECT_EQ(text, "0012  Layers:  Zone 1\n1030  Split Stage:  Zone 3\n");
    EXPECT_EQ(reports, 2048) << "the first search builds its table with the bar";
    EXPECT_TRUE(Property_Module::ResetProgamInSetups);

    // A later search reads the table; a refresh (the flag cleared) reads the
    // images again.
    multis[12].DATA = multiImage("Layers", {{.program = 5}});
    // Multi 12 no longer plays 1030, yet the text is unchanged because the table built by the
    // first search answers. The progress argument may be left out.
    EXPECT_EQ(WritePRG::UsageText(1030), text);
    Property_Module::ResetProgamInSetups = false;
    EXPECT_EQ(WritePRG::UsageText(1030), "1030  Split Stage:  Zone 3\n");
}

TEST_F(WritePRGCore, TheArrangementKindsRecordTheirChoiceAndSendNothing)
{
    // An open output is in place, so a message sent by mistake would be recorded and fail the
    // check at the end.
    VirtualMidiBackend backend;
    ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
    MIDI_Module::setBackend(&backend);
    // Exactly the 16 characters that a store carries; an arrangement keeps 20 bytes, so the
    // expected image ends in four zero bytes.
    const QByteArray sixteen = "ABCDEFGHIJKLMNOP";
    const QByteArray padded = sixteen + QByteArray(4, '\0');
    const struct {
        const char* what;
        int kind;
        int number;
        bool recorded;
    } cases[] = {
        {"kind 987", WritePRG::ArrangementKind, 1500, true},
        {"kind 988", WritePRG::LoaderKind, 2048, true},
        {"kind 987 at a factory number", WritePRG::ArrangementKind, 1024, false},
        {"kind 988 past the bank", WritePRG::LoaderKind, 2049, false},
    };
    for (const auto& c : cases) {
        // Both hosts get a fresh arrangement for each case, so a choice written to the wrong one
        // shows up and nothing is carried over from the case before.
        for (auto* host : {&ProgCont::SA, &NQ4LoadCont::SAX}) {
            *host = std::make_shared<SetupArrangeClass>();
            (*host)->ObjPrg[0].DATA = programImage("Old Name");
        }
        const WritePRG::Outcome outcome = WritePRG::Write_Action(c.kind, c.number, QString::fromLatin1(sixteen));
        EXPECT_EQ(outcome, c.recorded ? WritePRG::Outcome::Done : WritePRG::Outcome::Nothing) << c.what;
        // Kind 987 belongs to ProgCont::SA and kind 988 to NQ4LoadCont::SAX.
        const auto& mine = c.kind == WritePRG::ArrangementKind ? ProgCont::SA : NQ4LoadCont::SAX;
        const auto& other = c.kind == WritePRG::ArrangementKind ? NQ4LoadCont::SAX : ProgCont::SA;
        EXPECT_EQ(mine->WriteON, c.recorded) << c.what;
        // SetNo holds the chosen program number here. A refused number leaves it at its starting
        // 0.
        EXPECT_EQ(mine->SetNo, c.recorded ? c.number : 0) << c.what;
        EXPECT_EQ(mine->ObjPrg[0].DATA.left(20), c.recorded ? padded : programImage("Old Name").left(20)) << c.what;
        EXPECT_FALSE(other->WriteON) << c.what << ": the other host's arrangement is left alone";
    }
    // Without an arrangement nothing is recorded, and nothing breaks.
    ProgCont::SA.reset();
    // The outcome follows from the valid number and not from whether an arrangement was there to
    // take it.
    EXPECT_EQ(WritePRG::Write_Action(WritePRG::ArrangementKind, 1500, "Name"), WritePRG::Outcome::Done);
    EXPECT_TRUE(backend.sent().isEmpty()) << "an arrangement's write sends nothing itself";
    // The backend is a local of this test, so the module must let go of it before it is destroyed.
    MIDI_Module::setBackend(nullptr);
}

TEST_F(WritePRGCore, KindTwoSendsTheStoreThenAfterItsAcceptanceTheProgramChangeAndTheFetch)
{
    VirtualMidiBackend backend;
    ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
    MIDI_Module::setBackend(&backend);
    std::vector<M_BAR_PN::Reception> fetches;
    // The hook stands in for the real fetch and fills a local vector by reference, so it has to be
    // removed before the test returns.
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                   [&](const M_BAR_PN::Reception& r, int) { fetches.push_back(r); });
    // Channels count from 0: 3 here is the keyboard's channel 4 and also the index checked in
    // CUR_Prg below.
    Declaration_Module::CUR_CHANNEL = 3;

    // 17 characters: the store carries the first 16 and two zero bytes.
    EXPECT_EQ(WritePRG::Write_Action(WritePRG::EditedKind, 1030, "My Piano Sixteen!"),
              WritePRG::Outcome::StoreSent);
    // Program 1030 travels as two 7-bit parts, 08 and 06: 8 * 128 + 6 = 1030.
    const QByteArray store = Header + QByteArray::fromHex("02 08 06 03 00 00 11") + "My Piano Sixteen"
                             + QByteArray::fromHex("0000 f7");
    EXPECT_EQ(backend.sent(), QList<QByteArray>{store});
    EXPECT_TRUE(Write_Module::LastStore.owed);
    EXPECT_TRUE(fetches.empty()) << "nothing more before the keyboard has answered";

    // The test plays the keyboard's acceptance by calling the second half itself; Write_Action
    // ended with the store.
    WritePRG::Stored(1030, {});
    // The asserts on the sizes stop the test before an index could reach past the end of either
    // list.
    ASSERT_GE(backend.sent().size(), 2);
    EXPECT_EQ(backend.sent()[1], Header + QByteArray::fromHex("20 03 08 06 f7")) << "program change on channel 4";
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0].code, M_BAR_PN::CodeProgram);
    EXPECT_EQ(fetches[0].number, 1030);
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 1030);

    // No number outside the user bank is written.
    backend.clearSent();
    EXPECT_EQ(WritePRG::Write_Action(WritePRG::EditedKind, 1024, "x"), WritePRG::Outcome::Nothing);
    EXPECT_EQ(WritePRG::Write_Action(WritePRG::EditedKind, -1, "x"), WritePRG::Outcome::Nothing);
    EXPECT_TRUE(backend.sent().isEmpty());

    // The slot, the backend and the two CUR values outlive the test and TearDown does not reset
    // them, so they are put back here.
    M_BAR_PNView::Slot.remove(this);
    MIDI_Module::setBackend(nullptr);
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_Prg[3] = 0;
    Write_Module::LastStore = {};
}

} // namespace
