#pragma once

#include <QPixmap>

#include <array>
#include <cstddef>
#include <memory>

// The pictures the drawn controls share, made once at start-up: six LED sets
// (entry 0 off, 1 on, 2 held down) and the value-label background. Controls
// draw these instead of holding pictures of their own.
namespace Visual_Par_Module {

// A fixed array of pictures made on first touch: a picture may not exist
// before the application object, and these are namespace-level.
template <std::size_t N> class PictureArray {
public:
    QPixmap& operator[](std::size_t i) { return data()[i]; }
    const QPixmap& operator[](std::size_t i) const { return data()[i]; }
    static constexpr std::size_t size() { return N; }
    PictureArray& operator=(const std::array<QPixmap, N>& pictures)
    {
        data() = pictures;
        return *this;
    }

private:
    std::array<QPixmap, N>& data() const
    {
        if (!data_)
            data_ = std::make_unique<std::array<QPixmap, N>>();
        return *data_;
    }
    mutable std::unique_ptr<std::array<QPixmap, N>> data_;
};

inline PictureArray<3> LedRd;
inline PictureArray<3> LedYe;
inline PictureArray<3> LedGr;
inline PictureArray<3> LedPi;
// The second red and yellow sets: layer mute and solo.
inline PictureArray<3> LedRdm;
inline PictureArray<3> LedYem;
// Value-label backgrounds; only entry 0 (60 x 14) is made.
inline PictureArray<11> ContrLabSurf;

// Loads the LEDs and makes value-label background 0. Called once at start-up.
void LoadAllControlSupport();
void LoadLEDs();
// Number 0 makes ContrLabSurf entry 0; any other number makes nothing.
void LoadValueBack(int number);
// The small bevel drawn behind the value texts of the zone controls: a grey
// ramp between a dark top-left and a light bottom-right edge, its four corner
// pixels transparent.
QPixmap DrawBevelGlobal(int width, int height);

} // namespace Visual_Par_Module
