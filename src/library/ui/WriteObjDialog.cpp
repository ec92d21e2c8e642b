#include "library/ui/WriteObjDialog.h"

#include "app/ui/WriteDialogParts.h"
#include "controls/ui/DrawingHelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace WriteObj {

namespace {

// Sized in pixels, so that the captions keep their fixed places whatever the
// screen's resolution, and smaller where the widest text would not fit.
QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& bounds, bool bold = false,
                const QString& widest = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(DrawingHelpers::FittedPixelFont(font, widest.isEmpty() ? text : widest, bounds.width(), 12));
    label->setStyleSheet(bold ? QStringLiteral("color: rgb(0, 0, 64);") : QStringLiteral("color: black;"));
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

// The helper that owns the opener's hooks at start-up.
const int OpenerOwner = 0;

} // namespace

Dialog::Dialog()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WriteObj"), QString(), QSize(603, 202));

    DestCap = caption(this, "DestCap", QStringLiteral("Destination:"), {13, 3, 75, 20});
    DestID = caption(this, "DestID", QStringLiteral("-"), {90, 3, 105, 20}, true, DestText(5120));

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
    NameText = field(this, "NameText", {361, 52, 222, 22});
    QFont nameFont = NameText->font();
    nameFont.setPointSize(12);
    NameText->setFont(nameFont);

    CancelB = WriteDialogParts::Button(this, "CancelB", QStringLiteral("Cancel"), {437, 170, 70, 20});
    connect(CancelB, &QPushButton::clicked, this, &QDialog::reject);
    WriteB = WriteDialogParts::Button(this, "WriteB", QStringLiteral("Write"), {515, 170, 70, 20});
    WriteB->setDefault(true);
    connect(WriteB, &QPushButton::clicked, this, [this] { WriteBut(); });

    TimerStart = new QTimer(this);
    TimerStart->setObjectName(QStringLiteral("TimerStart"));
    TimerStart->setInterval(WriteDelayMs);
    TimerStart->setSingleShot(true);
    connect(TimerStart, &QTimer::timeout, this, [this] {
        WriteComn();
        accept();
    });

    bindOpenFlag(WriteObj::Open);
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Opener.Slot.installed())
        Opener.Slot.install(&OpenerOwner, {[](const Request& r) { ShowMe(r.number, r.type, r.origin, r.data, r.name); }});
}

void Dialog::ShowMe(int number, int type, int origin, const QByteArray& data, const QString& name)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from what it is given.
    if (Dialog* closed = existing(); closed && closed->finished_)
        delete closed;
    Dialog& dialog = instance();
    dialog.O_TypeX = type;
    dialog.TypeX = origin;
    dialog.PNX = number;
    dialog.NameText->setText(name);
    dialog.DataX = QByteArray(data.constData(), data.size());
    dialog.Set_O_Type();
    dialog.runModal();
}

void Dialog::Set_O_Type()
{
    BankList->clear();
    if (const std::optional<Kind> kind = KindOf(O_TypeX)) {
        // Up to 5120 rows made in one go, well within a blink: nothing needs
        // to run while the list is only half there.
        QList<QTreeWidgetItem*> rows;
        rows.reserve(kind->last);
        for (int n = FirstNumber; n <= kind->last; ++n)
            rows.append(new QTreeWidgetItem(QStringList{QString::number(n), StoredName(*kind, n)}));
        BankList->addTopLevelItems(rows);
        setWindowTitle(Title(*kind));
    }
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
    const std::optional<Kind> kind = KindOf(O_TypeX);
    const int row = kind ? RowForTyped(*kind, text) : -1;
    if (row < 0 || row >= BankList->topLevelItemCount())
        return;
    gonX = true;
    QTreeWidgetItem* item = BankList->topLevelItem(row);
    BankList->setCurrentItem(item);
    BankList->scrollToItem(item);
    gonX = false;
}

void Dialog::WriteBut()
{
    const std::optional<Kind> kind = KindOf(O_TypeX);
    if (!kind || !Writable(*kind, PNX) || finished_)
        return;
    TimerStart->start();
}

void Dialog::WriteComn()
{
    if (const std::optional<Kind> kind = KindOf(O_TypeX))
        Write(*kind, PNX, DataX, NameText->text());
}

void Dialog::done(int result)
{
    finished_ = true;
    TimerStart->stop();
    QDialog::done(result);
}

} // namespace WriteObj
