/*
 * Sends organ parameters and the layer parameters of organ-mode programs. Both entry points fill
 * their address table on first use, look the id up and end in send, which checks the range and
 * splits the value. Organ values pass as given, but many layer values are rebuilt from the edited
 * program, so an edit must be stored there before Send_NRPN_LayerSTDW6 is called.
 */
#include "device/NRPN_Module_Organ.h"

#include "device/NRPN_Module.h"
#include "device/NRPN_Module_Layer.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/LayerIntClass.h"
#include "model/NQ4ProgClass.h"

namespace NRPN_Module {

namespace {

void organAddress(int id, int segment, int parameter)
{
    NR_DW6_S[std::size_t(id)] = segment;
    NR_DW6_P[std::size_t(id)] = parameter;
}

bool send(int channel, int page, int c111, int segment, int instance, int parameter, int value)
{
    // Send_NRPN returns nothing, so the range is tested here to give the callers their true or
    // false.
    if (value < ValueMin || value > ValueMax)
        return false;
    const SplitValue split = SplitSigned(value);
    Send_NRPN(channel, page, c111, segment, instance, parameter, split.high, split.low);
    return true;
}

// "Enable Min" as the keyboard's byte: -128 to -64 from 63 up, -63 to 63 from
// 129 up, 64 to 127 from 0 up. The range is read from the stored value, which
// the caller has already set to `value`.
int enableMinByte(int stored, int value)
{
    // Stored -100 gives 91, 0 gives 192 and 100 gives 36.
    if (stored >= -128 && stored <= -64)
        return value + 191;
    if (stored >= -63 && stored <= 63)
        return value + 192;
    if (stored >= 64 && stored <= 127)
        return value - 64;
    return value;
}

// "Enable Max" as the keyboard's byte: 0 to 126 from 129 up, 127 as 0, -127
// to -1 from 1 up.
int enableMaxByte(int stored, int value)
{
    // Stored 0 gives 129, 126 gives 255, -127 gives 1 and -1 gives 127.
    if (stored >= 0 && stored <= 126)
        return value + 129;
    if (stored == 127)
        return 0;
    if (stored >= -127 && stored <= -1)
        return value + 128;
    return value;
}

} // namespace

void Set_DW6_NRPN()
{
    DW6SetNRPN = true;

    organAddress(1, 0, 0);
    for (int id = 2; id <= 25; ++id)
        organAddress(id, 0, id - 1);
    organAddress(28, 0, 25);
    organAddress(29, 0, 26);
    for (int id = 30; id <= 37; ++id)
        organAddress(id, 0, id - 2);
    organAddress(38, 1, 0);
    for (int id = 40; id <= 63; ++id)
        organAddress(id, 1, id - 39);
    // These two belong to segment 0: 64 takes 27, left free between ids 29 and 30, and 65 takes
    // 36, next after id 37.
    organAddress(64, 0, 27);
    organAddress(65, 0, 36);
    for (int id = 66; id <= 70; ++id)
        organAddress(id, 1, id - 41);
    for (int id = 72; id <= 85; ++id)
        organAddress(id, 1, id - 42);
    organAddress(87, 1, 44);
}

bool Send_NRPN_DW6(int channel, int id, int value)
{
    if (!DW6SetNRPN)
        Set_DW6_NRPN();
    if (channel < 0 || channel > 15 || id < 0 || id >= OrganIdCount)
        return false;
    const int s = NR_DW6_S[std::size_t(id)];
    const int i = NR_DW6_I[std::size_t(id)];
    const int p = NR_DW6_P[std::size_t(id)];
    if (s + p == 0)
        return false;
    return send(channel, PageOrgan, 0, s, i, p, value);
}

bool Send_NRPN_LayerSTDW6(int channel, int layer, int id, int value)
{
    // Unfilled tables hold only zeros, which the test further down would read as no message for
    // any id.
    if (!LayerSetNRPN)
        Set_Layer_NRPN();

    if (channel < 0 || channel >= int(Program_Banks_Module::NQ4EDIT.size()) || id < 0 || id >= LayerIdCount)
        return false;
    const NQ4ProgClass* program = Program_Banks_Module::NQ4EDIT[std::size_t(channel)].get();
    if (!program || layer < 0 || layer >= int(program->LAY_X.size()))
        return false;
    const LayerIntClass& data = program->LAY_X[std::size_t(layer)];
    const auto& v = data.DAT_L;

    // A shared id can go out under another's address: with v[10] = 2, v[11] = 5 and the stored top
    // bits clear, editing 11 sends 8 * 5 + (7 - 2) = 45 under id 10.
    int lookup = id;
    if (const auto shared = SharedLayerValue(data, id, value)) {
        if (!shared->sendable)
            return false;
        lookup = shared->id;
        value = shared->value;
    } else if (id == 218) {
        // In organ mode the keyboard takes "Pitch Coarse" with the timbre
        // shift already added.
        value = v[218] + v[7];
    } else if (id == 19) {
        value = enableMinByte(v[19], value);
    } else if (id == 20) {
        value = enableMaxByte(v[20], value);
    }

    const int s = NR_LAY_S[std::size_t(lookup)];
    const int i = NR_LAY_I[std::size_t(lookup)];
    const int p = NR_LAY_P[std::size_t(lookup)];
    if (s + p == 0)
        return false;
    return send(channel, PageLayer, layer, s, i, p, value);
}

} // namespace NRPN_Module
