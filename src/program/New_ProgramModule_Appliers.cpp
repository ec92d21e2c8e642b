#include "program/New_ProgramModule_Appliers.h"

#include "app/Declaration_Module.h"
#include "organ/DW6_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"

#include <functional>
#include <initializer_list>
#include <optional>

// What a received program gives the value stores. The appliers store through
// the setters (so dependent limits follow), in an order that settles a
// limit before the values it bounds, and send nothing.
namespace New_ProgramModule {

namespace {

// The organ page shows layer 0's transpose 40 lower than the program keeps it.
constexpr int OrganTransposeOffset = 40;
constexpr int FirstVirtualControl = 200;
constexpr int LastVirtualControl = 300;

void range(std::initializer_list<int> ids, const std::function<void(int)>& apply)
{
    for (int id : ids)
        apply(id);
}

void span(int first, int last, const std::function<void(int)>& apply)
{
    for (int id = first; id <= last; ++id)
        apply(id);
}

int signedByte(int byte) { return byte > 127 ? byte - 256 : byte; }

// One organ block of one channel. A block shorter than the organ ids it is
// read for leaves the missing ids' values as they are: a byte that did not
// arrive says nothing about its parameter.
class OrganBlock {
public:
    OrganBlock(int channel, const QByteArray& block) : channel_(channel), block_(block) {}

    std::optional<int> byte(int id) const
    {
        if (id < 0 || id >= block_.size())
            return std::nullopt;
        return static_cast<unsigned char>(block_[id]);
    }
    int stored(int id) const { return PRG_DW6[std::size_t(channel_)][std::size_t(id)]; }
    int steps() const { return stored(8); }
    void set(int id, int value) const { PRG_DW6_SET(channel_, id, value); }

    // Reads the byte and stores what the rule makes of it; a rule giving no
    // value leaves the store alone.
    void apply(int id, const std::function<std::optional<int>(int byte)>& rule) const
    {
        if (const std::optional<int> b = byte(id))
            if (const std::optional<int> value = rule(*b))
                set(id, *value);
    }
    void asReceived(int id) const
    {
        apply(id, [](int b) { return b; });
    }
    void signedValue(int id) const
    {
        apply(id, [](int b) { return signedByte(b); });
    }

    // The value of the virtual-parameter entry that carries an organ id in
    // the channel's table.
    std::optional<int> entry(int id) const
    {
        const int control = FirstVirtualControl + DW6_Module::VP_DW6_Map(id, channel_);
        if (control < FirstVirtualControl || control > LastVirtualControl || control >= int(QVSCOM.size()))
            return std::nullopt;
        return QVSCOM[std::size_t(control)].mValue;
    }
    void fromEntry(int id, const std::function<std::optional<int>(int value)>& rule) const
    {
        if (const std::optional<int> e = entry(id))
            if (const std::optional<int> value = rule(*e))
                set(id, *value);
    }

    int channel() const { return channel_; }

private:
    int channel_;
    const QByteArray& block_;
};

// The parts both organ appliers read from the block alike, before the
// drawbars: the EQ and levels, the mode flags and the drawbar limit they
// settle. The drawbars follow "Steps" from the same block.
void applyOrganHead(const OrganBlock& organ)
{
    range({28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65, 85, 25}, [&](int id) { organ.signedValue(id); });
    range({3, 13, 23}, [&](int id) { organ.asReceived(id); });
    range({7, 8}, [&](int id) { organ.apply(id, [](int b) { return b == 255 ? 1 : 0; }); });
    const int steps = organ.steps();
    if (steps == 1)
        PRG_DW6_MAX_8[std::size_t(organ.channel())] = 8;
    else if (steps == 0)
        PRG_DW6_MAX_8[std::size_t(organ.channel())] = 127;
}

// The tone-wheel levels and the inverted pre-amp switch.
void applyOrganMiddle(const OrganBlock& organ)
{
    span(14, 22, [&](int id) { organ.signedValue(id); });
    organ.apply(5, [](int b) { return b == 255 ? 0 : 1; });
}

// The block holds the drawbars the other way round from their controls.
std::optional<int> drawbarOfByte(int steps, int byte)
{
    if (steps == 1)
        return byte == 127 ? 0 : 8 - Drawbar_8_Value_Get(byte);
    if (steps == 0)
        return 127 - byte;
    return std::nullopt;
}

std::optional<int> drawbarOfEntry(int steps, int value)
{
    if (steps == 1)
        return Drawbar_8_Value_Get(value);
    if (steps == 0)
        return value;
    return std::nullopt;
}

std::optional<int> entrySwitch(int value) { return value >= 64 ? 1 : 0; }

} // namespace

void APL_PrgCom(int channel, const std::array<int, 403>& values)
{
    if (!ValidChannel(channel))
        return;
    // The layer table is shared: the common block of any channel sets it to
    // that channel's kind of program.
    if (Declaration_Module::DW6_MODE[std::size_t(channel)])
        Initialize_QVSLAY_DW6();
    else
        Initialize_QVSLAY_STD();
    auto copy = [&](int id) { PRG_COM_SET(channel, id, values[std::size_t(id)]); };
    range({8, 37, 38, 40}, copy);
    // Bend range down arrives negative and is shown positive.
    PRG_COM_SET(channel, 53, -values[53]);
    range({55, 57, 58, 83, 84, 86, 87, 90, 91, 95, 96}, copy);
    span(102, 105, copy);
    range({199, 107, 108, 176, 177, 186, 187, 100}, copy);
    span(61, 65, copy);
    span(71, 75, copy);
    span(67, 69, copy);
    span(77, 79, copy);
    // A controller number above 128 means no controller.
    span(41, 51, [&](int id) {
        const int value = values[std::size_t(id)];
        PRG_COM_SET(channel, id, value > 128 ? -1 : value);
    });
    copy(52);
}

void APL_StdLayer(int channel, int layer, const std::array<int, 501>& values)
{
    if (!ValidChannel(channel) || !ValidLayer(layer))
        return;
    auto copy = [&](int id) { PRG_LAY_SET(channel, layer, id, values[std::size_t(id)]); };
    // Timbre Shift first: it ranges the transpose and the coarse pitch.
    copy(7);
    span(0, 76, copy);
    if (Declaration_Module::DW6_MODE[std::size_t(channel)])
        PRG_LAY_SET(channel, layer, 2, values[2] - OrganTransposeOffset);
    span(79, 80, copy);
    span(83, 90, copy);
    span(91, 95, copy);
    span(101, 105, copy);
    span(96, 100, copy);
    span(106, 107, copy);
    // The Aux send units before their levels, which they limit.
    range({280, 281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 320, 323, 325, 326}, copy);
    span(112, 144, copy);
    range({300, 301, 218}, copy);
    span(210, 217, copy);
    span(219, 228, copy);
}

void APL_DW6Layer(int channel, const QByteArray& block)
{
    if (!ValidChannel(channel))
        return;
    const OrganBlock organ(channel, block);
    applyOrganHead(organ);
    span(72, 80, [&](int id) { organ.apply(id, [&](int b) { return drawbarOfByte(organ.steps(), b); }); });
    applyOrganMiddle(organ);
    range({12, 67, 68, 69, 70}, [&](int id) { organ.asReceived(id); });
    range({24, 87}, [&](int id) { organ.signedValue(id); });
    span(40, 59, [&](int id) { organ.asReceived(id); });
    span(60, 63, [&](int id) { organ.signedValue(id); });
    // Key click is on at 255 and off at 0; any other byte says nothing.
    organ.apply(9, [](int b) -> std::optional<int> {
        if (b == 255)
            return 1;
        if (b == 0)
            return 0;
        return std::nullopt;
    });
    range({66, 81, 82, 83}, [&](int id) { organ.asReceived(id); });
}

void APL_DW6Layer_VP(int channel, const QByteArray& block)
{
    if (!ValidChannel(channel))
        return;
    const OrganBlock organ(channel, block);
    applyOrganHead(organ);
    applyOrganMiddle(organ);
    // The table holds the drawbars as the controls show them.
    span(72, 80, [&](int id) { organ.fromEntry(id, [&](int e) { return drawbarOfEntry(organ.steps(), e); }); });
    organ.fromEntry(12, [](int e) { return e; });
    organ.asReceived(67);
    range({68, 69}, [&](int id) { organ.fromEntry(id, entrySwitch); });
    organ.fromEntry(70, [](int e) { return DW6_Module::VibChorSelect_get(e); });
    organ.fromEntry(9, entrySwitch);
    span(43, 46, [&](int id) { organ.fromEntry(id, entrySwitch); });
    range({24, 87}, [&](int id) { organ.signedValue(id); });
    range({40, 41, 42}, [&](int id) { organ.asReceived(id); });
    span(47, 59, [&](int id) { organ.asReceived(id); });
    span(60, 63, [&](int id) { organ.signedValue(id); });
    range({66, 81, 82, 83}, [&](int id) { organ.asReceived(id); });
}

} // namespace New_ProgramModule
