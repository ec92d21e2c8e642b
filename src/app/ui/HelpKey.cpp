#include "app/ui/HelpKey.h"

#include "app/ui/App.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// A key press reaches this filter only when no shortcut of the active
// window took it: where a bar carries the item, its shortcut runs instead.
class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat()) {
                App::Dispatch(QStringLiteral("HelpHelpOnLine"));
                return true;
            }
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

namespace HelpKey {

void Install()
{
    if (filter())
        return;
    filter() = new KeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter());
}

bool Installed() { return !filter().isNull(); }

} // namespace HelpKey
