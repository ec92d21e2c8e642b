// What a librarian keeps is what the keyboard gave it. For each kind of
// stored object the editor receives, files and sends: the user receives a
// range through MIDI > Receive Data (or the command another bar hands on,
// for the kinds the application's bar does not show), quits (the data
// folder is written), starts again (it is read back) and sends the range
// through MIDI > Transmit Data to a keyboard that no longer holds it. Every object must arrive as the keyboard first held it, except
// where the road changes it on purpose: a name travels to the keyboard as its
// first 16 bytes (the store message's field), and a name byte above 127
// cannot cross the wire from the keyboard (its info carries 7-bit bytes).
#include "e2e/ui/EmulatedKeyboard.h"
#include "support/WholeImages.h"

#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "device/ui/SpoolProgress.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using namespace e2e;
using rt9emu::ObjectServer;

struct Kind {
    const char* label;
    int type;
    const char* receive;   // the Receive Data command
    const char* transmit;  // the Transmit Data command; null: the editor does not send this kind
    const char* several = nullptr;  // the kind's objects as the transmit's question counts them
    bool fetched = true;            // the keyboard can be asked for one of them alone
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.label; }

// The four names every kind is tried with: zero bytes after the name (as the
// keyboard fills the field), exactly 16 bytes, exactly 20 bytes, and a byte
// above 127.
const QByteArray Names[] = {
    QByteArray("Test Prog 1025").leftJustified(20, '\0'),
    QByteArray("Sixteen Bytes 16").leftJustified(20, '\0'),
    QByteArray("Twenty Bytes Name 20"),
    QByteArray("Caf\xE9 Ole").leftJustified(20, '\0'),
};

bool named(int type) { return type != ObjectServer::AlgorithmType; }

// The image as the editor files it: the name as the keyboard's info carried
// it (7-bit bytes), the data as read.
QByteArray received(int type, const QByteArray& image)
{
    if (!named(type))
        return image;
    QByteArray name = image.left(ObjectServer::NameSize);
    for (char& c : name)
        c = char(c & 0x7F);
    return name + image.mid(ObjectServer::NameSize);
}

// The image as the keyboard files it back: the 16 name bytes the store
// message carries, the rest of the field zero.
QByteArray sentBack(int type, const QByteArray& filed)
{
    if (!named(type))
        return filed;
    return filed.left(NameBytes::Typed).leftJustified(NameBytes::Field, '\0') + filed.mid(NameBytes::Field);
}

// The laid-out part of an object of the kinds read against their layout,
// without its name: a program of 1 + i layers (nothing may follow its
// blocks, so the pattern behind it is dropped where it is used), a multi, a
// chain; empty for the others.
QByteArray wholeData(int type, int i)
{
    switch (type) {
    case TransferType::Program: return WholeImages::program(i, 1 + i).mid(NameBytes::Field);
    case TransferType::Multi: return WholeImages::multi(i).mid(NameBytes::Field);
    case TransferType::FXChain: return WholeImages::chain(i).mid(NameBytes::Field);
    case TransferType::Algorithm: return WholeImages::algorithm(i + type);
    default: return {};
    }
}

class ObjectRoundTrip : public EmulatedKeyboard, public ::testing::WithParamInterface<Kind> {
protected:
    // As the application's main installs them: the progress panel of a
    // fetch, and the queue's progress in the transmit dialog.
    ObjectRoundTrip() { SpoolProgress::install(); }
    ~ObjectRoundTrip() override { SpoolProgress::uninstall(); }

    QByteArray stored(int number) const
    {
        const StoredObject* entry = Declaration_Module::NQ4OBJ->Entry(GetParam().type, number);
        return entry ? entry->DATA : QByteArray("<no entry>");
    }

    void transmitRange(int first)
    {
        int runs = 0;
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<M_TRN*>(window);
            if (!dialog) {
                // Start's fetches of what the keyboard holds.
                emulator_testing::runUntilClosed(window);
                return;
            }
            if (runs++ == 0) {
                dialog->E_From->setText(QString::number(first));
                dialog->E_To->setText(QString::number(first + 3));
                dialogs.answers = {Dialogs::Yes};
                QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
                return;
            }
            // The queue's own run of the dialog: it ends with the queue.
            EXPECT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; })) << "the send never ended";
        };
        runCommand(GetParam().transmit);
        settle();
        dialogs.onModal = nullptr;
    }
};

TEST_P(ObjectRoundTrip, WhatTheKeyboardGaveComesBackToItUnchanged)
{
    const int type = GetParam().type;
    if (type == TransferType::FXPreset) {
        // The preset bank as an earlier session left it in the data folder:
        // a preset file holds the whole bank (a short one is taken for a
        // leftover and gives way to the factory presets, which this build
        // does not carry).
        QByteArray bank;
        for (int number = 101; number <= 700; ++number)
            bank += TaggedText::Record("FXps*Dat*>", "<FXps*Dat*", number,
                                       QByteArray("Kept Preset").leftJustified(20, '\0') + patternData(200, number));
        ASSERT_TRUE(MacModule::Save_File_Folder(QLatin1String(MacModule::DataFolderName),
                                                QStringLiteral("RT9_FX Preset Data.dat"),
                                                "FXpr*Bank>" + bank + "<FXpr*Bank"));
    }
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // The dialog proposes the kind's first user number; the keyboard holds
    // the four objects from there.
    QByteArray images[4];
    const int first = receiveRange(GetParam().receive, 4, [&](int from) {
        for (int i = 0; i < 4; ++i) {
            // An algorithm is its 24 bytes laid out whole; the other kinds are
            // tried at sizes that do not fill whole slices, a program, a multi
            // and a chain laid out whole as the keyboard keeps them (what
            // follows a multi's last zone, or a chain's counted records, is
            // theirs to carry).
            const QByteArray data = type == TransferType::Program || type == TransferType::Algorithm
                                        ? wholeData(type, i)
                                        : wholeData(type, i) + patternData(300 + 37 * i, i + type);
            images[i] = named(type) ? Names[i] + data : data;
            emulator.objects().put(type, from + i, images[i]);
        }
    });
    ASSERT_GT(first, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stored(first + i), received(type, images[i])) << "received " << first + i;

    ASSERT_NO_FATAL_FAILURE(quitEditor());
    endProcess();
    emulator.objects().clear();
    ASSERT_NO_FATAL_FAILURE(startEditor());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stored(first + i), received(type, images[i])) << "read back " << first + i;

    if (!GetParam().transmit)
        return;
    dialogs.asked.clear();
    transmitRange(first);
    // The numbers received stayed read across the quit and the start; Start
    // asks the keyboard about its few numbers all the same, which holds
    // nothing there now. A kind it cannot be asked for is said as the
    // editor lists it.
    const QString replaced = GetParam().fetched
        ? QStringLiteral("Nothing the keyboard holds is replaced.\n")
        : QStringLiteral("Under 4 of these numbers the editor lists what is stored there, as last read.\n"
                         "The keyboard was not asked about the 4 numbers the editor read: whatever it holds there "
                         "now is replaced.\n");
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
              (QStringLiteral("This stores in the keyboard 4 %1 (%2 to %3).\n")
                   .arg(QLatin1String(GetParam().several))
                   .arg(first)
                   .arg(first + 3)
               + replaced + QStringLiteral("Store them?"))
                  .toStdString());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(emulator.objects().get(type, first + i), sentBack(type, received(type, images[i])))
            << "sent back " << first + i;
    // Where nothing is changed on purpose, the keyboard has its own bytes back.
    if (named(type)) {
        EXPECT_EQ(emulator.objects().get(type, first), images[0]) << "zero bytes after the name";
        EXPECT_EQ(emulator.objects().get(type, first + 1), images[1]) << "a name of 16 bytes";
    } else {
        EXPECT_EQ(emulator.objects().get(type, first), images[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ObjectRoundTrip,
    ::testing::Values(Kind{"Programs", TransferType::Program, "ReceiveProgramBank", "TransmitDataProgramBanks",
                           "Programs"},
                      Kind{"Multis", TransferType::Multi, "ReceiveSetupBank", "TransmitDataSetups", "Multis"},
                      Kind{"FXChains", TransferType::FXChain, "ReceiveDataFXData", "TransmitDataFXChains",
                           "FX Chains"},
                      Kind{"Algorithms", TransferType::Algorithm, "ReceiveDataAlgorithms", "TransmitDataAlgorithms",
                           "Algorithms"},
                      Kind{"ShiftPatterns", TransferType::ShiftPattern, "ReceiveDataPatternsShift",
                           "TransmitDataShiftPatterns", "Shift Patterns"},
                      Kind{"VelocityPatterns", TransferType::VelocityPattern, "ReceiveDataPatternsVelocity",
                           "TransmitDataVelocityPatterns", "Velocity Patterns"},
                      Kind{"IntonationTables", TransferType::IntonationTable, "ReceiveDataPatternIntonation",
                           "TransmitDataIntonationTable", "Intonation Tables"},
                      Kind{"ArpPresets", TransferType::ArpPreset, "ReceiveDataArpPresets", "TransmitDataArpPresets",
                           "Arp Presets"},
                      Kind{"Songs", TransferType::Song, "ReceiveDataSongs", "TransmitDataSongs", "Songs"},
                      Kind{"KeyMaps", TransferType::KeyMap, "ReceiveDataKeyMaps", "TransmitDataKeyMaps", "Key Maps", false},
                      Kind{"SampleSettings", TransferType::SampleSetting, "ReceiveDataSamples", "TransmitDataSamples",
                           "Samples", false},
                      Kind{"FXPresets", TransferType::FXPreset, "ReceiveDataFXPresets", nullptr}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.label); });

} // namespace
