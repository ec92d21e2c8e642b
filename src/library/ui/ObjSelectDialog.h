#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SetupArrangeClass;

namespace ObjSelect {

// The shared modal window "Select new destination...": one row per number
// of the kind's space with the store's object there and, in italics, the
// arrangement's own object going there; the number field selects the row of
// a typed number. Its answers are ObjSelect::ShowMe's.
class Dialog : public ViewWindow<QDialog>, public SharedWindow<Dialog> {
    Q_OBJECT
public:
    Dialog();
    ~Dialog() override;

    // Start-up: the opener that runs the window for ObjSelect::ShowMe.
    static void Install();
    static int ShowMe(const SetupArrangeClass& arrangement, const QString& kind, int current, const QString& text);

    QListWidget* List = nullptr;
    QLineEdit* Number = nullptr;
    QLabel* ObjectText = nullptr;
    QPushButton* Select = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* Sequential = nullptr;
    QPushButton* AssignEmpty = nullptr;

private:
    void fill(const SetupArrangeClass& arrangement, const QString& kind);
    void finish(int offset);
    int answer_ = -1;
};

} // namespace ObjSelect
