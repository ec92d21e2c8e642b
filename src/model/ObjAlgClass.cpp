#include "model/ObjAlgClass.h"

#include "device/SpoolClass.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"

#include <memory>

namespace {

// A reader of a whole bank wants several records: one record alone is
// shorter than this and is not read.
constexpr qsizetype MinimumRecordBlock = 100;
constexpr qsizetype NumberDigits = 4;

using BlockBytes::byteAt;

// The unpacked content of a packed block, when it is packed data at all.
std::optional<QByteArray> unpacked(const QByteArray& packed)
{
    // Packed data holds 7-bit bytes only; one closing F7 may follow.
    if (!MIDI_codec_Module::SevenBit(packed))
        return std::nullopt;
    return MIDI_codec_Module::Data_Unpack(packed);
}

} // namespace

bool ObjAlgClass::Whole(const QByteArray& image)
{
    if (image.size() != ImageSize)
        return false;
    for (int i = 0; i < ImageSize; ++i) {
        if (byteAt(image, i) > Highest[i])
            return false;
    }
    return true;
}

std::optional<QByteArray> ObjAlgClass::WholeImageOf(const QByteArray& block)
{
    const std::optional<QByteArray> image = block.size() == ImageSize ? std::optional(block) : unpacked(block);
    if (!image || !Whole(*image))
        return std::nullopt;
    return QByteArray(image->constData(), image->size());
}

void ObjAlgClass::CopyFrom(const QByteArray& block)
{
    if (block.isEmpty())
        DATA = QByteArray();
    else if (const std::optional<QByteArray> image = WholeImageOf(block))
        DATA = *image;
}

void ObjAlgClass::Import_Old(const QByteArray& packed)
{
    if (packed.isEmpty()) {
        DATA = QByteArray();
        return;
    }
    if (const std::optional<QByteArray> image = unpacked(packed); image && Whole(*image))
        DATA = *image;
}

QByteArray ObjAlgClass::Format_Alg(int number) const
{
    return TaggedText::Record(RecordOpen, RecordClose, number, DATA);
}

void ObjAlgClass::U_Format_ME(const QByteArray& block)
{
    if (block.size() < MinimumRecordBlock)
        return;
    const QByteArray content = NQ4_File_Module::GET_DATA_FROM_FILE(RecordOpen, RecordClose, block);
    // A record always holds its number; less means a tag is missing.
    if (content.size() < NumberDigits)
        return;
    const QByteArray image = content.mid(NumberDigits);
    if (image.isEmpty() || Whole(image))
        DATA = image;
}

void ObjAlgClass::SendMe(int number) const
{
    if (!OK())
        return;
    SendInNewQueue([&] { Spool_Object(number, false); });
}

int ObjAlgClass::AlgTypeNo() const
{
    if (!OK())
        return 0;
    return byteAt(DATA, 1) / 2 + byteAt(DATA, 2) / 2 * 2 + byteAt(DATA, 3) / 2 * 4;
}

void ObjAlgClass::mCopyFrom(const QByteArray& block)
{
    if (Whole(block))
        mDATA = QByteArray(block.constData(), block.size());
}
