#pragma once

#include "support/ScriptedSeams.h"

#include "app/Speech_Module.h"
#include "midi/MidiSetupTimers.h"

// Speech switched on for a test, with nothing said last, a voice that records
// what is said, and the deferred speech said when the test asks for it
// instead of when its timer fires. All put back when the object goes.
class SpokenFeedback {
public:
    SpokenFeedback()
        : saved_(Speech_Module::SpeechON)
    {
        Speech_Module::SpeechON = true;
        Speech_Module::Texttospeech.clear();
    }
    ~SpokenFeedback()
    {
        MidiSetupTimers::instance().SpeakTmr.stop();
        Speech_Module::SpeechON = saved_;
    }
    SpokenFeedback(const SpokenFeedback&) = delete;
    SpokenFeedback& operator=(const SpokenFeedback&) = delete;

    // What the voice says once the deferred speech is due.
    static void speakPending()
    {
        MidiSetupTimers& timers = MidiSetupTimers::instance();
        if (!timers.SpeakTmr.isActive())
            return;
        timers.SpeakTmr.stop();
        timers.SpeakTmr_Action();
    }

    RecordingVoice voice;

private:
    bool saved_;
};
