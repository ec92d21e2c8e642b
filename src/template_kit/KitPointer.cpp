#include "template_kit/KitPointer.h"

#include <algorithm>
#include <cmath>

namespace KitPointer {

std::optional<float> SliderScale(int min, int max, int zone)
{
    if (zone <= TrackEnds)
        return std::nullopt;
    return float(double(max) - min) / float(zone - TrackEnds);
}

namespace {
// The pixels past the track's end cap, counted whole towards zero.
double kitTrackPixels(int d) { return std::trunc(double(d) - 20.5); }
} // namespace

int HorizontalTrackValue(int min, float scale, int d)
{
    return int(min + std::floor(kitTrackPixels(d) * double(scale)));
}

int VerticalTrackValue(int max, float scale, int d)
{
    return int(max - std::floor(kitTrackPixels(d) * double(scale)));
}

std::optional<float> KnobAngle(int width, int x, int y)
{
    const int c = width / 2;
    const int dx = x - c;
    const int dy = y - c;
    if (dx == 0 && dy == 0)
        return std::nullopt;
    if (dy == 0)
        return dx > 0 ? 270.0f : 90.0f;
    if (dx == 0)
        return dy < 0 ? 180.0f : 0.0f;
    const float atan = float(std::atan(double(dx) / double(dy)) * 57.295828);
    if (dy < 0)
        return 180.0f - atan;
    return dx > 0 ? 360.0f - atan : -atan;
}

std::optional<int> KnobOffset(int width, int range, int x, int y)
{
    const std::optional<float> angle = KnobAngle(width, x, y);
    if (!angle)
        return std::nullopt;
    const float k = std::clamp(*angle - float(KnobDeadZone), 0.0f, float(KnobSweep));
    const float q = float(range) / float(KnobSweep);
    return int(std::trunc(double(q) * double(k)));
}

bool KnobJumpsAcross(int shown, int g, int min, int max)
{
    const double half = (double(max) + min) / 2;
    return (shown == max && g < half) || (shown == min && g > half);
}

int VerticalKnobPixelsPerStep(int max)
{
    if (max < 15)
        return 15;
    return max < 60 ? 2 : 1;
}

int VerticalKnobValue(int from, int max, int fromX, int fromY, int x, int y)
{
    const int w = VerticalKnobPixelsPerStep(max);
    return from - (y - fromY) / w + (x - fromX) / w;
}

int KnobFrame(int value, int min, int max)
{
    const float range = float(max - min);
    if (range == 0)
        return 0;
    const float a = float(KnobSweep) - (range - float(value - min)) * (float(KnobSweep) / range);
    const int frame = int(std::trunc(a / 5.3f));
    if (frame < 0)
        return 0;
    return frame > 53 ? 54 : frame;
}

} // namespace KitPointer
