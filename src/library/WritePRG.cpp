#include "library/WritePRG.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/EditBuffers.h"
#include "device/ProtocolNumbers.h"
#include "device/Master_Module.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "files/NQ4LoadCont.h"
#include "library/ProgCont.h"
#include "library/SetupArrangeClass.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/STCollection.h"

namespace WritePRG {

namespace {

const ObjProgramClass* stored(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Program.find(number) : nullptr;
}

QString storedName(int number)
{
    const ObjProgramClass* program = stored(number);
    return program && program->OK() ? program->DisplayName() : QString();
}

// Names from entry `first` up to the first empty one, at most MostCategories.
QStringList namesFrom(const QStringList& names, int first)
{
    QStringList listed;
    for (int i = first; i < names.size() && listed.size() < MostCategories && !names[i].isEmpty(); ++i)
        listed.append(names[i]);
    return listed;
}

} // namespace

int LastUser() { return Global_Module::Bank_USER_Prg_end; }

bool Writable(int number) { return number >= FirstUser && number <= LastUser(); }

QStringList RowCells(int number)
{
    const ObjProgramClass* program = stored(number);
    const bool held = program && program->OK();
    const int main = held ? program->CatM() : 0;
    const int sub = held ? program->CatS() : 0;
    const auto& mains = Program_Banks_Module::CategoryPrg_M;
    const auto& subs = Program_Banks_Module::CategoryPrg_S;
    const QString subName = main >= 0 && main < subs.size() ? subs[main].value(sub) : QString();
    const QString numberText = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    if (StoreSettle::ReadFromKeyboard(TransferType::Program, number))
        return {numberText, storedName(number), mains.value(main), subName};
    // Not read: the program the copy names, if any, may not be the
    // keyboard's, nor its category; the row says so where the category
    // stands, so that the name is not cut.
    if (held)
        return {numberText, storedName(number), StoreSettle::NotReadName(QString()), QString()};
    return {numberText, StoreSettle::NotReadName(QString()), QString(), QString()};
}

int OpeningNumber(int destination, int kind)
{
    if (Writable(destination))
        return destination;
    if (kind == ArrangementKind || kind == LoaderKind)
        return FirstUser;
    for (int n = FirstUser; n <= LastUser(); ++n)
        if (storedName(n).isEmpty())
            return n;
    return -1;
}

int RowForTyped(const QString& text, int rowCount)
{
    return WriteDestination::TypedRow(text, FirstUser, FirstUser + rowCount - 1);
}

QStringList MainCategories() { return namesFrom(Program_Banks_Module::CategoryPrg_M, 1); }

QStringList SubCategories(int mainCategory)
{
    const auto& subs = Program_Banks_Module::CategoryPrg_S;
    QStringList menu{NoSubCategory};
    if (mainCategory >= 0 && mainCategory < subs.size())
        menu += namesFrom(subs[mainCategory], 1);
    return menu;
}

int HeldCategory(int category) { return category < 1 ? 1 : category; }

int MainEntry(int category, int entries) { return category >= 1 && category <= entries ? category - 1 : 0; }

int SubEntry(int subCategory, int entries) { return subCategory >= 0 && subCategory < entries ? subCategory : 0; }

QString UsageHeading(int number)
{
    return NQ4_Program_Setup_Module::BANKNOPROGNO(number) + storedName(number) + QStringLiteral(" is used in Setups:");
}

QString UsageText(int number, const Property_Module::Progress& progress)
{
    STCollection users;
    Property_Module::FindProgamInSetupsAtOnce(number, users, progress);
    QString text;
    for (int i = 0; i < users.Count; ++i)
        text += users.Item.value(i) + Declaration_Module::NL;
    return text;
}

void KeepCategory(int category)
{
    const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    if (edited && edited->ProgramCatM != category)
        Write_Module::Change_ProgCatMEdit(Declaration_Module::CUR_CHANNEL, category);
}

QString NameNotSentText()
{
    return QStringLiteral("The keyboard has not sent the program's name. Type a name, or press Write again to store "
                          "the program without one.");
}

std::shared_ptr<SetupArrangeClass> ArrangementOf(int kind)
{
    if (kind == ArrangementKind)
        return ProgCont::SA;
    if (kind == LoaderKind)
        return NQ4LoadCont::SAX;
    return nullptr;
}

Outcome Write_Action(int kind, int number, const QString& name)
{
    if (!Writable(number))
        return Outcome::Nothing;
    const QByteArray field = WriteDestination::WrittenName(name);
    if (kind == EditedKind) {
        Write_Module::Write_Prog_Obj(field, Declaration_Module::CUR_CHANNEL, number);
        return Outcome::StoreSent;
    }
    if (const std::shared_ptr<SetupArrangeClass> arrangement = ArrangementOf(kind)) {
        arrangement->WriteON = true;
        arrangement->RenamePrg(field);
        arrangement->SetNo = number;
    }
    KMAINView::Slot.run(&KMAINView::Hooks::ShowUserPrograms);
    return Outcome::Done;
}

namespace {

// The current channel plays what was stored, under the name and category
// written: its edited program takes the stored copy the keyboard sent, so
// the program editors name it as the keyboard does. Where that copy never
// came, the store still holds the older program there, and the channel goes
// on editing what it wrote.
void playWritten(int number, const StoredChange::Kept& kept, bool readBack)
{
    const ObjProgramClass* written = stored(number);
    if (readBack && written && written->OK()) {
        written->Bring_Program_Obj(Declaration_Module::CUR_CHANNEL, number);
        StoredChange::Program(number, StoredChange::Change::Written, kept);
    } else {
        StoredChange::WrittenNotReadBack(number, Declaration_Module::CUR_CHANNEL, Write_Module::LastStore.name, kept);
    }
    KMAINView::Slot.run(&KMAINView::Hooks::ShowUserPrograms);
}

} // namespace

// The channel is given the number written without a word: "Stored program N"
// has just named it, and the window the keys go back to says where they are
// once the dialog has closed. The number said again between the two, before
// the keyboard has sent its name, tells someone working by ear nothing.
void Stored(int number, const StoredChange::Kept& kept)
{
    // The channel's edits are what the keyboard stored.
    EditBuffers::Stored(Declaration_Module::CUR_CHANNEL);
    Master_Module::COM_ChangeProgram(Declaration_Module::CUR_CHANNEL, number, false);
    playWritten(number, kept, StoreSettle::ReadBackStored(TransferType::Program, number));
}

void Held(int number, const StoredChange::Kept& kept)
{
    // The keyboard was found holding it by a fetch that filed it.
    EditBuffers::Stored(Declaration_Module::CUR_CHANNEL);
    Master_Module::COM_ChangeProgram(Declaration_Module::CUR_CHANNEL, number, false);
    playWritten(number, kept, true);
}

} // namespace WritePRG
