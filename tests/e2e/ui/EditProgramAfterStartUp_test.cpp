// The first Edit Program after start-up edits the program the keyboard
// already plays on the current channel: the volume and pan block read at
// start-up told the editor which program that is, so no program change goes
// out and the keyboard's edit buffer is asked for as it stands.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "device/ui/CommandModule.h"

namespace {

using namespace e2e;

const QByteArray Header = QByteArray::fromHex("f07d0a0200");
constexpr char ProgramChange = 0x20;

// The program-change commands among the messages: header, 20, channel, bank,
// number, F7.
QList<QByteArray> programChanges(const QList<QByteArray>& messages)
{
    QList<QByteArray> found;
    for (const QByteArray& m : messages)
        if (m.startsWith(Header) && m.size() > Header.size() && m[Header.size()] == ProgramChange)
            found << m;
    return found;
}

class EditProgramAfterStartUp : public EmulatedKeyboard {};

} // namespace

TEST_F(EditProgramAfterStartUp, KeepsTheProgramTheKeyboardPlaysAndAsksForItsEditBuffer)
{
    emulator.keyboard().currentProgram[0] = 1030;
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_EQ(Declaration_Module::CUR_CHANNEL, 0);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1030) << "read from the volume and pan block";
    emulator.received.clear();

    // The program menu's "Common" item, as the user chooses it.
    App::Dispatch(QStringLiteral("PROGRAMEDITCommon"));
    settle();
    EXPECT_EQ(programChanges(emulator.received), QList<QByteArray>{});
    EXPECT_EQ(emulator.keyboard().currentProgram[0], 1030);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1030);

    // Without a window the command asks at once: the channel's common block
    // and layer summary, from the edit buffer, and still no program change.
    midi.clearSent();
    CommandModule::Edit_Program(0, false);
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{Header + QByteArray::fromHex("0200000000 0000f7"),
                                              Header + QByteArray::fromHex("0200000003 0000f7")}));
}
