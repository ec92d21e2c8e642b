#pragma once

// Drags an end of a key-zone editor's row with the pointer, as a user does.
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/KeyZoneLayout.h"

#include <QByteArray>
#include <QList>
#include <QTest>

#include <map>
#include <ostream>

// The x in the editor of a key: the first column of its zone on the band.
inline int KeyZoneX(const KeyZoneClass& editor, int key)
{
    return editor.PP + KeyZoneLayout::OctaveWidth * (key / 12) + KeyZoneLayout::ZoneFirst[key % 12];
}

// Takes the low or high end of a row by its handle, moves it over each of
// the keys in turn and drops it on the last.
inline void DragZoneEnd(KeyZoneClass& editor, int row, bool high, const QList<int>& keys)
{
    const auto at = std::size_t(row);
    const int y = KeyZoneClass::RowsTop + KeyZoneClass::RowPitch * row + 8;
    const int handle = editor.PP + KeyZoneClass::GetPos(high ? editor.ValueR[at] : editor.ValueL[at]) + 2;
    QTest::mousePress(&editor, Qt::LeftButton, {}, QPoint(handle, y));
    for (int key : keys)
        QTest::mouseMove(&editor, QPoint(KeyZoneX(editor, key), y));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, QPoint(KeyZoneX(editor, keys.last()), y));
}

namespace key_zone_drag {

// One layer parameter message as the keyboard reads it off the controller
// stream: page (110), layer (111), segment (112), instance (113), parameter
// (114) and the value of 118 and 119, held 8192 above its signed value. A
// message that leaves out address controllers keeps the ones sent before.
struct Message {
    int page, layer, segment, instance, parameter, value;
    bool operator==(const Message&) const = default;
};
inline void PrintTo(const Message& m, std::ostream* os)
{
    *os << "{page " << m.page << ", layer " << m.layer << ", " << m.segment << "/" << m.instance << "/"
        << m.parameter << " = " << m.value << "}";
}

inline QList<Message> parameterMessages(const QList<QByteArray>& sent, int channel)
{
    QList<Message> found;
    std::map<int, int> at;
    for (const QByteArray& m : sent) {
        if (m.size() != 3 || quint8(m[0]) != (0xB0 | channel))
            continue;
        at[quint8(m[1])] = quint8(m[2]);
        if (quint8(m[1]) == 119)
            found << Message{at[110], at[111], at[112], at[113], at[114], at[118] * 128 + at[119] - 8192};
    }
    return found;
}

// The key-zone end messages: layer parameter 106 (low) or 107 (high) at
// segment 1, instance 0, parameter 3 or 4.
inline Message ZoneEndMessage(int layer, bool high, int key) { return {2, layer, 1, 0, high ? 4 : 3, key}; }

} // namespace key_zone_drag
