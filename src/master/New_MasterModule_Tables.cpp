// The identities of the master table's effect, EQ and compressor entries and
// of the audio input chain: family, caption, range, label format and group. Where an entry is drawn, and how, is set by the
// view that places it.
#include "master/New_MasterModule.h"

#include "model/MasterClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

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

void setUp(const MasterRow& row, const QString& caption)
{
    QvSVirPRGCont& c = MSTPAR.at(std::size_t(row.id));
    c.InitParams(row.id, caption, ParameterFamily::Master, row.min, row.max, 0, 5555, 0, row.format, row.group, 1111);
}

void setUp(const MasterRow& row) { setUp(row, QString::fromLatin1(row.caption)); }

// The per-channel rows, channel c (1 to 16) at first + c - 1. Every entry of
// a row keeps the rectangle of its channel's box in the FX allocation strip,
// 59 apart from 9; only the allocation row is drawn there, the window's own
// controls show the others.
struct ChannelRow {
    int first;
    const char* captionPrefix;
    int min;
    int max;
    int format;
    int group;
    int valueWidth;
};
constexpr ChannelRow ChannelRows[] = {
    {3000, "", 0, 1, 100, FXAllocation, 40},
    {3100, "", 0, 2, 117, PA1, 40},
    {3200, "", 0, 2, 117, PA2, 40},
    {3300, "AUX 1 chn ", -1, 127, 116, Aux1Send, 50},
    {3400, "AUX 2 chn ", -1, 127, 116, Aux2Send, 50},
    // The second Aux rows, captioned as the sends: the change path stores
    // and sends nothing for their groups.
    {3500, "AUX 1 chn ", -1, 127, 100, Aux1Extra, 40},
    {3600, "AUX 2 chn ", -1, 127, 100, Aux2Extra, 40},
};
constexpr int ChannelLeft = 9;
constexpr int ChannelStep = 59;
constexpr int ChannelTop = 7;
constexpr int ChannelWidth = 40;
constexpr int ChannelHeight = 32;

// The Aux chain settings, placed on the master effects window: each bus's
// line reads override, chain, modulation; the chain outputs are never drawn
// (the window keeps them in controls of its own off screen).
struct ChainRow {
    MasterRow row;
    int left, top, width, height;
    int valueWidth;
    int align;
    bool bevel;
    bool hasCaption;
};
constexpr ChainRow ChainRows[] = {
    {{Aux1OverrideId, "Override", 0, 2, 102, Aux1Chain}, 131, 73, 99, 24, 40, 1, false, true},
    {{Aux1ChainId, "Chain", 0, 8100, 101, Aux1Chain}, 244, 73, 218, 24, 180, 1, true, true},
    {{Aux1ModOverrideId, "Mod Override", 0, 255, 103, Aux1Chain}, 531, 73, 204, 24, 130, 1, true, true},
    {{3171, "AUX 1 Override Chain Output", 0, 2, 122, Aux1ChainOutput}, 466, 102, 34, 11, 180, 1, false, false},
    {{Aux2OverrideId, "Override", 0, 2, 102, Aux2Chain}, 131, 221, 99, 24, 40, 1, false, true},
    {{Aux2ChainId, "Chain", 0, 8100, 101, Aux2Chain}, 244, 221, 218, 24, 180, 1, true, true},
    {{Aux2ModOverrideId, "Mod Override", 0, 255, 103, Aux2Chain}, 531, 221, 204, 24, 130, 1, true, true},
    {{3173, "AUX 2 Override Chain Output", 0, 2, 122, Aux2ChainOutput}, 531, 250, 34, 11, 180, 1, false, false},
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

} // namespace

void Initialize_MSTAudioInput() { setUp(AudioInputChain); }

void Initialize_QVSMSTeffect()
{
    // Each row is made whole, then placed, then given its identity, then its
    // look: the look places the caption the identity gives.
    for (const ChannelRow& row : ChannelRows) {
        for (int k = 0; k < 16; ++k)
            MSTPAR.at(std::size_t(row.first + k)) = QvSVirPRGCont();
        for (int k = 0; k < 16; ++k)
            MSTPAR[std::size_t(row.first + k)].InitBounds(ChannelLeft + ChannelStep * k, ChannelTop, ChannelWidth,
                                                          ChannelHeight, true, 1);
        for (int k = 0; k < 16; ++k)
            setUp({row.first + k, "", row.min, row.max, row.format, row.group},
                  QString::fromLatin1(row.captionPrefix) + QString::number(k + 1));
        for (int k = 0; k < 16; ++k)
            MSTPAR[std::size_t(row.first + k)].InitApear(ControlKind::ValueBox, row.valueWidth, 0, false, true, 0);
    }
    for (const ChainRow& c : ChainRows) {
        QvSVirPRGCont& entry = MSTPAR.at(std::size_t(c.row.id));
        entry = QvSVirPRGCont();
        entry.InitBounds(c.left, c.top, c.width, c.height, true, 1);
        setUp(c.row);
        entry.InitApear(ControlKind::ValueBox, c.valueWidth, c.align, c.bevel, c.hasCaption, 0);
    }
}

void Initialize_MSTeqcomp()
{
    for (SetupRow row : New_SetupModule::EQCompRows()) {
        // The EQ fields whose ids name global settings take the ids the
        // master object reaches them by.
        row.id = MasterClass::EQCompId(row.id - 2000);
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
