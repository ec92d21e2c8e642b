/*
 * Sizes the key-zones window, supplies its rows and stores dragged zone ends through the layer
 * table's entries.
 */
#include "program/KeyZonesView.h"

#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"

#include <algorithm>

namespace KeyZonesView {

namespace {
// The key editor's frame around the rows: the keyboard band above them,
// the button row below.
constexpr int RowPitch = 17;
constexpr int EditorFrame = 42;
constexpr int EditorWidth = 596;
constexpr int EditorLeft = 35;
} // namespace

Layout LayoutFor(int rows)
{
    // Three rows give 17 * 3 + 42 = 93, so the window is 631 by 139 and the button's top 107.
    const int editorHeight = RowPitch * rows + EditorFrame;
    return {QSize(EditorLeft + EditorWidth, editorHeight + 46), editorHeight + 14};
}

QList<std::pair<int, int>> Rows()
{
    QList<std::pair<int, int>> rows = CommonPageView::StripKeyZones();
    if (rows.isEmpty())
        rows.append({0, 0});
    return rows;
}

int DragEnd(int channel, int layer, int id, int key, int shown)
{
    if ((id != LowKeyId && id != HighKeyId) || std::size_t(id) >= New_ProgramModule::QVSLAY.size())
        return key;
    QvSVirPRGCont& entry = New_ProgramModule::QVSLAY[std::size_t(id)];
    // Clamping comes before the comparison, so a drag held beyond the limit equals `shown` and
    // stores nothing again.
    key = std::clamp(key, entry.Min, entry.Max);
    if (key != shown)
        entry.PutValue(channel, layer, key);
    return key;
}

} // namespace KeyZonesView
