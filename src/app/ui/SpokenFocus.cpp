#include "app/ui/SpokenFocus.h"

#include "app/Speech_Module.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

QString SpokenFocus::WithoutShortcutMark(const QString& text)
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

namespace {

// The text of the label that names the place (its buddy), without the
// shortcut mark; empty where none does.
QString labelOf(const QWidget& place)
{
    const QList<QLabel*> labels = place.window()->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->buddy() == &place)
            return SpokenFocus::WithoutShortcutMark(label->text());
    }
    return QString();
}

// A name, a blank and what the place holds; either alone where the other is
// empty.
QString namedHolding(const QString& name, const QString& holding)
{
    if (name.isEmpty() || holding.isEmpty())
        return name + holding;
    return name + QLatin1Char(' ') + holding;
}

} // namespace

SpokenFocus::SpokenFocus(QWidget& window) : window_(&window) { qApp->installEventFilter(this); }

SpokenFocus::~SpokenFocus() = default;

QString SpokenFocus::SpokenPlace(const QWidget& place)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&place)) {
        // A button that shows a picture alone is read by its name, or by the
        // tip a pointer over it shows.
        QString text = WithoutShortcutMark(button->text());
        if (text.isEmpty())
            text = place.accessibleName().isEmpty() ? place.toolTip() : place.accessibleName();
        // A switch says whether it is on: Space changes it.
        return button->isCheckable() ? text + CheckedWords(button->isChecked()) : text;
    }
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(&place))
        return namedHolding(labelOf(place), QString::number(slider->value()));
    if (const auto* tabs = qobject_cast<const QTabBar*>(&place))
        return tabs->currentIndex() < 0 ? QString() : WithoutShortcutMark(tabs->tabText(tabs->currentIndex())) + QStringLiteral(" tab");
    if (const auto* field = qobject_cast<const QLineEdit*>(&place)) {
        // What the field's text stands for, where the window says it
        // (a destination number's name): "Destination: 1029 Test Prog".
        const QString standsFor = place.accessibleDescription();
        return namedHolding(namedHolding(labelOf(place), field->text()), standsFor);
    }
    if (const auto* pane = qobject_cast<const QPlainTextEdit*>(&place))
        return namedHolding(labelOf(place), pane->toPlainText());
    if (const auto* box = qobject_cast<const QComboBox*>(&place))
        return namedHolding(labelOf(place), box->currentText());
    if (const auto* list = qobject_cast<const QAbstractItemView*>(&place)) {
        const QString name = labelOf(place);
        return namedHolding(name.isEmpty() ? place.accessibleName() : name, RowWords(*list));
    }
    return QString();
}

QString SpokenFocus::CheckedWords(bool checked)
{
    return checked ? QStringLiteral(", checked") : QStringLiteral(", not checked");
}

QString SpokenFocus::RowWords(const QAbstractItemView& list)
{
    const QModelIndex on = list.currentIndex();
    if (!on.isValid())
        return QString();
    // A row of a list of several columns (a port's number and name, an
    // arrangement's object with its numbers and send tick) is said whole; a
    // file dialog's says its name alone.
    if (!qobject_cast<const QTreeWidget*>(&list) && !qobject_cast<const QTableView*>(&list))
        return on.data(Qt::DisplayRole).toString();
    const QAbstractItemModel* model = on.model();
    QStringList cells;
    // A tick of a column without words (a send tick) follows what the row
    // says: the row is named first.
    QString ticks;
    for (int column = 0; column < model->columnCount(on.parent()); ++column) {
        const QModelIndex cell = on.siblingAtColumn(column);
        QString words = cell.data(Qt::DisplayRole).toString().trimmed();
        if (const QVariant tick = cell.data(Qt::CheckStateRole); tick.isValid()) {
            if (words.isEmpty()) {
                ticks += CheckedWords(tick.toInt() == Qt::Checked);
                continue;
            }
            words += CheckedWords(tick.toInt() == Qt::Checked);
        }
        if (!words.isEmpty())
            cells << words;
    }
    return cells.join(QLatin1Char(' ')) + ticks;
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
    // A window closing hands its focus on as it goes: nothing is reached.
    if (!window_->isAncestorOf(place) || !window_->isVisible())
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
