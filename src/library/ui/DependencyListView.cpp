/*
 * Draws fixed-column lists with shaded rows and makes them usable by keyboard and by ear. The
 * delegate paints each cell's shade, content and dotted edge, while the view reports clicks as
 * cellClicked and speaks the current row when it moves or its tick changes. DependencyListView
 * adds its column widths and turns Space into the same signal a click on the Send column gives, so
 * a host handles both in one place. Widths depend on the model's column count and are therefore
 * applied after a model is set.
 */
#include "library/ui/DependencyListView.h"

#include "app/Speech_Module.h"
#include "app/ui/SpokenFocus.h"
#include "library/DependencyList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include <optional>

void ShadedRowsDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call fills the option from the model first; the bold, centring and direction set
    // below would otherwise be overwritten by it.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(DependencyList::BoldRole).toBool())
        option->font.setBold(true);
    if (centred_.contains(index.column()))
        option->displayAlignment = Qt::AlignCenter;
    // The style lays the check indicator out at the leading edge.
    if (checkRight_ && option->features.testFlag(QStyleOptionViewItem::HasCheckIndicator))
        option->direction = Qt::RightToLeft;
}

void ShadedRowsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Row 0 takes EvenRow, row 1 OddRow. The fill has to come before the base paint, or it would
    // cover the text and the selection highlight.
    painter->fillRect(option.rect, QColor(index.row() % 2 == 0 ? EvenRow : OddRow));
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    QPen dotted(QColor(0xB4, 0xB4, 0xB4));
    dotted.setStyle(Qt::DotLine);
    painter->setPen(dotted);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

FixedColumnsView::FixedColumnsView(QWidget* parent) : QTableView(parent)
{
    rows_ = new ShadedRowsDelegate(this);
    setItemDelegate(rows_);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    // Tab goes on to the window's next control, the arrow keys move within
    // the list: a list that kept Tab for its cells would leave the buttons
    // after it out of reach of the keys.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The shades are light: the text stays dark under a dark desktop theme.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
}

void FixedColumnsView::SetColumnWidths(const QList<int>& widths)
{
    // Needs the model in place, as the column count comes from it. Five widths for a six-column
    // model let the sixth column stretch over the rest; six widths for six columns leave the last
    // one at its given width.
    horizontalHeader()->setStretchLastSection(model() && model()->columnCount() > widths.size());
    for (int c = 0; c < widths.size(); ++c)
        setColumnWidth(c, widths[c]);
}

int FixedColumnsView::SelectedRow() const
{
    // Before a model is set there is no selection to ask, which counts the same as nothing
    // selected.
    if (!model() || !selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

DependencyListView::DependencyListView(QWidget* parent, const QList<int>& widths)
    : FixedColumnsView(parent), widths_(widths)
{
    setObjectName(QStringLiteral("DepList"));
    Rows()->SetCentred({DependencyList::CurrentId, DependencyList::NewId, DependencyList::Status});
}

void FixedColumnsView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Speech follows only when the table has the focus and the row itself changes; a move to
    // another column of the same row stays silent.
    QTableView::currentChanged(current, previous);
    if (!hasFocus() || !current.isValid() || current.row() == previous.row())
        return;
    // The first row, taken as the keys come to the table, follows the
    // table's heading said as they came, rather than replacing it.
    const std::optional<QString> heading = previous.isValid() ? std::nullopt : Speech_Module::Waiting();
    const QString row = SpokenFocus::RowWords(*this);
    // A waiting heading is put in front of the row, parted by one space. With none waiting, or an
    // empty one, the row is said alone.
    Speech_Module::TalkAgain(heading && !heading->isEmpty() ? *heading + QLatin1Char(' ') + row : row);
}

void FixedColumnsView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    const int row = currentIndex().row();
    // The changed range may span many rows, so it is tested against the current one. The model has
    // to name CheckStateRole in its roles for a tick to be spoken.
    if (hasFocus() && row >= topLeft.row() && row <= bottomRight.row() && roles.contains(Qt::CheckStateRole))
        Speech_Module::TalkAgain(SpokenFocus::RowWords(*this));
}

void DependencyListView::setModel(QAbstractItemModel* model)
{
    FixedColumnsView::setModel(model);
    SetColumnWidths(widths_);
}

void DependencyListView::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (event->key() == Qt::Key_Space && plain && currentIndex().isValid()) {
        // Nothing is ticked here: the host's cellClicked handler does that, and the spoken answer
        // comes back through dataChanged. Space with Shift, Ctrl or Alt goes to the table's own
        // key handling.
        emit cellClicked(currentIndex().row(), DependencyList::Send);
        event->accept();
        return;
    }
    FixedColumnsView::keyPressEvent(event);
}

void DependencyListView::ShowList(DependencyList* list)
{
    if (model() != list)
        setModel(list);
}

// A container 379 high with the list's top at 60 gives 379 - 60 - 5 = 314. A container too short
// for top and margin gives 0 instead of a negative height.
void DependencyListView::FitHeight(int containerHeight) { resize(width(), qMax(0, containerHeight - y() - BottomMargin)); }
