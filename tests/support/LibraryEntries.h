#pragma once

#include "library/Lib_Prg_Module.h"

#include <QByteArray>
#include <QList>

#include <utility>

// Every library entry as its category and image, category 0 first, each
// category in the order of appending: the order a library file holds them.
inline QList<std::pair<int, QByteArray>> libraryEntries()
{
    QList<std::pair<int, QByteArray>> entries;
    for (int c = 0; c <= Lib_Prg_Module::LastCategory; ++c) {
        for (const ObjProgramClass& entry : Lib_Prg_Module::LIB_PRG[c])
            entries.append({c, entry.DATA});
    }
    return entries;
}

// A program holding the image, as a library entry or an adder's source.
inline ObjProgramClass programOf(const QByteArray& image)
{
    ObjProgramClass program;
    program.CopyFrom(image);
    return program;
}
