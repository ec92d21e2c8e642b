#include "platform/SpeechDispatcher.h"

#include <QStringList>

#include <algorithm>

namespace SpeechDispatcher {

namespace {

constexpr char LineEnd[] = "\r\n";
// No reply of the service comes near this; a longer line is not its protocol.
constexpr qsizetype LongestLine = 4096;

bool isEvent(int code) { return code >= 700 && code < 800; }

// A name field of the client's name: the protocol separates its fields with
// colons and ends the command at the line's end, so only plain characters
// are kept.
QByteArray nameField(const QString& name)
{
    QByteArray field;
    for (const QChar c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'.' || c == u'_' || c == u'-';
        field.append(plain ? char(c.unicode()) : '_');
    }
    return field.isEmpty() ? QByteArray("unknown") : field;
}

bool breaksLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }

bool control(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

const QByteArray Cancel = "CANCEL SELF";
const QByteArray Speak = "SPEAK";

} // namespace

QString socketPath(const QProcessEnvironment& environment, QString& whyNot)
{
    const QString Socket = QStringLiteral("/speech-dispatcher/speechd.sock");
    const QString address = environment.value(QStringLiteral("SPEECHD_ADDRESS")).trimmed();
    if (!address.isEmpty()) {
        const QString method = address.section(u':', 0, 0);
        const QString path = address.section(u':', 1);
        if (method != QLatin1String("unix_socket")) {
            whyNot = QStringLiteral("its address (SPEECHD_ADDRESS \"%1\") is not a socket on this computer").arg(address);
            return {};
        }
        if (!path.isEmpty())
            return path;
    }
    // The client library's own choice: the user's runtime folder, else the
    // cache folder in its place.
    QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (folder.isEmpty())
        folder = environment.value(QStringLiteral("XDG_CACHE_HOME"));
    if (folder.isEmpty() && !environment.value(QStringLiteral("HOME")).isEmpty())
        folder = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.cache");
    if (folder.isEmpty()) {
        whyNot = QStringLiteral("there is no runtime folder (XDG_RUNTIME_DIR) for its socket");
        return {};
    }
    return folder + Socket;
}

QString serviceProgram() { return QStringLiteral("speech-dispatcher"); }

QStringList spawnArguments(const QString& socketPath)
{
    return {QStringLiteral("--spawn"), QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
            QStringLiteral("--socket-path"), socketPath};
}

void ReplyReader::feed(const QByteArray& bytes)
{
    if (damaged_)
        return;
    pending_.append(bytes);
    for (;;) {
        const qsizetype end = pending_.indexOf('\n');
        if (end < 0) {
            if (pending_.size() > LongestLine)
                damaged_ = true;
            return;
        }
        QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        const bool coded = line.size() >= 4 && line.size() <= LongestLine
            && std::all_of(line.begin(), line.begin() + 3, [](char c) { return c >= '0' && c <= '9'; })
            && (line[3] == '-' || line[3] == ' ');
        if (!coded) {
            damaged_ = true;
            pending_.clear();
            replies_.clear();
            return;
        }
        const int code = line.left(3).toInt();
        if (line[3] == ' ' && !isEvent(code))
            replies_.push_back({code, line.mid(4)});
    }
}

std::optional<ReplyReader::Reply> ReplyReader::take()
{
    if (damaged_ || replies_.empty())
        return std::nullopt;
    Reply reply = replies_.front();
    replies_.pop_front();
    return reply;
}

QByteArray wordsOf(const QString& text)
{
    QStringList lines(QString{});
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (breaksLine(c)) {
            // A carriage return and line feed end one line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.append(QString{});
        } else if (c == u'\t') {
            lines.last().append(u' ');
        } else if (!control(c)) {
            lines.last().append(c);
        }
    }
    QByteArray words;
    for (const QString& line : lines) {
        if (line.startsWith(u'.'))
            words.append('.');
        words.append(line.toUtf8()).append(LineEnd);
    }
    return words.append(".").append(LineEnd);
}

Conversation::Conversation(const QString& userName)
    : clientName_("SET SELF CLIENT_NAME " + nameField(userName) + ":rt9-editor:main")
{
}

void Conversation::say(const QString& text)
{
    // What waits here would only be cancelled on arrival. Before the
    // announcement is queued nothing of this connection is being said but
    // the announcement, which is to be heard: the text follows it.
    std::erase_if(queue_, [](const Command& command) {
        return !command.announcement && (command.line == Cancel || command.line == Speak);
    });
    if (!announcing())
        queue_.push_back({Cancel, std::nullopt});
    sayAfter(text);
}

void Conversation::announce(const QString& text)
{
    if (!text.trimmed().isEmpty())
        queue_.push_back({Speak, wordsOf(text), true});
}

bool Conversation::announcing() const
{
    return (inFlight_ && inFlight_->announcement)
        || std::any_of(queue_.begin(), queue_.end(), [](const Command& command) { return command.announcement; });
}

void Conversation::sayAfter(const QString& text)
{
    if (!text.trimmed().isEmpty())
        queue_.push_back({Speak, wordsOf(text)});
}

QByteArray Conversation::connected()
{
    open_ = true;
    // The editor's texts are spoken in turn, none cutting another: a text that
    // is to cut in cancels what was before it.
    queue_.push_front({"SET SELF PRIORITY MESSAGE", std::nullopt});
    queue_.push_front({clientName_, std::nullopt});
    return next();
}

QByteArray Conversation::toSend() { return next(); }

QByteArray Conversation::next()
{
    if (!open_ || inFlight_ || !failure_.isEmpty() || queue_.empty())
        return {};
    inFlight_ = queue_.front();
    queue_.pop_front();
    return inFlight_->line + LineEnd;
}

QByteArray Conversation::received(const QByteArray& bytes)
{
    if (!failure_.isEmpty())
        return {};
    reader_.feed(bytes);
    QByteArray answer;
    while (const std::optional<ReplyReader::Reply> reply = reader_.take()) {
        if (!inFlight_) {
            failure_ = QStringLiteral("sent a reply to nothing the editor asked (%1 %2)")
                           .arg(reply->code)
                           .arg(QString::fromUtf8(reply->text));
            break;
        }
        if (reply->code >= 300) {
            failure_ = QStringLiteral("refused \"%1\" (%2 %3)")
                           .arg(QString::fromUtf8(inFlight_->line))
                           .arg(reply->code)
                           .arg(QString::fromUtf8(reply->text));
            break;
        }
        ++repliesRead_;
        // A text's command is answered twice: ready for the words, then
        // the words queued.
        if (inFlight_->words) {
            answer.append(*inFlight_->words);
            inFlight_->words.reset();
            continue;
        }
        announced_ = announced_ || inFlight_->announcement;
        inFlight_.reset();
        answer.append(next());
    }
    if (reader_.damaged() && failure_.isEmpty())
        failure_ = QStringLiteral("sent what is not its protocol");
    if (!failure_.isEmpty()) {
        queue_.clear();
        return {};
    }
    return answer;
}

} // namespace SpeechDispatcher
