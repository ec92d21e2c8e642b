// A quit killed at each write and each rename of its files (the record of
// the numbers read, the program and the multi data files) leaves a data
// folder whose next start counts no number as read that the keyboard did not
// give: the program file the quit was writing counts its received 1025 read
// once its new bytes are there, and never the programs pasted from a file
// nor the factory set; the temporaries of the killed save are gone; a start
// and quit without an edit leave the folder byte for byte; and a send of
// many over the pasted numbers asks the keyboard what it holds there and
// names the keyboard's programs.
#include "e2e/ui/EmulatedKeyboard.h"

#include "support/FileBytes.h"
#include "support/StoreChecks.h"
#include "support/UsersDataFolder.h"

#include "emulator/ui/ModalRuns.h"

#include "controls/ui/Button_Class.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "library/ArrangementChoosers.h"
#include "library/ui/SelectLoadALLDialog.h"

#include <QProcess>
#include <QStandardPaths>

namespace killed_quit_read_record {

using namespace e2e;

constexpr int MultiType = 155;

class KilledQuitReadRecord : public EmulatedKeyboard {
protected:
    KilledQuitReadRecord() { SpoolProgress::install(); }
    ~KilledQuitReadRecord() override { SpoolProgress::uninstall(); }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    QString dataFolder() const { return folders.appDir() + QStringLiteral("RT9 Data/"); }
    void layFolder(const std::map<QString, QByteArray>& files) const
    {
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
        for (const auto& [name, bytes] : files)
            ASSERT_TRUE(FileBytes::write(dataFolder() + name, bytes)) << name.toStdString();
    }
    QStringList temporaries() const
    {
        return QDir(dataFolder()).entryList({QStringLiteral("*.rt9-saving-*")}, QDir::Files | QDir::Hidden);
    }
    // The quit of a short run (support/quit_data_main.cpp) killed as it
    // enters its sync number `at`: each file's bytes are synced before it is
    // renamed into place, and its folder after. False when the quit ended
    // before, with nothing killed.
    bool quitKilledAt(const QString& strace, int at) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The leak checker of a sanitizer build cannot work under a tracer.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                                + QStringLiteral(":detect_leaks=0"));
        QProcess quit;
        quit.setProcessEnvironment(environment);
        quit.start(strace, {"-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                            QStringLiteral("inject=fsync:signal=KILL:when=%1").arg(at),
                            QStringLiteral(RT9_QUIT_DATA_EXE), folders.appDir()});
        EXPECT_TRUE(quit.waitForFinished(120000)) << quit.errorString().toStdString();
        const bool killed = quit.exitStatus() == QProcess::CrashExit;
        EXPECT_TRUE(killed || quit.exitCode() == 0) << quit.readAllStandardOutput().toStdString();
        return killed;
    }
    // Which of these numbers of a kind count as read.
    static QString readOf(int type, const std::vector<int>& numbers)
    {
        QStringList read;
        for (const int number : numbers) {
            if (Declaration_Module::NQ4OBJ->Read(type, number))
                read << QString::number(number);
        }
        return read.join(QLatin1Char(' '));
    }
    // A data file of programs 1026 to 1028 opened with "Load RT9 Data File"
    // and sent to their own numbers; the question answered No.
    QStringList sendOfMany()
    {
        QByteArray bank = "Prog*Bank>";
        for (int number = 1026; number <= 1028; ++number)
            bank += TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", number,
                                       "Prog_Dat*>" + programImage("File " + QByteArray::number(number), 660, number)
                                           + "<Prog_Dat*");
        const QString file = folders.appDir() + QStringLiteral("programs.vrt9");
        EXPECT_TRUE(FileBytes::write(file, bank + "<Prog*Bank"));
        dialogs.onModal = [](QObject* window) {
            if (auto* chooser = qobject_cast<SelectLoadALL::Dialog*>(window))
                QTest::mouseClick(chooser->PushB[std::size_t(SelectLoad::SendOriginal)], Qt::LeftButton, {},
                                  QPoint(5, 5));
            else if (isStoreCheck(window))
                emulator_testing::runUntilClosed(window);
        };
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::No};
        dialogs.chosenPath = file;
        App::Dispatch(QStringLiteral("FileLoadNQ4"));
        settle();
        dialogs.onModal = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialogs.asked;
    }
};

TEST_F(KilledQuitReadRecord, AQuitKilledAtAnyWriteOrRenameCountsNoNumberReadThatTheKeyboardDidNotGive)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is missing (scripts/setup.sh installs it)";
    // The folder a first quit leaves: the factory set, and no record.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4_File_Module::PreLoad_NQ4();
    NQ4_File_Module::PreSave_App();
    Declaration_Module::NQ4OBJ.reset();
    const std::map<QString, QByteArray> first = folderBytes(dataFolder());
    ASSERT_EQ(first.count(QStringLiteral("Numbers Read.txt")), 0u);
    for (int number = 1026; number <= 1028; ++number)
        emulator.objects().put(ProgramType, number, programImage("Kbd " + QByteArray::number(number), 640, number));
    const QStringList question{QStringLiteral(
        "This stores in the keyboard 3 Programs (1026 to 1028).\n"
        "Under 3 of these numbers the keyboard holds other objects, which it replaces: Program "
        "1026 \"Kbd 1026\", Program 1027 \"Kbd 1027\", Program 1028 \"Kbd 1028\".\n"
        "Store them?")};

    bool killed = true;
    for (int at = 1; killed; ++at) {
        SCOPED_TRACE(at);
        ASSERT_NO_FATAL_FAILURE(layFolder(first));
        killed = quitKilledAt(strace, at);
        const std::map<QString, QByteArray> left = folderBytes(dataFolder());
        const bool programsWritten = left.at(QStringLiteral("Program Data.dat")) != first.at(QStringLiteral("Program Data.dat"));
        const bool multisWritten = left.at(QStringLiteral("Setup Data.dat")) != first.at(QStringLiteral("Setup Data.dat"));
        if (!killed)
            EXPECT_TRUE(programsWritten && multisWritten) << "the whole quit writes both";

        // The start's load and a quit's save of the data folder, nothing
        // edited between them.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_File_Module::PreLoad_NQ4();
        EXPECT_EQ(temporaries(), QStringList());
        EXPECT_EQ(readOf(ProgramType, {1, 1024, 1025, 1026, 1027, 1028}),
                  programsWritten ? QStringLiteral("1025") : QString());
        EXPECT_EQ(readOf(MultiType, {1, 1100}), multisWritten ? QStringLiteral("1100") : QString());
        const std::map<QString, QByteArray> started = folderBytes(dataFolder());
        NQ4_File_Module::PreSave_App();
        EXPECT_EQ(folderBytes(dataFolder()), started) << "a start and quit without an edit";
        Declaration_Module::NQ4OBJ.reset();

        ASSERT_NO_FATAL_FAILURE(startEditor());
        EXPECT_EQ(sendOfMany().join(QLatin1Char('|')).toStdString(), question.join(QLatin1Char('|')).toStdString());
        endProcess();
    }
}

} // namespace killed_quit_read_record
