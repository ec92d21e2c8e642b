// The keyboard's master effects block as parameter messages change it and a
// store keeps it, written from the protocol's tables of the effects block's
// positions and of the parameter addresses on page 15.
#include "emulator/KeyboardState.h"

#include <iterator>

namespace rt9emu {

namespace {

constexpr int MasterType = 4;
constexpr int EffectsPart = 1;
constexpr int Channels = 16;

// Controller 112: 1 addresses a channel (controller 113 the channel less
// one, 114 the setting), 0 the Aux chain settings (114 the setting).
constexpr int ChannelSegment = 1;
constexpr int BusSegment = 0;

// A channel's settings: one byte for the FX allocation, two bytes for the
// Aux sends (255, 255 when the channel follows its program) and the send
// points (0 and the point).
struct ChannelSetting {
    int first;
    bool pair;
};
constexpr ChannelSetting ChannelSettings[] = {
    {2, false},   // 0: FX allocation
    {-1, false},  // 1: none
    {34, true},   // 2: Aux 1 send
    {66, true},   // 3: Aux 2 send
    {98, true},   // 4: Aux 1 send point
    {130, true},  // 5: Aux 2 send point
};

// The Aux chain settings: the two override chains (16-bit, high byte first),
// then the overrides, their chain outputs and modulation overrides, a byte
// each.
struct BusSetting {
    int at;
    bool wide;
};
constexpr BusSetting BusSettings[] = {
    {162, true}, {164, true}, {167, false}, {169, false}, {171, false}, {173, false}, {174, false}, {175, false},
};

void put(QByteArray& data, int at, int size, int high, int low)
{
    if (at < 0 || at + size > data.size())
        return;
    if (size == 2)
        data[at++] = char(high);
    data[at] = char(low);
}

} // namespace

void KeyboardState::applyMasterEffectsParameter(int segment, int instance, int parameter, int value)
{
    QByteArray& data = block(wire::Address{MasterType, 0, 0, EffectsPart, 0}).data;
    if (segment == ChannelSegment && instance >= 0 && instance < Channels && parameter >= 0
        && parameter < int(std::size(ChannelSettings))) {
        const ChannelSetting s = ChannelSettings[parameter];
        if (s.first < 0)
            return;
        if (!s.pair)
            put(data, s.first + instance, 1, 0, value & 0xFF);
        else if (value < 0)
            put(data, s.first + 2 * instance, 2, 0xFF, 0xFF);
        else
            put(data, s.first + 2 * instance, 2, 0, value & 0xFF);
        return;
    }
    if (segment == BusSegment && instance == 0 && parameter >= 0 && parameter < int(std::size(BusSettings))) {
        const BusSetting s = BusSettings[parameter];
        put(data, s.at, s.wide ? 2 : 1, (value >> 8) & 0xFF, value & 0xFF);
    }
}

void KeyboardState::storeMaster()
{
    storedMaster.clear();
    for (auto it = blocks_.cbegin(); it != blocks_.cend(); ++it) {
        const auto& [type, number, source, part, index] = it.key();
        if (type == MasterType && number == 0)
            storedMaster[part] = it.value().data;
    }
}

} // namespace rt9emu
