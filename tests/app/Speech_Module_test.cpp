/*
 * Runs the speech calls against a voice that records text instead of speaking. SpeakNow reaches
 * the voice during the call, while Talk leaves its text waiting until SpokenFeedback has said it.
 * The voice pointer, the on switch and the remembered texts are shared state, so the fixture sets
 * them before each test.
 */
#include "app/Speech_Module.h"
#include "platform/Speech.h"
#include "support/SpokenFeedback.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Both ways of speaking go into one list, so a test sees the order of the texts but not which call
// delivered them.
class RecordingVoice : public Speech::Voice {
public:
    void say(const QString& text) override { said << text; }
    void sayAfter(const QString& text) override { said << text; }
    QStringList said;
};

class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Speech::setVoice(&voice);
        Speech_Module::SpeechON = true;
        Speech_Module::Texttospeech.clear();
        Speech_Module::SpeakText.clear();
    }
    // The voice is a member of the fixture, so the pointer must be gone before the fixture is
    // destroyed.
    void TearDown() override { Speech::setVoice(nullptr); }

    RecordingVoice voice;
};

TEST_F(SpeechTest, SpeakNowSkipsAnImmediateRepeatAndBlankText)
{
    Speech_Module::SpeakNow("Cutoff");
    Speech_Module::SpeakNow("Cutoff");
    Speech_Module::SpeakNow("   ");
    Speech_Module::SpeakNow("Resonance");
    // Spoken again because "Resonance" came between, and recorded without its surrounding blanks.
    Speech_Module::SpeakNow(" Cutoff ");
    EXPECT_EQ(voice.said, QStringList({"Cutoff", "Resonance", "Cutoff"}));
    EXPECT_EQ(Speech_Module::Texttospeech, "Cutoff");
}

TEST_F(SpeechTest, SpeechOffIsSilentButTalkStillKeepsItsText)
{
    Speech_Module::SpeechON = false;
    Speech_Module::SpeakNow("Cutoff");
    Speech_Module::Talk("Level 12");
    EXPECT_TRUE(SpokenFeedback::allSaid()) << "nothing waits to be said";
    EXPECT_TRUE(voice.said.isEmpty());
    EXPECT_EQ(Speech_Module::SpeakText, "Level 12");
}

TEST_F(SpeechTest, TalkSpeaksOnlyTheLastOfQuickCalls)
{
    Speech_Module::Talk("one");
    Speech_Module::Talk("two");
    Speech_Module::Talk("three");
    EXPECT_TRUE(voice.said.isEmpty());
    ASSERT_TRUE(SpokenFeedback::waitUntilAllSaid());
    EXPECT_EQ(voice.said, QStringList({"three"}));
}

// A minus at index 0 stays. In "Transpose -12" the minus becomes " minus " beside the blank
// already there, hence two blanks.
TEST(SpeechFilter, MakesTheFirstInnerMinusAudible)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Transpose -12", "Transpose  minus 12"},
        {"-12", "-12"},
        {"1-2-3", "1 minus 2-3"},
        {"Level", "Level"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Speech_Module::Filter_Talk(c.in), QString(c.out)) << c.in;
}

} // namespace
