#pragma once

// The parameter messages that reached the keyboard, each written as
// "channel:page/111/112/113/114=value", whatever part of the address the
// sender left cached: a run of control changes is followed through the
// address controllers 110 to 114 and read at the value's low half (119).
#include <QByteArray>
#include <QList>

#include <array>
#include <string>
#include <vector>

namespace OrganParameterRuns {

inline std::vector<std::string> messages(const QList<QByteArray>& sent)
{
    std::vector<std::string> found;
    std::array<std::array<int, 10>, 16> address{};
    for (const QByteArray& m : sent) {
        if (m.size() != 3 || (quint8(m[0]) & 0xF0) != 0xB0) {
            found.push_back(m.toHex(' ').toStdString());
            continue;
        }
        const int channel = quint8(m[0]) & 0x0F;
        const int controller = quint8(m[1]);
        const int value = quint8(m[2]);
        auto& a = address[std::size_t(channel)];
        if (controller >= 110 && controller <= 119)
            a[std::size_t(controller - 110)] = value;
        if (controller != 119)
            continue;
        found.push_back(std::to_string(channel) + ":" + std::to_string(a[0]) + "/" + std::to_string(a[1]) + "/" +
                        std::to_string(a[2]) + "/" + std::to_string(a[3]) + "/" + std::to_string(a[4]) + "=" +
                        std::to_string(a[8] * 128 + a[9] - 8192));
    }
    return found;
}

inline std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " | ") + item;
    return text;
}

} // namespace OrganParameterRuns
