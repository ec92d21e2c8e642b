// Dump replies, object-transfer messages and identity replies with fuzzed
// fields and data reach the receive engine in a fuzzed reception state (a
// reception started as its window starts it, with the window's controls,
// the object-transfer engine reading a range, names or one object, or
// writing one through the send queue), with the whole store, the edited
// objects and the views' flags in place. The replies take the shapes and
// block lengths the engine files (program, algorithm, multi, effects chain,
// preset and master blocks, of an edit buffer or a stored object), and the
// keyboard answers the editor's last request (a dump request with its
// block, an object open with its info, a read with its slice, a write with
// its acknowledgement), so receptions and transfers run to their end, and
// the repeat timer fires among the replies, its question answered Yes, No or
// not at all.
// Between them bare VP, INFO and FX info blocks reach a channel's virtual
// parameter table, whose rows are all read at the end. Whatever arrives,
// nothing reads or writes out of bounds, nothing is thrown, the messages
// the engine sends in answer are whole system-exclusive messages, and every
// program, multi, FX chain or algorithm the store keeps is laid out whole.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "effects/New_FXModule.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"
#include "model/NQ4Class.h"
#include "multi/NewMLTModule.h"
#include "platform/Dialogs.h"
#include "platform/VirtualMidiBackend.h"
#include "program/VP_Module.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

VirtualMidiBackend* backend;
// A window's progress controls and timer, lent to the receptions.
StaticText* status;
ProgressBar* bar;
QTimer* timer;

// Answers every question with the answer the input chose last.
class InputAnswers final : public Dialogs::Backend {
public:
    int ask(const QString&, Dialogs::Buttons, Dialogs::Answer) override { return answer; }
    void message(const QString&) override {}
    QString openFile(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject*) override { return 0; }
    int answer = Dialogs::Yes;
};
InputAnswers* answers;

[[noreturn]] void fail(const char* what, const QByteArray& bytes)
{
    std::fprintf(stderr, "%s: %s\n", what, bytes.left(64).toHex(' ').constData());
    std::abort();
}

// The last message the editor sent, which the keyboard may answer.
QByteArray lastSent;

// The stored objects an input's messages name: what a transfer files or a
// stored algorithm or chain reply keeps is emptied again after the input, so
// the store does not fill up from one input to the next.
std::set<std::pair<int, int>> named;

void noteNamedObject(const QByteArray& message)
{
    if (const std::optional<IOClass::Message> transfer = IOClass::ParseMessage(message)) {
        named.insert({transfer->type, transfer->number});
        return;
    }
    if (message.size() < 8)
        return;
    const int number = uchar(message[6]) * 128 + uchar(message[7]);
    if (uchar(message[5]) == DumpType::Algorithm)
        named.insert({TransferType::Algorithm, number});
    else if (uchar(message[5]) == DumpType::FXChain)
        named.insert({TransferType::FXChain, number});
}

void checkSent()
{
    if (!backend->sent().isEmpty())
        lastSent = backend->sent().last();
    for (const QByteArray& message : backend->sent())
        noteNamedObject(message);
    fuzz::CheckSentMessages(backend->sent());
    backend->clearSent();
}

// The kinds a reception can run, and a few it cannot.
constexpr int Kinds[] = {0, 8, 9, 10, 13, 200, 201, 205, 206, 300, 501, 502, 505, 2006, 3, 5};
// Types and parts the dispatcher routes, so that most inputs reach a handler.
constexpr int Types[] = {2, 4, 5, 11, 12, 13, 51, 64, 0x5A, 0x5B};

QByteArray message(FuzzedDataProvider& input)
{
    const int shape = input.ConsumeIntegralInRange(0, 9);
    if (shape == 0) {
        // An identity reply of any length.
        QByteArray identity = QByteArray::fromHex("f07e0006");
        const std::vector<char> rest = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 20));
        for (char byte : rest)
            identity.append(char(byte & 0x7F));
        identity.append(char(0xF7));
        return identity;
    }
    QByteArray dump = MIDI_Module::SYSEX_HEADER();
    dump.append(char(Types[input.ConsumeIntegralInRange<size_t>(0, std::size(Types) - 1)]));
    const int fields = input.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < fields; ++i) {
        const bool small = input.ConsumeBool();
        dump.append(char(small ? input.ConsumeIntegralInRange(0, 33) : input.ConsumeIntegralInRange(0, 127)));
    }
    const std::vector<char> data = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 1200));
    for (char byte : data)
        dump.append(char(byte & 0x7F));
    dump.append(char(0xF7));
    return dump;
}

// The dump replies the engine files, each with the block length its
// handler takes (0: any), so that most replies get past the length checks
// into the readers.
struct DumpShape {
    int type;
    int part;
    int blockSize;
};
constexpr DumpShape Dumps[] = {
    {DumpType::Program, ProgramPart::Common, 184},   {DumpType::Program, ProgramPart::Layer, 376},
    {DumpType::Program, ProgramPart::Organ, 118},    {DumpType::Program, ProgramPart::LayerSummary, 0},
    {DumpType::Program, ProgramPart::Info, 0},       {DumpType::Program, ProgramPart::VPT, 0},
    {DumpType::Program, ProgramPart::Arp, 0},        {DumpType::Program, ProgramPart::Extra, 0},
    {DumpType::Algorithm, AlgorithmPart::Stored, 40}, {DumpType::Algorithm, AlgorithmPart::Layer, 40},
    {DumpType::Multi, MultiPart::Base, 63},          {DumpType::Multi, MultiPart::Base, 84},
    {DumpType::Multi, MultiPart::FX, 377},           {DumpType::Multi, MultiPart::FX, 463},
    {DumpType::Multi, MultiPart::Zone, 0},           {DumpType::Multi, MultiPart::ZoneSummary, 0},
    {DumpType::FXChain, ChainPart::Base, 300},       {DumpType::FXChain, ChainPart::Base, 0},
    {DumpType::FXChain, ChainPart::Modulation, 0},   {DumpType::FXChain, ChainPart::FirstBox, 0},
    {DumpType::FXPreset, 0, 0},                      {DumpType::Master, MasterPart::MIDI, 0},
    {DumpType::Master, MasterPart::FX, 0},           {DumpType::Master, MasterPart::Edit, 0},
    {DumpType::Master, MasterPart::VolPan, 0},       {DumpType::Master, MasterPart::Messages, 0},
};

// The reply block length the engine takes for a type and part; 0 for any.
int blockSizeOf(int type, int part, FuzzedDataProvider& input)
{
    std::vector<int> sizes;
    for (const DumpShape& shape : Dumps) {
        if (shape.type == type && shape.part == part && shape.blockSize > 0)
            sizes.push_back(shape.blockSize);
    }
    return sizes.empty() ? 0 : sizes[input.ConsumeIntegralInRange<size_t>(0, sizes.size() - 1)];
}

// A dump reply with the given fields: data bytes of the length the block
// must have, or of any length, then F7.
QByteArray dumpReply(FuzzedDataProvider& input, const QByteArray& fields, int blockSize)
{
    QByteArray reply = MIDI_Module::SYSEX_HEADER() + fields;
    // Block length = message length - 1; the fields end at block offset 10.
    const int exact = blockSize - 12;
    const int length = exact >= 0 && input.ConsumeIntegralInRange(0, 7) != 0 ? exact
                                                                             : input.ConsumeIntegralInRange(0, 1200);
    const std::vector<char> data = input.ConsumeBytes<char>(size_t(length));
    for (char byte : data)
        reply.append(char(byte & 0x7F));
    // A reply the input ran out for is filled up, so that its length holds.
    if (int(data.size()) < length)
        reply.append(QByteArray(length - int(data.size()), '\x01'));
    reply.append(char(0xF7));
    return reply;
}

// A dump reply of one of the shapes the engine files, for a channel's edit
// buffer or a stored object, mostly with the data status.
QByteArray shapedReply(FuzzedDataProvider& input)
{
    const DumpShape& shape = Dumps[input.ConsumeIntegralInRange<size_t>(0, std::size(Dumps) - 1)];
    const int number = input.PickValueInArray({0, 1, 2, 1025, 2048, 2560, 8100})
                     + input.ConsumeIntegralInRange(0, 3);
    const int source = input.ConsumeBool() ? DumpSource::Stored : input.ConsumeIntegralInRange(0, 17);
    int part = shape.part;
    if (shape.type == DumpType::FXChain && part == ChainPart::FirstBox)
        part += input.ConsumeIntegralInRange(0, 16);
    const int index = input.ConsumeIntegralInRange(0, 34);
    const int status = input.ConsumeIntegralInRange(0, 7) != 0 ? 1 : input.ConsumeIntegralInRange(0, 127);
    QByteArray fields;
    for (int field : {shape.type, (number >> 7) & 0x7F, number & 0x7F, source, part, index, status})
        fields.append(char(field));
    return dumpReply(input, fields, shape.blockSize);
}

// The keyboard's answer to the last message the editor sent: a dump
// request gets its block (of the length the engine takes, mostly), an
// object open its info, a read its slice with a right checksum, and a
// message of a write its acknowledgement; so receptions and transfers run
// to their end, and the objects they fill are filed.
QByteArray answerLastRequest(FuzzedDataProvider& input)
{
    const QByteArray& request = lastSent;
    if (request.size() < 8 || uchar(request[0]) != 0xF0 || request.left(5) != MIDI_Module::SYSEX_HEADER())
        return QByteArray();
    if (const std::optional<IOClass::Message> sent = IOClass::ParseMessage(request)) {
        switch (sent->code) {
        case IOClass::CodeOpen: {
            const std::vector<char> name = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 20));
            QByteArray field;
            for (char byte : name)
                field.append(char(byte & 0x7F));
            return IOClass::InfoMessage(sent->type, sent->number, input.ConsumeIntegralInRange(0, 3000), field);
        }
        case IOClass::CodeRead: {
            const std::vector<char> bytes = input.ConsumeBytes<char>(size_t(std::clamp(sent->length, 0, 3000)));
            QByteArray slice(bytes.data(), qsizetype(bytes.size()));
            slice.append(QByteArray(std::clamp(sent->length, 0, 3000) - slice.size(), '\0'));
            return IOClass::DataMessage(slice, sent->offset, sent->type, sent->number);
        }
        case IOClass::CodeRefuse:
        case IOClass::CodeInfo:
            return QByteArray();
        default:
            return IOClass::AcknowledgeMessage(sent->type, sent->number, sent->offset, sent->length);
        }
    }
    if (request.size() < 13)
        return QByteArray();
    // A dump request: the same fields with the data status.
    const int type = uchar(request[5]);
    const int part = uchar(request[9]);
    QByteArray fields = request.mid(5, 6);
    fields.append(char(1));
    return dumpReply(input, fields, blockSizeOf(type, part, input));
}

// The object being received or written, so that many object-transfer
// messages answer it.
struct Transfer {
    int type = 138;
    int number = 1;
};

// An object-transfer message from the keyboard, well formed or nearly so:
// data slices carry a right checksum unless a byte is then spoiled, so the
// loader's collecting and filing are reached, not only its checks.
QByteArray objectMessage(FuzzedDataProvider& input, const Transfer& transfer)
{
    const bool same = input.ConsumeBool();
    const int type = same ? transfer.type : input.ConsumeIntegralInRange(0, 16383);
    const int number = same ? transfer.number + input.ConsumeIntegralInRange(-1, 2) : input.ConsumeIntegralInRange(0, 16383);
    const int length = input.ConsumeIntegralInRange(0, 5000);
    QByteArray message;
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        const std::vector<char> slice = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 2100));
        message = IOClass::DataMessage(QByteArray(slice.data(), qsizetype(slice.size())),
            input.ConsumeIntegralInRange(0, 6000), type, number);
        break;
    }
    case 1: message = IOClass::AcknowledgeMessage(type, number, input.ConsumeIntegralInRange(0, 6000), length); break;
    case 2: message = IOClass::RefuseMessage(input.ConsumeIntegralInRange(0, 127)); break;
    case 3: {
        const std::vector<char> name = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 24));
        QByteArray field;
        for (char byte : name)
            field.append(char(byte & 0x7F));
        message = IOClass::InfoMessage(type, number, length, field);
        break;
    }
    default: message = IOClass::OpenMessage(type, number); break;  // not the keyboard's: ignored
    }
    // Spoil one byte, or cut the message short (keeping its F7).
    if (input.ConsumeBool() && message.size() > 7) {
        const qsizetype at = input.ConsumeIntegralInRange<qsizetype>(6, message.size() - 2);
        if (input.ConsumeBool())
            message[at] = char(input.ConsumeIntegralInRange(0, 127));
        else
            message = message.left(at) + char(0xF7);
    }
    // Whatever arrives, the parser reads within the message.
    (void)IOClass::ParseMessage(message);
    return message;
}

// Puts the object-transfer engine into a reception (a range, a name scan or
// one object) or a write, with a fuzzed slice size.
void startTransfer(FuzzedDataProvider& input, Transfer& transfer)
{
    static const int kinds[] = {103, 112, 133, 138, 149, 151, 155, 156, 157, 158, 163, 164, 168, 7};
    transfer.type = input.PickValueInArray(kinds);
    transfer.number = input.ConsumeIntegralInRange(0, 8200);
    ObjectModule::Chunk_Size_IN = input.PickValueInArray({0, 1, 7, 128, 1024});
    ObjectModule::Chunk_Size_OUT = input.PickValueInArray({0, 1, 128, 1024});
    IOClass& engine = *ObjectModule::I_O_I;
    if (input.ConsumeBool())
        engine.PREPARE_CONTROLS(bar, status, nullptr);
    const int last = transfer.number + input.ConsumeIntegralInRange(0, 3);
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: engine.REQUEST_ROM_BANK(transfer.type, transfer.number, last, 0, 0); break;
    case 1: engine.REQUEST_ROM_BANK_NAME(transfer.type, transfer.number, last, 0, 0); break;
    case 2: engine.REQUEST_ROM_ONE(transfer.type, transfer.number, transfer.number, 0, 0); break;
    case 3: {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        const std::vector<char> data = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 3000));
        engine.SPOOL_OBJECT(QByteArray(data.data(), qsizetype(data.size())), "Fuzz", transfer.type, transfer.number, "Fuzz");
        Write_Module::SendSpool->Start(SpoolClass::Small);
        break;
    }
    default: (void)engine.DELETE_OBJECT(transfer.type, transfer.number); break;
    }
}

// Every row the info window shows, read as it reads them: whatever the
// blocks and replies left in the table, the queries read within it.
void describeRows(const VPTClass& table)
{
    for (int row = 0; row < table.PVP.MostCount; ++row) {
        (void)table.Description_Info(row);
        (void)table.Description_Value(row);
        (void)table.Description_CntAssign(row);
        (void)table.Get_vpValue(row);
        (void)table.Get_SubSystem(row);
        (void)table.Get_ip_Cnt_Val(row);
    }
}

// Whether a table holds anything since it was fresh: each decoder keeps its
// block and version, a set program stays in the list, and every entry added
// or read counts.
bool used(const VPTClass& table)
{
    const PVP_Class& list = table.PVP;
    for (const QByteArray* block :
         {&table.Data_IP, &table.Data_VP, &table.Data_FX_INS, &table.Data_FX_AUX1, &table.Data_FX_AUX2}) {
        if (!block->isNull())
            return true;
    }
    for (int field : {list.MostCount, list.Item_Count_IP, list.Item_Count_VP, list.Item_Count_FX_ins,
                      list.Item_Count_FX_aux1, list.Item_Count_FX_aux2, list.Version_IP, list.Version_VP,
                      list.Version_FX_ins, list.Version_FX_aux1, list.Version_FX_aux2}) {
        if (field != 0)
            return true;
    }
    return list.ObjP.has_value();
}

// A VP, INFO or FX info block of any bytes, as a reply or a file may carry
// it, decoded into a channel's table and encoded again: the decoders read
// within the block and fill at most the tables' 257 entries, and each
// encoding holds exactly the entries its count says, so that it decodes back
// to the same count. The table's rows are read once the whole input is in,
// not after every block: up to 257 rows read after each of many short blocks
// made one input run for tens of milliseconds.
void decodeBlocks(FuzzedDataProvider& input)
{
    VPTClass& table = VP_Module::INFOVP[input.ConsumeIntegralInRange<size_t>(0, 15)];
    const std::vector<char> data = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 2400));
    const QByteArray block(data.data(), qsizetype(data.size()));
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: table.Decode_IP(block); break;
    case 1: table.Decode_VP(block); break;
    case 2: table.Decode_FX_INS(block); break;
    case 3: table.Decode_FX_AUX1(block); break;
    default: table.Decode_FX_AUX2(block); break;
    }
    if (input.ConsumeBool())
        (void)table.Add_Parameter(QString::fromLatin1(block.left(300)), input.ConsumeIntegralInRange(-1, 70000));
    const PVP_Class& list = table.PVP;
    for (int count : {list.Item_Count_IP, list.Item_Count_VP, list.MostCount, list.Item_Count_FX_ins,
                      list.Item_Count_FX_aux1, list.Item_Count_FX_aux2}) {
        if (count < 0 || count > PVP_Class::Entries)
            fail("a count outside the tables", block);
    }
    const QByteArray vp = table.Collect_VP();
    if (vp.size() != 4 + 4 * list.Item_Count_VP)
        fail("a VP block of another length than its count", vp);
    const QByteArray info = table.Collect_IP();
    // One table serves every check: a decode takes its count from the block
    // alone, and building a table of its size costs far more than decoding.
    static VPTClass again;
    again.Decode_IP(info);
    if (info.size() >= 20 && again.PVP.Item_Count_IP != list.Item_Count_IP)
        fail("an INFO block that does not decode to its own count", info);
}

// The edited chain takes chain and box texts of any bytes (as a file holds
// them, not only the 7-bit bytes of a reply) and edits at any offset: the
// counts, offsets and values from the text never reach outside the chain's
// arrays or the effect value tables.
void editChain(FuzzedDataProvider& input)
{
    FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    if (!chain)
        return;
    const std::vector<char> bytes = input.ConsumeBytes<char>(input.ConsumeIntegralInRange(0, 900));
    const QByteArray text(bytes.data(), qsizetype(bytes.size()));
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: chain->SetChain(text, ObjectModule::Cur_Chain); break;
    case 1: chain->SetChainBox(text, input.ConsumeIntegralInRange(-2, 18)); break;
    default: chain->UpdChain(input.ConsumeIntegralInRange(-5, 600), input.ConsumeIntegralInRange(-70000, 70000)); break;
    }
    (void)chain->ChainName();
    (void)chain->GET_MOD(input.ConsumeIntegralInRange(-1, 31));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static VirtualMidiBackend virtualBackend;
    static StaticText statusText;
    static ProgressBar progressBar;
    static QTimer windowTimer;
    static InputAnswers inputAnswers;
    answers = &inputAnswers;
    Dialogs::setBackend(answers);
    status = &statusText;
    bar = &progressBar;
    timer = &windowTimer;
    backend = &virtualBackend;
    Model_Module::SetRT9();
    // Both ports, so that a write or a send a reply leads to goes out.
    backend->openOutput(QStringLiteral("RT9 Virtual In"));
    backend->openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
    MIDI_Module::setBackend(backend);
    NQ4_Program_Setup_Module::InitializeNQ4Class();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    NQ4_MIDI_Declarations_Module::Reset_IOI();
    auto engine = NQ4_MIDI_Declarations_Module::FIFO;
    const int kind = Kinds[input.ConsumeIntegralInRange<size_t>(0, std::size(Kinds) - 1)];
    if (input.ConsumeBool()) {
        // A reception as a window starts it, with the window's controls.
        const int a = input.ConsumeIntegralInRange(0, 17);
        const int b = input.ConsumeIntegralInRange(0, 33);
        engine->StartRec(kind, a, b, status, bar, timer);
    } else {
        engine->RecType = kind;
        engine->FON = input.ConsumeBool();
        engine->ChanX = input.ConsumeIntegralInRange(-1, 17);
        engine->LrNo = input.ConsumeIntegralInRange(-1, 33);
        engine->ZoneNo = input.ConsumeIntegralInRange(-1, 17);
    }
    checkSent();

    using namespace Declaration_Module;
    CUR_CHANNEL = input.ConsumeIntegralInRange(0, 15);
    CUR_LAYER = input.ConsumeIntegralInRange(0, 32);
    ObjectModule::Cur_Chain = input.ConsumeIntegralInRange(0, 500);
    FXMODWin_Win = input.ConsumeIntegralInRange(0, 1);
    PrgCOMM_Win = input.ConsumeIntegralInRange(0, 1);
    VinfoP_Win = input.ConsumeIntegralInRange(0, 1);
    FXSelect_Win = input.ConsumeIntegralInRange(0, 1);
    NewMLTModule::RecMLT_ON = input.ConsumeBool();
    New_FXModule::RecFX_ON = input.ConsumeBool();
    Opcode_Module::ACK_OPCODE = input.ConsumeBool() ? 0 : input.ConsumeIntegralInRange(0, 3013);
    MIDI_Module::ON_START_Sequence = input.PickValueInArray({0, 101, 202, 303, 404});

    // Each input starts from the slice sizes of a fresh start.
    static const int chunkIn = ObjectModule::Chunk_Size_IN, chunkOut = ObjectModule::Chunk_Size_OUT;
    ObjectModule::Chunk_Size_IN = chunkIn;
    ObjectModule::Chunk_Size_OUT = chunkOut;
    Transfer transfer;
    if (input.ConsumeBool())
        startTransfer(input, transfer);
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeIntegralInRange(0, 3) == 0) {
            switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0: decodeBlocks(input); break;
            case 1: editChain(input); break;
            default:
                // The repeat period has passed: the open waited on goes out
                // again, or the user is asked first.
                answers->answer = input.PickValueInArray({int(Dialogs::Yes), int(Dialogs::No), int(Dialogs::Cancel)});
                ClockWin::instance().TimerRR->stop();
                ClockWin::instance().TimerRR_Action();
                checkSent();
                break;
            }
            continue;
        }
        QByteArray received;
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: received = objectMessage(input, transfer); break;
        case 1: received = message(input); break;
        case 2:
        case 3: received = shapedReply(input); break;
        default: received = answerLastRequest(input); break;
        }
        noteNamedObject(received);
        if (input.ConsumeBool())
            engine->Receive(received);
        else
            engine->Receive_OFF(received);
        checkSent();
    }
    for (const VPTClass& table : VP_Module::INFOVP)
        describeRows(table);
    // Everything the input made goes with it, so that no input leaves the
    // next one more to carry.
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    engine.reset();
    NQ4_MIDI_Declarations_Module::FIFO.reset();
    ObjectModule::I_O_I.reset();
    ClockWin::instance().TimerRR->stop();
    ClockWin::instance().nOb_ID = ClockWin::instance().nOb_Type = 0;
    lastSent.clear();
    backend->clearSent();
    // What a reception kept, its files must read back: a program, multi, FX
    // chain or algorithm only when laid out whole.
    for (const auto& [type, number] : named) {
        const StoredObject* object = Declaration_Module::NQ4OBJ->Entry(type, number);
        if (object && object->OK() && !NQ4Class::LaidOutWhole(type, object->DATA))
            fail("a reception kept an object not laid out whole", object->DATA);
        Declaration_Module::NQ4OBJ->CleanToWrite(type, number);
    }
    named.clear();
    // The channels' virtual parameter tables start fresh too: a table left
    // with a long VP list made every later input read all its rows, and an
    // input then ran otherwise alone than after others. Only the tables the
    // input reached are set back, as setting back all sixteen would double
    // the time an input takes.
    static const VPTClass fresh;
    for (VPTClass& table : VP_Module::INFOVP) {
        if (used(table))
            table = fresh;
    }
    return 0;
}
