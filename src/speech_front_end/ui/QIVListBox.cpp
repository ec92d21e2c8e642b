#include "speech_front_end/ui/QIVListBox.h"

#include <QItemSelectionModel>

QIVListBox::QIVListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int QIVListBox::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString QIVListBox::SelectedText() const
{
    const QListWidgetItem* selected = item(SelectedRow());
    return selected ? selected->text() : QString();
}

void QIVListBox::SelectRow(int row)
{
    if (row >= 0 && row < count())
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    else
        clearSelection();
}
