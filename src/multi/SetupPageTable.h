#pragma once

#include <QRect>

#include <array>
#include <optional>

// The pages of the multi editor, named by the number of their page button.
// Container pages sit in the editor below (or instead of) the zone panel;
// the others are windows of their own.
namespace SetupPageTable {

enum Page {
    Common = 0,
    Wheels = 1,
    Sliders = 2,
    Switches = 3,
    PedalSW = 4,
    PedalCC = 5,
    Arp = 6,
    Riff = 7,
    MultiFX = 8,
    MasterFX = 9,
    EQComp = 10,
    Keys = 20,
    Pressure = 21,
};

struct ContainerPage {
    int page;
    // The container's class name, which is also its object name.
    const char* className;
    // Where the container stands while it is the page shown.
    QRect place;
    // The page fills the editor's height and takes the zone panel's place.
    bool full;
};

// In the order a new page hides the others: common, wheels, pressure,
// sliders, switches, switch pedal, continuous pedal, then riff and keys
// (after the multi effects window is closed).
inline constexpr std::array<ContainerPage, 9> Containers{{
    {Common, "SetupCommonCon", QRect(110, 250, 786, 400), false},
    {Wheels, "Multi_WheelCon", QRect(110, 250, 860, 420), false},
    {Pressure, "Multi_PressureCon", QRect(110, 250, 860, 420), false},
    {Sliders, "Multi_SlidersCon", QRect(110, 55, 860, 670), true},
    {Switches, "Multi_SwitchesCon", QRect(110, 55, 860, 670), true},
    {PedalSW, "Multi_PedalSWCon", QRect(110, 250, 860, 420), false},
    {PedalCC, "Multi_PedalCCCon", QRect(110, 250, 860, 420), false},
    {Riff, "SetupRiffCon", QRect(110, 250, 786, 420), false},
    {Keys, "Multi_KeysCon", QRect(110, 55, 860, 670), true},
}};

inline std::optional<ContainerPage> Container(int page)
{
    for (const ContainerPage& c : Containers)
        if (c.page == page)
            return c;
    return std::nullopt;
}

// The zone panel is hidden while these pages show.
inline bool HidesZonePanel(int page) { return page == Sliders || page == Switches || page == Keys; }

} // namespace SetupPageTable
