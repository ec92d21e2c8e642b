#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "device/CommandModule.h"
#include "device/DumpReq_Module.h"
#include "device/LayerSummaryReply.h"
#include "device/ProtocolNumbers.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "model/EditFollowers.h"
#include "performance/Mix_Module.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "tools/BufferListView.h"
#include "tools/DebARPView.h"

// The receive engine's program edit-buffer receptions: every block of a
// channel's edited program, and the whole-program (205) and one-layer (206)
// receptions that walk them.

namespace {

// Reply block sizes of the three fixed-size program blocks.
constexpr qsizetype CommonBlock = 184;
constexpr qsizetype LayerBlock = 376;
constexpr qsizetype OrganBlock = 118;

// Layer objects 0 to 32; the summary's name list has as many entries.
constexpr int HighestLayer = 32;

using Program_Banks_Module::EditedProgram;

VPTClass* virtualParameterTable(int channel)
{
    if (channel < 0 || channel >= int(VP_Module::INFOVP.size()))
        return nullptr;
    return &VP_Module::INFOVP[std::size_t(channel)];
}

// What the arpeggiator buffer window shows before the block's size while it
// lists a block from an edit buffer.
constexpr QLatin1String ArpListingText("Edit Buffer ");

bool infoWindowOpen() { return Declaration_Module::VinfoP_Win == 1; }

// The open program common window asks for the extra parameters of the
// channel it shows.
bool commonWindowShows(int channel)
{
    return Declaration_Module::PrgCOMM_Win == 1 && channel == Declaration_Module::CUR_CHANNEL;
}

// A name field as a list shows it: its bytes up to the first zero byte.
QString nameText(const QByteArray& field)
{
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

} // namespace

void FIFOClass::ReceiveBUFR_Program(const QByteArray& block, int source, int type, int part, int index, int status)
{
    using namespace DumpReq_Module;
    // Only the 16 channels' edit buffers hold a program.
    const int channel = source;
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program)
        return;
    const QByteArray payload = ReplyBlock::Payload(block);
    const int number = ReplyBlock::Number(block);
    // The reception's own steps act only on the channel it asks for, so a
    // reply of another channel (a mixer walk, say) cannot advance it.
    const bool wholeProgram = Receiving(RecKind::WholeProgram) && channel == ChanX;

    switch (part) {
    case ProgramPart::Common: {
        if (block.size() != CommonBlock) {
            SendAgain(number, type, part, index, status, int(block.size()), int(CommonBlock));
            return;
        }
        Receive_Edit_Prog_Comm(channel, payload);
        NQ4_Program_Setup_Module::Edited_Program_Received(channel);
        if (wholeProgram) {
            if (PBAR)
                PBAR->SetMaximum(program->ProgramLayerNo);
            ASK_PROGRAM_INFO(0, ChanX);
        }
        if (infoWindowOpen()) {
            ProgramInfoWindow::PRGp = std::make_unique<NQ4ProgClass>();
            ProgramInfoWindow::PRGp->Unpack_Common(payload);
            // The reception has just asked this information block; its reply
            // serves the window as well, and a second request would walk the
            // layers twice.
            if (!wholeProgram)
                ASK_PROGRAM_INFO(0, channel);
        }
        Mix_Module::Request_Mixer(channel + 1);
        if (commonWindowShows(channel))
            ASK_PROGRAM_EXTRA(0, channel);
        break;
    }
    case ProgramPart::Layer: {
        if (block.size() != LayerBlock) {
            SendAgain(number, type, part, index, status, int(block.size()), int(LayerBlock));
            return;
        }
        const int layer = index;
        if (layer > HighestLayer)
            return;
        Receive_Edit_Layer(channel, layer, payload);
        if (wholeProgram) {
            if (layer < program->ProgramLayerNo - 1) {
                if (PBAR)
                    PBAR->SetValue(layer);
                ASK_PROGRAM_LAYER(0, ChanX, layer + 1);
            } else {
                FireTimerOnce();
            }
        } else if (Receiving(RecKind::OneLayer)) {
            CloseMe(0, channel, layer);
        }
        break;
    }
    case ProgramPart::Organ:
        if (block.size() != OrganBlock) {
            SendAgain(number, type, part, index, status, int(block.size()), int(OrganBlock));
            return;
        }
        Receive_Edit_DW6(channel, payload);
        break;
    case ProgramPart::LayerSummary:
        Receive_Edit_LayerSumary(channel, payload);
        break;
    case ProgramPart::Info:
        Receive_Edit_Prog_INFO(channel, payload);
        if (infoWindowOpen()) {
            if (!ProgramInfoWindow::PRGp)
                ProgramInfoWindow::PRGp = std::make_unique<NQ4ProgClass>();
            ProgramInfoWindow::PRGp->DAT_I = program->DAT_I;
            ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Display_IP_FromDump);
            ASK_PROGRAM_VPT(0, channel);
        }
        if (wholeProgram) {
            if (PBAR)
                PBAR->SetMaximum(program->ProgramLayerNo);
            ASK_PROGRAM_LAYER(0, ChanX, 0);
        }
        break;
    case ProgramPart::VPT:
        Receive_Edit_Prog_VPT(channel, payload);
        if (infoWindowOpen()) {
            if (!ProgramInfoWindow::PRGp)
                ProgramInfoWindow::PRGp = std::make_unique<NQ4ProgClass>();
            ProgramInfoWindow::PRGp->DAT_VPS = program->DAT_VPS;
            ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Display_VP_FromDump);
        }
        break;
    case ProgramPart::Arp:
        Receive_Edit_Prog_ARP(channel, payload);
        break;
    case ProgramPart::Extra:
        Receive_Edit_Prog_EXTRA(channel, payload);
        break;
    default:
        break;
    }
}

void FIFOClass::Receive_Edit_Prog_Comm(int channel, const QByteArray& payload)
{
    if (NQ4ProgClass* program = EditedProgram(channel)) {
        ++ProgramCommonBlocks[std::size_t(channel)];
        // Asked before the block is shown: showing it closes an editor of
        // the other kind.
        const bool editorOnTrial = CommandModule::EditorOnTrialOpen(channel);
        program->Unpack_Common(payload);
        BufferListView::DebPcomm.run(&BufferListView::Hooks::ShowMB, program->DAT_C);
        program->Display_Common(channel);
        CommandModule::EndEditorTrial(channel, editorOnTrial, program->DW6on);
    }
}

void FIFOClass::Receive_Edit_Layer(int channel, int layer, const QByteArray& payload)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program || layer < 0 || layer > HighestLayer)
        return;
    program->Unpack_Layer(layer, payload);
    program->Display_Layer(channel, layer);
}

void FIFOClass::Receive_Edit_DW6(int channel, const QByteArray& payload)
{
    if (NQ4ProgClass* program = EditedProgram(channel)) {
        program->Unpack_DW6(payload);
        BufferListView::DebDW6.run(&BufferListView::Hooks::ShowMB, program->DAT_K);
        program->Display_DW6(channel);
    }
}

void FIFOClass::Receive_Edit_LayerSumary(int channel, const QByteArray& payload)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program || payload.isEmpty())
        return;
    const int count = static_cast<unsigned char>(payload[0]);
    // The name list holds layers 0 to 32 only.
    if (count > HighestLayer)
        return;
    const QByteArray records = MIDI_codec_Module::Data_Unpack(payload.mid(1));

    QList<QByteArray> names;
    for (int i = 0; i <= HighestLayer; ++i)
        names << (i <= count ? LayerSummaryReply::Name(records, i) : QByteArray());
    program->ProgramLayerNo = count;

    const QList<PrgCOMMView::LayerSummary> rows = LayerSummaryReply::Summaries(records, count);
    if (channel == Declaration_Module::CUR_CHANNEL && PrgCOMMView::Slot.installed()) {
        for (int i = 0; i < rows.size(); ++i)
            PrgCOMMView::Slot.run(&PrgCOMMView::Hooks::SetLayerSummary, i, rows[i]);
    }

    // The front end's program column lists the current channel's layers: a
    // summary of another channel's program (a mixer walk, a late answer
    // after a channel change) leaves its rows and layer lines alone.
    if (EditFollowers::NavigationTree.installed() && channel == Declaration_Module::CUR_CHANNEL) {
        QStringList texts;
        for (const QByteArray& name : names)
            texts << nameText(name);
        EditFollowers::NavigationTree.run(&EditFollowers::Hooks::LayerSummaryArrived, texts, count - 1, rows);
    }
}

void FIFOClass::Receive_Edit_Prog_INFO(int channel, const QByteArray& payload)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program)
        return;
    program->Unpack_Info(payload);
    if (VPTClass* table = virtualParameterTable(channel))
        table->Decode_IP(program->DAT_I);
}

void FIFOClass::Receive_Edit_Prog_VPT(int channel, const QByteArray& payload)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program)
        return;
    program->Unpack_VPTB(payload);
    if (VPTClass* table = virtualParameterTable(channel))
        table->Decode_VP(program->DAT_VPS);
    program->Display_VPT(channel);
}

void FIFOClass::Receive_Edit_Prog_ARP(int channel, const QByteArray& payload)
{
    if (NQ4ProgClass* program = EditedProgram(channel)) {
        program->Unpack_Arp(payload);
        DebARPView::Slot.run(&DebARPView::Hooks::ShowMB, program->DAT_ARP, QString(ArpListingText));
        program->Display_Arp(channel);
    }
}

void FIFOClass::Receive_Edit_Prog_EXTRA(int channel, const QByteArray& payload)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program)
        return;
    program->Unpack_Extra(payload);
    BufferListView::DebEXTRA.run(&BufferListView::Hooks::ShowMB, program->DAT_EX.value_or(QByteArray()));
}
