#include "program/New_ProgramModule.h"

#include "app/Declaration_Module.h"
#include "model/SendTypeIds.h"
#include "program/New_ProgramModule_Limits.h"

#include <algorithm>

namespace New_ProgramModule {

int Drawbar_8_Value_Get(int value)
{
    static constexpr int UpperBounds[] = {14, 28, 42, 56, 70, 84, 100, 114};
    int step = 0;
    while (step < 8 && value >= UpperBounds[step])
        ++step;
    return step;
}

int Drawbar_8_Value_Set(int step)
{
    static constexpr int Values[] = {0, 21, 35, 49, 63, 77, 92, 107};
    return step >= 0 && step < 8 ? Values[step] : 127;
}

namespace {

// An Aux send's upper limit by its unit: 120 in dB, 100 in %; any other unit
// leaves the limit as it is.
void setSendLimit(int& limit, int unit)
{
    if (unit == 0)
        limit = 120;
    else if (unit == 1)
        limit = 100;
}

void setVisible(std::vector<QvSVirPRGCont>& table, std::initializer_list<int> ids, bool visible)
{
    for (int id : ids)
        if (id < int(table.size()))
            table[std::size_t(id)].Visible = visible;
}

} // namespace

void PRG_COM_SET(int channel, int id, int value)
{
    if (!ValidChannel(channel) || !ValidId(PRG_COM[0], id))
        return;
    const auto c = std::size_t(channel);
    const int before = PRG_COM[c][std::size_t(id)];
    PRG_COM[c][std::size_t(id)] = value;
    switch (id) {
    case 100: {
        // The program-global envelope, LFO and functions stand in for the
        // layers' second ones; only one set is shown.
        const bool global = value == 1;
        setVisible(QVSCOM, {61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 67, 68, 69, 77, 78, 79}, global);
        setVisible(QVSLAY, {91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 115, 117, 119, 121, 123}, !global);
        break;
    }
    case SendTypeIds::Aux1:
    case SendTypeIds::Aux2: {
        const int send = id - SendTypeIds::LevelOffset;
        setSendLimit(id == SendTypeIds::Aux1 ? PRG_COM_MAX_86[c] : PRG_COM_MAX_87[c], value);
        // The send is worded by its type ("OFF" in dB is "0 %" in %): once
        // the type changes its value is shown anew, the same value too.
        if (value != before && send < int(QVSCOM.size()))
            QVSCOM[std::size_t(send)].nValue = -999;
        break;
    }
    default:
        break;
    }
}

void PRG_LAY_SET(int channel, int layer, int id, int value)
{
    if (!ValidChannel(channel) || !ValidLayer(layer) || !ValidId(PRG_LAY[0][0], id))
        return;
    const auto c = std::size_t(channel);
    const auto l = std::size_t(layer);
    auto& values = PRG_LAY[c][l];
    values[std::size_t(id)] = value;
    switch (id) {
    case 76:
        values[302] = value;
        break;
    case 7:
        TimbreShiftLimits(channel, layer, value);
        if (!Declaration_Module::DW6_MODE[c])
            values[218] = std::clamp(values[218], PRG_LAY_MIN_218[c][l], PRG_LAY_MAX_218[c][l]);
        break;
    case 290:
        setSendLimit(PRG_LAY_MAX_278[c][l], value);
        break;
    case 291:
        setSendLimit(PRG_LAY_MAX_279[c][l], value);
        break;
    default:
        break;
    }
}

void TimbreShiftLimits(int channel, int layer, int timbreShift)
{
    if (!ValidChannel(channel) || !ValidLayer(layer))
        return;
    const auto c = std::size_t(channel);
    const auto l = std::size_t(layer);
    PRG_LAY_MIN_2[c][l] = timbreShift - 128;
    PRG_LAY_MAX_2[c][l] = timbreShift + 127;
    // An organ-mode program has no timbre shift on its coarse pitch.
    const bool organ = Declaration_Module::DW6_MODE[c];
    PRG_LAY_MIN_218[c][l] = organ ? -128 : -128 - timbreShift;
    PRG_LAY_MAX_218[c][l] = organ ? 127 : 127 - timbreShift;
}

void PRG_DW6_SET(int channel, int id, int value)
{
    if (!ValidChannel(channel) || !ValidId(PRG_DW6[0], id))
        return;
    const auto c = std::size_t(channel);
    PRG_DW6[c][std::size_t(id)] = value;
    if (id == 8) {
        if (value == 1)
            PRG_DW6_MAX_8[c] = 8;
        else if (value == 0)
            PRG_DW6_MAX_8[c] = 127;
    }
}

int DW6_Value(int id, int byte)
{
    // The reverse of how the program stores an edited organ value.
    if (id == 5)
        return byte == 255 ? 0 : 1;
    if (id >= 7 && id <= 9)
        return byte == 255 ? 1 : 0;
    if (DW6_IsSigned(id))
        return byte >= 128 ? byte - 256 : byte;
    return byte;
}

bool DW6_IsSigned(int id)
{
    return (id >= 14 && id <= 22) || id == 24 || id == 25 || (id >= 28 && id <= 37) || (id >= 60 && id <= 65)
        || id == 85;
}

} // namespace New_ProgramModule
