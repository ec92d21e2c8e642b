#include "midi/ui/PortList.h"

#include <QMouseEvent>

void PortList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Brought into view by its number, the row scrolls up or down only.
    QTreeWidget::scrollTo(index.siblingAtColumn(0), hint);
}

void PortList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const auto selectedRow = [this, &pressed] {
        return pressed.isValid() && selectionModel()->isRowSelected(pressed.row(), pressed.parent());
    };
    const bool again = event->button() == Qt::LeftButton && selectedRow();
    QTreeWidget::mousePressEvent(event);
    // A press that took the selection away (Ctrl) chose nothing.
    if (again && selectedRow())
        emit chosenAgain();
}
