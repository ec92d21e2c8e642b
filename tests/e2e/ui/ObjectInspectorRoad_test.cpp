// The object transfer inspector in a started editor against the keyboard
// emulator: a program received while it is open is shown whole, byte for
// byte as the keyboard holds it; "Open Obj" puts the open on the wire, the
// keyboard answers it, and an answer that never comes is reported once while
// everything shown stays; lost and short slices of a reception never reach
// the inspector; fields outside 1 to 16383 send nothing.
#include "e2e/ui/EmulatedKeyboard.h"

#include "controls/ui/StatClass.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "tools/ui/DebugIO.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

using namespace e2e;
using rt9emu::ObjectServer;

constexpr int Program = 1030;
// Beyond one slice of the start-up's 2048, so the reception reads it in parts.
constexpr int ProgramSize = 2 * 2048 + 300;

// Each byte as two upper-case hexadecimal digits and two blanks.
QString hexOf(const QByteArray& bytes)
{
    QString text;
    for (const char b : bytes)
        text += QString::asprintf("%02X  ", static_cast<unsigned char>(b));
    return text;
}

class ObjectInspectorRoad : public EmulatedKeyboard {
protected:
    DebugIO& openInspector()
    {
        chooseDeveloperItem("DebugObjectIO");
        DebugIO* inspector = DebugIO::existing();
        EXPECT_NE(inspector, nullptr);
        EXPECT_TRUE(inspector && inspector->isVisible());
        return *inspector;
    }
    void receiveProgram()
    {
        EXPECT_EQ(receiveRange("ReceiveProgramBank", 1, [](int) {}, Program), Program);
    }
    // The received image as the upper pane shows it, row by row from the
    // scroll bar, the rows laid end to end.
    static QString shownWhole(DebugIO& inspector)
    {
        QString text;
        for (int first = 0; first < inspector.TESTOB().size(); first += 101) {
            inspector.ScrollBO->setValue(first);
            EXPECT_EQ(inspector.OfsLabO->text(), QString::number(first));
            text += inspector.TextO->text();
        }
        inspector.ScrollBO->setValue(0);
        return text;
    }
    // The editor started with the inspector open, showing the keyboard's
    // program as it was received.
    void startShowing(const QByteArray& image)
    {
        emulator.objects().put(ProgramType, Program, image);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        DebugIO& inspector = openInspector();
        receiveProgram();
        ASSERT_EQ(inspector.TESTOB(), image);
    }
    static void openObject(DebugIO& inspector, const char* type, const char* number)
    {
        inspector.EType->setEditText(QLatin1String(type));
        inspector.EId->setText(QLatin1String(number));
        QTest::mouseClick(inspector.BevelButton1, Qt::LeftButton);
    }
};

TEST_F(ObjectInspectorRoad, AReceivedProgramIsShownWholeAndOpenObjIsAnswered)
{
    emulator.objects().put(ProgramType, Program, programImage("Warm Pad", ProgramSize, 4));
    ASSERT_NO_FATAL_FAILURE(startEditor());
    DebugIO& inspector = openInspector();
    EXPECT_TRUE(waitFor([&] { return inspector.EType->currentText() == QStringLiteral("138"); }))
        << "set as the window becomes active";

    receiveProgram();
    ASSERT_EQ(held(ProgramType, Program).size(), 20 + ProgramSize);
    EXPECT_EQ(shownWhole(inspector), hexOf(held(ProgramType, Program)));
    EXPECT_EQ(inspector.TextO1->text().left(8), QStringLiteral("Warm Pad"));

    StatClass& mainStatus = *KMAIN::existing()->StatO;
    mainStatus.setCaption(QStringLiteral("Busy"));
    const qsizetype received = emulator.received.size();
    const qsizetype replied = emulator.replied.size();
    openObject(inspector, "138", "1030");
    EXPECT_EQ(mainStatus.Caption(), QString()) << "the main window's status line is cleared";
    ASSERT_TRUE(waitFor([&] { return emulator.replied.size() > replied; })) << "the keyboard answers the open";
    settle();
    EXPECT_EQ(objectMessages(emulator.received.mid(received)), QList<QByteArray>{openMessage(ProgramType, Program)});
    EXPECT_EQ(inspector.Stat->text(), hexOf(openMessage(ProgramType, Program)));
    EXPECT_EQ(emulator.replied.last()[6], char(ObjectServer::Info));
    EXPECT_FALSE(inspector.WaitingForAnswer());
    inspector.AnswerWait_Action();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // The picture goes where RT9_CONTROL_GALLERY points, and only there.
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(inspector.grab().save(folder + QStringLiteral("/object-inspector-road.png")));
}

TEST_F(ObjectInspectorRoad, BadAnswersAreToldOnceAndLeaveWhatTheInspectorShowed)
{
    const QByteArray first = programImage("Warm Pad", ProgramSize, 4);
    ASSERT_NO_FATAL_FAILURE(startShowing(first));
    DebugIO& inspector = *DebugIO::existing();

    // The answer to "Open Obj" is lost: nothing asks again, the inspector
    // says so once.
    const QString upper = inspector.TextO->text();
    emulator.objects().faults.dropNextReply = true;
    openObject(inspector, "138", "1030");
    settle();
    EXPECT_TRUE(inspector.WaitingForAnswer());
    inspector.AnswerWait_Action();
    inspector.AnswerWait_Action();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard did not answer the open of object 1030, type 138.")});
    EXPECT_EQ(inspector.Stat->text(), hexOf(openMessage(ProgramType, Program)));
    EXPECT_EQ(inspector.TextO->text(), upper);
    EXPECT_EQ(inspector.TESTOB(), first);
    dialogs.messages.clear();

    // Fields outside 1 to 16383 put nothing on the wire and leave the main
    // window's status line as it was.
    StatClass& mainStatus = *KMAIN::existing()->StatO;
    mainStatus.setCaption(QStringLiteral("Busy"));
    const qsizetype received = emulator.received.size();
    for (const auto& [type, number] : {std::pair{"16384", "1030"}, {"138", "16384"}, {"-118", "1030"},
                                       {"138", "-1"}, {"138", "0"}}) {
        SCOPED_TRACE(std::string(type) + " " + number);
        openObject(inspector, type, number);
        settle();
        EXPECT_EQ(emulator.received.size(), received);
        EXPECT_FALSE(inspector.WaitingForAnswer());
        EXPECT_EQ(mainStatus.Caption(), QStringLiteral("Busy"));
    }

    // A slice lost once and a slice one byte short: the reception asks for
    // them again itself, and the inspector shows only the whole program.
    const QByteArray second = programImage("Warm Pad 2", ProgramSize, 5);
    emulator.objects().put(ProgramType, Program, second);
    emulator.objects().faults.stallSliceAt = 2048;
    emulator.objects().faults.wrongSizeNext = true;
    receiveProgram();
    EXPECT_EQ(inspector.TESTOB(), second);
    EXPECT_EQ(inspector.TESTOP(), first) << "the image shown before moved to the comparison pane";
    EXPECT_EQ(shownWhole(inspector), hexOf(second));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// A slice lost for good: the reception asks its one question, the inspector
// adds nothing and keeps the program it showed.
TEST_F(ObjectInspectorRoad, AProgramThatNeverArrivesWholeLeavesTheInspectorAsItWas)
{
    const QByteArray first = programImage("Warm Pad", ProgramSize, 4);
    ASSERT_NO_FATAL_FAILURE(startShowing(first));
    DebugIO& inspector = *DebugIO::existing();
    const QString upper = inspector.TextO->text();

    // The first slice arrives; from then on the keyboard answers nothing.
    emulator.objects().put(ProgramType, Program, programImage("Warm Pad 2", ProgramSize, 5));
    QObject::connect(&emulator, &rt9emu::Emulator::replySent, &emulator, [this](const QByteArray& reply) {
        if (ObjectServer::isObjectMessage(reply) && reply[6] == char(ObjectServer::Data))
            emulator.objects().faults.silent = true;
    });
    QPointer<M_REC> dialog;
    dialogs.onModal = [&](QObject* window) {
        dialog = qobject_cast<M_REC*>(window);
        if (!dialog)
            return;
        dialog->E_From->setText(QString::number(Program));
        dialog->E_To->setText(QString::number(Program));
        QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
    };
    dialogs.answers = {Dialogs::No};
    runCommand("ReceiveProgramBank");
    ASSERT_TRUE(waitFor([&] { return !dialogs.asked.isEmpty(); }, 15000)) << "the reception asks once the loss repeats";
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->CancelCom, Qt::LeftButton);
    settle();
    EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON) << "cancelled";
    dialogs.onModal = nullptr;

    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 1030 again?")});
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The reception was cancelled: Program 1030 was not read; "
                                                           "the editor's copy is kept as it was.")});
    EXPECT_EQ(inspector.TESTOB(), first);
    EXPECT_EQ(inspector.TextO->text(), upper);
    EXPECT_TRUE(inspector.TESTOP().isEmpty()) << "nothing moved to the comparison pane";
}

} // namespace
