#include "library/ProgCont.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/M_BAR_PN.h"
#include "device/StoreGate.h"
#include "library/ArrangementFiles.h"
#include "library/ProgramLoaderView.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/Dialogs.h"

namespace ProgCont {

namespace {

void shown() { ProgramLoaderView::Slot.run(&ProgramLoaderView::Hooks::ShowArrangement); }

// The arrangement of a program image at slot mCHAN under number mPrgID.
// Whatever it finds, it replaces the one shown; only one that found a
// program makes the list a gathered one.
void gather(const QByteArray& image)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return;
    auto arrangement = std::make_shared<SetupArrangeClass>();
    arrangement->SetNo = mPrgID;
    arrangement->PrgId = mPrgID;
    arrangement->GatherProgram(*store, image, mCHAN);
    SA = std::move(arrangement);
    if (Program())
        ImpType = false;
    shown();
}

} // namespace

void Clear()
{
    SA.reset();
    ImpType = false;
    mCHAN = 0;
    mPrgID = 0;
}

const ObjProgramClass* Program()
{
    if (!SA || SA->mCHAN < 0 || SA->mCHAN >= SetupArrangeClass::Zones)
        return nullptr;
    const ObjProgramClass& program = SA->ObjPrg[std::size_t(SA->mCHAN)];
    return program.OK() ? &program : nullptr;
}

QString ProgramName()
{
    const ObjProgramClass* program = Program();
    return program ? program->DisplayName() : QString();
}

QStringList Captions()
{
    const ObjProgramClass* program = Program();
    if (!program)
        return {};
    const int category = program->CatM();
    const QString categoryName = Program_Banks_Module::CategoryPrg_M.value(category);
    const QString layers = program->DW6on() ? QStringLiteral("DW6")
                                            : QStringLiteral("Layers:") + QString::number(program->FUN_Layer_Count());
    return {program->DisplayName(), categoryName, QString(), layers, QString()};
}

void Internal_Load_Prg_Arr(bool ask)
{
    if (mPrgID < 1) {
        // The edited program is fetched through the receive window of the
        // arrangement's own channel; a fetch abandoned there leaves the
        // edit buffer as it was, and that is what is gathered.
        if (ask)
            ProgramLoaderView::Slot.run(&ProgramLoaderView::Hooks::FetchEdited, mCHAN);
        if (const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(mCHAN))
            ReceivePrgEdit(*edited);
        return;
    }
    if (ask)
        DumpReq_Module::ASK_ROM_PROGRAM(mPrgID);
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjProgramClass* stored = store ? store->Program.find(mPrgID) : nullptr;
    gather(stored ? stored->DATA : QByteArray());
}

void ReceivePrgEdit(const NQ4ProgClass& program) { gather(program.Render_Obj()); }

bool Load_Program_Arrangement(bool dialog, const QString& path)
{
    ArrangementFiles::Loaded loaded = ArrangementFiles::LoadProgram(dialog, path, mCHAN);
    if (!loaded.arrangement)
        return false;
    SA = std::move(loaded.arrangement);
    SA->SetNo = mPrgID;
    SA->PrgId = mPrgID;
    ImpType = true;
    shown();
    return true;
}

bool Save_Program_Arrangement(bool dialog, const QString& name)
{
    if (!Program())
        return false;
    // Held while the dialog runs.
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    const bool written = ArrangementFiles::SaveProgram(*arrangement, mPrgID, dialog, name);
    // Rendering may have written the new numbers into the copies.
    shown();
    return written;
}

void ReloadAll()
{
    if (ImpType)
        return;
    Internal_Load_Prg_Arr(true);
    // A program the keyboard left unanswered, or a fetch the user stopped,
    // asks for nothing more: the list stays as the store has it.
    if (mPrgID >= 1 && !M_BAR_PN::LastEnded)
        return;
    if (!Program())
        return;
    // Held: each fetch runs modal, and the list is gathered again only at
    // the end. Every row is asked for, shared objects each time they appear.
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    ArrangementCommands::FetchUserRows(*arrangement, false);
    Internal_Load_Prg_Arr(false);
}

bool Send()
{
    if (!Program())
        return false;
    // The write dialog clears the destination this then sends to.
    const StoreGate::Command command;
    // Held while the dialog runs: a load inside it replaces SA.
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    arrangement->WriteON = false;
    if (arrangement->SetNo == 0) {
        const int channel = arrangement->mCHAN;
        const int selected = channel >= 0 && channel < int(Declaration_Module::CUR_Prg.size())
                                 ? Declaration_Module::CUR_Prg[std::size_t(channel)]
                                 : 0;
        arrangement->SetNo = selected != 0 ? selected : 1;
    }
    const ObjProgramClass& program = arrangement->ObjPrg[std::size_t(arrangement->mCHAN)];
    WritePRG::ShowMe(arrangement->SetNo, WritePRG::ArrangementKind, program.Name(), program.CatM(), program.CatS());
    if (!arrangement->WriteON || arrangement->SetNo < 1 || arrangement->SetNo > SetupArrangeClass::LastProgram)
        return false;
    // Selecting the program loads the stored copy into the channel's edit
    // buffer: only a program the keyboard now holds may replace the edit.
    if (!arrangement->SendProgramArr(false))
        return false;
    ProgramLoaderView::Slot.run(&ProgramLoaderView::Hooks::SelectProgram, Declaration_Module::CUR_CHANNEL,
                                arrangement->SetNo);
    return true;
}

QString NothingListed(const QString& action)
{
    return QStringLiteral("No program is listed: there is nothing to ") + action + QLatin1Char('.');
}

QString NoProgramData()
{
    const QString program = mPrgID >= 1 ? QStringLiteral("Program ") + QString::number(mPrgID)
                                        : QStringLiteral("The program edited on channel ") + QString::number(mCHAN + 1);
    return program + QStringLiteral(" holds no data: there is nothing to save.");
}

void TellNoProgram()
{
    if (mPrgID >= 1 && !M_BAR_PN::LastEnded)
        return;
    Dialogs::message(NoProgramData());
}

void ButtFunctions(int index)
{
    static const QString actions[] = {QString(), QString(), QStringLiteral("save"), QStringLiteral("send"),
                                      QStringLiteral("audition")};
    if (index >= 2 && index <= 4 && !Program()) {
        Dialogs::message(NothingListed(actions[std::size_t(index)]));
        return;
    }
    switch (index) {
    case 0: Internal_Load_Prg_Arr(true); break;
    case 1: Load_Program_Arrangement(true, QString()); break;
    case 2: Save_Program_Arrangement(true, ProgramName()); break;
    case 3: Send(); break;
    case 4: SA->SendProgramAudit(); break;
    default: break;
    }
}

void OptionMenu(int x, int y)
{
    if (const int option = ArrangementCommands::ShowOptions(x, y))
        RunOption(option);
}

void RunOption(int option)
{
    if (SA && ArrangementCommands::RunOption(*SA, option))
        shown();
}

void SetSend(int row, bool send)
{
    if (SA)
        ArrangementCommands::SetSend(*SA, row, send);
}

void CellClick(int row, int column)
{
    if (!SA || row < 0 || row >= SA->DepList.Count())
        return;
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    if (column == DependencyList::Status && !ImpType) {
        ArrangementCommands::FetchRow(*arrangement, row);
        Internal_Load_Prg_Arr(false);
    } else if (column == DependencyList::NewId && ImpType) {
        ArrangementCommands::ChooseDestination(*arrangement, row);
        shown();
    }
}

} // namespace ProgCont
