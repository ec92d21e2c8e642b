#include "support/BetweenTests.h"

#include "device/NRPN_Module.h"

#include <QCoreApplication>
#include <QTimer>

void BetweenTests::OnTestStart(const ::testing::TestInfo&)
{
    using namespace NRPN_Module;
    NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
}

void BetweenTests::OnTestEnd(const ::testing::TestInfo&)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        for (QTimer* timer : application->findChildren<QTimer*>())
            timer->stop();
}
