/*
 * Works from a guarded snapshot of the application's top-level widgets, so that closing or
 * deleting one window leaves no dangling pointer to another.
 */
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace TopLevelWindows {

namespace {

// The top-level widgets now, each watched, since taking one down may take
// others with it.
QList<QPointer<QWidget>> watchedWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    return windows;
}

} // namespace

void CloseEach(const std::function<bool(const QWidget&)>& which)
{
    for (const QPointer<QWidget>& window : watchedWindows()) {
        if (window && (!which || which(*window)))
            window->close();
    }
}

// Delivers pending deferred deletes at once, without waiting for an event loop.
void DropClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void DeleteOwnerless()
{
    QList<QPointer<QWidget>> ownerless;
    for (const QPointer<QWidget>& window : watchedWindows()) {
        // Nothing is deleted during this pass, so no pointer is null yet; in the loop below,
        // deleting a null one does nothing.
        if (!window->parentWidget())
            ownerless << window;
    }
    for (const QPointer<QWidget>& window : ownerless)
        delete window.data();
}

} // namespace TopLevelWindows
