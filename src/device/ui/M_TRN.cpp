#include "device/ui/M_TRN.h"

#include "device/ui/M_REC.h"
#include "platform/Dialogs.h"

namespace M_TRN {
void ShowMe(int code, int)
{
    TransferKind kind;
    if (!TransferKinds::Transmit(code, kind))
        return;
    TransferRangeDialog dialog(QStringLiteral("M_TRN"), QStringLiteral("Transmit"), kind);
    Dialogs::backend().runModal(&dialog);
}
} // namespace M_TRN
