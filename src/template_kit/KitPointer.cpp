/*
 * Divides the value span by the track's usable pixels: 0 to 100 over 143 pixels gives 1.0.
 */
#include "template_kit/KitPointer.h"

namespace KitPointer {

std::optional<float> SliderScale(int min, int max, int zone)
{
    if (zone <= TrackEnds)
        return std::nullopt;
    return float(double(max) - min) / float(zone - TrackEnds);
}

} // namespace KitPointer
