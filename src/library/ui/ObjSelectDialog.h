#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QString>

class FixedColumnsView;
class QLabel;
class QLineEdit;
class QPushButton;
class SetupArrangeClass;

namespace ObjSelect {

class Rows;

// The modal window "Select new destination..." (390 x 396, not resizable):
// one row per number of the kind's space ("ID#", what the store holds there,
// and in italics the arrangement's object going there), the highlighted
// destination and the object being placed above it, and a number field that
// highlights the row of a typed number. Its answers are ObjSelect::ShowMe's:
// the highlighted number for "Select", a double click and the close box; -1
// for "Cancel"; the number + 10000 for "Select and make it sequential";
// 777777 for "Assign IDs to Empty Locations". Escape does nothing. Each
// ShowMe works on a new window.
class Dialog : public ViewWindow<QDialog>, public SharedWindow<Dialog> {
    Q_OBJECT
public:
    static constexpr int Width = 390;
    static constexpr int Height = 396;

    Dialog();
    ~Dialog() override;

    // Start-up: the opener that runs the window for ObjSelect::ShowMe.
    static void Install();
    static int ShowMe(const SetupArrangeClass& arrangement, const QString& kind, int current, const QString& text);

    // The highlighted destination and the object stored there.
    QLabel* NewD = nullptr;
    QLabel* CurD2 = nullptr;
    // The object being placed: its present number and name.
    QLabel* CurD = nullptr;
    QLineEdit* EFT = nullptr;
    FixedColumnsView* ListB = nullptr;
    QPushButton* SeqUU = nullptr;
    QPushButton* SeqP = nullptr;
    QPushButton* CanP = nullptr;
    QPushButton* SelP = nullptr;

    // The answer being built: the highlighted number, 0 while none is.
    int NewDest = 0;
    // The number field is moving the highlight: the field keeps its text.
    bool gonX = false;

    // The highlighted row; -1 when none is.
    int SelectedRow() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(const SetupArrangeClass& arrangement, const QString& kind);
    void selectRow(int row);
    void ListB_Change();
    void EFT_TextChange(const QString& text);
    void finish(int answer);

    Rows* rows_ = nullptr;
};

} // namespace ObjSelect
