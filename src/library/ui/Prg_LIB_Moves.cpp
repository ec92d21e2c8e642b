// Whole programs moved between the bank shown and the library: bank to
// library by each program's own category, library to consecutive bank
// numbers (and on request into the keyboard), and a whole bank into the
// library.
#include "library/ui/Prg_LIB.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/QvsGridControl.h"
#include "library/Lib_Prg_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace {

// A copy filed as a category files it: byte 30 set to the category, so that
// the duplicate test compares it with what that category already holds.
ObjProgramClass filedUnder(const ObjProgramClass& program, int category)
{
    ObjProgramClass filed = program;
    filed.ReCatM(category);
    return filed;
}

void addToLibrary(const ObjProgramClass& program, int category)
{
    const int filedAt = Lib_Prg_Module::LibraryCategory(category);
    Lib_Prg_Module::AddPresetToLibLg(filedUnder(program, filedAt), filedAt);
}

} // namespace

void Prg_LIB::Move_BankToLib()
{
    const int before = Lib_Prg_Module::EntryCount();
    for (const ObjProgramClass* program : SelectedBankPrograms())
        addToLibrary(*program, program->CatM());
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
    Lib_Prg_Module::MarkWorkingIfGrown(before);
}

void Prg_LIB::Move_LibToBank()
{
    using namespace Lib_Prg_Module;
    const int first = PRGGrid->GetValue();
    if (LIBGrid->GetValue() < 1 || LIBGrid->getRows() == 0 || first < 1)
        return;
    if (is_ROM(first))
        return;
    // The programs as they stand now: the library may change while a store
    // runs its progress window.
    QList<ObjProgramClass> moved;
    const QList<ObjProgramClass>& shown = LIB_PRG[LibraryCategory(Cur_LPrgCat)];
    for (int row = 0; row < LIBGrid->getRows() && row < shown.size(); ++row)
        if (LIBGrid->isSelected(row))
            moved.append(shown[row]);
    if (moved.isEmpty())
        return;

    const int last = std::min(first + int(moved.size()) - 1, UpperLimit());
    QString question;
    if (moved.size() == 1) {
        question = QStringLiteral("Write/Replace Program:  ") + StoredName(first) + QStringLiteral(" ")
                   + QStringLiteral(" in the Bank?");
    } else {
        question = QStringLiteral("Write/Replace Programs:  ") + StoredName(first) + QStringLiteral("...")
                   + StoredName(last) + QStringLiteral(" ") + QStringLiteral(" in the Bank?");
    }
    // No fills the editor's bank alone, which then lists what the keyboard
    // does not hold: the buttons are said.
    question += QStringLiteral(" Yes: store in the keyboard as well; No: change only the editor's bank.");
    const int answer = Dialogs::ask(question, Dialogs::Buttons::YesNoCancel);
    if (answer == Dialogs::Cancel)
        return;

    // On Yes the next program goes only once the keyboard has this one.
    if (!WriteToBank(moved, first, last, answer == Dialogs::Yes))
        return;
    PRGGrid->PaintMe();
}

void Prg_LIB::Load_LibFromBank(int bank)
{
    using namespace Lib_Prg_Module;
    // OK sorts; Cancel files everything under the category shown.
    const int answer = Dialogs::ask(QStringLiteral("Sort bank programs into corresponding library categories?"),
                                    Dialogs::Buttons::OkCancel);
    const bool sorted = answer == Dialogs::Yes;
    const int before = Lib_Prg_Module::EntryCount();
    const int from = (bank == 0 ? 0 : 1) * 1024 + 1;
    for (int number = from; number < from + 1024; ++number) {
        const ObjProgramClass* program = number < int(PATCH.size()) ? PATCH[number] : nullptr;
        if (program && program->OK())
            addToLibrary(*program, sorted ? program->CatM() : Cur_LPrgCat);
    }
    if (sorted)
        Libra_DispNumsInCat();
    Libra_DisplayCat(Cur_LPrgCat);
    LIBGrid->PaintMe();
    Lib_Prg_Module::MarkWorkingIfGrown(before);
}
