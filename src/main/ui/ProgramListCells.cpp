/*
 * Combines the listing state StoreSettle gives for a number with whether the passed program is OK
 * to choose one cell's text.
 */
#include "main/ui/ProgramListCells.h"

#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "main/Program_Banks_Module.h"
#include "model/ObjProgramClass.h"

namespace ProgramListCells {

QString Listed(const ObjProgramClass* program, int number, int column)
{
    const StoreSettle::Listing listing = StoreSettle::ListingOf(TransferType::Program, number);
    if (listing == StoreSettle::Listing::KeyboardHoldsNone)
        return {};
    const bool held = program && program->OK();
    const bool marked = listing == StoreSettle::Listing::NotRead;
    // Program may be null here: unmarked, that gives an empty name.
    if (column == 1)
        return marked && !held ? StoreSettle::NotReadName(QString()) : program ? program->DisplayName() : QString();
    // Without an OK program this cell stays empty, so the mark never shows in both columns.
    if (column == 2 && held)
        return marked ? StoreSettle::NotReadName(QString()) : Program_Banks_Module::CategoryPrg_M.value(program->CatM());
    return {};
}

} // namespace ProgramListCells
