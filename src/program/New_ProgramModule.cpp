#include "program/New_ProgramModule.h"

namespace New_ProgramModule {

int Drawbar_8_Value_Get(int value)
{
    static constexpr int UpperBounds[] = {14, 28, 42, 56, 70, 84, 100, 114};
    int step = 0;
    while (step < 8 && value >= UpperBounds[step])
        ++step;
    return step;
}

namespace {
bool validChannel(int channel) { return channel >= 0 && channel < 16; }
} // namespace

void APL_PrgCom(int channel, const std::array<int, 403>& values)
{
    if (!validChannel(channel))
        return;
    auto& table = PRG_COM[std::size_t(channel)];
    for (std::size_t id = 0; id < values.size(); ++id)
        table[id] = values[id];
    table[53] = -values[53];
    for (std::size_t id = 41; id <= 51; ++id)
        if (values[id] >= 129)
            table[id] = -1;
}

void APL_StdLayer(int channel, int layer, const std::array<int, 501>& values)
{
    if (!validChannel(channel) || layer < 0 || layer > 32)
        return;
    PRG_LAY[std::size_t(channel)][std::size_t(layer)] = values;
}

void APL_DW6Layer(int channel, const QByteArray& block)
{
    if (!validChannel(channel))
        return;
    auto& table = PRG_DW6[std::size_t(channel)];
    for (qsizetype id = 0; id < block.size() && id < qsizetype(table.size()); ++id)
        table[std::size_t(id)] = DW6_Value(int(id), static_cast<unsigned char>(block[id]));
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

void PCMN_ValueChanged(int channel, int id, int value)
{
    if (!validChannel(channel) || id < 0 || id >= int(PRG_COM[0].size()))
        return;
    PRG_COM[std::size_t(channel)][std::size_t(id)] = value;
    if (id < int(QVSCOM.size()))
        QVSCOM[std::size_t(id)].PutValue(channel, 0, value);
}

void Initialize_QVSCOM()
{
    QVSCOM.assign(501, QvSVirPRGCont());
    for (int id = 0; id <= 500; ++id) {
        QVSCOM[id].xIndex = id;
        // An entry the table gives no range of its own takes 0 to 127.
        QVSCOM[id].Max = 127;
    }
    QVSCOM[8].Setup(8, ParameterFamily::ProgramCommon, 0, 1, 2560, QStringLiteral("Song"));
}

void Initialize_QVSLAY()
{
    QVSLAY.assign(1001, QvSVirPRGCont());
    for (int id = 0; id <= 1000; ++id) {
        QVSLAY[id].xIndex = id;
        // An entry the table gives no range of its own takes 0 to 127.
        QVSLAY[id].Max = 127;
    }
    QVSLAY[106].Setup(106, ParameterFamily::Layer, 0, 0, 120, QStringLiteral("Key Zone Low"));
    QVSLAY[107].Setup(107, ParameterFamily::Layer, 0, 0, 120, QStringLiteral("Key Zone Hi"));
}

void Initialize_QVSDW6()
{
    QVSDW6.assign(301, QvSVirPRGCont());
    for (int id = 0; id <= 300; ++id) {
        QVSDW6[id].xIndex = id;
        QVSDW6[id].DomainType = ParameterFamily::OrganMode;
        // An entry the table gives no range of its own takes 0 to 127.
        QVSDW6[id].Max = 127;
    }
}

} // namespace New_ProgramModule
