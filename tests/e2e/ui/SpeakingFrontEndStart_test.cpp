// The editor started as "rt9-editor --speaking-front-end" over a real MIDI
// server, the keyboard emulator a program of its own on JACK ports: start-up
// finds the keyboard by its saved ports and ends with "NQ4 for QIV" in front
// and active. From there a user who works by keyboard and ear goes on by keys
// alone: F5, the columns, a program found by name in the search combo, which
// the keyboard then plays, and a layer's level changed in the value list,
// which reaches the keyboard as that parameter. What the editor hands to
// speech on the way is heard through the voice.
//
// The editor runs in this process (its keys come from here), the keyboard in
// its own. A busy machine can make JACK miss cycles, and what passes in a
// missed cycle is dropped: a message that never arrives while JACK reported
// missed cycles makes the test report itself skipped, with the count.
#include "EmulatorProgram.h"
#include "JackWatch.h"

#include "device/ControlRuns.h"
#include "support/JackBackend.h"
#include "support/ShellFixture.h"
#include "support/SpokenFeedback.h"
#include "support/UsersDataFolder.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "controls/QvSVirPRGCont.h"
#include "device/CommandModule.h"
#include "main/ui/KMAIN.h"
#include "main/ui/QIVSearchCombo.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/ui/QIVS.h"
#include "speech_front_end/ui/QIVSListClass.h"
#include "speech_front_end/ui/QIVValueList.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class SpeakingFrontEndStart : public ShellFixture {
protected:
    // Generous: the road takes seconds; only a broken system runs out.
    static constexpr int BoundMs = 60000;

    void SetUp() override
    {
#if !RT9_TEST_JACK
        GTEST_SKIP() << "Built without the JACK client library";
#else
        std::string whyNot;
        backend = OpenJackBackend(whyNot);
        if (!backend || !watch.ok())
            GTEST_SKIP() << whyNot;
        ASSERT_TRUE(emulator.start(BoundMs));
        ASSERT_TRUE(waitUntil([&] { return !emulator.running() || emulator.ready(); }));
        if (!emulator.running())
            GTEST_SKIP() << "The emulator could not open JACK ports: " << emulator.failure();
        MIDI_Module::setBackend(backend.get());
#endif
    }
    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        MIDI_Module::setBackend(&midi);
        emulator.stop();
    }

    // Runs the event loop until the condition holds, within what is left of
    // the road's bound.
    bool waitUntil(const std::function<bool()>& condition)
    {
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    // A user's set-up: the keyboard's ports saved in the MIDI settings,
    // speech switched on in the settings, and a data folder that holds a
    // program of the user's own, 1025 "Warm Pad", played by its layers.
    void userSetUp()
    {
        ASSERT_TRUE(MacModule::WriteTextLines(folders.prefDir() + "vnq4med.ini", emulator.midiSettings()));
        QStringList settings(56);
        settings[41] = QStringLiteral("1");
        ASSERT_TRUE(MacModule::WriteTextLines(folders.prefDir() + "vsrt9mc.ini", settings));
        writeUsersDataFolder(folders.appDir() + QLatin1String(MacModule::DataFolderName) + QLatin1Char('/'), false);
    }

    // A key where the focus is (the active window when nothing in it has
    // the focus), then the event loop until the keyboard's answers are in,
    // and what the key set off said; the texts said meanwhile. The key's own
    // deferred words wait for the answers, however long a busy machine takes
    // to carry them.
    QStringList press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const SpokenFeedback::HeldBack held;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        EXPECT_NE(target, nullptr) << "no window is active";
        if (target)
            QTest::keyClick(target, key, modifiers);
        return heard();
    }
    QStringList type(const QString& text)
    {
        const SpokenFeedback::HeldBack held;
        QTest::keyClicks(QApplication::focusWidget(), text);
        return heard();
    }
    QStringList heard()
    {
        const QDeadlineTimer quiet(150);
        while (!quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        SpokenFeedback::speakPending();
        QStringList said = voice.said;
        voice.said.clear();
        return said;
    }
    // Down where the focus is until the list's selected row reads text,
    // trailing blanks aside (or, for a text ending in '*', begins with it);
    // what was said on the way.
    QStringList downTo(const QString& text)
    {
        const bool prefix = text.endsWith(QLatin1Char('*'));
        const QString wanted = prefix ? text.chopped(1) : text;
        QStringList said;
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        if (!list) {
            ADD_FAILURE() << "no list has the focus for " << text.toStdString();
            return said;
        }
        const auto reached = [&] {
            const QString row = list->currentItem() ? list->currentItem()->text().trimmed() : QString();
            return prefix ? row.startsWith(wanted) : row == wanted;
        };
        for (int row = 0; row < list->count() && !reached(); ++row)
            said << press(Qt::Key_Down);
        EXPECT_TRUE(reached()) << text.toStdString() << " not in " << list->objectName().toStdString();
        return said;
    }

    // Waits for a message between the editor and the keyboard. When it never
    // comes and JACK missed cycles meanwhile, it may have been dropped in
    // one: the test is reported skipped; otherwise the editor failed.
    bool passes(const std::function<bool()>& condition, const char* what)
    {
        const int missedBefore = missedCycles();
        if (waitUntil(condition))
            return true;
        const int missed = missedCycles() - missedBefore;
        if (missed > 0)
            [&] { GTEST_SKIP() << "JACK missed " << missed << " cycles and " << what << " did not arrive"; }();
        else
            ADD_FAILURE() << what << " did not arrive\n" << emulator.lines().join('\n').toStdString();
        return false;
    }
    int missedCycles() const
    {
#if RT9_TEST_JACK
        return watch.xruns();
#else
        return 0;
#endif
    }

    QDeadlineTimer deadline{BoundMs};
#if RT9_TEST_JACK
    JackWatch watch;
#endif
    std::unique_ptr<RtMidiBackend> backend;
    EmulatorProgram emulator;
};

TEST_F(SpeakingFrontEndStart, AKeyboardOnlyUserFindsAProgramAndChangesALayerLevel)
{
    ASSERT_NO_FATAL_FAILURE(userSetUp());
    // As the program starts with the option on its command line.
    App::Launch(App::LaunchOptions::FromArguments({QStringLiteral("rt9-editor"), QStringLiteral("--speaking-front-end")}));
    ASSERT_TRUE(waitUntil([] { return StartUpOrder::Done(StartUpOrder::Step::ShowMain); }))
        << "start-up never showed its windows";
    QIVS* front = QIVS::existing();
    ASSERT_NE(front, nullptr) << "the option opened no front end";
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == front; })) << "the front end is not in front";
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(KMAIN::existing() && KMAIN::existing()->isVisible()) << "the main window stands behind it";
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "nothing inside it has the focus before F5";
    // The keyboard answers the identity request over the saved ports, and
    // tells the program its channels play, whose edit buffer the main window
    // names and says ("1 Init 1") before any key is pressed.
    if (!passes(
            [&] {
                return MIDI_Module::ON_START_Sequence == 404 && CommandModule::Loaded_PN
                    && voice.said.contains(QStringLiteral("1 Init 1"));
            },
            "the keyboard's start-up answers"))
        return;
    heard();

    // F5: the program mode, its first row spoken; the search by name.
    EXPECT_EQ(press(Qt::Key_F5), QStringList{"Select Channel"});
    EXPECT_EQ(QApplication::focusWidget(), front->XList[1]);
    EXPECT_EQ(press(Qt::Key_Down), QStringList{"Select Program"});
    EXPECT_EQ(press(Qt::Key_Tab), QStringList{"By Program Name Search"});
    ASSERT_TRUE(waitUntil([&] { return front->SearC->isVisible() && front->SearC->FindSelected("Warm Pad") >= 0; }));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), front->SearC);

    // The name typed as a user types it; the combo completes it, and the
    // keyboard plays the program found on the current channel, 1025: bank 8,
    // number 1 in it.
    const qsizetype beforeSearch = emulator.taken().size();
    const QStringList found = type(QStringLiteral("warm pad"));
    const QByteArray select1025 = QByteArray::fromHex("f07d0a020020000801f7");
    if (!passes([&] { return emulator.taken().mid(beforeSearch).contains(select1025); }, "the program change to 1025"))
        return;
    QList<QByteArray> selects;
    for (const QByteArray& m : emulator.taken().mid(beforeSearch))
        if (m.size() == 10 && quint8(m[5]) == 0x20)
            selects << m;
    EXPECT_EQ(selects.value(selects.size() - 1), select1025) << "the last program chosen is the one found";
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1025);
    EXPECT_EQ(found.value(found.size() - 1), QStringLiteral("Warm Pad"));

    // Back to column 1 and on to the program's first layer and its level.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), front->XList[1]);
    EXPECT_EQ(downTo(QStringLiteral("Edit Program")), QStringList{"Edit Program"});
    // The layer rows come with the keyboard's summary of the program.
    const auto layerRow = [&] {
        for (int row = 0; row < front->XList[2]->count(); ++row)
            if (front->XList[2]->item(row)->text().startsWith(QLatin1String("Layer 1")))
                return true;
        return false;
    };
    if (!passes(layerRow, "the program's layer summary"))
        return;
    heard();
    press(Qt::Key_Tab);
    downTo(QStringLiteral("Layer 1*"));
    press(Qt::Key_Tab);
    EXPECT_EQ(downTo(QStringLiteral("Edit Layer")), QStringList{"Edit Layer"});
    press(Qt::Key_Tab);
    downTo(QStringLiteral("AMP"));
    const QStringList level = press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), front->ParList);
    ASSERT_EQ(front->ParList->SelectedText(), QStringLiteral("Level"));
    EXPECT_EQ(level.value(level.size() - 1), QStringLiteral("Level 0 dB"))
        << "the parameter list's first row with its value, on focus";
    EXPECT_EQ(front->StatV->text(), QStringLiteral(" :  Program Mode :  Edit Program :  ") + front->XList[2]->SelectedText()
                                        + QStringLiteral(" :  Edit Layer :  AMP"));

    // Into the value list, and one value on.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), front->QIVValL);
    QvSVirPRGCont* armed = New_ProgramModule::QVSACT;
    ASSERT_NE(armed, nullptr);
    const int before = armed->mValue;
    const qsizetype beforeValue = emulator.taken().size();
    const QStringList value = press(Qt::Key_Down);
    EXPECT_NE(armed->mValue, before);
    EXPECT_EQ(value, QStringList{front->QIVValL->SelectedText()}) << "the value chosen is said";
    // Layer 1's level: page 2, segment 11, parameter 1 on channel 1.
    const ControlRuns::Parameter sent{0, 2, 0, 11, 0, 1, armed->mValue};
    const auto arrived = [&] {
        const std::vector<ControlRuns::Parameter> all = ControlRuns::parameters(emulator.taken().mid(beforeValue));
        return std::find(all.begin(), all.end(), sent) != all.end();
    };
    if (!passes(arrived, "the layer's level"))
        return;
    EXPECT_EQ(ControlRuns::parameters(emulator.taken().mid(beforeValue)).size(), 1u) << "one value chosen, one sent";

    const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (!gallery.isEmpty())
        EXPECT_TRUE(front->grab().save(gallery + QStringLiteral("/speaking-front-end-layer-level.png")));
}

} // namespace
