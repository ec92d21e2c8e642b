#include "library/ui/SetProgContPanel.h"

#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneSumClass.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>

namespace SetProgCont {

namespace {

constexpr int LcdHeight = 24;
constexpr std::array<int, DependencyList::ColumnCount> ColumnWidths{50, 60, 50, 50, 200, 100};

// A program row's name is shown bold.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(DependencyList::BoldRole).toBool())
            option->font.setBold(true);
    }
};

} // namespace

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SetPrgC"));

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(0, 0, ZoneSumClass::StripWidth, LcdHeight);
    LCD->Add_Label(6, 2, ZoneSumClass::StripWidth - 12, 20, false, 14, true, QColor(255, 255, 255));

    strips_ = new QScrollArea(this);
    strips_->setObjectName(QStringLiteral("ZoneStrips"));
    strips_->setFrameShape(QFrame::NoFrame);
    strips_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    column->setFixedSize(ZoneSumClass::StripWidth, ZTop + StripSpacing * SetupArrangeClass::Zones);
    for (int i = 0; i < SetupArrangeClass::Zones; ++i) {
        auto* strip = new ZoneSumClass(column);
        strip->setObjectName(QStringLiteral("ZoneSum%1").arg(i));
        strip->setGeometry(0, ZTop + StripSpacing * i, ZoneSumClass::StripWidth, ZoneSumClass::StripHeight);
        strip->hide();
        ZoneSum[std::size_t(i)] = strip;
    }
    strips_->setWidget(column);

    DepList = new QTableView(this);
    DepList->setObjectName(QStringLiteral("DepList"));
    DepList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DepList->setSelectionMode(QAbstractItemView::SingleSelection);
    DepList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DepList->verticalHeader()->hide();
    DepList->verticalHeader()->setDefaultSectionSize(18);
    DepList->setItemDelegate(new RowDelegate(DepList));
    DepList->hide();
    connect(DepList, &QTableView::clicked, this,
            [this](const QModelIndex& index) { listClicked(index.row(), index.column()); });
}

void Panel::resizeEvent(QResizeEvent*)
{
    const int stripsTop = LcdHeight + 4;
    strips_->setGeometry(0, stripsTop, ListLeft - 4, qMax(0, height() - stripsTop));
    DepList->setGeometry(ListLeft, 0, qMax(0, width() - ListLeft), height());
}

void Panel::ShowArrangement()
{
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    if (arrangement != shown_) {
        DepList->setModel(arrangement ? &arrangement->DepList : nullptr);
        shown_ = arrangement;
        for (int c = 0; c < DependencyList::ColumnCount; ++c)
            DepList->setColumnWidth(c, ColumnWidths[std::size_t(c)]);
    }
    const bool listed = arrangement && arrangement->DepList.Visible();
    DepList->setVisible(listed);
    // With no multi the name display and the strips keep what they showed.
    if (!arrangement || !arrangement->ObjSet.OK())
        return;
    LCD->SetCaption(0, MultiName(), 0, 0);
    const int zones = qMin(arrangement->ObjSet.FUN_Zone_Count(), SetupArrangeClass::Zones);
    for (int i = 0; i < SetupArrangeClass::Zones; ++i) {
        ZoneSumClass* strip = ZoneSum[std::size_t(i)];
        strip->setVisible(i < zones);
        if (i < zones)
            strip->SetZone(arrangement->ObjSet.ZoneSumValues(i));
    }
}

int Panel::SelectedRow() const
{
    if (!DepList->model() || !DepList->selectionModel())
        return -1;
    const QModelIndexList rows = DepList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Panel::listClicked(int row, int column)
{
    if (column != DependencyList::Send || !shown_ || row < 0 || row >= shown_->DepList.Count())
        return;
    SetSend(row, !shown_->DepList.At(row).send);
}

} // namespace SetProgCont
