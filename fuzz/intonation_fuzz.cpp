// Random intonation bank files go through the intonation table chooser as
// its library panel loads one: the file read into the panel's store through
// the open dialog, and every table number it names (and the one after each)
// picked for the chooser's caller: a program's intonation map or the master's
// intonation. The first byte picks the caller (its low bit: the program or
// the master) and the channel (the next four bits); the rest is the file.
// Whatever the file, it is read or refused with one message at most and
// never written, a pick stores only a number within its entry's range and
// only for its caller, and what goes to the keyboard is whole messages.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ParameterFamily.h"
#include "device/ProtocolNumbers.h"
#include "files/FileKinds.h"
#include "files/NQ4_File_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "master/New_MasterModule.h"
#include "model/MasterClass.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "program/PatIntEdit.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

#include <memory>

namespace {

using fuzz::fail;

constexpr int IntonationMap = 400;

VirtualMidiBackend* backend;
std::unique_ptr<fuzz::ChosenFile> chosen;

// Every stored value the picks could reach, for the caller's and the
// others'.
std::vector<int> reachable()
{
    std::vector<int> values;
    for (const auto& channel : New_ProgramModule::PRG_COM)
        values.push_back(channel[IntonationMap]);
    values.push_back(Declaration_Module::NQ4MASTER->read_Master(New_MasterModule::IntonationId));
    return values;
}

void pick(bool master, int channel, int table)
{
    const std::vector<int> before = reachable();
    PatIntEdit::Chooser.Last.family = master ? ParameterFamily::Master : ParameterFamily::ProgramCommon;
    Declaration_Module::CUR_CHANNEL = channel;
    PatIntEdit::Choose(table);
    const std::vector<int> after = reachable();
    const std::size_t own = master ? after.size() - 1 : std::size_t(channel);
    const QvSVirPRGCont& entry =
        master ? *New_MasterModule::Entry(New_MasterModule::IntonationId) : New_ProgramModule::QVSCOM[IntonationMap];
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i != own && after[i] != before[i])
            fail("a pick stored a table for another caller", int(i));
    }
    if (after[own] != before[own] && (after[own] != table || table < entry.Min || table > entry.Max))
        fail("a pick stored a number outside its entry's range", after[own]);
}

void writeSeeds(const QString& seeds)
{
    // Tables 1, 2 and 2560 of an intonation bank as the editor saves one.
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    for (const int n : {1, 2, 2560})
        store.Patt_Int[std::size_t(n)].CopyFrom(QByteArray("Table ").append(QByteArray::number(n)).leftJustified(20, '\0')
                                                + QByteArray(24, char(n % 100)));
    const QByteArray bank = fuzz::WithoutEmptyRecords(NQ4_File_Module::S_Format_NQ4_PatInt_Bank(), "IntT*Dat*>",
                                                      "<IntT*Dat*");
    fuzz::WriteSeed(seeds, QStringLiteral("program"), char(0x30) + bank);
    fuzz::WriteSeed(seeds, QStringLiteral("master"), char(0x01) + bank);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    fuzz::WriteSeedsIfAsked(writeSeeds);
    backend = &fuzz::KeyboardPort();
    for (auto& program : Program_Banks_Module::NQ4EDIT)
        program = std::make_unique<NQ4ProgClass>();
    Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
    New_ProgramModule::Initialize_QVSCOM();
    New_MasterModule::Initialize_MSTPAR();
    chosen = std::make_unique<fuzz::ChosenFile>(QStringLiteral("chosen.zint"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool master = data[0] & 1;
    const int channel = (data[0] >> 1) & 0x0F;
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The panel's store of the loaded file, emptied again after each file
    // at the numbers the file names, which are all a load can fill.
    static NQ4Class panel;
    chosen->write(text);
    chosen->dialogs.take();
    NQ4_File_Module::LoadTo_Bank_Obj(FileKinds::IntonationBank, panel, true, QString());
    if (chosen->dialogs.take() > 1)
        fail("one file told in more than one message", 0);
    chosen->checkUnwritten(text, "the intonation bank file was written by its load");

    const TaggedText::TagKind& kind = *TaggedText::KindOf(TransferType::IntonationTable);
    std::set<int> tables{0};
    for (const int number : fuzz::NamedNumbers(kind, text)) {
        if (!panel.Patt_Int[std::size_t(number)].DATA.isEmpty())
            tables.insert({number, number + 1});
    }
    for (const int table : tables)
        pick(master, channel, table);
    for (const int number : fuzz::NamedNumbers(kind, text))
        panel.CleanToWrite(kind.type, number);
    fuzz::CheckSentMessages(backend->sent());
    backend->clearSent();
    return 0;
}
