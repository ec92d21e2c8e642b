// A run of the editor's data folder in a process of its own, for the tests
// that kill a quit half-way: rt9-quit-data FOLDER loads the data folder of
// the application folder FOLDER (ending in "/") as start-up does, files
// what a short run gives the editor, and saves the data files as the quit
// does. The run: the keyboard's program 1025 and multi 1100 received (read),
// programs 1026 to 1028 pasted from a file (not read), each image
// WholeImages' of its number. Exit status 0 when every file was written,
// else 1 with each file not written on standard output.
#include "support/WholeImages.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "files/NQ4_File_Module.h"
#include "model/NQ4Class.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QCoreApplication application(argc, argv);
    MacModule::app_App_Path = QFile::decodeName(argv[1]);
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4_File_Module::PreLoad_NQ4();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    constexpr int Program = 138, Multi = 155;
    store.ProgramsToWrite()[1025].DATA = WholeImages::program(1025);
    store.MarkRead(Program, 1025);
    for (int number = 1026; number <= 1028; ++number) {
        store.ProgramsToWrite()[std::size_t(number)].DATA = WholeImages::program(number);
        store.MarkUnread(Program, number);
    }
    store.MultisToWrite()[1100].DATA = WholeImages::multi(1100);
    store.MarkRead(Multi, 1100);
    const QList<MacModule::Unwritten> failed = NQ4_File_Module::SaveDataFiles().failed;
    for (const MacModule::Unwritten& file : failed)
        std::fputs(qPrintable(file.name + QStringLiteral(": ") + file.why + QLatin1Char('\n')), stdout);
    return failed.isEmpty() ? 0 : 1;
}
