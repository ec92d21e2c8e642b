// Throughput of 7-in-8 packing and unpacking on a 64 KiB image, far larger
// than any single dump the keyboard sends.
#include "midi/MIDI_codec_Module.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int ImageSize = 64 * 1024;

QByteArray randomImage()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray image(ImageSize, Qt::Uninitialized);
    for (char& b : image)
        b = char(byte(random));
    return image;
}

void BM_Data_Pack(benchmark::State& state)
{
    const QByteArray image = randomImage();
    for (auto _ : state) {
        QByteArray packed = MIDI_codec_Module::Data_Pack(image);
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(state.iterations() * image.size());
}
BENCHMARK(BM_Data_Pack);

// Counted in data bytes produced, so the two rates compare directly.
void BM_Data_Unpack(benchmark::State& state)
{
    const QByteArray image = randomImage();
    const QByteArray packed = MIDI_codec_Module::Data_Pack(image);
    for (auto _ : state) {
        QByteArray data = MIDI_codec_Module::Data_Unpack(packed);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * image.size());
}
BENCHMARK(BM_Data_Unpack);

} // namespace
