#include "app/ui/WriteDialogParts.h"

#include "app/Speech_Module.h"
#include "app/ui/SpokenFocus.h"
#include "app/WriteDestination.h"
#include "app/ui/NameTyping.h"
#include "controls/ui/DrawingHelpers.h"
#include "device/ProtocolNumbers.h"
#include "platform/Dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace WriteDialogParts {

namespace {

QTreeWidget* numberList(QWidget* parent, const Layout& layout)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("BankList"));
    list->setGeometry(layout.bankList);
    list->setColumnCount(int(layout.columns.size()) + 1);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int column = 0; column < layout.columns.size(); ++column)
        list->setColumnWidth(column, layout.columns[column]);
    list->header()->setStretchLastSection(true);
    QFont font = list->font();
    font.setPointSize(11);
    list->setFont(font);
    list->setStyleSheet(QStringLiteral("QTreeWidget::item { height: 16px; padding: 0px; }"));
    return list;
}

// "Write" switched off while the keyboard is waited for, and on again. A
// button switched off hands the focus on to the next control, which then
// says itself as though Tab had reached it and takes the keys meant for
// "Write" (a Space or a digit into the number field): the dialog itself holds
// the focus meanwhile, and "Write" has it back once it is on again, unless a
// key has moved it since.
void switchWrite(QPushButton& write, bool on)
{
    QWidget* dialog = write.window();
    if (!on && dialog->focusWidget() == &write)
        dialog->setFocus(Qt::OtherFocusReason);
    write.setEnabled(on);
    if (on && dialog->focusWidget() == dialog)
        write.setFocus(Qt::OtherFocusReason);
}

} // namespace

QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QRect& bounds, bool bold,
                const QString& widest)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(DrawingHelpers::FittedPixelFont(font, widest.isEmpty() ? text : widest, bounds.width(), 12));
    label->setStyleSheet(QStringLiteral("color: black;"));
    return label;
}

QLineEdit* Field(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(bounds);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
    return edit;
}

void LimitTyping(QLineEdit& field, int limit) { NameTyping::TakeKeyboardName(field, limit); }

namespace {

// What the list shows beside the number of the row it is on: the name and
// its mark ("Test Prog 1029 (not read)").
QString besideTheNumber(const QTreeWidget& list)
{
    const QString words = SpokenFocus::RowWords(list);
    const QString number = list.currentItem()->text(0).trimmed();
    return words.startsWith(number) ? words.mid(number.size()).trimmed() : words;
}

// The row chosen for the number the field holds, if any.
const QTreeWidgetItem* chosenFor(const QTreeWidget& list, const QString& number)
{
    const QTreeWidgetItem* row = list.currentItem();
    return row && row->text(0).trimmed() == number.trimmed() ? row : nullptr;
}

// The number chosen is said with the name and what the list shows beside
// it, wherever it is said: the field the dialog opens on and that digits
// are typed into, and the list's rows as the arrows reach them. The number
// alone tells someone working by ear nothing of what a write would replace.
void speakRows(Destination& d)
{
    QLineEdit* field = d.EFT;
    QTreeWidget* list = d.BankList;
    const auto describe = [field, list] {
        const QTreeWidgetItem* row = chosenFor(*list, field->text());
        field->setAccessibleDescription(row ? besideTheNumber(*list) : QString());
    };
    QObject::connect(list, &QTreeWidget::currentItemChanged, field, [list, describe](QTreeWidgetItem* row) {
        describe();
        if (row && list->hasFocus())
            Speech_Module::TalkAgain(SpokenFocus::RowWords(*list));
    });
    QObject::connect(field, &QLineEdit::textChanged, field, describe);
    // Typed digits choose a row once the dialog has taken them; by then the
    // keys may have gone on to another place, which says itself instead.
    QObject::connect(field, &QLineEdit::textEdited, field, [field, list](const QString&) {
        QMetaObject::invokeMethod(
            field,
            [field, list] {
                if (const QWidget* keys = field->window()->focusWidget(); keys && keys != field)
                    return;
                const QTreeWidgetItem* row = chosenFor(*list, field->text());
                Speech_Module::TalkAgain(row ? SpokenFocus::RowWords(*list) : field->text());
            },
            Qt::QueuedConnection);
    });
}

} // namespace

void Destination::BuildDestination(QDialog& dialog, const Layout& layout, const Actions& actions)
{
    Destination& d = *this;
    d.DestCap = Caption(&dialog, "DestCap", QStringLiteral("Destination:"), layout.destCap);
    d.DestID = Caption(&dialog, "DestID", QStringLiteral("-"), layout.destID, true,
                       WriteDestination::DestText(layout.highest));
    d.DestID->setStyleSheet(QStringLiteral("color: rgb(0, 0, 64);"));

    d.EFT = Field(&dialog, "EFT", layout.eft);
    if (actions.typed)
        QObject::connect(d.EFT, &QLineEdit::textChanged, &dialog, actions.typed);

    d.BankList = numberList(&dialog, layout);
    if (actions.rowChosen) {
        QTreeWidget* list = d.BankList;
        QObject::connect(list, &QTreeWidget::itemSelectionChanged, &dialog, [list, chosen = actions.rowChosen] {
            const QList<QTreeWidgetItem*> selected = list->selectedItems();
            chosen(selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first()));
        });
    }

    speakRows(d);

    d.NameCap = Caption(&dialog, "NameCap", QStringLiteral("Name:"), layout.nameCap);
    d.NameText = Field(&dialog, "NameText", layout.nameText);
    // The captions name their fields, which say them as Tab reaches them.
    d.DestCap->setBuddy(d.EFT);
    d.NameCap->setBuddy(d.NameText);
    QFont nameFont = d.NameText->font();
    nameFont.setPointSize(12);
    d.NameText->setFont(nameFont);

    d.CancelB = Button(&dialog, "CancelB", QStringLiteral("Cancel"), layout.cancel);
    QObject::connect(d.CancelB, &QPushButton::clicked, &dialog, &QDialog::reject);
    d.WriteB = Button(&dialog, "WriteB", QStringLiteral("Write"), layout.write);
    d.WriteB->setDefault(true);
    if (actions.write)
        QObject::connect(d.WriteB, &QPushButton::clicked, &dialog, actions.write);
}

void FillRows(QTreeWidget& list, int first, int last, const std::function<QStringList(int number)>& cells)
{
    list.clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qMax(0, last - first + 1));
    for (int n = first; n <= last; ++n)
        rows.append(new QTreeWidgetItem(cells(n)));
    list.addTopLevelItems(rows);
}

void Propose(const Destination& destination, int row, int number)
{
    if (QTreeWidgetItem* item = destination.BankList->topLevelItem(row)) {
        destination.BankList->setCurrentItem(item);
        destination.BankList->scrollToItem(item);
    }
    destination.DestID->setText(WriteDestination::DestText(number));
}

void ShowChosen(const Destination& destination, int number, bool gonX)
{
    destination.DestID->setText(WriteDestination::DestText(number));
    if (!gonX)
        destination.EFT->setText(QString::number(number));
}

bool SelectTypedRow(QTreeWidget& list, int row, bool& gonX)
{
    if (row < 0 || row >= list.topLevelItemCount())
        return false;
    gonX = true;
    QTreeWidgetItem* item = list.topLevelItem(row);
    list.setCurrentItem(item);
    list.scrollToItem(item);
    gonX = false;
    return true;
}

bool ChooseTyped(const Destination& destination, int row, bool& gonX)
{
    if (SelectTypedRow(*destination.BankList, row, gonX))
        return true;
    destination.BankList->setCurrentItem(nullptr);
    destination.BankList->clearSelection();
    destination.DestID->setText(WriteDestination::DestText(-1));
    return false;
}

void TellNoNumberChosen(const Destination& destination, int first, int last)
{
    const QString typed = destination.EFT->text();
    Dialogs::message(typed.trimmed().isEmpty() ? WriteDestination::NoNumberChosenText(first, last)
                                               : WriteDestination::TypedNumberRefusedText(typed, first, last));
}

StoreGate::Clearance MayStoreInto(QDialog& dialog, const bool& finished, int type, int number,
                                  const std::function<void(int number)>& showRow)
{
    // The fetch and the question run modally, and a quit may end the dialog
    // meanwhile.
    const QPointer<QDialog> alive(&dialog);
    StoreGate::Clearance cleared = StoreSettle::MayStoreInto(type, number);
    if (!alive || finished)
        return {};
    showRow(number);
    return cleared;
}

StoreWait::StoreWait(QDialog& dialog, QPushButton& write, StoreSteps steps)
    : QObject(&dialog), dialog_(&dialog), write_(&write), steps_(std::move(steps)), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("AnswerTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { expired(); });
}

void StoreWait::Begin(int number)
{
    number_ = number;
    waiting_ = true;
    switchWrite(*write_, false);
    timer_->start(StoreSettle::AnswerWaitMs);
}

void StoreWait::Answered(int number, int status)
{
    // The number the store went out with: the list may have moved since.
    if (!waiting_ || settling_ || number != number_)
        return;
    waiting_ = false;
    timer_->stop();
    const StoreSettle::Outcome outcome
        = status == DumpStatus::Acknowledged ? StoreSettle::Outcome::Acknowledged : StoreSettle::Outcome::Refused;
    // Out of the receive engine's handler first: the read-back and the
    // message each run a window of their own.
    QTimer::singleShot(0, this, [this, outcome] { finish(outcome); });
}

void StoreWait::expired()
{
    if (!waiting_ || stopped_)
        return;
    waiting_ = false;
    settling_ = true;
    // The keyboard is asked through a window of its own, in which the
    // dialog may close (a quit) and this wait with it.
    const QPointer<StoreWait> alive(this);
    const StoreSettle::Outcome outcome = StoreSettle::SettleLastStore(steps_.objectType);
    if (!alive)
        return;
    settling_ = false;
    finish(outcome);
}

void StoreWait::finish(StoreSettle::Outcome outcome)
{
    if (stopped_ || !dialog_)
        return;
    if (write_)
        switchWrite(*write_, true);
    const QPointer<QDialog> dialog = dialog_;
    // Someone working by ear hears that the write took first, then what it
    // sets off (the channel given the program written), and once the dialog
    // has closed, where the keys are.
    const auto toldStored = [this] {
        if (!Dialogs::systemQuitting())
            Speech_Module::SpeakNow(WriteDestination::StoredText(steps_.kind, number_));
    };
    switch (outcome) {
    case StoreSettle::Outcome::Acknowledged:
        toldStored();
        steps_.stored(number_);
        break;
    case StoreSettle::Outcome::Held:
        toldStored();
        steps_.held(number_);
        break;
    case StoreSettle::Outcome::Refused:
        // The store's answer, in time or late, carries the keyboard's code.
        Dialogs::message(WriteDestination::StoreRefusedText(steps_.kind, number_, StoreSettle::LastStoreRefusal()));
        return;
    case StoreSettle::Outcome::NotHeld:
        Dialogs::message(WriteDestination::StoreRefusedText(steps_.kind, number_));
        return;
    case StoreSettle::Outcome::Unsettled:
        Dialogs::message(WriteDestination::StoreUnsettledText(steps_.kind, number_));
        return;
    }
    // The read-back ran a window of its own, which a quit may have ended
    // together with the dialog.
    if (dialog)
        dialog->accept();
}

void StoreWait::Stop()
{
    stopped_ = true;
    waiting_ = false;
    timer_->stop();
}

NameWait::NameWait(QDialog& dialog, QPushButton& write, QLineEdit& name, QString notSent,
                   std::function<void()> writeAgain)
    : QObject(&dialog), write_(&write), name_(&name), notSent_(std::move(notSent)),
      writeAgain_(std::move(writeAgain)), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("NameWait"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { over(); });
    connect(&name, &QLineEdit::textEdited, this, [this] {
        held_ = true;
        typed_ = true;
    });
}

void NameWait::Open(bool held)
{
    held_ = held;
    typed_ = false;
}

void NameWait::Came(const QByteArray& name, bool show)
{
    if (show && !typed_ && name_) {
        name_->setText(QString::fromLatin1(name));
        held_ = true;
    }
    if (!timer_->isActive())
        return;
    timer_->stop();
    QTimer::singleShot(0, this, [this] {
        showWaiting(false);
        writeAgain_();
    });
}

bool NameWait::Ready()
{
    if (held_)
        return true;
    showWaiting(true);
    timer_->start(StoreSettle::AnswerWaitMs);
    return false;
}

bool NameWait::Waiting() const { return timer_->isActive(); }

void NameWait::Stop() { timer_->stop(); }

void NameWait::over()
{
    showWaiting(false);
    // Told once; from here an empty name is the musician's to leave.
    held_ = true;
    Dialogs::message(notSent_);
}

void NameWait::showWaiting(bool waiting)
{
    if (write_) {
        switchWrite(*write_, !waiting);
        write_->setText(waiting ? QStringLiteral("Waiting") : QStringLiteral("Write"));
    }
    if (name_)
        name_->setReadOnly(waiting);
}

} // namespace WriteDialogParts
