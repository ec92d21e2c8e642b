// Loading a user program bank file and taking up the offer to transmit it:
// the loaded programs reach the keyboard through the transmit dialog and the
// send queue, and the keyboard holds each byte for byte as the file carried
// it. Declining the offer sends nothing.
#include "e2e/ui/EmulatedKeyboard.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/SpoolClass.h"
#include "device/ui/M_TRN.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4_File_Module.h"
#include "model/NQ4Class.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace e2e;
using rt9emu::ObjectServer;

class LoadUserProgramBank : public EmulatedKeyboard {
protected:
    LoadUserProgramBank() { SpoolProgress::install(); }
    ~LoadUserProgramBank() override { SpoolProgress::uninstall(); }

    // A user program bank file whose records are numbered by position.
    QString bankFile(const QList<std::pair<int, QByteArray>>& positions)
    {
        QByteArray text = "ProgUBank>000";
        for (const auto& [position, image] : positions) {
            ObjProgramClass program;
            program.DATA = image;
            text += program.Format_PRG(position);
        }
        text += "<ProgUBank000";
        const QString path = folders.appDir() + QStringLiteral("user.t_pb");
        EXPECT_TRUE(MacModule::Save_File(path, text));
        return path;
    }
    void countObjectMessages()
    {
        QObject::connect(&midi, &VirtualMidiBackend::messageSent, &listening, [this](const QByteArray& m) {
            objectMessages += ObjectServer::isObjectMessage(m);
        });
    }
    int objectMessages = 0;
    QObject listening;
};

const QString Question = QStringLiteral("Transmit Program Data to USER Bank \nThis will replace existing programs in USER Bank.");

TEST_F(LoadUserProgramBank, YesTransmitsTheLoadedProgramsToTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QByteArray first = programImage("Loaded One", 700, 1);
    const QByteArray second = programImage("Loaded Two", 2500, 2);
    emulator.objects().put(ProgramType, 1025, programImage("Old 1025", 300, 5));
    const QString file = bankFile({{1, first}, {2, second}});
    countObjectMessages();

    QString heading, proposedFrom, proposedTo;
    int modalRuns = 0;
    dialogs.answers = {Dialogs::Yes, Dialogs::Yes};
    dialogs.onModal = [&](QObject* window) {
        auto* shown = qobject_cast<M_TRN*>(window);
        if (!shown) {
            // Start asks the keyboard what it holds under 1025 and 1026.
            emulator_testing::runUntilClosed(window);
            return;
        }
        if (modalRuns++ == 0) {
            heading = shown->StatT->text();
            proposedFrom = shown->E_From->text();
            proposedTo = shown->E_To->text();
            shown->E_To->setText(QStringLiteral("1026"));
            QTest::mouseClick(shown->StartCom, Qt::LeftButton);
            return;
        }
        EXPECT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; })) << "the queue never finished";
    };
    ASSERT_TRUE(NQ4_File_Module::LoadTo_Bank_Program_USER(false, file, true));
    settle();
    dialogs.onModal = nullptr;

    // Then Start says what the range stores and what it replaces that the
    // editor never read; the check kept the file's programs in the editor's
    // copy, and those are what the keyboard was sent.
    EXPECT_EQ(dialogs.asked,
              (QStringList{Question, QStringLiteral("This stores in the keyboard 2 Programs (1025, 1026).\n"
                                                    "Under 1 of these numbers the keyboard holds another object, "
                                                    "which it replaces: Program 1025 \"Old 1025\".\n"
                                                    "Store them?")}));
    EXPECT_EQ(modalRuns, 2) << "the transmit dialog, then the queue's run of it";
    EXPECT_EQ(heading, QStringLiteral("Transmit USER Programs:"));
    EXPECT_EQ(proposedFrom, QStringLiteral("1025"));
    EXPECT_EQ(proposedTo, QStringLiteral("2048"));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1025].DATA, first);
    EXPECT_EQ(emulator.objects().get(ProgramType, 1025), first);
    EXPECT_EQ(emulator.objects().get(ProgramType, 1026), second);
    EXPECT_EQ(emulator.objects().savesStored(), 2);
    EXPECT_GT(objectMessages, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(LoadUserProgramBank, DecliningOrABrokenFileSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QByteArray old = programImage("Old 1025", 300, 5);
    emulator.objects().put(ProgramType, 1025, old);
    countObjectMessages();
    int modalRuns = 0;
    dialogs.onModal = [&](QObject*) { ++modalRuns; };

    for (int answer : {int(Dialogs::No), int(Dialogs::Cancel)}) {
        dialogs.answers = {answer};
        ASSERT_TRUE(NQ4_File_Module::LoadTo_Bank_Program_USER(false, bankFile({{1, programImage("New", 700, 1)}}), true));
        settle();
    }
    // A file whose record lost its closing tag is refused before anything
    // is asked or sent.
    QByteArray broken = "ProgUBank>000Prog*Dat*>0001Prog_Dat*>" + programImage("Cut", 700, 3) + "<ProgUBank000";
    const QString path = folders.appDir() + QStringLiteral("broken.t_pb");
    ASSERT_TRUE(MacModule::Save_File(path, broken));
    dialogs.asked.clear();
    EXPECT_FALSE(NQ4_File_Module::LoadTo_Bank_Program_USER(false, path, true));
    settle();
    dialogs.onModal = nullptr;

    EXPECT_EQ(modalRuns, 0) << "no transmit dialog";
    EXPECT_EQ(objectMessages, 0);
    EXPECT_EQ(emulator.objects().get(ProgramType, 1025), old);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1025].DATA, programImage("New", 700, 1));
}

} // namespace
