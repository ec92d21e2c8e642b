// What the fuzz targets share: the failure report, the store whose every
// change an input makes is undone number by number, the numbers a text's
// records name, the dialogs that choose the fuzzed file and count what was
// said, and the seed inputs each target writes from the factory data when
// RT9_FUZZ_SEEDS names a folder.
#pragma once

#include "controls/Global_Module.h"
#include "device/Model_Module.h"
#include "files/Preset_Module.h"
#include "files/TaggedText.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"
#include "platform/VirtualMidiBackend.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace fuzz {

[[noreturn]] inline void fail(const char* what, long long number)
{
    std::fprintf(stderr, "%s (%lld)\n", what, number);
    std::abort();
}

// Every message that went out is a whole system-exclusive message (F0,
// 7-bit bytes, F7) or a channel message.
inline void CheckSentMessages(const QList<QByteArray>& sent)
{
    for (const QByteArray& message : sent) {
        if (message.isEmpty())
            fail("an empty message went out", 0);
        if (uchar(message.front()) != 0xF0)
            continue; // a parameter or channel message
        if (uchar(message.back()) != 0xF7)
            fail("a system-exclusive message without F7", message.size());
        for (qsizetype i = 1; i + 1 < message.size(); ++i) {
            if (uchar(message[i]) > 0x7F)
                fail("a byte above 7F inside a message", i);
        }
    }
}

// A store as start-up leaves it with the factory data, and what it held
// then: an input's changes are undone at the numbers it named, so no input
// leaves anything behind that later inputs would carry or walk.
class BaselineStore {
public:
    explicit BaselineStore(NQ4Class& store) : store_(store)
    {
        for (const TaggedText::TagKind& kind : TaggedText::Kinds())
            Preset_Module::Load_Factory_Presets(kind.type, &store_);
        for (const TaggedText::TagKind& kind : TaggedText::Kinds()) {
            for (int number = 0; number <= NQ4Class::LastLongEntry; ++number) {
                if (const StoredObject* object = store_.Entry(kind.type, number); object && !object->DATA.isEmpty())
                    setUp_[{kind.type, number}] = object->DATA;
            }
        }
    }
    bool Factory(int type, int number) const { return setUp_.count({type, number}) > 0; }
    void Restore(int type, int number)
    {
        if (!store_.CleanToWrite(type, number))
            return;
        if (const auto kept = setUp_.find({type, number}); kept != setUp_.end())
            store_.EntryToWrite(type, number)->DATA = kept->second;
    }

private:
    NQ4Class& store_;
    std::map<std::pair<int, int>, QByteArray> setUp_;
};

// The numbers in 1 to the kind's last that a record marker of the kind in
// the text carries, by a plain scan.
inline std::set<int> NamedNumbers(const TaggedText::TagKind& kind, const QByteArray& text)
{
    std::set<int> numbers;
    for (const QByteArray tag : {QByteArray(kind.recordOpen), QByteArray(kind.recordClose)}) {
        for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1)) {
            const QByteArray digits = text.mid(at + tag.size(), 4);
            bool whole = digits.size() == 4;
            for (char c : digits)
                whole = whole && c >= '0' && c <= '9';
            if (whole && digits.toInt() >= 1 && digits.toInt() <= kind.last)
                numbers.insert(digits.toInt());
        }
    }
    return numbers;
}

// A bank text without the records of empty objects (whose bodies hold at
// most the inner tags), so that a seed holds what matters in a few
// kilobytes rather than thousands of empty records.
inline QByteArray WithoutEmptyRecords(QByteArray text, const QByteArray& open, const QByteArray& close)
{
    constexpr qsizetype Marker = 14;
    constexpr qsizetype EmptyBody = 20;
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at)) {
        const qsizetype end = text.indexOf(close + text.mid(at + open.size(), 4), at + Marker);
        if (end < 0)
            break;
        if (end - at - Marker <= EmptyBody)
            text.remove(at, end + Marker - at);
        else
            at = end + Marker;
    }
    return text;
}

// The dialogs of a target that opens files as the user does: every file
// dialog chooses the fuzzed file, every question is answered Cancel (nothing
// goes on to send or transmit), and each message is counted, so a target
// can hold a reader to one message per file it refuses.
class ChosenFileDialogs : public Dialogs::Backend {
public:
    explicit ChosenFileDialogs(QString chosen) : chosen_(std::move(chosen)) { Dialogs::setBackend(this); }
    ~ChosenFileDialogs() override { Dialogs::setBackend(nullptr); }
    ChosenFileDialogs(const ChosenFileDialogs&) = delete;
    ChosenFileDialogs& operator=(const ChosenFileDialogs&) = delete;

    int ask(const QString&, Dialogs::Buttons, Dialogs::Answer) override { return Dialogs::Cancel; }
    void message(const QString& text) override
    {
        ++messages;
        said.append(text);
    }
    QString openFile(const QString&, const QString&) override { return cancelOpen ? QString() : chosen_; }
    QString saveFile(const QString&, const QString&, const QString&) override { return chosen_; }
    int runModal(QObject*) override { return 0; }

    // How many messages were said since the last take; a failure report
    // shows their texts.
    int take()
    {
        lastSaid = std::exchange(said, {});
        return std::exchange(messages, 0);
    }
    void show() const
    {
        for (const QString& text : lastSaid)
            std::fprintf(stderr, "said: %s\n", qPrintable(text));
    }
    int messages = 0;
    // While set, the open dialog is cancelled.
    bool cancelOpen = false;
    QStringList said;
    QStringList lastSaid;

private:
    QString chosen_;
};

// The file every open dialog of a target chooses, in a temporary folder of
// its own (in memory where the system has such a folder: writing a file
// costs more on a disk than reading it), with the dialogs that choose it.
class ChosenFile {
public:
    explicit ChosenFile(const QString& name)
        : folder_(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/rt9-fuzz-XXXXXX")
                                                             : QDir::tempPath() + QStringLiteral("/rt9-fuzz-XXXXXX")),
          path_(folder_.path() + QLatin1Char('/') + name), dialogs(path_)
    {
    }
    const QString& path() const { return path_; }
    QString folder() const { return folder_.path(); }
    // The input as the whole file.
    void write(const QByteArray& bytes) const
    {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fail("the fuzz file could not be written", bytes.size());
    }
    // Reading a file the user chose never writes it.
    void checkUnwritten(const QByteArray& bytes, const char* what) const
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
            fail(what, bytes.size());
    }

private:
    QTemporaryDir folder_;
    QString path_;

public:
    ChosenFileDialogs dialogs;
};

// The virtual back end as the keyboard's ports, open and in use by the MIDI
// transport, made once per target, with the user banks ending where the
// editor's start-up has them end (without them no user program or multi of
// a file is read).
inline VirtualMidiBackend& KeyboardPort()
{
    static VirtualMidiBackend backend;
    static const bool opened = [] {
        Model_Module::SetRT9();
        Global_Module::Bank_USER_Prg_end = 2048;
        Global_Module::Bank_USER_Mlt_end = 2048;
        // Both ports, so that a write or a send the input leads to goes out.
        backend.openOutput(QStringLiteral("RT9 Virtual In"));
        backend.openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
        MIDI_Module::setBackend(&backend);
        return true;
    }();
    (void)opened;
    return backend;
}

// The first record of a kind in a text (its markers included); empty when
// there is none.
inline QByteArray FirstRecord(const TaggedText::TagKind& kind, const QByteArray& text)
{
    const qsizetype open = text.indexOf(kind.recordOpen);
    if (open < 0)
        return QByteArray();
    const QByteArray closing = QByteArray(kind.recordClose) + text.mid(open + qstrlen(kind.recordOpen), 4);
    const qsizetype close = text.indexOf(closing, open);
    return close < 0 ? QByteArray() : text.mid(open, close + closing.size() - open);
}

// The folder the seeds go to, when asked for.
inline QString SeedFolder() { return qEnvironmentVariable("RT9_FUZZ_SEEDS"); }

inline void WriteSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A run that was asked for seeds writes them with writeSeeds and ends there,
// before any input.
inline void WriteSeedsIfAsked(void (*writeSeeds)(const QString& folder))
{
    if (SeedFolder().isEmpty())
        return;
    writeSeeds(SeedFolder());
    std::exit(0);
}

} // namespace fuzz
