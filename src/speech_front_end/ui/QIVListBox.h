#pragma once

#include <QListWidget>
#include <QString>

class QKeyEvent;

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

protected:
    // An arrow, page, Home or End key that finds no row to move to (Down on
    // the last row) moves nothing, so no change speaks; the list says where
    // the user still is instead, or the key would sound dead.
    void keyPressEvent(QKeyEvent* event) override;
    virtual void Event_Stayed() {}
};
