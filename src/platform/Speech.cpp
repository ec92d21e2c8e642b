#include "platform/Speech.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace {

class Silent final : public Speech::Voice {
public:
    void say(const QString&) override {}
    void sayAfter(const QString&) override {}
};

Silent g_silent;
Speech::Voice* g_voice = &g_silent;

// Watches the whole application for the user's keys, clicks, wheel turns and
// drags, so that a text can tell whether it is the first answer to a new
// one. One key reaches
// the application as several events (the shortcut check before it, the key
// handed on to each parent that leaves it): they count once, up to the
// key's release or, for a key held down or a wheel turn that has no release
// of its own, up to the event loop's next round.
class InputWatch final : public QObject {
public:
    explicit InputWatch(QObject* parent) : QObject(parent) {}

    // Whether no text has been said since the latest new input; asking
    // answers it.
    bool takeNewInput()
    {
        const bool fresh = newInput_;
        newInput_ = false;
        return fresh;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            buttonHeld_ = true;
            [[fallthrough]];
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::Wheel:
            if (!inInput_) {
                inInput_ = true;
                newInput_ = true;
                endAtNextRound();
            }
            break;
        case QEvent::MouseMove:
            // A knob or slider dragged: what it says now cuts off the value
            // it said a moment ago. A pointer merely passing over says
            // nothing new.
            if (buttonHeld_)
                newInput_ = true;
            break;
        case QEvent::MouseButtonRelease:
            buttonHeld_ = false;
            inInput_ = false;
            break;
        case QEvent::KeyRelease:
            inInput_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void endAtNextRound()
    {
        QMetaObject::invokeMethod(this, [this] { inInput_ = false; }, Qt::QueuedConnection);
    }

    // Until a text is said, the first text answers a new input: nothing of
    // an earlier one can be waiting.
    bool newInput_ = true;
    bool inInput_ = false;
    bool buttonHeld_ = false;
};

QPointer<InputWatch> g_watch;

InputWatch* watch()
{
    if (!g_watch) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            g_watch = new InputWatch(app);
            app->installEventFilter(g_watch);
        }
    }
    return g_watch;
}

} // namespace

namespace Speech {

Voice& voice() { return *g_voice; }

void setVoice(Voice* voice)
{
    g_voice = voice ? voice : &g_silent;
    watch();
}

void speak(const QString& text)
{
    InputWatch* inputs = watch();
    if (!inputs || inputs->takeNewInput())
        g_voice->say(text);
    else
        g_voice->sayAfter(text);
}

void speakInstead(const QString& text)
{
    watch();
    g_voice->say(text);
}

} // namespace Speech
