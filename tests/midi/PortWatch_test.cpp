// Whether the keyboard can be reached: the saved ports connected again when
// they come back (a keyboard switched on late, unplugged and plugged in
// again, restarted), told when they go and when they are back, and the
// connection check's answer, or its absence, told on the main window's
// status line.
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "controls/Global_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiSetupTimers.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

const QByteArray WatchedIdentityRequest = QByteArray::fromHex("f07e7f0601f7");

// The RT9's identity reply with its version 1.05.
QByteArray rt9Identity() { return QByteArray::fromHex("f07e0006027d0a000200") + "1.05" + char(0xF7); }

void clearWatchedPorts()
{
    using namespace MIDI_Module;
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_KBD_STRING.clear();
    MIDI_OUT_STRING.clear();
    ConnectionStatus.clear();
    MIDI_OSX_Module::currentSource.reset();
    MIDI_OSX_Module::currentSourceKBD.reset();
    MIDI_OSX_Module::currentDest.reset();
    MIDI_OSX_Module::MIDIOSXPortIN.reset();
    MIDI_OSX_Module::MIDIOSXPortKbd.reset();
    PortWatch::MainStatusText.clear();
    MidiSetupTimers::instance().AnswerWait.stop();
    Global_Module::offline = false;
}

class WatchedPorts : public ::testing::Test {
protected:
    WatchedPorts()
    {
        clearWatchedPorts();
        Model_Module::SetRT9();
        MIDI_Module::setBackend(&midi);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        PortWatch::MainStatus.install(this, {[this](const QString& text) { shown << text; }});
    }
    ~WatchedPorts() override
    {
        PortWatch::MainStatus.remove(this);
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        clearWatchedPorts();
    }

    // Start-up with these saved names, the lists holding what is given.
    void startWith(const QString& in, const QString& out, const QString& controller, const QStringList& sources,
                   const QStringList& destinations)
    {
        // As in a fresh process: no port open before start-up opens them.
        midi.closeAll();
        midi.setPorts(sources, destinations);
        MIDI_Module::MIDI_IN_STRING = in;
        MIDI_Module::MIDI_OUT_STRING = out;
        MIDI_Module::MIDI_KBD_STRING = controller;
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        midi.clearSent();
    }

    QStringList openPorts() const
    {
        return {midi.openInstrumentInputName(), midi.openOutputName(), midi.openControllerInputName()};
    }

    TempFolders folders;
    VirtualMidiBackend midi;
    QStringList shown;
};

TEST_F(WatchedPorts, SavedPortsAreConnectedAgainEachTimeTheyComeBackAndToldBothWays)
{
    // The keyboard is off as the editor starts: nothing of it is listed.
    startWith("RT9 Out", "RT9 In", "", {"Other Out"}, {"Other In"});
    EXPECT_EQ(openPorts(), QStringList({"", "", ""}));
    PortWatch::Watch();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_TRUE(shown.isEmpty()) << "nothing has changed";

    const struct {
        const char* step;
        QStringList sources, destinations;
        QStringList open;
        QList<QByteArray> sent;
        QString status; // the main window's; empty: nothing told
        QString setupStatus;
    } steps[] = {
        {"switched on late, listed after another port",
         {"Other Out", "RT9 Out"}, {"Other In", "RT9 In"}, {"RT9 Out", "RT9 In", ""}, {WatchedIdentityRequest},
         "Keyboard ports back, connected again: RT9 In, RT9 Out", "Not Connected"},
        {"still there", {"Other Out", "RT9 Out"}, {"Other In", "RT9 In"}, {"RT9 Out", "RT9 In", ""}, {}, "",
         "Not Connected"},
        {"unplugged", {"Other Out"}, {"Other In"}, {"", "", ""}, {},
         "Keyboard ports gone, connected again when back: RT9 In, RT9 Out", "Not Connected"},
        {"plugged in again, now listed first", {"RT9 Out", "Other Out"}, {"RT9 In", "Other In"},
         {"RT9 Out", "RT9 In", ""}, {WatchedIdentityRequest},
         "Keyboard ports back, connected again: RT9 In, RT9 Out", "Not Connected"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        shown.clear();
        midi.clearSent();
        Global_Module::offline = true; // as after an earlier answer
        midi.setPorts(s.sources, s.destinations);
        PortWatch::Watch();
        EXPECT_EQ(openPorts(), s.open);
        EXPECT_EQ(midi.sent(), s.sent);
        EXPECT_EQ(shown, s.status.isEmpty() ? QStringList() : QStringList{s.status});
        if (!s.status.isEmpty())
            EXPECT_EQ(MIDI_Module::ConnectionStatus, s.setupStatus);
    }
    // Found again at its place in the lists as they stand.
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "RT9 In") << "the saved name is kept while the port is away";
}

TEST_F(WatchedPorts, AGoneOutputClearsTheConnectionFlagAndAControllerComesBackWithoutACheck)
{
    startWith("RT9 Out", "RT9 In", "Pads", {"RT9 Out", "Pads"}, {"RT9 In"});
    EXPECT_EQ(openPorts(), QStringList({"RT9 Out", "RT9 In", "Pads"}));

    Global_Module::offline = true;
    midi.setPorts({"RT9 Out"}, {});
    PortWatch::Watch();
    EXPECT_EQ(openPorts(), QStringList({"RT9 Out", "", ""}));
    EXPECT_FALSE(Global_Module::offline) << "the keyboard counts as unanswered";
    EXPECT_EQ(shown, QStringList{"Keyboard ports gone, connected again when back: RT9 In, Pads"});

    // The controller keyboard alone: connected again, no check of the
    // instrument.
    shown.clear();
    midi.setPorts({"RT9 Out", "Pads"}, {});
    PortWatch::Watch();
    EXPECT_EQ(openPorts(), QStringList({"RT9 Out", "", "Pads"}));
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(shown, QStringList{"Keyboard ports back, connected again: Pads"});
}

TEST_F(WatchedPorts, APortChosenSinceIsOnlyNoted)
{
    startWith("RT9 Out", "RT9 In", "", {"Other Out"}, {"Other In"});
    PortWatch::Watch();
    // The user picks the other output in the MIDI set-up window.
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    midi.clearSent();
    PortWatch::Watch();
    EXPECT_EQ(midi.openOutputName(), "Other In");
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(WatchedPorts, TheCheckSaysWhenNoKeyboardAnswersAndWhichOneAnswered)
{
    startWith("", "", "", {"RT9 Out"}, {"RT9 In"});
    MIDI_Module::POLL();
    QTimer& wait = MidiSetupTimers::instance().AnswerWait;
    EXPECT_TRUE(wait.isActive());
    EXPECT_TRUE(wait.isSingleShot());
    wait.stop();
    emit wait.timeout({});
    EXPECT_EQ(shown, QStringList{"No keyboard answers: choose its ports in MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT "
                                 "PORT)"});
    EXPECT_EQ(MIDI_Module::ConnectionStatus,
              "Not Connected: choose the keyboard under MIDI IN PORT and MIDI OUT PORT");

    // Chosen there, the keyboard answers the check the choice runs.
    shown.clear();
    MIDI_Module::POLL();
    NQ4_MIDI_Declarations_Module::FIFO->Receive(rt9Identity());
    EXPECT_FALSE(wait.isActive());
    EXPECT_EQ(shown, QStringList{"Connected: Zaltrove RT9 OS Software version: 1.05"});
    EXPECT_EQ(MIDI_Module::ConnectionStatus, " Zaltrove RT9 OS Software version: 1.05");
}

// The check waits in vain: with saved ports that are not listed (the
// keyboard switched off or unplugged) no choice would help, and the status
// lines say that the saved ports are not there and are connected once they
// are; only where the saved ports are listed, or none are saved, is the
// user told to choose them.
TEST_F(WatchedPorts, TheCheckWithoutAnAnswerSaysWhetherTheSavedPortsAreThere)
{
    const QString choose = "No keyboard answers: choose its ports in MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT PORT)";
    const QString chooseSetup = "Not Connected: choose the keyboard under MIDI IN PORT and MIDI OUT PORT";
    const QString absentSetup = "Not Connected: the saved ports are not there; connected once they are";
    const struct {
        const char* name;
        QString in, out, controller;
        QStringList sources, destinations;
        QString status, setupStatus;
    } cases[] = {
        {"nothing saved", "", "", "", {"RT9 Out"}, {"RT9 In"}, choose, chooseSetup},
        {"saved and listed, but silent", "RT9 Out", "RT9 In", "", {"RT9 Out"}, {"RT9 In"}, choose, chooseSetup},
        {"only the controller keyboard away", "RT9 Out", "RT9 In", "Pads", {"RT9 Out"}, {"RT9 In"}, choose,
         chooseSetup},
        {"the output away", "RT9 Out", "RT9 In", "", {"RT9 Out"}, {"Other In"},
         "Saved keyboard ports not there, connected once they are: RT9 In", absentSetup},
        {"the instrument input away", "RT9 Out", "RT9 In", "", {"Other Out"}, {"RT9 In"},
         "Saved keyboard ports not there, connected once they are: RT9 Out", absentSetup},
        {"the keyboard switched off, the controller keyboard too", "RT9 Out", "RT9 In", "Pads", {}, {},
         "Saved keyboard ports not there, connected once they are: RT9 In, RT9 Out, Pads", absentSetup},
    };
    QTimer& wait = MidiSetupTimers::instance().AnswerWait;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        startWith(c.in, c.out, c.controller, c.sources, c.destinations);
        MIDI_Module::POLL();
        ASSERT_TRUE(wait.isActive());
        wait.stop();
        emit wait.timeout({});
        EXPECT_EQ(shown, QStringList{c.status});
        EXPECT_EQ(MIDI_Module::ConnectionStatus, c.setupStatus);
    }
}

// An open MIDI set-up window lists the ports as they come and go, and the
// chosen ones keep their rows there: their numbers follow them in the new
// lists. A look that finds the lists as they were lists nothing again.
TEST_F(WatchedPorts, TheSetUpWindowIsToldOfEveryChangeOfTheListsAndTheChosenPortsKeepTheirRows)
{
    int listedAgain = 0;
    MIDI_Module::StatusLine.install(this, {[](const QString&) {}, [&listedAgain] { ++listedAgain; }});
    const auto removed = qScopeGuard([this] { MIDI_Module::StatusLine.remove(this); });
    startWith("Other Out", "RT9 In", "", {"Other Out"}, {"RT9 In"});
    const struct {
        const char* step;
        QStringList sources, destinations;
        int told; // how often the lists were shown again so far
        int in, out;
    } steps[] = {
        {"as they were", {"Other Out"}, {"RT9 In"}, 0, 0, 0},
        {"a keyboard switched on, listed first", {"New Out", "Other Out"}, {"New In", "RT9 In"}, 1, 1, 1},
        {"looked at again", {"New Out", "Other Out"}, {"New In", "RT9 In"}, 1, 1, 1},
        {"the chosen output gone", {"New Out", "Other Out"}, {"New In"}, 2, 1, -1},
        {"back, last", {"New Out", "Other Out"}, {"New In", "Synth", "RT9 In"}, 3, 1, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        midi.setPorts(s.sources, s.destinations);
        PortWatch::Watch();
        EXPECT_EQ(listedAgain, s.told);
        EXPECT_EQ(MIDI_OSX_Module::realSources, s.sources);
        EXPECT_EQ(MIDI_OSX_Module::realDestinations, s.destinations);
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, s.in);
        EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, s.out);
    }
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "RT9 In") << "a gone port stays chosen by its name";
    EXPECT_EQ(midi.openOutputName(), "RT9 In");
}

// Without a MIDI client there are no ports to choose: the check says what is
// missing instead.
TEST_F(WatchedPorts, WithoutAMidiServiceTheCheckSaysThatNoneCouldBeReached)
{
    const struct {
        const char* name;
        bool backEnd; // a back end whose client could not be made; else none
    } cases[] = {{"no back end", false}, {"a back end without a client", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        midi.setAvailable(false);
        MIDI_Module::setBackend(c.backEnd ? &midi : nullptr);
        MIDI_Module::POLL();
        QTimer& wait = MidiSetupTimers::instance().AnswerWait;
        wait.stop();
        emit wait.timeout({});
        EXPECT_EQ(shown, QStringList{"No MIDI service: no ports can be listed. Start ALSA or JACK MIDI, then start the "
                                     "editor again"});
        EXPECT_EQ(MIDI_Module::ConnectionStatus, "Not Connected: no MIDI service, so no ports can be listed");
    }
}

TEST_F(WatchedPorts, TheKeyboardIsReachableOnlyThroughAnOpenListedOutput)
{
    startWith("", "RT9 In", "", {}, {"RT9 In"});
    EXPECT_TRUE(PortWatch::KeyboardReachable());
    midi.setPorts({}, {});
    EXPECT_FALSE(PortWatch::KeyboardReachable()) << "open, but gone from the list";
    midi.setPorts({}, {"RT9 In"});
    midi.closeOutput();
    EXPECT_FALSE(PortWatch::KeyboardReachable()) << "listed, but not open";
    ASSERT_TRUE(midi.openOutput("RT9 In"));
    midi.setAvailable(false);
    EXPECT_FALSE(PortWatch::KeyboardReachable()) << "no client";
    midi.setAvailable(true);
    MIDI_Module::setBackend(nullptr);
    EXPECT_FALSE(PortWatch::KeyboardReachable()) << "no back end";
}

// A write reaches the keyboard only where its output and its instrument
// input are open and listed: the keyboard's ports are gone while a saved one
// is not listed (the controller keyboard does not count), and a fresh
// settings folder, with no port chosen, or no MIDI client at all, opens none.
// A write asks through RefuseWhileGone, which tells the user once what was
// not done, why, and what to do.
TEST_F(WatchedPorts, AWriteIsRefusedWhereTheKeyboardsOutputOrInstrumentInputIsNotOpen)
{
    const QString gone = "The keyboard's ports are gone: nothing was written. Switch the keyboard on or plug it in, "
                         "then write again: the edit stays in its window.";
    const QString notOpen = "No keyboard port is open: nothing was written. To write, choose the keyboard's ports in "
                            "MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT PORT): the edit stays in its window.";
    const struct {
        const char* name;
        QString in, out, controller;
        QStringList sources, destinations;
        bool gone;
        PortWatch::Reach reach;
    } cases[] = {
        {"both listed", "RT9 Out", "RT9 In", "Pads", {"RT9 Out", "Pads"}, {"RT9 In"}, false, PortWatch::Reach::Open},
        {"the output gone", "RT9 Out", "RT9 In", "", {"RT9 Out"}, {}, true, PortWatch::Reach::Gone},
        {"the instrument input gone", "RT9 Out", "RT9 In", "", {"Pads"}, {"RT9 In"}, true, PortWatch::Reach::Gone},
        {"the controller keyboard gone", "RT9 Out", "RT9 In", "Pads", {"RT9 Out"}, {"RT9 In"}, false,
         PortWatch::Reach::Open},
        {"nothing saved", "", "", "", {"RT9 Out"}, {"RT9 In"}, false, PortWatch::Reach::NotOpen},
        {"the output alone saved", "", "RT9 In", "", {"RT9 Out"}, {"RT9 In"}, false, PortWatch::Reach::NotOpen},
        {"the instrument input alone saved", "RT9 Out", "", "", {"RT9 Out"}, {"RT9 In"}, false,
         PortWatch::Reach::NotOpen},
    };
    ScriptedDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        startWith(c.in, c.out, c.controller, {"RT9 Out", "Pads"}, {"RT9 In"});
        midi.setPorts(c.sources, c.destinations);
        EXPECT_EQ(PortWatch::PortsGone(), c.gone);
        EXPECT_EQ(PortWatch::WriteReach(), c.reach);
        const bool refused = c.reach != PortWatch::Reach::Open;
        EXPECT_EQ(PortWatch::RefuseWhileGone(), refused);
        EXPECT_EQ(dialogs.messages, !refused ? QStringList{} : QStringList{c.gone ? gone : notOpen});
    }
    const QString noService = "There is no MIDI service, so no keyboard port can be opened: nothing was written. "
                              "Start ALSA or JACK MIDI, then start the editor again and choose the keyboard's ports "
                              "in MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT PORT).";
    startWith("RT9 Out", "RT9 In", "", {"RT9 Out"}, {"RT9 In"});
    dialogs.messages.clear();
    midi.setAvailable(false);
    EXPECT_FALSE(PortWatch::PortsGone()) << "no client: nothing the watch knows of";
    EXPECT_TRUE(PortWatch::RefuseWhileGone());
    midi.setAvailable(true);
    MIDI_Module::setBackend(nullptr);
    EXPECT_TRUE(PortWatch::RefuseWhileGone()) << "no back end: the editor runs without a MIDI service";
    MIDI_Module::setBackend(&midi);
    EXPECT_EQ(dialogs.messages, QStringList(2, noService));
}

// The instrument input came back while the output went and came back between
// two looks: the check that follows goes out through the output opened
// again, and reaches the keyboard.
TEST_F(WatchedPorts, TheCheckAfterAPortCameBackReachesTheKeyboardThroughEveryPortOpenedAgain)
{
    startWith("RT9 Out", "RT9 In", "", {"RT9 Out"}, {"RT9 In"});
    midi.setPorts({}, {"RT9 In"});
    PortWatch::Watch();
    midi.renewPorts();
    midi.setPorts({"RT9 Out"}, {"RT9 In"});
    midi.clearSent();
    PortWatch::Watch();
    EXPECT_EQ(midi.sent(), QList<QByteArray>{WatchedIdentityRequest});
    EXPECT_EQ(openPorts(), QStringList({"RT9 Out", "RT9 In", ""}));
}

} // namespace
