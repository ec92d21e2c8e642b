#include "library/ui/DependencyListView.h"

#include "library/DependencyList.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <array>

namespace {

constexpr std::array<int, DependencyList::ColumnCount> ColumnWidths{50, 60, 50, 50, 200, 100};

class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The columns are parted by thin dotted lines; the rows by their shades.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QPen(QColor(0xB4, 0xB4, 0xB4), 1, Qt::DotLine));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = index.row() % 2 == 0 ? DependencyListView::EvenRow : QColor(Qt::white);
        if (index.data(DependencyList::BoldRole).toBool())
            option->font.setBold(true);
        switch (index.column()) {
        case DependencyList::CurrentId:
        case DependencyList::NewId:
        case DependencyList::Status: option->displayAlignment = Qt::AlignCenter; break;
        default: break;
        }
    }
};

} // namespace

DependencyListView::DependencyListView(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("DepList"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(false);
    setStyleSheet(QStringLiteral("QTableView { background: white; color: black; }"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new RowDelegate(this));
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
}

void DependencyListView::ShowList(DependencyList* list)
{
    if (model() != list)
        setModel(list);
    for (int c = 0; c < DependencyList::ColumnCount; ++c)
        setColumnWidth(c, ColumnWidths[std::size_t(c)]);
}

int DependencyListView::SelectedRow() const
{
    if (!model() || !selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}
