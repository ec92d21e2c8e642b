#pragma once

#include <QString>

// The kinds of the receive and transmit range dialogs: object type, the
// status label and the default range.
struct TransferKind {
    int code = 0;
    int objectType = 0;
    QString label;
    int first = 1;
    int last = 1;
};

namespace TransferKinds {

// False for a kind code the dialog does not know.
bool Receive(int code, TransferKind& kind);
bool Transmit(int code, TransferKind& kind);

} // namespace TransferKinds
