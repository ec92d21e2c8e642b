// The arpeggiator's value texts by format, its value menus through the
// pop-up seam, and what a right click on an arpeggiator control opens.
#include "ArpEditWire.h"

#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/ArpValues.h"
#include "arpeggiator/PatternChoosers.h"
#include "controls/ParameterValueLists.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule_Menus.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace {

using ControlRuns::Controls;

// Sets the text of a value against its format number, with rows on both sides of the point where a
// list of names ends. Past that point the formats differ: 3, 4, 9 and 14 fall back to the bare
// number, so format 4 words 7 as "16 Short" and 8 as "8", while 31, 32, 34 and 35 give an empty
// text. In format 1000 the octave is the value divided by 12, less 1: 60 gives C4, and 127 is 10
// octaves and 7 semitones, so G9.
TEST(ArpValueTexts, EachFormatWordsItsValues)
{
    const struct {
        int format, value;
        const char* text;
    } rows[] = {
        {2, 1, "1%"},
        {2, 100, "100%"},
        {3, 0, "Fixed"},
        {3, 1, "Pattern"},
        {3, 2, "2"},
        {4, -1, "NONE"},
        {4, 0, "NONE"},
        {4, 1, "Long-Short"},
        {4, 7, "16 Short"},
        {4, 8, "8"},
        {9, -2, "-2"},
        {9, -1, "Off"},
        {9, 0, "Classic"},
        {9, 1, "Step Sequencer"},
        {9, 2, "2"},
        {10, -88, "-88 ST"},
        {10, 88, "88 ST"},
        {14, 0, "Alg"},
        {14, 1, "Pattern"},
        {14, 2, "2"},
        {17, 19, "System"},
        {17, 20, "20 bpm"},
        {17, 320, "320 bpm"},
        {18, 0, ".00"},
        {18, 5, ".05"},
        {18, 9, ".09"},
        {18, 10, ".10"},
        {18, 99, ".99"},
        {30, 0, "OFF"},
        {30, 1, "ON"},
        {31, 0, "Keys"},
        {31, 9, "1NoteAutoHi"},
        {31, 10, ""},
        {32, 0, "Played"},
        {32, 8, "Simultaneous"},
        {32, 9, ""},
        {33, 1, "1/1"},
        {33, 16, "1/16"},
        {33, 384, "1/384"},
        {34, 0, "Stop"},
        {34, 6, "Float Bipolar"},
        {34, 7, ""},
        {35, 0, "First"},
        {35, 5, "Fixed"},
        {35, 22, "MissNotes8"},
        {35, 23, "MissNotes9"},
        {35, 24, ""},
        {51, 0, "NONE"},
        {51, 2, "Any Beat"},
        {51, 10, "Stop Wait"},
        {81, 0, "NONE"},
        {82, 0, "NONE"},
        {815, 0, "NONE"},
        {1000, -1, "NONE"},
        {1000, 0, "C-1"},
        {1000, 60, "C4"},
        {1000, 127, "G9"},
        {0, 48, "48"},
        {22, 2560, "2560"},
    };
    // The failure message carries format and value, since the row itself is not visible from
    // inside the loop.
    for (const auto& row : rows)
        EXPECT_EQ(Arp_Module::Let_Arp_Label(row.format, row.value), QString::fromLatin1(row.text))
            << "format " << row.format << ", value " << row.value;
}

// The pattern and preset formats at a number where every kind holds an
// object of its own name: each format names its own kind's, so a format
// that read another kind's list shows.
TEST(ArpValueTexts, ThePatternAndPresetFormatsNameTheirOwnKindsObject)
{
    // The labels take object names from this global store, so it has to exist before the first
    // label is asked for.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    // Builds an object whose name fills 20 bytes, padded with zeros, followed by 30 bytes that are
    // not zero. A label that read beyond the name field, or kept the padding, would no longer
    // equal the expected text.
    const auto named = [](const char* name) { return QByteArray(name).leftJustified(20, '\0') + QByteArray(30, '\x11'); };
    store.Patt_Shift[3].DATA = named("Shift Three");
    store.Patt_Vel[3].DATA = named("Velocity Three");
    store.Arp_Obj[3].DATA = named("Arp Three");
    // No row asks for this kind. It is named so that a format reading this list by mistake would
    // show "Intonation Three" instead of its own text.
    store.Patt_Int[3].DATA = named("Intonation Three");
    const struct {
        int format;
        const char* text;
    } rows[] = {{81, "3  Shift Three"}, {82, "3  Velocity Three"}, {815, "3  Arp Three"}};
    // The expected label is the number, two spaces and then the stored name.
    for (const auto& row : rows)
        EXPECT_EQ(Arp_Module::Let_Arp_Label(row.format, 3), QString::fromLatin1(row.text)) << "format " << row.format;
    // The store is global and would otherwise outlive this test, giving later labels names to
    // find.
    Declaration_Module::NQ4OBJ.reset();
}

// Opens the menus of a zone's arpeggiator controls with a pointer position fixed by the test, and
// lets a test read what was shown, stored and sent.
class ArpMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // open wire.
        ASSERT_TRUE(wire.opened);
        // With the pointer fixed at 100, 200, a menu's place can be worked out exactly from the
        // shift given to the click.
        New_ProgramModule::PointerPosition = [] { return QPoint(100, 200); };
        ArpParameters::Initialize_QVSPRG_ini_Arp(zone, 713);
        // The choosers are shared by all tests in the process, so their counts start again from
        // zero here.
        PatShiftEdit::Chooser.Requests = 0;
        PatVelEdit::Chooser.Requests = 0;
    }
    void TearDown() override { New_ProgramModule::PointerPosition = nullptr; }
    // A right click on a zone control, as the engine routes it.
    void rightClick(int id, int zoneIndex = 1, int dx = 0, int dy = 0)
    {
        wire.restart();
        // Taken by reference, so the click works on the fixture's own control, and mValue is what
        // that control holds at the moment of the click.
        QvSVirPRGCont& c = zone.at(std::size_t(id));
        c.CEXE_Show_Menu(0, zoneIndex, id, c.mValue, dx, dy);
    }
    static QStringList captions(const AnsweringMenu& menu)
    {
        QStringList texts;
        for (const Menu_Module::MenuItem& item : menu.shown)
            texts << item.caption;
        return texts;
    }

    // The wire is declared before the reference below, because members are initialised in
    // declaration order and backend binds to a part of it.
    ArpEditWire wire;
    VirtualMidiBackend& backend = wire.backend;
    std::vector<QvSVirPRGCont> zone;
};

TEST_F(ArpMenus, AValueMenuOffersEveryValueThatHasATextInValueOrder)
{
    // The counts follow from the texts. Id 17 has "System" at 19 and then 20 to 320 bpm, which is
    // 1 + 301 = 302 items. Id 19 has the 24 names from 0 to 23, and id 1 runs from 1/1 to 1/384.
    const struct {
        int id;
        qsizetype items;
        QStringList first;
    } cases[] = {
        {19, 24, {"First", "Played", "Last"}},
        {16, 2, {"OFF", "ON"}},
        {23, 3, {"NONE", "Down Beat", "Any Beat"}},
        {1, 384, {"1/1", "1/2", "1/3"}},
        {17, 302, {"System", "20 bpm", "21 bpm"}},
        {9, 3, {"Off", "Classic", "Step Sequencer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new menu for each case, so the captions read below come from this click alone.
        AnsweringMenu menu;
        rightClick(c.id);
        const QStringList shown = captions(menu);
        EXPECT_EQ(shown.size(), c.items);
        EXPECT_EQ(shown.mid(0, c.first.size()), c.first);
        EXPECT_EQ(backend.sent(), QList<QByteArray>()) << "a dismissed menu sends nothing";
    }
    // The whole array is compared with a value-initialised one, so a change to any control's value
    // shows, not just to the ones clicked.
    EXPECT_EQ(Arp_Module::ARP_VAL, decltype(Arp_Module::ARP_VAL){}) << "and changes nothing";
    AnsweringMenu closed;
    // 999 is the answer when nothing is chosen. It lies outside 0 to 23, the values format 35 has
    // names for, so it cannot be taken for a choice.
    EXPECT_EQ(Arp_Module::PopMenuArpPar(35, 0, 23, 0, 0), 999);
}

TEST_F(ArpMenus, AChosenValueIsStoredAndSentForTheZoneAndTheMenuOpensAtTheShiftedPointer)
{
    AnsweringMenu menu;
    // The answer is set before the click, because the menu is opened and answered while the click
    // is being handled.
    menu.path = {QStringLiteral("Step Sequencer")};
    rightClick(9, 2, 5, 7);
    // The shift is added to the pointer: 100 + 5 and 200 + 7.
    EXPECT_EQ(menu.at, QPoint(105, 207));
    EXPECT_EQ(Arp_Module::ARP_VAL[9], 1);
    // The third argument is the zone index given to the click, and the last is the chosen value, 1
    // for "Step Sequencer".
    EXPECT_EQ(wire.controls(), ControlRuns::full(0, 5, 2, 5, 0, 28, 1));
}

TEST_F(ArpMenus, ThePatternControlsOpenTheirChoosersAndNoMenu)
{
    // One menu object spans both clicks and the direct call below, so a menu opened by any of them
    // would leave items in it.
    AnsweringMenu menu;
    rightClick(15);
    EXPECT_EQ(PatShiftEdit::Chooser.Requests, 1);
    EXPECT_EQ(PatShiftEdit::Chooser.Last.mode, 9);
    rightClick(21);
    EXPECT_EQ(PatVelEdit::Chooser.Requests, 1);
    EXPECT_EQ(PatVelEdit::Chooser.Last.mode, 10);
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(PatShiftEdit::Chooser.Requests, 1) << "each opens its own chooser";
    EXPECT_EQ(backend.sent(), QList<QByteArray>());

    // A control outside the arpeggiator group opens nothing.
    QvSVirPRGCont other = zone[7];
    // Only the group of the copy differs from the fixture's control 7, so the group alone decides
    // that nothing opens.
    other.Group = 0;
    Arp_Module::ARP_ShowMenu(other, 0, 7, 0, 0);
    EXPECT_TRUE(menu.shown.isEmpty());
}

TEST_F(ArpMenus, TheKeysPopUpListsTheArpeggiatorsOwnTextsForEitherFamily)
{
    // The lists built below get their texts from what this call registers, for the zone family 713
    // and the program family 701 alike.
    Arp_Module::InstallArpeggiatorValues();
    std::vector<QvSVirPRGCont> program;
    ArpParameters::Initialize_QVSPRG_ini_Arp(program, 701);
    const struct {
        QvSVirPRGCont* control;
        QStringList rows;
    } cases[] = {
        {&zone[23], {"NONE", "Down Beat", "Any Beat"}},
        {&program[9], {"Off", "Classic", "Step Sequencer"}},
    };
    for (const auto& c : cases) {
        ParameterValueLists list;
        ASSERT_TRUE(list.BuildFor(*c.control, 0, 0)) << c.control->DomainType;
        EXPECT_EQ(QStringList(list.Capt.begin(), list.Capt.end()), c.rows) << c.control->DomainType;
    }
    // The registration is not tied to the fixture, so both families are taken out again by hand.
    QvSVirPRGCont::removeFamilyValues(701, 470);
    QvSVirPRGCont::removeFamilyValues(713, 470);
}

} // namespace
