/*
 * Turns Qt key presses into short texts and routes them by kind of window. The key functions that
 * take a text look only at its first character, so arrows are recognised only in a text from
 * KeyText: Qt itself gives them none. The event overload of Win_Key_Down does that translation
 * itself, then hands over to the overload taking a close callback.
 */
#include "main/ui/WindowKeys.h"

#include "main/Win_Manage_Module.h"
#include "performance/Key_Piano_Module.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace Win_Manage_Module {

QString KeyText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Return:
        return QString(QChar(13));
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_W:
        // With Command held the typed text is a control character or nothing.
        if (event.modifiers() & Qt::ControlModifier)
            return QStringLiteral("w");
        return event.text();
    default:
        return event.text();
    }
}

int ArrowStep(const QString& key)
{
    // An empty text counts as 0, so at(0) is not reached without a character. Key_Down arrives as
    // 31 and gives +1.
    switch (key.isEmpty() ? 0 : key.at(0).unicode()) {
    case 28:
    case 30:
        return -1;
    case 29:
    case 31:
        return +1;
    default:
        return 0;
    }
}

bool Win_Key_Down(QWidget* window, int a, int b, const QKeyEvent& event)
{
    // On macOS Qt reports Command as the control modifier.
    const bool command = event.modifiers() & Qt::ControlModifier;
    // The guarded pointer turns null once the widget is destroyed, so a late call of close does
    // nothing.
    QPointer<QWidget> target = window;
    auto close = [target] {
        if (target)
            target->close();
    };
    return Win_Key_Down(close, a, b, KeyText(event), command);
}

bool ChooserKey_Down(QWidget* window, const QString& key)
{
    switch (key.isEmpty() ? 0 : key.at(0).unicode()) {
    case 0:
        return false;
    case 27:
        window->close();
        return true;
    case 28:
    case 29:
    case 30:
    case 31:
        return false;
    default:
        Key_Piano_Module::PlayNoteON(key);
        return true;
    }
}

bool PanelKey_Down(QWidget* window, const QString& key)
{
    // Unlike in ChooserKey_Down, arrows and empty texts reach the piano too.
    if (!key.isEmpty() && key.at(0).unicode() == 27)
        window->close();
    else
        Key_Piano_Module::PlayNoteON(key);
    return false;
}

} // namespace Win_Manage_Module
