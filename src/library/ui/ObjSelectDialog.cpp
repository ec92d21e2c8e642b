#include "library/ui/ObjSelectDialog.h"

#include "app/Declaration_Module_Objects.h"
#include "library/ArrangementChoosers.h"
#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ObjSelect {

namespace {

const int OpenerOwner = 0;
constexpr int Cancelled = -1;

} // namespace

Dialog::Dialog() : ViewWindow<QDialog>(nullptr)
{
    setObjectName(QStringLiteral("ObjSelect"));
    setWindowTitle(QStringLiteral("Select new destination..."));
    setModal(true);
    setFixedSize(360, 420);
    ObjectText = new QLabel(this);
    ObjectText->setObjectName(QStringLiteral("ObjectText"));
    ObjectText->setGeometry(10, 8, 250, 20);
    Number = new QLineEdit(this);
    Number->setObjectName(QStringLiteral("Number"));
    Number->setGeometry(270, 8, 80, 20);
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setGeometry(10, 34, 340, 290);
    Select = new QPushButton(QStringLiteral("Select"), this);
    Select->setGeometry(10, 332, 165, 22);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(185, 332, 165, 22);
    Sequential = new QPushButton(QStringLiteral("Select and make it sequential"), this);
    Sequential->setGeometry(10, 360, 340, 22);
    AssignEmpty = new QPushButton(QStringLiteral("Assign IDs to Empty Locations"), this);
    AssignEmpty->setGeometry(10, 388, 340, 22);
    Select->setDefault(true);

    connect(Select, &QPushButton::clicked, this, [this] { finish(0); });
    connect(List, &QListWidget::itemDoubleClicked, this, [this] { finish(0); });
    connect(Sequential, &QPushButton::clicked, this, [this] { finish(SetupArrangeClass::ChooserSequential); });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        answer_ = Cancelled;
        reject();
    });
    connect(AssignEmpty, &QPushButton::clicked, this, [this] {
        answer_ = SetupArrangeClass::ChooserAssignUnused;
        accept();
    });
    connect(Number, &QLineEdit::textEdited, this, [this](const QString& typed) {
        bool ok = false;
        const int number = typed.trimmed().toInt(&ok);
        if (ok && number >= 1 && number <= List->count())
            List->setCurrentRow(number - 1);
    });
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Slot.installed())
        Slot.install(&OpenerOwner, {[](const SetupArrangeClass& arrangement, const QString& kind, int current,
                                       const QString& text) { return ShowMe(arrangement, kind, current, text); }});
}

void Dialog::fill(const SetupArrangeClass& arrangement, const QString& kind)
{
    List->clear();
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const int last = LastNumber(kind);
    for (int number = 1; number <= last; ++number) {
        const QString arranged = ArrangedName(arrangement, kind, number);
        const QString name = !arranged.isEmpty() ? arranged : store ? StoredName(*store, kind, number) : QString();
        auto* item = new QListWidgetItem(QStringLiteral("%1  %2").arg(number, 4, 10, QLatin1Char('0')).arg(name), List);
        if (!arranged.isEmpty()) {
            QFont italic = item->font();
            italic.setItalic(true);
            item->setFont(italic);
        }
    }
}

int Dialog::ShowMe(const SetupArrangeClass& arrangement, const QString& kind, int current, const QString& text)
{
    Dialog& dialog = instance();
    dialog.answer_ = Cancelled;
    dialog.fill(arrangement, kind);
    dialog.ObjectText->setText(text);
    dialog.Number->setText(QStringLiteral("%1").arg(current, 4, 10, QLatin1Char('0')));
    if (current >= 1 && current <= dialog.List->count()) {
        dialog.List->setCurrentRow(current - 1);
        dialog.List->scrollToItem(dialog.List->currentItem(), QAbstractItemView::PositionAtCenter);
    }
    dialog.runModal();
    return dialog.answer_;
}

void Dialog::finish(int offset)
{
    const int row = List->currentRow();
    if (row < 0)
        return;
    answer_ = row + 1 + offset;
    accept();
}

} // namespace ObjSelect
