// The piano window's own pictures: the keys of the drawn keyboard and the
// slot and thumb of its two wheels.
#include "controls/ui/Pictures.h"
#include "controls/ui/Pictures_Draw.h"
#include "performance/PianoKeyboard.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace PicturesDraw {

namespace {

QRgb pianoBlend(QRgb top, QRgb bottom, double t)
{
    const auto mix = [t](int a, int b) { return std::clamp(int(a + (b - a) * t + 0.5), 0, 255); };
    return qRgb(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)), mix(qBlue(top), qBlue(bottom)));
}

// Whether a column of the octave (0 to 125) lies under a black key.
bool pianoUnderBlack(int xo)
{
    for (int p = 0; p < PianoKeyboard::KeysPerOctave; ++p)
        if (PianoKeyboard::IsBlack(p) && xo >= PianoKeyboard::LeftInOctave[std::size_t(p)] &&
            xo < PianoKeyboard::LeftInOctave[std::size_t(p)] + PianoKeyboard::BlackWidth)
            return true;
    return false;
}

} // namespace

QPixmap PianoKey(int pitchClass, bool down, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (PianoKeyboard::IsBlack(pitchClass)) {
        // Ebony with a lighter front lip; held down it turns blue and the lip
        // shortens, as a key pressed into the keybed.
        const QRgb top = down ? qRgb(58, 98, 158) : qRgb(52, 52, 58);
        const QRgb bottom = down ? qRgb(30, 56, 100) : qRgb(22, 22, 26);
        const int lip = down ? 3 : 6;
        for (int y = 0; y < height; ++y) {
            const QRgb face = y >= height - lip ? pianoBlend(top, qRgb(90, 90, 98), 0.5)
                                                : pianoBlend(top, bottom, double(y) / height);
            for (int x = 0; x < width; ++x) {
                const bool rim = x == 0 || x == width - 1 || y == height - 1;
                const bool side = x == 1 || x == width - 2;
                image.setPixel(x, y, rim ? qRgb(6, 6, 8) : side ? pianoBlend(face, qRgb(0, 0, 0), 0.35) : face);
            }
        }
        return QPixmap::fromImage(image);
    }
    // Ivory, darker toward the front, a grey seam on the left; held down it
    // turns pale blue. The parts where the neighbouring black keys lie are
    // pure white, which the canvas leaves undrawn; the face itself never is.
    const int left = PianoKeyboard::LeftInOctave[std::size_t(pitchClass)];
    const QRgb top = down ? qRgb(200, 220, 242) : qRgb(246, 245, 240);
    const QRgb bottom = down ? qRgb(160, 190, 226) : qRgb(222, 220, 212);
    const int lip = down ? 2 : 5;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QRgb c;
            if (y < PianoKeyboard::BlackRows && pianoUnderBlack(left + x))
                c = qRgb(255, 255, 255);
            else if (x == 0)
                c = qRgb(128, 128, 124);
            else if (y >= height - 1)
                c = qRgb(96, 96, 92);
            else if (y >= height - lip)
                c = pianoBlend(bottom, qRgb(150, 150, 144), 0.6);
            else
                c = pianoBlend(top, bottom, double(y) / height);
            if (x == width - 1 && c != qRgb(255, 255, 255))
                c = pianoBlend(c, qRgb(170, 170, 164), 0.5);
            image.setPixel(x, y, c);
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap WheelSlot(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A dark frame round a blue groove, lighter down its middle like a
    // rounded wheel catching the light.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double across = std::abs(x - (width - 1) / 2.0) / (width / 2.0);
            QRgb c = pianoBlend(qRgb(40, 96, 160), qRgb(8, 26, 48), across);
            if (x == 0 || y == 0)
                c = qRgb(4, 8, 12);
            else if (x == width - 1 || y == height - 1)
                c = qRgb(60, 80, 100);
            else if (x == 1 || x == width - 2 || y == 1 || y == height - 2)
                c = qRgb(10, 20, 32);
            image.setPixel(x, y, c);
        }
    }
    QPainter p(&image);
    // Ribs across the wheel every 6 rows.
    p.setPen(QColor(16, 44, 78));
    for (int y = 5; y < height - 3; y += 6)
        p.drawLine(3, y, width - 4, y);
    return QPixmap::fromImage(image);
}

QPixmap WheelThumb(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const QRgb face = pianoBlend(qRgb(150, 214, 250), qRgb(40, 130, 200), double(y) / height);
        for (int x = 0; x < width; ++x) {
            QRgb c = face;
            if (x == 0 || y == 0)
                c = qRgb(210, 240, 255);
            else if (x == width - 1 || y == height - 1)
                c = qRgb(14, 50, 90);
            image.setPixel(x, y, c);
        }
    }
    QPainter p(&image);
    // Grip lines, the middle one marking the value.
    p.setPen(QColor(14, 50, 90));
    for (int y = height / 2 - 4; y <= height / 2 + 4; y += 4)
        p.drawLine(2, y, width - 3, y);
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw

namespace Pictures {

namespace {

// Up and down pictures of one pitch class, made once.
const QPixmap& pianoKeyPicture(int pitchClass, bool down)
{
    static const auto pictures = [] {
        std::array<std::array<QPixmap, 2>, PianoKeyboard::KeysPerOctave> made;
        for (int p = 0; p < PianoKeyboard::KeysPerOctave; ++p) {
            const bool black = PianoKeyboard::IsBlack(p);
            const int w = black ? PianoKeyboard::BlackWidth : PianoKeyboard::WhiteWidth;
            const int h = black ? PianoKeyboard::BlackRows : PianoKeyboard::KeyRows;
            for (int d = 0; d < 2; ++d)
                made[std::size_t(p)][std::size_t(d)] = PicturesDraw::PianoKey(p, d == 1, w, h);
        }
        return made;
    }();
    return pictures[std::size_t(pitchClass)][down ? 1 : 0];
}

} // namespace

const QPixmap& key_Cu() { return pianoKeyPicture(0, false); }
const QPixmap& key_Cd() { return pianoKeyPicture(0, true); }
const QPixmap& key_Du() { return pianoKeyPicture(2, false); }
const QPixmap& key_Dd() { return pianoKeyPicture(2, true); }
const QPixmap& key_Eu() { return pianoKeyPicture(4, false); }
const QPixmap& key_Ed() { return pianoKeyPicture(4, true); }
const QPixmap& key_Fu() { return pianoKeyPicture(5, false); }
const QPixmap& key_Fd() { return pianoKeyPicture(5, true); }
const QPixmap& key_Gu() { return pianoKeyPicture(7, false); }
const QPixmap& key_Gd() { return pianoKeyPicture(7, true); }
const QPixmap& key_Au() { return pianoKeyPicture(9, false); }
const QPixmap& key_Ad() { return pianoKeyPicture(9, true); }
const QPixmap& key_Bu() { return pianoKeyPicture(11, false); }
const QPixmap& key_Bd() { return pianoKeyPicture(11, true); }
// The five black keys share one pair.
const QPixmap& key_Su() { return pianoKeyPicture(1, false); }
const QPixmap& key_Sd() { return pianoKeyPicture(1, true); }

const QPixmap& SliderVBlue()
{
    static const QPixmap picture = PicturesDraw::WheelSlot(18, 90);
    return picture;
}
const QPixmap& ThumbBlue()
{
    static const QPixmap picture = PicturesDraw::WheelThumb(10, 16);
    return picture;
}

} // namespace Pictures
