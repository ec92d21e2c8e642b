#pragma once

#include "support/ScriptedSeams.h"

#include "app/Speech_Module.h"
#include "midi/MidiSetupTimers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <limits>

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

    // What the voice says once the deferred speech is due (and the windows'
    // activation has settled).
    static void speakPending()
    {
        if (Speech_Module::Settling())
            Speech_Module::Settle();
        MidiSetupTimers& timers = MidiSetupTimers::instance();
        if (!timers.SpeakTmr.isActive())
            return;
        timers.SpeakTmr.stop();
        timers.SpeakTmr_Action();
    }

    // Nothing waits to be said: the deferred speech, if any, has been said
    // by its own timer, as someone working by ear hears it.
    static bool allSaid() { return !MidiSetupTimers::instance().SpeakTmr.isActive() && !Speech_Module::Settling(); }
    // Lets the deferred speech be said by its own timer, however long a busy
    // machine takes to run it; false if it is still waiting after a
    // generous deadline.
    static bool waitUntilAllSaid()
    {
        const QDeadlineTimer deadline(5000);
        while (!allSaid() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return allSaid();
    }

    // While it lives, the deferred speech waits for the test to let it out
    // (speakPending), however long what a key set off takes to play out
    // meanwhile: the words come in the order a quick machine says them, the
    // keyboard's answers before the speech's own timer is due.
    class HeldBack {
    public:
        HeldBack() : interval_(timer().interval()) { timer().setInterval(std::numeric_limits<int>::max()); }
        ~HeldBack() { timer().setInterval(interval_); }
        HeldBack(const HeldBack&) = delete;
        HeldBack& operator=(const HeldBack&) = delete;

    private:
        static QTimer& timer() { return MidiSetupTimers::instance().SpeakTmr; }
        int interval_;
    };

    RecordingVoice voice;

private:
    bool saved_;
};
