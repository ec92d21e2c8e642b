// A store whose acknowledgement never comes is settled by asking the
// keyboard what it holds under the number. In a started editor against the
// keyboard emulator: four objects of a kind received from the keyboard into
// the editor's bank (1025 to 1028), then another keyboard holds "Other 1027"
// under 1027 and loses every acknowledgement of 1027's prepare (or, for the
// write of an edit buffer, loses the store on its way). Road by road:
//   MIDI > Transmit Data of the kind sends the editor's own bank: the
//     object sent is the musician's only copy, so the editor keeps it,
//     through the quit and the next start, and the report says what the
//     keyboard holds there;
//   the program write dialog stores the keyboard's edit buffer: the editor's
//     copy of the number follows the keyboard, as every fetch does, and the
//     edit is still in the edit buffer.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/LostAcknowledgements.h"
#include "emulator/ui/ModalRuns.h"
#include "support/WholeImages.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "device/ui/M_TRN.h"
#include "device/ui/SpoolProgress.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "model/NQ4Class.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace settled_sends {
namespace {

using namespace e2e;
using rt9emu::AckedKind;
using rt9emu::ObjectServer;

constexpr int First = 1025;
constexpr int Count = 4;
constexpr int Lost = 1027;
// Shorter than the editor's waits, so that a test does not wait 3 s a try.
constexpr int WaitMs = 300;

// An object of the kind named name, laid out whole where its kind has a
// layout the editor reads it by (so that the next start takes it from the
// data folder), its bytes told apart by seed.
QByteArray objectImage(int type, const QByteArray& name, int seed)
{
    switch (type) {
    case ProgramType: return programImage(name, 300 + 37 * seed, seed);
    case TransferType::Multi: return WholeImages::namedMulti(name, seed);
    case TransferType::FXChain: return WholeImages::namedChain(name, seed);
    default: return ObjectServer::makeImage(type, name, patternData(300 + 37 * seed, seed));
    }
}

struct Road {
    const char* name;
    int type;
    const char* receive;   // the Receive Data command that fills the editor's bank
    const char* transmit;  // the Transmit Data command; null: the program write dialog
    const char* stem;      // the bank's objects are named stem + number
    bool keepsOwn;         // the editor keeps its own object under Lost
    QString told;
    const char* several = nullptr;  // the kind's objects as a transmit's question counts them
};

// What Start asks before a transmit of the editor's bank, received from a
// keyboard that no longer holds it: the keyboard is asked about each of the
// few numbers, and names "Other N" under those given (the others hold
// nothing).
QString transmitQuestion(const Road& road, const QList<int>& others)
{
    const QString several = QLatin1String(road.several);
    const QString one = several.chopped(1);
    QStringList named;
    for (const int number : others)
        named << QStringLiteral("%1 %2 \"Other %2\"").arg(one).arg(number);
    const QString replaced = others.size() == 1
        ? QStringLiteral("Under 1 of these numbers the keyboard holds another object, which it replaces: %1.\n")
        : QStringLiteral("Under %1 of these numbers the keyboard holds other objects, which it replaces: %2.\n")
              .arg(others.size());
    return QStringLiteral("This stores in the keyboard 4 %1 (1025 to 1028).\n").arg(several)
        + (others.size() == 1 ? replaced.arg(named[0]) : replaced.arg(named.join(QStringLiteral(", "))))
        + QStringLiteral("Store them?");
}

class SettledSends : public ShortenedWaits {
protected:
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    QByteArray stored(int type, int number) const
    {
        const StoredObject* entry = Declaration_Module::NQ4OBJ->Entry(type, number);
        return entry ? entry->DATA : QByteArray("<no entry>");
    }

    // The bank of the road's kind, First to First + Count - 1 named after the
    // road's stem, received from the keyboard into the editor's bank; the
    // editor's waits shortened.
    QList<QByteArray> receiveBank(const Road& road)
    {
        StoreSettle::AnswerWaitMs = WaitMs;
        SpoolClass::AckTimeoutMs = WaitMs;
        QList<QByteArray> bank;
        for (int i = 0; i < Count; ++i) {
            const int number = First + i;
            bank.append(objectImage(road.type, road.stem + QByteArray::number(number), number));
        }
        receiveRange(road.receive, Count, [&](int from) {
            for (int i = 0; i < Count; ++i)
                emulator.objects().put(road.type, from + i, bank[i]);
        }, First);
        return bank;
    }

    // MIDI > Transmit Data of the kind, First to First + Count - 1 typed and
    // Start clicked; the queue's own run of the dialog until it ends, and
    // the fetch that settles what went unanswered as the desktop runs it.
    void transmit(const char* command)
    {
        int runs = 0;
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<M_TRN*>(window);
            if (!dialog) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            if (runs++ == 0) {
                dialog->E_From->setText(QString::number(First));
                dialog->E_To->setText(QString::number(First + Count - 1));
                // What Start asks first, answered Yes.
                dialogs.answers = {Dialogs::Yes};
                QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
                return;
            }
            EXPECT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }, 20000)) << "the send never ended";
        };
        runCommand(command);
        EXPECT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }, 20000));
        settle();
        dialogs.onModal = nullptr;
    }

    // The program write dialog on the channel's edit buffer, Lost typed, a
    // name given and Write clicked; a dialog still open after its message
    // is cancelled.
    void writeEditBuffer()
    {
        dialogs.onModal = emulator_testing::writingUntil(Lost, QStringLiteral("Road Faults"),
                                                         [this] { return !dialogs.messages.isEmpty(); });
        WritePRG::ShowMe(0, WritePRG::EditedKind, "Emu Grand", 1, 0);
        settle();
        dialogs.onModal = nullptr;
    }
};

TEST_F(SettledSends, ASendOfTheEditorsOwnBankKeepsWhatItSentWhereTheKeyboardHoldsAnotherObject)
{
    const QString stopped = QStringLiteral(" after 3 tries; the transmission was stopped.\n");
    const Road roads[] = {
        {"a send of the program bank", ProgramType, "ReceiveProgramBank", "TransmitDataProgramBanks", "Test Prog ",
         true,
         "The keyboard did not acknowledge Program: 1027 Test Prog 1027" + stopped
             + "Stored (2 of 4): Program: 1025 Test Prog 1025, Program: 1026 Test Prog 1026\n"
               "Not stored (2 of 4): Program: 1027 Test Prog 1027, Program: 1028 Test Prog 1028\n"
               "The keyboard holds \"Other 1027\" under Program 1027; the editor keeps its own \"Test Prog 1027\" "
               "there.", "Programs"},
        {"a send of the multi bank", TransferType::Multi, "ReceiveSetupBank", "TransmitDataSetups", "Test Split ",
         true,
         "The keyboard did not acknowledge Multi: 1027 Test Split 1027" + stopped
             + "Stored (2 of 4): Multi: 1025 Test Split 1025, Multi: 1026 Test Split 1026\n"
               "Not stored (2 of 4): Multi: 1027 Test Split 1027, Multi: 1028 Test Split 1028\n"
               "The keyboard holds \"Other 1027\" under Multi 1027; the editor keeps its own \"Test Split 1027\" "
               "there.", "Multis"},
        {"a send of the FX chain bank", TransferType::FXChain, "ReceiveDataFXData", "TransmitDataFXChains",
         "Test Chain ", true,
         "The keyboard did not acknowledge FX Chain: 1027 Test Chain 1027" + stopped
             + "Stored (2 of 4): FX Chain: 1025 Test Chain 1025, FX Chain: 1026 Test Chain 1026\n"
               "Not stored (2 of 4): FX Chain: 1027 Test Chain 1027, FX Chain: 1028 Test Chain 1028\n"
               "The keyboard holds \"Other 1027\" under FX Chain 1027; the editor keeps its own \"Test Chain "
               "1027\" there.", "FX Chains"},
        {"a send of the velocity pattern bank", TransferType::VelocityPattern, "ReceiveDataPatternsVelocity",
         "TransmitDataVelocityPatterns", "Test Hands ", true,
         "The keyboard did not acknowledge Velocity Pattern: 1027 Test Hands 1027" + stopped
             + "Stored (2 of 4): Velocity Pattern: 1025 Test Hands 1025, Velocity Pattern: 1026 Test Hands 1026\n"
               "Not stored (2 of 4): Velocity Pattern: 1027 Test Hands 1027, Velocity Pattern: 1028 Test Hands "
               "1028\n"
               "The keyboard holds \"Other 1027\" under Velocity Pattern 1027; the editor keeps its own \"Test "
               "Hands 1027\" there.", "Velocity Patterns"},
        {"a write of the program edit buffer", ProgramType, "ReceiveProgramBank", nullptr, "Test Prog ", false,
         "The keyboard did not store program 1027: the edited program is still in its edit buffer."},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor's bank, received from the keyboard it came from.
        const QList<QByteArray> bank = receiveBank(road);
        ASSERT_EQ(stored(road.type, Lost), bank[Lost - First]);

        // Another keyboard: it holds an object of its own under Lost and
        // loses what answers the object sent there.
        emulator.objects().clear();
        const QByteArray other = objectImage(road.type, "Other 1027", 99);
        emulator.objects().put(road.type, Lost, other);
        dialogs.messages.clear();
        dialogs.asked.clear();
        if (road.transmit) {
            emulator.lostAcknowledgements.loseOf(AckedKind::Prepare, Lost);
            transmit(road.transmit);
        } else {
            emulator.faults.loseNextStore = true;
            writeEditBuffer();
        }
        emulator.lostAcknowledgements.clear();
        emulator.faults = {};

        EXPECT_EQ(dialogs.messages.join('\n').toStdString(), road.told.toStdString());
        // A send asked the keyboard about each number first, and names what
        // it holds.
        EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
                  road.transmit ? transmitQuestion(road, {Lost}).toStdString() : std::string());
        EXPECT_GE(opened().count({road.type, Lost}), 1) << "the keyboard is asked what it holds";
        EXPECT_EQ(emulator.objects().get(road.type, Lost), other) << "the keyboard keeps its own";
        if (road.transmit) {
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(emulator.objects().get(road.type, First + i), bank[i]) << "stored before " << Lost;
        }
        const QByteArray kept = road.keepsOwn ? bank[Lost - First] : other;
        EXPECT_EQ(stored(road.type, Lost), kept);

        // The data folder the quit writes holds it, and so does the next
        // start.
        ASSERT_NO_FATAL_FAILURE(quitEditor());
        endProcess();
        ASSERT_NO_FATAL_FAILURE(startEditor());
        EXPECT_EQ(stored(road.type, Lost), kept) << "after the next start";
        ASSERT_NO_FATAL_FAILURE(quitEditor());
        endProcess();
        emulator.objects().clear();
    }
}

// The same sends where the keyboard takes every object but loses each
// acknowledgement of 1027's save: asked what it holds there, it holds what
// was sent, so 1027 is listed as stored, the editor keeps it, and nothing is
// said of what the keyboard holds. The keyboard held objects of its own
// under the four numbers before, so what it holds after shows what it took.
TEST_F(SettledSends, ASendWhoseSaveIsTakenButNotAcknowledgedListsItStoredAndSaysNothingMore)
{
    const QString stopped = QStringLiteral(" after 3 tries; the transmission was stopped.\n");
    const Road roads[] = {
        {"a send of the program bank", ProgramType, "ReceiveProgramBank", "TransmitDataProgramBanks", "Test Prog ", true,
         "The keyboard did not acknowledge Program: 1027 Test Prog 1027" + stopped
             + "Stored (3 of 4): Program: 1025 Test Prog 1025, Program: 1026 Test Prog 1026, Program: 1027 Test Prog "
               "1027\n"
               "Not stored (1 of 4): Program: 1028 Test Prog 1028", "Programs"},
        {"a send of the multi bank", TransferType::Multi, "ReceiveSetupBank", "TransmitDataSetups", "Test Split ", true,
         "The keyboard did not acknowledge Multi: 1027 Test Split 1027" + stopped
             + "Stored (3 of 4): Multi: 1025 Test Split 1025, Multi: 1026 Test Split 1026, Multi: 1027 Test Split "
               "1027\n"
               "Not stored (1 of 4): Multi: 1028 Test Split 1028", "Multis"},
        {"a send of the FX chain bank", TransferType::FXChain, "ReceiveDataFXData", "TransmitDataFXChains",
         "Test Chain ", true,
         "The keyboard did not acknowledge FX Chain: 1027 Test Chain 1027" + stopped
             + "Stored (3 of 4): FX Chain: 1025 Test Chain 1025, FX Chain: 1026 Test Chain 1026, FX Chain: 1027 Test "
               "Chain 1027\n"
               "Not stored (1 of 4): FX Chain: 1028 Test Chain 1028", "FX Chains"},
        {"a send of the velocity pattern bank", TransferType::VelocityPattern, "ReceiveDataPatternsVelocity",
         "TransmitDataVelocityPatterns", "Test Hands ", true,
         "The keyboard did not acknowledge Velocity Pattern: 1027 Test Hands 1027" + stopped
             + "Stored (3 of 4): Velocity Pattern: 1025 Test Hands 1025, Velocity Pattern: 1026 Test Hands 1026, "
               "Velocity Pattern: 1027 Test Hands 1027\n"
               "Not stored (1 of 4): Velocity Pattern: 1028 Test Hands 1028", "Velocity Patterns"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        const QList<QByteArray> bank = receiveBank(road);
        ASSERT_EQ(stored(road.type, Lost), bank[Lost - First]);

        emulator.objects().clear();
        QByteArray other[Count];
        for (int i = 0; i < Count; ++i) {
            other[i] = objectImage(road.type, "Other " + QByteArray::number(First + i), 90 + i);
            emulator.objects().put(road.type, First + i, other[i]);
        }
        dialogs.messages.clear();
        dialogs.asked.clear();
        emulator.lostAcknowledgements.loseOf(AckedKind::Save, Lost);
        transmit(road.transmit);
        emulator.lostAcknowledgements.clear();

        EXPECT_EQ(dialogs.messages.join('\n').toStdString(), road.told.toStdString());
        EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
                  transmitQuestion(road, {1025, 1026, 1027, 1028}).toStdString());
        EXPECT_GE(opened().count({road.type, Lost}), 1) << "the keyboard is asked what it holds";
        for (int i = 0; i < Count; ++i) {
            const int number = First + i;
            EXPECT_EQ(emulator.objects().get(road.type, number), number <= Lost ? bank[i] : other[i])
                << "the keyboard holds " << number;
            EXPECT_EQ(stored(road.type, number), bank[i]) << "the editor keeps its own " << number;
        }
        ASSERT_NO_FATAL_FAILURE(quitEditor());
        endProcess();
        emulator.objects().clear();
    }
}

} // namespace
} // namespace settled_sends
