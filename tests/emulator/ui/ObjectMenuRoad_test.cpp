// The edit menu of stored objects over the virtual back end to the keyboard
// emulator: a key map copied and pasted over number 7 reaches the keyboard
// byte for byte in one object transfer; a delete after the question removes
// it there, and the editor's entry empties only on the keyboard's answer; a
// delete the keyboard refuses keeps the key map on both sides, with one
// message.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/ObjectServer.h"
#include "emulator/TransferRoad.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/ui/SpoolProgress.h"
#include "library/ObjectSelect_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace object_menu_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int KeyMap = 133;

// A key map long enough for three slices of the object transfer.
QByteArray keyMapImage(const char* name, int size)
{
    QByteArray image = QByteArray(name).leftJustified(20, '\0', true);
    for (int i = 0; image.size() < size; ++i)
        image.append(char((i * 7 + size) & 0x7F));
    return image;
}

class ObjectMenuRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        emulator.attach(backend);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        SpoolProgress::install();
        // The progress window of a paste as the user sees it: up until the
        // queue closes it; when the keyboard refuses, the refusal stays shown
        // there and the user closes it.
        dialogs.onModal = [this](QObject* window) {
            const QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
            const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
            if (!panel || !queue)
                return;
            panel->show();
            waitFor([&] { return !panel || panel->isHidden() || queue->Refused(); });
            refusalShown = refusalShown || queue->Refused();
            if (panel && panel->isVisible())
                panel->close();
        };
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        SpoolProgress::uninstall();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        ObjectSelect_Module::Copy_KeyMap.reset();
        Declaration_Module::NQ4OBJ.reset();
    }

    static QByteArray& inEditor(int number) { return Declaration_Module::NQ4OBJ->KeyMap[std::size_t(number)].DATA; }
    // Both sides hold the key map under number.
    void holdBoth(int number, const QByteArray& image)
    {
        inEditor(number) = image;
        emulator.objects().put(KeyMap, number, image);
    }
    int choose(int number, int position)
    {
        ScriptedMenu menu(position);
        return ObjectSelect_Module::PopSubObjEdit(KeyMap, number, 100, 100);
    }
    // The codes of the object-transfer messages the keyboard took.
    QList<int> transferCodes() const
    {
        QList<int> codes;
        for (const QByteArray& m : emulator.received)
            if (ObjectServer::isObjectMessage(m))
                codes << quint8(m[6]);
        return codes;
    }

    bool refusalShown = false;
    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(ObjectMenuRoad, AKeyMapPastedOverSevenReachesTheKeyboardByteForByte)
{
    const QByteArray warm = keyMapImage("Warm Pad", 2520);
    holdBoth(12, warm);
    holdBoth(7, keyMapImage("Init", 300));
    EXPECT_EQ(choose(12, 0), 1);
    EXPECT_TRUE(emulator.received.isEmpty()) << "a copy stays in the editor";

    EXPECT_EQ(choose(7, 1), 2);
    // The menu returns once the transfer has ended.
    EXPECT_TRUE(Write_Module::SendSpool && !Write_Module::SendSpool->Running());
    EXPECT_EQ(emulator.objects().get(KeyMap, 7), warm);
    EXPECT_EQ(inEditor(7), warm);
    EXPECT_EQ(transferCodes(), (QList<int>{ObjectServer::Prepare, ObjectServer::Data, ObjectServer::Data,
                                           ObjectServer::Data, ObjectServer::Save}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(refusalShown);
}

TEST_F(ObjectMenuRoad, APasteTheKeyboardRefusesGivesTheEntryItsKeyMapBack)
{
    const QByteArray init = keyMapImage("Init", 300);
    holdBoth(12, keyMapImage("Warm Pad", 900));
    holdBoth(7, init);
    choose(12, 0);
    emulator.objects().faults.refuseNextSave = true;
    EXPECT_EQ(choose(7, 1), 2);
    road::settle(emulator);
    EXPECT_EQ(emulator.objects().get(KeyMap, 7), init);
    EXPECT_EQ(inEditor(7), init) << "the editor agrees with the keyboard";
    EXPECT_TRUE(refusalShown);
}

TEST_F(ObjectMenuRoad, ADeleteLeavesTheKeyboardFirstAndARefusedOneKeepsTheKeyMap)
{
    // Below Copy, the (disabled) Paste and the separator.
    constexpr int DeleteRow = 3;
    const QByteArray warm = keyMapImage("Warm Pad", 600);
    holdBoth(7, warm);

    dialogs.answers = {Dialogs::Yes};
    emulator.objects().faults.refuseNextDelete = ObjectServer::ObjectBeingEdited;
    EXPECT_EQ(choose(7, DeleteRow), 3);
    road::settle(emulator);
    EXPECT_EQ(inEditor(7), warm);
    EXPECT_EQ(emulator.objects().get(KeyMap, 7), warm);
    EXPECT_EQ(dialogs.messages,
              QStringList{"The keyboard did not delete KeyMap: 0007   Warm Pad (it is being edited on the keyboard)."});

    dialogs.answers = {Dialogs::Yes};
    EXPECT_EQ(choose(7, DeleteRow), 3);
    EXPECT_EQ(dialogs.asked, (QStringList{"Delete KeyMap: 0007   Warm Pad?", "Delete KeyMap: 0007   Warm Pad?"}));
    EXPECT_FALSE(emulator.objects().has(KeyMap, 7));
    EXPECT_EQ(inEditor(7), warm) << "kept until the keyboard's answer arrives";
    EXPECT_TRUE(waitFor([&] { return inEditor(7).isEmpty(); }));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace object_menu_road
