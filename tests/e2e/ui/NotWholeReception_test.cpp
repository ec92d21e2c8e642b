// A keyboard whose memory holds an object that comes whole over the wire
// but is not laid out as its kind is (the emulator's --not-whole: a program
// counting a layer it does not hold, a multi a zone, an FX chain a box, an
// algorithm whose first input is code 200), received with MIDI > Receive
// Data as a user receives it: the reception names the object once at its
// end and takes the next one; the editor's own copy stays in the bank, in
// the main window's list, in the data file the quit writes and in an
// all-data save, and the next start finds nothing to name.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/MultiImage.h"
#include "emulator/StoredImages.h"
#include "support/FileBytes.h"
#include "support/GridRows.h"
#include "support/WholeImages.h"

#include "files/NQ4_File_Module.h"
#include "main/ui/BankCont.h"

#include <QDir>

namespace not_whole_reception {

using namespace e2e;
using rt9emu::ObjectServer;

struct Kind {
    const char* label;   // how the reception names an object of the kind
    int type;
    int number;          // the first of the two numbers received
    const char* command; // its item under MIDI > Receive Data
    const char* file;    // its data file
    bool listed;         // the main window's browser lists the kind
    QByteArray own;      // the editor's copy of the first number
    QByteArray sent;     // what the keyboard holds under the second
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.label; }

const Kind Kinds[] = {
    {"Program", ProgramType, 1030, "ReceiveProgramBank", NQ4_File_Module::ProgramFile, true,
     WholeImages::program(41), programImage("Sent Program", 900, 42)},
    {"Multi", 155, 1030, "ReceiveSetupBank", NQ4_File_Module::MultiFile, true, WholeImages::multi(41),
     rt9emu::MultiImage::blank(true, "Sent Multi", 2).used()},
    {"FX Chain", 156, 100, "ReceiveDataFXData", NQ4_File_Module::FXChainFile, false, WholeImages::chain(41),
     ObjectServer::makeImage(156, "Sent Chain",
                             rt9emu::images::chainData({{12, 3, {1, 2}}}, rt9emu::images::infoBlock(1, {})))},
    {"Algorithm", 149, 300, "ReceiveDataAlgorithms", NQ4_File_Module::AlgFile, false, WholeImages::algorithm(41),
     rt9emu::images::algorithmData({.carried0 = 0x42, .joins = {2, 0, 0}, .outputFlags = {0, 1, 0, 1}})},
};

class NotWholeReception : public EmulatedKeyboard, public ::testing::WithParamInterface<Kind> {
protected:
    void TearDown() override { endProcess(); }

    static StoredObject& stored(int type, int number) { return *Declaration_Module::NQ4OBJ->EntryToWrite(type, number); }
};

TEST_P(NotWholeReception, IsNamedOnceAndTheEditorsCopyStaysInTheBankTheListTheFilesAndTheNextStart)
{
    const Kind& kind = GetParam();
    const int first = kind.number;
    ASSERT_TRUE(emulator.putNotWhole(kind.type, first));
    const QByteArray notWhole = emulator.objects().get(kind.type, first);
    ASSERT_FALSE(NQ4Class::LaidOutWhole(kind.type, notWhole)) << "the editor's own check of the keyboard's bytes";
    emulator.objects().put(kind.type, first + 1, kind.sent);
    ASSERT_TRUE(NQ4Class::LaidOutWhole(kind.type, kind.sent));

    ASSERT_NO_FATAL_FAILURE(startEditor());
    // The editor's copy, as an earlier reception left it.
    stored(kind.type, first).DATA = kind.own;
    dialogs.messages.clear();
    ASSERT_EQ(receiveRange(kind.command, 2, [](int) {}, first), first);

    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("%1 %2 could not be read from the keyboard (its data is not laid out whole); "
                                         "the editor's copy is kept as it was.")
                              .arg(QLatin1String(kind.label))
                              .arg(first)});
    EXPECT_EQ(stored(kind.type, first).DATA, kind.own);
    EXPECT_EQ(stored(kind.type, first + 1).DATA, kind.sent) << "the reception went on";
    if (kind.listed) {
        const BankCont& browser = *KMAIN::existing()->BankCnt;
        const std::vector<std::string> rows = GridRows(kind.type == ProgramType ? *browser.PRGGrid : *browser.SpGrid);
        StoredObject own;
        own.DATA = kind.own;
        // The copy kept is not what the keyboard holds: the multi list says so
        // beside its name, the program list where its category stands.
        const std::string row = QString::number(first).toStdString() + ' ' + own.DisplayName().toStdString()
            + (kind.type == ProgramType ? "" : " (not read)");
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row << " among " << ::testing::PrintToString(rows);
        const auto named = [](const std::string& shown) { return shown.find("Not Whole") != std::string::npos; };
        EXPECT_EQ(std::find_if(rows.begin(), rows.end(), named), rows.end());
    }

    // File > Save RT9 All Data As.
    dialogs.chosenPath = folders.appDir() + QStringLiteral("backup");
    dialogs.messages.clear();
    App::Dispatch(QStringLiteral("FileSaveNQ4as"));
    settle();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("RT9 All Data saved!\n")
                                            + QDir::toNativeSeparators(folders.appDir() + QStringLiteral("backup.vrt9"))});
    const QByteArray allData = FileBytes::read(dialogs.chosenPath + QStringLiteral(".vrt9"));
    EXPECT_TRUE(allData.contains(kind.own));
    EXPECT_FALSE(allData.contains(ObjectServer::dataOf(kind.type, notWhole)));

    ASSERT_NO_FATAL_FAILURE(quitEditor());
    const QByteArray dataFile = FileBytes::read(dataFilePath(kind.file));
    EXPECT_TRUE(dataFile.contains(kind.own));
    EXPECT_FALSE(dataFile.contains(ObjectServer::dataOf(kind.type, notWhole)));
    endProcess();

    dialogs.messages.clear();
    ASSERT_NO_FATAL_FAILURE(startEditor());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(stored(kind.type, first).DATA, kind.own);
    EXPECT_EQ(stored(kind.type, first + 1).DATA, kind.sent);
}

INSTANTIATE_TEST_SUITE_P(EachKind, NotWholeReception, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return QString::fromLatin1(info.param.label).remove(u' ').toStdString();
                         });

} // namespace not_whole_reception
