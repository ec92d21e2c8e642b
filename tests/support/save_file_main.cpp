// One save of a file, as the editor saves its files, in a process of its
// own, for the tests that watch a save's system calls or make another
// program take part in it: rt9-save-file PATH BYTES writes BYTES as the
// whole file at PATH; exit status 0 when it did, else 1 with why on
// standard output.
#include "app/MacModule.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    QString why;
    if (MacModule::Save_File(QFile::decodeName(argv[1]), QByteArray(argv[2]), &why))
        return 0;
    std::fputs(why.toUtf8().constData(), stdout);
    return 1;
}
