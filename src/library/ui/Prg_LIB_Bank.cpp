// The bank grid of the librarian: one bank of the keyboard's programs (the
// ROM bank or the user bank), its captions, menus, copy, paste, rename,
// delete and edit, and the user bank's reception and transmission.
#include "library/ui/Prg_LIB.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/PopUpMenu.h"
#include "app/ui/MenuBars.h"
#include "app/ui/RenWin.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/RenameContainer.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "device/ui/CommandModule.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "library/Lib_Prg_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/Menu_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObjectEdits.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>

#include <algorithm>

namespace {

// The receive and transmit range dialogs' kind of the user programs.
constexpr int UserProgramsKind = 1;
// The bar the bank grid's rename panel shows its name in.
constexpr int RenameBarWidth = 290;

QString trimmedName(const ObjProgramClass& program) { return program.DisplayName().trimmed(); }

} // namespace

QList<const ObjProgramClass*> Prg_LIB::SelectedBankPrograms() const
{
    QList<const ObjProgramClass*> programs;
    for (int row = 0; row < PRGGrid->getRows(); ++row) {
        const int number = row + 1 + 1024 * LibCur_objBank;
        const ObjProgramClass* program = number < int(PATCH.size()) ? PATCH[number] : nullptr;
        if (PRGGrid->isSelected(row) && program && program->OK())
            programs.append(program);
    }
    return programs;
}

QString Prg_LIB::StoredName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjProgramClass* program = store ? store->Program.find(number) : nullptr;
    return program ? trimmedName(*program) : QString();
}

bool Prg_LIB::StoreInKeyboard(const ObjProgramClass& program, int number, StoredChange::Change change,
                               const StoredChange::Kept& kept)
{
    // A queue of its own, so that its outcome can be read once it has ended;
    // the store's program takes the image as it is queued and gets back
    // what it held unless the keyboard acknowledges all of it.
    const auto queue = std::make_shared<SpoolClass>();
    queue->Follow(TransferType::Program, number, change, kept);
    Write_Module::SendSpool = queue;
    program.Send_ROM(number, false);
    return queue->Completed();
}

bool Prg_LIB::WriteToBank(const QList<ObjProgramClass>& programs, int first, int last, bool send,
                          StoredChange::Change change)
{
    const QPointer<Prg_LIB> self(this);
    for (int j = 0; j < programs.size() && first + j <= last; ++j) {
        const int number = first + j;
        StoredChange::Kept kept;
        if (send) {
            // A number the bank shows empty may hold a program the editor
            // never read: the keyboard is asked first. The channels that play
            // the number are given what is written, but those whose edits
            // were never written and are kept.
            // Its clearance is held while the program goes out.
            const StoreGate::Clearance cleared = StoreSettle::MayStoreInto(TransferType::Program, number);
            if (!self)
                return false;
            if (!cleared)
                break;
            if (change == StoredChange::Change::Written) {
                const std::optional<StoredChange::Kept> asked = StoredChange::Ask(number);
                // A quit came while it was asked: nothing more is stored.
                if (!self || !asked)
                    return false;
                kept = *asked;
            }
            // The send ends at the road, as the command says.
            const bool stored = StoreInKeyboard(programs[j], number, change, kept);
            if (!self)
                return false;
            if (!stored)
                break;
        }
        showWritten(programs[j], number);
    }
    return true;
}

void Prg_LIB::showWritten(const ObjProgramClass& program, int number)
{
    if (ObjProgramClass* entry = patchToWrite(number)) {
        entry->CopyFrom(program.DATA);
        StoredChange::Program(number, StoredChange::Change::Shown);
    }
}

ObjProgramClass* Prg_LIB::patchToWrite(int number)
{
    if (number < 0 || number >= int(PATCH.size()) || !PATCH[number])
        return nullptr;
    if (PATCH[number] == ownPatches_[std::size_t(number)].get())
        return ownPatches_[std::size_t(number)].get();
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    ObjProgramClass* stored = store ? store->ProgramsToWrite().find(number) : nullptr;
    return stored == PATCH[number] ? stored : nullptr;
}

void Prg_LIB::PRGGrid_Open()
{
    // The columns fill the grid's row area beside its scroll strip, so that
    // the category column is not cut.
    PRGGrid->Initialize(36, 136, 110, 3);
    PRGGrid->SetCustomColors(1, false);
}

void Prg_LIB::PRGGrid_ValueChanged(int value, int)
{
    if (value > 0)
        CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, value, false);
}

QString Prg_LIB::PRGGrid_GetCaption(int value, int column)
{
    if (column == 0)
        return QString::number(value);
    const ObjProgramClass* program = value >= 0 && value < int(PATCH.size()) ? PATCH[value] : nullptr;
    const bool held = program && program->OK();
    // A row stands for what the keyboard holds only where the editor read
    // the number and shows the copy it read; any other row may hold another
    // program there, which a write would ask the keyboard about.
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjProgramClass* stored = store ? store->Program.find(value) : nullptr;
    const bool read = StoreSettle::ReadFromKeyboard(TransferType::Program, value)
        && (program ? stored && stored->DATA == program->DATA : !stored || !stored->OK());
    // As the program write dialog lists it: an empty number not read is
    // not known to hold no program, nor the copy's category to be the
    // keyboard's; the mark stands beside the copy's name, uncut.
    if (column == 1)
        return held ? program->DisplayName() : read ? QString() : StoreSettle::NotReadName(QString());
    if (column == 2)
        return read ? Program_Banks_Module::CategoryPrg_M.value(held ? program->CatM() : 0)
                    : held ? StoreSettle::NotReadName(QString()) : QString();
    return {};
}

void Prg_LIB::PRGGrid_DropObject(const QMimeData& item)
{
    // A drop of the bank grid's own rows does nothing.
    if (DragKind(item) == QLatin1String(LibraryKind))
        Move_LibToBank();
}

QString Prg_LIB::PRGGrid_GetDragType() { return QLatin1String(BankKind); }

void Prg_LIB::PRGGrid_Pop(int, int column, int x, int y)
{
    if (column > 1 || PRGGrid->GetValue() < 1)
        return;
    const std::vector<int> selection = PRGGrid->Selected();
    QStringList present;
    for (int number : selection) {
        const ObjProgramClass* program = number >= 0 && number < int(PATCH.size()) ? PATCH[number] : nullptr;
        if (program && program->OK())
            present << (QString::number(number) + QLatin1Char(' ') + program->DisplayName()).trimmed();
    }
    const bool user = LibCur_objBank == 1;
    const bool single = selection.size() == 1 && present.size() == 1;

    QStringList captions;
    QList<int> codes;
    const auto add = [&](const QString& caption, int code) {
        captions << caption;
        codes << code;
    };
    if (!present.isEmpty())
        add(QStringLiteral("Copy: ") + present.first()
                + (present.size() >= 2 ? QStringLiteral(" ... ") + present.last() : QString()),
            CodeCopy);
    const int copies = std::min(LIB_COPY_COUNT, int(LIB_COPY.size()));
    if (user && copies == 1)
        add(QStringLiteral("Paste ") + trimmedName(LIB_COPY[0]), CodePaste);
    if (user && copies >= 2) {
        add(QStringLiteral("Paste ") + trimmedName(LIB_COPY[0]) + QStringLiteral(" ... ")
                + trimmedName(LIB_COPY[copies - 1]),
            CodePaste);
        add(QStringLiteral("-"), MenuSeparator);
    }
    add(QStringLiteral("Select All"), CodeSelectAll);
    add(QStringLiteral("-"), MenuSeparator);
    if (user && single) {
        add(QStringLiteral("Rename ") + present.first(), CodeRename);
        add(QStringLiteral("Delete ") + present.first(), CodeDelete);
    }
    if (single) {
        add(QStringLiteral("-"), MenuSeparator);
        add(QStringLiteral("Program Property"), CodeProperty);
    }
    const QPoint at = PRGGrid->mapToGlobal(QPoint(x, y));
    const int code = LibPopMenu(captions, codes, at.x(), at.y());
    if (code >= 0)
        MenuFunctions_Bank(code, PRGGrid->GetValue());
}

void Prg_LIB::PRGGrid_PopHeader(int)
{
    // One row below the grid's top edge, at its left edge.
    const QPoint at = PRGGrid->mapToGlobal(QPoint(0, PRGGrid->RowHeight));
    const int bank = PopUpMenu::show(
        PopUpMenu::entriesFrom({Program_Banks_Module::BankNameLGx(0), Program_Banks_Module::BankNameLGx(1)}), at.x(),
        at.y());
    if (bank == 0 || bank == 1)
        Bank_DisplayAllx(bank);
}

void Prg_LIB::PRGGrid_DoubleClick() { MenuFunctions_Bank(CodeRename, 0); }

void Prg_LIB::PushEditBut_Click() { MenuFunctions_Bank(CodeEdit, 0); }

void Prg_LIB::ButBankF_Click() { Bank_DisplayAllx(LibCur_objBank == 0 ? 1 : 0); }

void Prg_LIB::Bank_DisplayAllx(int bank)
{
    LibCur_objBank = bank == 0 ? 0 : 1;
    CommandModule::FillList_RomOrUser(LibCur_objBank, *PRGGrid);
    ButBankF->setCaption(Program_Banks_Module::BankNameLGx(LibCur_objBank));

    // The window's own menu bar (none on a window built without one).
    const bool user = LibCur_objBank != 0;
    const struct {
        const char* name;
        const char* userCaption;
    } captions[] = {{"mnuBankLoadUserBank", "Load to USER Bank "},
                    {"mnuBankSaveUserBank", "Save USER Bank"},
                    {"MidiTransmitUserBank", "Send USER Bank"},
                    {"MidiReceiveUserBank", "Receive USER Bank"}};
    for (QMenuBar* bar : findChildren<QMenuBar*>()) {
        for (const char* name : BankMenuItems) {
            QAction* item = FindMenuItem(bar, QLatin1String(name));
            if (!item)
                continue;
            item->setVisible(user);
            for (const auto& caption : captions)
                if (user && qstrcmp(caption.name, name) == 0)
                    item->setText(QLatin1String(caption.userCaption));
        }
    }
}

void Prg_LIB::CopyFromBank()
{
    // Snapshots: later changes to the bank do not reach them.
    LIB_COPY.clear();
    for (const ObjProgramClass* program : SelectedBankPrograms())
        LIB_COPY.append(*program);
    LIB_COPY_COUNT = int(LIB_COPY.size());
}

void Prg_LIB::Paste_ToBank()
{
    const int first = PRGGrid->GetValue();
    const int copies = std::min(LIB_COPY_COUNT, int(LIB_COPY.size()));
    if (copies < 1 || !LIB_COPY[0].OK() || first < 1)
        return;
    if (Lib_Prg_Module::is_ROM(first))
        return;
    int last = first;
    QString question;
    if (copies == 1) {
        question = QStringLiteral("Write/Replace Program: ") + StoredName(first) + QStringLiteral(" with ")
                   + trimmedName(LIB_COPY[0]) + QLatin1Char('?');
    } else {
        last = std::min(first + copies - 1, UpperLimit());
        question = QStringLiteral("Write/Replace Programs: ") + StoredName(first) + QStringLiteral("...")
                   + StoredName(last) + QStringLiteral(" in the Bank?");
    }
    const int answer = Dialogs::ask(question, Dialogs::Buttons::YesNoCancel);
    if (answer == Dialogs::Cancel)
        return;
    // Copies of the copies: the list may change while a store runs.
    if (answer == Dialogs::Yes && !WriteToBank(LIB_COPY.mid(0, copies), first, last, true))
        return;
    PRGGrid->PaintMe();
}

void Prg_LIB::Rename_Bank()
{
    const int number = PRGGrid->GetValue();
    if (number < 0 || Lib_Prg_Module::is_ROM(number))
        return;
    const ObjProgramClass* program = number < int(PATCH.size()) ? PATCH[number] : nullptr;
    RenameCon->ShowMe(QStringLiteral("Bank"), program ? program->DisplayName() : QString(), 0, 0, content().width(),
                      content().height(), number, RenameBarWidth);
}

void Prg_LIB::Rename_BankTo(int number, const QString& name)
{
    const ObjProgramClass* entry = number >= 1 && number < int(PATCH.size()) ? PATCH[number] : nullptr;
    if (!entry || !entry->OK() || Lib_Prg_Module::is_ROM(number))
        return;
    // The renamed program goes to the keyboard first; the bank entry keeps
    // its old name unless the keyboard took the new one.
    const QByteArray newName = ObjectEdits::AsciiName(RenWin::CommittedName(name));
    ObjProgramClass renamed = *entry;
    renamed.ReName(newName);
    if (renamed.DATA == entry->DATA)
        return;
    // Told in a rename's own words: the write's check would say that
    // nothing was written.
    if (PortWatch::RefuseWhileGone(PortWatch::Refused::Renamed))
        return;
    // The whole program goes, so a number the editor never read is asked of
    // the keyboard as every rename asks; on the user's word it is the
    // keyboard's own program that goes back under the new name, nothing of
    // it changed but the name.
    const QPointer<Prg_LIB> self(this);
    const QString typed = StoreSettle::NameOf(TransferType::Program, renamed.DATA);
    const std::optional<StoreSettle::ToRename> target =
        StoreSettle::CheckBeforeRename(TransferType::Program, number, typed);
    if (!self || !target)
        return;
    // The channels that play the number are then sent nothing: what the
    // editor holds of them came from its copy, not from the keyboard's
    // program.
    if (target->keyboards) {
        renamed.DATA = target->image;
        renamed.ReName(newName);
    }
    const StoredChange::Change change =
        target->keyboards ? StoredChange::Change::Shown : StoredChange::Change::Renamed;
    // The queue marks the number read once the keyboard took the renamed
    // program whole (SpoolClass::AddSent).
    const bool stored = StoreInKeyboard(renamed, number, change, {});
    if (!self)
        return;
    if (stored)
        showWritten(renamed, number);
    PRGGrid->PaintMe();
}

void Prg_LIB::Delete_FromBank(int number)
{
    if (number < 1 || Lib_Prg_Module::is_ROM(PRGGrid->GetValue()))
        return;
    // Asked as the main window asks; the row empties when the keyboard
    // acknowledges the delete (the librarian's RepaintBank hook).
    Menu_Module::DeleteProgram(number);
}

void Prg_LIB::Edit_BankProg()
{
    const int number = PRGGrid->GetValue();
    if (number < 1 || number >= int(PATCH.size()) || !PATCH[number])
        return;
    PATCH[number]->Send_EDIT(Declaration_Module::CUR_CHANNEL);
    KMAIN_Module::BarButPClick_prg(3, 0, 0);
}

void Prg_LIB::M_Receive_Bank(int bank)
{
    M_REC::ShowMe(UserProgramsKind, bank, 0);
    // The received programs are the store's own, which the bank shows.
    PRGGrid->PaintMe();
}

void Prg_LIB::M_Transmit_Bank(int bank) { M_TRN::ShowMe(UserProgramsKind, bank); }
