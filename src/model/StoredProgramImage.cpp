#include "model/StoredProgramImage.h"

#include "model/BlockBytes.h"
#include "model/NQ4Class.h"

namespace ProgramImage {

namespace {

using BlockBytes::byteAt;

int wordAt(const QByteArray& image, qsizetype at) { return byteAt(image, at) * 256 + byteAt(image, at + 1); }

// What the image holds of [at, at + length).
QByteArray slice(const QByteArray& image, qsizetype at, qsizetype length)
{
    if (at < 0 || at >= image.size() || length <= 0)
        return {};
    return image.mid(at, length);
}

constexpr int ArpBaseLength = 74;

// Where the arpeggiator block ends when the information block starts at
// infoAt; -1 when the blocks run past the image.
qsizetype blocksEnd(const QByteArray& image, qsizetype infoAt)
{
    qsizetype at = infoAt + InfoLength(image, infoAt);
    if (at > image.size())
        return -1;
    at += VPSLength(image, at);
    if (at > image.size())
        return -1;
    at += ArpLength(image, at);
    return at > image.size() ? -1 : at;
}

} // namespace

int LayerCount(const QByteArray& image) { return image.size() > 60 ? byteAt(image, 60) : 0; }

qsizetype InfoAt(const QByteArray& image)
{
    const int layers = std::min(LayerCount(image), MaxLayers);
    const qsizetype afterLayers = LayersAt + qsizetype(LayerLength) * layers;
    const qsizetype withEnd = afterLayers + 1;
    if (layers < MaxLayers)
        return withEnd;
    const auto fills = [&image](qsizetype infoAt) {
        const qsizetype end = blocksEnd(image, infoAt);
        return end >= 0 && (image.size() - end == 0 || image.size() - end == PadLength);
    };
    if (!fills(withEnd) && fills(afterLayers))
        return afterLayers;
    return withEnd;
}

qsizetype InfoLength(const QByteArray& image, qsizetype at)
{
    if (at + 4 > image.size())
        return std::max<qsizetype>(0, image.size() - at);
    const int count = wordAt(image, at + 2);
    qsizetype length = 4;
    for (int record = 0; record < count && at + length < image.size(); ++record)
        length += 8 + wordAt(image, at + length + 6);
    return length;
}

qsizetype VPSLength(const QByteArray& image, qsizetype at)
{
    if (at + 4 > image.size())
        return std::max<qsizetype>(0, image.size() - at);
    return 4 + 4 * qsizetype(wordAt(image, at + 2));
}

qsizetype ArpLength(const QByteArray& image, qsizetype at)
{
    if (byteAt(image, at + 41) == 1)
        return ArpBaseLength + 4 * qsizetype(byteAt(image, at + 51));
    return ArpBaseLength;
}

QByteArray GET_Common(const ObjProgramClass& program) { return slice(program.DATA, CommonAt, CommonLength); }

QByteArray GET_DW6(const ObjProgramClass& program) { return slice(program.DATA, OrganAt, OrganLength); }

QByteArray GET_Layer(const ObjProgramClass& program, int layer)
{
    if (layer < 0 || layer >= MaxLayers)
        return {};
    return slice(program.DATA, LayersAt + qsizetype(LayerLength) * layer, LayerLength);
}

QByteArray GET_Info(const ObjProgramClass& program)
{
    const QByteArray& image = program.DATA;
    const qsizetype at = InfoAt(image);
    return slice(image, at, InfoLength(image, at));
}

QByteArray GET_VPS(const ObjProgramClass& program)
{
    const QByteArray& image = program.DATA;
    const qsizetype infoAt = InfoAt(image);
    const qsizetype at = infoAt + InfoLength(image, infoAt);
    return slice(image, at, VPSLength(image, at));
}

QByteArray GET_ARP(const ObjProgramClass& program)
{
    const QByteArray& image = program.DATA;
    const qsizetype infoAt = InfoAt(image);
    qsizetype at = infoAt + InfoLength(image, infoAt);
    at += VPSLength(image, at);
    return slice(image, at, ArpLength(image, at));
}

QByteArray GET_PAD(const ObjProgramClass& program)
{
    const QByteArray& image = program.DATA;
    const qsizetype infoAt = InfoAt(image);
    qsizetype at = infoAt + InfoLength(image, infoAt);
    at += VPSLength(image, at);
    at += ArpLength(image, at);
    return slice(image, at, PadLength);
}

} // namespace ProgramImage
