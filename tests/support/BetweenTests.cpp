#include "support/BetweenTests.h"

#include "controls/QvSVirPRGCont.h"
#include "device/ClockWin.h"
#include "device/NRPN_Module.h"
#include "performance/Key_Piano_Module.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

void BetweenTests::OnTestStart(const ::testing::TestInfo&)
{
    using namespace NRPN_Module;
    NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
    Key_Piano_Module::notes.fill(0);
    Key_Piano_Module::heldNotes.fill({});
    ArmedControl::QVSACT = nullptr;
    ArmedControl::ACT_READY = false;
    if (ClockWin* clock = ClockWin::existing())
        clock->nOb_ID = clock->nOb_Type = 0;
}

void BetweenTests::OnTestEnd(const ::testing::TestInfo&)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    for (QTimer* timer : application->findChildren<QTimer*>())
        timer->stop();
    // A single shot with a delay runs on a timer of its own, which the event
    // dispatcher holds whatever object the call goes to.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        for (QObject* pending : dispatcher->children())
            if (pending->inherits("QSingleShotTimer"))
                delete pending;
    // One without a delay waits among the posted events, as a call to the
    // object it names (the main thread when it names none).
    QCoreApplication::removePostedEvents(application, QEvent::MetaCall);
    QCoreApplication::removePostedEvents(QThread::currentThread(), QEvent::MetaCall);
}
