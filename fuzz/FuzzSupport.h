// What the fuzz targets share: the failure report, the store whose every
// change an input makes is undone number by number, the numbers a text's
// records name, and the seed inputs each target writes from the factory
// data when RT9_FUZZ_SEEDS names a folder.
#pragma once

#include "files/Preset_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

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
        if (!store_.Clean(type, number))
            return;
        if (const auto kept = setUp_.find({type, number}); kept != setUp_.end())
            store_.Entry(type, number)->DATA = kept->second;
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

// The folder the seeds go to, when asked for.
inline QString SeedFolder() { return qEnvironmentVariable("RT9_FUZZ_SEEDS"); }

inline void WriteSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace fuzz
