// A stored effects chain's file record and its sending to the keyboard.
#include "model/ObjFXChainClass.h"

#include "device/SpoolClass.h"
#include "files/TaggedText.h"

#include <memory>

namespace {

const QByteArray ChainOuterOpen = "FX***Data>";
const QByteArray ChainOuterClose = "<FX***Data";
const QByteArray ChainInnerOpen = "FX*-*Data>";
const QByteArray ChainInnerClose = "<FX*-*Data";
const TaggedText::InnerTags ChainTags{ChainOuterOpen, ChainOuterClose, ChainInnerOpen, ChainInnerClose};
// Shorter blocks carry no chain: an empty chain's record cut between its
// outer tags is 20 bytes.
constexpr qsizetype ShortestRecord = 100;

} // namespace

QByteArray ObjFXChainClass::Format_FXC(int number) const
{
    return TaggedText::InnerRecord(ChainTags, number, DATA);
}

void ObjFXChainClass::AppendRecord(QByteArray& text, int number) const
{
    TaggedText::AppendInnerRecord(text, ChainTags, number, DATA);
}

void ObjFXChainClass::U_Format_FXC(const QByteArray& record)
{
    if (record.size() < ShortestRecord)
        return;
    // A damaged record (its closing tag lost or standing in front of the
    // image, or an image not laid out whole) must not wipe the chain it was
    // read into, nor be kept or sent.
    const std::optional<QByteArray> image = TaggedText::InnerImage(record, ChainTags);
    if (image && Whole(*image))
        DATA = *image;
}

void ObjFXChainClass::Send_ROM(int number, bool newQueue) const
{
    SendInQueue(newQueue, [&] { Spool_Object(number, false); });
}

void ObjFXChainClass::SendMe(int number) const
{
    if (!OK())
        return;
    SendInNewQueue([&] { Spool_Object(number, false); });
}
