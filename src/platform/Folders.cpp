/*
 * Works out each folder afresh on every call, from an override if one is set and otherwise from
 * Qt, so an override takes effect at the next call.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_appOverride;
QString g_prefOverride;

// An empty path stays empty: a slash added to it would name the root folder.
QString withSlash(QString path)
{
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
} // namespace

namespace Folders {

QString applicationFolder()
{
    if (!g_appOverride.isEmpty())
        return withSlash(g_appOverride);
    return withSlash(QCoreApplication::applicationDirPath());
}

QString readmeFile()
{
    const QDir here(applicationFolder());
    for (const QString& place : {QStringLiteral("README.md"), QStringLiteral("../README.md")}) {
        const QFileInfo readme(here.filePath(place));
        // isFile passes over a folder of that name; cleanPath then folds the step up, so
        // "/a/build/../README.md" is returned as "/a/README.md".
        if (readme.isFile())
            return QDir::toNativeSeparators(QDir::cleanPath(readme.absoluteFilePath()));
    }
    return QString();
}

QString preferencesFolder()
{
    QString path = g_prefOverride;
    if (path.isEmpty()) {
        // No organisation name is set, so this is "<config>/RT9 Editor".
        path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    }
    if (path.isEmpty())
        return QString();
    // Makes missing parents too, and an override's folder as well.
    QDir().mkpath(path);
    return withSlash(path);
}

void overrideForTesting(const QString& applicationFolder, const QString& preferencesFolder)
{
    g_appOverride = applicationFolder;
    g_prefOverride = preferencesFolder;
}

} // namespace Folders
