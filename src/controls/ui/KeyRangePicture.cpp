#include "controls/ui/KeyRangePicture.h"

#include "controls/ui/KeyStripLayout.h"
#include "controls/ui/Pictures.h"

#include <QPainter>

#include <algorithm>

namespace KeyRangePicture {

namespace {
bool isKey(int key) { return key >= 0 && key <= 127; }
// Keys come from device data; one outside the keyboard is held at its end so
// the table is never read out of bounds.
int clampKey(int key) { return std::clamp(key, 0, 127); }
} // namespace

int Left(int key) { return KeyStripLayout::Left(clampKey(key)); }

int End(int key) { return KeyStripLayout::End(clampKey(key)); }

std::pair<int, int> LitColumns(int low, int high)
{
    // A key outside the keyboard has no place on it, so such a range lights
    // nothing.
    if (!isKey(low) || !isKey(high) || low > high)
        return {0, 0};
    const int x0 = Left(low);
    const int x1 = End(high);
    if (x1 - x0 <= 0)
        return {0, 0};
    return {x0, x1};
}

QImage Make(int keyL, int keyR)
{
    QImage keys(Width, Height, QImage::Format_ARGB32_Premultiplied);
    keys.fill(Qt::transparent);
    QPainter p(&keys);
    p.drawPixmap(0, 0, Pictures::uOct127drk());
    const auto [x0, x1] = LitColumns(keyL, keyR);
    if (x1 > x0) {
        QImage lit(x1 - x0, Height, QImage::Format_ARGB32_Premultiplied);
        lit.fill(Qt::transparent);
        {
            QPainter q(&lit);
            q.drawPixmap(-x0, 0, Pictures::uOct127());
        }
        p.drawImage(x0, 0, lit);
    }
    return keys;
}

} // namespace KeyRangePicture
