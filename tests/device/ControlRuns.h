#pragma once

// Control-change runs written as "ch:controller=value", so a failing
// comparison shows which controller went missing, changed or came extra.
#include <QByteArray>
#include <QList>

#include <array>
#include <string>
#include <vector>

namespace ControlRuns {

using Controls = std::vector<std::string>;

inline std::string cc(int channel, int controller, int value)
{
    return std::to_string(channel) + ":" + std::to_string(controller) + "=" + std::to_string(value);
}

// The wire form of a signed parameter value: value + 8192 in two 7-bit halves.
inline int high(int value) { return (value + 8192) / 128; }
inline int low(int value) { return (value + 8192) % 128; }

// A parameter message with its whole address.
inline Controls full(int ch, int page, int c111, int c112, int c113, int c114, int value)
{
    return {cc(ch, 110, page), cc(ch, 111, c111), cc(ch, 112, c112), cc(ch, 113, c113),
            cc(ch, 114, c114), cc(ch, 118, high(value)), cc(ch, 119, low(value))};
}

// Parameter number and value only: the rest of the address is cached.
inline Controls tail(int ch, int c114, int value)
{
    return {cc(ch, 114, c114), cc(ch, 118, high(value)), cc(ch, 119, low(value))};
}

inline Controls operator+(Controls a, const Controls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Controls asControls(const QList<QByteArray>& messages)
{
    Controls run;
    for (const QByteArray& m : messages) {
        if (m.size() != 3 || (quint8(m[0]) & 0xF0) != 0xB0) {
            run.push_back("not a control change: " + m.toHex(' ').toStdString());
            continue;
        }
        run.push_back(cc(quint8(m[0]) & 0x0F, quint8(m[1]), quint8(m[2])));
    }
    return run;
}

// The values of the parameter messages on channel 0 addressed to page,
// c111, c112, c113 and c114, in order, read as the keyboard reads them: an
// address byte a message leaves out is the one last sent.
inline std::vector<int> valuesSentTo(const QList<QByteArray>& messages, int page, int c111, int c112, int c113,
                                     int c114)
{
    std::vector<int> values;
    int address[5] = {-1, -1, -1, -1, -1};
    int high = 0;
    for (const QByteArray& m : messages) {
        if (m.size() != 3 || quint8(m[0]) != 0xB0)
            continue;
        const int controller = m[1];
        if (controller >= 110 && controller <= 114)
            address[controller - 110] = m[2];
        else if (controller == 118)
            high = m[2];
        else if (controller == 119 && address[0] == page && address[1] == c111 && address[2] == c112
                 && address[3] == c113 && address[4] == c114)
            values.push_back(high * 128 + m[2] - 8192);
    }
    return values;
}

// Every parameter message of a run as the keyboard reads it, on any channel:
// the address bytes a message leaves out are those sent last on its channel.
struct Parameter {
    int channel, page, c111, c112, c113, c114, value;
    bool operator==(const Parameter&) const = default;
};

inline std::vector<Parameter> parameters(const QList<QByteArray>& messages)
{
    std::vector<Parameter> found;
    std::array<std::array<int, 10>, 16> address{};
    for (const QByteArray& m : messages) {
        if (m.size() != 3 || (quint8(m[0]) & 0xF0) != 0xB0)
            continue;
        auto& a = address[std::size_t(quint8(m[0]) & 0x0F)];
        const int controller = m[1];
        if (controller >= 110 && controller <= 114)
            a[std::size_t(controller - 110)] = m[2];
        else if (controller == 118)
            a[5] = m[2];
        else if (controller == 119)
            found.push_back({quint8(m[0]) & 0x0F, a[0], a[1], a[2], a[3], a[4], a[5] * 128 + m[2] - 8192});
    }
    return found;
}

} // namespace ControlRuns
