/*
 * Gathers the matching windows first and closes them afterwards, through guarded pointers, because
 * closing one window may delete another that is still waiting.
 */
#include "main/ui/EditorCleanUp.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace EditorCleanUp {

void CloseWindowsNamed(const QString& name)
{
    QList<QPointer<QWidget>> matches;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            matches << window;
    }
    for (const QPointer<QWidget>& window : matches) {
        if (window)
            window->close();
    }
}

} // namespace EditorCleanUp
