#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The include lines of the project's own sources, for the tests that guard
// how the sources depend on each other.
namespace SourceIncludes {

// The project's sources, ending in '/'.
inline const QString SourceDir = QStringLiteral(RT9_SOURCE_DIR "/src/");

// The files that file (relative to sourceDir, which ends in '/') names in its
// quoted includes, in their order, found as the compiler looks for them:
// beside the including file first, then from sourceDir. Paths are relative
// to sourceDir; a name found in neither place is left out, and so is an
// include behind a line comment.
inline QStringList quoted(const QString& file, const QString& sourceDir = SourceDir)
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    QFile in(sourceDir + file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(in.readAll());
    QStringList found;
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const QString named = it.next().captured(1);
        const QString beside = QDir::cleanPath(QFileInfo(file).path() + '/' + named);
        const QString path = QFile::exists(sourceDir + beside) ? beside : QDir::cleanPath(named);
        if (QFile::exists(sourceDir + path))
            found.append(path);
    }
    return found;
}

// A made-up source tree in a temporary folder, for the tests of the walks
// themselves. A file that cannot be written fails the test that writes it.
class MadeUpTree {
public:
    bool valid() const { return dir.isValid(); }
    // The tree's root, ending in '/', to walk instead of SourceDir.
    QString root() const { return dir.path() + '/'; }
    // Writes text as the file at path below the root, making its folders.
    void write(const QString& path, const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(root() + path).path());
        QFile out(root() + path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(text);
    }

private:
    QTemporaryDir dir;
};

} // namespace SourceIncludes
