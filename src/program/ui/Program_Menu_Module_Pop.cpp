// The program File and Edit menus shown and carried out: their actions open
// windows (the program arrangement window, the receive window) and select
// programs, so they live with the user interface.
#include "program/Program_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "device/ui/M_REC_SM.h"
#include "main/ui/Menu_Module_Windows.h"
#include "organ/DW6WinView.h"
#include "program/PrgCOMMView.h"

namespace Program_Menu_Module {

// Carries out the tag a File menu returned. It works on CUR_CHANNEL; the channel given to the Pop
// functions serves to build the item list.
void FileAction(int tag)
{
    using namespace Declaration_Module;
    const int channel = CUR_CHANNEL;
    // The channel indexes CUR_Prg below, so one outside the table ends here before a window opens.
    if (channel < 0 || channel >= int(CUR_Prg.size()))
        return;
    switch (tag) {
    case TagSave:
        Menu_Module::Windows::ProgramArrangement(channel, CUR_Prg[std::size_t(channel)],
                                                 Menu_Module::Windows::ProgramEntry::Save);
        break;
    case TagLoad:
        Menu_Module::Windows::ProgramArrangement(channel, CUR_Prg[std::size_t(channel)],
                                                 Menu_Module::Windows::ProgramEntry::Load);
        break;
    case TagInitialProgram:
        CommandModule::Select_Program(channel, InitialProgram, false);
        break;
    default:
        break;
    }
}

// Acts on the channel the caller passes, unlike FileAction. A tag without a case does nothing.
void EditAction(int channel, int tag)
{
    switch (tag) {
    case TagCopyCommon:
        CopyEditCommon(channel);
        break;
    case TagPasteCommon:
        PasteEditProg(channel);
        break;
    case TagCopyProgram:
        CopyProgram(channel);
        break;
    case TagPasteProgram:
        PasteProgram(channel);
        break;
    case TagAddToLibrary:
        M_REC_SM::instance().ShowMe(QStringLiteral("AddLib"), RecKind::WholeProgram, channel);
        break;
    default:
        break;
    }
}

void PopProgComFile(int channel, int x, int y)
{
    const QList<Menu_Module::MenuItem> items = ProgComFileItems(channel);
    // Raised before the menu appears, so the flag already stands while the menu is up and when
    // FileAction opens a window.
    PrgCOMMView::NoDump = true;
    FileAction(Menu_Module::ShowItems(items, x, y));
}

// The organ page's counterpart has its own item list and its own flag, yet shares FileAction, so a
// tag means the same in both menus.
void PopProgComDw6File(int channel, int x, int y)
{
    const QList<Menu_Module::MenuItem> items = ProgComDw6FileItems(channel);
    DW6WinView::NoDump = true;
    FileAction(Menu_Module::ShowItems(items, x, y));
}

// ShowItems returns the chosen tag, which goes straight to EditAction for the same channel.
// Neither Edit menu touches a NoDump flag.
void PopProgComEdit(int channel, int x, int y) { EditAction(channel, Menu_Module::ShowItems(ProgComEditItems(), x, y)); }

void PopProgComDw6Edit(int channel, int x, int y)
{
    EditAction(channel, Menu_Module::ShowItems(ProgComDw6EditItems(), x, y));
}

} // namespace Program_Menu_Module
