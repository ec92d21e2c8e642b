/*
 * Text reaches the voice at once through the SpeakNow family, or late through Talk, which stores
 * it in SpeakText and starts the shared delay timer. When that timer fires, SpokenWhenDue speaks
 * the text or, during a hold, marks it as due. Settle and DropHold end the hold and release what
 * waited. Both ways end in one check against Texttospeech, which drops repeats.
 */
#include "app/Speech_Module.h"

#include "midi/MidiSetupTimers.h"
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace Speech_Module {

namespace {

// Hands the text to the voice unless speech is off, the text is empty, or it
// was the last text spoken.
void sayUnlessRepeat(const QString& text, void (*voice)(const QString&))
{
    const QString trimmed = text.trimmed();
    if (!SpeechON || trimmed.isEmpty() || trimmed == Texttospeech)
        return;
    // Stored trimmed, so " Pan " straight after "Pan" counts as a repeat. With speech off nothing
    // is remembered.
    Texttospeech = trimmed;
    voice(trimmed);
}

int g_talks = 0;
// The delayed speech came due while held: said once the hold ends.
bool g_dueWhileHeld = false;
std::function<void()> g_settled;

QTimer* settleTimer()
{
    // The application object owns the timer; QPointer turns null when it is deleted. Without an
    // application the result is null, so callers check it.
    static QPointer<QTimer> timer;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [] { Settle(); });
    }
    return timer;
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
    g_dueWhileHeld = false;
    forgetIfLast(text);
    SpeakInstead(text);
}

void SpeakNowAgain(const QString& text)
{
    forgetIfLast(text);
    SpeakNow(text);
}

void SpeakInstead(const QString& text) { sayUnlessRepeat(text, &Speech::speakInstead); }

void Talk(const QString& text)
{
    ++g_talks;
    SpeakText = text;
    // Starting a running timer begins its wait anew, so a quick second text replaces the first.
    if (SpeechON)
        MidiSetupTimers::instance().SpeakTmr.start();
}

void HearPendingAgain() { forgetIfLast(SpeakText); }

bool Pending(const QString& text) { return Waiting() == text; }

void HoldUntilSettled(int ms, std::function<void()> settled)
{
    QTimer* timer = settleTimer();
    if (!timer)
        return;
    g_settled = std::move(settled);
    timer->start(ms);
}

bool Settling()
{
    const QTimer* timer = settleTimer();
    return timer && timer->isActive();
}

void Settle()
{
    if (QTimer* timer = settleTimer())
        timer->stop();
    // Taken first: what it says may hold again.
    const std::function<void()> settled = std::exchange(g_settled, nullptr);
    if (settled)
        settled();
    // When the callback has begun another hold, the waiting text and its due mark stay for that
    // hold's end.
    if (Settling())
        return;
    QTimer& delayed = MidiSetupTimers::instance().SpeakTmr;
    // The exchange comes first so that the mark is cleared even when the timer is also active; the
    // text is then said once.
    if (std::exchange(g_dueWhileHeld, false) || delayed.isActive()) {
        delayed.stop();
        SpeakNow(SpeakText);
    }
}

void DropHold()
{
    if (QTimer* timer = settleTimer())
        timer->stop();
    g_settled = nullptr;
    if (std::exchange(g_dueWhileHeld, false) && SpeechON)
        MidiSetupTimers::instance().SpeakTmr.start();
}

std::optional<QString> Waiting()
{
    if (g_dueWhileHeld || MidiSetupTimers::instance().SpeakTmr.isActive())
        return SpeakText;
    return std::nullopt;
}

int TalkCount() { return g_talks; }

void PutBackWaiting(const std::optional<QString>& waiting)
{
    QTimer& delayed = MidiSetupTimers::instance().SpeakTmr;
    if (!waiting) {
        delayed.stop();
        g_dueWhileHeld = false;
        return;
    }
    SpeakText = *waiting;
    // Where a text is already waiting, only its words are replaced and the running delay is not
    // lengthened.
    if (SpeechON && !g_dueWhileHeld && !delayed.isActive())
        delayed.start();
}

void SpokenWhenDue()
{
    if (Settling()) {
        g_dueWhileHeld = true;
        return;
    }
    SpeakNow(SpeakText);
}

void TalkAgain(const QString& text)
{
    Talk(text);
    HearPendingAgain();
}

QString Filter_Talk(const QString& text)
{
    // The search starts at index 1, so "-5" stays as it is and "-5-3" becomes "-5 minus 3".
    const int minus = text.indexOf(QLatin1Char('-'), 1);
    if (minus < 1)
        return text;
    return text.left(minus) + QStringLiteral(" minus ") + text.mid(minus + 1);
}

} // namespace Speech_Module
