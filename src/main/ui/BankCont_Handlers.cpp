// The bank browser's control handlers: grids, displays, search boxes and the
// mode and command buttons. They keep no state; each forwards to the list
// and command code of KMAIN_Module, the bank menus or CommandModule.

#include "main/ui/BankCont.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/ui/CommandModule.h"
#include "main/KMAIN_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/ProgramListCells.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/KMAIN_Module_MltViews.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "main/ui/Menu_Module.h"
#include "main/ui/QIVSearchCombo.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"

namespace {

constexpr int Rt9Look = 102;
constexpr int OpenedHeight = 25;
const QColor HoverText(0xDD, 0xFF, 0xFF);
const QColor RestText(0xFF, 0xFF, 0xFF);

void openLook(Button_Class* button)
{
    button->Style = Rt9Look;
    button->resize(button->width(), OpenedHeight);
}

// Mode buttons take the hover colour only while enabled; the window buttons
// always.
void hover(Button_Class* button, bool inside, bool onlyWhenEnabled)
{
    if (onlyWhenEnabled && !button->isEnabled())
        return;
    button->TextColor = inside ? HoverText : RestText;
    button->PicUP();
}

// The coded command buttons: program mode dispatches to the program side,
// multi mode to the multi side, song mode to neither.
void commandClick(const Button_Class* button)
{
    const int code = button->FunctionType;
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode)
        KMAIN_Module::Prog_Functions(code, button->x(), button->y(), button->height());
    else if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::MultiMode)
        KMAIN_Module::Multi_Functions(code, button->x(), button->y(), button->height());
}

} // namespace

// ---- cell texts ----

QString BankCont::ProgramCaption(int number, int column)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    if (column == 0)
        return QString::number(number);
    if (!store || number < 0 || std::size_t(number) >= store->Program.size())
        return {};
    const ObjProgramClass& program = store->Program[std::size_t(number)];
    return ProgramListCells::Listed(&program, number, column);
}

QString BankCont::MultiCaption(int number, int column)
{
    if (number > LastBankNumber)
        return {};
    if (column == 0)
        return QString::number(number);
    const auto& store = Declaration_Module::NQ4OBJ;
    if (column != 1 || !store || number < 0 || std::size_t(number) >= store->Multi.size())
        return {};
    return StoreSettle::ListedName(TransferType::Multi, number, store->Multi[std::size_t(number)].DisplayName());
}

QString BankCont::PRGGrid_GetCaption(int value, int column) { return ProgramCaption(value, column); }
QString BankCont::SpGrid_GetCaption(int value, int column) { return MultiCaption(value, column); }

// ---- grids ----

void BankCont::PRGGrid_Open()
{
    PRGGrid->resize(340, PRGGrid->height());
    // The columns fill the row area beside the scroll strip, so that the
    // category column is not cut.
    PRGGrid->Initialize(40, 160, 112, 3);
    PRGGrid->SetCustomColors(1, false);
    KMAIN_Module::BOrgClick_prg(2);
}

void BankCont::SpGrid_Open()
{
    // The name column ends at the scroll strip.
    SpGrid->Initialize(40, 159, 100, 2);
    SpGrid->SetCustomColors(1, false);
}

void BankCont::PRGGrid_ValueChanged(int value, int)
{
    // A row without a program reports -1; 0 is no program either.
    if (value < 1)
        return;
    // A contextual click on the program the channel plays opens its menu
    // (a rename, a copy): giving the channel the program again would drop
    // the edits it has not written.
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (PRGGrid->ContextualClick && value == Declaration_Module::CUR_Prg[std::size_t(channel)])
        return;
    CommandModule::Select_Program(channel, value, false);
}

void BankCont::SpGrid_ValueChanged(int value, int)
{
    if (value >= 1 && value <= LastBankNumber)
        CommandModule::Select_Setup(value);
}

void BankCont::PRGGrid_Pop(int value, int column, int x, int y)
{
    if (value < 1)
        return;
    const QPoint screen = PRGGrid->mapToGlobal(QPoint(x, y));
    KMAIN_Module::PRGGridPop_prg(value, column, screen.x(), screen.y());
}

void BankCont::SpGrid_Pop(int value, int column, int x, int y)
{
    if (value < 1 || value > LastBankNumber || column > 1)
        return;
    const QPoint screen = SpGrid->mapToGlobal(QPoint(x, y));
    Menu_Module::PopUpSetupInBank(value, screen.x(), screen.y());
}

void BankCont::PRGGrid_PopHeader(int) { SETCHANNEL->ShowMe(); }

void BankCont::PRGGrid_DoubleClick() { CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, true); }

void BankCont::SpGrid_DoubleClick() { CommandModule::Edit_Setup(true); }

void BankCont::PRGGrid_MouseEnter()
{
    if (SearchBox_prg->isVisible())
        SearchBox_prg->hide();
}

void BankCont::SpGrid_MouseEnter()
{
    if (SearchBox_mlt->isVisible())
        KMAIN_Module::Show_Search_Box_mlt(false);
}

// The search box has already selected and highlighted what it found; the
// browser has nothing to add whatever list it searched.
void BankCont::SearchBox_prg_CHANGED() {}
void BankCont::SearchBox_mlt_CHANGED() {}

// ---- displays ----

void BankCont::LCD_prg_Open()
{
    const QColor name(0xFF, 0xFF, 0xFF);
    const QColor detail(0xE9, 0xE9, 0xE9);
    LCD_prg->Add_Label(4, 21, 280, 20, false, 12, true, name);
    LCD_prg->Add_Label(4, -1, 87, 15, false, 9, false, detail);
    LCD_prg->Add_Label(1, 70, 107, 15, false, 9, false, detail);
    LCD_prg->Add_Label(80, 70, 81, 15, false, 9, false, detail);
}

void BankCont::LCD_mlt_Open() { LCD_mlt->Add_Label(4, 21, 280, 20, false, 12, true, QColor(0xFF, 0xFF, 0xFF)); }

void BankCont::LCD_prg_Click(int label)
{
    using namespace Declaration_Module;
    if (label != 0)
        return;
    if (CUR_Prg[std::size_t(std::clamp(CUR_CHANNEL, 0, 16))] >= FirstUserNumber)
        KMAIN_Module::RenameProgramHere_prg();
}

void BankCont::LCD_mlt_Click(int label)
{
    if (label == 0 && Declaration_Module::CUR_SetNo >= FirstUserNumber)
        KMAIN_Module::RenameSetupHere_mlt();
}

// ---- buttons: opening look ----

void BankCont::ButMLT_OpenMe() { openLook(ButMLT); }
void BankCont::ButPRG_OpenMe() { openLook(ButPRG); }
void BankCont::ButGLB_OpenMe() { openLook(ButGLB); }
void BankCont::ButFX_OpenMe() { openLook(ButFX); }
void BankCont::ButMix_OpenMe() { openLook(ButMix); }
void BankCont::ButINFO_OpenMe() { openLook(ButINFO); }
void BankCont::ButCHN_OpenMe() { openLook(ButCHN); }
void BankCont::ButEDIT_OpenMe() { openLook(ButEDIT); }
void BankCont::mButFILE_OpenMe() { openLook(mButFILE); }
void BankCont::mButMIDI_OpenMe() { openLook(mButMIDI); }
void BankCont::mButWRITE_OpenMe() { openLook(mButWRITE); }
void BankCont::mButLIB_OpenMe() { openLook(mButLIB); }

// ---- buttons: hover ----

void BankCont::ButMLT_MouseEnter() { hover(ButMLT, true, true); }
void BankCont::ButMLT_MouseExit() { hover(ButMLT, false, true); }
void BankCont::ButPRG_MouseEnter() { hover(ButPRG, true, true); }
void BankCont::ButPRG_MouseExit() { hover(ButPRG, false, true); }
void BankCont::ButGLB_MouseEnter() { hover(ButGLB, true, true); }
void BankCont::ButGLB_MouseExit() { hover(ButGLB, false, true); }
void BankCont::ButFX_MouseEnter() { hover(ButFX, true, true); }
void BankCont::ButFX_MouseExit() { hover(ButFX, false, true); }
void BankCont::ButMix_MouseEnter() { hover(ButMix, true, false); }
void BankCont::ButMix_MouseExit() { hover(ButMix, false, false); }
void BankCont::ButINFO_MouseEnter() { hover(ButINFO, true, false); }
void BankCont::ButINFO_MouseExit() { hover(ButINFO, false, false); }

// ---- buttons: clicks ----

void BankCont::ButMLT_Click() { KMAIN_Module::Tarvo_SelectMode(0); }
void BankCont::ButPRG_Click() { KMAIN_Module::Tarvo_SelectMode(1); }
void BankCont::ButGLB_Click() { KMAIN_Module::Tarvo_SelectMode(3); }
void BankCont::ButFX_Click() { KMAIN_Module::Tarvo_SelectMode(5); }
void BankCont::ButMix_Click() { KMAIN_Module::ShowMixer(); }
void BankCont::ButINFO_Click() { Win_Manage_Module::Program_Info(); }
void BankCont::mButLIB_Click() { KMAIN_Module::ShowLibrarian(); }

void BankCont::ButCHN_Click()
{
    // The channel selector is the program side's, whatever the mode.
    KMAIN_Module::Prog_Functions(ButCHN->FunctionType, ButCHN->x(), ButCHN->y(), ButCHN->height());
}

void BankCont::ButEDIT_Click() { commandClick(ButEDIT); }
void BankCont::mButFILE_Click() { commandClick(mButFILE); }
void BankCont::mButMIDI_Click() { commandClick(mButMIDI); }
void BankCont::mButWRITE_Click() { commandClick(mButWRITE); }
