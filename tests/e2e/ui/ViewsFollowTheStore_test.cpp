// The views that name a stored program or multi after a change made from the
// bank browser's lists, in a started editor against the keyboard emulator, as
// a user makes it with contextual clicks on the lists' rows: a multi renamed
// (the multi display, the multi editor's header, Write Multi's name field and
// what writing the multi back stores), a program pasted over another one or
// into an empty number (the program display, the channel's button and what
// the keyboard's channel plays), a multi pasted over the current one, and the
// current multi deleted (the multi display). Each shows what the store holds
// under the number (the deleted current multi: what the keyboard plays), read
// from the window the user sees.
#include "e2e/ui/StoreViews.h"

#include "app/Declaration_Module.h"
#include "app/ui/RenWin.h"
#include "library/ui/WriteSTPDialog.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "multi/ui/SetupWin.h"

namespace views_follow_the_store {

using namespace e2e;

using ViewsFollowTheStore = StoreViews;

// Copy 1026 (three layers), right click 1040 (one layer) > Paste/Write > Yes,
// then the same into the empty 1041: the program display names the pasted
// program under the number with its layer count, so does the channel's
// button, and the keyboard's channel, which played the number before,
// plays what was written. A paste the keyboard refuses leaves all of them
// with what the number held.
TEST_F(ViewsFollowTheStore, APastedProgramIsShownAndPlayedUnderItsNumber)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1026, 3}, {1040, 1}});
    const int channel = Declaration_Module::CUR_CHANNEL;
    ASSERT_EQ(channel, 0);
    // Every number, present or not.
    click(browser().FrameView_prg->BBank3);
    QvsGridControl* programs = browser().PRGGrid;

    ASSERT_NO_FATAL_FAILURE(rightClickRow(programs, 1026, QStringLiteral("Copy (1026)  Test Prog 1026")));
    // A paste the keyboard refuses: the store and the views keep 1040 as it
    // was, and the refusal is told.
    emulator.objects().faults.refuseNextSave = true;
    dialogs.answers = {Dialogs::Yes};
    ASSERT_NO_FATAL_FAILURE(rightClickRow(programs, 1040, pasteItem("Test Prog 1026")));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(programDisplay()[0].toStdString(), "1040   Test Prog 1040");
    EXPECT_EQ(programDisplay()[3].toStdString(), "Layers: 1");
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1040].DATA, held(ProgramType, 1040));
    EXPECT_EQ(channelPlays(channel), (std::pair<std::string, int>{"Test Prog 1040", 1}));
    dialogs.messages.clear();
    dialogs.asked.clear();

    dialogs.answers = {Dialogs::Yes};
    ASSERT_NO_FATAL_FAILURE(rightClickRow(programs, 1040, pasteItem("Test Prog 1026")));
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Program 1040 \"Test Prog 1040\" is stored in the keyboard. "
                                                        "Replace it with the copied program?")});
    ASSERT_NO_FATAL_FAILURE(rightClickRow(programs, 1041, pasteItem("Test Prog 1026")));
    settle();
    EXPECT_EQ(programDisplay()[0].toStdString(), "1041   Test Prog 1026");
    EXPECT_EQ(programDisplay()[3].toStdString(), "Layers: 3");
    EXPECT_EQ(browser().SETCHANNEL->ChanBut[0]->mCaption.toStdString(), "01:  1041   Test Prog 1026");
    EXPECT_EQ(channelPlays(channel), (std::pair<std::string, int>{"Test Prog 1026", 3}));
    EXPECT_EQ(named(held(ProgramType, 1041)), "Test Prog 1026");

    // Back on 1040, as a click on its row chooses it.
    ASSERT_NO_FATAL_FAILURE(rightClickRow(programs, 1040, QStringLiteral("Copy (1040)  Test Prog 1026")));
    EXPECT_EQ(programDisplay()[0].toStdString(), "1040   Test Prog 1026");
    EXPECT_EQ(programDisplay()[3].toStdString(), "Layers: 3");
    EXPECT_EQ(channelPlays(channel), (std::pair<std::string, int>{"Test Prog 1026", 3}));
    EXPECT_EQ(named(Program_Banks_Module::EditedProgram(channel)->ProgramName()), "Test Prog 1026");
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/pasted-program.png")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// Right click 1025 > Rename: the multi display at once, then the multi
// editor's header (which asks the keyboard for its edit multi as it opens)
// and Write Multi's name field name the multi as renamed, and writing it back
// to 1025 stores the new name there.
TEST_F(ViewsFollowTheStore, AMultiRenamedFromItsListIsNamedSoWhereverTheEditedMultiShows)
{
    ASSERT_NO_FATAL_FAILURE(multiModeOverTwoUserMultis());

    ASSERT_NO_FATAL_FAILURE(rightClickRow(browser().SpGrid, 1025, QStringLiteral("Rename (1025)  Stack One")));
    RenWin* rename = RenWin::existing();
    ASSERT_TRUE(rename && rename->isVisible());
    EXPECT_EQ(rename->RenText->text().toStdString(), "Stack One");
    rename->RenText->selectAll();
    QTest::keyClicks(rename->RenText, QStringLiteral("Alpine Stack"));
    QTest::keyClick(rename->RenText, Qt::Key_Return);
    settle();
    EXPECT_EQ(multiDisplay().toStdString(), "1025   Alpine Stack");
    EXPECT_EQ(named(emulator.keyboard().multi(1025).name()), "Alpine Stack");

    runCommand("SETUPEDITZones");
    ASSERT_TRUE(waitFor([] { return SetupWin::existing() && SetupWin::existing()->isVisible(); }));
    settle();
    EXPECT_EQ(SetupWin::existing()->LCD->Caption[0].toStdString(), "1025   Alpine Stack");
    EXPECT_EQ(multiDisplay().toStdString(), "1025   Alpine Stack");

    QString offered;
    dialogs.answers = {Dialogs::Yes};
    dialogs.onModal = [&](QObject* window) {
        if (auto* write = qobject_cast<WriteSTP::Dialog*>(window)) {
            offered = write->NameText->text();
            emulator_testing::writtenAs(window, 1025);
            EXPECT_TRUE(waitFor([&] { return !write->isVisible(); })) << "the dialog closes";
        } else {
            emulator_testing::runUntilClosed(window);
        }
    };
    click(SetupWin::existing()->ButtM[3]);
    ASSERT_TRUE(waitFor([] { return !Win_Manage_Module::Write_Set_ON; })) << "the dialog closes";
    settle();
    EXPECT_EQ(offered.toStdString(), "Alpine Stack");
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        EXPECT_TRUE(SetupWin::existing()->grab().save(folder + QStringLiteral("/renamed-multi-editor.png")));
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/renamed-multi-main.png")));
    }
    EXPECT_EQ(named(emulator.keyboard().multi(1025).name()), "Alpine Stack");
    EXPECT_EQ(named(held(MultiType, 1025)), "Alpine Stack");
    EXPECT_EQ(SetupWin::existing()->LCD->Caption[0].toStdString(), "1025   Alpine Stack");
    EXPECT_EQ(named(emulator.keyboard().multi(1026).name()), "Split Two");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// A multi pasted over the current one is the one the display names and the
// keyboard plays; the current multi deleted from its list goes on playing
// from the keyboard's edit multi, and the multi display goes on naming it.
TEST_F(ViewsFollowTheStore, TheMultiDisplayFollowsADeleteAndAPasteOfTheCurrentMulti)
{
    ASSERT_NO_FATAL_FAILURE(multiModeOverTwoUserMultis());
    QvsGridControl* multis = browser().SpGrid;

    ASSERT_NO_FATAL_FAILURE(rightClickRow(multis, 1025, QStringLiteral("Copy (1025)  Stack One")));
    dialogs.answers = {Dialogs::Yes};
    ASSERT_NO_FATAL_FAILURE(rightClickRow(multis, 1026, pasteItem("Stack One")));
    EXPECT_EQ(multiDisplay().toStdString(), "1026   Stack One");
    EXPECT_EQ(named(emulator.keyboard().multi(0).name()), "Stack One") << "the keyboard plays the pasted multi";
    EXPECT_EQ(emulator.keyboard().currentMulti, 1026);
    EXPECT_EQ(Program_Banks_Module::NQ4SET->read_ZONE_COUNT(), 2);

    dialogs.answers = {Dialogs::Yes};
    ASSERT_NO_FATAL_FAILURE(rightClickRow(multis, 1026, QStringLiteral("Delete (1026)  Stack One")));
    ASSERT_TRUE(waitFor([] { return Declaration_Module::NQ4OBJ->Multi[1026].IsEmpty(); })) << "never deleted";
    settle();
    EXPECT_EQ(multiDisplay().toStdString(), "1026   Stack One");
    EXPECT_EQ(named(emulator.keyboard().multi(0).name()), "Stack One") << "what the keyboard plays";
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/deleted-current-multi.png")));
    EXPECT_EQ(named(held(MultiType, 1025)), "Stack One");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace views_follow_the_store
