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
// Shorter blocks carry no chain: an empty chain's record cut between its
// outer tags is 20 bytes.
constexpr qsizetype ShortestRecord = 100;
// The closing tag is looked for from here on, as the data files do.
constexpr qsizetype CloseSearchFrom = 14;

} // namespace

QByteArray ObjFXChainClass::Format_FXC(int number) const
{
    return TaggedText::Record(OuterOpen, OuterClose, number, InnerOpen + DATA + InnerClose);
}

void ObjFXChainClass::U_Format_FXC(const QByteArray& record)
{
    if (record.size() < ShortestRecord)
        return;
    const qsizetype open = record.indexOf(InnerOpen);
    if (open < 0)
        return;
    const qsizetype start = open + InnerOpen.size();
    const qsizetype close = record.indexOf(InnerClose, CloseSearchFrom);
    // A damaged record (its closing tag lost or standing in front of the
    // image) must not wipe the chain it was read into.
    if (close < start)
        return;
    DATA = record.mid(start, close - start);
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
