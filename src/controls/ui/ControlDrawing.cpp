#include "controls/ui/ControlDrawing.h"

#include "controls/ControlInput.h"
#include "controls/ui/Pictures.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace ControlDrawing {

void DrawKnobFrame(QPainter& g, int x, int y, const QPixmap& strip, int frame, int frameHeight)
{
    g.drawPixmap(x, y, strip, KnobFramePitch * frame, 0, KnobFrameWidth, frameHeight);
}

QImage VerticalSliderBody(int zone, const QColor& colour, int thumbX, int thumbY)
{
    QImage body(19, zone, QImage::Format_ARGB32_Premultiplied);
    if (body.isNull())
        return body;
    body.fill(colour);
    QPainter t(&body);
    for (int y = 20; y <= zone - 20; ++y)
        t.drawPixmap(7, y, Pictures::slidVP_C());
    t.drawPixmap(7, 15, Pictures::slidVP_T());
    t.drawPixmap(7, zone - 20, Pictures::slidVP_B());
    t.drawPixmap(thumbX, thumbY, Pictures::slidVPX());
    return body;
}

QImage HorizontalSliderBody(int zone, const QColor& colour, int thumbX, int thumbY)
{
    QImage body(zone, 19, QImage::Format_ARGB32_Premultiplied);
    if (body.isNull())
        return body;
    body.fill(colour);
    QPainter t(&body);
    for (int x = 20; x <= zone - 20; ++x)
        t.drawPixmap(x, 7, Pictures::slidHP_C());
    t.drawPixmap(15, 7, Pictures::slidHP_L());
    t.drawPixmap(zone - 20, 7, Pictures::slidHP_R());
    t.drawPixmap(thumbX, thumbY, Pictures::slidHPX());
    return body;
}

int ThumbStartH(int value, int min, int max, float range, int held)
{
    return ControlInput::SliderOffset(value - min, max - min, range) - Pictures::slidHPX().width() / 2 + held;
}

int ThumbStartV(int value, int min, int max, float range, int held)
{
    return ControlInput::SliderOffset(max - value, max - min, range) - Pictures::slidVPX().height() / 2 + held;
}

void DrawSliderTicks(QPainter& g, int x, int knTop, int zone)
{
    const int n = int(double(knTop) + 20.5 + 3.0);
    const float gap = float(double(zone - 40) / 16.0);
    const auto at = [&](int i) { return int(double(n) + double(i) * double(gap)); };
    const QColor grey = QColor::fromRgb(0xE0E0E0);
    for (int i = 1; i <= 14; ++i)
        g.fillRect(x, at(i), 4, 1, grey);
    for (int i : {0, 4, 12, 15})
        g.fillRect(x, at(i), 7, 1, grey);
    g.fillRect(x, at(8), 7, 1, QColor::fromRgb(0xFFA74F));
}

void DrawLed(QPainter& g, int x, int y, bool on)
{
    g.drawPixmap(x, y, on ? Pictures::iLed_Round_White_ON() : Pictures::iLed_Round_White_OFF());
}

void DrawDotScale(QPainter& g, int knLeft, int knTop, int zone)
{
    // Each position is the one before plus the spacing, summed in single
    // precision; the pixel is the sum with its fraction dropped.
    const float spacing = float(zone - 35) / 9.0f;
    float y[9];
    y[0] = float(knTop) + 20.5f;
    y[1] = y[0] + spacing + 1.0f;
    y[2] = y[1] + spacing;
    y[3] = y[2] + spacing;
    y[4] = y[3] + spacing + 1.0f;
    y[5] = y[4] + spacing + 1.0f;
    y[6] = y[5] + spacing;
    y[7] = y[6] + spacing;
    y[8] = y[7] + spacing + 1.0f;
    const int small[] = {1, 2, 3, 5, 6, 7};
    const int large[] = {0, 4, 8};
    g.save();
    for (int i : small)
        g.fillRect(knLeft + 22, int(y[i]), 3, 3, QColor::fromRgb(0x6C6C6C));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(0xBFBFBF));
    for (int i : large)
        g.drawEllipse(knLeft + 21, int(y[i]), 5, 5);
    for (int i : small)
        g.drawEllipse(knLeft + 22, int(y[i]), 3, 3);
    g.restore();
}

void DrawLedLadder(QPainter& g, int knLeft, int knTop, int value)
{
    g.drawPixmap(knLeft + 24, knTop, Pictures::led_indicator());
    const int lit = int(double(value) / 12.0);
    for (int i = 0; i <= lit; ++i)
        g.drawPixmap(knLeft + 25, knTop + 116 - 11 * i, Pictures::led_indic_on());
}

QImage ShadowBand(int w, int h, int grey, int steps, int increment)
{
    QImage shadow(w, h, QImage::Format_ARGB32);
    if (shadow.isNull())
        return shadow;
    auto band = [&](int row, int level) {
        if (row < 0 || row >= h)
            return;
        const QRgb pixel = qRgba(0, 0, 0, 255 - std::clamp(level, 0, 255));
        for (int x = 0; x < w; ++x)
            shadow.setPixel(x, row, pixel);
    };
    for (int row = 0; row < h; ++row)
        band(row, grey);
    int level = grey;
    for (int i = 0; i <= steps; ++i) {
        level = std::min(255, level + increment);
        band(h - steps + i, level);
        band(h - steps + i + 1, level);
    }
    return shadow;
}

} // namespace ControlDrawing
