#include "app/ui/RT9Application.h"
#include "program/LayerBoundsModule.h"
#include "support/BetweenTests.h"
#include "support/OwnHome.h"

#include <QFont>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    OwnHome::Install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    RT9Application app(argc, argv);
    // The drawn controls ask for Arial. Where a machine has no Arial, the
    // font it gets instead is the machine's choice (another font package can
    // change it); the tests compare pixels, so they always draw with the
    // DejaVu Sans the set-up installs.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    // The page geometry the application lays out at start-up, before any
    // window opens.
    LayerBoundsModule::MakeLayerBounds();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new BetweenTests);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PointerBetweenTests);
    return RUN_ALL_TESTS();
}
