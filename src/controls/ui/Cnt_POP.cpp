#include "controls/ui/Cnt_POP.h"

#include "app/Speech_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "program/New_ProgramModule.h"

#include <QCompleter>
#include <QCursor>
#include <QKeyEvent>

namespace {

// The key text of a key event as the handlers read it: Return 13, Enter 3,
// Escape 27, otherwise the typed text.
QString keyText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    default: return event->text();
    }
}

int firstByte(const QString& key)
{
    return key.isEmpty() ? 0 : key.at(0).unicode();
}

} // namespace

Cnt_Combo::Cnt_Combo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QComboBox::editTextChanged, this, &Cnt_Combo::Event_TextChanged);
}

bool Cnt_Combo::Set_Me(QvSVirPRGCont& control, int channel, int layer, int /*currentValue*/)
{
    BlockMe = true;
    clear();
    const bool built = BuildFor(control, channel, layer);
    BlockMe = true;
    if (built) {
        QStringList rows;
        rows.reserve(Rows());
        for (const QString& text : Capt)
            rows << text;
        addItems(rows);
    }
    setCurrentIndex(-1);
    clearEditText();
    BlockMe = false;
    if (built && !StandAlone) {
        if (auto* window = Cnt_POP::existing(); window && window->Combo == this) {
            resize(window->width(), height());
            window->show();
            window->activateWindow();
            setFocus();
            clearEditText();
        }
    }
    return built;
}

bool Cnt_Combo::Event_KeyDown(const QString& key)
{
    const int code = firstByte(key);
    const bool enter = code == 13 || code == 3;
    if (StandAlone) {
        if (enter)
            ChangeValue(currentText());
        return enter || code == 27;
    }
    if (enter)
        ChangeValue(currentText());
    if (enter || code == 27) {
        if (auto* window = Cnt_POP::existing(); window && window->Combo == this)
            window->close();
    }
    return false;
}

void Cnt_Combo::Event_TextChanged(const QString& text)
{
    if (text.isEmpty() || BlockMe)
        return;
    ChangeValue(text);
    Speech_Module::Talk(text);
}

void Cnt_Combo::keyPressEvent(QKeyEvent* event)
{
    const QString key = keyText(event);
    const int code = firstByte(key);
    if (Event_KeyDown(key))
        return;
    // The window may be closing; Return and Escape have no further use in an
    // editable list that inserts nothing.
    if (code == 13 || code == 3 || code == 27) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

Cnt_POP::Cnt_POP()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Value"));
    setMinimumSize(10, 18);
    setMaximumSize(32000, 32000);
    resize(292, 20);
    Combo = new Cnt_Combo(this);
    Combo->setGeometry(0, 0, 80, 20);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Cnt_POP::Timer1_Action);
}

void Cnt_POP::Show_Me(QvSVirPRGCont& control, int channel, int layer, int currentValue, int left, int top, int width)
{
    if (!Combo->Set_Me(control, channel, layer, currentValue))
        return;
    setGeometry(left, top, width, height());
    Combo->resize(width, Combo->height());
    show();
    activateWindow();
    Combo->setFocus();
    Combo->clearEditText();
}

void Cnt_POP::OpenAtMouse(QvSVirPRGCont& control, int channel, int layer)
{
    const QPoint at = QCursor::pos();
    instance().Show_Me(control, channel, layer, control.mValue, at.x(), at.y(), control.PopUpWidth());
}

bool Cnt_POP::Event_KeyDown(const QString& key)
{
    const int code = firstByte(key);
    if (code != 13 && code != 3 && code != 27)
        return false;
    Combo->ChangeValue(Combo->currentText());
    hide();
    return code == 27;
}

void Cnt_POP::Event_Deactivate()
{
    hide();
    Timer1->start();
}

void Cnt_POP::Timer1_Action()
{
    if (auto* owner = qobject_cast<QWidget*>(New_ProgramModule::Cur_Form.data())) {
        owner->show();
        owner->raise();
        owner->activateWindow();
    }
}

void Cnt_POP::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(keyText(event)))
        return;
    QWidget::keyPressEvent(event);
}

void Cnt_POP::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Event_Deactivate();
}
