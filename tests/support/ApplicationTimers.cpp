/*
 * Stops timers beneath the application object after a test.
 */
#include "support/ApplicationTimers.h"

#include <QCoreApplication>
#include <QTimer>

void StopApplicationTimers::OnTestEnd(const ::testing::TestInfo&)
{
    // Null when no application exists; the search includes nested children.
    if (QCoreApplication* application = QCoreApplication::instance())
        for (QTimer* timer : application->findChildren<QTimer*>())
            timer->stop();
}
