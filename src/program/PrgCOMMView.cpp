#include "program/PrgCOMMView.h"

#include "model/LayerIntClass.h"
#include "texts/NQ4_Labels_Words.h"

namespace {

// Layer ids a summary strip shows.
constexpr int KeyMap1Id = 0;
constexpr int KeyMap2Id = 1;
constexpr int StereoId = 6;
constexpr int LevelId = 76;
constexpr int EnvelopeIds[] = {88, 89, 90, 93, 94, 95};
constexpr int KeyZoneLowId = 106;
constexpr int KeyZoneHighId = 107;

} // namespace

namespace PrgCOMMView {

LayerSummary SummaryOfLayer(const LayerIntClass& layer)
{
    const auto& values = layer.DAT_L;
    LayerSummary summary;
    summary.keyMap1 = values[KeyMap1Id];
    summary.name = layer.Layer_Name();
    summary.keyMap2 = values[StereoId] < 1 ? 0 : values[KeyMap2Id];
    summary.gain = NQ4_Labels_Module::PEPDB(values[LevelId]);
    summary.lowKey = values[KeyZoneLowId];
    summary.highKey = values[KeyZoneHighId];
    for (std::size_t i = 0; i < summary.envelope.size(); ++i)
        summary.envelope[i] = values[std::size_t(EnvelopeIds[i])];
    return summary;
}

} // namespace PrgCOMMView
