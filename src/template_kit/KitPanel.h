#pragma once

#include "template_kit/KitControl.h"

#include <algorithm>
#include <span>
#include <vector>

// The placed controls of the template kit's design surface, as the surface
// holds them: every control ever placed (ParK, element n is control n) and how
// many of them count (CntCount). Controls are never removed, only left past
// the count, so a number below CntCount always names one. Saving writes
// controls 0 to CntCount - 1; a load replaces as many as the file holds.
struct KitPanel {
    std::vector<KitControl> ParK = std::vector<KitControl>(1);
    int CntCount = 1;

    std::span<const KitControl> placed() const
    {
        return std::span<const KitControl>(ParK).first(std::size_t(std::clamp(CntCount, 0, int(ParK.size()))));
    }
    bool operator==(const KitPanel&) const = default;
};
