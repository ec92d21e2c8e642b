#pragma once

#include "controls/QvSVirPRGCont.h"

#include <map>
#include <string>
#include <vector>

// An entry of a parameter table in one line: identity, range, value text
// source, group, place and look, so that a table of cases compares whole
// definitions and a failure shows every field that differs.
inline std::string EntryText(const QvSVirPRGCont& e)
{
    auto n = [](int v) { return std::to_string(v); };
    return n(e.xIndex) + " \"" + e.caption.toStdString() + "\" fam " + n(e.DomainType) + " " + n(e.Min) + ".."
        + n(e.Max) + " dom " + n(e.Domain) + " par " + n(e.Param) + " grp " + n(e.Group) + " at " + n(e.Left) + ","
        + n(e.Top) + " " + n(e.width) + "x" + n(e.Height) + (e.Visible ? " shown" : " hidden") + " back "
        + n(e.BackStyle) + " kind " + n(e.CntType) + " lab " + n(e.ValueLabWidth) + " align " + n(e.Align)
        + (e.HasBevel ? " bevel" : "") + (e.HasCaption ? " cap" : "") + " slider " + n(e.SliderSize) + " knob "
        + n(e.KnobType) + " mixp " + n(e.MixP) + (e.BlockDragSend ? " nosend" : "");
}

// The ids of a table by a property's value, for the values a test names.
template <typename Property>
std::map<int, std::vector<int>> IdsBy(const std::vector<QvSVirPRGCont>& table, Property property)
{
    std::map<int, std::vector<int>> out;
    for (std::size_t id = 0; id < table.size(); ++id)
        if (const int v = property(table[id]); v != 0)
            out[v].push_back(int(id));
    return out;
}

// Whole entries of a table, by slot, that differ between two snapshots.
inline std::vector<std::string> EntryDifferences(const std::vector<std::string>& before,
                                                 const std::vector<std::string>& after)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i])
            out.push_back(std::to_string(i) + ": " + before[i] + " -> " + after[i]);
    return out;
}

inline std::vector<std::string> EntryTexts(const std::vector<QvSVirPRGCont>& table)
{
    std::vector<std::string> out;
    for (const QvSVirPRGCont& e : table)
        out.push_back(EntryText(e));
    return out;
}
