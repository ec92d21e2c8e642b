/*
 * Reduces key presses to one character code and lets that code decide whether the typed text is
 * applied and the pop-up dismissed. The combo box handles keys while it has the focus, the window
 * handles those that reach it instead. Losing the activation hides the window and starts a short
 * timer, which then brings the owner back. The window also watches its parent and closes when that
 * hides.
 */
#include "controls/ui/OneLinePopUp.h"

#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>

QString OneLinePopUp::KeyText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    default: return event->text();
    }
}

int OneLinePopUp::FirstCode(const QString& key)
{
    return key.isEmpty() ? 0 : key.at(0).unicode();
}

OneLineCombo::OneLineCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The completer exists only once the box is editable, so setEditable has to come first.
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

bool OneLineCombo::Event_KeyDown(const QString& key)
{
    const int code = OneLinePopUp::FirstCode(key);
    const bool enter = OneLinePopUp::IsEnter(code);
    if (enter)
        applyTyped();
    if (StandAlone)
        return enter || code == 27;
    // A OneLinePopUpWindow deletes itself on close, but Qt leaves that to the event loop, so the
    // box can still finish this key event. The false result makes keyPressEvent swallow the key
    // itself.
    if (enter || code == 27) {
        if (QWidget* window = ownWindow())
            window->close();
    }
    return false;
}

void OneLineCombo::addRows(const std::vector<QString>& rows)
{
    QStringList texts;
    texts.reserve(qsizetype(rows.size()));
    for (const QString& text : rows)
        texts << text;
    addItems(texts);
}

void OneLineCombo::showInWindow()
{
    if (QWidget* window = ownWindow()) {
        resize(window->width(), height());
        window->show();
        window->activateWindow();
        setFocus();
        clearEditText();
    }
}

void OneLineCombo::keyPressEvent(QKeyEvent* event)
{
    const QString key = OneLinePopUp::KeyText(event);
    if (Event_KeyDown(key))
        return;
    // The window may be closing; Return and Escape have no further use in an
    // editable list that inserts nothing.
    if (OneLinePopUp::IsEnterOrEscape(OneLinePopUp::FirstCode(key))) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

OneLinePopUpWindow::OneLinePopUpWindow()
{
    // Closing deletes the window while hiding keeps it for another use, so no pointer to it may be
    // used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Value"));
    setMinimumSize(10, 18);
    setMaximumSize(32000, 32000);
    resize(292, 20);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &OneLinePopUpWindow::Timer1_Action);
}

void OneLinePopUpWindow::placeCombo(QComboBox& combo)
{
    combo.setGeometry(0, 0, 80, 20);
}

void OneLinePopUpWindow::showWithCombo(QComboBox& combo, int width)
{
    combo.resize(width, combo.height());
    show();
    activateWindow();
    combo.setFocus();
    combo.clearEditText();
}

bool OneLinePopUpWindow::Event_KeyDown(const QString& key)
{
    const int code = OneLinePopUp::FirstCode(key);
    if (!OneLinePopUp::IsEnterOrEscape(code))
        return false;
    // Applied before hiding, while the typed text is still in place. Return and Enter give false,
    // so keyPressEvent passes them on to QWidget; Escape stops here.
    applyTyped();
    hide();
    return code == 27;
}

void OneLinePopUpWindow::Event_Deactivate()
{
    hide();
    Timer1->start();
}

void OneLinePopUpWindow::Timer1_Action()
{
    // The owner is asked for when the timer fires, not when it starts, so a null at that moment
    // simply brings nothing back.
    if (QWidget* back = owner()) {
        back->show();
        back->raise();
        back->activateWindow();
    }
}

void OneLinePopUpWindow::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(OneLinePopUp::KeyText(event)))
        return;
    QWidget::keyPressEvent(event);
}

bool OneLinePopUpWindow::event(QEvent* event)
{
    // The window it belongs to is watched (eventFilter), whichever road made
    // the pop-up that window's.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    // At ParentAboutToChange parentWidget() is still the old parent and here it is the new one, so
    // the filter moves along and never stays on a former parent.
    if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return ViewWindow<QWidget>::event(event);
}

bool OneLinePopUpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A value picked for a window that has gone would reach nothing it shows.
    // Its hiding is the sign: a close reaches this filter before the window
    // decides whether to take it, and one it refuses leaves it standing.
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        close();
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void OneLinePopUpWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The visibility test keeps a window that was hidden on purpose, as after Return, from
    // starting the timer.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Event_Deactivate();
}
