// The channel selector panel in the running main window, and the Edit menu's
// commands sent to the main window and the program info shortcut.
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/M_BAR_PN.h"
#include "device/ui/CommandModule.h"
#include "library/Copy_Module.h"
#include "library/WriteDialogs.h"
#include "main/KMAIN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/KMAIN.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "device/FIFOClass.h"
#include "model/NQ4Class.h"
#include "program/ProgramInfoWindow.h"
#include "device/DeviceWire.h"
#include "mixer/ui/MixerP.h"
#include "performance/Mix_Module.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

using device_wire::Header;

// Builds one complete message: the shared header, each field as one byte, then the closing 0xF7. A
// field is cut to its low eight bits, so values above 127 must be split by the caller. For example
// command({0x40, 5}) gives the header, 40, 05 and F7.
QByteArray command(std::initializer_list<int> fields)
{
    // Appends to a copy, so the shared header stays as it is for the next message.
    QByteArray out = Header;
    for (int v : fields)
        out.append(char(v));
    return out + char(0xF7);
}
// Channels count from 0 here and in CUR_CHANNEL, while the window shows them from 1: channel 5
// appears as "Channel: 6".
QByteArray channelChange(int channel) { return command({0x40, channel}); }
// The common block of a channel's edit buffer (dump request type 2, part 0).
QByteArray commonRequest(int channel) { return command({2, 0, 0, channel, 0, 0, 0}); }

// Makes a zero-filled program image of 200 bytes with the name at the front and three single bytes
// set behind it. The name must stay within 30 bytes, or the byte at 30 overwrites part of it.
QByteArray layeredProgramImage(const QByteArray& name, int main, int sub, int layers)
{
    QByteArray image(200, '\0');
    // Replaces exactly as many bytes as the name has, so the image keeps its length and offsets
    // 30, 31 and 60 do not shift.
    image.replace(0, name.size(), name);
    image[30] = char(main);
    image[31] = char(sub);
    image[60] = char(layers);
    return image;
}

class ChannelPanel : public ShellFixture {
protected:
    // Takes out hooks installed under this fixture and resets the global flag, so neither carries
    // over into the next test. It runs after each test here, including those that installed no
    // hook.
    ~ChannelPanel() override
    {
        ProgramInfoWindow::Slot.remove(this);
        KMAIN_Module::NoDump = false;
    }

    // Starts the editor, connects the output, shows the main window at the given size and returns
    // its bank panel. The default width of 1009 is what the fixed positions in the tests are
    // worked out from.
    BankCont& open(int width = 1009, int height = 640)
    {
        startUp();
        midi.openOutput("RT9 Virtual In");
        KMAIN::showMe();
        KMAIN& main = *KMAIN::existing();
        main.resize(width, height);
        // Delivers the events left by showing and resizing before the log is cleared, so whatever
        // they send is not counted as the test's own traffic.
        QCoreApplication::processEvents();
        midi.clearSent();
        return *main.BankCnt;
    }

    // The point is in the widget's own coordinates, so a position in the panel has to be mapped to
    // the child first.
    static void press(QWidget* widget, QPoint at)
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
};

} // namespace

// Both widths run in one window: the second pass shows that the bar is placed anew at each ShowMe
// and that HideMe has fully undone the first.
TEST_F(ChannelPanel, ShowMeCentresTheBarCoversTheWindowAndLocksThePanelsBeneath)
{
    BankCont& browser = open();
    KMAIN& main = *KMAIN::existing();
    ChannelCon& panel = *browser.SETCHANNEL;
    EXPECT_FALSE(panel.isVisible());
    // The bar is 267 wide and centred with the half pixel dropped: (1009 - 267) / 2 = 371 and
    // (1400 - 267) / 2 = 566.
    for (const auto& [width, barLeft] : {std::pair{1009, 371}, std::pair{1400, 566}}) {
        SCOPED_TRACE(width);
        main.resize(width, 640);
        // Stops here if the window did not take the size, since the positions below would then be
        // wrong for another reason.
        ASSERT_EQ(main.width(), width);

        panel.ShowMe();
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.pos(), QPoint(0, 0));
        EXPECT_EQ(panel.size(), main.size());
        EXPECT_EQ(panel.BarCan4->geometry(), QRect(barLeft, 115, 267, 454));
        // The exit button stands 12 pixels right of the bar: at 371 + 267 + 12 = 650 in the
        // narrower window.
        EXPECT_EQ(panel.ExitC->x(), barLeft + 267 + 12);
        EXPECT_FALSE(browser.FrameCats->isEnabled());
        EXPECT_FALSE(browser.FrameView_prg->isEnabled());
        EXPECT_EQ(panel.Lab->text(), "Select Channel:");
        // The buttons move with the bar: channel 5 is the second of the
        // second group.
        EXPECT_EQ(panel.ChanBut[5]->mapTo(&panel, QPoint(0, 0)), QPoint(barLeft + 15, 273));

        panel.HideMe();
        EXPECT_FALSE(panel.isVisible());
        // Hiding also parks the panel outside the window: 90 pixels from -100 end at -10, so no
        // part of it overlaps the panels beneath.
        EXPECT_EQ(panel.geometry(), QRect(-100, -100, 90, 90));
        EXPECT_TRUE(browser.FrameCats->isEnabled());
        EXPECT_TRUE(browser.FrameView_prg->isEnabled());
    }
}

TEST_F(ChannelPanel, TheKeyboardReportingChannelOneSelectsItInTheWindow)
{
    BankCont& browser = open();
    using namespace Declaration_Module;
    ChannelCon& panel = *browser.SETCHANNEL;
    panel.ShowMe();
    // Moves away from channel 0 first, so that the keyboard's report is a real change and not a
    // repeat.
    QTest::mouseClick(panel.ChanBut[5], Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(CUR_CHANNEL, 5);
    midi.clearSent();

    // The keyboard's acknowledgement of the channel request names channel 1.
    NQ4_MIDI_Declarations_Module::FIFO->Receive(device_wire::statusReply(51, 0, 0, 0, 0, 0));
    // The report takes effect inside Receive: no events are processed between that call and this
    // check.
    EXPECT_EQ(CUR_CHANNEL, 0);
    // A channel reported by the keyboard leads to the same two messages, in the same order, as a
    // click on its button.
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{channelChange(0), commonRequest(0)}));
    EXPECT_TRUE(panel.ChanBut[0]->Bold && panel.ChanBut[0]->Selected);
    EXPECT_FALSE(panel.ChanBut[5]->Bold || panel.ChanBut[5]->Selected);
    EXPECT_EQ(browser.PRGGrid->Heading, "Channel: 1");
}

// A point counts as inside only when it lies strictly within the bar. The left edge (x 371) and
// top edge (y 115) belong to the bar's geometry, yet a press there closes the panel.
TEST_F(ChannelPanel, APressBesideTheBarOrOnItsEdgeHidesTheOKButtonToo)
{
    BankCont& browser = open();
    ChannelCon& panel = *browser.SETCHANNEL;
    const int left = 371;
    const struct {
        const char* name;
        QPoint at; // in the panel
        bool hides;
    } cases[] = {
        {"inside the bar, beside the buttons", {left + 5, 130}, false},
        {"on the bar's left edge", {left, 300}, true},
        {"on the bar's top edge", {left + 100, 115}, true},
        {"left of the bar", {100, 300}, true},
        {"below the bar", {left + 100, 600}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown again for each case, because the one before may have closed it. After the first
        // case the panel is still open, so ShowMe also runs on a visible panel.
        panel.ShowMe();
        // Finds the widget that a real press would hit. childAt gives null where no child lies,
        // and the panel itself is then pressed.
        QWidget* target = panel.childAt(c.at) ? panel.childAt(c.at) : &panel;
        press(target, target->mapFrom(&panel, c.at));
        EXPECT_EQ(panel.isVisible(), !c.hides);
    }
    panel.ShowMe();
    press(panel.ExitC, {10, 8});
    EXPECT_FALSE(panel.isVisible());
    // Closing by any of these ways selects no channel, so nothing goes to the keyboard.
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(ChannelPanel, AChannelButtonSelectsItsChannelAndThePanelStaysOpen)
{
    BankCont& browser = open();
    using namespace Declaration_Module;
    NQ4OBJ->ProgramsToWrite()[1025].DATA = layeredProgramImage("Grand", 1, 2, 3);
    // Channel 5 gets a stored program of its own before the click, so the caption and the display
    // have a number and a name to show.
    CUR_Prg[5] = 1025;
    ChannelCon& panel = *browser.SETCHANNEL;
    panel.ShowMe();
    ASSERT_TRUE(panel.ChanBut[0]->Bold) << "the current channel's button opens bold";

    QTest::mouseClick(panel.ChanBut[5], Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(CUR_CHANNEL, 5);
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{channelChange(5), commonRequest(5)}));
    EXPECT_TRUE(panel.isVisible());
    const ButtonChanClass& now = *panel.ChanBut[5];
    const ButtonChanClass& before = *panel.ChanBut[0];
    EXPECT_TRUE(now.Bold && now.Selected);
    // The highlight is ten steps brighter in each colour part than the normal 21, 21, 30.
    EXPECT_EQ(std::tuple(now.RC, now.GC, now.BC), std::tuple(31, 31, 40));
    EXPECT_FALSE(before.Bold || before.Selected);
    EXPECT_EQ(std::tuple(before.RC, before.GC, before.BC), std::tuple(21, 21, 30));
    // The caption holds the channel counted from 1 in two digits, then the program number and
    // name. The display below shows the same text without the channel.
    EXPECT_EQ(now.Caption(), "06:  1025   Grand");
    EXPECT_EQ(browser.PRGGrid->Heading, "Channel: 6");
    EXPECT_EQ(browser.LCD_prg->Caption[0], "1025   Grand");

    // The current channel again: the same highlight, the keyboard asked again.
    midi.clearSent();
    // Calls the handler directly. Choosing the current channel again is not skipped: both messages
    // go out once more.
    panel.ChanButClick(5);
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{channelChange(5), commonRequest(5)}));
    EXPECT_TRUE(now.Bold);
    // Counts over all the buttons, so a highlight left on a third one would be noticed too.
    int bold = 0;
    for (const ButtonChanClass* button : panel.ChanBut)
        bold += button->Bold ? 1 : 0;
    EXPECT_EQ(bold, 1);

    // Action 3 opens the program write dialog for the channel's program.
    const int writes = WritePRG::Requests;
    panel.BarButClick(3);
    panel.BarButClick(2);
    // One more request after two calls: action 3 makes it and action 2 adds none.
    EXPECT_EQ(WritePRG::Requests, writes + 1);
    EXPECT_EQ(WritePRG::Last.number, 1025);
    EXPECT_EQ(WritePRG::Last.mode, 2);
}

TEST_F(ChannelPanel, TheBarsMixerCodesShowTheMixerAndStartItsReceive)
{
    ChannelCon& panel = *open().SETCHANNEL;
    panel.BarButClick(1);
    EXPECT_EQ(midi.sent(), QList<QByteArray>{commonRequest(0)});
    EXPECT_TRUE(Mix_Module::Mix_Rec_ON);
    // No answer arrives here to end the receive, so the flag is cleared by hand before it can
    // affect the mixer shown next or a later test.
    Mix_Module::Mix_Rec_ON = false;

    panel.BarButClick(0);
    ASSERT_NE(MixerP::existing(), nullptr);
    EXPECT_TRUE(MixerP::existing()->isVisible());
    MixerP::existing()->close();
    // Carries out a deletion that the close may have queued, while the fixture is still standing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ChannelPanel, TheEditMenuOnTheMainWindowActsOnTheCurrentProgramOrMulti)
{
    open();
    // A copy asks the keyboard, whose answers come in by the instrument input.
    midi.openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
    using namespace Declaration_Module;
    using Win_Manage_Module::FRM_Function;
    Win_Manage_Module::FRMcur = 1;
    CUR_Prg[0] = 12;
    CUR_SetNo = 1040;
    NQ4OBJ->ProgramsToWrite()[12].DATA = layeredProgramImage("Factory", 1, 0, 1);
    // Fills the clipboard, so the paste below is refused for its target number and not for want of
    // something to paste.
    Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, 12);
    const int requests = M_BAR_PN::Requests;

    // Song mode: nothing at all.
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::SongMode;
    for (const char* letter : {"c", "p", "w", "r", "u", "d"})
        FRM_Function(letter);
    EXPECT_EQ(M_BAR_PN::Requests, requests);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Program mode: copy fetches the program; paste onto a factory program
    // is refused; undo and redo do nothing.
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
    FRM_Function("c");
    // The same letter leads to a different fetch in each mode: code 2008 with the channel's
    // program, and 2009 with the current multi further down.
    EXPECT_EQ(M_BAR_PN::Last.code, 2008);
    EXPECT_EQ(M_BAR_PN::Last.number, 12);
    FRM_Function("p");
    EXPECT_EQ(dialogs.messages,
              QStringList{"Cannot paste into Program 12: only USER numbers (1025 to 2048) can be replaced."});
    FRM_Function("u");
    FRM_Function("d");
    FRM_Function("x");
    // The copy alone has raised the counter. The refused paste, undo, redo and the unknown letter
    // "x" made no request.
    EXPECT_EQ(M_BAR_PN::Requests, requests + 1);
    EXPECT_TRUE(midi.sent().isEmpty());

    // Multi mode: the current multi.
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::MultiMode;
    FRM_Function("c");
    EXPECT_EQ(M_BAR_PN::Last.code, 2009);
    EXPECT_EQ(M_BAR_PN::Last.number, 1040);
    FRM_Function("w");
    EXPECT_EQ(WriteSTP::Last.number, 1040);
    EXPECT_EQ(WriteSTP::Last.mode, 11);
    // The mode is global, so it is set back for the tests that follow.
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
}

TEST_F(ChannelPanel, ProgramInfoSelectsProgramOneOnAFreshStartThenShowsTheWindow)
{
    open();
    using namespace Declaration_Module;
    NQ4OBJ->ProgramsToWrite()[1].DATA = layeredProgramImage("First", 1, 0, 1);
    QStringList shown;
    // The first hook records what would be shown, the second records a close. Both write to the
    // local list, so they may be called only while this test runs; the fixture's destructor
    // removes them.
    ProgramInfoWindow::Slot.install(this, {[&shown](int number, const ObjProgramClass& program) {
                                               shown << QString::number(number) + " " + program.DisplayName();
                                           },
                                           // As start-up installs it: nothing while no window is open.
                                           [&shown] {
                                               if (Declaration_Module::VinfoP_Win == 0)
                                                   return;
                                               shown << "closed";
                                               Declaration_Module::VinfoP_Win = 0;
                                           }});
    // With nothing loaded and program 0 on the channel, the command has to select a program before
    // it has one to show.
    CommandModule::Loaded_PN = false;
    CUR_Prg[0] = 0;

    Win_Manage_Module::Program_Info();
    EXPECT_TRUE(CommandModule::Loaded_PN);
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_EQ(midi.sent().first(), command({0x20, 0, 0, 1})) << "program 1 selected on the channel";
    EXPECT_EQ(shown, QStringList{"1 First"});

    // Open already: closed first, then shown again; no second selection.
    midi.clearSent();
    // The recording hook does not mark the window as open, so the test does. The close hook would
    // otherwise return without an entry.
    VinfoP_Win = 1;
    Win_Manage_Module::Program_Info();
    // The order matters: the close comes before the second show, and the program is still number
    // 1.
    EXPECT_EQ(shown, (QStringList{"1 First", "closed", "1 First"}));
    EXPECT_TRUE(midi.sent().isEmpty());
}
