#include "program/New_ProgramModule.h"

#include "controls/ParameterFamily.h"
#include "program/LayerBoundsModule.h"
#include "program/LayerValues.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"
#include "program/TableEntry.h"

namespace New_ProgramModule {

namespace {

// The id blocks that hold controls: the layer's own parameters and the
// parameter slots of the four algorithm blocks.
struct IdBlock {
    int first, last;
};
constexpr IdBlock LayerBlocks[] = {{0, 340}, {400, 413}, {500, 513}, {600, 613}, {700, 713}};

TableEntry layerEntry(int id, const char* caption, int min, int max, int group, int left, int top, int w, int h,
                      bool visible, int backStyle, const EntryLook& look)
{
    return MakeEntry(ParameterFamily::Layer, id, QString::fromLatin1(caption), min, max, 0, 0, group, left, top, w,
                     h, visible, backStyle, look);
}

// The algorithm, alternative input, envelope, velocity-zone and key-zone
// entries, which no page definer owns.
std::vector<TableEntry> ownLayerEntries()
{
    std::vector<TableEntry> entries = {
        layerEntry(300, "Alg ID", 1, 2560, 301, 64, 32, 134, 22, true, 0,
                   {ControlKind::ValueBox, 80, 1, true, true, 160}),
        layerEntry(301, "Alt Input", 0, 32, 301, 64, 64, 134, 22, true, 0,
                   {ControlKind::ValueBox, 80, 1, false, true, 0}),
    };

    // The three envelopes: seven time knobs over six (amp) or seven level
    // knobs; only envelope 3's levels repeat the time captions.
    static constexpr const char* Times[] = {"Attack 1",  "Attack 2",  "Attack 3", "Decay 1",
                                            "Release 1", "Release 2", "Release 3"};
    struct Envelope {
        int firstTime, timeGroup, levels, levelMin, levelGroup, loop, loopGroup, loopWidth;
        bool captionedLevels;
    };
    static constexpr Envelope Envelopes[] = {
        {28, 327, 6, 0, 329, 42, 325, 100, false},
        {44, 337, 7, -100, 339, 58, 335, 100, false},
        {60, 343, 7, -100, 345, 74, 341, 93, true},
    };
    constexpr EntryLook knob{ControlKind::Knob, 60, 0, false, true, 0};
    constexpr EntryLook loopBox{ControlKind::ValueBox, 65, 1, true, true, 0};
    for (const Envelope& e : Envelopes) {
        for (int k = 0; k < 7; ++k)
            entries.push_back(
                layerEntry(e.firstTime + k, Times[k], 0, 255, e.timeGroup, 20 + 70 * k, 36, 60, 80, true, 2, knob));
        for (int k = 0; k < e.levels; ++k)
            entries.push_back(layerEntry(e.firstTime + 7 + k, e.captionedLevels ? Times[k] : "", e.levelMin, 100,
                                         e.levelGroup, 20 + 70 * k, 118, 60, 80, true, 2, knob));
        entries.push_back(layerEntry(e.loop, "Loop", 0, 6, e.loopGroup, 276, 9, e.loopWidth, 22, true, 0, loopBox));
        entries.push_back(layerEntry(e.loop + 1, "", 0, 31, e.loopGroup, 386, 9, 50, 22, true, 0,
                                     {ControlKind::ValueBox, 50, 1, true, false, 0}));
    }
    entries.push_back(layerEntry(41, "Mode", 0, 1, 333, 155, 9, 100, 22, true, 0, loopBox));
    // The amp envelope's seventh level sits above its panel; the envelope
    // graph's point 7 edits it.
    entries.push_back(layerEntry(144, "", 0, 100, 331, 577, -61, 55, 18, true, 0,
                                 {ControlKind::DragBox, 55, 1, false, false, 0}));

    constexpr EntryLook velocityBox{ControlKind::ValueBox, 60, 0, true, true, 0};
    entries.push_back(layerEntry(10, "Hi Velocity", 0, 7, 377, 880, 5, 73, 32, true, 0, velocityBox));
    entries.push_back(layerEntry(11, "Low Velocity", 0, 7, 377, 880, 42, 73, 32, true, 0, velocityBox));
    // Never drawn: they carry the key zone that the layer window's key-zone
    // control shows. 106 is the zone's low key and 107 its high key, as the
    // layer record keeps them.
    constexpr EntryLook zoneBox{ControlKind::ValueBox, 40, 1, false, true, 140};
    entries.push_back(layerEntry(106, "Key Zone Low", 0, 120, 375, 320, -52, 60, 13, false, 0, zoneBox));
    entries.push_back(layerEntry(107, "Key Zone Hi", 0, 120, 375, 382, -52, 60, 13, false, 0, zoneBox));
    return entries;
}

} // namespace

QvSVirPRGCont* LayerEntry(int id)
{
    for (const IdBlock& block : LayerBlocks)
        if (id >= block.first && id <= block.last)
            return id < int(QVSLAY.size()) ? &QVSLAY[std::size_t(id)] : nullptr;
    return nullptr;
}

void Initialize_QVSLAY()
{
    InstallLayerValues();
    Initialize_QVSLAY_STD_OK = true;
    Initialize_QVSLAY_DW6_OK = false;

    // Every slot starts empty; a created control carries its id and family,
    // so that an entry no definer configures still routes a value it is
    // given.
    QVSLAY.assign(1001, QvSVirPRGCont());
    for (const IdBlock& block : LayerBlocks)
        for (int id = block.first; id <= block.last; ++id) {
            QVSLAY[std::size_t(id)].xIndex = id;
            QVSLAY[std::size_t(id)].DomainType = ParameterFamily::Layer;
        }

    LayerBoundsModule::Initialize_LayerLayer();
    LayerBoundsModule::Initialize_LayerKeymap();
    LayerBoundsModule::Initialize_LayerASR();
    LayerBoundsModule::Initialize_LayerLFO();
    LayerBoundsModule::Initialize_LayerFUN();
    LayerBoundsModule::Initialize_LayerECNT();
    LayerBoundsModule::Initialize_LayerOUT();
    LayerBoundsModule::Initialize_LayerLFX();
    ConfigureEntries(QVSLAY, ownLayerEntries());

    for (int id : {278, 279, 323})
        QVSLAY[std::size_t(id)].KnobType = 1;
    QVSLAY[326].KnobType = 2;

    LayerBoundsModule::Initialize_LayerQARN();
    LayerBoundsModule::Initialize_LayerDSP();

    // The function number of each algorithm block: a change re-captions the
    // block in the algorithm diagram. Nothing else is defined for them.
    QVSLAY[185].Group = 303;
    QVSLAY[201].Group = 305;
    QVSLAY[233].Group = 307;
    QVSLAY[249].Group = 309;

    for (int block = 1; block < 4; ++block)
        for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
            QVSLAY[std::size_t(400 + 100 * block + slot)].MixP = block;

    for (std::size_t c = 0; c < 16; ++c)
        for (std::size_t layer = 0; layer < 32; ++layer) {
            PRG_LAY_MIN_218[c][layer] = QVSLAY[218].Min;
            PRG_LAY_MAX_218[c][layer] = QVSLAY[218].Max;
            PRG_LAY_MAX_278[c][layer] = QVSLAY[278].Max;
            PRG_LAY_MAX_279[c][layer] = QVSLAY[279].Max;
        }
}

} // namespace New_ProgramModule
