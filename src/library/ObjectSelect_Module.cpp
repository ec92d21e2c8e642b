#include "library/ObjectSelect_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "app/PopUpMenu.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"

namespace ObjectSelect_Module {

namespace {
enum Choice { CopyChoice = 1, PasteChoice = 2, DeleteChoice = 3 };
// Menu entries are tagged with their result + 1 (a separator with 0).
PopUpMenu::Entry item(const QString& text, Choice choice) { return {text, choice + 1}; }
} // namespace

int PopSubObjEdit(int kind, int number, int x, int y)
{
    if (number <= 0)
        return -1;
    auto* store = Declaration_Module::NQ4OBJ.get();
    if (kind != TransferType::Song || !store || number >= int(store->Song.size()))
        return -1;

    const QString name = store->Song[number].DisplayName();
    QList<PopUpMenu::Entry> entries{item(QStringLiteral("Copy ") + name, CopyChoice)};
    if (Copy_Song)
        entries << item(QStringLiteral("Paste ") + Copy_Song->DisplayName(), PasteChoice);
    entries << PopUpMenu::Entry{QStringLiteral("-"), 0} << item(QStringLiteral("Delete ") + name, DeleteChoice);

    const int chosen = PopUpMenu::show(entries, x, y);
    switch (chosen) {
    case CopyChoice:
        Copy_Song = std::make_unique<ObjSongClass>();
        Copy_Song->DATA = store->Song[number].DATA;
        break;
    case PasteChoice:
        if (Copy_Song) {
            store->Song[number].DATA = Copy_Song->DATA;
            Copy_Song->SendMe(number);
        }
        break;
    case DeleteChoice:
        Master_Module::COM_Delete_OBJ(kind, number);
        break;
    default:
        return -1;
    }
    return chosen;
}

} // namespace ObjectSelect_Module
