#include "app/ui/SpokenFocus.h"

#include "app/Speech_Module.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// "&Yes" reads "Yes", "R&&B" reads "R&B".
QString withoutShortcutMark(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                plain += text[++i];
            continue;
        }
        plain += text[i];
    }
    return plain;
}

} // namespace

SpokenFocus::SpokenFocus(QWidget& window) : window_(&window) { qApp->installEventFilter(this); }

SpokenFocus::~SpokenFocus() = default;

QString SpokenFocus::SpokenPlace(const QWidget& place)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&place))
        return withoutShortcutMark(button->text());
    if (const auto* field = qobject_cast<const QLineEdit*>(&place)) {
        const QList<QLabel*> labels = place.window()->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->buddy() == &place)
                return withoutShortcutMark(label->text()) + QLatin1Char(' ') + field->text();
        }
        return field->text();
    }
    return QString();
}

QString SpokenFocus::WindowPlace(const QWidget& window)
{
    if (const auto* owner = dynamic_cast<const SpokenPlaceOwner*>(&window)) {
        if (const QString spoken = owner->SpokenPlace(); !spoken.isEmpty())
            return spoken;
    }
    if (const QWidget* focused = window.focusWidget(); focused && focused != &window) {
        if (const QString spoken = SpokenPlace(*focused); !spoken.isEmpty())
            return spoken;
    }
    return window.windowTitle();
}

bool SpokenFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !window_ || !watched->isWidgetType())
        return false;
    auto* place = static_cast<QWidget*>(watched);
    if (!window_->isAncestorOf(place))
        return false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        // Heard also when it repeats the text said last: the key is answered.
        if (const QString spoken = SpokenPlace(*place); !spoken.isEmpty())
            Speech_Module::TalkAgain(spoken);
        break;
    default:
        break;
    }
    return false;
}
