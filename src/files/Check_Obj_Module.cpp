#include "files/Check_Obj_Module.h"

#include "model/FXChainClass.h"

namespace Check_Obj_Module {

QString Check_FXChain(const FXChainClass* chain)
{
    // A count past the boxes a chain holds means the base block is damaged:
    // the chain must be received again just as when it is missing.
    if (!chain || chain->Chain.isEmpty() || chain->NoOfBoxes() > FXChainClass::BoxCount)
        return QStringLiteral("FXChain data missing - Receive object again.");
    for (int box = 0; box < chain->NoOfBoxes(); ++box) {
        if (chain->ChainBox[std::size_t(box)].isEmpty())
            return QStringLiteral("FXChain Box No. ") + QString::number(box + 1)
                + QStringLiteral(" - Receive object again.");
    }
    return {};
}

} // namespace Check_Obj_Module
