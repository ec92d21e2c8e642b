#pragma once

#include <QTableView>

class DependencyList;

// The grid ("DepList") in which an arrangement window shows its
// arrangement's dependency list: the six headings at their widths, a
// heading press that never sorts, 20-pixel rows shaded alternately &hF1F6FE
// and white under the selection, dotted lines between the columns and none
// between the rows, program names bold, the number and status
// columns centred, one row selected at a time, nothing edited in place. A
// click reports its cell; what it does is the host's.
class DependencyListView : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    static inline const QColor EvenRow{0xF1, 0xF6, 0xFE};

    explicit DependencyListView(QWidget* parent);

    // Shows a list (none: an empty grid), the columns at their widths.
    void ShowList(DependencyList* list);
    // The selected row; -1 when none is.
    int SelectedRow() const;

signals:
    void cellClicked(int row, int column);
};
