/*
 * Decodes layer records into per-channel tables and answers from them which control source a
 * parameter names, and which parameters name a given source. Set_MODS does the decoding, guided by
 * the Sources table; the lookups read only its results, so a row reads as zeros until its first
 * record is decoded. ScanOrder fixes the order of the reverse search. Opening a value menu leaves
 * the tables as they are.
 */
#include "program/ModToVP_module.h"

#include "algorithm/Alg_Fun_Module.h"
#include "program/New_ProgramModule_Menus.h"
#include "texts/NQ4_Labels_Sources.h"

#include <algorithm>
#include <iterator>

namespace ModToVP_module {

namespace {

// A modulation-source parameter: its layer parameter id, its name and where
// its source number comes from: a record byte read unsigned, or (at -1) a
// slot of one of the blocks, as the block rows hold it.
struct Source {
    int id;
    const char* name;
    // At 0 or above, the record byte to read, and block and slot stay unused; at -1 both must be
    // given, because they become array indexes.
    int at;
    int block = -1;
    int slot = -1;
};

// In the order the map is filled.
constexpr Source Sources[] = {
    {9, "Alt Control", 145},
    {14, "Delay Control", 10},
    {17, "Enable", 5},
    {83, "Cross Fade", 13},
    {282, "Layer FX send", 282},
    {86, "ASR 1 Trigger", 22},
    {91, "ASR 2 Trigger", 28},
    {98, "LFO 1 Rate Control", 42},
    {103, "LFO 2 Rate Control", 48},
    {136, "Envelope Cntr Attack ", 66},
    {137, "Envelope Cntr Decay", 70},
    {138, "Envelope Cntr Release", 74},
    {139, "Envelope Cntr Impact", 80},
    {112, "Function 1 in A", 35},
    {116, "Function 1 in B", 36},
    {113, "Function 2 in A", 39},
    {117, "Function 2 in B", 40},
    {114, "Function 3 in A", 55},
    {118, "Function 3 in B", 56},
    {115, "Function 4 in A", 59},
    {119, "Function 4 in B", 60},
    {212, "DSP Source 1 Level", 212},
    {222, "DSP Source 1 Pitch", 152},
    {404, "DSP Source 1 Block 1", -1, 0, 4},
    {504, "DSP Source 1 Block 2", -1, 1, 4},
    {604, "DSP Source 1 Block 3", -1, 2, 4},
    {704, "DSP Source 1 Block 4", -1, 3, 4},
    {217, "DSP Source 2 Level", 217},
    {227, "DSP Source 2 Pitch", 157},
    {409, "DSP Source 2 Block 1", -1, 0, 9},
    {509, "DSP Source 2 Block 2", -1, 1, 9},
    {609, "DSP Source 2 Block 3", -1, 2, 9},
    {709, "DSP Source 2 Block 4", -1, 3, 9},
    {214, "DSP Depth Cntr Level", 214},
    {224, "DSP Depth Cntr Pitch", 154},
    {406, "DSP Depth Cntr Block 1", -1, 0, 6},
    {506, "DSP Depth Cntr Block 2", -1, 1, 6},
    {606, "DSP Depth Cntr Block 3", -1, 2, 6},
    {706, "DSP Depth Cntr Block 4", -1, 3, 6},
};

// The order in which isAssigned reports the parameters.
constexpr int ScanOrder[] = {9,   86,  91,  83,  14,  406, 506, 606, 706, 214, 224, 404, 504,
                             604, 704, 212, 222, 409, 509, 609, 709, 217, 227, 17,  136, 137,
                             139, 138, 112, 116, 113, 117, 114, 118, 115, 119, 282, 98,  103};
// Only the lengths are compared. An id listed here but missing from Sources would keep 0 in the
// map and be reported as naming source 0.
static_assert(std::size(ScanOrder) == std::size(Sources));

// The DSP parameters, whose texts take the block description in front.
bool isDspSource(int id)
{
    // The hundreds pick the block and the remainder the slot: 609 leaves 9, a block source, while
    // 610 leaves 10 and is none.
    const int slot = id % 100;
    const bool blockSource = id >= 400 && id < 800 && (slot == 4 || slot == 6 || slot == 9);
    return blockSource || id == 212 || id == 214 || id == 217 || id == 222 || id == 224 || id == 227;
}

bool validLayer(int layer) { return layer >= 0 && layer < LayerRows; }

} // namespace

bool HasRow(int channel, int layer) { return channel >= 0 && channel < Channels && validLayer(layer); }

// The channel is not checked here, and any block other than 0 to 2 gives D, so callers check their
// indexes first.
BlockSlots& ModBox(int channel, int block)
{
    const auto c = std::size_t(channel);
    switch (block) {
    case 0: return Mod_A_Box[c];
    case 1: return Mod_B_Box[c];
    case 2: return Mod_C_Box[c];
    default: return Mod_D_Box[c];
    }
}

// For block A at 163, slot 0 is byte 164, slot 10 byte 174 and slot 13 byte 177.
int SlotByte(int functionAt, int slot)
{
    if (slot >= 0 && slot <= 10)
        return functionAt + 1 + slot;
    if (slot == LastSourceSlot)
        return functionAt + 14;
    return -1;
}

// The blocks are decoded before the map, since the map copies its block sources from the rows just
// filled.
void Set_MODS(int channel, int layer, const QByteArray& record)
{
    if (record.isEmpty() || !HasRow(channel, layer))
        return;
    // A record shorter than a whole layer lacks some of the bytes read here
    // (the last at 282): they read 0 rather than past its end.
    auto byteAt = [&record](int at) { return at < record.size() ? static_cast<unsigned char>(record[at]) : 0; };
    const auto l = std::size_t(layer);
    for (int block = 0; block < 4; ++block) {
        const int first = BlockFunctionAt[std::size_t(block)];
        auto& row = ModBox(channel, block)[l];
        for (int slot = 0; slot < FunctionSlot; ++slot) {
            const int at = SlotByte(first, slot);
            // Slot bytes are signed, so 200 is kept as -56; slots 11 and 12 have no byte and keep
            // what they held.
            if (at >= 0)
                row[std::size_t(slot)] = static_cast<signed char>(byteAt(at));
        }
        row[std::size_t(FunctionSlot)] = Alg_Fun_Module::AlgFU(byteAt(first));
    }
    auto& map = Mod_L_Src[std::size_t(channel)][l];
    // Id 404, for example, takes slot 4 of block A, which came from byte 168, while id 9 takes
    // byte 145 directly.
    for (const Source& s : Sources)
        map[std::size_t(s.id)] = s.at >= 0 ? byteAt(s.at) : ModBox(channel, s.block)[l][std::size_t(s.slot)];
}

QString GetModDescriprion(int id)
{
    for (const Source& s : Sources)
        if (s.id == id)
            return QString::fromLatin1(s.name);
    return QString();
}

QString GetMIDIContr(int source) { return NQ4_Labels_Module::PEPModControl(source); }

// Pairs come parameter by parameter, then by rising layer: a source named by id 9 on layers 0 and
// 2 and by id 86 on layer 1 gives ids 9, 9, 86 and layers 0, 2, 1. Source 0 also matches layers
// not decoded yet.
void isAssigned(int source, int channel, int lastLayer, QList<int>& ids, QList<int>& layers)
{
    if (channel < 0 || channel >= Channels)
        return;
    const SourceMap& map = Mod_L_Src[std::size_t(channel)];
    // A lastLayer above 32 is cut to the last row; a negative one leaves the loop without a pass.
    const int last = std::min(lastLayer, LayerRows - 1);
    for (int id : ScanOrder) {
        for (int layer = 0; layer <= last; ++layer) {
            if (map[std::size_t(layer)][std::size_t(id)] == source) {
                ids.append(id);
                layers.append(layer);
            }
        }
    }
}

// An id within range that is no modulation source still reads 0 from the map, so it gets the name
// of source 0 rather than an empty text.
QString Get_ModAssignedValue(int id, int channel, int layer)
{
    if (!HasRow(channel, layer) || id < 0 || id >= ParameterIds)
        return QString();
    const QString name = GetMIDIContr(Mod_L_Src[std::size_t(channel)][std::size_t(layer)][std::size_t(id)]);
    return isDspSource(id) ? GetDspBlockDesc() + name : name;
}

void ChangeModValue(int id, int channel, int layer, int dx, int dy)
{
    // The menu call takes channel and layer before the id, unlike this function; all are plain
    // ints, so a swap would compile unnoticed.
    New_ProgramModule::LAYR_ShowMenu(channel, layer, id, dx, dy);
}

QString GetDspBlockDesc() { return QString(); }

} // namespace ModToVP_module
