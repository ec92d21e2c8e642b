// The speech service on the desktop road: the editor runs as a program of
// its own, so a crash shows as its end, and each quit is judged by the
// editor's exit status and the data files it wrote; keys that cut the words
// off, and a service that goes away, hangs or comes back, are heard from the
// sound server or told by the editor.
#include "desktop/ui/DesktopRoad.h"

namespace speech_service_road {

using namespace desktop_road;

// The keys come about as fast as a user who knows where to go gives them,
// each one cutting off the words of the one before.
constexpr int Keys = 200;
constexpr int KeyPauseMs = 40;

// The speech service's socket, where the editor looks for it.
QString speechSocket() { return OwnHome::runtime() + QStringLiteral("/speech-dispatcher/speechd.sock"); }

// The editor's words on the loss of its speech service, with why.
QString lossTold(const char* why)
{
    return QStringLiteral("The editor has stopped speaking: the speech service (speech-dispatcher) %1. "
                          "It goes on without speech until the service answers again.")
        .arg(QString::fromLatin1(why));
}
const QString Back = QStringLiteral("The editor speaks again: the speech service (speech-dispatcher) answers again.");

class SpeechServiceRoad : public DesktopRoad {
protected:
    // Speech on (Ctrl+T), program mode (F5), then rows up and down, each
    // cutting off the words of the one before; the editor is there after
    // every key.
    void keysThatCutSpeech()
    {
        ASSERT_NO_FATAL_FAILURE(speechOn());
        key("F5");
        for (int i = 0; i < Keys; ++i) {
            key(i % 2 ? "Up" : "Down");
            ASSERT_FALSE(editor.waitForFinished(KeyPauseMs))
                << "the editor ended after key " << i + 1 << ": " << output().toStdString();
        }
        QThread::msleep(1500);
        recording.stop();
    }

    // The keys go on, a pause apart, until done (or the bound).
    bool keysUntil(const std::function<bool()>& done, int pauseMs)
    {
        const QDeadlineTimer deadline(BoundMs);
        for (int i = 0; !done(); ++i) {
            if (deadline.hasExpired() || editor.state() != QProcess::Running)
                return false;
            key(i % 2 ? "Up" : "Down");
            editor.waitForFinished(pauseMs);
        }
        return true;
    }

    // The menu's quit (Ctrl+Q), its question answered Yes, and the
    // editor's clean end.
    void quitByMenu()
    {
        key("ctrl+q");
        ASSERT_TRUE(waitUntil([&] { return focusedWindowId() != frontEnd || editor.state() != QProcess::Running; }))
            << "no exit question";
        key("alt+y");
        expectCleanEnd();
    }

    // Speech on in program mode, and heard: the service that speaks.
    void speaking(pid_t& service)
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        listen();
        key("ctrl+t");
        key("F5");
        ASSERT_TRUE(waitUntil([&] { return heardSamples() > 0; }))
            << "nothing was heard from the speech service: " << unheard();
        service = speechService();
        // Never 0, which would signal the test's own process group.
        ASSERT_GT(service, 0) << "the speech service runs, but not where the editor starts it";
    }

    // The loss, told: a box is up and its words are on standard error.
    void expectLossTold(const char* why)
    {
        ASSERT_TRUE(waitUntil([&] { return focusedWindowId() != frontEnd; }))
            << "no box told the loss: " << output().toStdString();
        ASSERT_TRUE(waitUntil([&] { return output().contains(lossTold(why)); }))
            << "in front: \"" << focusedWindow().toStdString() << "\"; written: " << output().toStdString();
    }
};

TEST_F(SpeechServiceRoad, KeysThatCutSpeechThenTheMenuQuitEndTheEditorWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(keysThatCutSpeech());
    // Half a second of the sink's samples carry the words.
    EXPECT_GT(heardSamples(), Rate / 2) << "nothing was heard from the speech service: " << unheard();
    ASSERT_NO_FATAL_FAILURE(quitByMenu());
}

TEST_F(SpeechServiceRoad, KeysThatCutSpeechThenTheSystemsQuitEndTheEditorWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(keysThatCutSpeech());
    EXPECT_GT(heardSamples(), Rate / 2) << "nothing was heard from the speech service: " << unheard();
    editor.terminate();
    expectCleanEnd();
}

TEST_F(SpeechServiceRoad, AServiceThatGoesAwayIsToldOnceAndTheEditorGoesOnSilent)
{
    pid_t service = 0;
    ASSERT_NO_FATAL_FAILURE(speaking(service));
    ::kill(service, SIGKILL);
    // The keys go on; the service's loss is told in a message, which the
    // keys after it find up, and on standard error as it comes.
    for (int i = 0; i < 20; ++i) {
        key(i % 2 ? "Up" : "Down");
        ASSERT_FALSE(editor.waitForFinished(KeyPauseMs)) << "the editor ended after key " << i + 1;
    }
    ASSERT_NO_FATAL_FAILURE(expectLossTold("went away"));
    // The system's quit closes the message unanswered; its words are not
    // written a second time.
    editor.terminate();
    expectCleanEnd();
    EXPECT_EQ(output().count(lossTold("went away")), 1) << output().toStdString();
}

TEST_F(SpeechServiceRoad, AServiceThatStopsAnsweringWhileKeysComeASecondApartIsToldWithinItsWait)
{
    pid_t service = 0;
    ASSERT_NO_FATAL_FAILURE(speaking(service));
    // Hung, as a service whose sound server hangs is: it answers nothing.
    ::kill(service, SIGSTOP);
    // A key a second: none of them puts off the 5 s wait; a wait that each
    // key began again would never end while the keys come.
    int keys = 0;
    for (; focusedWindowId() == frontEnd && keys < 20; ++keys) {
        key(keys % 2 ? "Up" : "Down");
        ASSERT_FALSE(editor.waitForFinished(1000)) << "the editor ended after key " << keys + 1;
    }
    const bool boxUp = focusedWindowId() != frontEnd;
    ::kill(service, SIGKILL);
    ASSERT_TRUE(boxUp) << "no box after " << keys << " keys a second apart";
    ASSERT_NO_FATAL_FAILURE(expectLossTold("did not answer within 5 seconds"));
    editor.terminate();
    expectCleanEnd();
}

TEST_F(SpeechServiceRoad, AServiceStartedAgainAfterItsLossIsHeardAgain)
{
    pid_t service = 0;
    ASSERT_NO_FATAL_FAILURE(speaking(service));
    ::kill(service, SIGKILL);
    ASSERT_NO_FATAL_FAILURE(expectLossTold("went away"));

    // Started again, as a session or a change of its settings restarts it.
    Server restarted;
    restarted.start(QStringLiteral("speech-dispatcher"),
                    {"--spawn", "--communication-method", "unix_socket", "--socket-path", speechSocket()}, environment);
    ASSERT_TRUE(waitUntil([] { return speechService() != 0; })) << "the speech service did not start again";

    // The box answered, the keys are heard again, once more than a moment
    // after the loss; the return is on standard error, once.
    recording.stop();
    QFile::remove(folder.path() + QStringLiteral("/heard.raw"));
    listen();
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return focusedWindowId() == frontEnd; })) << "the box did not close";
    EXPECT_TRUE(keysUntil([&] { return heardSamples() > Rate / 2 && output().contains(Back); }, 500))
        << "speech did not come back: " << output().toStdString();
    ASSERT_NO_FATAL_FAILURE(quitByMenu());
    EXPECT_EQ(output().count(lossTold("went away")), 1) << output().toStdString();
    EXPECT_EQ(output().count(Back), 1) << output().toStdString();
}

} // namespace speech_service_road
