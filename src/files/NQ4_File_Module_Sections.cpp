#include "files/NQ4_File_Module.h"
#include "files/NQ4_File_Module_Clip.h"

#include "files/TaggedText.h"

#include <limits>

namespace NQ4_File_Module {

QByteArray GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    return TaggedText::Extract(open, close, text);
}

QByteArray GET_DATA_FROM_FILE_fast(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    qsizetype found = 0;
    const QByteArray data = TaggedText::ExtractFrom(open, close, text, PosInString, &found);
    // A text past 2 GB has positions the 32-bit cursor cannot hold; the
    // cursor then stays where it was rather than wrap to a wrong place.
    if (found > 0 && found <= std::numeric_limits<int>::max())
        PosInString = int(found);
    return data;
}

int Get_ID_Nu_File(const QByteArray& text, const QByteArray& tag)
{
    return TaggedText::NumberAfter(text, tag, 4, nullptr);
}

int Get_File_Bank_No(const QByteArray& text)
{
    bool found = false;
    const int number = TaggedText::NumberAfter(text, QByteArrayLiteral("Prog*Bank>"), 3, &found);
    return found ? number : -1;
}

QByteArray Format_DATA(const QByteArray& data)
{
    // Nothing shorter than a name field is worth wrapping.
    constexpr qsizetype Shortest = 21;
    if (data.size() < Shortest)
        return QByteArray();
    return TaggedText::WrapOpen + data + TaggedText::WrapClose;
}

QByteArray U_Format_DATA(const QByteArray& text)
{
    return GET_DATA_FROM_FILE(TaggedText::WrapOpen, TaggedText::WrapClose, text);
}

} // namespace NQ4_File_Module
