#pragma once

#include "speech_front_end/ui/QIVListBox.h"

#include <QString>

#include <functional>

class QFocusEvent;

// The front end's speaking list: the window's column lists and its parameter
// list. It speaks the row that gets the selection or the focus, and raises
// Changed after speaking a newly selected row, so that its owner acts on the
// choice.
class QIVSListClass : public QIVListBox {
    Q_OBJECT
public:
    explicit QIVSListClass(QWidget* parent = nullptr);

    // The tree's name for the editing role the column holds ("Edit
    // Program", "Edit Setup", ...).
    QString Mode;
    // While true a change of the selected row is neither spoken nor passed
    // on: whoever selects rows from code sets it around the selection.
    bool Blocked = false;
    // The text that filled the list: the row chosen in the column before, or
    // the page's name for the parameter list. ResetMe keeps it.
    QString EditType;
    // What is said of a row (its text when unset), and what the list says
    // as it gets the focus (what is said of the selected row when unset):
    // the owner words an empty row and the parameter list's row with its
    // value.
    std::function<QString(int row, const QString& text)> SpokenRow;
    std::function<QString()> SpokenOnFocus;

    // With rows and none selected, selects row 0 (a choice like any other);
    // then speaks SpokenOnFocus, or the selected row, or the empty text. A
    // focus that a click brings selects nothing first: the clicked row is the
    // choice, and row 0 (channel 1, say) is not chosen on the way to it.
    void Event_GotFocus();
    void Event_GotFocus(bool byPointer);
    // A selected row, unless Blocked: spoken, then Changed. A change that
    // leaves no row selected does nothing.
    void Event_Change();
    // Hides the list, empties Mode and deletes every row.
    void ResetMe();

signals:
    void Changed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Said again as on the focus, heard even though it was said last.
    void Event_Stayed() override;

private:
    QString spokenSelection() const;
    QString spokenOnFocus() const;
};
