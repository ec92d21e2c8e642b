// The librarian window's commands: the two dispatchers through which the
// menus, the grids' pop-up menus, the double-clicks and the edit button reach
// the bank-side and library-side operations, the Paste items' enabling, and
// the handlers of the window's own menu bar.
#include "library/ui/Prg_LIB.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "app/ui/ShortCut_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/MenuBank.h"
#include "main/ui/Menu_Module.h"
#include "model/NQ4Class.h"
#include "platform/Browser.h"

#include <QAction>

// Turns a command code into a call on the selected rows or the shown bank or category, and then
// brings the Paste items up to date. A menu pick runs one of the bound handlers, which mostly
// passes a code through dispatchedBank or dispatchedLib to its dispatcher. Both dispatchers finish
// in endCommand, so a code without a case of its own still gets that last step, and
// CodeFillFromBank depends on it. Handlers that act directly, such as Select All or the file
// commands, skip endCommand. What a command works on comes from shared state: the grids'
// selection, LibCur_objBank, Cur_LPrgCat and the copy list.
void Prg_LIB::MenuFunctions_Bank(int code, int arg)
{
    switch (code) {
    case CodeCopy:
        CopyFromBank();
        break;
    case CodeDelete:
        Delete_FromBank(arg);
        break;
    case CodePaste:
        Paste_ToBank();
        break;
    // Here arg is an index into PATCH counted from 0, unlike the library side, where it is a row
    // counted from 1. An index outside PATCH or an entry without a program shows nothing.
    case CodeProperty:
        // The grid's own number: the dispatcher checks no arg.
        if (arg >= 0 && arg < int(PATCH.size()) && PATCH[arg])
            PATCH[arg]->DisplayProgramProperty(arg);
        break;
    case CodeRename:
        Rename_Bank();
        break;
    case CodeSelectAll:
        PRGGrid->SelectAll();
        break;
    case CodeEdit:
        Edit_BankProg();
        break;
    default:
        break;
    }
    endCommand(code);
}

// The library-side dispatcher. Only CodeProperty reads arg; the other commands take their rows
// from the selection in LIBGrid, so their callers may pass anything.
void Prg_LIB::MenuFunctions_Lib(int code, int arg)
{
    // The same mapping that libraryEntry applies, so the list indexed here is the one whose rows
    // the grid shows.
    const int category = Lib_Prg_Module::LibraryCategory(Lib_Prg_Module::Cur_LPrgCat);
    switch (code) {
    case CodeCopy:
        CopyFromLibrary();
        break;
    // The copy has to come first, because the delete removes the very rows it reads and redraws
    // the grid. Both steps return early under the same condition, no current row or an empty grid,
    // so a cut never deletes rows it did not try to copy.
    case CodeCut:
        CopyFromLibrary();
        Delete_FromLib(category);
        break;
    case CodeDelete:
        Delete_FromLib(category);
        break;
    case CodePaste:
        Paste_ToLib();
        break;
    // Rows count from 1 and entries from 0: arg 3 shows entry 2 of the category. An arg of 0, or
    // one past the last program, shows nothing.
    case CodeProperty:
        // Row arg of the library grid; a library program has no number.
        if (arg >= 1 && arg <= Lib_Prg_Module::LIB_PRG_SIZE(category))
            Lib_Prg_Module::LIB_PRG[category][arg - 1].DisplayProgramProperty(0);
        break;
    // This only opens the rename panel. The typed name comes back through RenameCon_RenameObj,
    // which changes the program and marks the library as working.
    case CodeRename:
        Rename_Lib();
        break;
    case CodeSelectAll:
        LIBGrid->SelectAll();
        break;
    // Edit_LibProg hides the window but does not close it, and endCommand still runs afterwards.
    case CodeEdit:
        Edit_LibProg();
        break;
    default:
        break;
    }
    endCommand(code);
}

// The common tail of both dispatchers, run after the command itself so that UpdateMenus sees the
// copy list as a copy or cut has just left it.
void Prg_LIB::endCommand(int code)
{
    // Both sides fill the library from the shown bank alike.
    if (code == CodeFillFromBank)
        Load_LibFromBank(LibCur_objBank);
    UpdateMenus();
}

// Both Paste items follow one count because the two grids share one copy list: a copy made in the
// library also enables the bank's Paste. Pasting into the library does not empty the list, so the
// items stay enabled and the paste can be repeated. Code that changes LIB_COPY_COUNT outside the
// dispatchers has to call this itself.
void Prg_LIB::UpdateMenus()
{
    const bool paste = LIB_COPY_COUNT >= 1;
    // An item may be absent from the menu bar, hence the null test before use.
    for (QAction* item : {mnuBankPaste(), mnuLibPaste()}) {
        if (item)
            item->setEnabled(paste);
    }
}

void Prg_LIB::LShow_MIDI_Setup() { ShortCut_Module::Editor(1); }

void Prg_LIB::ShowPiano() { ShortCut_Module::Editor(2); }

// ---- the menu bar ----

void Prg_LIB::InstallMenuBar()
{
    bindMenuBar(MenuBank::shared());
    AddMenuHandlers(*this);
}

// Ties item names to this window's member functions. The names are the keys MenuItem looks up in
// the same MenuBank, so a renamed item has to be changed in both places.
void Prg_LIB::AddMenuHandlers(Prg_LIB& window)
{
    const auto bound = [&window](bool (Prg_LIB::*handler)()) -> MenuBank::Handler {
        // The handler holds a QPointer by value, not the reference captured by bound, since it
        // outlives this call. Once the window is destroyed the pointer reads null and the handler
        // returns false without touching it.
        return [target = QPointer<Prg_LIB>(&window), handler] { return target && (target->*handler)(); };
    };
    MenuBank::shared().Bind(&window, {
                                         {"FileQuit", bound(&Prg_LIB::_FileQuit_Action)},
                                         {"mnuBankCopy", bound(&Prg_LIB::_mnuBankCopy_Action)},
                                         {"mnuBankPaste", bound(&Prg_LIB::_mnuBankPaste_Action)},
                                         {"mnuBankRename", bound(&Prg_LIB::_mnuBankRename_Action)},
                                         {"mnuBankSelectAll", bound(&Prg_LIB::_mnuBankSelectAll_Action)},
                                         {"mnuBankDelete", bound(&Prg_LIB::_mnuBankDelete_Action)},
                                         {"mnuBankEdit", bound(&Prg_LIB::_mnuBankEdit_Action)},
                                         {"mnuBankLoadUserBank", bound(&Prg_LIB::_mnuBankLoadUserBank_Action)},
                                         {"mnuBankSaveUserBank", bound(&Prg_LIB::_mnuBankSaveUserBank_Action)},
                                         {"mnuLibCopy", bound(&Prg_LIB::_mnuLibCopy_Action)},
                                         {"mnuLibPaste", bound(&Prg_LIB::_mnuLibPaste_Action)},
                                         {"mnuLibCut", bound(&Prg_LIB::_mnuLibCut_Action)},
                                         {"mnuLibDelete", bound(&Prg_LIB::_mnuLibDelete_Action)},
                                         {"mnuLibSelectAll", bound(&Prg_LIB::_mnuLibSelectAll_Action)},
                                         {"mnuLibEdit", bound(&Prg_LIB::_mnuLibEdit_Action)},
                                         {"mnuLibRename", bound(&Prg_LIB::_mnuLibRename_Action)},
                                         {"mnuLibNew", bound(&Prg_LIB::_mnuLibNew_Action)},
                                         {"mnuLibClearCat", bound(&Prg_LIB::_mnuLibClearCat_Action)},
                                         {"mnuLibLoad", bound(&Prg_LIB::_mnuLibLoad_Action)},
                                         {"mnuLibSave", bound(&Prg_LIB::_mnuLibSave_Action)},
                                         {"mnuLibLoadFromBank", bound(&Prg_LIB::_mnuLibLoadFromBank_Action)},
                                         {"mnuLibImportFromFile", bound(&Prg_LIB::_mnuLibImportFromFile_Action)},
                                         {"MidiReceiveUserBank", bound(&Prg_LIB::_MidiReceiveUserBank_Action)},
                                         {"MidiTransmitUserBank", bound(&Prg_LIB::_MidiTransmitUserBank_Action)},
                                         {"MIDIMIDISetup", bound(&Prg_LIB::_MIDIMIDISetup_Action)},
                                         {"OptionsPiano", bound(&Prg_LIB::_OptionsPiano_Action)},
                                         {"HelpHelpOnLine", bound(&Prg_LIB::_HelpHelpOnLine_Action)},
                                         // Names that no item bears: nothing runs these.
                                         {"CloseMenu", bound(&Prg_LIB::_CloseMenu_Action)},
                                         {"mnuBankEditProgram", bound(&Prg_LIB::_mnuBankEditProgram_Action)},
                                         {"EditClearCategory", bound(&Prg_LIB::_EditClearCategory_Action)},
                                     });
}

// The item is looked up by name at every call and no pointer is kept here.
QAction* Prg_LIB::MenuItem(const QString& name) const { return MenuBank::shared().Item(name); }
QAction* Prg_LIB::mnuBankPaste() const { return MenuItem(QStringLiteral("mnuBankPaste")); }
QAction* Prg_LIB::mnuLibPaste() const { return MenuItem(QStringLiteral("mnuLibPaste")); }
QAction* Prg_LIB::mnuBankLoadUserBank() const { return MenuItem(QStringLiteral("mnuBankLoadUserBank")); }
QAction* Prg_LIB::mnuBankSaveUserBank() const { return MenuItem(QStringLiteral("mnuBankSaveUserBank")); }
QAction* Prg_LIB::MidiTransmitUserBank() const { return MenuItem(QStringLiteral("MidiTransmitUserBank")); }
QAction* Prg_LIB::SpacerMenu1() const { return MenuItem(QStringLiteral("SpacerMenu1")); }
QAction* Prg_LIB::MidiReceiveUserBank() const { return MenuItem(QStringLiteral("MidiReceiveUserBank")); }
QAction* Prg_LIB::mnuBankDelete() const { return MenuItem(QStringLiteral("mnuBankDelete")); }
QAction* Prg_LIB::mnuBankRename() const { return MenuItem(QStringLiteral("mnuBankRename")); }

// ---- the menu handlers ----

bool Prg_LIB::dispatchedBank(int code, int arg)
{
    MenuFunctions_Bank(code, arg);
    return true;
}

bool Prg_LIB::dispatchedLib(int code, int arg)
{
    MenuFunctions_Lib(code, arg);
    return true;
}

bool Prg_LIB::_FileQuit_Action()
{
    // The librarian alone: the editor goes on.
    close();
    return true;
}

bool Prg_LIB::_mnuBankCopy_Action() { return dispatchedBank(CodeCopy, 0); }

bool Prg_LIB::_mnuBankPaste_Action() { return dispatchedBank(CodePaste, 0); }

bool Prg_LIB::_mnuBankRename_Action() { return dispatchedBank(CodeRename, 0); }

bool Prg_LIB::_mnuBankSelectAll_Action()
{
    // Past the dispatcher: the Paste items stay as they are.
    PRGGrid->SelectAll();
    return true;
}

// Unlike the library's delete, the bank's is handed the grid's current value as its arg.
bool Prg_LIB::_mnuBankDelete_Action() { return dispatchedBank(CodeDelete, PRGGrid->GetValue()); }

bool Prg_LIB::_mnuBankEdit_Action() { return dispatchedBank(CodeEdit, 0); }

bool Prg_LIB::_mnuBankLoadUserBank_Action()
{
    Menu_Module::HandlerPopUpBank(LibCur_objBank, Menu_Module::LoadUserPrograms);
    // The shown bank's entries become copies of the keyboard image's
    // programs, whether or not a file was loaded; the window owns them, and
    // from now on they are no longer the image's own objects.
    if (NQ4Class* store = Declaration_Module::NQ4OBJ.get()) {
        // The range is the 1024 programs ending at UpperLimit(): with a limit of 2047 it runs from
        // 1024 to 2047, both included.
        for (int n = UpperLimit() - 1023; n <= UpperLimit(); ++n) {
            auto copy = std::make_unique<ObjProgramClass>();
            copy->CopyFrom(store->Program[n].DATA);
            // PATCH only borrows the pointer, and it must be taken before the move below leaves
            // copy null. Setting it first also means that PATCH no longer points at the earlier
            // copy when the assignment to ownPatches_ destroys that one.
            PATCH[n] = copy.get();
            ownPatches_[n] = std::move(copy);
        }
    }
    // The redraw follows the loop so that the grid is drawn from the new entries.
    Bank_DisplayAllx(LibCur_objBank);
    return true;
}

// One bank here spans eight of the main window's: bank 1 is passed on as 1 * 1024 / 128 = 8, and
// bank 0 stays 0.
bool Prg_LIB::_mnuBankSaveUserBank_Action()
{
    // The main window numbers its banks by 128 programs: the save proposes
    // the long name of the shown bank's first one, as the main window's
    // bank menu does ("USER Bank 1").
    Menu_Module::HandlerPopUpBank(LibCur_objBank * 1024 / 128, Menu_Module::SaveUserPrograms);
    return true;
}

bool Prg_LIB::_mnuLibCopy_Action() { return dispatchedLib(CodeCopy, 0); }

bool Prg_LIB::_mnuLibPaste_Action() { return dispatchedLib(CodePaste, 0); }

bool Prg_LIB::_mnuLibCut_Action() { return dispatchedLib(CodeCut, 0); }

bool Prg_LIB::_mnuLibDelete_Action() { return dispatchedLib(CodeDelete, Lib_Prg_Module::Cur_LPrgCat); }

bool Prg_LIB::_mnuLibSelectAll_Action()
{
    // Past the dispatcher: the Paste items stay as they are.
    LIBGrid->SelectAll();
    return true;
}

bool Prg_LIB::_mnuLibEdit_Action() { return dispatchedLib(CodeEdit, 0); }

bool Prg_LIB::_mnuLibRename_Action() { return dispatchedLib(CodeRename, 0); }

bool Prg_LIB::_mnuLibNew_Action()
{
    // The store redraws the open window itself.
    Lib_Prg_Module::Libra_NewLibrary();
    return true;
}

// Clears the whole category shown, whatever rows are selected. An empty grid leaves everything as
// it is.
bool Prg_LIB::_mnuLibClearCat_Action()
{
    if (LIBGrid->getRows() != 0)
        Libra_ClearCat(Lib_Prg_Module::Cur_LPrgCat);
    return true;
}

bool Prg_LIB::_mnuLibLoad_Action()
{
    Lib_Prg_Module::F_Load_Library_As();
    return true;
}

bool Prg_LIB::_mnuLibSave_Action()
{
    Lib_Prg_Module::F_Save_Library_As(QString());
    return true;
}

// MenuFunctions_Lib has no case for this code, so it falls through the default to endCommand,
// which does the filling from LibCur_objBank.
bool Prg_LIB::_mnuLibLoadFromBank_Action() { return dispatchedLib(CodeFillFromBank, LibCur_objBank); }

bool Prg_LIB::_mnuLibImportFromFile_Action()
{
    // The loader below is given no file name, so the dialog has to come first. When it reports
    // false nothing is loaded and LIB_PRG_On keeps its value; this is the one place where a
    // handler itself returns false.
    if (!HLQ_FileM_Module::SetFileDial(FileKinds::ProgramBank, HLQ_FileM_Module::Open, QString()))
        return false;
    // Only programs taken make the library the working one, written back
    // to the default library file at quit.
    if (NQ4_File_Module::LoadTo_Bank_Program_Data_To_Lib())
        Lib_Prg_Module::LIB_PRG_On = true;
    return true;
}

// Receiving and transmitting act on the bank shown when the item is picked, and are called
// directly, not through MenuFunctions_Bank.
bool Prg_LIB::_MidiReceiveUserBank_Action()
{
    M_Receive_Bank(LibCur_objBank);
    return true;
}

bool Prg_LIB::_MidiTransmitUserBank_Action()
{
    M_Transmit_Bank(LibCur_objBank);
    return true;
}

bool Prg_LIB::_MIDIMIDISetup_Action()
{
    LShow_MIDI_Setup();
    return true;
}

bool Prg_LIB::_OptionsPiano_Action()
{
    ShowPiano();
    return true;
}

bool Prg_LIB::_HelpHelpOnLine_Action()
{
    Browser::opener().open(App::productPageAddress());
    return true;
}

bool Prg_LIB::_CloseMenu_Action()
{
    close();
    return true;
}

bool Prg_LIB::_mnuBankEditProgram_Action() { return dispatchedBank(CodeEdit, 0); }

bool Prg_LIB::_EditClearCategory_Action() { return true; }
