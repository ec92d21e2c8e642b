#include "library/ui/WritePRGDialog.h"

#include "app/Declaration_Module.h"
#include "app/ui/WriteDialogParts.h"
#include "controls/ui/PBarClass.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "main/Property_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/Dialogs.h"
#include "program/ProgramViews.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace WritePRG {

namespace {

QComboBox* menu(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(bounds);
    return box;
}

// Fills a menu without its change handler taking the fill for a choice.
void fillMenu(QComboBox& box, const QStringList& entries, int entry)
{
    const QSignalBlocker quiet(&box);
    box.clear();
    box.addItems(entries);
    box.setCurrentIndex(entries.isEmpty() ? -1 : entry);
}

// The helper that owns the opener's hook at start-up.
const int OpenerOwner = 0;

using WriteDialogParts::Button;
using WriteDialogParts::Caption;

} // namespace

Window::Window()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WritePRG"), QStringLiteral("Save Program to the NQ4"),
                                 QSize(Width, Height));

    WriteDialogParts::Layout layout;
    layout.eft = {318, 1, 80, 22};
    layout.bankList = {13, 28, 385, 176};
    layout.nameCap = {410, 32, 166, 20};
    layout.nameText = {410, 52, 194, 22};
    layout.cancel = {476, 184, 62, 20};
    layout.write = {542, 184, 62, 20};
    layout.highest = 2048;
    BuildDestination(*this, layout,
                     {[this](int row) { BankList_Change(row); }, [this](const QString& text) { EFT_TextChange(text); },
                      [this] { WriteB_Action(); }});
    WriteDialogParts::LimitTyping(*NameText, NameLimit);
    Names = new WriteDialogParts::NameWait(*this, *WriteB, *NameText, NameNotSentText(), [this] { WriteB_Action(); });

    CatMainCap = Caption(this, "CatMainCap", QStringLiteral("Category:"), {410, 84, 166, 20});
    CatMainMenu = menu(this, "CatMainMenu", {410, 104, 194, 22});
    connect(CatMainMenu, &QComboBox::activated, this, [this](int entry) { CatMainMenu_Change(entry); });
    CatSubCapA = Caption(this, "CatSubCapA", QStringLiteral("Sub Category:"), {410, 130, 166, 20});
    CatSubMenu = menu(this, "CatSubMenu", {410, 150, 194, 22});
    // Named by their captions, the menus say them with the entry shown as Tab
    // reaches them.
    CatMainCap->setBuddy(CatMainMenu);
    CatSubCapA->setBuddy(CatSubMenu);

    MoreB = Button(this, "MoreB", QStringLiteral("Usage"), {410, 184, 60, 20});
    MoreB->hide();
    connect(MoreB, &QPushButton::clicked, this, [this] { MoreB_Action(); });

    // The usage pane, below the first Height rows.
    StatCap1 = Caption(this, "StatCap1", QStringLiteral("Used in Setups:"), {13, 220, 591, 18}, false,
                       QStringLiteral("2048   WWWWWWWWWWWWWWWW is used in Setups:"));
    // 4 pixels a step: the search's 129 steps reach across the bar. The
    // search runs before the dialog grows to show the pane, so its bar lies
    // within the first Height rows, under the list and the buttons.
    pbAR = PBarClass::Laid(this, {13, 206, 525, 6}, 4, QColor(0xA7, 0x4F, 0xFF), QColor(0x80, 0x00, 0xFF));
    EditF = new QPlainTextEdit(this);
    EditF->setObjectName(QStringLiteral("EditF"));
    EditF->setReadOnly(true);
    EditF->setLineWrapMode(QPlainTextEdit::NoWrap);
    EditF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditF->setGeometry(13, 250, 591, 204);
    EditF->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(224, 224, 224); color: black; }"));
    RefreshB = Button(this, "RefreshB", QStringLiteral("Refresh"), {542, 460, 62, 20});
    RefreshB->hide();
    connect(RefreshB, &QPushButton::clicked, this, [this] { RefreshB_Action(); });
    // The pane's heading names its list, which says it as Tab reaches it.
    StatCap1->setBuddy(EditF);
    showUsage(false);

    Answer = new WriteDialogParts::StoreWait(*this, *WriteB,
                                             {TransferType::Program, QStringLiteral("program"),
                                              [this](int number) { Stored(number, kept_); },
                                              [this](int number) { Held(number, kept_); }});

    bindOpenFlag(WritePRGView::Write_Prog_ON);
    bindView(WritePRGView::Slot,
             {[this](const QByteArray& name, int category, int subCategory) { Prog_Set(name, category, subCategory); },
              [this](int number, int status) { Answer->Answered(number, status); },
              [this](int number) { ShowStored(number); }});
}

Window::~Window() = default;

void Window::Install()
{
    if (!WritePRG::Slot.installed())
        WritePRG::Slot.install(&OpenerOwner, {[](const Request& r) {
                                   ShowMe(r.number, r.mode, r.name, r.mainCategory, r.subCategory, r.nameHeld);
                               }});
}

void Window::ShowMe(int destination, int kind, const QByteArray& name, int category, int subCategory,
                    bool nameHeld)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from what it is given.
    if (Window* closed = existing(); closed && closed->finished_)
        delete closed;
    Window& dialog = instance();
    dialog.TypeX = kind;
    dialog.C_pCat = HeldCategory(category);
    dialog.C_PrgNo = Writable(destination) ? destination : -1;
    dialog.C_pSubCat = subCategory;
    dialog.Load_Category();
    dialog.Load_CategorySub();
    dialog.NameText->setText(QString::fromLatin1(name));
    dialog.Names->Open(nameHeld || kind != EditedKind);
    dialog.categoryChosen_ = false;
    dialog.written_ = false;
    dialog.Prog_Edit_ART(destination);
    dialog.MoreB->show();
    dialog.RefreshB->show();
    // The name and the categories follow the keyboard's edit buffer: its
    // common block comes back while the dialog is open (Prog_Set).
    if (kind == EditedKind)
        DumpReq_Module::ASK_PROGRAM_COMM(0, Declaration_Module::CUR_CHANNEL);
    if (dialog.C_PrgNo >= FirstUser) {
        QTreeWidgetItem* row = dialog.BankList->topLevelItem(dialog.C_PrgNo - FirstUser);
        dialog.BankList->setCurrentItem(row);
        dialog.BankList->scrollToItem(row, QAbstractItemView::PositionAtCenter);
    }
    dialog.CatSubCapA->hide();
    dialog.CatSubMenu->hide();
    dialog.runModal();
}

void Window::Prog_Edit_ART(int destination)
{
    WriteDialogParts::FillRows(*BankList, FirstUser, LastUser(), RowCells);
    C_PrgNo = OpeningNumber(destination, TypeX);
    DestID->setText(DestText(C_PrgNo));
}

void Window::Load_Category()
{
    const QStringList entries = MainCategories();
    noGo_List = true;
    fillMenu(*CatMainMenu, entries, MainEntry(C_pCat, int(entries.size())));
    noGo_List = false;
}

void Window::Load_CategorySub()
{
    const QStringList entries = SubCategories(C_pCat);
    noGo_List = true;
    fillMenu(*CatSubMenu, entries, SubEntry(C_pSubCat, int(entries.size())));
    noGo_List = false;
}

void Window::Prog_Set(const QByteArray& name, int category, int subCategory)
{
    if (!written_) {
        if (!categoryChosen_) {
            C_pCat = HeldCategory(category);
            C_pSubCat = subCategory;
            noGo_List = true;
            {
                const QSignalBlocker quiet(CatMainMenu);
                CatMainMenu->setCurrentIndex(MainEntry(C_pCat, CatMainMenu->count()));
            }
            Load_CategorySub();
        } else if (HeldCategory(category) != C_pCat) {
            keepChosenCategory();
        }
    }
    // A "Write" that waited for the name goes on with it.
    Names->Came(name, !written_);
}

void Window::keepChosenCategory()
{
    // Out of the receive engine's handler that showed the block: the change
    // sends the common block and shows it again.
    QTimer::singleShot(0, this, [this] {
        if (!written_ && !finished_)
            KeepCategory(C_pCat);
    });
}

void Window::BankList_Change(int row)
{
    if (row < 0)
        return;
    C_PrgNo = row + FirstUser;
    WriteDialogParts::ShowChosen(*this, C_PrgNo, gonX);
    DisplayProp(C_PrgNo);
}

void Window::EFT_TextChange(const QString& text)
{
    if (WriteDialogParts::ChooseTyped(*this, RowForTyped(text, BankList->topLevelItemCount()), gonX))
        return;
    C_PrgNo = -1;
    DisplayProp(C_PrgNo);
}

void Window::CatMainMenu_Change(int entry)
{
    if (noGo_List || entry < 0)
        return;
    C_pCat = entry + 1;
    categoryChosen_ = true;
    // The category change shows the edited program's common block again,
    // which brings the program's own name into the field: a name typed but
    // not yet written is put back.
    const QString typed = NameText->text();
    Load_CategorySub();
    const QPointer<Window> self(this);
    Write_Module::Change_ProgCatMEdit(Declaration_Module::CUR_CHANNEL, C_pCat);
    if (self)
        NameText->setText(typed);
}

void Window::MoreB_Action()
{
    Usage = !Usage;
    if (Usage)
        DisplayProp(C_PrgNo);
    showUsage(Usage);
}

void Window::showUsage(bool shown)
{
    setFixedSize(Width, shown ? HeightWithUsage : Height);
    // Below the dialog's first rows the pane is out of sight: Tab does not
    // go there until the pane shows.
    const Qt::FocusPolicy reached = shown ? Qt::StrongFocus : Qt::NoFocus;
    EditF->setFocusPolicy(reached);
    RefreshB->setFocusPolicy(reached);
}

void Window::RefreshB_Action()
{
    Property_Module::ResetProgamInSetups = false;
    DisplayProp(LastChecked);
}

void Window::DisplayProp(int number)
{
    if (!Usage || number == 0)
        return;
    // Before a number is chosen there is no program to name: the pane keeps
    // its caption and lists nothing.
    if (!Writable(number)) {
        StatCap1->setText(QStringLiteral("Used in Setups:"));
        EditF->clear();
        return;
    }
    Property_Module::Progress progress;
    progress.value = [this](int value) {
        pbAR->SetValue(value);
        // Drawn now: the search lets nothing else run until it is done.
        pbAR->repaint();
    };
    progress.erase = [this] { pbAR->Reset(); };
    const QString text = UsageText(number, progress);
    LastChecked = number;
    StatCap1->setText(UsageHeading(number));
    EditF->setPlainText(text);
}

void Window::WriteB_Action()
{
    if (Answer->Busy() || Names->Waiting() || finished_)
        return;
    if (!Writable(C_PrgNo)) {
        WriteDialogParts::TellNoNumberChosen(*this, FirstUser, FirstUser + BankList->topLevelItemCount() - 1);
        return;
    }
    // The store carries the name in the field: one that only stands empty
    // because the keyboard's block has not come yet would store the program
    // without its name. Where no port reaches the keyboard it cannot come:
    // the write below says so at once.
    if (TypeX == EditedKind && PortWatch::WriteReach() == PortWatch::Reach::Open && !Names->Ready())
        return;
    // A number the list shows empty may hold a program the editor never
    // read: the keyboard is asked first, and what it holds is listed.
    const QPointer<Window> self(this);
    const int number = C_PrgNo;
    // Held while the store goes out.
    const StoreGate::Clearance cleared = WriteDialogParts::MayStoreInto(
        *this, finished_, TransferType::Program, number, [this](int n) { ShowStored(n); });
    if (!cleared)
        return;
    // The other channels that play the number are given what is written
    // there; those with edits of their own that were never written may keep
    // them.
    std::optional<StoredChange::Kept> kept;
    if (TypeX == EditedKind)
        kept = StoredChange::Ask(number, Declaration_Module::CUR_CHANNEL);
    // A quit that came while the question stood stores nothing.
    if (!self || finished_ || (TypeX == EditedKind && !kept))
        return;
    if (kept)
        kept_ = *kept;
    switch (Write_Action(TypeX, C_PrgNo, NameText->text())) {
    case Outcome::Nothing:
        break;
    case Outcome::Done:
        accept();
        break;
    case Outcome::StoreSent:
        written_ = true;
        Answer->Begin(C_PrgNo);
        break;
    }
}

void Window::ShowStored(int number)
{
    if (QTreeWidgetItem* row = BankList->topLevelItem(number - FirstUser)) {
        const QStringList cells = RowCells(number);
        for (int column = 0; column < cells.size(); ++column)
            row->setText(column, cells[column]);
    }
}

void Window::done(int result)
{
    finished_ = true;
    Names->Stop();
    Answer->Stop();
    QDialog::done(result);
}

} // namespace WritePRG
