// A keyboard that refuses every store, on a real MIDI server: the keyboard
// emulator runs as a program of its own on JACK ports (`--refuse-stores`),
// which the editor's MIDI settings name, and the editor's modules run in
// this process on their own JACK ports. A rename of a program received from
// it is told with the keyboard's reason, and the old name stays in the
// editor and in the keyboard.
#include "JackEmulatorRoad.h"

#include "support/ScriptedSeams.h"

#include "device/IOClass.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "model/ObjProgramClass.h"

#include <QTest>

#include <gtest/gtest.h>

namespace jack_refusing_keyboard {
namespace {

constexpr int Held = 1025;

class JackRefusingKeyboard : public JackEmulatorRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startRoad({"--programs", "1025", "--refuse-stores"})); }

    // What the keyboard holds under the number, fetched as the progress
    // panel fetches it.
    QByteArray fetched()
    {
        receiveAsAWindowDoes([](IOClass& engine) { engine.REQUEST_ROM_ONE(TransferType::Program, Held, Held, 0, 0); });
        return Declaration_Module::NQ4OBJ->Program[Held].DATA;
    }

    ScriptedDialogs dialogs;
};

TEST_F(JackRefusingKeyboard, ARefusedRenameIsToldWithItsReasonAndTheOldNameStays)
{
#if RT9_TEST_JACK
    // JACK drops what passes in a cycle it misses on a busy machine: a
    // request lost so is asked about, and asked for again.
    dialogs.answers = QList<int>(5, Dialogs::Yes);
    const QByteArray own = fetched();
    ASSERT_TRUE(Declaration_Module::NQ4OBJ->Program[Held].OK()) << "the keyboard's program came";
    const QString name = Declaration_Module::NQ4OBJ->Program[Held].DisplayName().trimmed();
    dialogs.answers.clear();
    dialogs.messages.clear();

    Write_Module::Change_ProgNameRom(Held, QByteArray("Never Taken").leftJustified(20, '\0'));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages.isEmpty(); }, 20000)) << "nothing was told";
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The keyboard did not rename Program 1025 (the keyboard's memory is full): "
                                         "it keeps its name \"%1\".")
                              .arg(name)})
        << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Held].DATA, own) << "the editor's copy";
    dialogs.answers = QList<int>(5, Dialogs::Yes);
    EXPECT_EQ(fetched(), own) << "the keyboard's program";
#endif
}

} // namespace
} // namespace jack_refusing_keyboard
