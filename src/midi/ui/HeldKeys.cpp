#include "midi/ui/HeldKeys.h"

#include "midi/MidiSetupTimers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// The character a key types, letters in lower case (with Shift held the
// same key is still down); -1 for a key that types nothing.
int typedCode(const QKeyEvent& event)
{
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return 'a' + (event.key() - Qt::Key_A);
    const QString text = event.text();
    return text.isEmpty() ? -1 : int(text.at(0).toLower().unicode());
}

class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            MidiSetupTimers::instance().KeyPressed(typedCode(*static_cast<QKeyEvent*>(event)));
        else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key held long repeats as release and press pairs: it is
            // still down.
            if (!key->isAutoRepeat())
                MidiSetupTimers::instance().KeyReleased(typedCode(*key));
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<KeyFilter>& filter()
{
    static QPointer<KeyFilter> installed;
    return installed;
}

} // namespace

namespace HeldKeys {

void Install()
{
    if (filter())
        return;
    filter() = new KeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter());
    // A key held while another application comes to the front, or while the
    // editor is minimised, is released where this filter cannot see it: its
    // note would sound on. Losing the keyboard counts as releasing every key.
    // Focus passing between two of the editor's own windows can leave none
    // focused for a moment; only a focus still gone once the events of that
    // moment are through is a loss.
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui)
        return;
    QObject::connect(gui, &QGuiApplication::applicationStateChanged, filter(), [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            MidiSetupTimers::instance().ReleaseAllKeys();
    });
    QObject::connect(gui, &QGuiApplication::focusWindowChanged, filter(), [](QWindow* focused) {
        if (focused)
            return;
        QTimer::singleShot(0, filter(), [] {
            if (!QGuiApplication::focusWindow())
                MidiSetupTimers::instance().ReleaseAllKeys();
        });
    });
}

bool Installed()
{
    return !filter().isNull();
}

} // namespace HeldKeys
