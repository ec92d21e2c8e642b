#include "program/VP_Module.h"

#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "model/BlockBytes.h"
#include "program/New_ProgramModule.h"

// The table's blocks, its INFO entries and row texts, and the sending of a
// VP entry's edits.

namespace {

using BlockBytes::byteAt;
using BlockBytes::u16At;

constexpr int HeadLength = 4;
constexpr int VPEntryLength = 4;
constexpr int RecordHead = 8;
constexpr int LeastVPBlock = 6;
// A text may end in one byte below this, which is not part of the text.
constexpr int TextEndMark = 15;
// Description lengths: as stored by an addition, and as sent.
constexpr int LongestAddedText = 256;
constexpr int LongestSentText = 128;
// A value of an INFO entry: 0 to 127, or none.
constexpr int HighestValue = 127;
constexpr int NoInfoValue = -1;
// A VP value or controller byte that stands for none.
constexpr int NoByte = 255;
// The INFO value at which the grid shows a value as none.
constexpr int HiddenInfoValue = 3200;
constexpr int VPPage = 1;
constexpr int VPSegment = 9;
constexpr int ControlChange = 176;

// Entry i of a table array, or the fallback for an index the tables lack.
template <class T>
T entryOf(const std::array<T, PVP_Class::Entries>& table, int i, T fallback = T())
{
    return i >= 0 && i < PVP_Class::Entries ? table[std::size_t(i)] : fallback;
}

// One table in the INFO block's form, as its decoder fills it.
struct InfoTable {
    QByteArray& copy;
    std::array<int, PVP_Class::Entries>& controls;
    std::array<int, PVP_Class::Entries>& values;
    std::array<QString, PVP_Class::Entries>& texts;
    int& count;
    int& version;
};

// Reads the records that lie whole within the block, at most the tables'
// entries; returns false for a block too short to hold its version and
// count. A block holding its head is read however short: one description of
// a single character makes a block of 13 bytes.
bool decodeInfo(const QByteArray& block, InfoTable table)
{
    table.copy = block;
    table.count = 0;
    if (block.size() < HeadLength)
        return false;
    table.version = u16At(block, 0);
    const int declared = std::min(u16At(block, 2), PVP_Class::Entries);
    qsizetype at = HeadLength;
    int read = 0;
    for (; read < declared; ++read) {
        if (!BlockBytes::fits(block, at, RecordHead))
            break;
        const int length = u16At(block, int(at) + 6);
        if (!BlockBytes::fits(block, at + RecordHead, length))
            break;
        const auto i = std::size_t(read);
        table.controls[i] = u16At(block, int(at) + 2);
        const int value = u16At(block, int(at) + 4);
        table.values[i] = value <= HighestValue ? value : NoInfoValue;
        QByteArray text = block.mid(at + RecordHead, length);
        if (!text.isEmpty() && static_cast<unsigned char>(text.back()) < TextEndMark)
            text.chop(1);
        table.texts[i] = QString::fromLatin1(text);
        at += RecordHead + length;
    }
    table.count = read;
    for (int i = read; i <= VPTClass::LastValueEntry; ++i)
        table.texts[std::size_t(i)].clear();
    return true;
}

void appendWord(QByteArray& block, int value)
{
    block.append(char((value >> 8) & 0xFF));
    block.append(char(value & 0xFF));
}

} // namespace

// ---- Blocks -------------------------------------------------------------------

void VPTClass::Decode_IP(const QByteArray& block)
{
    decodeInfo(block, {Data_IP, ip_Cnt_No, ip_Cnt_Val, ip_String, PVP.Item_Count_IP, PVP.Version_IP});
}

void VPTClass::Decode_FX_INS(const QByteArray& block)
{
    // The subsystem is the first record's reserved pair: a block without a
    // record leaves it as it was.
    if (decodeInfo(block, {Data_FX_INS, fx_ins_Cnt_No, fx_ins_Cnt_Val, fx_ins_String, PVP.Item_Count_FX_ins,
                           PVP.Version_FX_ins})
        && BlockBytes::fits(block, HeadLength, 2))
        PVP.Subsystem_ins = u16At(block, HeadLength);
}

void VPTClass::Decode_FX_AUX1(const QByteArray& block)
{
    decodeInfo(block, {Data_FX_AUX1, fx_aux1_Cnt_No, fx_aux1_Cnt_Val, fx_aux1_String, PVP.Item_Count_FX_aux1,
                       PVP.Version_FX_aux1});
}

void VPTClass::Decode_FX_AUX2(const QByteArray& block)
{
    decodeInfo(block, {Data_FX_AUX2, fx_aux2_Cnt_No, fx_aux2_Cnt_Val, fx_aux2_String, PVP.Item_Count_FX_aux2,
                       PVP.Version_FX_aux2});
}

void VPTClass::Decode_VP(const QByteArray& block)
{
    Data_VP = block;
    PVP.Item_Count_VP = 0;
    if (block.size() < LeastVPBlock)
        return;
    PVP.Version_VP = u16At(block, 0);
    const int whole = int((block.size() - HeadLength) / VPEntryLength);
    const int count = std::min({u16At(block, 2), whole, Entries});
    auto& controls = New_ProgramModule::QVSCOM;
    for (int n = 0; n < count; ++n) {
        const int at = HeadLength + VPEntryLength * n;
        const auto i = std::size_t(n);
        PVP.vp_subsystem[i] = byteAt(block, at);
        PVP.vp_control_id[i] = byteAt(block, at + 1);
        PVP.vp_value[i] = byteAt(block, at + 2);
        PVP.vp_MidiCC[i] = byteAt(block, at + 3);
        // Stored as it came, neither checked nor sent: the control only
        // follows the program.
        const int control = FirstValueControl + n;
        if (n <= LastValueEntry && control < int(controls.size()))
            controls[std::size_t(control)].mValue = PVP.vp_value[i];
    }
    PVP.Item_Count_VP = count;
    PVP.MostCount = std::max(PVP_Class::InTables(PVP.Item_Count_IP), count);
    Set_DW6_Map();
}

QByteArray VPTClass::Collect_VP()
{
    PVP.Version_VP = std::max(PVP.Version_VP, 3);
    const int count = PVP_Class::InTables(PVP.Item_Count_VP);
    QByteArray block;
    block.reserve(HeadLength + VPEntryLength * count);
    appendWord(block, PVP.Version_VP);
    appendWord(block, count);
    for (int n = 0; n < count; ++n) {
        const auto i = std::size_t(n);
        const int value = PVP.vp_value[i];
        block.append(char(PVP.vp_subsystem[i] & 0xFF));
        block.append(char(PVP.vp_control_id[i] & 0xFF));
        block.append(char(value >= 0 && value <= HighestValue ? value : NoByte));
        block.append(char(PVP.vp_MidiCC[i] & 0xFF));
    }
    return block;
}

QByteArray VPTClass::Collect_IP()
{
    for (QString& text : ip_String)
        text.truncate(LongestSentText);
    const int count = PVP_Class::InTables(PVP.Item_Count_IP);
    QByteArray block;
    appendWord(block, PVP.Version_IP);
    appendWord(block, count);
    for (int n = 0; n < count; ++n) {
        const auto i = std::size_t(n);
        const QByteArray text = ip_String[i].toLatin1();
        const int value = ip_Cnt_Val[i];
        appendWord(block, 0);
        appendWord(block, ip_Cnt_No[i]);
        appendWord(block, value >= 0 && value <= HighestValue ? value : 0xFFFF);
        appendWord(block, int(text.size()));
        block.append(text);
    }
    return block;
}

// ---- INFO entries -----------------------------------------------------------------

bool VPTClass::Add_Parameter(const QString& text, int control)
{
    const int n = PVP.Item_Count_IP;
    if (text.isEmpty() || !NotAlreadyExist_Cntr_IP(control) || n < 0 || n >= Entries)
        return false;
    ip_String[std::size_t(n)] = text.left(LongestAddedText);
    ip_Cnt_No[std::size_t(n)] = control;
    ip_Cnt_Val[std::size_t(n)] = 0;
    PVP.Item_Count_IP = n + 1;
    return true;
}

bool VPTClass::NotAlreadyExist_Cntr_IP(int control) const
{
    const int count = PVP_Class::InTables(PVP.Item_Count_IP);
    return std::find(ip_Cnt_No.begin(), ip_Cnt_No.begin() + count, control) == ip_Cnt_No.begin() + count;
}

bool VPTClass::ItemExists_IP(int index) const { return index < PVP.Item_Count_IP; }

// ---- Row texts ----------------------------------------------------------------------

QString VPTClass::Get_vpValue(int index) const
{
    const int value = entryOf(PVP.vp_value, index);
    return value > HighestValue ? QStringLiteral("----") : QString::number(value);
}

QString VPTClass::Get_SubSystem(int index) const
{
    return VP_Module::Description_SubSystem(entryOf(PVP.vp_subsystem, index, -1));
}

QString VPTClass::Get_ip_Cnt_Val(int index) const
{
    const int value = entryOf(ip_Cnt_Val, index);
    return value >= HiddenInfoValue ? QStringLiteral("----") : QString::number(value);
}

QString VP_Module::Description_SubSystem(int subsystem)
{
    static const char* const Names[] = {"Global", "Synth", "Aux 1", "Aux 2", "Prg Insert"};
    constexpr int FirstLayerInsert = 5;
    constexpr int LastLayerInsert = 12;
    if (subsystem >= 0 && subsystem < FirstLayerInsert)
        return QString::fromLatin1(Names[subsystem]);
    if (subsystem >= FirstLayerInsert && subsystem <= LastLayerInsert)
        return QStringLiteral("Layer Insert %1").arg(subsystem - FirstLayerInsert + 1);
    return QString();
}

// ---- Sending ------------------------------------------------------------------------

void VPTClass::Send_NRPN_VPT(int channel, int id, int number, int field) const
{
    const int n = id - FirstValueControl;
    if (n < 0 || n >= Entries)
        return;
    const NRPN_Module::SplitValue word = NRPN_Module::SplitSigned(number);
    NRPN_Module::Send_NRPN(channel, VPPage, PVP.vp_subsystem[std::size_t(n)], VPSegment, n, field, word.high,
                           word.low);
}

void VPTClass::Send_VP_CC(int channel, int id, int value, int field) const
{
    const int controller = entryOf(PVP.vp_MidiCC, id - FirstValueControl, NoByte);
    if (field != ValueField || channel < 0 || channel > 15)
        return;
    if (controller < 1 || controller > HighestValue || value < 0 || value > HighestValue)
        return;
    MIDI_Module::Send_CC(ControlChange + channel, controller, value);
}
