// The watches over requests the keyboard may leave unanswered, and the one
// rule every wait for an answer follows when its time limit passes: a
// keyboard heard from during the period is still answering what it was
// asked before, in turn, and is given another period, at most
// AnswerWatch::MostExtraWaits in a row; a silent one is told of at once.
#include "app/Speech_Module.h"
#include "device/AnswerWatch.h"
#include "device/FIFOClass.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace answer_watch {
namespace {

// What the keyboard sends during one period: nothing, or messages that are
// not the answer.
void keyboardSends(int messages) { FIFOClass::KeyboardMessages += messages; }

// Runs the event loop until the condition holds or the time is over.
template <class F>
bool runUntil(F condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return condition();
}

TEST(AnswerWatch, AKeyboardHeardFromIsGivenAnotherPeriodAtMostSoManyTimesInARow)
{
    constexpr int Most = AnswerWatch::MostExtraWaits;
    const struct {
        const char* name;
        std::vector<int> heard;     // messages heard in each period, in turn
        std::vector<bool> waits;    // whether each period's end waits once more
    } rows[] = {
        {"silent", {0}, {false}},
        {"one message, then silent", {1, 0}, {true, false}},
        {"many messages in one period, then silent", {5, 0}, {true, false}},
        {"heard in every period", std::vector<int>(Most + 2, 1),
         [] {
             std::vector<bool> w(Most, true);
             w.push_back(false);
             w.push_back(false);
             return w;
         }()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AnswerWatch::Hearing hearing;
        hearing.Begin();
        std::vector<bool> waits;
        for (const int heard : row.heard) {
            keyboardSends(heard);
            waits.push_back(hearing.WaitAgain());
        }
        EXPECT_EQ(waits, row.waits);
    }

    // A wait that begins afresh (an answer moved the reception on) has all
    // its extra periods again, and messages heard before it began count for
    // none of them.
    AnswerWatch::Hearing hearing;
    hearing.Begin();
    for (int i = 0; i < Most; ++i) {
        keyboardSends(1);
        ASSERT_TRUE(hearing.WaitAgain());
    }
    keyboardSends(1);
    hearing.Begin();
    EXPECT_FALSE(hearing.WaitAgain()) << "heard before the wait began";
    hearing.Begin();
    keyboardSends(1);
    EXPECT_TRUE(hearing.WaitAgain());
}

// The keyboard's side of a watched request, period by period: 'a' its
// answer comes, 'm' a message comes that is not the answer, '-' nothing. The
// watch looks at its answer count as the request goes and at the end of
// every period; what the keyboard does in the next period comes once the
// watch has done with that look.
class ScriptedKeyboard {
public:
    explicit ScriptedKeyboard(QByteArray script) : script_(std::move(script)) {}

    int count()
    {
        if (looks_ < script_.size()) {
            const char next = script_[looks_];
            QTimer::singleShot(0, [this, next] {
                if (next == 'a')
                    ++answers_;
                else if (next == 'm')
                    keyboardSends(1);
            });
        }
        ++looks_;
        return answers_;
    }
    // The answer has come and the watch has looked at it: it waits no more.
    bool seenAnswered() const
    {
        const qsizetype answer = script_.indexOf('a');
        return answer >= 0 && looks_ > answer + 1;
    }

private:
    QByteArray script_;
    int answers_ = 0;
    qsizetype looks_ = 0;
};

class AnswerWatches : public ::testing::Test {
protected:
    AnswerWatches() : saved_(FIFOClass::AnswerTimeoutMs) { FIFOClass::AnswerTimeoutMs = 5; }
    ~AnswerWatches() override
    {
        AnswerWatch::DropAll();
        FIFOClass::AnswerTimeoutMs = saved_;
    }

    ScriptedDialogs dialogs;

private:
    int saved_;
};

TEST_F(AnswerWatches, EachWaitIsLengthenedWhileTheKeyboardIsHeardFromAndOnlyWhatStaysUnansweredIsTold)
{
    const QByteArray busy(AnswerWatch::MostExtraWaits, 'm');  // every extra period heard from
    const QString told = QStringLiteral("The keyboard did not answer the request for the zone summary.");
    const struct {
        const char* name;
        bool fetch;          // AskAgainThenTell, or TellIfCountStays
        QByteArray script;   // the keyboard, period by period
        bool toldOf;
        int asks;            // a fetch: how many times it was asked for
    } rows[] = {
        {"silent", false, "-", true, 0},
        {"silent for a period, then answering", false, "-a", true, 0},
        {"busy for a period, then answering", false, "ma", false, 0},
        {"busy, answering in the last period waited", false, busy + "a", false, 0},
        {"busy one period longer than waited", false, busy + "ma", true, 0},
        {"sending on and on", false, QByteArray(100, 'm'), true, 0},
        {"fetch, silent", true, "-", true, 2},
        {"fetch, silent for a period, answering the second asking", true, "-a", false, 2},
        {"fetch, silent for two periods", true, "--a", true, 2},
        {"fetch, busy for a period, then answering: not asked again", true, "ma", false, 1},
        {"fetch, busy as long as waited: asked again, then answering", true, busy + "ma", false, 2},
        {"fetch, busy as long as both waits", true, busy + "m" + busy + "ma", true, 2},
        {"fetch, sending on and on", true, QByteArray(100, 'm'), true, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.messages.clear();
        Speech_Module::SpeakText.clear();
        ScriptedKeyboard keyboard(row.script);
        int asks = 0;
        AnswerWatch::FetchWatch fetch;
        int latest = 0;
        if (row.fetch)
            AnswerWatch::AskAgainThenTell(
                fetch, [&] { ++asks; }, [&] { return keyboard.count(); }, [] { return true; }, told);
        else
            AnswerWatch::TellIfCountStays(latest, [&] { return keyboard.count(); }, told);
        ASSERT_TRUE(runUntil([&] { return !dialogs.messages.isEmpty() || keyboard.seenAnswered(); }, 10000));
        // Nothing more comes of the watch.
        runUntil([] { return false; }, 5 * FIFOClass::AnswerTimeoutMs);
        EXPECT_EQ(dialogs.messages, row.toldOf ? QStringList{told} : QStringList{});
        EXPECT_EQ(Speech_Module::SpeakText, row.toldOf ? told : QString());
        if (row.fetch)
            EXPECT_EQ(asks, row.asks);
        // The watch's own counters end with the row.
        AnswerWatch::DropAll();
    }
}

} // namespace
} // namespace answer_watch
