// Random data blocks go into the step-pattern editor as a stored shift or
// velocity pattern would bring them from the keyboard or a bank file.
// Whatever the bytes, nothing reads or writes out of bounds, the length
// stays within the 48 steps and the bytes the block holds, the rendered
// image is the name, the header and one byte per step, and reading that
// image back renders it unchanged.
#include "patterns/PattShiftControl.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

namespace {

using fuzz::fail;

constexpr int PatternName = 20;
// Name, header, steps, then the bytes after the steps.
constexpr int EmptyImage = PatternName + PattShiftControl::BlockHeader + PattShiftControl::BlockTrailer;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "pattern_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray block(reinterpret_cast<const char*>(data), qsizetype(size));
    PattShiftControl first;
    first.SetPattern(7, block, QStringLiteral("Fuzz"));
    // A block too short to hold a pattern leaves the editor as it was.
    if (block.size() <= PattShiftControl::ShortestIgnored) {
        if (first.PNX != 0 || first.PatLen != PattShiftControl::MaxSteps)
            fail("a block too short to read changed the editor", first.PatLen);
        return 0;
    }
    if (first.PatLen < 0 || first.PatLen > PattShiftControl::MaxSteps)
        fail("a length outside the 48 steps", first.PatLen);
    if (first.PatLen > qMax(0, int(block.size()) - PattShiftControl::BlockHeader))
        fail("more steps than the block holds", first.PatLen);

    const QByteArray image = first.RenderPattern();
    if (image.size() != EmptyImage + first.PatLen)
        fail("a rendered image of the wrong size", image.size());

    PattShiftControl again;
    again.SetPattern(7, image.mid(PatternName), QStringLiteral("Fuzz"));
    if (again.PatLen != first.PatLen)
        fail("a rendered image read back with another length", again.PatLen);
    if (again.RenderPattern() != image)
        fail("a rendered image read back renders differently", image.size());
    return 0;
}
