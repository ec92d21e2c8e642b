#include "app/Speech_Module.h"

#include "midi/MidiSetupTimers.h"
#include "platform/Speech.h"

namespace Speech_Module {

namespace {

// Hands the text to the voice unless speech is off, the text is empty, or it
// was the last text spoken.
void sayUnlessRepeat(const QString& text, void (*voice)(const QString&))
{
    const QString trimmed = text.trimmed();
    if (!SpeechON || trimmed.isEmpty() || trimmed == Texttospeech)
        return;
    Texttospeech = trimmed;
    voice(trimmed);
}

// Lets text be heard once more though it was the last text spoken.
void forgetIfLast(const QString& text)
{
    if (text.trimmed() == Texttospeech)
        Texttospeech.clear();
}

} // namespace

void SpeakNow(const QString& text) { sayUnlessRepeat(text, &Speech::speak); }

void SpeakNowAlone(const QString& text)
{
    MidiSetupTimers::instance().SpeakTmr.stop();
    SpeakNow(text);
}

void SpeakNowAgain(const QString& text)
{
    forgetIfLast(text);
    SpeakNow(text);
}

void SpeakInstead(const QString& text) { sayUnlessRepeat(text, &Speech::speakInstead); }

void Talk(const QString& text)
{
    SpeakText = text;
    if (SpeechON)
        MidiSetupTimers::instance().SpeakTmr.start();
}

void HearPendingAgain() { forgetIfLast(SpeakText); }

bool Pending(const QString& text) { return MidiSetupTimers::instance().SpeakTmr.isActive() && SpeakText == text; }

void TalkAgain(const QString& text)
{
    Talk(text);
    HearPendingAgain();
}

QString Filter_Talk(const QString& text)
{
    const int minus = text.indexOf(QLatin1Char('-'), 1);
    if (minus < 1)
        return text;
    return text.left(minus) + QStringLiteral(" minus ") + text.mid(minus + 1);
}

} // namespace Speech_Module
