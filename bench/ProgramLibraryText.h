#pragma once

#include "library/Lib_Prg_Module.h"
#include "model/StoredProgramImage.h"

#include <QByteArray>

#include "FullBanks.h"

// Library texts for the benches: programs of one to four layers spread over
// the categories, laid out whole as the librarian writes and reads them.
namespace ProgramLibraryText {

// A program of the layers with the category in its byte.
inline QByteArray image(int number, int layers, int category)
{
    QByteArray bytes = FullBanks::program(number, layers);
    bytes[ProgramImage::CatMAt] = char(category);
    return bytes;
}

// The text of a library of that many programs; the library is left empty.
inline QByteArray of(int programs)
{
    Lib_Prg_Module::Reset();
    for (int n = 0; n < programs; ++n) {
        const int category = n % Lib_Prg_Module::CategoryCount;
        Lib_Prg_Module::AppendImage(image(n, 1 + n % 4, category), category);
    }
    QByteArray written = Lib_Prg_Module::F_Collect_Library_Program();
    Lib_Prg_Module::Reset();
    return written;
}

} // namespace ProgramLibraryText
