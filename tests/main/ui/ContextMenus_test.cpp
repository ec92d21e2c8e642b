// The context menus of a program or multi in the bank browser's lists: which
// items each number gets, and what each choice does, deletions above all.
#include "main/ui/MenuFixture.h"

#include "device/MultiImageFixture.h"
#include "library/ProgCont.h"
#include "library/SetProgCont.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SetupLoader.h"
#include "program/ui/VinfoP.h"

#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "app/ui/RenWin.h"
#include "controls/Global_Module.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "device/M_BAR_PNView.h"
#include "support/StandInHooks.h"
#include "library/ui/ProgProp.h"
#include "library/ProgPropView.h"

#include <QCursor>
#include <QDeadlineTimer>

namespace {

using Menu_Module::MenuItem;

// Turns hex text into bytes. The blanks are only for reading, so "08 06" gives the two bytes 8 and
// 6.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Stores entries on both sides of the limits: numbers up to 1024 are factory ones, 1025 to 2048
// belong to the user. Numbers not filled here, such as 6 and 1025 for programs or 8 and 1031 for
// multis, serve the tests as empty entries.
class ContextMenus : public MenuFixture {
protected:
    ContextMenus()
    {
        store().ProgramsToWrite()[5].DATA = image("Grand Piano");
        store().ProgramsToWrite()[1024].DATA = image("Last Factory");
        store().ProgramsToWrite()[1030].DATA = image("Warm Pad");
        store().ProgramsToWrite()[2048].DATA = image("Top");
        store().MultisToWrite()[7].DATA = image("Split");
        store().MultisToWrite()[1030].DATA = image("Stack");
        // As a reception leaves them: the keyboard's own.
        store().MarkRead(138);
        store().MarkRead(155);
        // Cleared here and again at the end, so a test neither meets an acknowledgement left by
        // another nor leaves its own behind.
        Opcode_Module::Clear_ACK();
    }
    ~ContextMenus() override { Opcode_Module::Clear_ACK(); }

    // A clipboard entry as a copy leaves it: the name blank-padded to 20.
    static QByteArray clip(const QByteArray& name) { return name.leftJustified(20, ' ') + "D_a_t_a-->...<--D_a_t_a"; }

    // Runs one opening call and returns the items it showed. The record is emptied first, so a
    // call that opens no menu gives an empty list and not the items of the previous menu.
    QList<MenuItem> shownFor(const std::function<void()>& open)
    {
        menu.shows = 0;
        menu.shown.clear();
        open();
        return menu.shows ? menu.shown : QList<MenuItem>{};
    }
};

TEST_F(ContextMenus, ProgramItemsFollowTheNumberTheEntryAndTheClipboard)
{
    // With an empty clipboard the paste item stays visible but disabled, and its code 0 runs
    // nothing. With a filled one it carries code 2 and the copied name.
    const MenuItem pasteOff{"Paste/Write Program", 0, false};
    // The title takes over the name field with its padding: "Warm Pad" has 8 characters, so 12
    // blanks follow it to make 20.
    const MenuItem pasteOn{"Paste/Write: Warm Pad            ", 2};
    const QList<MenuItem> userPresent = {{"Copy (1030)  Warm Pad", 1},
                                         pasteOff,
                                         {"Rename (1030)  Warm Pad", 6},
                                         Sep,
                                         {"Load/Write Program from File", 4},
                                         {"Save (1030)  Warm Pad As...", 3},
                                         {"Add to Program Library", 10},
                                         Sep,
                                         {"Delete (1030)  Warm Pad", 5},
                                         Sep,
                                         {"Info Page(1030)  Warm Pad", 9},
                                         {"Program Properties", 11}};
    QList<MenuItem> userPresentPasting = userPresent;
    // Replaces only the second item: a filled clipboard changes nothing else in the menu.
    userPresentPasting[1] = pasteOn;
    // The cases sit on the limits. 1024 gets no paste item even with a filled clipboard, 2048
    // still has the full user menu, and 2049, 0 and -3 get no items at all.
    const struct {
        const char* what;
        int number;
        QByteArray clipboard;
        QList<MenuItem> items;
    } cases[] = {
        // A factory program is never offered Delete.
        {"ROM present", 5, {}, {{"Copy (5)  Grand Piano", 1}, {"Add to Program Library", 10}, Sep,
                                {"Info Page(5)  Grand Piano", 9}, {"Program Properties", 11}}},
        {"last ROM number", 1024, clip("Warm Pad"), {{"Copy (1024)  Last Factory", 1}, {"Add to Program Library", 10},
                                                     Sep, {"Info Page(1024)  Last Factory", 9}, {"Program Properties", 11}}},
        {"ROM empty", 6, {}, {}},
        {"user present", 1030, {}, userPresent},
        {"user present, clipboard filled", 1030, clip("Warm Pad"), userPresentPasting},
        {"last user number", 2048, {}, {{"Copy (2048)  Top", 1}, pasteOff, {"Rename (2048)  Top", 6}, Sep,
                                        {"Load/Write Program from File", 4}, {"Save (2048)  Top As...", 3},
                                        {"Add to Program Library", 10}, Sep, {"Delete (2048)  Top", 5}, Sep,
                                        {"Info Page(2048)  Top", 9}, {"Program Properties", 11}}},
        {"user empty", 1025, {}, {pasteOff, {"Load/Write Program from File", 4}}},
        {"user empty, clipboard filled", 1025, clip("Warm Pad"), {pasteOn, {"Load/Write Program from File", 4}}},
        {"above the user range", 2049, {}, {}},
        {"zero", 0, {}, {}},
        {"negative", -3, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, also when empty, so that no case inherits the clipboard of the one
        // before.
        Copy_Module::Copy_Program[0] = c.clipboard;
        EXPECT_EQ(Menu_Module::PrgInBankItems(c.number), c.items);
        // The menu on screen must match the list built directly. Where that list is empty, the
        // menu must not open at all.
        EXPECT_EQ(shownFor([&] { Menu_Module::PopUpPrgInBank(c.number, 1, 2); }), c.items);
    }
}

// Multis differ from programs in two ways: a stored one in the factory range does offer Delete,
// and an empty user number still offers Copy.
TEST_F(ContextMenus, MultiItemsFollowTheNumberTheEntryAndTheClipboard)
{
    const MenuItem pasteOff{"Paste/Write Multi", 0, false};
    const struct {
        const char* what;
        int number;
        QByteArray clipboard;
        QList<MenuItem> items;
    } cases[] = {
        {"ROM present", 7, {}, {{"Copy (7)  Split", 1}, Sep, {"Delete (7)  Split", 5}}},
        {"ROM empty", 8, {}, {}},
        {"user present", 1030, clip("Stack"), {{"Copy (1030)  Stack", 1}, {"Paste/Write: Stack               ", 2},
                                               {"Rename (1030)  Stack", 6}, Sep, {"Load/Write Multi from File", 4},
                                               {"Save (1030)  Stack As...", 3}, Sep, {"Delete (1030)  Stack", 5}}},
        // An empty user multi can still be copied; its title ends after the blanks.
        {"user empty", 1031, {}, {{"Copy (1031)  ", 1}, pasteOff, {"Load/Write Multi from File", 4}}},
        {"above the user range", 2049, {}, {}},
        {"zero", 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Copy_Module::Copy_Setup[0] = c.clipboard;
        EXPECT_EQ(Menu_Module::SetupInBankItems(c.number), c.items);
        EXPECT_EQ(shownFor([&] { Menu_Module::PopUpSetupInBank(c.number, 1, 2); }), c.items);
    }
}

TEST_F(ContextMenus, TheMenuOpensAtThePointerAndTellsTheMainWindowToIgnoreItsNextActivation)
{
    QCursor::setPos(321, 123);
    // Reads the position back instead of trusting the numbers just set, since the platform may
    // place the pointer elsewhere.
    const QPoint pointer = QCursor::pos();
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [] { Menu_Module::PopUpPrgInBank(1030, 5, 6); }, [] { Menu_Module::PopUpSetupInBank(1030, 5, 6); }}) {
        // Reset before each opening, so the second menu has to set the flag itself.
        KMAIN_Module::NoDump = false;
        open();
        EXPECT_EQ(menu.at, pointer) << "the given position does not move the menu";
        // Sampled while the menu is up: the flag has to be set before the menu opens, not after it
        // has closed.
        EXPECT_TRUE(menu.noDumpWhileShown);
    }
    // No menu, no flag.
    KMAIN_Module::NoDump = false;
    // Number 6 is an empty factory entry and has no items. A flag set without a menu would stay
    // and swallow a later, genuine activation.
    Menu_Module::PopUpPrgInBank(6, 5, 6);
    EXPECT_FALSE(KMAIN_Module::NoDump);
}

TEST_F(ContextMenus, ChoicesThatOpenAWindowOrFetchAProgram)
{
    std::vector<int> properties;
    // The real properties window, which runs modally.
    ProgProp::Install();
    // Runs in place of the user when a window opens modally. The cast passes over other windows,
    // so only properties windows are recorded, with the number they were opened on.
    dialogs.onModal = [&properties](QObject* window) {
        if (auto* shown = qobject_cast<ProgProp*>(window))
            properties.push_back(shown->LAstChecked);
    };
    std::vector<M_BAR_PN::Reception> fetches;
    // Records each fetch instead of running it, so no fetch adds to the MIDI log checked at the
    // end.
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [&fetches](const M_BAR_PN::Reception& r, int) { fetches.push_back(r); });

    // The choice is made by the item's title, so the text must match the menu exactly, including
    // number and blanks.
    menu.pick = "Program Properties";
    Menu_Module::PopUpPrgInBank(5, 0, 0);
    Menu_Module::HandlerPopUpInBank(11, 1025, {});   // absent: no window
    EXPECT_EQ(properties, std::vector<int>{5});

    menu.pick = "Add to Program Library";
    Menu_Module::PopUpPrgInBank(1030, 0, 0);
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0].code, 403);
    EXPECT_EQ(fetches[0].second, -1);
    EXPECT_EQ(fetches[0].number, 1030);
    EXPECT_EQ(M_BAR_PN::Stat, "Receiving Program...");

    menu.pick = "Info Page(1030)  Warm Pad";
    Menu_Module::PopUpPrgInBank(1030, 0, 0);
    ASSERT_NE(VinfoP::existing(), nullptr);
    EXPECT_TRUE(VinfoP::existing()->isVisible());
    EXPECT_EQ(VinfoP::existing()->windowTitle().toStdString(), "Vitrual Parameter Table:  (1030 Warm Pad)");
    // The info window asks for the edit buffer's common block of its own.
    EXPECT_FALSE(midi.sent().isEmpty());
    // Drops the info window's own request, so the last check of this test covers all the other
    // choices.
    midi.clearSent();
    VinfoP::existing()->close();

    // The program's load asks for an arrangement file (cancelled: the
    // window closes unseen); its save opens the window on the program.
    menu.pick = "Load/Write Program from File";
    Menu_Module::PopUpPrgInBank(1030, 0, 0);
    // The title is the part before the first bar character. value(0) gives an empty text when no
    // dialog was opened, so the check then fails instead of reading outside the list.
    EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0),
              QStringLiteral("Load RT9 Program Arrangement "));
    // A closed window may still exist until its queued deletion runs. Without this step it could
    // still be found as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windowOpen("ProgramLoader"));
    // Emptied so that entry 0 is the multi's dialog when the list is read again below.
    dialogs.fileDialogs.clear();
    menu.pick = "Save (1030)  Warm Pad As...";
    Menu_Module::PopUpPrgInBank(1030, 0, 0);
    EXPECT_TRUE(windowOpen("ProgramLoader"));
    EXPECT_EQ(ProgCont::mPrgID, 1030);
    ProgramLoader::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Forgets the name proposed for the program, so the later check sees the multi's name alone.
    dialogs.proposedNames.clear();
    // The load runs the arrangement file dialog (cancelled: the window
    // closes unseen), the save gathers the chosen multi and, its save
    // cancelled, leaves the window shown.
    store().MultisToWrite()[1030].DATA = multi_image::multiImage("Stack", {{.program = 500}}, true);
    menu.pick = "Load/Write Multi from File";
    Menu_Module::PopUpSetupInBank(1030, 0, 0);
    EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("Load RT9 Multi Arrangement "));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windowOpen("SetupLoader"));
    menu.pick = "Save (1030)  Stack As...";
    Menu_Module::PopUpSetupInBank(1030, 0, 0);
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Stack")});
    EXPECT_TRUE(windowOpen("SetupLoader"));
    EXPECT_EQ(SetProgCont::mSetID, 1030);
    SetupLoader::existing()->close();

    // The hooks write to vectors that live in this test, so they are taken out before it ends. The
    // real properties window goes too, together with the slot that Install filled.
    M_BAR_PNView::Slot.remove(this);
    dialogs.onModal = nullptr;
    delete ProgProp::existing();
    ProgPropView::Slot.clear();
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(ContextMenus, CopyPasteAndRenameActOnTheChosenEntry)
{
    std::vector<M_BAR_PN::Reception> fetches;
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [&fetches](const M_BAR_PN::Reception& r, int) { fetches.push_back(r); });
    // Copy fetches the stored object for the clipboard.
    menu.pick = "Copy (5)  Grand Piano";
    Menu_Module::PopUpPrgInBank(5, 0, 0);
    // The empty multi has no name, so its title ends after the two blanks, and the pick must end
    // there as well. The copy is fetched all the same.
    menu.pick = "Copy (1031)  ";
    Menu_Module::PopUpSetupInBank(1031, 0, 0);
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(std::pair(fetches[0].code, fetches[0].number), std::pair(2008, 5));
    EXPECT_EQ(std::pair(fetches[1].code, fetches[1].number), std::pair(2009, 1031));
    // The recorder has served its purpose; the paste and rename below are judged by the question
    // asked, the log and the box.
    M_BAR_PNView::Slot.remove(this);

    // Paste over a stored program asks first; cancelled, nothing is written.
    Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, 1030);
    menu.pick = "Paste/Write: Warm Pad            ";
    Menu_Module::PopUpPrgInBank(2048, 0, 0);
    // No answer was prepared, so the question counts as cancelled. It names the target, 2048
    // "Top", and not the copied program.
    EXPECT_EQ(dialogs.asked, QStringList{Win_Manage_Module::PasteQuestion(138, 2048, "Top")});
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(store().Program[2048].DATA, image("Top"));

    // Rename opens the rename box on the current channel's program, which
    // the click on the row has selected.
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_Prg[2] = 1030;
    menu.pick = "Rename (1030)  Warm Pad";
    Menu_Module::PopUpPrgInBank(1030, 0, 0);
    RenWin* box = RenWin::existing();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->FunctionX, "ProgComRom");
    EXPECT_EQ(box->PrNo, 1030);
}

TEST_F(ContextMenus, DismissingOrChoosingNothingRunsNothing)
{
    // Keeps the paste item disabled under the title picked below; with a filled clipboard its
    // title would be another.
    Copy_Module::Copy_Program[0].clear();
    for (const char* pick : {"", "-", "Paste/Write Program"}) {
        SCOPED_TRACE(pick);
        menu.pick = pick;
        Menu_Module::PopUpPrgInBank(1030, 0, 0);
        Menu_Module::PopUpPrgInBank(1025, 0, 0);
        Menu_Module::PopUpSetupInBank(1030, 0, 0);
    }
    // None of these codes belongs to a choice: program items use 1 to 6 and 9 to 11, and 0 is the
    // disabled paste item. The handlers are called directly, since no menu would pass on the
    // others.
    for (int code : {0, 7, 8, 12, 99}) {
        Menu_Module::HandlerPopUpInBank(code, 1030, {});
        Menu_Module::HandlerPopUpSetupInBank(code, 1030, {});
    }
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_TRUE(store().Program[1030].OK());
    EXPECT_TRUE(store().Multi[1030].OK());
}

// ---- deletions ---------------------------------------------------------------

class Deletions : public ContextMenus {
protected:
    // Connects an emulated keyboard to the editor, so a delete that is sent also gets its answer.
    // The queues are emptied before the emulator is attached.
    Deletions()
    {
        // The keyboard's answers come back through the instrument input,
        // which start-up connected to the editor's receive road.
        midi.openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
        // Bytes left from an earlier test would otherwise be read as part of the first answer.
        NQ4_MIDI_Module::MIDImex.clear();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        emulator.attach(midi);
        // Program 1030 is one the user stored on the keyboard.
        emulator.keyboard().store({2, 1030, 0, 0, 0}, QByteArray("Warm Pad").leftJustified(18, '\0'));
    }

    // Lets the queued answers play out.
    static void settle()
    {
        // Handling one event may queue the next, so a single pass might stop halfway. Twenty
        // passes are a fixed bound, with no waiting in between.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // The question is asked while the menu call is still running, so the answer has to be in place
    // before the menu opens.
    void deleteProgram1030(int answer)
    {
        dialogs.answers = {answer};
        menu.pick = "Delete (1030)  Warm Pad";
        Menu_Module::PopUpPrgInBank(1030, 0, 0);
    }

    rt9emu::Emulator emulator;
};

// The number travels as two seven-bit halves, 08 and 06: 8 * 128 + 6 = 1030.
const QByteArray ProgramDelete1030 = hex("f07d0a0200 02 08 06 20 00 00 12 f7");

TEST_F(Deletions, AProgramIsDeletedOnlyAfterTheQuestionAndLeavesTheStoreOnlyWhenTheKeyboardAgrees)
{
    // Cancelled: nothing is sent and the program stays.
    deleteProgram1030(Dialogs::Cancel);
    // The question names number and program, and it has been asked exactly once so far.
    EXPECT_EQ(dialogs.asked, QStringList{"Delete Program: 1030   Warm Pad?"});
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_TRUE(store().Program[1030].OK());
    EXPECT_TRUE(KMAIN_Module::NoDump) << "left for the main window's next activation";

    // Confirmed: the delete goes out and the entry waits for the answer.
    deleteProgram1030(Dialogs::Yes);
    // The log holds one message after two attempts, so the cancelled one added nothing.
    EXPECT_EQ(midi.sent(), QList<QByteArray>{ProgramDelete1030});
    EXPECT_TRUE(store().Program[1030].OK()) << "not before the keyboard has answered";
    // Only now do the queued messages run: the emulator takes the delete, answers, and the editor
    // acts on the answer.
    settle();
    EXPECT_EQ(emulator.received, QList<QByteArray>{ProgramDelete1030});
    // The entry is gone on both sides: from the editor's store here and from the keyboard's memory
    // in the next check.
    EXPECT_FALSE(store().Program[1030].OK());
    EXPECT_FALSE(emulator.keyboard().isUserObject(2, 1030));
}

TEST_F(Deletions, ARefusedProgramDeleteKeepsTheProgram)
{
    // Must be set before the delete arrives. Despite its name, it makes the emulator refuse a
    // delete as well.
    emulator.faults.refuseNextStore = true;
    deleteProgram1030(Dialogs::Yes);
    settle();
    // Makes sure there is a reply before its bytes are read. In it the byte at index 11 carries
    // the result, and anything but 0 is a refusal.
    ASSERT_EQ(emulator.replied.size(), 1);
    EXPECT_NE(emulator.replied[0].at(11), 0) << "refused";
    // The answer has been handled by now, so the program is kept because of the refusal and not
    // because the reply is still waiting.
    EXPECT_TRUE(store().Program[1030].OK());
}

TEST_F(Deletions, AFactoryProgramIsNeverDeletedEvenWhenAskedDirectly)
{
    for (int number : {5, 1024}) {
        // Code 5 is Delete. The menu does not offer it for these numbers, so the call goes
        // straight to the handler to test its own range check, up to the last factory number 1024.
        Menu_Module::HandlerPopUpInBank(5, number, {});
        EXPECT_TRUE(store().Program[std::size_t(number)].OK());
    }
    // Beyond the user range neither.
    store().ProgramsToWrite()[2100].DATA = image("Far");
    Menu_Module::HandlerPopUpInBank(5, 2100, {});
    // The handler turns these numbers down before asking, so the user sees no question that could
    // not be carried out.
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(Deletions, AMultiIsAskedForAndDeletedThroughTheObjectTransfer)
{
    // A multi's delete goes out through this shared object, so it has to exist before the menu
    // item is chosen.
    ObjectModule::I_O_I = std::make_shared<IOClass>();
    menu.pick = "Delete (1030)  Stack";
    Menu_Module::PopUpSetupInBank(1030, 0, 0);
    // No answer is prepared for this first attempt, so it counts as cancelled.
    EXPECT_EQ(dialogs.asked, QStringList{"Delete Multi 1030   Stack?"});
    EXPECT_TRUE(midi.sent().isEmpty()) << "cancelled";
    EXPECT_TRUE(store().Multi[1030].OK());

    dialogs.answers = {Dialogs::Yes};
    Menu_Module::PopUpSetupInBank(1030, 0, 0);
    // The expected bytes come from the same class that sends them. This checks that the delete
    // goes out once, for the right kind and number, and not how the message is built.
    EXPECT_EQ(midi.sent(), QList<QByteArray>{IOClass::DeleteMessage(155, 1030)});
    // No events have run since the message went out, so no answer can have been handled yet and
    // the entry must still be there.
    EXPECT_TRUE(store().Multi[1030].OK()) << "not before the keyboard has answered";
}

} // namespace
