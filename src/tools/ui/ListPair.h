#pragma once

#include "tools/BufferListing.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QListWidget;
class QScrollBar;
class QWidget;

// The list pair of the buffer list windows: two lists, one row per byte,
// that show the last two buffers listed, alternately filled, and a scroll
// bar that walks both lists' selection together. A window has one pair, the
// master window three.
class ListPair : public QObject {
public:
    ListPair(QWidget& parent, std::array<QPoint, 2> lists, QSize listSize, QRect scrollBar);

    std::array<QListWidget*, 2> ListB{};
    QScrollBar* ScrollBar1 = nullptr;

    // Keeps the buffer in place of the older of the two and lists it in that
    // buffer's list.
    void List(const QByteArray& buffer);
    // The change marks, between the two kept buffers: the first differing
    // row selected in both lists (its index returned), or each differing row
    // selected in turn, the last staying selected (returned as " 3 7").
    std::optional<int> MarkFirst();
    QString MarkEvery(qsizetype limit = BufferListing::Unbounded);
    // Selects the row in both lists; a list that has no such row is left
    // without a selection.
    void Select(int row);
    // Lists the low bytes of the values, shows the window in front, and puts
    // the first differing index in its title (empty when none differs).
    void ShowBT(QWidget& window, const std::vector<int>& values);

    const BufferPair& Buffers() const { return buffers_; }

    // A list as the pairs' lists are made: one column, no heading, single
    // selection, a vertical scroll bar when the rows need one.
    static QListWidget* MakeList(QWidget& parent, QRect place);
    // The list shows the buffer, one row per byte.
    static void Fill(QListWidget& list, const QByteArray& buffer);

    // The scroll bar's range is fixed as the user takes it: the rows of the
    // first list. Returns false: the scroll bar goes on with the click.
    bool ScrollBar1_MouseDown(int x, int y);
    void ScrollBar1_ValueChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BufferPair buffers_;
};
