// The "Global Settings" window: what opening it tells the keyboard, the
// chain of master blocks each activation fetches and shows, blocks that come
// after it closed, and the close that stores the settings in the keyboard
// and gives it back to program mode.
#include "master/ui/GlobalSettingsFixture.h"

#include "emulator/EmulatorTesting.h"

#include "controls/ui/Button_Class.h"
#include "device/Master_Module.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QTest>

namespace global_settings {

namespace {

using GlobalSettingsWindow = GlobalSettingsFixture;

// The command that stores the global settings: 115 = 12, 111 and 112 0,
// then three values 0 (8192 as high and low halves).
const QList<QByteArray> StoreCommand = {controlChange(115, 12), controlChange(111, 0), controlChange(112, 0),
                                        controlChange(113, 64), controlChange(114, 0), controlChange(116, 64),
                                        controlChange(117, 0), controlChange(118, 64), controlChange(119, 0)};

// The keyboard's global mode (page 12, parameter 11, value 3), right after
// the program-mode messages: the address is the one they left.
const QList<QByteArray> GlobalMode = {controlChange(114, 11), controlChange(118, 64), controlChange(119, 3)};

TEST_F(GlobalSettingsWindow, OpeningPutsTheKeyboardIntoGlobalModeAndEachActivationAsksForTheMidiBlock)
{
    MasterRT9& window = create();
    EXPECT_EQ(keyboard.sent(), programMode() + GlobalMode);
    EXPECT_EQ(Declaration_Module::MasterTab_Win, 1);
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, Win_Manage_Module::ProgramMode);
    EXPECT_FALSE(window.isVisible()) << "created hidden; a way in shows it";

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Global Settings"));
    EXPECT_EQ(window.size(), QSize(680, 384));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_EQ(window.CMN_MST->geometry(), QRect(0, 0, 780, 464)) << "the page makes itself its own size";
    EXPECT_EQ(window.ExitC->parentWidget(), window.CMN_MST);
    EXPECT_EQ(window.ExitC->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(window.ExitC->pos(), QPoint(581, 319));
    EXPECT_FALSE(window.TimerR->isActive());
    EXPECT_EQ(window.TimerR->interval(), 500);

    window.show();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        keyboard.clearSent();
        NRPN_Module::NRPN_1 = 12;
        activate(window);
        EXPECT_EQ(keyboard.sent(), QList<QByteArray>{AskMidi});
        EXPECT_EQ(NRPN_Module::NRPN_1, 0) << "the next parameter message carries its whole address";
        EXPECT_EQ(New_ProgramModule::Cur_Form, &window);
    }
    EXPECT_EQ(MasterRT9::existing(), &window);
}

TEST_F(GlobalSettingsWindow, EachArrivingBlockIsShownAndAsksForTheNext)
{
    MasterRT9& window = open();
    ASSERT_EQ(New_MasterModule::MSTPAR[4].mValue, -12);
    // The keyboard's settings differ from the editor's.
    MasterClass keyboardMaster;
    fill(keyboardMaster, 44);
    keyboardMaster.write_Master(87, 5);
    const struct {
        const char* block;
        int part;
        QByteArray data;
        QList<QByteArray> next;
        int shownId;
        int shown;
    } steps[] = {
        {"MIDI", 0, keyboardMaster.DAT_M, {AskEdit}, 4, 44},
        // The level lies off the page and still follows the master.
        {"edit", 2, keyboardMaster.DAT_E, {AskFX}, 87, 5},
        {"FX", 1, keyboardMaster.DAT_F, {AskMess}, 4, 44},
        {"messages, the end of the chain", 5, QByteArray(40, '\0'), {}, 4, 44},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.block);
        keyboard.clearSent();
        receive(masterReply(s.part, s.data));
        EXPECT_EQ(keyboard.sent(), s.next);
        EXPECT_EQ(New_MasterModule::MSTPAR[std::size_t(s.shownId)].mValue, s.shown);
    }
    // A later activation runs the chain again from the MIDI block.
    keyboard.clearSent();
    activate(window);
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{AskMidi});
}

TEST_F(GlobalSettingsWindow, ABlockAfterTheCloseIsStoredButNeitherShownNorFollowed)
{
    MasterRT9& window = open();
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MasterRT9::existing(), nullptr);
    EXPECT_FALSE(MasterWindows::MasterRT9.installed());
    const int shownTune = New_MasterModule::MSTPAR[4].mValue;
    keyboard.clearSent();
    receive(masterReply(0, midiBlock(33)));
    EXPECT_EQ(master().read_Master(4), 33) << "stored";
    EXPECT_EQ(New_MasterModule::MSTPAR[4].mValue, shownTune) << "not redrawn";
    EXPECT_TRUE(keyboard.sent().isEmpty()) << "the chain stops";
}

TEST_F(GlobalSettingsWindow, AClosedButNotYetDeletedWindowTakesNoBlock)
{
    MasterRT9& window = open();
    window.close();
    keyboard.clearSent();
    receive(masterReply(0, midiBlock(33)));
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

TEST_F(GlobalSettingsWindow, ClosingStoresTheSettingsThenReturnsToProgramModeAfterTheWait)
{
    const struct {
        const char* way;
        std::function<void(MasterRT9&)> close;
    } ways[] = {
        {"OK", [](MasterRT9& w) { QTest::mouseClick(w.ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9)); }},
        {"the close button", [](MasterRT9& w) { w.close(); }},
        {"Esc", [](MasterRT9& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        MasterRT9& window = open();
        way.close(window);
        // The command cleared the address cache: the mode message carries
        // its whole address, then the main window's program mode follows,
        // all before the close returns, so no other message comes between.
        EXPECT_EQ(Declaration_Module::MasterTab_Win, 0);
        EXPECT_EQ(keyboard.sent(), StoreCommand + parameter(12, 11, 64, 1) + programMode());
        keyboard.clearSent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(MasterRT9::existing(), nullptr);
    }
}

// The main window becomes active as the window goes, and its activation
// sends the editor's mode: it must not come between the store command and
// the program mode that follows the wait.
TEST_F(GlobalSettingsWindow, TheMainWindowsModeMessageWaitsForTheClose)
{
    MasterRT9& window = open();
    QTimer::singleShot(0, [] { Master_Module::COM_Mode(Win_Manage_Module::NQ4_Mode); });
    window.close();
    const QList<QByteArray> closing = StoreCommand + parameter(12, 11, 64, 1) + programMode();
    ASSERT_TRUE(emulator_testing::waitFor([&] { return keyboard.sent().size() > closing.size(); }));
    EXPECT_EQ(keyboard.sent(), closing + parameter(12, 11, 64, 1));
}

TEST_F(GlobalSettingsWindow, OpeningAgainAfterACloseEndsInGlobalMode)
{
    MasterRT9& window = open();
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    keyboard.clearSent();
    create();
    EXPECT_EQ(keyboard.sent(), programMode() + GlobalMode);
    EXPECT_EQ(Declaration_Module::MasterTab_Win, 1);
}

TEST_F(GlobalSettingsWindow, TimerRAsksForTheMidiBlockOnceWhenTheTableStartsIt)
{
    MasterRT9& window = open();
    MasterWindows::MasterRT9.run(&MasterWindows::Hooks::StartTimerR);
    ASSERT_TRUE(window.TimerR->isActive());
    EXPECT_TRUE(window.TimerR->isSingleShot());
    window.TimerR->stop();
    QMetaObject::invokeMethod(window.TimerR, "timeout");
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{AskMidi});
}

// "Multi Change" (byte 53 of the MIDI block) and "Velocity Map" (byte 10)
// shown as the keyboard's MIDI blocks come, one after the other, in their
// value boxes on the page. Each block holds other values in the bytes on
// either side, so a box that read a neighbour would show another text. A
// value below the entry's range shows its text as any other does ("Multi
// Change" 0 is "AllKeysUp", painted as 2 is), never the text of the block
// before; a velocity map outside 1 to 10 has no word, and its box shows the
// number.
TEST_F(GlobalSettingsWindow, MultiChangeAndVelocityMapShowTheTextOfTheByteTheyRead)
{
    MasterRT9& window = open();
    constexpr int MultiChangeAt = 53, VelocityMapAt = 10;
    const QRect multiChangeBox(25 + 190 - 90, 208, 90, 24);
    const auto blockWith = [](int at, int value) {
        QByteArray block = midiBlock(-12);
        block[at - 1] = block[at + 1] = char(value == 1 ? 2 : 1);
        block[at] = char(value);
        return block;
    };
    const auto boxPainted = [&] { return window.CMN_MST->grab(multiChangeBox).toImage(); };
    receive(masterReply(0, blockWith(MultiChangeAt, 2)));
    ASSERT_EQ(New_MasterModule::MSTPAR[301].ValueLabel, QStringLiteral("AllKeysUp"));
    const QImage allKeysUp = boxPainted();
    const struct {
        const char* setting;
        int id, at, value;
        const char* shown;
    } blocks[] = {
        {"Multi Change", 301, MultiChangeAt, 1, "Immediate"},
        {"Multi Change", 301, MultiChangeAt, 0, "AllKeysUp"},
        {"Multi Change", 301, MultiChangeAt, 1, "Immediate"},
        {"Multi Change", 301, MultiChangeAt, 2, "AllKeysUp"},
        {"Multi Change", 301, MultiChangeAt, 7, "AllKeysUp"},
        {"Velocity Map", 8, VelocityMapAt, 3, "3 Light 2"},
        {"Velocity Map", 8, VelocityMapAt, 0, "0"},
        {"Velocity Map", 8, VelocityMapAt, 1, "1 Linear"},
        {"Velocity Map", 8, VelocityMapAt, 10, "10 GM Receive"},
        {"Velocity Map", 8, VelocityMapAt, 11, "11"},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(testing::Message() << b.setting << " " << b.value);
        receive(masterReply(0, blockWith(b.at, b.value)));
        const QvSVirPRGCont& entry = New_MasterModule::MSTPAR[std::size_t(b.id)];
        EXPECT_EQ(entry.mValue, b.value);
        EXPECT_EQ(entry.ValueLabel.toStdString(), b.shown);
        if (b.id == 301)
            EXPECT_EQ(boxPainted() == allKeysUp, QLatin1String(b.shown) == QLatin1String("AllKeysUp"));
    }
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        receive(masterReply(0, blockWith(MultiChangeAt, 0)));
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/global-settings-multi-change-0.png")));
    }
}

TEST_F(GlobalSettingsWindow, RendersTheWindow)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    MasterRT9& window = open();
    receive(masterReply(0, midiBlock(-12)));
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/global-settings-window.png")));
}

} // namespace

} // namespace global_settings
