// A stored effects chain's file record and its sending to the keyboard.
#include "model/ObjFXChainClass.h"

#include "device/SpoolClass.h"
#include "files/TaggedText.h"

#include <memory>

namespace {

const QByteArray OuterOpen = "FX***Data>";
const QByteArray OuterClose = "<FX***Data";
const QByteArray InnerOpen = "FX*-*Data>";
const QByteArray InnerClose = "<FX*-*Data";
const TaggedText::InnerTags Tags{OuterOpen, OuterClose, InnerOpen, InnerClose};
// Shorter blocks carry no chain: an empty chain's record cut between its
// outer tags is 20 bytes.
constexpr qsizetype ShortestRecord = 100;

} // namespace

QByteArray ObjFXChainClass::Format_FXC(int number) const
{
    return TaggedText::InnerRecord(Tags, number, DATA);
}

void ObjFXChainClass::AppendRecord(QByteArray& text, int number) const
{
    TaggedText::AppendInnerRecord(text, Tags, number, DATA);
}

void ObjFXChainClass::U_Format_FXC(const QByteArray& record)
{
    if (record.size() < ShortestRecord)
        return;
    // A damaged record (its closing tag lost or standing in front of the
    // image) must not wipe the chain it was read into.
    const std::optional<QByteArray> image
        = TaggedText::InnerImage(record, Tags);
    if (image)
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
