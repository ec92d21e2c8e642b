#include "app/Speech_Module.h"

#include "midi/MidiSetupTimers.h"
#include "platform/Speech.h"

namespace Speech_Module {

void SpeakNow(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!SpeechON)
        return;
    if (trimmed.isEmpty() || trimmed == Texttospeech)
        return;
    Texttospeech = trimmed;
    Speech::speak(trimmed);
}

void SpeakNowAlone(const QString& text)
{
    MidiSetupTimers::instance().SpeakTmr.stop();
    SpeakNow(text);
}

void SpeakInstead(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!SpeechON || trimmed.isEmpty() || trimmed == Texttospeech)
        return;
    Texttospeech = trimmed;
    Speech::speakInstead(trimmed);
}

void Talk(const QString& text)
{
    SpeakText = text;
    if (SpeechON)
        MidiSetupTimers::instance().SpeakTmr.start();
}

void HearPendingAgain()
{
    if (SpeakText.trimmed() == Texttospeech)
        Texttospeech.clear();
}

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
