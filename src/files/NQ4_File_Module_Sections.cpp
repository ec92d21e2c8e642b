/*
 * Cuts tagged sections and bank numbers out of a data file's text and wraps record data, leaving
 * the tag work to TaggedText.
 */
#include "files/NQ4_File_Module.h"
#include "files/NQ4_File_Module_Clip.h"

#include "files/TaggedText.h"

namespace NQ4_File_Module {

QByteArray GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    return TaggedText::Extract(open, close, text);
}

int Get_ID_Nu_File(const QByteArray& text, const QByteArray& tag)
{
    return TaggedText::NumberAfter(text, tag, 4, nullptr);
}

int Get_File_Bank_No(const QByteArray& text)
{
    bool found = false;
    const int number = TaggedText::NumberAfter(text, QByteArrayLiteral("Prog*Bank>"), 3, &found);
    // Bank 0 is a valid number, so a missing one gives -1: the library load takes 0 and up as a
    // one-bank file, else tries the user bank tags.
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
