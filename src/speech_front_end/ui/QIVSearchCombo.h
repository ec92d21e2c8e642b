#pragma once

#include <QComboBox>

// The speaking search combo box of the bank browser's list views: it is
// prepared with a mode text that names the list it searches, and picking one
// of its rows selects that row's program or multi.
class QIVSearchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit QIVSearchCombo(QWidget* parent = nullptr);
    ~QIVSearchCombo() override;

    QString SearchMode;

signals:
    void CHANGED();
};
