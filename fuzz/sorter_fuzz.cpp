// Random byte streams, cut into random packets, go through the received-message
// sorter with both capture windows open. Whatever arrives, the receive engine
// only ever gets whole system-exclusive messages (F0, data bytes, F7), the
// capture windows only get 7-bit values, and nothing reads or writes out of bounds.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "main/Win_Manage_Module.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "midi/SysexCollector.h"
#include "model/NQ4Class.h"
#include "performance/Key_Piano_Module.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& bytes)
{
    std::fprintf(stderr, "%s: %s\n", what, bytes.left(64).toHex(' ').constData());
    std::abort();
}

void checkWholeMessage(const QByteArray& message)
{
    if (message.size() < 2 || uchar(message.front()) != 0xF0 || uchar(message.back()) != 0xF7)
        fail("not framed by F0 and F7", message);
    if (message.size() > SysexCollector::MaxSysexLength)
        fail("longer than the limit", message);
    for (qsizetype i = 1; i + 1 < message.size(); ++i) {
        if (uchar(message[i]) > 0x7F)
            fail("status byte inside", message);
    }
}

void checkValue(int value)
{
    if (value < 0 || value > 127)
        fail("a view got a value outside 0..127", QByteArray::number(value));
}

void openEveryView()
{
    using namespace Declaration_Module;
    static int owner;
    NoteCatch_Win = 1;
    VeloCatch_Win = 1;
    NQ4OBJ = std::make_unique<NQ4Class>();

    using namespace MidiFollowers;
    NoteCatch.install(&owner, {checkValue});
    VeloCatch.install(&owner, {checkValue});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The note timer needs an application on this thread.
    static QCoreApplication app(*argc, *argv);
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    openEveryView();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    NQ4_MIDI_Module::MIDImex.clear();
    Declaration_Module::CUR_CHANNEL = input.ConsumeIntegralInRange(0, 15);
    Win_Manage_Module::NQ4_Mode = input.ConsumeIntegralInRange(0, 2);
    Key_Piano_Module::MIDI_CH = input.ConsumeIntegralInRange(0, 15);

    while (input.remaining_bytes() > 0) {
        const auto length = input.ConsumeIntegralInRange<size_t>(0, 40);
        const std::vector<char> bytes = input.ConsumeBytes<char>(length);
        const QByteArray packet(bytes.data(), qsizetype(bytes.size()));
        NQ4_MIDI_Module::SysexFilter(packet);

        // What is being collected can only become a whole message.
        const QByteArray& collecting = NQ4_MIDI_Module::MIDImex;
        if (!collecting.isEmpty()) {
            if (uchar(collecting.front()) != 0xF0)
                fail("collecting without F0", collecting);
            for (qsizetype i = 1; i < collecting.size(); ++i) {
                if (uchar(collecting[i]) > 0x7F)
                    fail("status byte collected", collecting);
            }
        }
        const QByteArray& last = NQ4_MIDI_Declarations_Module::FIFO->LastMessage;
        if (!last.isEmpty())
            checkWholeMessage(last);
        for (int channel = 0; channel < 16; ++channel) {
            const int selected = Declaration_Module::CUR_Prg[std::size_t(channel)];
            if (selected != 0 && (selected < 1 || selected > 2048))
                fail("selected a program outside the store", QByteArray::number(selected));
        }
    }
    // The note timer's run, without waiting for it.
    NQ4_MIDI_Module::TimerNTO_Action();
    return 0;
}
