/*
 * Supplies the preset chooser's views as plain data and applies a picked preset. Each View carries
 * the number to pass to ViewFor next, so the views cycle 0, 1, 2, 0.
 */
#include "effects/FXSelectPstID.h"

#include "app/Declaration_Module_Objects.h"
#include "device/Master_Module.h"
#include "effects/FX_Module_Chains.h"
#include "model/NQ4Class.h"

namespace FXSelectPstID {

std::optional<View> ViewFor(int view)
{
    switch (view) {
    case 0:
        return View{QStringLiteral("Found:"), true, false, QStringLiteral("A...Z"), 1};
    case 1:
    case 99:
        return View{QStringLiteral("Sorted A...Z:"), true, true, QStringLiteral("All FX"), 2};
    case 2:
        return View{QStringLiteral("All Preset FX:"), false, false, QStringLiteral("Found"), 0};
    default:
        return std::nullopt;
    }
}

std::optional<QString> SelectObject(int slot, int box, int id)
{
    if (id < 0)
        return std::nullopt;
    FX_Module::FXCHANGED = true;
    Master_Module::COM_FXBOXChange(slot, box, id);
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    // An id without a stored preset still counts as applied: the result is an empty string, while
    // nullopt is kept for a refused id.
    const ObjFXPresetClass* preset = store ? store->FX_Box.find(id) : nullptr;
    return preset ? preset->AlgName() : QString();
}

} // namespace FXSelectPstID
