// The identities of the master table's entries: family, caption, range,
// label format and group. Where an entry is drawn, and how, is set by the
// view that places it.
#include "master/New_MasterModule.h"

#include "multi/New_SetupModule.h"

#include <algorithm>
#include <iterator>

namespace New_MasterModule {

namespace {

using namespace MasterGroup;

struct MasterRow {
    int id;
    const char* caption;
    int min;
    int max;
    int format;
    int group;
};

// The global settings. The LCD contrast is kept at its second set-up's range.
constexpr MasterRow GlobalRows[] = {
    {4, "Tune", -100, 100, 221, Settings},
    {8, "Velocity Map", 1, 10, 204, SettingLists},
    {IntonationId, "Intonation", 0, 2048, 222, SettingLists},
    {14, "Key", 0, 11, 223, SettingLists},
    {60, "Local Channel", 0, 16, 212, MainSettings},
    {105, "Auto Power Off", 0, 1, 232, Settings},
    {106, "APowerOff Time", 0, 5, 233, Settings},
    {MultiChangeId, "Multi Change", 1, 2, 242, MainSettings},
    {SysExId, "SysEx ID", 0, 127, 0, MainSettings},
    {103, "LCD Contrast", 0, 63, 245, Settings},
    {59, "Bank Mode", 1, 3, 211, MainSettings},
    {70, "FX Mode", 0, 1, 225, Settings},
    {206, "SW 1a", -1, 8, 240, SettingLists},
    {207, "SW 1b", -1, 8, 240, SettingLists},
    {208, "SW 2a", -1, 8, 240, SettingLists},
    {209, "SW 2b", -1, 8, 240, SettingLists},
    {RotaryId, "DW6 Rotary", 0, 1, 241, SettingLists},
    {OutClockId, "Out Clock", 0, 1, 280, ClockAndLevel},
    {24, "Clock source", 0, 1, 216, Settings},
    {TempoId, "", 20, 320, 250, MainSettings},
    {TempoHundredthsId, "", 0, 99, 250, MainSettings},
    {87, "Level", -87, 10, 287, ClockAndLevel},
    {112, "Show Parameter", 0, 1, 244, Settings},
    // The audio input's FX chain: no page shows it, the chain editor puts a
    // chain written for it here.
    {AudioInputChainId, "", 0, 8100, 0, Settings},
};

// Ids whose Domain is 1; the master family does not read it.
constexpr int DomainOneIds[] = {4, 8, 12, 14, 58, 59, 60, 301};

void setUp(const MasterRow& row, int domain = 0)
{
    QvSVirPRGCont& c = MSTPAR.at(std::size_t(row.id));
    c.InitParams(row.id, QString::fromLatin1(row.caption), ParameterFamily::Master, row.min, row.max, domain, 5555, 0,
                 row.format, row.group, 1111);
}

// The per-channel rows, channel c (1 to 16) at first + c - 1.
struct ChannelRow {
    int first;
    int min;
    int max;
    int format;
    int group;
};
constexpr ChannelRow ChannelRows[] = {
    {3000, 0, 1, 100, FXAllocation}, {3100, 0, 2, 117, PA1},     {3200, 0, 2, 117, PA2},
    {3300, -1, 127, 116, Aux1Send},  {3400, -1, 127, 116, Aux2Send}, {3500, -1, 127, 100, Aux1Extra},
    {3600, -1, 127, 100, Aux2Extra},
};

constexpr MasterRow ChainRows[] = {
    {Aux1ChainId, "Chain", 0, 8100, 101, Aux1Chain},
    {Aux1OverrideId, "Override", 0, 2, 102, Aux1Chain},
    {Aux1ModOverrideId, "Mod Override", 0, 255, 103, Aux1Chain},
    {Aux2ChainId, "Chain", 0, 8100, 101, Aux2Chain},
    {Aux2OverrideId, "Override", 0, 2, 102, Aux2Chain},
    {Aux2ModOverrideId, "Mod Override", 0, 255, 103, Aux2Chain},
    {3171, "AUX 1 Override Chain Output", 0, 2, 122, Aux1ChainOutput},
    {3173, "AUX 2 Override Chain Output", 0, 2, 122, Aux2ChainOutput},
};

// The multi's EQ and compressor groups and the master's.
int masterGroupOf(int setupGroup)
{
    switch (setupGroup) {
    case SetupGroup::EQ: return EQ;
    case SetupGroup::Compressor: return Compressor;
    case SetupGroup::EQCompBar: return EQBar;
    default: return 0;
    }
}

// Ids that name a global setting and an EQ field: the master object reads
// and writes them as the setting, so they cannot serve the EQ too.
constexpr int SettingNotEQIds[] = {205, 207, 209, 211};

template <std::size_t N>
bool among(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

void Initialize_MSTPAR_RT9()
{
    for (const int id : {TempoId, TempoHundredthsId})
        MSTPAR.at(std::size_t(id)) = QvSVirPRGCont();
    for (const MasterRow& row : GlobalRows)
        setUp(row, among(DomainOneIds, row.id) ? 1 : 0);
}

void Initialize_QVSMSTeffect()
{
    for (const ChannelRow& row : ChannelRows)
        for (int c = 1; c <= 16; ++c) {
            const int id = row.first + c - 1;
            MSTPAR.at(std::size_t(id)) = QvSVirPRGCont();
            // An allocation box is captioned with its channel.
            const QString caption = row.group == FXAllocation ? QString::number(c) : QString();
            MSTPAR[std::size_t(id)].InitParams(id, caption, ParameterFamily::Master, row.min, row.max, 0, 5555, 0,
                                               row.format, row.group, 1111);
        }
    for (const MasterRow& row : ChainRows) {
        MSTPAR.at(std::size_t(row.id)) = QvSVirPRGCont();
        setUp(row);
    }
}

void Initialize_MSTeqcomp()
{
    for (const SetupRow& row : New_SetupModule::EQCompRows()) {
        const int id = row.id - 2000;
        if (among(SettingNotEQIds, id))
            continue;
        setUp({id, row.caption, row.min, row.max, row.format, masterGroupOf(row.group)});
    }
}

} // namespace New_MasterModule
