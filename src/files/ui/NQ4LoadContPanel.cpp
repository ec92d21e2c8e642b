#include "files/ui/NQ4LoadContPanel.h"

#include "algorithm/ui/WriteAlg.h"
#include "app/MacModule.h"
#include "app/ObjectNumbers.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"
#include "files/NQ4LoadContView.h"
#include "effects/WriteFX.h"
#include "model/NQ4Class.h"

#include <QComboBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>

#include <array>

namespace NQ4LoadCont {

// The dependency list's own heading of its last column: a single blank.
class DependencyHeadings : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == DependencyList::Status)
            return QStringLiteral(" ");
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

namespace {

constexpr int RowHeight = 20;
constexpr int DependLeft = 280, DependTop = 58;
constexpr int DisLeft = 278, DisTop = 7;
constexpr int ListLeft = 8, ListTop = 25, ListWidth = 261;
constexpr int Margin = 5;

QFont sized(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The object list: the editor background in every cell, the text in its
// column's colour, black on a selected row.
class ObjectRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        Global_Module::PaintBackground_EDIT(*painter, option.rect.width(), option.rect.height());
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* list = qobject_cast<const QAbstractItemView*>(parent());
        const bool current = list && list->currentIndex().isValid() && list->currentIndex().row() == index.row();
        const bool selected = option->state.testFlag(QStyle::State_Selected) || current;
        const QColor colour = Panel::ListTextColour(index.column(), selected);
        option->palette.setColor(QPalette::Text, colour);
        option->palette.setColor(QPalette::HighlightedText, colour);
    }
};

void dottedGrid(QTableView* list)
{
    list->setGridStyle(Qt::DotLine);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(RowHeight);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setSectionsClickable(false);
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setWordWrap(false);
    // The columns keep their widths; a long kind text is cut, not elided.
    list->setTextElideMode(Qt::ElideNone);
}

Button_Class* drawnButton(QWidget* parent, const char* name, const QString& caption, QRect place, int r, int g, int b)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->FontSize = 10;
    button->TextColor = QColor(QRgb(0xDDDDDD));
    button->RC = r;
    button->GC = g;
    button->BC = b;
    button->setCaption(caption);
    return button;
}

} // namespace

QColor Panel::ListTextColour(int column, bool selected)
{
    if (selected)
        return QColor(0, 0, 0);
    switch (column) {
    case 0: return QColor(QRgb(0xBDBEC1));
    case 1: return QColor(QRgb(0xF2F2F2));
    default: return QColor(QRgb(0xF5BB32));
    }
}

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NQ4PrgC"));
    resize(DesignWidth, DesignHeight);

    LCDs = new LCDClass(this);
    LCDs->setObjectName(QStringLiteral("LCDs"));
    LCDs->setGeometry(296, 0, 220, 20);
    LCDs->Add_Label(0, 0, 280, 20, false, 13, true, QColor(255, 255, 255));

    LCDp = new LCDClass(this);
    LCDp->setObjectName(QStringLiteral("LCDp"));
    LCDp->setGeometry(296, 2, 293, 38);
    LCDp->Add_Label(0, 0, 280, 20, false, 14, true, QColor(255, 255, 255));
    const QColor grey(QRgb(0xE9E9E9));
    LCDp->Add_Label(3, 21, 87, 15, false, 11, false, grey);
    LCDp->Add_Label(93, 21, 107, 15, false, 11, false, grey);
    LCDp->Add_Label(206, 21, 81, 15, false, 11, false, grey);

    DependList = new DependencyListView(this, {40, 50, 50, 50, 190, 40});
    DependList->setObjectName(QStringLiteral("DependList"));
    DependList->setGeometry(DependLeft, DependTop, 678, 266);
    DependList->setFont(sized(font(), 11));
    DependList->Rows()->SetCheckRight(true);
    // Its narrower kind column cuts a long kind text rather than eliding it.
    DependList->setTextElideMode(Qt::ElideNone);
    headings_ = new DependencyHeadings(this);
    DependList->setModel(headings_);
    DependList->hide();
    connect(DependList, &DependencyListView::cellClicked, this, &Panel::DependList_Clicked);

    ButtonC = drawnButton(this, "ButtonC", QStringLiteral("Send Selected"), {610, 11, 122, 18}, 100, 20, 50);
    connect(ButtonC, &Button_Class::Click, this, [] { SendSelected(); });

    ListObj = new QTableWidget(0, 3, this);
    ListObj->setObjectName(QStringLiteral("ListObj"));
    ListObj->setGeometry(ListLeft, ListTop, ListWidth, 302);
    ListObj->setFont(sized(font(), 12));
    dottedGrid(ListObj);
    ListObj->horizontalHeader()->hide();
    ListObj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListObj->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListObj->setColumnWidth(0, 40);
    ListObj->setColumnWidth(2, 60);
    ListObj->setItemDelegate(new ObjectRows(ListObj));
    QPalette listLook = ListObj->palette();
    listLook.setColor(QPalette::Base, QColor(ListBackground));
    // The dotted grid shows on the dark list.
    listLook.setColor(QPalette::Mid, QColor(0x6E, 0x6E, 0x6E));
    listLook.setColor(QPalette::Window, QColor(0x6E, 0x6E, 0x6E));
    ListObj->setPalette(listLook);
    connect(ListObj, &QTableWidget::itemSelectionChanged, this, [this] { ListObj_Change(); });

    SetLab = new QLabel(QStringLiteral("Object dependencies:"), this);
    SetLab->setObjectName(QStringLiteral("SetLab"));
    SetLab->setGeometry(293, 42, 245, 15);
    SetLab->setFont(sized(font(), 11));
    QPalette labelLook = SetLab->palette();
    labelLook.setColor(QPalette::WindowText, QColor(QRgb(0xE6E6E6)));
    SetLab->setPalette(labelLook);
    SetLab->hide();

    ButtonO = drawnButton(this, "ButtonO", QStringLiteral("Options"), {667, 39, 65, 18}, 35, 35, 35);
    ButtonO->hide();
    connect(ButtonO, &Button_Class::Click, this, [this] { ButtonO_Click(); });

    SelectObj = new QComboBox(this);
    SelectObj->setObjectName(QStringLiteral("SelectObj"));
    SelectObj->setGeometry(ListLeft, 0, ListWidth, 20);
    SelectObj->addItems(KindRows());
    SelectObj->setCurrentIndex(-1);
    connect(SelectObj, &QComboBox::currentIndexChanged, this, [](int row) {
        if (NQ4mOBJ)
            DisplayObj(*NQ4mOBJ, row);
    });

    DisList = new QTableWidget(0, 10, this);
    DisList->setObjectName(QStringLiteral("DisList"));
    DisList->setGeometry(DisLeft, DisTop, 678, 323);
    DisList->setFont(sized(font(), 11));
    dottedGrid(DisList);
    DisList->setShowGrid(false);
    DisList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DisList->setSelectionMode(QAbstractItemView::SingleSelection);
    DisList->setHorizontalHeaderLabels({QStringLiteral("No. "), QStringLiteral("Kind"), QStringLiteral(" "),
                                        QStringLiteral(" "), QStringLiteral("  "), QStringLiteral(" "), QString(),
                                        QString(), QString(), QString()});
    static constexpr std::array<int, 6> disWidths{40, 40, 120, 120, 120, 60};
    for (std::size_t c = 0; c < disWidths.size(); ++c)
        DisList->setColumnWidth(int(c), disWidths[c]);
    DisList->setItemDelegate(new ShadedRowsDelegate(DisList));
    DisList->hide();

    Open(this);
    bindHooks();
    if (MacModule::MACX)
        ResizeMe();
}

Panel::~Panel()
{
    NQ4LoadContView::Slot.remove(this);
    DependList->setModel(nullptr);
    headings_->setSourceModel(nullptr);
    Close(this);
}

void Panel::bindHooks()
{
    NQ4LoadContView::Slot.install(
        this, {.ShowListing = [this] { showListing(); },
               .ShowArrangement = [this] { showArrangement(); },
               .SelectedNumbers = [this] { return selectedNumbers(); },
               .ShowWriteAlg = [](int number) { WriteAlg::ShowMe(number, WriteFX::LoaderKind); },
               .SelectSetup = [](int multi) { CommandModule::Select_Setup(multi); },
               .SelectProgram = [](int channel, int program) { CommandModule::Select_Program(channel, program, false); }});
}

void Panel::resizeEvent(QResizeEvent*) { ResizeMe(); }

void Panel::ResizeMe()
{
    const int w = width(), h = height();
    DependList->resize(w - DependLeft - Margin, h - DependTop);
    DisList->resize(w - DisLeft - Margin, h - DisTop);
    ListObj->resize(ListWidth, h - ListTop);
}

void Panel::showListing()
{
    {
        const QSignalBlocker quiet(SelectObj);
        SelectObj->setCurrentIndex(ModeP >= 0 && ModeP < SelectObj->count() ? ModeP : -1);
    }
    const QSignalBlocker quiet(ListObj);
    ListObj->clearSelection();
    ListObj->setRowCount(0);
    ListObj->setRowCount(int(Listing.size()));
    for (int row = 0; row < Listing.size(); ++row) {
        ListObj->setItem(row, 0, new QTableWidgetItem(ObjectNumbers::FourDigits(Listing[row].number)));
        ListObj->setItem(row, 1, new QTableWidgetItem(Listing[row].name));
        auto* third = new QTableWidgetItem;
        third->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ListObj->setItem(row, 2, third);
    }
    ListObj->setCurrentCell(-1, -1);
}

void Panel::showArrangement()
{
    const std::shared_ptr<SetupArrangeClass> arrangement = SAX;
    if (arrangement != shown_) {
        headings_->setSourceModel(arrangement ? &arrangement->DepList : nullptr);
        shown_ = arrangement;
        // A new source resets the columns.
        DependList->setModel(headings_);
    }
    const Shown& side = RightSide;
    DependList->setVisible(side.DependList && arrangement);
    DisList->setVisible(side.DisList);
    LCDs->setVisible(side.LCDs);
    LCDp->setVisible(side.LCDp);
    ButtonC->move(side.buttonCLeft, side.buttonCTop);
    ButtonC->setVisible(side.ButtonC);
    ButtonO->setVisible(side.ButtonO);
    SetLab->setVisible(side.SetLab);
    LCDs->SetCaption(0, side.multiName, 0, 0);
    LCDp->SetCaptions(side.programCaptions, 0, 0);
}

QList<int> Panel::selectedNumbers() const
{
    QList<int> numbers;
    for (int row = 0; row < ListObj->rowCount(); ++row) {
        const QTableWidgetItem* number = ListObj->item(row, 0);
        if (number && number->isSelected())
            numbers << number->text().toInt();
    }
    return numbers;
}

void Panel::ListObj_Change()
{
    const int row = ListObj->currentRow();
    const QTableWidgetItem* number = row >= 0 ? ListObj->item(row, 0) : nullptr;
    if (!number || ListObj->selectedItems().isEmpty())
        return;
    LoadObject(number->text().toInt());
}

void Panel::DependList_Clicked(int row, int column)
{
    if (column != DependencyList::Send || !shown_ || row < 0 || row >= shown_->DepList.Count())
        return;
    SetSend(row, !shown_->DepList.At(row).send);
}

void Panel::ButtonO_Click()
{
    const QPoint corner = ButtonO->mapToGlobal(QPoint(0, ButtonO->height()));
    OptionsMenu(corner.x(), corner.y());
}

} // namespace NQ4LoadCont
