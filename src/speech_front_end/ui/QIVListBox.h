#pragma once

#include <QListWidget>
#include <QString>

// What the front end's list boxes share: one column of text rows, no heading,
// single selection, a vertical scroll bar only when needed. The selected row
// is the one the user sees marked (the current row alone is not a choice).
class QIVListBox : public QListWidget {
    Q_OBJECT
public:
    explicit QIVListBox(QWidget* parent = nullptr);

    // The selected row, -1 when none is.
    int SelectedRow() const;
    // Its text, empty when no row is selected.
    QString SelectedText() const;
    // Selects row, or nothing for a row the list does not hold; the list's
    // change handling runs at once, as for the user's selection.
    void SelectRow(int row);
};
