#pragma once

#include "device/TransferKinds.h"

#include <QDialog>

class QLabel;
class QSpinBox;

// The receive and transmit range dialogs: the kind's status text and the range
// of object numbers, run modally.
class TransferRangeDialog : public QDialog {
    Q_OBJECT
public:
    TransferRangeDialog(const QString& name, const QString& verb, const TransferKind& kind);

    QString statusText() const;
    int first() const;
    int last() const;

private:
    QLabel* stat_;
    QSpinBox* from_;
    QSpinBox* to_;
};

namespace M_REC {
// Sets up the receive range dialog for the kind and runs it modally.
void ShowMe(int kind, int unused1 = 0, int unused2 = 0);
}
