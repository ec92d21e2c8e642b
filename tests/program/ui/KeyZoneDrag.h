#pragma once

// Drags an end of a key-zone editor's row with the pointer, as a user does.
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/KeyZoneLayout.h"

#include <QList>
#include <QTest>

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
