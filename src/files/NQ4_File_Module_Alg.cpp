// Single-algorithm files and texts, and the algorithm bank load.
#include "files/NQ4_File_Module.h"

#include "algorithm/AlgWindows.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/M_TRNView.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/Sent_Module.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/TaggedText.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjAlgClass.h"
#include "platform/Dialogs.h"
#include "program/ModToVP_module.h"

namespace {

const QByteArray AlgOpen = "Alg**Data>";
const QByteArray AlgClose = "<Alg**Data";
const QByteArray ModOpen = "AlgFnData>";
const QByteArray ModClose = "<AlgFnData";
const QByteArray EditNumber = "0000";

constexpr qsizetype NumberDigits = 4;
constexpr qsizetype PackedBlock = 29; // 28 packed bytes and F7
constexpr qsizetype ImageBlock = 24;
constexpr int Slots = 15;
constexpr int LayerSlots = 33;

QByteArray slotRun(const NQ4_File_Module::ModSlots& values)
{
    QByteArray run(Slots, '\0');
    for (int i = 0; i < Slots; ++i)
        run[i] = char(values[std::size_t(i)] & 0xFF);
    return run;
}

void readRun(const QByteArray& section, int run, NQ4_File_Module::ModSlots& values)
{
    for (int i = 0; i < Slots; ++i) {
        const qsizetype at = qsizetype(run) * Slots + i;
        values[std::size_t(i)] = at < section.size() ? static_cast<unsigned char>(section[at]) : 0;
    }
}

} // namespace

namespace NQ4_File_Module {

QByteArray S_Format_nQ4_AlgFun(const QByteArray& block, const ModSlots& a, const ModSlots& b, const ModSlots& c,
                               const ModSlots& d)
{
    return AlgOpen + EditNumber + block + AlgClose + EditNumber + ModOpen + slotRun(a) + slotRun(b) + slotRun(c)
        + slotRun(d) + ModClose;
}

void U_Format_NQ4_AlgFun(const QByteArray& text, QByteArray& block, ModSlots& a, ModSlots& b, ModSlots& c,
                         ModSlots& d)
{
    block = GET_DATA_FROM_FILE(AlgOpen, AlgClose, text).mid(NumberDigits);
    const QByteArray mods = GET_DATA_FROM_FILE(ModOpen, ModClose, text);
    readRun(mods, 0, a);
    readRun(mods, 1, b);
    readRun(mods, 2, c);
    readRun(mods, 3, d);
}

void U_Format_NQ4_Alg(const QByteArray& text, QByteArray& block)
{
    const QByteArray section = GET_DATA_FROM_FILE(AlgOpen, AlgClose, text);
    if (section.size() == NumberDigits + PackedBlock)
        block = section.mid(NumberDigits);
    else if (section.size() == ImageBlock)
        block = section;
}

QByteArray U_Format_NQ4_Alg_One(const QByteArray& text, int number)
{
    const QByteArray digits = TaggedText::Number4(number);
    return GET_DATA_FROM_FILE(AlgOpen + digits, AlgClose + digits, text);
}

QByteArray AlgBlockForKeyboard(const QByteArray& block)
{
    if (!ObjAlgClass::WholeImageOf(block))
        return QByteArray();
    if (block.size() == ImageBlock)
        return MIDI_codec_Module::Data_Pack(block);
    return block.size() == PackedBlock && MIDI_codec_Module::WholePacked(block) ? block : QByteArray();
}

bool Save_Single_Alg(const QByteArray& block, const ModSlots& a, const ModSlots& b, const ModSlots& c,
                     const ModSlots& d, bool ask, const QString& path)
{
    return HLQ_FileM_Module::SaveKindFile(FileKinds::Alg, ask, path, S_Format_nQ4_AlgFun(block, a, b, c, d));
}

bool LoadTo_Single_Alg_Edit(int channel, int layer, bool ask, const QString& path)
{
    // The mod-box rows exist for layers 0 to 32 only; nothing is read for a
    // layer or channel the sends would refuse anyway.
    if (layer < 0 || layer >= LayerSlots || !Program_Banks_Module::EditedProgram(channel))
        return false;
    if (!HLQ_FileM_Module::LoadKindFile(FileKinds::Alg, ask, path))
        return false;
    const QByteArray& text = HLQ_FileM_Module::FILEMANData;
    QByteArray block;
    ModSlots a{}, b{}, c{}, d{};
    if (!text.isEmpty())
        U_Format_NQ4_AlgFun(text, block, a, b, c, d);
    // Only a whole algorithm goes to the keyboard; anything else would leave
    // the edit buffer and the local program holding garbage.
    const QByteArray wire = AlgBlockForKeyboard(block);
    if (wire.isEmpty()) {
        Dialogs::message(QLatin1String(AlgFileRefused));
        return false;
    }
    const auto row = std::size_t(layer);
    for (int slot = 0; slot < Slots; ++slot) {
        const auto s = std::size_t(slot);
        ModToVP_module::ModBox(channel, 0)[row][s] = a[s];
        ModToVP_module::ModBox(channel, 1)[row][s] = b[s];
        ModToVP_module::ModBox(channel, 2)[row][s] = c[s];
        ModToVP_module::ModBox(channel, 3)[row][s] = d[s];
    }
    Sent_Module::Send_Edit_Alg(channel, layer, wire, Model_Module::OpBlock, true);
    // The layer collected again, now with the loaded mod-box values.
    Sent_Module::Send_Edit_Layer(channel, layer, QByteArray(), Model_Module::OpLayerAfterAlg);
    return true;
}

void LoadTo_Bank_Alg_File(bool ask, const QString& path)
{
    if (!LoadBankFile(FileKinds::AlgBank, TransferType::Algorithm, AlgBankRefused, ask, path))
        return;
    AlgWindows::RepaintGrids();

    using namespace Declaration_Module;
    if (ALGBank_Win <= 0)
        return;
    OKSelect = Dialogs::ask(QStringLiteral("Transmit Alg User Data?") + NL
                                + QStringLiteral("This may replace existing User Algs."),
                            Dialogs::Buttons::YesNoCancel);
    if (OKSelect == Dialogs::Yes)
        M_TRNView::Slot.run(&M_TRNView::Hooks::ShowTransmitRange, RangeKind::Algorithms);
}

} // namespace NQ4_File_Module
