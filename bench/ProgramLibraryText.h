#pragma once

#include "library/Lib_Prg_Module.h"
#include "model/StoredProgramImage.h"

#include <QByteArray>

// Library texts for the benches: programs of one to four layers spread over
// the categories, as the librarian writes them.
namespace ProgramLibraryText {

// Bytes that vary like real images but never spell a record tag ('<' and
// '>' never occur), with the category in its byte.
inline QByteArray image(int number, int size, int category)
{
    QByteArray bytes(size, '\0');
    quint32 x = 2654435761u * quint32(number + 1);
    for (int i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        const char c = char(x >> 24);
        bytes[i] = c == '<' || c == '>' ? '=' : c;
    }
    bytes[ProgramImage::CatMAt] = char(category);
    return bytes;
}

// The text of a library of that many programs; the library is left empty.
inline QByteArray of(int programs)
{
    Lib_Prg_Module::Reset();
    for (int n = 0; n < programs; ++n) {
        const int category = n % Lib_Prg_Module::CategoryCount;
        Lib_Prg_Module::AppendImage(image(n, 568 + 318 * (1 + n % 4), category), category);
    }
    QByteArray written = Lib_Prg_Module::F_Collect_Library_Program();
    Lib_Prg_Module::Reset();
    return written;
}

} // namespace ProgramLibraryText
