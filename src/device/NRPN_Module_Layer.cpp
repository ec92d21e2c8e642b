#include "device/NRPN_Module_Layer.h"

#include "device/NRPN_Module.h"
#include "device/SwitchSense.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/LayerIntClass.h"
#include "model/NQ4ProgClass.h"

namespace NRPN_Module {

namespace {

void address(int id, int segment, int instance, int parameter)
{
    NR_LAY_S[std::size_t(id)] = segment;
    NR_LAY_I[std::size_t(id)] = instance;
    NR_LAY_P[std::size_t(id)] = parameter;
}

// Byte of the layer record where layer parameter `id` lives, as the layer
// map places it; empty when the record does not reach that far.
std::optional<int> recordByte(const LayerIntClass& layer, int id)
{
    const int position = Program_Banks_Module::LMN[std::size_t(id)];
    if (position < 0 || position >= layer.MLbL.size())
        return std::nullopt;
    return quint8(layer.MLbL[position]);
}

// Ids the keyboard reads as signed bytes: the envelope control sources and
// slots 4, 6 and 9 of the four algorithm blocks.
bool signedByteId(int id)
{
    if (id >= 136 && id <= 139)
        return true;
    for (int first : {164, 186, 230, 252}) {
        if (id == first + 4 || id == first + 6 || id == first + 9)
            return true;
    }
    return false;
}

LayerValue refused(int id) { return {id, 0, false}; }

} // namespace

void Set_Layer_NRPN()
{
    LayerSetNRPN = true;

    // Segment 1: key zone, velocity, switches, pedals, enable and delay.
    address(19, 1, 0, 0);
    address(106, 1, 0, 3);
    address(107, 1, 0, 4);
    address(10, 1, 0, 5);
    address(11, 1, 0, 5);
    address(17, 1, 0, 6);
    address(22, 1, 0, 7);
    address(6, 1, 0, 8);
    address(20, 1, 0, 10);
    address(14, 1, 0, 11);
    address(15, 1, 0, 12);
    address(16, 1, 0, 13);
    address(83, 1, 0, 14);

    address(84, 2, 0, 0);

    // The two ASRs: trigger, mode, delay, attack, release.
    for (int asr = 0; asr < 2; ++asr) {
        for (int p = 0; p < 5; ++p)
            address(86 + 5 * asr + p, 3, asr, p);
    }
    // The four functions: function, input a, input b.
    for (int f = 0; f < 4; ++f) {
        address(120 + f, 4, f, 0);
        address(112 + f, 4, f, 1);
        address(116 + f, 4, f, 2);
    }
    // The two LFOs: rate control, min rate, max rate, phase, shape.
    for (int lfo = 0; lfo < 2; ++lfo) {
        const int base = 96 + 5 * lfo;
        address(base + 2, 5, lfo, 0);
        address(base + 0, 5, lfo, 1);
        address(base + 1, 5, lfo, 2);
        address(base + 4, 5, lfo, 3);
        address(base + 3, 5, lfo, 4);
    }

    // Envelope control. "Env Cnt Decay VelTrk" (133) and "Env Cnt Release
    // VelTrk" (134) have no number in the keyboard's segment 6; segment 6,
    // parameter 0 belongs to "AMP Env Mode", so they get no message at all.
    address(41, 6, 0, 0);
    const int attack[] = {124, 128, 132, 136, 140};
    for (int i = 0; i < 5; ++i)
        address(attack[i], 6, 0, 1 + i);
    const int decay[] = {125, 129, 137, 141};
    const int release[] = {126, 130, 138, 142};
    for (int i = 0; i < 4; ++i) {
        address(decay[i], 6, 0, 6 + i);
        address(release[i], 6, 0, 10 + i);
    }
    const int impact[] = {127, 131, 135, 139, 143};
    for (int i = 0; i < 5; ++i)
        address(impact[i], 7, 0, i);

    // The three envelopes: the loop byte, then level (odd) and time (even) of
    // Att 1, Att 2, Att 3, Dec 1, Rel 1, Rel 2, Rel 3.
    struct Envelope {
        int loop;
        int firstTime;
        int firstLevel;
    };
    const Envelope envelopes[] = {{42, 28, 35}, {58, 44, 51}, {74, 60, 67}};
    for (int e = 0; e < 3; ++e) {
        const Envelope& env = envelopes[e];
        address(env.loop, 9, e, 0);
        address(env.loop + 1, 9, e, 0);
        for (int stage = 0; stage < 7; ++stage) {
            // The amp envelope keeps its Rel 3 level apart, at 144.
            const int level = (e == 0 && stage == 6) ? 144 : env.firstLevel + stage;
            address(level, 9, e, 2 * stage + 1);
            address(env.firstTime + stage, 9, e, 2 * stage + 2);
        }
    }

    // Segment 10: key maps, pitch and the algorithm.
    address(301, 10, 0, 0);
    address(2, 10, 0, 1);
    address(3, 10, 0, 3);
    address(4, 10, 0, 4);
    address(1, 10, 0, 7);
    address(5, 10, 0, 9);
    address(0, 10, 0, 10);
    address(9, 10, 0, 12);
    address(7, 10, 0, 13);
    for (int id = 218; id <= 227; ++id)
        address(id, 10, 0, 15 + id - 218);
    address(8, 10, 0, 25);
    address(300, 10, 0, 26);
    address(228, 10, 0, 27);

    // Segment 11: amplitude and output, then the four algorithm blocks.
    address(76, 11, 0, 1);
    address(80, 11, 0, 2);
    for (int id = 210; id <= 217; ++id)
        address(id, 11, 0, 3 + id - 210);
    address(323, 11, 0, 13);
    address(325, 11, 0, 14);
    address(326, 11, 0, 15);
    address(79, 11, 0, 17);
    address(320, 11, 0, 18);
    const int blockFunction[] = {334, 354, 374, 394};
    const int blockSlot0[] = {164, 186, 230, 252};
    for (int b = 0; b < 4; ++b) {
        address(blockFunction[b], 11, b + 1, 0);
        for (int slot = 0; slot <= 10; ++slot)
            address(blockSlot0[b] + slot, 11, b + 1, 1 + slot);
        address(blockSlot0[b] + 13, 11, b + 1, 12);
    }

    // Segment 12: layer effects.
    for (int id = 275; id <= 283; ++id) {
        if (id != 276)
            address(id, 12, 0, id == 275 ? 0 : id - 276);
    }
}

bool Exception_Env(int segment, int instance, int parameter)
{
    return segment == 9 && instance >= 0 && instance <= 2 && parameter >= 2 && parameter <= 14
           && parameter % 2 == 0;
}

std::optional<LayerValue> SharedLayerValue(const LayerIntClass& layer, int id, int value)
{
    const auto& v = layer.DAT_L;
    switch (id) {
    case 10:
    case 11: {
        // "Hi Velocity" is held as 7 minus the value; bits 6 and 7 as stored.
        const auto stored = recordByte(layer, 10);
        if (!stored)
            return refused(10);
        return LayerValue{10, (*stored & 0xC0) + 8 * v[11] + (7 - v[10]), true};
    }
    case 6:
    case 12:
    case 13:
    case 18:
    case 21:
    case 85: {
        // "PB Mode", "Enable Sense", "Opaque", "XFade Sense", "Stereo" in bits
        // 0 to 5 and "Layer Trigger" in bit 7. Bit 6 goes back as the layer
        // record holds it, so this byte and a whole-layer send agree.
        const auto stored = recordByte(layer, 12);
        if (!stored)
            return refused(6);
        return LayerValue{6, v[12] + 4 * v[18] + 8 * v[21] + 16 * v[85] + 32 * v[6] + (*stored & 0x40) + 128 * v[13],
                          true};
    }
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27: {
        const auto stored = recordByte(layer, 22);
        const auto sus = InvertedSwitch(v[22]);
        const auto sos = InvertedSwitch(v[23]);
        const auto frz = InvertedSwitch(v[24]);
        if (!stored || !sus || !sos || !frz)
            return refused(22);
        return LayerValue{22, (*stored & 0xC0) + v[25] + 2 * *sus + 4 * *sos + 8 * *frz + 16 * v[26] + 32 * v[27],
                          true};
    }
    case 8: {
        // "Playback Mode" in bits 1 and 2; the other bits as stored.
        const auto stored = recordByte(layer, 8);
        if (!stored)
            return refused(8);
        return LayerValue{8, (*stored & 0xF9) + 2 * v[8], true};
    }
    case 42:
    case 43:
    case 58:
    case 59:
    case 74:
    case 75: {
        // Loop in bits 0 to 2 and loop X in bits 3 to 7: the two values fill
        // the byte, so no stored bit is added (it would count loop X twice).
        const int loop = id % 2 == 0 ? id : id - 1;
        return LayerValue{id, v[std::size_t(loop)] + 8 * v[std::size_t(loop + 1)], true};
    }
    case 278:
    case 292:
        return LayerValue{278, v[278] + 128 * v[292], true};
    case 279:
    case 293:
        return LayerValue{279, v[279] + 128 * v[293], true};
    case 275:
    case 290:
    case 291:
        return LayerValue{275, v[275] + 2 * v[290] + 4 * v[291], true};
    case 320:
        return LayerValue{320, 32 * v[320], true};
    case 5: // "Alt Method" is bit 5 of its byte
        return LayerValue{5, value == 1 ? 32 : value, true};
    case 2: // "XPose": the stored value
        return LayerValue{2, v[2], true};
    default:
        return std::nullopt;
    }
}

namespace {

// The edited program's layer, when the channel and layer exist.
const LayerIntClass* editedLayer(int channel, int layer)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program || layer < 0 || layer >= int(program->LAY_X.size()))
        return nullptr;
    return &program->LAY_X[std::size_t(layer)];
}

} // namespace

bool Send_NRPN_Layer(int channel, int layer, int id, int value)
{
    if (!LayerSetNRPN)
        Set_Layer_NRPN();

    const LayerIntClass* data = editedLayer(channel, layer);
    if (!data || id < 0 || id >= LayerIdCount)
        return false;

    int lookup = id;
    if (const auto shared = SharedLayerValue(*data, id, value)) {
        if (!shared->sendable)
            return false;
        lookup = shared->id;
        value = shared->value;
    } else if (id == 218) {
        value = data->DAT_L[218]; // "Pitch Coarse": the stored value
    } else if (signedByteId(id) && value > 127) {
        value -= 256;
    }

    const int s = NR_LAY_S[std::size_t(lookup)];
    const int i = NR_LAY_I[std::size_t(lookup)];
    const int p = NR_LAY_P[std::size_t(lookup)];
    if (s + p == 0)
        return false;
    // Envelope times 128 to 255 travel as -128 to -1.
    if (Exception_Env(s, i, p) && value > 127)
        value -= 256;
    if (value < ValueMin || value > ValueMax)
        return false;

    const SplitValue split = SplitSigned(value);
    Send_NRPN(channel, PageLayer, layer, s, i, p, split.high, split.low);
    return true;
}

} // namespace NRPN_Module
