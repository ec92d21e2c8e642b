#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <map>

// The project's own sources read as code, for the tests that guard which
// files may do what.
namespace SourceCode {

// The code of a source text: comments and the insides of string and
// character literals blanked, so that a name in a comment or a message is
// no use. A quote after a digit separates digits (1'000).
inline QString codeOf(const QString& text)
{
    enum class In { Code, LineComment, BlockComment, String, Character } in = In::Code;
    QString code;
    code.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        switch (in) {
        case In::Code:
            if (c == '/' && (next == '/' || next == '*')) {
                in = next == '/' ? In::LineComment : In::BlockComment;
                code += ' ';
                ++i;
                continue;
            }
            if (c == '"')
                in = In::String;
            else if (c == '\'' && !(i > 0 && text[i - 1].isDigit()))
                in = In::Character;
            code += c;
            break;
        case In::LineComment:
            if (c == '\n') {
                in = In::Code;
                code += c;
            }
            break;
        case In::BlockComment:
            if (c == '*' && next == '/') {
                in = In::Code;
                ++i;
            }
            break;
        case In::String:
        case In::Character:
            if (c == '\\') {
                ++i;
            } else if (c == (in == In::String ? '"' : '\'')) {
                in = In::Code;
                code += c;
            }
            break;
        }
    }
    return code;
}

// How often pattern matches the code (comments and literals left out) of
// every source file under root (ending in '/') where it matches at all, by
// its path below root.
inline std::map<QString, int> matchesUnder(const QString& root, const QRegularExpression& pattern)
{
    const QDir dir(root);
    std::map<QString, int> found;
    for (QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = codeOf(QString::fromUtf8(file.readAll()));
        int count = 0;
        for (auto match = pattern.globalMatch(code); match.hasNext(); match.next())
            ++count;
        if (count > 0)
            found[dir.relativeFilePath(path)] = count;
    }
    return found;
}

} // namespace SourceCode
