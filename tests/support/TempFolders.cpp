/*
 * Redirects Folders to two subfolders of one temporary folder, and reads and writes files in the
 * second by name.
 */
#include "support/TempFolders.h"

#include "app/MacModule.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>

TempFolders::TempFolders()
{
    QDir(dir_.path()).mkpath(QStringLiteral("app"));
    QDir(dir_.path()).mkpath(QStringLiteral("prefs"));
    Folders::overrideForTesting(dir_.path() + QStringLiteral("/app"), dir_.path() + QStringLiteral("/prefs"));
    MacModule::GetSystemFolders();
}

// Runs before dir_ is destroyed, so the override is gone while the folders still exist.
TempFolders::~TempFolders() { Folders::overrideForTesting(QString(), QString()); }

QString TempFolders::appDir() const { return dir_.path() + QStringLiteral("/app/"); }

QString TempFolders::prefDir() const { return dir_.path() + QStringLiteral("/prefs/"); }

QByteArray TempFolders::readPref(const QString& name) const
{
    // A file that cannot be opened reads the same as an empty one.
    QFile file(prefDir() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempFolders::writePref(const QString& name, const QByteArray& data) const
{
    QFile file(prefDir() + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}
