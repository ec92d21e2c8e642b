#include "speech_front_end/ui/QIVListBox.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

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

void QIVListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = SelectedRow();
    QListWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (before >= 0 && SelectedRow() == before)
            Event_Stayed();
        break;
    default:
        break;
    }
}
