// The dump form of a stored program: its blocks as program dump messages,
// queued into a channel's edit buffer or a stored program number, or single
// blocks stored at once.
#include "model/ObjProgramClass.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ObjectNumbers.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObjectEdits.h"
#include "model/StoredProgramImage.h"
#include "platform/Dialogs.h"

#include <vector>

namespace {

using namespace ProgramImage;

// The common block completes a program; every other block is followed by it.
constexpr int OpLast = Model_Module::OpBlock;
constexpr int OpMore = Model_Module::OpBlockMore;
// Queue kinds of the entries that carry no program data.
constexpr int ZeroKind = -1;

bool refused(int number)
{
    if (number >= 1)
        return false;
    Dialogs::message(QLatin1String(Write_Module::NoObjectZeroMessage));
    return true;
}

// The name travels unpacked in front of the packed common block; a byte of
// 80 hex or above would end the message early, so it goes as a blank, as
// every name the editor sends.
QByteArray sendableCommon(const QByteArray& exported)
{
    return ObjectEdits::AsciiName(exported.left(NameLength)) + exported.mid(NameLength);
}

bool holdsWholeCommon(const ObjProgramClass& program) { return program.GET_Common().size() == CommonLength; }
bool holdsWholeOrgan(const ObjProgramClass& program) { return program.GET_DW6().size() == OrganLength; }

// The store's program, which a single block stored at once goes into too;
// every view of the number then shows it (a block alone gives what plays
// the number nothing).
ObjProgramClass* storedToChange(int number)
{
    return Declaration_Module::NQ4OBJ ? Declaration_Module::NQ4OBJ->ProgramsToWrite().find(number) : nullptr;
}

void showStoredBlock(int number) { StoredChange::Program(number, StoredChange::Change::Shown); }

struct Entry {
    QByteArray message;
    QString description;
    int kind;
};

} // namespace

void ObjProgramClass::Spool_PRG(int number, int channel) const
{
    if (!OK())
        return;
    const ObjProgramClass& program = *this;
    const bool edit = number == 0;
    // Sources 16 to 31 name no edit buffer (32 is the stored program road).
    if (edit && (channel < 0 || channel > 15))
        return;
    const int messageNumber = edit ? 0 : number;
    const int source = edit ? channel : DumpSource::Stored;
    const bool organ = program.DW6on();
    const int layers = organ ? 1 : program.FUN_Layer_Count();
    // Every block sent must be whole: a truncated image would put short
    // blocks, or messages without their closing F7, on the wire.
    if (layers > MaxLayers || program.DATA.size() < LayerAt(layers) || !holdsWholeCommon(program)
        || !holdsWholeOrgan(program))
        return;

    const QString name = program.DisplayName();
    const QString digits = ObjectNumbers::FourDigits(number);
    const QString stored = digits + QLatin1Char(' ');
    const auto layerText = [&](int i) {
        const QString text = name + QStringLiteral(" Layer ") + QString::number(i + 1);
        return edit ? text : stored + text;
    };
    const QString zeroText = edit ? QStringLiteral(" *** ") : QString();
    const auto dump = [&](int part, int index, const QByteArray& data, int opcode) {
        return Model_Module::Dump_Print(messageNumber, DumpType::Program, source, part, index, data, opcode);
    };
    const auto zeroLayer = [&](int index) {
        return edit ? Write_Module::Print_Edit_ZeroLayer(source, index, OpMore)
                    : Write_Module::Print_ZeroLayer(messageNumber, index);
    };

    std::vector<Entry> entries;
    if (organ) {
        entries.push_back(
            {dump(ProgramPart::Layer, 0, program.EXPORT_Layer(0), OpMore), layerText(0), ProgramPart::Layer});
        entries.push_back({zeroLayer(1), zeroText, ZeroKind});
        entries.push_back({dump(ProgramPart::Organ, 0, program.EXPORT_DW6(), OpMore),
                           edit ? name + QStringLiteral(" DW6 Segment") : stored + QStringLiteral(" DW6 Seg"),
                           ProgramPart::Organ});
    } else {
        entries.push_back({edit ? Write_Module::Print_Edit_ZeroDW6(source, OpMore)
                                : Write_Module::Print_ZeroDW6(messageNumber),
                           zeroText, ZeroKind});
        for (int i = 0; i < layers; ++i) {
            entries.push_back(
                {dump(ProgramPart::Layer, i, program.EXPORT_Layer(i), OpMore), layerText(i), ProgramPart::Layer});
        }
        if (layers < MaxLayers)
            entries.push_back({zeroLayer(layers), zeroText, ZeroKind});
    }
    entries.push_back({dump(ProgramPart::Info, 0, program.PACK_Info_Data(), OpMore),
                       edit ? QStringLiteral(" Info Page ") : digits + QStringLiteral(" Info Page "),
                       ProgramPart::Info});
    entries.push_back({dump(ProgramPart::VPT, 0, program.PACK_VirTable_Data(), OpMore),
                       edit ? QStringLiteral(" Virtual Param Table ") : digits + QStringLiteral(" Virtual Param Table "),
                       ProgramPart::VPT});
    entries.push_back({dump(ProgramPart::Common, 0, sendableCommon(program.EXPORT_Common()), OpLast),
                       edit ? QStringLiteral("Common") : stored + name + QStringLiteral(" Common "),
                       ProgramPart::Common});

    // A number or channel that does not fit its byte builds no message: then
    // none of the program goes, rather than part of it.
    for (const Entry& entry : entries)
        if (entry.message.isEmpty())
            return;
    SpoolClass* queue = Write_Module::SendSpool.get();
    if (!queue)
        return;
    for (const Entry& entry : entries)
        queue->Add(entry.message, entry.description, entry.kind);
}

void ObjProgramClass::Send_EDIT(int channel) const
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Held here: the progress window may put another queue in SendSpool.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    Spool_PRG(0, channel);
    queue->Start(SpoolClass::Small);
}

void ObjProgramClass::Write_ProgCom(int number, bool /*flag*/) const
{
    if (refused(number))
        return;
    if (const QByteArray message = Print_ProgCom(number); !message.isEmpty())
        MIDI_Module::Send_sysex(message);
}

QByteArray ObjProgramClass::Print_ProgCom(int number) const
{
    if (number < 1 || !holdsWholeCommon(*this))
        return {};
    return Model_Module::Dump_Print(number, DumpType::Program, DumpSource::Stored, ProgramPart::Common, 0,
                                    sendableCommon(EXPORT_Common()), OpLast);
}

void ObjProgramClass::Write_Prog_Info(int number, const QByteArray& block)
{
    if (refused(number))
        return;
    // A block without even its length header carries no info pages (and no
    // closing F7): nothing is taken or sent. Neither is anything when the
    // message cannot be built, so the store never claims what was not sent.
    if (MIDI_codec_Module::Data_Unpack(block).size() < BlockHeaderLength
        || !Model_Module::DumpFieldsFit(number, DumpType::Program, DumpSource::Stored, ProgramPart::Info, 0, OpMore))
        return;
    IMPORT_Info(block);
    ObjProgramClass* copy = storedToChange(number);
    if (copy && copy != this)
        copy->SET_Info(GET_Info());
    Model_Module::Dump_Send(number, DumpType::Program, DumpSource::Stored, ProgramPart::Info, 0, block, OpMore);
    if (copy)
        showStoredBlock(number);
}

QByteArray ObjProgramClass::Write_DW6(int number, bool /*flag*/) const
{
    if (refused(number) || !holdsWholeOrgan(*this)
        || !Model_Module::DumpFieldsFit(number, DumpType::Program, DumpSource::Stored, ProgramPart::Organ, 0, OpMore))
        return {};
    const QByteArray packed = EXPORT_DW6();
    Model_Module::Dump_Send(number, DumpType::Program, DumpSource::Stored, ProgramPart::Organ, 0, packed, OpMore);
    if (ObjProgramClass* copy = storedToChange(number)) {
        copy->IMPORT_DW6(packed);
        showStoredBlock(number);
    }
    return {};
}
