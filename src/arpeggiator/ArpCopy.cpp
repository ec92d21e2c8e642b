#include "arpeggiator/ArpCopy.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/Sent_Module.h"
#include "device/Write_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/Dialogs.h"

#include <optional>
#include <utility>

namespace ArpLib {

namespace {

// The copy on its way to the keyboard: where it went, which program it came
// from, and the arpeggiator the edited program held before it.
struct Copy {
    int channel = 0;
    int number = 0;
    QByteArray before;
};
std::optional<Copy> onItsWay;

const ObjProgramClass* storedProgram(const NQ4Class* store, int number)
{
    if (!store || number < 1 || number > LastProgram)
        return nullptr;
    const ObjProgramClass* program = store->Program.find(number);
    return program && program->OK() ? program : nullptr;
}

bool answersCopy(const QByteArray& block, const Copy& copy)
{
    using Offset = FIFOClass::Offset;
    return ReplyBlock::At(block, Offset::TypeAt) == DumpType::Program && ReplyBlock::Number(block) == 0
        && ReplyBlock::At(block, Offset::SourceAt) == copy.channel
        && ReplyBlock::At(block, Offset::PartAt) == ProgramPart::Arp
        && ReplyBlock::At(block, Offset::IndexAt) == Sent_Module::ArpIndex;
}

} // namespace

QString CellText(const NQ4Class* store, int number, int column)
{
    if (column == 0)
        return QString::number(number);
    const ObjProgramClass* program = storedProgram(store, number);
    if (!program)
        return {};
    if (column == 1)
        return program->DisplayName();
    if (column == 2)
        return QString::fromLatin1(program->get_ARP_Type());
    return {};
}

bool SelectObject(int number)
{
    const ObjProgramClass* program = storedProgram(Declaration_Module::NQ4OBJ.get(), number);
    if (!program || program->GET_ARP().size() < ShortestBlock)
        return false;
    const int channel = Declaration_Module::CUR_CHANNEL;
    // The copy stays switched on while the edited arpeggiator plays,
    // whatever its source program holds.
    const bool stateOn = Arp_Module::ARP_VAL[std::size_t(ArpParameters::State)] == 1;
    const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
    // Known before the send: the keyboard's answer may come within it.
    onItsWay = Copy{channel, number, edited ? edited->DAT_ARP : QByteArray()};
    if (!Sent_Module::Send_Edit_Prog_Arp(channel, program->PACK_Arp_Data(stateOn), Model_Module::OpBlock, true)) {
        onItsWay.reset();
        return false;
    }
    return true;
}

bool TakeAnswer(const QByteArray& block)
{
    if (!onItsWay || !answersCopy(block, *onItsWay))
        return false;
    const Copy copy = *std::exchange(onItsWay, std::nullopt);
    if (ReplyBlock::At(block, FIFOClass::StatusAt) == DumpStatus::Acknowledged)
        return false;
    // Back by the road the copy came in, so that whatever shows the edited
    // arpeggiator shows again the one the keyboard still plays.
    const QByteArray before = MIDI_codec_Module::Data_Pack(Write_Module::IPVP_Header(copy.before) + copy.before);
    const QByteArray message = Model_Module::Dump_Print(0, DumpType::Program, copy.channel, ProgramPart::Arp,
                                                        Sent_Module::ArpIndex, before, Model_Module::OpBlock);
    if (FIFOClass* engine = NQ4_MIDI_Declarations_Module::FIFO.get(); engine && !message.isEmpty())
        engine->Receive_OFF(message);
    Dialogs::receptionMessage(RefusalText(copy.number, copy.channel));
    return true;
}

bool Waiting() { return onItsWay.has_value(); }

void Forget() { onItsWay.reset(); }

QString RefusalText(int number, int channel)
{
    return QStringLiteral("The keyboard did not take the arpeggiator of Program %1; the program on channel %2 "
                          "keeps its own.")
        .arg(number)
        .arg(channel + 1);
}

} // namespace ArpLib
