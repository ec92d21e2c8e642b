#include "effects/FXPresetNamesModule.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

namespace FXPresetNamesModule {

QString FXPresetName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    // A box can name any number; one outside the bank has no preset and so
    // no name, rather than an error that ends the decoding that asked.
    if (!store || number < 0 || number > NQ4Class::LastEntry)
        return QString();
    return QString::fromLatin1(store->FX_Box[std::size_t(number)].Name());
}

} // namespace FXPresetNamesModule
