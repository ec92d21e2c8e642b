#include "files/NQ4_File_Module.h"

#include "files/TaggedText.h"

#include <algorithm>

namespace NQ4_File_Module {

QByteArray GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    return TaggedText::Extract(open, close, text);
}

QByteArray GET_DATA_FROM_FILE_fast(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    if (open.isEmpty() || close.isEmpty())
        return QByteArray();
    const qsizetype from = std::max<qsizetype>(PosInString, 1) - 1;
    const qsizetype opening = text.indexOf(open, from);
    if (opening < 0)
        return QByteArray();
    const qsizetype closing = text.indexOf(close, std::max<qsizetype>(PosInString, 0) + 14);
    const qsizetype start = opening + open.size();
    if (closing < start)
        return QByteArray();
    PosInString = int(closing + 1);
    return text.mid(start, closing - start);
}

} // namespace NQ4_File_Module
