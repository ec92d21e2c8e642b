// Random texts go through the mixer file's reader as the mixer's load would
// bring them: the file read through the open dialog, the records of the
// mixer number found in it, and each channel's values read out of its
// record. The first byte picks the mixer number, the rest is the file.
// Whatever the text, nothing reads or writes out of bounds; the records are
// the whole 100-byte runs behind the number's tag, at most sixteen; a
// channel read, written as a record and read again gives the same values;
// the records written back as a mixer text are found again as they were; a
// file is read or refused with one message, and is never written. Each
// channel's values then go onto a strip as the mixer's load sets them, by
// the strip's own arithmetic (the strip widget draws with it): every value
// is held to its slot's range, a knob shows one of its frames, the fader's
// thumb stays on its track and lights at most the gain ladder's segments.
#include "files/HLQ_FileM_Module.h"
#include "mixer/MixRecord.h"
#include "mixer/MixStrip.h"
#include "performance/Mix_Module.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

#include <memory>

namespace {

using fuzz::fail;

std::unique_ptr<fuzz::ChosenFile> chosen;

bool sameChannel(const MixRecord::Channel& a, const MixRecord::Channel& b)
{
    return a.channel == b.channel && a.program == b.program && a.organ == b.organ && a.sendType1 == b.sendType1
        && a.sendType2 == b.sendType2 && a.values == b.values;
}

// One channel's values on a strip, slot by slot, as the strip takes a value
// the load sets.
void setStrip(const MixRecord::Channel& channel)
{
    using namespace MixStrip;
    for (int slot = 0; slot < Slots; ++slot) {
        const Slot& s = Table[std::size_t(slot)];
        const int value = Limit(slot, channel.values[std::size_t(slot)]);
        if (value < s.min || value > s.max)
            fail("a strip value outside its slot's range", slot);
        if (s.cntType == KnobType) {
            if (const int frame = KnobFrame(s.max - s.min, s.min, value); frame < 0 || frame >= KnobFrames)
                fail("a knob frame the knob does not have", frame);
        } else if (s.cntType == FaderType) {
            const int offset = ThumbOffset(s.max, SliderRange(s.min, s.max, s.height), value);
            if (offset < 1 || offset > s.height - ThumbSize + 1)
                fail("the fader's thumb off its track", offset);
            if (const int lit = LitSegments(value); lit < 0 || lit > LadderSegments)
                fail("more ladder segments lit than the ladder has", lit);
        }
        (void)ValueText(s.paramType, value);
        if (s.kind == Kind::Field)
            (void)ChainName(value);
    }
}

void readRecords(const QByteArray& text, int number)
{
    const QByteArray tag = QByteArray(MixRecord::OpenTag) + MixRecord::Digits(number);
    const MixRecord::Found found = MixRecord::Records(text, number);
    if (found.tag != text.contains(tag))
        fail("the mixer tag found where the text holds none, or missed", number);
    if (found.records.size() > MixRecord::Channels)
        fail("more records than the mixer has channels", found.records.size());
    const qsizetype first = text.indexOf(tag) + MixRecord::HeadSize;
    QByteArray records;
    for (qsizetype i = 0; i < found.records.size(); ++i) {
        const QByteArray& record = found.records[i];
        if (record != text.mid(first + i * MixRecord::Size, MixRecord::Size))
            fail("a record that is not the run behind the tag", i);
        // Every value a record carries fits its encoding, so the record
        // written from it reads back to the same values.
        const MixRecord::Channel channel = MixRecord::Read(record);
        const QByteArray written = MixRecord::Render(channel);
        if (written.size() != MixRecord::Size || !sameChannel(MixRecord::Read(written), channel))
            fail("a channel read from a record did not read back", i);
        setStrip(channel);
        records += record;
    }
    // A whole mixer holds every record it could: the runs stop only where
    // the text ends.
    if (found.tag && found.records.size() < MixRecord::Channels
        && first + (found.records.size() + 1) * MixRecord::Size <= text.size())
        fail("the records stopped before the text ran out", found.records.size());
    const MixRecord::Found again = MixRecord::Records(MixRecord::Text(number, records), number);
    if (!again.tag || again.records != found.records)
        fail("the records written back as a mixer text were not found again", found.records.size());
}

void openFile(const QByteArray& text)
{
    chosen->write(text);
    chosen->dialogs.take();
    const bool read = Mix_Module::LoadTo_Single_Mixer(true, QString());
    const int said = chosen->dialogs.take();
    if (read != !text.isEmpty() || said != (read ? 0 : 1))
        fail("a mixer file read with a message, or refused without one", said);
    if (read && HLQ_FileM_Module::FILEMANData != text)
        fail("the file read is not the file", text.size());
    chosen->checkUnwritten(text, "the mixer file was written by its load");
}

void writeSeeds(const QString& seeds)
{
    // Sixteen channels of distinct values, as the mixer's save writes them,
    // and the same text cut inside its ninth channel.
    QByteArray records;
    for (int c = 0; c < MixRecord::Channels; ++c) {
        MixRecord::Channel channel;
        channel.channel = c;
        channel.program = 1025 + c;
        channel.organ = c % 3 == 0;
        channel.sendType1 = c % 2;
        channel.sendType2 = 1 - c % 2;
        for (std::size_t k = 0; k < channel.values.size(); ++k)
            channel.values[k] = int(k) * 7 - c;
        records += MixRecord::Render(channel);
    }
    const QByteArray text = MixRecord::Text(0, records);
    fuzz::WriteSeed(seeds, QStringLiteral("mixer"), char(0) + text);
    fuzz::WriteSeed(seeds, QStringLiteral("mixer-cut"), char(0) + text.left(MixRecord::HeadSize + 8 * MixRecord::Size + 40));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    fuzz::WriteSeedsIfAsked(writeSeeds);
    chosen = std::make_unique<fuzz::ChosenFile>(QStringLiteral("chosen.tmix"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int number = data[0];
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    readRecords(text, number);
    openFile(text);
    return 0;
}
