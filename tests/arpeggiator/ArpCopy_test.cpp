// Copying the arpeggiator of a stored program into the program edited on the
// current channel: the one dump message that carries it, the edited program
// taking the very message sent, what is never copied, the list's cells, and
// the keyboard's answer, which takes a refused copy back.
#include "arpeggiator/ArpCopy.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/Arp_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ProgramImageFixture.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace arp_copy_test {

namespace F = ProgramImageFixture;

const QByteArray Header = QByteArray::fromHex("f07d0a0200");

// A block as it travels: its length header in front, packed together.
QByteArray travelling(const QByteArray& block)
{
    return MIDI_codec_Module::Data_Pack(QByteArray(2, '\0') + char(block.size() / 256) + char(block.size() % 256)
                                        + block);
}

class ArpCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Declaration_Module::CUR_CHANNEL = 5;
        Arp_Module::ARP_VAL.fill(0);
        edited(5).DAT_ARP = QByteArray(74, '\x11');
    }
    void TearDown() override
    {
        ArpLib::Forget();
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Arp_Module::ARP_VAL.fill(0);
    }

    // Stores program number with the arpeggiator given, its "State" byte as
    // asked; returns its block as stored.
    static QByteArray store(int number, const QByteArray& name, int mode, int steps, int state = 0)
    {
        F::Program p = F::named(F::build({.arpMode = mode, .arpSteps = steps}), name);
        p.image[p.arpAt + 6] = char(state);
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].CopyFrom(p.image);
        return p.image.mid(p.arpAt, p.arp.size());
    }
    static NQ4ProgClass& edited(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    // The keyboard's status reply to a program arpeggiator send, through the
    // receive engine as the keyboard's input delivers it.
    static void answer(int channel, int part, int status)
    {
        NQ4_MIDI_Declarations_Module::FIFO->Receive(Header + char(2) + char(0) + char(0) + char(channel) + char(part)
                                                    + char(1) + char(status) + char(0xF7));
    }

    VirtualMidiBackend backend;
    ScriptedDialogs dialogs;
};

TEST_F(ArpCopy, TheStoredBlockGoesToTheCurrentChannelSwitchedOnWhileTheEditedOneIsOn)
{
    const struct {
        const char* name;
        int editedState;
        int storedState;
        int mode, steps;
        int sentState;
    } cases[] = {
        {"off, copied into a playing arpeggiator", 1, 0, 0, 0, 1},
        {"on, copied into a playing arpeggiator", 1, 1, 0, 0, 1},
        {"off, copied into a silent one", 0, 0, 0, 0, 0},
        {"on, copied into a silent one", 0, 1, 0, 0, 1},
        {"three steps, copied whole", 1, 0, 1, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearSent();
        Arp_Module::ARP_VAL[16] = c.editedState;
        QByteArray block = store(300, "Source", c.mode, c.steps, c.storedState);
        block[6] = char(c.sentState);

        EXPECT_TRUE(ArpLib::SelectObject(300));
        const QByteArray copy = Header + QByteArray::fromHex("02000005060101") + travelling(block);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{copy});
        EXPECT_EQ(edited(5).DAT_ARP, block) << "the edited program takes the message sent";
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[300].GET_ARP().at(6), char(c.storedState))
            << "the stored program keeps its own";
        EXPECT_TRUE(edited(4).DAT_ARP.isEmpty()) << "another channel's program is not touched";
    }
}

TEST_F(ArpCopy, NothingIsCopiedFromANumberThatNamesNoProgramWithArpeggiatorData)
{
    store(2049, "Beyond", 0, 0);
    // Cut two bytes into its arpeggiator block.
    F::Program cut = F::build({.arpMode = 0, .arpSteps = 0});
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[9].CopyFrom(cut.image.left(cut.arpAt + 2));
    for (int number : {0, 7, 9, 2049, 2100, -1}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(ArpLib::SelectObject(number));
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_EQ(edited(5).DAT_ARP, QByteArray(74, '\x11'));
        EXPECT_FALSE(ArpLib::Waiting());
    }
}

TEST_F(ArpCopy, TheListShowsNumberNameAndArpeggiatorTypeOfTheProgramsOnly)
{
    store(1, "Classic Lead", 0, 5);
    store(2048, "Seq Bass", 1, 16);
    store(2049, "Beyond", 0, 0);
    const NQ4Class* programs = Declaration_Module::NQ4OBJ.get();
    const struct {
        int number;
        QStringList cells;
    } cases[] = {
        {1, {"1", "Classic Lead", "CLASSIC"}},
        {2048, {"2048", "Seq Bass", "STEP SEQ  16"}},
        {2049, {"2049", "", ""}},
        {3, {"3", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ((QStringList{ArpLib::CellText(programs, c.number, 0), ArpLib::CellText(programs, c.number, 1),
                               ArpLib::CellText(programs, c.number, 2)}),
                  c.cells)
            << c.number;
    EXPECT_EQ(ArpLib::CellText(programs, 1, 3), QString());
    EXPECT_EQ(ArpLib::CellText(nullptr, 1, 1), QString());
}

TEST_F(ArpCopy, ARefusedCopyIsTakenBackAndToldOnceWhileOtherAnswersLeaveIt)
{
    const QByteArray before = edited(5).DAT_ARP;
    const QByteArray copied = store(12, "Pulse", 1, 2);

    // Answers about another block leave the copy waiting.
    ASSERT_TRUE(ArpLib::SelectObject(12));
    answer(4, 6, 8);
    answer(5, 4, 8);
    EXPECT_TRUE(ArpLib::Waiting());
    EXPECT_EQ(edited(5).DAT_ARP, copied);

    // Taken: the copy stays.
    answer(5, 6, 0);
    EXPECT_FALSE(ArpLib::Waiting());
    EXPECT_EQ(edited(5).DAT_ARP, copied);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Refused: the arpeggiator the program held before the copy comes back,
    // and a repeated refusal says nothing more.
    edited(5).DAT_ARP = before;
    ASSERT_TRUE(ArpLib::SelectObject(12));
    answer(5, 6, 8);
    answer(5, 6, 8);
    EXPECT_EQ(edited(5).DAT_ARP, before);
    EXPECT_EQ(dialogs.messages, QStringList{ArpLib::RefusalText(12, 5)});
    EXPECT_EQ(ArpLib::RefusalText(12, 5),
              QStringLiteral("The keyboard did not take the arpeggiator of Program 12; the program on channel 6 "
                             "keeps its own."));
}

} // namespace arp_copy_test
