#include "library/ObjectSelect_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "app/PopUpMenu.h"
#include "app/SongSelectView.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "library/ObjectChooserSlots.h"

namespace ObjectSelect_Module {

namespace {

enum Choice { CopyChoice = 1, PasteChoice = 2, DeleteChoice = 3 };
// Menu entries are tagged with their result + 1 (a separator with 0).
PopUpMenu::Entry item(const QString& text, Choice choice) { return {text, choice + 1}; }

// What a paste can give: an image the keyboard takes. A clipboard object
// copied from an empty entry (or a song known by its name alone) has
// nothing to send, and pasting it would empty or rename the entry in the
// editor while the keyboard kept its object.
template <class T>
bool holdsData(const T& object)
{
    return object.OK();
}
bool holdsData(const ObjSongClass& song) { return song.OKD().isEmpty(); }

// Sample settings are never written to the keyboard: their paste alters the
// store alone. Every other kind takes the image through its send, which puts
// it in the store and gives the old image back should the keyboard refuse
// it or never finish receiving it, so editor and keyboard keep agreeing.
template <class T>
void paste(const T& clipboard, T& entry, int number)
{
    if constexpr (T::Kind.type == TransferType::SampleSetting)
        entry.CopyFrom(clipboard.DATA);
    else
        clipboard.SendMe(number);
}
void paste(const ObjFXChainClass& clipboard, ObjFXChainClass&, int number) { clipboard.SendMe(number); }

// A paste declined at the check pastes nothing, and the chooser it was
// chosen in lists what the check found the keyboard holding.
void showChecked(int kind)
{
    if (kind == TransferType::Song)
        SongSelectView::Slot.run(&SongSelectView::Hooks::Received);
    else if (const ViewSlot<ObjectChooserView::Hooks>* chooser = ObjectChooserView::SlotOf(kind))
        chooser->run(&ObjectChooserView::Hooks::Received);
}

template <class T>
T* storedEntry(ObjectArray<T> NQ4Class::*array, int number)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? (store->*array).find(number) : nullptr;
}

template <class T>
int editMenu(ObjectArray<T> NQ4Class::*array, std::unique_ptr<T>& clipboard, int kind, int number, int x, int y)
{
    T* entry = storedEntry(array, number);
    if (!entry)
        return -1;
    const QString name = entry->DisplayName();
    QList<PopUpMenu::Entry> entries{item(QStringLiteral("Copy ") + name, CopyChoice)};
    // With nothing of the kind copied the paste shows, by name, and starts nothing.
    if (clipboard && holdsData(*clipboard))
        entries << item(QStringLiteral("Paste ") + clipboard->DisplayName(), PasteChoice);
    else
        entries << PopUpMenu::Entry{QStringLiteral("Paste "), PasteChoice + 1, false};
    entries << PopUpMenu::Entry{QStringLiteral("-"), 0} << item(QStringLiteral("Delete ") + name, DeleteChoice);

    const int chosen = PopUpMenu::show(entries, x, y);
    // Looked up again: the store may have been renewed while the menu was up.
    entry = storedEntry(array, number);
    if (!entry)
        return -1;
    switch (chosen) {
    case CopyChoice:
        // A fresh object: the one held before goes, and nothing links the
        // copy to the entry it came from.
        clipboard = std::make_unique<T>();
        clipboard->CopyFrom(entry->DATA);
        break;
    case PasteChoice: {
        if (!clipboard || !holdsData(*clipboard))
            break;
        // A number listed empty may hold an object the editor never read:
        // the keyboard is asked first, and No pastes nothing. A sample
        // setting's paste stays in the editor and needs no question. What
        // cleared the paste is held while it goes out.
        StoreGate::Clearance cleared;
        if (kind != TransferType::SampleSetting) {
            cleared = StoreSettle::MayStoreInto(kind, number);
            if (!cleared) {
                showChecked(kind);
                return -1;
            }
            // The check waits on the keyboard, and the store may be renewed
            // meanwhile.
            entry = storedEntry(array, number);
            if (!entry)
                break;
        }
        paste(*clipboard, *entry, number);
        break;
    }
    case DeleteChoice:
        Master_Module::COM_Delete_OBJ(kind, number);
        break;
    default:
        return -1;
    }
    return chosen;
}

} // namespace

int PopSubObjEdit(int kind, int number, int x, int y)
{
    if (number <= 0)
        return -1;
    switch (kind) {
    case TransferType::IntonationTable: return editMenu(&NQ4Class::Patt_Int, Copy_PatInt, kind, number, x, y);
    case TransferType::Song: return editMenu(&NQ4Class::Song, Copy_Song, kind, number, x, y);
    case TransferType::KeyMap: return editMenu(&NQ4Class::KeyMap, Copy_KeyMap, kind, number, x, y);
    case TransferType::FXChain: return editMenu(&NQ4Class::FXXChain, Copy_FXCR, kind, number, x, y);
    case TransferType::SampleSetting: return editMenu(&NQ4Class::Sample, Copy_Sample, kind, number, x, y);
    case TransferType::ShiftPattern: return editMenu(&NQ4Class::Patt_Shift, Copy_PatShift, kind, number, x, y);
    case TransferType::VelocityPattern: return editMenu(&NQ4Class::Patt_Vel, Copy_PatVel, kind, number, x, y);
    case TransferType::ArpPreset: return editMenu(&NQ4Class::Arp_Obj, Copy_Arp, kind, number, x, y);
    default: return -1;
    }
}

} // namespace ObjectSelect_Module
