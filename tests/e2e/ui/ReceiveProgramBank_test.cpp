// Receiving the program bank, as a user does it: MIDI > Receive Data >
// Programs, a range typed into the receive dialog and Start clicked. The
// editor opens each number in turn (the keyboard's info names it), reads the
// program slice by slice, passes over numbers the keyboard does not hold, and
// files every program in its object store; the dialog's bar and status line
// follow the numbers, and once the bank is in, the main window's program list
// shows it. Quitting writes the store to the program data file, and the next
// start loads it back.
#include "e2e/ui/EmulatedKeyboard.h"
#include "support/GridRows.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ui/M_REC.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "main/ui/BankCont.h"
#include "model/NQ4Class.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

using namespace e2e;
using rt9emu::ObjectServer;

// The editor's read of a slice of a program, framed by hand from the message
// tables with the emulator's own helpers: header, 5A, code, 00, type and
// number in two 7-bit groups, offset and length in three.
QByteArray readMessage(int number, int offset, int length)
{
    QByteArray m = QByteArray::fromHex("f07d0a0200 5a 00 00");
    ObjectServer::put2(m, ProgramType);
    ObjectServer::put2(m, number);
    ObjectServer::put3(m, offset);
    ObjectServer::put3(m, length);
    return m + char(0xF7);
}

QByteArray storedProgram(int number)
{
    const ObjProgramClass* program = Declaration_Module::NQ4OBJ->Program.find(number);
    return program ? program->DATA : QByteArray("<no entry>");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString fourDigits(int number) { return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')); }

// What the dialog shows once the editor has handled one of the keyboard's
// answers.
struct Shown {
    int code;      // the answer's message code (info, data, refusal)
    int number;    // the number it answers for
    int bar;
    QString status;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{code " << s.code << ", " << s.number << ", bar " << s.bar << ", \"" << s.status.toStdString() << "\"}";
}

using ReceiveProgramBank = EmulatedKeyboard;

// The main window's program list as the user reads it.
std::vector<std::string> programList() { return GridRows(*KMAIN::existing()->BankCnt->PRGGrid); }

TEST_F(ReceiveProgramBank, FetchesTheRangeSliceBySliceFilesItAndKeepsItAcrossARestart)
{
    const int chunk = 2048; // the start-up's slice size for receiving
    // Programs of one slice, exactly one slice, a byte over, and three slices;
    // 1027 and 1029 are empty on the keyboard, 1031 lies past the range.
    const std::map<int, QByteArray> keyboard{
        {1025, programImage("Warm Pad", 700, 1)},
        {1026, programImage("Exact Slice", chunk, 2)},
        {1028, programImage("One Byte Over", chunk + 1, 3)},
        {1030, programImage("Big Stack Layers 20", 2 * chunk + 517, 4)},
        {1031, programImage("Outside", 300, 5)},
    };
    for (const auto& [number, image] : keyboard)
        emulator.objects().put(ProgramType, number, image);

    // The data folder as an earlier session left it: 1027, since deleted on
    // the keyboard, and 1500, outside the range asked.
    const QByteArray stale = programImage("Deleted Since", 400, 6);
    const QByteArray untouched = programImage("Not Asked", 450, 7);
    ASSERT_TRUE(MacModule::Save_File_Folder(
        QLatin1String(MacModule::DataFolderName), QLatin1String(NQ4_File_Module::ProgramFile),
        "Prog*Bank>" + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1027, "Prog_Dat*>" + stale + "<Prog_Dat*")
            + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1500, "Prog_Dat*>" + untouched + "<Prog_Dat*")
            + "<Prog*Bank"));
    const QString programFile = dataFilePath(NQ4_File_Module::ProgramFile);
    const QByteArray fileBefore = readFile(programFile);

    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_EQ(storedProgram(1027), stale) << "the start-up load";
    ASSERT_EQ(storedProgram(1500), untouched);
    ASSERT_EQ(ObjectModule::Chunk_Size_IN, chunk);
    // The main window opens on the programs the data folder held.
    EXPECT_EQ(programList(), (std::vector<std::string>{"1027 Deleted Since", "1500 Not Asked"}));

    // The menu item, where the user finds it.
    QAction* item = App::menuItem(QStringLiteral("ReceiveProgramBank"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Programs"));
    ASSERT_NE(App::menuItem(QStringLiteral("MIDIReceive")), nullptr);
    EXPECT_EQ(App::menuItem(QStringLiteral("MIDIReceive"))->text(), QStringLiteral("Receive Data"));
    ASSERT_NE(App::menuItem(QStringLiteral("MIDIReceive"))->menu(), nullptr);
    EXPECT_TRUE(App::menuItem(QStringLiteral("MIDIReceive"))->menu()->actions().contains(item));
    EXPECT_TRUE(item->isVisible() && item->isEnabled());

    // The range dialog, answered as the user does: it proposes the user bank,
    // the user types 1025 to 1030 and clicks Start.
    QList<Shown> shown;
    QPointer<M_REC> dialog;
    QString proposedFrom, proposedTo, heading;
    dialogs.onModal = [&](QObject* window) {
        dialog = qobject_cast<M_REC*>(window);
        if (!dialog)
            return;
        heading = dialog->StatT->text();
        proposedFrom = dialog->E_From->text();
        proposedTo = dialog->E_To->text();
        dialog->E_From->setText(QStringLiteral("1025"));
        dialog->E_To->setText(QStringLiteral("1030"));
        QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
    };
    // After the editor has handled each answer of the keyboard, what the
    // dialog shows (this connection comes after the editor's own).
    auto sample = [&](const QByteArray& packet) {
        if (!dialog || !ObjectServer::isObjectMessage(packet))
            return;
        // A refusal carries its code at position 8, so its number stands one
        // place later than in an info or a data message.
        const int code = uchar(packet[6]);
        const int number = ObjectServer::get2(packet, code == ObjectServer::Refuse ? 11 : 10);
        shown.append({code, number, dialog->PBar->value(), dialog->Stat->text()});
    };
    const QMetaObject::Connection sampler = QObject::connect(&midi, &MidiBackend::instrumentPacket, &midi, sample);
    const int receivedBefore = int(emulator.received.size());
    item->trigger();

    EXPECT_EQ(dialogs.modalWindows.size(), 1);
    EXPECT_EQ(heading, QStringLiteral("Receive Programs:"));
    EXPECT_EQ(proposedFrom, QStringLiteral("1025"));
    EXPECT_EQ(proposedTo, QStringLiteral("2048"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->PBar->maximum(), 5);
    EXPECT_FALSE(dialog->StartCom->isEnabled());

    // The reception runs on the keyboard's answers; at its end the dialog's
    // close timer closes it.
    ASSERT_TRUE(waitFor([&] { return dialog.isNull(); })) << "the reception never ended; last status: "
                                                         << (dialog ? dialog->Stat->text().toStdString() : "");
    settle();
    QObject::disconnect(sampler);

    // Open, then read slice by slice, each read asked once the slice before
    // has arrived; an empty number is opened and passed over; nothing past
    // the range is opened.
    QList<QByteArray> expected;
    for (int number = 1025; number <= 1030; ++number) {
        expected << openMessage(ProgramType, number);
        auto found = keyboard.find(number);
        if (found == keyboard.end())
            continue;
        const int size = int(ObjectServer::dataOf(ProgramType, found->second).size());
        for (int offset = 0; offset < size; offset += chunk)
            expected << readMessage(number, offset, qMin(chunk, size - offset));
    }
    const QList<QByteArray> sent = objectMessages(emulator.received.mid(receivedBefore));
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(emulator.objects().refusalsSent(), 2) << "the two empty numbers";

    // The bar and status followed the numbers: an info names the program
    // (its name field shown 20 characters wide, blanks for the zero bytes)
    // and moves the bar, each slice but the last adds a dash, an empty number
    // is "checked".
    auto receiving = [&keyboard](int number) {
        QByteArray shown = ObjectServer::nameOf(ProgramType, keyboard.at(number));
        shown.replace('\0', ' ');
        return QStringLiteral("Receiving... ") + fourDigits(number) + QStringLiteral("  ") + QString::fromLatin1(shown);
    };
    const QList<Shown> expectedShown{
        {ObjectServer::Info, 1025, 0, receiving(1025)},
        {ObjectServer::Data, 1025, 0, receiving(1025)},
        {ObjectServer::Info, 1026, 1, receiving(1026)},
        {ObjectServer::Data, 1026, 1, receiving(1026)},
        {ObjectServer::Refuse, 1027, 2, QStringLiteral("Checking... 1027")},
        {ObjectServer::Info, 1028, 3, receiving(1028)},
        {ObjectServer::Data, 1028, 3, receiving(1028) + "-"},
        {ObjectServer::Data, 1028, 3, receiving(1028) + "-"},
        {ObjectServer::Refuse, 1029, 4, QStringLiteral("Checking... 1029")},
        {ObjectServer::Info, 1030, 5, receiving(1030)},
        {ObjectServer::Data, 1030, 5, receiving(1030) + "-"},
        {ObjectServer::Data, 1030, 5, receiving(1030) + "--"},
        {ObjectServer::Data, 1030, 5, receiving(1030) + "--"},
    };
    EXPECT_EQ(shown, expectedShown);

    // The store holds each program byte for byte as the keyboard serves it,
    // name first; the empty number is emptied, the rest are left as they were.
    for (int number : {1025, 1026, 1028, 1030})
        EXPECT_EQ(storedProgram(number), keyboard.at(number)) << number;
    EXPECT_TRUE(storedProgram(1027).isEmpty()) << "deleted on the keyboard";
    EXPECT_TRUE(storedProgram(1029).isEmpty());
    EXPECT_TRUE(storedProgram(1031).isEmpty()) << "past the range";
    EXPECT_EQ(storedProgram(1500), untouched);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1030].DisplayName(), QStringLiteral("Big Stack Layers 20"));
    // The main window lists what the store now holds, in its view of the
    // present programs by number: the received names, the deleted one gone.
    EXPECT_EQ(programList(), (std::vector<std::string>{"1025 Warm Pad", "1026 Exact Slice", "1028 One Byte Over",
                                                       "1030 Big Stack Layers 20", "1500 Not Asked"}));

    const IOClass& engine = *ObjectModule::I_O_I;
    EXPECT_EQ(engine.NameOf(1028), QStringLiteral("One Byte Over       ")) << "the name from the keyboard's info";
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_FALSE(engine.Transfer_Failed);
    EXPECT_TRUE(engine.Failed_IDs.isEmpty());
    EXPECT_TRUE(engine.Kept_Refusals.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(readFile(programFile), fileBefore) << "a program reception writes nothing until the editor quits";

    // Quitting writes the store to the program data file.
    ASSERT_NO_FATAL_FAILURE(quitEditor());
    // The program bank holds a record for every number up to 2304, empty
    // programs included.
    const std::map<int, QByteArray> held{{1025, keyboard.at(1025)}, {1026, keyboard.at(1026)},
                                         {1028, keyboard.at(1028)}, {1030, keyboard.at(1030)}, {1500, untouched}};
    QByteArray expectedFile = "Prog*Bank>";
    for (int number = 1; number <= 2304; ++number) {
        const auto found = held.find(number);
        const QByteArray image = found == held.end() ? QByteArray() : found->second;
        expectedFile += TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", number, "Prog_Dat*>" + image + "<Prog_Dat*");
    }
    expectedFile += "<Prog*Bank";
    EXPECT_EQ(readFile(programFile), expectedFile);

    // The next start, from a fresh store, loads the same programs back, and
    // nothing else: the keyboard no longer has them, so they can only come
    // from the data folder.
    endProcess();
    emulator.objects().clear();
    ASSERT_NO_FATAL_FAILURE(startEditor());
    for (int number : {1025, 1026, 1028, 1030})
        EXPECT_EQ(storedProgram(number), keyboard.at(number)) << number;
    EXPECT_EQ(storedProgram(1500), untouched);
    for (int number = 1; number <= 2048; ++number) {
        if (number != 1025 && number != 1026 && number != 1028 && number != 1030 && number != 1500)
            ASSERT_TRUE(storedProgram(number).isEmpty()) << number;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(ReceiveProgramBank, ALostOrCorruptedSliceIsAskedForAgainAndTheBankStillArrivesWhole)
{
    const int chunk = 2048;
    const std::map<int, QByteArray> keyboard{
        {1028, programImage("Lost Slice", chunk + 1, 8)},
        {1030, programImage("After It", 2 * chunk + 99, 9)},
    };
    for (const auto& [number, image] : keyboard)
        emulator.objects().put(ProgramType, number, image);
    // The first slice arrives with a wrong checksum; the second slice of the
    // first program is never answered.
    emulator.objects().faults.wrongChecksumNext = true;
    emulator.objects().faults.stallSliceAt = chunk;

    ASSERT_NO_FATAL_FAILURE(startEditor());
    QPointer<M_REC> dialog;
    dialogs.onModal = [&dialog](QObject* window) {
        dialog = qobject_cast<M_REC*>(window);
        ASSERT_TRUE(dialog);
        dialog->E_From->setText(QStringLiteral("1028"));
        dialog->E_To->setText(QStringLiteral("1030"));
        QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
    };
    const int receivedBefore = int(emulator.received.size());
    App::menuItem(QStringLiteral("ReceiveProgramBank"))->trigger();
    // The lost slice costs one repeat period.
    ASSERT_TRUE(waitFor([&] { return dialog.isNull(); }, 15000));
    settle();

    // The bad slice is read again at once; the lost one makes the editor open
    // the program anew after the repeat period and read it from the start.
    const QList<QByteArray> expected{
        openMessage(ProgramType, 1028),
        readMessage(1028, 0, chunk),
        readMessage(1028, 0, chunk),
        readMessage(1028, chunk, 1),
        openMessage(ProgramType, 1028),
        readMessage(1028, 0, chunk),
        readMessage(1028, chunk, 1),
        openMessage(ProgramType, 1029),
        openMessage(ProgramType, 1030),
        readMessage(1030, 0, chunk),
        readMessage(1030, chunk, chunk),
        readMessage(1030, 2 * chunk, 99),
    };
    EXPECT_EQ(objectMessages(emulator.received.mid(receivedBefore)), expected);
    for (const auto& [number, image] : keyboard)
        EXPECT_EQ(storedProgram(number), image) << number;
    EXPECT_TRUE(storedProgram(1029).isEmpty());
    const IOClass& engine = *ObjectModule::I_O_I;
    EXPECT_FALSE(engine.Transfer_Failed);
    EXPECT_TRUE(engine.Failed_IDs.isEmpty());
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "the first repeat of an object is not a question";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// A program the keyboard will not send (it is being edited there) keeps the
// editor's copy, unlike a number the keyboard holds nothing under; the
// reception goes on, and once it is in, one message says in words what
// could not be read and why.
TEST_F(ReceiveProgramBank, AProgramTheKeyboardWillNotSendKeepsItsCopyAndIsToldAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QByteArray kept = programImage("Kept Copy", 300, 10);
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1025].DATA = kept;
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1027].DATA = programImage("Deleted Since", 300, 11);
    const QByteArray sent = programImage("Sent Whole", 500, 12);
    receiveRange("ReceiveProgramBank", 3, [&](int) {
        emulator.objects().put(ProgramType, 1025, programImage("Keyboard Edit", 400, 13));
        emulator.objects().put(ProgramType, 1026, sent);
        emulator.objects().faults.refuseNextOpen = ObjectServer::ObjectBeingEdited;
    }, 1025);

    EXPECT_EQ(storedProgram(1025), kept) << "refused: the copy stays";
    EXPECT_EQ(storedProgram(1026), sent);
    EXPECT_TRUE(storedProgram(1027).isEmpty()) << "the keyboard holds nothing there";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Program 1025 could not be read from the keyboard (it is "
                                                           "being edited on the keyboard); the editor's copy is kept "
                                                           "as it was.")});
}

} // namespace
