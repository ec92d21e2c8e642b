// Every folder where the toolkit keeps a user's files is the test process's
// own (support/OwnHome.h), so that no test writes into the folders of the
// user who runs the suite.
#include "support/OwnHome.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(OwnFolders, EveryUserFolderOfTheToolkitLiesInTheTestsOwnHome)
{
    const QString root = OwnHome::root();
    ASSERT_FALSE(root.isEmpty());
    const struct {
        QStandardPaths::StandardLocation location;
        QString path;
    } cases[] = {
        {QStandardPaths::HomeLocation, OwnHome::home()},
        {QStandardPaths::GenericConfigLocation, OwnHome::config()},
        {QStandardPaths::GenericDataLocation, OwnHome::data()},
        {QStandardPaths::GenericCacheLocation, OwnHome::cache()},
        {QStandardPaths::RuntimeLocation, OwnHome::runtime()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.path.startsWith(root + QLatin1Char('/'))) << c.location;
        EXPECT_EQ(QStandardPaths::writableLocation(c.location), c.path) << c.location;
    }
    // Where a file dialog keeps what it last showed.
    EXPECT_EQ(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName(),
              OwnHome::config() + QStringLiteral("/QtProject.conf"));
    // And every other kind but the shared temporary folder, in which each
    // test makes folders of unique names.
    for (int kind = QStandardPaths::DesktopLocation; kind <= QStandardPaths::TemplatesLocation; ++kind) {
        const auto location = QStandardPaths::StandardLocation(kind);
        if (location != QStandardPaths::TempLocation)
            EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(root + QLatin1Char('/'))) << kind;
    }
}

} // namespace
