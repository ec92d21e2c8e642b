// The multi editor's menus as data, and a program chosen for a zone: its bank
// and number reach the keyboard as the zone's parameter messages, and the
// zone page's display shows the program when the zone is the current one.
#include "MultiEditFixture.h"
#include "device/ControlRuns.h"

#include "app/Declaration_Module_Objects.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "multi/SetupView.h"
#include "multi/Setup_Menu_Module.h"
#include "program/MixerPView.h"
#include "support/MenuCaptions.h"

namespace {

using namespace ControlRuns;
using Menu_Module::MenuItem;

// Two recorders stand in for the views: display gets the list of lines each time the zone page is
// told what to show, mixer one formatted string per strip update. Their hooks are installed under
// this fixture's pointer and capture it, so they have to be removed by the same pointer before the
// fixture goes away.
class SetupMenus : public MultiEditFixture {
protected:
    SetupMenus() : MultiEditFixture(4) {}
    void SetUp() override
    {
        // A fatal assertion leaves only the function it is in; without this wrapper a failed base
        // SetUp would let the lines below run on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(MultiEditFixture::SetUp());
        // storeProgram writes through this object, so it has to exist before the first program is
        // stored.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::CategoryPrg_M = {QStringLiteral("None"), QStringLiteral("Piano"), QStringLiteral("Organ")};
        // Sub-category names are looked up by main category, then by sub number: main 1, sub 2 is
        // "Upright", which is what Concert Grand shows. Main 2 has no names here, so Drawbars is
        // expected with an empty sub-category.
        Program_Banks_Module::CategoryPrg_S = {{}, {QString(), QStringLiteral("Grand"), QStringLiteral("Upright")}};
        storeProgram(1025, "Concert Grand", 1, 2);
        storeProgram(128, "Drawbars", 2, 0);
        storeProgram(5, "Upright", 1, 2);
        SetupView::ZonePanel.install(this, {.SetCaptions = [this](const QStringList& lines) { display << lines; }});
    }
    // The mixer holds its hooks while it is open.
    void openMixer()
    {
        // The flag marks the mixer as open and the hook receives the strip update; TearDown undoes
        // both, also for tests that never open it.
        Declaration_Module::MixerP_Win = 1;
        MixerPView::Slot.install(this, {.SetProgram = [this](int channel, int program, const QString& name,
                                                             const QString& category) {
                                     mixer << QStringLiteral("%1: %2 %3 / %4").arg(channel).arg(program).arg(name, category);
                                 }});
    }
    void TearDown() override
    {
        SetupView::ZonePanel.remove(this);
        MixerPView::Slot.remove(this);
        Declaration_Module::MixerP_Win = 0;
        // These globals outlive the fixture, so programs, category names, a copied zone or the
        // current zone left behind would reach the next test.
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        Copy_Module::Copy_Zone.clear();
        Declaration_Module::CUR_Zone = 0;
        MultiEditFixture::TearDown();
    }

    static void storeProgram(int number, const QByteArray& name, int main, int sub)
    {
        ObjProgramClass& program = *Declaration_Module::NQ4OBJ->ProgramsToWrite().find(number);
        // The name field is 20 bytes, filled up with zeros. leftJustified pads but does not cut,
        // so a longer name would push the bytes after it out of place.
        program.DATA = name.leftJustified(20, '\0') + QByteArray(300, '\0');
        program.ReCatM(main);
        program.ReCatS(sub);
    }

    QList<QStringList> display;
    QStringList mixer;
};

TEST_F(SetupMenus, MenusNameTheMultiAndTheZoneAndGreyThePasteWithNothingCopied)
{
    const QList<MenuItem> file = {{QStringLiteral("Save Edited As..."), 1},
                                  {QStringLiteral("Load Multi from file"), 2},
                                  Menu_Module::Separator,
                                  {QStringLiteral("Initial Multi"), 3}};
    // The save caption takes the multi's name when the items are built, so the name has to be set
    // before FileItems is called.
    multi().pName = "Edited";
    EXPECT_EQ(Setup_Menu_Module::FileItems(), file);
    EXPECT_EQ(Setup_Menu_Module::MIDIItems(), (QList<MenuItem>{{QStringLiteral("Receive Current Multi"), 1}}));

    // Zones count from 0 in the code and from 1 in the captions, so zone 15 reads "Copy Zone 16".
    // The paste item stays in the list with an empty clipboard and is only disabled.
    const struct {
        int zone;
        QByteArray clipboard;
        QList<MenuItem> expected;
    } cases[] = {
        {0, {},
         {{QStringLiteral("Copy Zone 1"), 1}, {QStringLiteral("Paste Zone "), 2, false},
          {QStringLiteral("Paste Zone from other Multi"), 9}}},
        {15, "Zone 1D_a_t_a-->x<--D_a_t_a",
         {{QStringLiteral("Copy Zone 16"), 1}, {QStringLiteral("Paste Zone "), 2, true},
          {QStringLiteral("Paste Zone from other Multi"), 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        Copy_Module::Copy_Zone = c.clipboard;
        EXPECT_EQ(Setup_Menu_Module::EditItems(c.zone), c.expected);
    }
}

// The keyboard plays a zone's program as a bank of 128 programs and a number
// in it, counted from 0 on the wire (number 0 goes as 255, "none"); a bank
// beyond the entry's range goes nowhere but the displays still name the
// program.
TEST_F(SetupMenus, AProgramForAZoneSendsItsBankAndNumberAndShowsItOnTheCurrentZone)
{
    // The display's four lines are number with name, number padded to four digits, main category
    // and sub-category.
    const QStringList grand = {QStringLiteral("1025   Concert Grand"), QStringLiteral("1025"), QStringLiteral("Piano"),
                               QStringLiteral("Upright")};
    const struct {
        const char* name;
        int current;
        int zone;
        int program;
        // The bank goes to parameter 8 and the number to parameter 9. 1025 is 8 * 128 + 1, so bank
        // 8 is sent, then 1 - 1 = 0. In the last case 2049 * 128 + 3 = 262275 has its bank
        // refused; the number message, 3 - 1 = 2, is then the first one out and carries the full
        // address instead of a tail.
        Controls sent;
        QList<QStringList> display;
        // The returned caption does not depend on the current zone: choosing for zone 3 while zone
        // 0 is current returns it although the display gets nothing.
        QString caption;
    } cases[] = {
        {"1025 on the current zone", 2, 2, 1025, full(0, 5, 2, 0, 0, 8, 8) + tail(0, 9, 0), {grand},
         grand[0]},
        {"128 starts bank 1", 0, 0, 128, full(0, 5, 0, 0, 0, 8, 1) + tail(0, 9, 255),
         {{QStringLiteral("128   Drawbars"), QStringLiteral("0128"), QStringLiteral("Organ"), QString()}},
         QStringLiteral("128   Drawbars")},
        {"5 in bank 0", 1, 1, 5, full(0, 5, 1, 0, 0, 8, 0) + tail(0, 9, 4),
         {{QStringLiteral("5   Upright"), QStringLiteral("0005"), QStringLiteral("Piano"), QStringLiteral("Upright")}},
         QStringLiteral("5   Upright")},
        {"another zone leaves the display", 0, 3, 1025, full(0, 5, 3, 0, 0, 8, 8) + tail(0, 9, 0), {}, grand[0]},
        {"a bank past 2048 is not sent", 0, 0, 2049 * 128 + 3, full(0, 5, 0, 0, 0, 9, 2),
         {{QStringLiteral("262275"), QStringLiteral("262275"), QStringLiteral("None"), QString()}},
         QStringLiteral("262275")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Declaration_Module::CUR_Zone = c.current;
        // The recorder adds up over the loop, so lines from the previous case would otherwise
        // count against this one.
        display.clear();
        freshStart();
        EXPECT_EQ(Setup_Menu_Module::SelectPrgForSetup(c.zone, c.program), c.caption);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(display, c.display);
    }
}

TEST_F(SetupMenus, TheOpenMixerNamesTheProgramOnTheZonesStrip)
{
    Setup_Menu_Module::SelectPrgForSetup(3, 1025);
    EXPECT_TRUE(mixer.isEmpty()) << "a closed mixer is not touched";
    openMixer();
    Setup_Menu_Module::SelectPrgForSetup(3, 1025);
    Setup_Menu_Module::SelectPrgForSetup(0, 6000);
    // No program is stored at 6000, so its name is empty, which leaves two spaces before the
    // slash, and its category falls back to "None". The strip number is the zone counted from 0.
    EXPECT_EQ(mixer, (QStringList{"3: 1025 Concert Grand / Piano", "0: 6000  / None"}));
}

} // namespace
