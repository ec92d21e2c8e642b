#include "platform/FileReplace.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <filesystem>
#include <io.h>
#include <system_error>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace FileReplace {

bool FlushToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool Replace(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // A move that replaces the file there.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdWString()), std::filesystem::path(to.toStdWString()),
                            error);
    return !error;
#else
    // Names in the encoding the toolkit opens files with.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

} // namespace FileReplace
