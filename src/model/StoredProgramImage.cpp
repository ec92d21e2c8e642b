/*
 * Locates the variable-length blocks of a stored program image by measuring them one after
 * another, since the image is walked from its layer count and not from stored offsets. InfoAt
 * settles where the blocks begin, and VPSAt, ArpAt and PadAt each add the length of the block
 * before. These starts are not checked against the image's size, so for a damaged image they can
 * lie beyond its end; Whole makes the strict check, and Slice returns nothing for such a start.
 */
#include "model/StoredProgramImage.h"

#include "model/BlockBytes.h"
#include "model/ObjProgramClass.h"

#include <algorithm>

namespace ProgramImage {

namespace {

using BlockBytes::byteAt;

int wordAt(const QByteArray& image, qsizetype at) { return byteAt(image, at) * 256 + byteAt(image, at + 1); }

// Where the arpeggiator block ends when the information block starts at
// infoAt; -1 when the blocks run past the image.
qsizetype blocksEnd(const QByteArray& image, qsizetype infoAt)
{
    qsizetype at = infoAt + InfoLength(image, infoAt);
    if (at + BlockHeaderLength > image.size())
        return -1;
    // The check above guarantees a whole header, so VPSLength reads a real count here and not its
    // fallback of whatever bytes are left.
    at += VPSLength(image, at);
    if (at + Arp::BaseLength > image.size())
        return -1;
    at += ArpLength(image, at);
    // The 74 base bytes are known to fit, but the steps of a sequencer block can still run past
    // the end.
    return at > image.size() ? -1 : at;
}

// Whether the blocks starting at infoAt end where the image ends, or leave
// room for the pad block alone.
bool blocksFill(const QByteArray& image, qsizetype infoAt)
{
    const qsizetype end = blocksEnd(image, infoAt);
    return end >= 0 && (image.size() == end || image.size() - end == PadLength);
}

} // namespace

bool Whole(const QByteArray& image)
{
    const int layers = LayerCount(image);
    // LayerAt(layers) is where the last record ends: one layer needs 249 + 318 = 567 bytes. The
    // count is tested first because InfoAt would quietly treat 40 layers as 32.
    if (layers < 1 || layers > MaxLayers || image.size() < LayerAt(layers))
        return false;
    return blocksFill(image, InfoAt(image));
}

QByteArray Slice(const QByteArray& image, qsizetype at, qsizetype length)
{
    // A negative start is refused here because mid() would otherwise return bytes from the front
    // of the image.
    if (at < 0 || at >= image.size() || length <= 0)
        return {};
    return image.mid(at, length);
}

int LayerCount(const QByteArray& image) { return byteAt(image, LayerCountAt); }

qsizetype InfoAt(const QByteArray& image)
{
    const int layers = std::min(LayerCount(image), MaxLayers);
    const qsizetype afterLayers = LayerAt(layers);
    // With one layer the record ends at 567, byte 567 is the end byte and the information block
    // starts at 568.
    if (layers < MaxLayers)
        return afterLayers + 1;
    // A full program has no end byte; an image that only reads whole with
    // one (blocks, then nothing or the pad) was written with it.
    const auto fills = [&image](qsizetype infoAt) { return blocksFill(image, infoAt); };
    // The end byte is assumed only if that reading alone fits; when both or neither fit, the block
    // starts right behind the records.
    if (!fills(afterLayers) && fills(afterLayers + 1))
        return afterLayers + 1;
    return afterLayers;
}

qsizetype InfoLength(const QByteArray& image, qsizetype at)
{
    if (at < 0)
        return 0;
    if (at + BlockHeaderLength > image.size())
        return std::max<qsizetype>(0, image.size() - at);
    const int count = wordAt(image, at + 2);
    // Two records with texts of 10 and 0 bytes give 4 + 18 + 8 = 30. The last text length is added
    // unchecked, so the result can exceed what the image holds.
    qsizetype length = BlockHeaderLength;
    // The walk stops at the image's end, so a damaged count cannot run on.
    for (int record = 0; record < count && at + length < image.size(); ++record)
        length += InfoRecordHead + wordAt(image, at + length + 6);
    return length;
}

qsizetype VPSLength(const QByteArray& image, qsizetype at)
{
    if (at < 0)
        return 0;
    if (at + BlockHeaderLength > image.size())
        return std::max<qsizetype>(0, image.size() - at);
    // The count is taken as it stands, 3 entries giving 4 + 4 * 3 = 16, so callers must compare
    // the result with the image's size.
    return BlockHeaderLength + VPSEntryLength * qsizetype(wordAt(image, at + 2));
}

qsizetype ArpLength(const QByteArray& image, qsizetype at)
{
    if (byteAt(image, at + Arp::Mode) == Arp::StepSequencer)
        return Arp::BaseLength + 4 * qsizetype(byteAt(image, at + Arp::Steps));
    return Arp::BaseLength;
}

qsizetype VPSAt(const QByteArray& image)
{
    const qsizetype infoAt = InfoAt(image);
    return infoAt + InfoLength(image, infoAt);
}

qsizetype ArpAt(const QByteArray& image)
{
    const qsizetype vpsAt = VPSAt(image);
    return vpsAt + VPSLength(image, vpsAt);
}

qsizetype PadAt(const QByteArray& image)
{
    // For a whole image without a pad block this equals the image's size, where Slice returns an
    // empty block.
    const qsizetype arpAt = ArpAt(image);
    return arpAt + ArpLength(image, arpAt);
}

qsizetype InfoRecordAt(const QByteArray& image, qsizetype at, int index)
{
    if (index < 0 || at < 0)
        return -1;
    const int count = wordAt(image, at + 2);
    qsizetype record = at + BlockHeaderLength;
    for (int k = 0; k < count && record < image.size(); ++k) {
        // Only the record's start is known to lie inside the image; its head or text may still be
        // cut off.
        if (k == index)
            return record;
        record += InfoRecordHead + wordAt(image, record + 6);
    }
    return -1;
}

QByteArray GET_Common(const ObjProgramClass& program) { return program.GET_Common(); }
QByteArray GET_DW6(const ObjProgramClass& program) { return program.GET_DW6(); }
QByteArray GET_Layer(const ObjProgramClass& program, int layer) { return program.GET_Layer(layer); }
QByteArray GET_Info(const ObjProgramClass& program) { return program.GET_Info(); }
QByteArray GET_VPS(const ObjProgramClass& program) { return program.GET_VPS(); }
QByteArray GET_ARP(const ObjProgramClass& program) { return program.GET_ARP(); }
QByteArray GET_PAD(const ObjProgramClass& program) { return program.GET_PAD(); }

} // namespace ProgramImage
