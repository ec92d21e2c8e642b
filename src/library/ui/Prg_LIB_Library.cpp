// The library grid of the librarian: the programs of the category shown, its
// pop-up menu, the copy list it shares with the bank grid, and the copy,
// paste, delete, rename and edit of library programs.
#include "library/ui/Prg_LIB.h"

#include "app/Declaration_Module.h"
#include "app/WriteDestination.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/RenameContainer.h"
#include "library/Lib_Prg_Module.h"

#include <QMimeData>

namespace {

// The name and the rest of the image renamed, the typed name kept as a
// write keeps it (its first 20 bytes, ASCII, zero-filled); nothing when the
// name is the one the image already carries.
bool renamed(ObjProgramClass& program, const QString& typed)
{
    const QByteArray name = WriteDestination::WrittenName(typed);
    if (!program.OK() || program.DATA.left(WriteDestination::NameField) == name)
        return false;
    program.ReName(name);
    return true;
}

} // namespace

ObjProgramClass* Prg_LIB::libraryEntry(int row)
{
    QList<ObjProgramClass>& entries = Lib_Prg_Module::LIB_PRG[Lib_Prg_Module::LibraryCategory(Lib_Prg_Module::Cur_LPrgCat)];
    return row >= 0 && row < entries.size() ? &entries[row] : nullptr;
}

QString Prg_LIB::rowLabel(int row)
{
    const ObjProgramClass* program = libraryEntry(row);
    return (QString::number(row + 1) + QLatin1Char(' ') + (program ? program->DisplayName() : QString())).trimmed();
}

void Prg_LIB::LIBGrid_Open()
{
    // The columns fill the grid's row area beside its scroll strip, so that
    // the "  SEND" column is not cut.
    LIBGrid->Initialize(36, 150, 66, 3);
    LIBGrid->SetCustomColors(1, false);
}

QString Prg_LIB::LIBGrid_GetCaption(int row, int column)
{
    switch (column) {
    case 0:
        return QString::number(row);
    case 1: {
        const ObjProgramClass* program = libraryEntry(row - 1);
        return program ? program->DisplayName() : QString();
    }
    case 2:
        return QStringLiteral("  SEND");
    default:
        return {};
    }
}

void Prg_LIB::LIBGrid_ValueChanged(int row, int column)
{
    // A press in the "  SEND" cell also auditions the program.
    if (row > 0)
        Change_LibSelection(row - 1, column >= 2);
}

void Prg_LIB::LIBGrid_DoubleClick() { MenuFunctions_Lib(CodeRename, 0); }

QString Prg_LIB::LIBGrid_GetDragType() { return QLatin1String(LibraryKind); }

void Prg_LIB::LIBGrid_DropObject(const QMimeData& item)
{
    // Library rows dropped back on their own grid stay where they are.
    if (DragKind(item) == QLatin1String(BankKind))
        Move_BankToLib();
}

void Prg_LIB::LIBGrid_Pop(int, int column, int x, int y)
{
    const QPoint at = LIBGrid->mapToGlobal(QPoint(x, y));
    QStringList captions;
    QList<int> codes;
    const auto add = [&](const QString& caption, int code) {
        captions << caption;
        codes << code;
    };
    const auto separator = [&] { add(QStringLiteral("-"), MenuSeparator); };
    const auto copyName = [this](int i) { return LIB_COPY[i].DisplayName().trimmed(); };
    const int copies = std::min(LIB_COPY_COUNT, int(LIB_COPY.size()));
    const QString pasteCaption = copies == 0 ? QString()
        : copies == 1 ? QStringLiteral("Paste ") + copyName(0)
                      : QStringLiteral("Paste ") + copyName(0) + QStringLiteral(" ... ") + copyName(copies - 1);

    if (LIBGrid->getRows() == 0) {
        // An empty category offers the paste alone.
        if (copies == 0)
            return;
        add(pasteCaption, CodePaste);
        if (LibPopMenu(captions, codes, at.x(), at.y()) == CodePaste)
            Paste_ToLib();
        return;
    }

    const int current = LIBGrid->GetValue();
    if (column >= 2 || current < 1)
        return;
    // The first and last selected rows that hold a program, and how many.
    QString first, last;
    int holding = 0, selected = 0;
    for (int r = 0; r < LIBGrid->getRows(); ++r) {
        if (!LIBGrid->isSelected(r))
            continue;
        ++selected;
        const ObjProgramClass* program = libraryEntry(r);
        if (!program || !program->OK())
            continue;
        (holding++ == 0 ? first : last) = rowLabel(r);
    }
    const QString range = holding >= 2 ? first + QStringLiteral(" ... ") + last : first;
    if (holding > 0)
        add(QStringLiteral("Copy: ") + range, CodeCopy);
    if (copies > 0) {
        add(pasteCaption, CodePaste);
        if (copies >= 2)
            separator();
    }
    if (holding > 0) {
        add(QStringLiteral("Cut ") + range, CodeCut);
        separator();
    }
    add(QStringLiteral("Select All"), CodeSelectAll);
    separator();
    if (selected == 1 && holding == 1) {
        add(QStringLiteral("Rename ") + first, CodeRename);
        add(QStringLiteral("Delete ") + first, CodeDelete);
        separator();
        add(QStringLiteral("Program Property"), CodeProperty);
    }
    const int code = LibPopMenu(captions, codes, at.x(), at.y());
    if (code >= 0)
        MenuFunctions_Lib(code, current);
}

void Prg_LIB::CopyFromLibrary()
{
    if (LIBGrid->GetValue() < 1 || LIBGrid->getRows() == 0)
        return;
    LIB_COPY.clear();
    LIB_COPY_COUNT = 0;
    for (int r = 0; r < LIBGrid->getRows(); ++r) {
        if (!LIBGrid->isSelected(r))
            continue;
        // Copies of their own: a later change to the library never reaches
        // them.
        ObjProgramClass copy;
        if (const ObjProgramClass* program = libraryEntry(r))
            copy.CopyFrom(program->DATA);
        LIB_COPY.append(copy);
        ++LIB_COPY_COUNT;
    }
}

void Prg_LIB::Paste_ToLib()
{
    // The store skips duplicates and short images, and draws the category
    // again after each add. Each copy is offered as it would be filed, under
    // the category shown, so that a paste repeated into the same category
    // finds the programs it added before.
    const int target = Lib_Prg_Module::Cur_LPrgCat;
    const int copies = std::min(LIB_COPY_COUNT, int(LIB_COPY.size()));
    for (int i = 0; i < copies; ++i) {
        ObjProgramClass filed = LIB_COPY[i];
        filed.ReCatM(Lib_Prg_Module::LibraryCategory(target));
        Lib_Prg_Module::Libra_Program_AddItem(filed, target);
    }
}

void Prg_LIB::Delete_FromLib(int category)
{
    if (LIBGrid->GetValue() < 1 || LIBGrid->getRows() == 0)
        return;
    // The rows not selected keep their order and close the gap.
    QList<ObjProgramClass>& entries = Lib_Prg_Module::LIB_PRG[Lib_Prg_Module::LibraryCategory(category)];
    QList<ObjProgramClass> kept;
    for (int i = 0; i < entries.size(); ++i) {
        if (!LIBGrid->isSelected(i))
            kept.append(entries[i]);
    }
    entries = kept;
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
}

void Prg_LIB::Rename_Lib()
{
    const int row = LIBGrid->GetValue();
    const ObjProgramClass* program = libraryEntry(row - 1);
    if (row < 1 || LIBGrid->getRows() == 0 || !program)
        return;
    RenameCon->ShowMe(QStringLiteral("Lib"), program->DisplayName(), 0, 0, content().width(), content().height(),
                      row - 1, 290);
}

void Prg_LIB::RenameCon_RenameObj(const QString& kind, int number, const QString& name)
{
    if (kind == QLatin1String("Lib")) {
        ObjProgramClass* program = libraryEntry(number);
        if (!program || !renamed(*program, name))
            return;
        Lib_Prg_Module::LIB_PRG_On = true;
        LIBGrid->PaintRow(number + 1);
    } else if (kind == QLatin1String("Bank")) {
        Rename_BankTo(number, name);
    }
}

void Prg_LIB::Edit_LibProg()
{
    const int row = LIBGrid->GetValue();
    if (row < 1 || LIBGrid->getRows() == 0)
        return;
    if (const ObjProgramClass* program = libraryEntry(row - 1); program && program->OK())
        program->Send_EDIT(Declaration_Module::CUR_CHANNEL);
    hide();
}
