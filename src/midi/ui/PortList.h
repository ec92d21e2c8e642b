#pragma once

#include <QTreeWidget>

// A port list of the MIDI set-up window: the port's number, then its name in
// a column wider than the list. A row brought into view keeps its number in
// sight, so a click on a long name never slides the numbers away; and a
// click on the row already chosen is reported, since a keyboard plugged in
// again wants its port connected again.
class PortList : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // The user clicked the row that was selected already; it stays selected.
    void chosenAgain();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
