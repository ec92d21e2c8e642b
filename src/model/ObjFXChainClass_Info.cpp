// Single fields of a stored effects chain's info block, read straight from
// the image behind the chain's boxes: two-byte version, two-byte record
// count, then records of an 8-byte head (control number at 2, MIDI
// controller at 4, text length at 6) and the text.
#include "model/ObjFXChainClass.h"

#include "model/BlockBytes.h"

namespace {

constexpr int RecordHead = 8;
// Controller numbers from here on mean the control has none.
constexpr int NoController = 128;
// A text may end in one byte below this, which is not part of the text.
constexpr int TextEndMark = 15;

using BlockBytes::byteAt;
using BlockBytes::u16At;

} // namespace

int ObjFXChainClass::VP_Item_Count_FX()
{
    Set_Par_Obj();
    return u16At(DATA, qsizetype(Tables().OFF_INFO) + 2);
}

int ObjFXChainClass::VP_Version()
{
    Set_Par_Obj();
    return u16At(DATA, Tables().OFF_INFO);
}

qsizetype ObjFXChainClass::infoRecord(int record)
{
    const int count = VP_Item_Count_FX();
    if (record < 0 || record >= count)
        return -1;
    qsizetype at = qsizetype(Tables().OFF_INFO) + 4;
    for (int k = 0; k < record && at < DATA.size(); ++k)
        at += RecordHead + u16At(DATA, at + 6);
    // A record whose head the image does not hold is no record.
    return at + RecordHead <= DATA.size() ? at : -1;
}

int ObjFXChainClass::VP_fx_Cnt_No(int record)
{
    const qsizetype at = infoRecord(record);
    return at < 0 ? 0 : u16At(DATA, at + 2);
}

int ObjFXChainClass::VP_fx_Cnt_Val(int record)
{
    const qsizetype at = infoRecord(record);
    if (at < 0)
        return 0;
    const int controller = u16At(DATA, at + 4);
    return controller >= NoController ? -1 : controller;
}

QString ObjFXChainClass::VP_fx_String(int record)
{
    const qsizetype at = infoRecord(record);
    if (at < 0)
        return QString();
    QByteArray text = DATA.mid(at + RecordHead, u16At(DATA, at + 6));
    if (!text.isEmpty() && static_cast<unsigned char>(text.back()) < TextEndMark)
        text.chop(1);
    return QString::fromLatin1(text);
}
