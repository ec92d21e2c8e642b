#pragma once

#include "app/Speech_Module.h"
#include "midi/MidiSetupTimers.h"

#include <QString>

// The front end answers every key with words, also when they are the words
// heard just before (the same mode key twice, a Tab that stays where it is):
// speech otherwise leaves out a text equal to the one it spoke last, and the
// key would sound dead.
namespace QivSpeech {

// The text waiting to be spoken is heard even when it repeats the text
// spoken last. Nothing else changes: a text that differs from the last one
// is heard anyway, and what was spoken last is remembered as before.
inline void HearPendingAgain()
{
    if (Speech_Module::SpeakText.trimmed() == Speech_Module::Texttospeech)
        Speech_Module::Texttospeech.clear();
}

// Whether text was handed to speech and waits to be said: a later text
// would take its place unheard.
inline bool Pending(const QString& text)
{
    return MidiSetupTimers::instance().SpeakTmr.isActive() && Speech_Module::SpeakText == text;
}

// text handed to speech, heard even when it repeats the text spoken last.
inline void Answer(const QString& text)
{
    Speech_Module::Talk(text);
    HearPendingAgain();
}

} // namespace QivSpeech
