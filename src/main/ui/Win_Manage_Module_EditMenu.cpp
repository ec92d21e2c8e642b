// The Edit menu's commands sent to the window the menu serves, and the
// program info shortcut. Both reach windows (the in-place rename, the
// program selection command), so they live with the user interface.
#include "main/Win_Manage_Module.h"

#include "algorithm/AlgWindows.h"
#include "algorithm/Alg_Menu_Module.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "files/NQ4_File_Module.h"
#include "files/NQ4_File_Module_Clip.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Zone.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "model/NQ4Class.h"
#include "multi/SetupView.h"
#include "program/Layer_Menu_Module.h"
#include "program/ProgramInfoWindow.h"
#include "program/Program_Menu_Module.h"
#include "program/ui/LAYR.h"

namespace Win_Manage_Module {

namespace {

void mainWindow(QChar letter)
{
    using namespace Declaration_Module;
    int kind = 0;
    int number = 0;
    if (NQ4_Mode == ProgramMode) {
        kind = KindProgram;
        number = CUR_Prg[std::size_t(CUR_CHANNEL)];
    } else if (NQ4_Mode == MultiMode) {
        kind = KindMulti;
        number = CUR_SetNo;
    } else {
        return;
    }
    switch (letter.unicode()) {
    case 'c':
        Editor_ROM_Functions(kind, ActionCopy, number);
        break;
    case 'p':
        Editor_ROM_Functions(kind, ActionPaste, number);
        break;
    case 'w':
        Editor_ROM_Functions(kind, ActionWrite, number);
        break;
    case 'r':
        if (kind == KindProgram)
            KMAIN_Module::RenameProgramHere_prg();
        else
            KMAIN_Module::RenameSetupHere_mlt();
        break;
    default:
        break;
    }
}

// The program common page and the organ-mode editor: the channel's edited
// program as a whole.
void programPage(QChar letter)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    switch (letter.unicode()) {
    case 'c':
        Program_Menu_Module::CopyProgram(channel);
        break;
    case 'p':
        Program_Menu_Module::PasteProgram(channel);
        break;
    case 'w':
        Write_Program();
        break;
    default:
        break;
    }
}

void algorithmEditor(QChar letter)
{
    using namespace Declaration_Module;
    switch (letter.unicode()) {
    case 'c':
        Alg_Menu_Module::CopyAlgorithm(CUR_CHANNEL, CUR_LAYER);
        break;
    case 'p':
        Alg_Menu_Module::PasteAlgorithm(CUR_CHANNEL, CUR_LAYER);
        break;
    case 'w': {
        // The write dialog starts from the row of the algorithm window's grid.
        int row = -1;
        if (AlgWindows::EditWindow.has(&AlgWindows::AlgWinHooks::GridRow))
            row = AlgWindows::EditWindow.current().GridRow();
        WriteAlg::ShowMe(row, 0);
        break;
    }
    default:
        break;
    }
}

void multiEditor(QChar letter)
{
    using namespace Declaration_Module;
    switch (letter.unicode()) {
    case 'c':
        SetupView::Slot.run(&SetupView::Hooks::Set_No_Dump, true);
        Copy_Module::CALL_Zone_Copy(0, CUR_Zone);
        break;
    case 'p':
        if (!Copy_Module::Copy_Zone.isEmpty())
            Paste_Module_Zone::Paste_Zone_Fun_One(CUR_Zone, 1, NQ4_File_Module::U_Format_DATA(Copy_Module::Copy_Zone));
        break;
    case 'w':
        Editor_ROM_Functions(KindMulti, ActionWrite, CUR_SetNo);
        break;
    default:
        break;
    }
}

} // namespace

void FRM_Function(const QString& letter)
{
    if (letter.size() != 1)
        return;
    const QChar code = letter.at(0);
    // Undo and redo are offered but do nothing anywhere.
    if (code == u'u' || code == u'd')
        return;
    switch (FRMcur) {
    case EditMenuCode::MainWindow:
        mainWindow(code);
        break;
    case EditMenuCode::ProgramCommon:
    case EditMenuCode::OrganEditor:
        programPage(code);
        break;
    case EditMenuCode::LayerEditor:
        // Copy and paste act on the current layer as the layer's own Edit
        // menu does.
        if (code == u'c' || code == u'p') {
            Layer_Menu_Module::HandlerPopUpEdit(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER,
                                                code == u'c' ? Layer_Menu_Module::EditCopy
                                                             : Layer_Menu_Module::EditPaste);
        } else if (code == u'w') {
            Write_Program();
        } else if (code == u'r' && Declaration_Module::LAYR_Win > 0) {
            if (LAYR* window = LAYR::existing())
                window->RenameMe();
        }
        break;
    case EditMenuCode::AlgorithmEditor:
        algorithmEditor(code);
        break;
    case EditMenuCode::MultiEditor:
        multiEditor(code);
        break;
    default:
        break;
    }
}

void Program_Info()
{
    using namespace Declaration_Module;
    if (!CommandModule::Loaded_PN) {
        CommandModule::Select_Program(CUR_CHANNEL, 1, false);
        CommandModule::Loaded_PN = true;
    }
    const int number = CUR_Prg[std::size_t(CUR_CHANNEL)];
    if (number == 0)
        return;
    if (VinfoP_Win > 0)
        ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Close);
    const ObjProgramClass* stored = NQ4OBJ ? NQ4OBJ->Program.find(number) : nullptr;
    // A number the store does not hold has no program to show.
    if (stored)
        ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::ShowMeObj, number, *stored);
}

} // namespace Win_Manage_Module
