// Every road that writes an object into the keyboard leaves the editor's own
// bank holding what the keyboard took, and the kind's data file with it after
// the quit: in a started editor against the keyboard emulator, each road
// writes its object, the editor quits as a user quits it, starts again from
// the same data folder, and its store (and so every list of the kind) shows
// the object, or, for a delete, no longer shows it. The data folder starts
// with a key-map file of the user's own, so that the key-map rows change a
// file the editor read.
#include "e2e/ui/ChainWriteRoad.h"
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/MultiImage.h"
#include "emulator/StoredImages.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "app/ui/WriteDialogParts.h"
#include "device/Write_Module.h"
#include "device/ui/SpoolProgress.h"
#include "files/FileKinds.h"
#include "files/NQ4_File_Module.h"
#include "library/LibraryKinds.h"
#include "library/ObjectSelect_Module.h"
#include "library/WriteARP.h"
#include "library/WriteDialogs.h"
#include "library/WriteObj.h"
#include "library/WritePRG.h"
#include "library/WriteSTP.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/BankCont.h"
#include "model/MultiClass.h"
#include "model/StoredObject.h"
#include "support/FileBytes.h"
#include "support/GridRows.h"
#include "support/ScriptedSeams.h"
#include "device/StoreGate.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace written_objects_kept {

using namespace e2e;
using rt9emu::MultiImage;
using rt9emu::ObjectServer;
namespace images = rt9emu::images;

constexpr int KeyMapType = 133;
constexpr int Channel = 0;
constexpr int InsertSlot = 35;

QByteArray keyMap(const QByteArray& name, int seed) { return ObjectServer::makeImage(KeyMapType, name, patternData(300, seed)); }

// One road: what it writes where, and under what name the kind's lists show
// it after the restart (none for a delete, and for an algorithm, which
// carries no name: its image).
struct Road {
    const char* name;
    int type;
    int number;
    std::function<void()> write;
    QString listed;
    QByteArray image;
};

class WrittenObjectsKept : public EmulatedKeyboard {
protected:
    WrittenObjectsKept() { SpoolProgress::install(); }
    ~WrittenObjectsKept() override { SpoolProgress::uninstall(); }
    void SetUp() override
    {
        // The user's key maps in the data folder, and in the keyboard.
        auto saved = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
        for (const int n : {1042, 1043})
            Declaration_Module::NQ4OBJ->KeyMap[std::size_t(n)].DATA = keyMap("User Keys " + QByteArray::number(n), n);
        const QByteArray keyMaps = NQ4_File_Module::BankText(KeyMapType);
        Declaration_Module::NQ4OBJ = std::move(saved);
        QDir().mkpath(folders.appDir() + QLatin1String(MacModule::DataFolderName));
        ASSERT_TRUE(FileBytes::write(dataFilePath("RT9_KeyMap_Data.dat"), keyMaps));
        for (const int n : {1042, 1043})
            emulator.objects().put(KeyMapType, n, keyMap("User Keys " + QByteArray::number(n), n));

        // The keyboard's edit buffers: channel 1's one-layer program, the
        // multi, the arpeggiator, the chain edited in the program's insert
        // slot and the algorithm edited on its first layer.
        rt9emu::KeyboardState& k = emulator.keyboard();
        k.block({ProgramDumpType, 0, Channel, ProgramCommonPart, 0}).name = QByteArray("Emu Grand").leftJustified(20, '\0');
        keyboardCommon(Channel)[35] = 1;
        keyboardLayer(Channel, 0) = QByteArray(318, '\x01');
        k.setLayerCount(0, Channel, 1);
        emulator.putMulti(0, MultiImage::blank(true, "Emu Split", 5));
        k.block({2, 0, k.currentChannel, 6, 0}).data = patternData(74, 9);
        keyboardEditsChain(k, Channel, InsertSlot);
        k.layerAlgorithm(Channel, 0) = algorithm;
        k.algorithmLayer[Channel] = 0;
        ASSERT_NO_FATAL_FAILURE(startEditor());
        Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(k.multi(0).used());
        for (const int n : {1042, 1043})
            ASSERT_EQ(LibraryKinds::CellText(Declaration_Module::NQ4OBJ.get(), KeyMapType, n, 1).trimmed(),
                      QStringLiteral("User Keys %1").arg(n))
                << "the user's key maps were read";
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        forgetChainWrite();
        endProcess();
    }

    // A write dialog answered as the user answers it: the number typed, the
    // name given, "Write", up until it closes; every other modal window
    // (progress, read-back) runs as the desktop runs it.
    void throughDialog(int number, const QString& name, const std::function<void()>& open)
    {
        dialogs.onModal = [&](QObject* window) {
            const QPointer<QDialog> dialog = qobject_cast<QDialog*>(window);
            if (!emulator_testing::writtenThrough(window, number, name, [] { return false; })) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            EXPECT_TRUE(!dialog || !dialog->isVisible()) << "the dialog closes";
        };
        open();
        settle();
        dialogs.onModal = nullptr;
    }
    // The choice `code` of a stored key map's edit menu, any question
    // answered Yes, its windows run as the desktop runs them.
    void keyMapMenu(int number, int code)
    {
        AnsweringMenu menu;
        menu.code = code;
        dialogs.answers = {Dialogs::Yes};
        dialogs.onModal = emulator_testing::runUntilClosed;
        ObjectSelect_Module::PopSubObjEdit(KeyMapType, number, 0, 0);
        ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
        settle();
        dialogs.onModal = nullptr;
    }

    std::vector<Road> roads()
    {
        const auto pattern = [this](int type, const char* name, const QList<int>& steps) {
            return [this, type, name, steps] {
                throughDialog(1033, QLatin1String(name), [&] {
                    WriteObj::ShowMe(1033, type, 0, ObjectServer::makeImage(type, "Edited", images::stepPatternData(steps)),
                                     QStringLiteral("Edited"));
                });
            };
        };
        return {
            {"the program write", ProgramType, 1033,
             [this] {
                 throughDialog(1033, QStringLiteral("Kept Piano"),
                               [] { WritePRG::ShowMe(0, WritePRG::EditedKind, "Emu Grand", 1, 0); });
             },
             QStringLiteral("Kept Piano"), {}},
            {"the multi write", TransferType::Multi, 1033,
             [this] {
                 throughDialog(1033, QStringLiteral("Kept Split"),
                               [] { WriteSTP::ShowMe(0, WriteSTP::StoreKind, "Emu Split", 0); });
             },
             QStringLiteral("Kept Split"), {}},
            {"the effects chain write", TransferType::FXChain, 300,
             [this] {
                 throughDialog(300, QStringLiteral("Kept Hall"),
                               [] { openChainWrite(Channel, InsertSlot, QStringLiteral("Init Chain")); });
             },
             QStringLiteral("Kept Hall"), {}},
            {"the algorithm write", TransferType::Algorithm, 300,
             [this] {
                 dialogs.onModal = emulator_testing::runUntilClosed;
                 EXPECT_TRUE(Write_Module::Write_Alg_As(Channel, 0, 300));
                 settle();
                 dialogs.onModal = nullptr;
             },
             {}, algorithm},
            {"the shift pattern write", TransferType::ShiftPattern, 1033,
             pattern(TransferType::ShiftPattern, "Kept Shift", {1, 2, 3}), QStringLiteral("Kept Shift"), {}},
            {"the velocity pattern write", TransferType::VelocityPattern, 1033,
             pattern(TransferType::VelocityPattern, "Kept Hands", {43, -128, 80}), QStringLiteral("Kept Hands"), {}},
            {"the intonation table write", TransferType::IntonationTable, 1033,
             pattern(TransferType::IntonationTable, "Kept Tuning", {5, 6, 7, 8}), QStringLiteral("Kept Tuning"), {}},
            {"the arpeggiator preset write", TransferType::ArpPreset, 1033,
             [this] {
                 throughDialog(1033, QStringLiteral("Kept Arp"), [] { WriteARP::ShowMe(0, 33, QStringLiteral("Emu Arp")); });
             },
             QStringLiteral("Kept Arp"), {}},
            {"the browser's write-to", KeyMapType, 1040,
             [this] {
                 NQ4Class buffer;
                 buffer.KeyMap[12].DATA = keyMap("Kept Keys", 12);
                 dialogs.onModal = emulator_testing::runUntilClosed;
                 EXPECT_TRUE(LibraryKinds::WriteTo(buffer, KeyMapType, 12, 1040));
                 dialogs.onModal = nullptr;
             },
             QStringLiteral("Kept Keys"), {}},
            {"a program sent whole, as the loaders and the librarian send", ProgramType, 1034,
             [this] {
                 ObjProgramClass program;
                 program.DATA = Declaration_Module::NQ4OBJ->Program[1].DATA;
                 ASSERT_TRUE(program.OK()) << "the factory program to send";
                 program.ReName("Kept Sent");
                 dialogs.onModal = emulator_testing::runUntilClosed;
                 // Cleared as the road's question clears it.
                 const StoreGate::Clearance cleared = StoreGate::Clearance::For(ProgramType, 1034, true);
                 program.Send_ROM(1034, true);
                 settle();
                 dialogs.onModal = nullptr;
             },
             QStringLiteral("Kept Sent"), {}},
            {"a key map pasted over a stored one", KeyMapType, 1042,
             [this] {
                 ObjectSelect_Module::Copy_KeyMap = std::make_unique<ObjKeyMapClass>();
                 ObjectSelect_Module::Copy_KeyMap->CopyFrom(keyMap("Pasted Keys", 5));
                 keyMapMenu(1042, 2);
             },
             QStringLiteral("Pasted Keys"), {}},
            {"a stored key map deleted", KeyMapType, 1043, [this] { keyMapMenu(1043, 3); }, {}, {}},
        };
    }

    const QByteArray algorithm = QByteArray::fromHex("00 000000 00 010a 020a 040a 060a 080a 0000000000 00000000");
};

TEST_F(WrittenObjectsKept, EveryWriteRoadLeavesItsObjectInTheEditorsBankAfterAQuitAndAStart)
{
    const std::vector<Road> all = roads();
    for (const Road& road : all) {
        SCOPED_TRACE(road.name);
        road.write();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        dialogs.messages.clear();
        // The keyboard holds what the road wrote.
        const QByteArray held = emulator.objects().get(road.type, road.number);
        if (!road.image.isEmpty())
            EXPECT_EQ(held, road.image);
        else if (road.listed.isEmpty())
            EXPECT_TRUE(held.isEmpty()) << "deleted";
        else
            EXPECT_EQ(ObjectServer::nameOf(road.type, held).left(road.listed.size()), road.listed.toLatin1());
    }

    ASSERT_NO_FATAL_FAILURE(quitEditor());
    endProcess();
    ASSERT_NO_FATAL_FAILURE(startEditor());

    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    for (const Road& road : all) {
        SCOPED_TRACE(road.name);
        const StoredObject* entry = store->Entry(road.type, road.number);
        ASSERT_NE(entry, nullptr);
        if (!road.image.isEmpty()) {
            EXPECT_EQ(entry->DATA, road.image);
            continue;
        }
        if (road.listed.isEmpty()) {
            EXPECT_FALSE(entry->OK()) << "a deleted object stays deleted";
            EXPECT_EQ(LibraryKinds::CellText(store, road.type, road.number, 1), QString());
            continue;
        }
        EXPECT_EQ(entry->DisplayName().trimmed(), road.listed);
        EXPECT_EQ(entry->DATA, emulator.objects().get(road.type, road.number)) << "the keyboard's own copy";
        // Where the kind's lists show it.
        if (road.type == ProgramType) {
            const std::vector<std::string> rows = GridRows(*KMAIN::existing()->BankCnt->PRGGrid);
            EXPECT_NE(std::find(rows.begin(), rows.end(), QStringLiteral("%1 %2").arg(road.number).arg(road.listed).toStdString()),
                      rows.end());
        } else if (road.type == TransferType::Multi) {
            EXPECT_EQ(BankCont::MultiCaption(road.number, 1).trimmed(), road.listed);
        } else {
            EXPECT_EQ(LibraryKinds::CellText(store, road.type, road.number, 1).trimmed(), road.listed);
        }
    }
}

} // namespace written_objects_kept
