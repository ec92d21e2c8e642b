// Random texts go through the program library readers, as a library file the
// user loads and as the default library file read on first need. Whatever
// the bytes, the reader refuses every text under 100 bytes and leaves the
// library as it was then, files every program into a category 0 to 20 under
// its own byte 30 (category 0 for a byte past 20), keeps no program that is
// not laid out whole, and a library written back reads as the same library.
// A default library file read with no change after it is never written: the
// file keeps every byte. Through the librarian's file commands, as the user
// chooses the file: a load keeps every program the library held and adds
// only programs of the file, says at most one thing and never writes the
// file; a save writes the library as it stands, or says that it is empty;
// and a new library asked for and cancelled keeps the library.
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "files/HLQ_FileM_Module.h"
#include "library/Lib_Prg_Module.h"
#include "model/StoredProgramImage.h"

#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

using fuzz::fail;

// The chosen file, and the preferences folder beside it.
std::unique_ptr<fuzz::ChosenFile> chosen;

QList<std::pair<int, QByteArray>> entries()
{
    QList<std::pair<int, QByteArray>> all;
    for (int c = 0; c <= Lib_Prg_Module::LastCategory; ++c) {
        for (const ObjProgramClass& entry : Lib_Prg_Module::LIB_PRG[c])
            all.append({c, entry.DATA});
    }
    return all;
}

void checkFiled(bool older)
{
    for (const auto& [category, image] : entries()) {
        if (image.size() <= ProgramImage::CatMAt)
            fail("an image without its category byte was kept", image.size());
        if (!ProgramImage::Whole(image))
            fail("a program not laid out whole was kept", image.size());
        const int own = static_cast<unsigned char>(image[ProgramImage::CatMAt]);
        if (!older && category != (own <= Lib_Prg_Module::LastCategory ? own : 0))
            fail("a program filed away from its own category", own);
    }
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A library of two programs the user holds, a file loaded onto it, saved
// again and a new library asked for.
void fileCommands(const QByteArray& text)
{
    Lib_Prg_Module::Reset();
    const NQ4Class& store = *Declaration_Module::NQ4OBJ;
    Lib_Prg_Module::AppendCopy(store.Program[1], 2);
    Lib_Prg_Module::AppendCopy(store.Program[2], 5);
    const auto held = entries();
    chosen->write(text);
    chosen->dialogs.take();
    Lib_Prg_Module::F_Load_Library_As();
    const int said = chosen->dialogs.take();
    if (said > 1 || (text.size() < Lib_Prg_Module::ShortestLibrary && said != 1))
        fail("a library file told in more than one message, or a short one in none", said);
    chosen->checkUnwritten(text, "the library file was written by its load");
    // The programs held stay, first in their categories, in their order.
    const auto now = entries();
    for (const auto& entry : held) {
        if (!now.contains(entry))
            fail("a load lost a program the library held", entry.first);
    }
    if (now.size() < held.size())
        fail("a load took programs away", now.size());

    // Saved as the library stands: the chosen file holds it whole.
    const QByteArray library = Lib_Prg_Module::F_Collect_Library_Program();
    if (!Lib_Prg_Module::F_Save_Library_As(QStringLiteral("Fuzzed")) || chosen->dialogs.take() != 1)
        fail("a library that holds programs was not saved, or its save was not told in one message", now.size());
    if (fileBytes(HLQ_FileM_Module::FILEMANFileName) != library)
        fail("the saved library file is not the library", library.size());

    // A new library, its save question cancelled: nothing goes.
    if (Lib_Prg_Module::Libra_NewLibrary() || entries() != now)
        fail("a cancelled new library changed the library", now.size());
    Lib_Prg_Module::Libra_ClearStore();
    if (Lib_Prg_Module::F_Save_Library_As(QStringLiteral("Empty")) || chosen->dialogs.take() != 1)
        fail("an empty library saved, or refused without a word", 0);
}

void writeSeeds(const QString& folder)
{
    QByteArray current, older;
    int number = 0;
    for (const ObjProgramClass& program : Declaration_Module::NQ4OBJ->Program) {
        if (program.DATA.isEmpty())
            continue;
        const QByteArray digits = QByteArray::number(number).rightJustified(5, '0');
        current += program.Format_LIB(number);
        older += "<NQ4PrgLib" + digits + program.Format_PRG(0) + "NQ4PrgLib>" + digits;
        if (++number == 6)
            break;
    }
    fuzz::WriteSeed(folder, QStringLiteral("seed-library"), current);
    fuzz::WriteSeed(folder, QStringLiteral("seed-older-library"), older);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    // The factory programs: the older form builds on the template program.
    fuzz::BaselineStore baseline(*Declaration_Module::NQ4OBJ);
    chosen = std::make_unique<fuzz::ChosenFile>(QStringLiteral("chosen.tprl"));
    MacModule::app_pref_path = chosen->folder() + QLatin1Char('/');
    fuzz::WriteSeedsIfAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool older = text.contains("<NQ4PrgLib");

    // A library file the user loads.
    Lib_Prg_Module::Reset();
    const bool taken = Lib_Prg_Module::F_Load_Library_Program(text);
    if (taken != (text.size() >= Lib_Prg_Module::ShortestLibrary))
        fail("a text taken or refused by its length alone", text.size());
    if (!taken && (!entries().isEmpty() || Lib_Prg_Module::LIB_PRG_On))
        fail("a refused text changed the library", text.size());
    checkFiled(older);

    // Written back, the library reads as itself, unless an image holds the
    // record tags as bytes of its own.
    const auto read = entries();
    const QByteArray written = Lib_Prg_Module::F_Collect_Library_Program();
    bool tagsInside = false;
    for (const auto& [category, image] : read)
        tagsInside = tagsInside || image.contains("NQ4Pr_Lib") || image.contains("NQ4PrgLib");
    if (!tagsInside && written.size() >= Lib_Prg_Module::ShortestLibrary) {
        Lib_Prg_Module::Reset();
        Lib_Prg_Module::F_Load_Library_Program(written);
        if (entries() != read)
            fail("a written library read back otherwise", read.size());
    }

    // The default library file, read and left: never written.
    Lib_Prg_Module::Reset();
    if (!MacModule::Save_File(Lib_Prg_Module::DefaultLibraryPath(), text))
        fail("the default library file could not be set up", 0);
    Lib_Prg_Module::Load_Default_Library();
    const Lib_Prg_Module::SaveResult result = Lib_Prg_Module::Save_Default_Library();
    if (result == Lib_Prg_Module::SaveResult::Saved || result == Lib_Prg_Module::SaveResult::Failed)
        fail("an unchanged library written over its file", static_cast<int>(result));
    QFile file(Lib_Prg_Module::DefaultLibraryPath());
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != text)
        fail("the default library file changed", text.size());

    fileCommands(text);
    return 0;
}
