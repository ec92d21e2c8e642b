// The library panel's write-to over the virtual back end to the keyboard
// emulator: a key map of a loaded bank file written to a keyboard number
// arrives as an object transfer (prepare, slices, save), the emulator then
// holds it byte for byte, and the key-map data file takes it; a store the
// keyboard refuses leaves the stores and the data file as they were.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/ObjectServer.h"
#include "emulator/ui/ModalRuns.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4_File_Module.h"
#include "library/ui/LibControl.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace library_panel_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int KeyMapObject = 133;

QByteArray keyMap(const char* name, char fill)
{
    QByteArray bytes(name);
    bytes.resize(20, '\0');
    // Longer than one slice, so the store takes more than one data message.
    for (int i = 0; i < 2300; ++i)
        bytes.append(char((fill + i) & 0x7F));
    return bytes;
}

class LibraryPanelRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        emulator.attach(backend);
        SpoolProgress::install();
        dialogs.onModal = emulator_testing::runUntilClosedOrRefused;
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        SpoolProgress::uninstall();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
    }

    // A panel on key maps with a bank file holding map 12 "Warm Pad" loaded,
    // map 12 chosen in the buffer and `destination` in the bank.
    void loadAndChoose(LibControl& panel, int destination)
    {
        auto saved = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
        Declaration_Module::NQ4OBJ->KeyMap[12].DATA = warmPad;
        Declaration_Module::NQ4OBJ->KeyMap[13].DATA = keyMap("Other", 5);
        const QString file = folders.appDir() + QStringLiteral("maps.t_km");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(NQ4_File_Module::S_Format_NQ4_KeyMap_Bank());
        out.close();
        Declaration_Module::NQ4OBJ = std::move(saved);

        panel.resize(600, 465);
        panel.InitializeLib(KeyMapObject);
        ASSERT_TRUE(panel.LoadTo_Library(false, file));
        panel.ResizeMe();
        panel.ObGrid->Event_MouseDown(50, 24 + 20 * 11 + 5);
        panel.BnGrid->Event_MouseDown(50, 24 + 20 * (destination - 1) + 5);
        ASSERT_EQ(panel.Cur_obj_Lb, 12);
        ASSERT_EQ(panel.Cur_obj_Bn, destination);
    }
    QByteArray dataFile() const
    {
        QFile file(folders.appDir() + QStringLiteral("RT9 Data/") + NQ4_File_Module::ObjectFileName(KeyMapObject));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The object-transfer codes the keyboard took, in order.
    QList<int> transferCodes() const
    {
        QList<int> codes;
        for (const QByteArray& m : emulator.received)
            if (m.size() > 12 && static_cast<unsigned char>(m[5]) == 0x5A)
                codes.append(static_cast<unsigned char>(m[6]));
        return codes;
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
    Emulator emulator;
    const QByteArray warmPad = keyMap("Warm Pad", 1);
};

TEST_F(LibraryPanelRoad, AKeyMapOfTheFileWrittenToSevenReachesTheKeyboardAndTheDataFile)
{
    Declaration_Module::NQ4OBJ->KeyMap[7].DATA = keyMap("Init", 9);
    LibControl panel;
    ASSERT_NO_FATAL_FAILURE(loadAndChoose(panel, 7));
    panel.ButWriteTo_MouseEnter();
    EXPECT_EQ(panel.Stat->text(), QStringLiteral("Write 12  : Warm Pad to 7  : Init"));

    QTest::mouseClick(panel.ButWriteTo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    EXPECT_EQ(emulator.objects().get(KeyMapObject, 7), warmPad) << "the keyboard holds it byte for byte";
    const QList<int> codes = transferCodes();
    ASSERT_GE(codes.size(), 4);
    EXPECT_EQ(codes.first(), int(ObjectServer::Prepare));
    EXPECT_GE(codes.count(int(ObjectServer::Data)), 2) << "more than one slice";
    EXPECT_EQ(codes.last(), int(ObjectServer::Save));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->KeyMap[7].DATA, warmPad);
    EXPECT_EQ(panel.GetCaption_BN(7, 1), QStringLiteral("Warm Pad"));
    EXPECT_EQ(panel.LIBOBJ->KeyMap[12].DATA, warmPad) << "the buffer keeps its key map";
    EXPECT_TRUE(dataFile().contains(warmPad)) << "the key-map data file takes the written map";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(LibraryPanelRoad, AStoreTheKeyboardRefusesLeavesTheStoresAndTheDataFileAsTheyWere)
{
    const QByteArray init = keyMap("Init", 9);
    Declaration_Module::NQ4OBJ->KeyMap[7].DATA = init;
    emulator.objects().put(KeyMapObject, 7, init);
    NQ4_File_Module::FILE_OBJ_SAVE(KeyMapObject);
    const QByteArray before = dataFile();
    ASSERT_TRUE(before.contains(init));

    LibControl panel;
    ASSERT_NO_FATAL_FAILURE(loadAndChoose(panel, 7));
    emulator.objects().faults.refuseNextSave = true;
    QTest::mouseClick(panel.ButWriteTo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    EXPECT_EQ(emulator.objects().get(KeyMapObject, 7), init);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->KeyMap[7].DATA, init) << "the editor's store takes back its key map";
    EXPECT_EQ(dataFile(), before) << "the data file is not rewritten";
    EXPECT_EQ(panel.GetCaption_BN(7, 1), QStringLiteral("Init"));
}

TEST_F(LibraryPanelRoad, AWriteWithoutBothChoicesSendsNothing)
{
    LibControl panel;
    ASSERT_NO_FATAL_FAILURE(loadAndChoose(panel, 7));
    // A buffer view change forgets the buffer choice.
    panel.GridShowType_LB(2);
    panel.ButWriteTo_MouseEnter();
    EXPECT_EQ(panel.Stat->text(), QStringLiteral("Select source from the Buffer Bank"));
    QTest::mouseClick(panel.ButWriteTo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(transferCodes().isEmpty());
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->KeyMap[7].DATA.isEmpty());
    EXPECT_TRUE(dataFile().isEmpty());
}

} // namespace library_panel_road
