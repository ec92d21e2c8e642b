// The identities of the master table's effect, EQ and compressor entries and
// of the audio input chain: family, caption, range, label format and group. Where an entry is drawn, and how, is set by the
// view that places it.
#include "master/New_MasterModule.h"

#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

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

// The audio input's FX chain: no page shows it; the chain editor puts a chain
// written for it here.
constexpr MasterRow AudioInputChain{AudioInputChainId, "", 0, 8100, 0, Settings};

void setUp(const MasterRow& row)
{
    QvSVirPRGCont& c = MSTPAR.at(std::size_t(row.id));
    c.InitParams(row.id, QString::fromLatin1(row.caption), ParameterFamily::Master, row.min, row.max, 0, 5555, 0,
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

void Initialize_MSTAudioInput() { setUp(AudioInputChain); }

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
    for (SetupRow row : New_SetupModule::EQCompRows()) {
        row.id -= 2000;
        if (among(SettingNotEQIds, row.id))
            continue;
        setUp({row.id, row.caption, row.min, row.max, row.format, masterGroupOf(row.group)});
        // The master's panels stand where the multi's do, under the same band
        // captions. The master has no choice between its own EQ and the
        // multi's, so its order and bypass always show and the mode shows
        // nowhere.
        if (row.id == EQModeId)
            row.place.visible = false;
        else if (row.group == SetupGroup::EQCompBar)
            row.place.visible = true;
        SetupRows::Place(MSTPAR, std::span<const SetupRow>(&row, 1));
    }
}

} // namespace New_MasterModule
