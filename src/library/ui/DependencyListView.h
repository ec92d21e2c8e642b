#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

class DependencyList;

// The lists of the arrangement windows and of the destination chooser share
// one look: rows shaded alternately (even rows #F1F6FE, odd rows white, the
// selection highlight drawn over them), thin dotted lines between the
// columns and none between the rows, bold where the model asks for it.
class ShadedRowsDelegate : public QStyledItemDelegate {
public:
    static constexpr QRgb EvenRow = 0xF1F6FE;
    static constexpr QRgb OddRow = 0xFFFFFF;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Puts a row-0 check box at the cell's right edge instead of its left.
    void SetCheckRight(bool right) { checkRight_ = right; }
    bool CheckRight() const { return checkRight_; }
    // Columns whose text is centred.
    void SetCentred(const QList<int>& columns) { centred_ = columns; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    bool checkRight_ = false;
    QList<int> centred_;
};

// A list of fixed columns that a click on a heading never sorts or selects:
// rows keep the order their model gives, which the arrangement and the
// chooser read numbers by. Tab leaves it for the next control. Row height 20, the vertical scroll bar only when
// needed, never a horizontal one, black text on white whatever the desktop's
// colours, one row selected at a time, nothing edited in place. A click
// reports its cell; what it does is the host's.
class FixedColumnsView : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;

    explicit FixedColumnsView(QWidget* parent);

    // The widths of the columns from the first; a column not given takes
    // the rest of the width.
    void SetColumnWidths(const QList<int>& widths);
    ShadedRowsDelegate* Rows() const { return rows_; }
    // The selected row; -1 when none is.
    int SelectedRow() const;

signals:
    void cellClicked(int row, int column);

protected:
    // Someone working by ear hears each row the arrows reach, whole, and a
    // row's send tick as Space changes it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

private:
    ShadedRowsDelegate* rows_ = nullptr;
};

// The dependency list of an arrangement window ("DepList"): six columns,
// 50, 60, 50, 50, 200 and 100 wide unless the host gives its own widths,
// "Curr ID", "New ID" and "Data - Reload" centred, the send tick at the right
// of its column once an arrangement from the keyboard was shown. It stands
// 5 pixels above its container's bottom edge.
class DependencyListView : public FixedColumnsView {
    Q_OBJECT
public:
    static constexpr int BottomMargin = 5;

    explicit DependencyListView(QWidget* parent, const QList<int>& widths = {50, 60, 50, 50, 200, 100});

    // Height from the container's: container height - top - 5.
    void FitHeight(int containerHeight);
    // Shows a list (none: an empty grid), the columns at their widths.
    void ShowList(DependencyList* list);

    void setModel(QAbstractItemModel* model) override;

protected:
    // Space on a row does what a click on its send tick does: the tick is
    // in reach of the keys.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<int> widths_;
};
