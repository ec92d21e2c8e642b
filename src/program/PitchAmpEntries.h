#pragma once

#include "controls/ParameterFamily.h"
#include "program/TableEntry.h"

#include <vector>

// The layer entries 210 to 228 stand at the same places with the same looks
// on the layer page's pitch and amp control panel and on the organ-mode
// page's pitch and amp panel; only captions, ranges and groups differ.
namespace PitchAmpEntries {

// A knob, or a control-source box (the sources 212, 214, 217, 222, 224, 227).
inline TableEntry Entry(int id, const char* caption, int min, int max, int group)
{
    struct Place {
        int left, top;
    };
    // Indexed by id - 210: the amp row (210 to 217) 144 pixels below the
    // pitch row, each "Source 2" box 44 pixels below its "Source 1".
    static constexpr Place Places[] = {
        {308, 174}, {384, 174}, {460, 174}, {572, 174}, {648, 174}, {760, 174}, {836, 174}, {460, 218},
        {80, 30},   {156, 30},  {308, 30},  {384, 30},  {460, 30},  {572, 30},  {648, 30},  {760, 30},
        {836, 30},  {460, 74},  {232, 30},
    };
    const Place place = Places[id - 210];
    const bool source = id == 212 || id == 214 || id == 217 || id == 222 || id == 224 || id == 227;
    if (source)
        return MakeEntry(ParameterFamily::Layer, id, QString::fromLatin1(caption), min, max, 0, 0, group,
                         place.left, place.top, 110, 40, true, 0, {ControlKind::ValueBox, 110, 0, false, true, 0});
    return MakeEntry(ParameterFamily::Layer, id, QString::fromLatin1(caption), min, max, 0, 0, group, place.left,
                     place.top, 74, 78, true, 2, {ControlKind::Knob, 90, 0, false, true, 0});
}

// All nineteen entries, in the layer page's definition or the organ page's
// (other captions and ranges), with the given group.
inline std::vector<TableEntry> Entries(bool organPage, int group)
{
    struct Row {
        int id;
        const char* caption;
        int min, max;
        const char* organCaption;
        int organMin, organMax;
    };
    static constexpr Row Rows[] = {
        {218, "Coarse", 0, 127, "Coarse", -128, 127},
        {219, "Fine", -100, 100, "Fine", -100, 100},
        {228, "Output", -100, 100, "Hz", -100, 100},
        {220, "KeyTrack", -120, 120, "Key Track", -120, 120},
        {221, "Vel Track", -123, 123, "Vel Track", -123, 123},
        {222, "Source 1", 0, 998, "Source 1", 0, 998},
        {227, "Source 2", 0, 998, "Source 2", 0, 998},
        {223, "Depth", -123, 123, "Depth", -123, 123},
        {224, "Depth Ctl", 0, 998, "Depth Ctl", 0, 998},
        {225, "Min Depth", -123, 123, "Min Depth", -123, 123},
        {226, "Max Depth", -123, 123, "Max Depth", -123, 123},
        {210, "KeyTrack", -120, 120, "Key Track", -100, 100},
        {211, "Vel Track", -123, 123, "Vel Track", -96, 96},
        {212, "Source 1", 0, 998, "Source 1", 0, 998},
        {217, "Source 2", 0, 998, "Source 2", 0, 998},
        {213, "Depth", -123, 123, "Depth", -96, 96},
        {214, "Depth Ctl", 0, 998, "Depth Ctl", 0, 998},
        {215, "Min Depth", -123, 123, "Min Depth", -96, 96},
        {216, "Max Depth", -123, 123, "Max Depth", -96, 96},
    };
    std::vector<TableEntry> out;
    for (const Row& r : Rows)
        out.push_back(organPage ? Entry(r.id, r.organCaption, r.organMin, r.organMax, group)
                                : Entry(r.id, r.caption, r.min, r.max, group));
    return out;
}

} // namespace PitchAmpEntries
