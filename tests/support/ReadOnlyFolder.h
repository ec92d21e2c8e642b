#pragma once

// A folder the editor may not write in. Root, as CI runs the tests, writes
// into it all the same: a test runs its write inside an Unprivileged scope
// (support/Unprivileged.h), so the folder's permissions hold for it as they
// hold for a musician.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Makes the folder below base, read-only for everyone, and base and every
// folder between them open for others to pass through, so that an ordinary
// user reaches it; false when any step fails.
inline bool MakeReadOnlyFolder(const QString& base, const QString& folder)
{
    constexpr QFile::Permissions passable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
        | QFile::ExeOther;
    constexpr QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    if (!QDir().mkpath(folder))
        return false;
    const QString top = QFileInfo(base).absoluteFilePath();
    for (QString at = QFileInfo(folder).absolutePath(); at.startsWith(top); at = QFileInfo(at).absolutePath()) {
        if (!QFile::setPermissions(at, passable))
            return false;
        if (at == top)
            break;
    }
    return QFile::setPermissions(folder, readOnly);
}
