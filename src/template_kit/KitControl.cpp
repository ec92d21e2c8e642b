#include "template_kit/KitControl.h"

#include "app/MacModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

KitValue KitValue::FromText(const QByteArray& text)
{
    KitValue value;
    value.text_ = text;
    return value;
}

int KitValue::toInt() const { return MacModule::LeadingNumber(QString::fromLatin1(text_)); }

bool KitBinding::sendable() const
{
    const int id = PInx.toInt();
    const int layer = PLayer.toInt();
    return active() && id >= 0 && id <= LastLayerParameterId && layer >= 0 && layer <= LastKitLayer;
}

int KitControl::rowsInUse() const { return std::clamp(PCount.toInt(), 0, int(rows.size())); }

std::vector<KitSend> KitControl::sends(int value) const
{
    std::vector<KitSend> out;
    const double low = Min.toInt();
    const double span = double(Max.toInt()) - low;
    if (span == 0)
        return out;
    for (int j = 0; j < rowsInUse(); ++j) {
        const KitBinding& row = rows[std::size_t(j)];
        if (!row.sendable())
            continue;
        const double from = row.PMin.toInt();
        // The product before the division, so the control's ends send the
        // binding's ends exactly: a knob of 0 to 100 bound to 0 to 127 sends
        // 63 at 50 and 127 at 100 (a ratio taken first, rounded below 1.27,
        // would top out at 126). Exact for every product below 2^53.
        const double sent = from + std::trunc((double(row.PMax.toInt()) - from) * (double(value) - low) / span);
        constexpr double lowest = std::numeric_limits<int>::min();
        constexpr double highest = std::numeric_limits<int>::max();
        out.push_back({row.PInx.toInt(), row.PLayer.toInt(), int(std::clamp(sent, lowest, highest))});
    }
    return out;
}

void CarryControlSettings(const KitControl& source, KitControl& target)
{
    target.Caption = source.Caption;
    target.Min = source.Min;
    target.Max = source.Max;
    target.CntType = source.CntType;
    target.PCount = source.PCount;
    const int rows = source.rowsInUse();
    std::copy(source.rows.begin(), source.rows.begin() + rows, target.rows.begin());
}
