// Random algorithm records drawn by both diagrams: the first 24 bytes go to
// the small diagram as a record, after a record of the input's own length,
// which must change nothing unless it is 24 bytes long; the same bytes, read
// as the full-size diagram's pattern, modes and connection numbers, are
// drawn at full size. Whatever the bytes, nothing reads out of bounds and
// every redraw starts on the background.
#include "algorithm/AlgControl.h"
#include "algorithm/AlgSmControl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void startsOnTheBackground(const AlgDiagram& diagram)
{
    const auto& strokes = diagram.GG.strokes();
    if (strokes.empty() || strokes.front().kind != AlgStroke::Fill
        || strokes.front().area != QRect(0, 0, diagram.width, diagram.height))
        fail("a redraw that does not start on the background");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    AlgSmControl small;
    small.SetMe(bytes);
    if (bytes.size() != AlgSmControl::RecordSize && !(small.GG == AlgSmControl().GG))
        fail("a block that is no record changed the picture");
    QByteArray record = bytes.left(AlgSmControl::RecordSize);
    record.resize(AlgSmControl::RecordSize, '\0');
    small.SetMe(record);
    startsOnTheBackground(small);

    // Signed values, so that negative modes and patterns are tried too.
    const auto at = [&record](int i) { return int(static_cast<signed char>(record[i])); };
    AlgControl full;
    full.AlgTypeNo = at(0);
    for (int k = 0; k < 5; ++k) {
        full.NoIns[std::size_t(k)] = at(1 + k);
        full.ConnectIN[std::size_t(k)] = {at(6 + 2 * k), at(7 + 2 * k)};
    }
    for (int k = 0; k < 4; ++k)
        full.NoOuts[std::size_t(k)] = at(16 + k);
    full.ALGTYPECONFIG(at(20), at(21), at(22), at(23));
    startsOnTheBackground(full);
    return 0;
}
