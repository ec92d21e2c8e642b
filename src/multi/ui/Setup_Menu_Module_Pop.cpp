// The multi editor's menu actions: they open windows (the multi arrangement
// window, the paste-zone window, the progress windows) and select a multi on
// the keyboard, so they live with the user interface.
#include "multi/Setup_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "files/NQ4_File_Module_Clip.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Layer.h"
#include "library/Paste_Module_Zone.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/Menu_Module_Windows.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"
#include "multi/ui/WinCopyZone.h"

#include <algorithm>
#include <functional>

namespace Setup_Menu_Module {

namespace {
// The editor is about to lose and regain the focus to a progress window or
// dialog; what those bring in is already in the edit buffer.
void noDump() { SetupView::Slot.run(&SetupView::Hooks::Set_No_Dump, true); }

QByteArray zoneClipboardImage() { return NQ4_File_Module::U_Format_DATA(Copy_Module::Copy_Zone); }

// A new last zone made from the zone as the edited multi holds it, on a
// channel no zone plays on, added as a paste-add adds the clipboard's.
void addCopyOf(int zone, std::function<void(int added)> showZone)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (multi && zone >= 0 && zone < multi->read_ZONE_COUNT())
        Paste_Module_Zone::Add_Multi_Zone(multi->EXPORT_ZONE(zone), std::move(showZone));
}
} // namespace

void PopUpFile(int, int x, int y)
{
    if (const int code = Menu_Module::ShowItems(FileItems(), x, y))
        HandlerPopUpFile(code);
}

void PopUpEdit(int zone, int x, int y)
{
    const int code = Menu_Module::ShowItems(EditItems(zone), x, y);
    if (code == 0)
        return;
    HandlerPopUpEdit(zone, code);
    // Copy too: the menu cannot tell which choices change the multi.
    Win_Manage_Module::SetupHasChanged = true;
}

void PopUpMIDI(int zone, int x, int y)
{
    if (const int code = Menu_Module::ShowItems(MIDIItems(), x, y))
        HandlerPopUpMIDI(zone, code);
}

void HandlerPopUpFile(int code)
{
    switch (code) {
    case FileSave:
        Menu_Module::Windows::MultiArrangement(Declaration_Module::CUR_SetNo, Menu_Module::Windows::MultiEntry::Save);
        break;
    case FileLoad:
        Menu_Module::Windows::MultiArrangement(Declaration_Module::CUR_SetNo, Menu_Module::Windows::MultiEntry::Load);
        break;
    case FileArrangement:
        Menu_Module::Windows::MultiArrangement(Declaration_Module::CUR_SetNo, Menu_Module::Windows::MultiEntry::Show);
        break;
    case FileInitialMulti:
        CommandModule::Select_Setup(InitialMulti);
        break;
    default:
        break;
    }
}

void HandlerPopUpEdit(int zone, int code, std::function<void(int shown)> shown)
{
    // The editor goes over to the zone, then the caller hears of it.
    const auto thenShown = [&shown](std::function<void(int)> show) -> std::function<void(int)> {
        if (!shown)
            return show;
        return [show = std::move(show), shown](int zone) {
            show(zone);
            shown(zone);
        };
    };
    switch (code) {
    case EditCopy:
        noDump();
        Copy_Module::CALL_Zone_Copy(0, zone);
        break;
    case EditPaste:
        if (!Copy_Module::Copy_Zone.isEmpty())
            Paste_Module_Zone::Paste_Zone_Fun_One(Declaration_Module::CUR_Zone, 1, zoneClipboardImage());
        break;
    case EditRemove: {
        noDump();
        // The removed zone's place is the next zone's now, or past the end
        // when the last zone went.
        auto then = thenShown(&CommandModule::Edit_Zone);
        Paste_Module_Layer::Remove_Zone(zone, [zone, then = std::move(then)] {
            const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
            const int count = multi ? multi->read_ZONE_COUNT() : 0;
            if (count > 0)
                then(std::min(zone, count - 1));
        });
        break;
    }
    case EditAdd:
        noDump();
        if (!Copy_Module::Copy_Zone.isEmpty())
            Paste_Module_Zone::Add_Multi_Zone(zoneClipboardImage(), thenShown(&CommandModule::Edit_Zone));
        break;
    case EditAddNew:
        noDump();
        addCopyOf(zone, thenShown(&CommandModule::Edit_Zone));
        break;
    case EditImport:
        // As a layer is imported: a new zone, then the paste-zone window on
        // it, so that the zone picked there is pasted into the new one.
        noDump();
        addCopyOf(zone, thenShown([](int shown) {
            CommandModule::Edit_Zone(shown);
            WinCopyZone::instance().ShowMe(shown);
        }));
        break;
    case EditPasteFrom:
        noDump();
        WinCopyZone::instance().ShowMe(zone);
        break;
    default:
        break;
    }
}

void HandlerPopUpMIDI(int, int code)
{
    if (code == MIDIReceive)
        M_BAR_PN::ShowRecR(M_BAR_PN::CodeReceiveMulti, RecKind::EditedMulti, 0, 0, 0);
}

} // namespace Setup_Menu_Module
