#include "effects/ui/WriteFXDialog.h"

#include "controls/ui/DrawingHelpers.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/ui/ShownControls.h"
#include "effects/FX_Module_Chains.h"
#include "effects/WriteFX.h"
#include "files/NQ4LoadCont.h"
#include "app/ui/WriteDialogParts.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QValidator>

namespace WriteFX {

namespace {

// The name field takes at most NameLimit typed characters, but a longer name
// the caller gave stays whole until the user shortens it.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(QLineEdit* field) : QValidator(field), field_(field) {}
    State validate(QString& input, int&) const override
    {
        const bool grows = input.size() > field_->text().size();
        return grows && input.size() > NameLimit ? Invalid : Acceptable;
    }

private:
    QLineEdit* field_;
};

// Sized in pixels, so that the captions keep their fixed places whatever the
// screen's resolution, and smaller where the widest text the caption shows
// would not fit: "Destination:" ran into the "As ID# n" beside it.
QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& bounds, bool bold = false,
                const QString& widest = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(DrawingHelpers::FittedPixelFont(font, widest.isEmpty() ? text : widest, bounds.width(), 12));
    return label;
}

QLineEdit* field(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(bounds);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
    return edit;
}

using WriteDialogParts::Button;

} // namespace

Dialog::Dialog()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WriteFX"), QStringLiteral("Save FX Chain to the NQ4"),
                                 QSize(603, 202));

    DestCap = caption(this, "DestCap", QStringLiteral("Destination:"), {13, 3, 75, 20});
    DestCap->setStyleSheet(QStringLiteral("color: black;"));
    DestID = caption(this, "DestID", QStringLiteral("-"), {90, 3, 105, 20}, true, DestText(8100));
    DestID->setStyleSheet(QStringLiteral("color: rgb(0, 0, 64);"));

    EFT = field(this, "EFT", {257, 1, 80, 22});
    connect(EFT, &QLineEdit::textChanged, this, [this](const QString& text) { EFT_TextChange(text); });

    BankList = new QTreeWidget(this);
    BankList->setObjectName(QStringLiteral("BankList"));
    BankList->setGeometry(13, 28, 324, 162);
    BankList->setColumnCount(4);
    BankList->setHeaderHidden(true);
    BankList->setRootIsDecorated(false);
    BankList->setUniformRowHeights(true);
    BankList->setSelectionMode(QAbstractItemView::SingleSelection);
    BankList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BankList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BankList->setColumnWidth(0, 60);
    BankList->setColumnWidth(1, 160);
    BankList->setColumnWidth(2, 100);
    BankList->header()->setStretchLastSection(true);
    QFont listFont = BankList->font();
    listFont.setPointSize(11);
    BankList->setFont(listFont);
    BankList->setStyleSheet(QStringLiteral("QTreeWidget::item { height: 16px; padding: 0px; }"));
    connect(BankList, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> chosen = BankList->selectedItems();
        BankList_Change(chosen.isEmpty() ? -1 : BankList->indexOfTopLevelItem(chosen.first()));
    });

    NameCap = caption(this, "NameCap", QStringLiteral("Name:"), {361, 32, 166, 20});
    NameCap->setStyleSheet(QStringLiteral("color: black;"));
    NameText = field(this, "NameText", {361, 52, 222, 22});
    QFont nameFont = NameText->font();
    nameFont.setPointSize(12);
    NameText->setFont(nameFont);
    NameText->setValidator(new TypingLimit(NameText));

    Stat = ShownControls::StatusLine(this, {361, 3, 222, 13});
    Stat->hide();
    PBar = ShownControls::ProgressLine(this, {361, 16, 222, 13});
    PBar->hide();
    StatText = ShownControls::StatusShownBy(Stat);
    Progress = ShownControls::ProgressShownBy(PBar);

    CancelB = Button(this, "CancelB", QStringLiteral("Cancel"), {437, 170, 70, 20});
    connect(CancelB, &QPushButton::clicked, this, &QDialog::reject);
    WriteB = Button(this, "WriteB", QStringLiteral("Write"), {515, 170, 70, 20});
    WriteB->setDefault(true);
    connect(WriteB, &QPushButton::clicked, this, [this] { WriteB_Action(); });

    TimerReq = new QTimer(this);
    TimerReq->setObjectName(QStringLiteral("TimerReq"));
    TimerReq->setInterval(RequestDelayMs);
    TimerReq->setSingleShot(true);
    connect(TimerReq, &QTimer::timeout, this, [this] { TimerReq_Action(PNX); });

    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(CloseDelayMs);
    TimerClose->setSingleShot(true);
    connect(TimerClose, &QTimer::timeout, this, [this] {
        TimerClose_Action(C_Layer);
        accept();
    });

    WriteFX::StatLab = StatText;
    WriteFX::PBar = Progress;
    WriteFX::TimerClose = TimerClose;
    bindView(WriteFX::Slot, {[this] {
                 if (!finished_)
                     TimerReq->start();
             }});
}

Dialog::~Dialog() { finish(); }

void Dialog::ShowMe(int number, int kind, int layer, const QString& name)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from what it is given.
    if (Dialog* closed = existing(); closed && closed->finished_)
        delete closed;
    Dialog& dialog = instance();
    dialog.PNX = number;
    dialog.TypeX = kind;
    dialog.NameText->setText(name);
    dialog.C_Layer = layer;
    dialog.FXChain_Edit();
    dialog.runModal();
}

void Dialog::FXChain_Edit()
{
    // 8100 rows are made in one go, well within a blink: nothing needs to
    // run while the list is only half there.
    BankList->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(LastChain);
    for (int n = FirstChain; n <= LastChain; ++n)
        rows.append(new QTreeWidgetItem(QStringList{QString::number(n), StoredName(n)}));
    BankList->addTopLevelItems(rows);
    PNX = OpeningNumber(PNX);
    DestID->setText(DestText(PNX));
}

void Dialog::BankList_Change(int index)
{
    if (index < 0)
        return;
    PNX = index + 1;
    DestID->setText(DestText(PNX));
    if (!gonX)
        EFT->setText(QString::number(PNX));
}

void Dialog::EFT_TextChange(const QString& text)
{
    const int row = RowForTyped(text);
    if (row < 0 || row >= BankList->topLevelItemCount())
        return;
    gonX = true;
    QTreeWidgetItem* item = BankList->topLevelItem(row);
    BankList->setCurrentItem(item);
    BankList->scrollToItem(item);
    gonX = false;
}

void Dialog::WriteB_Action()
{
    if (!Writable(PNX))
        return;
    switch (TypeX) {
    case StoreKind:
        Stat->show();
        PBar->show();
        StartAction(NameText->text(), PNX);
        FX_Module::FXCHANGED = false;
        break;
    case LoaderKind:
        NQ4LoadCont::FXcID_DST = PNX;
        accept();
        break;
    default:
        break;
    }
}

void Dialog::done(int result)
{
    finish();
    QDialog::done(result);
}

bool Dialog::event(QEvent* event)
{
    // The next parameter message sends its whole address.
    if (event->type() == QEvent::WindowActivate)
        NRPN_Module::NRPN_1 = 0;
    return ViewWindow<QDialog>::event(event);
}

void Dialog::finish()
{
    if (finished_)
        return;
    finished_ = true;
    TimerReq->stop();
    // A read-back still under way goes on into the object store, but its end
    // no longer reaches this dialog.
    TimerClose->stop();
    if (ObjectModule::I_O_I)
        ObjectModule::I_O_I->TakeBackControls(TimerClose);
    if (WriteFX::TimerClose == TimerClose) {
        WriteFX::StatLab = nullptr;
        WriteFX::PBar = nullptr;
        WriteFX::TimerClose = nullptr;
    }
}

} // namespace WriteFX
