#include "support/OwnHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Kept until the process ends, also when a test ends it with exit().
std::unique_ptr<QTemporaryDir>& folder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void point(const char* variable, const QString& path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

void OwnHome::Install()
{
    folder() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rt9-test-home-XXXXXX"));
    if (!folder()->isValid()) {
        // Without folders of its own a test would write into the real ones.
        std::fprintf(stderr, "No folder for the test's home: %s\n", qPrintable(folder()->errorString()));
        std::exit(1);
    }
    point("HOME", home());
    point("XDG_CONFIG_HOME", config());
    point("XDG_DATA_HOME", data());
    point("XDG_STATE_HOME", home() + QStringLiteral("/.local/state"));
    point("XDG_CACHE_HOME", cache());
    // The runtime folder must be the user's alone, or the toolkit makes one
    // of its own in the shared temporary folder.
    point("XDG_RUNTIME_DIR", runtime());
    QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString OwnHome::root() { return folder() ? folder()->path() : QString(); }
QString OwnHome::home() { return root() + QStringLiteral("/home"); }
QString OwnHome::config() { return home() + QStringLiteral("/.config"); }
QString OwnHome::data() { return home() + QStringLiteral("/.local/share"); }
QString OwnHome::cache() { return home() + QStringLiteral("/.cache"); }
QString OwnHome::runtime() { return root() + QStringLiteral("/runtime"); }
