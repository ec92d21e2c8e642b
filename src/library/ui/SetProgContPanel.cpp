#include "library/ui/SetProgContPanel.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneSumClass.h"
#include "library/ui/DependencyListView.h"
#include "model/NQ4Class.h"

#include <QScrollArea>

namespace SetProgCont {

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SetPrgC"));

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(LcdPlace);
    LCD->Add_Label(0, 0, LcdPlace.width(), LcdPlace.height(), false, 13, true, QColor(255, 255, 255));

    strips_ = new QScrollArea(this);
    strips_->setObjectName(QStringLiteral("ZoneStrips"));
    strips_->setFrameShape(QFrame::NoFrame);
    strips_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A picture of the zones, which the dependency list lists too: no place
    // for the keys, which Tab passes by to the list and the buttons.
    strips_->setFocusPolicy(Qt::NoFocus);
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

    DepList = new DependencyListView(this);
    DepList->setGeometry(ListLeft, ListTop, ListWidth, 329);
    DepList->hide();
    connect(DepList, &DependencyListView::cellClicked, this, &Panel::listClicked);
}

void Panel::resizeEvent(QResizeEvent*)
{
    strips_->setGeometry(0, StripsTop, ListLeft - 4, qMax(0, height() - StripsTop));
    DepList->FitHeight(height());
}

void Panel::ShowArrangement()
{
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    if (arrangement != shown_) {
        DepList->ShowList(arrangement ? &arrangement->DepList : nullptr);
        shown_ = arrangement;
    }
    const bool listed = arrangement && arrangement->DepList.Visible();
    // Once an arrangement from the keyboard was shown the ticks stand at
    // the right of their column, also for a file's shown after it.
    if (listed && !ImpType)
        DepList->Rows()->SetCheckRight(true);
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
            // The zone's program as the arrangement holds it, not as the
            // editor's own bank holds that number.
            strip->SetZone(arrangement->ObjSet.ZoneSumValues(i),
                           ZoneProgram(*arrangement, Declaration_Module::NQ4OBJ.get(), i));
    }
}

int Panel::SelectedRow() const { return DepList->SelectedRow(); }

void Panel::listClicked(int row, int column)
{
    if (!shown_ || row < 0 || row >= shown_->DepList.Count())
        return;
    switch (column) {
    case DependencyList::Send: SetSend(row, !shown_->DepList.At(row).send); break;
    case DependencyList::Status: ReloadRow(row); break;
    case DependencyList::NewId:
        if (ImpType)
            SelectDestination(row);
        break;
    default: break;
    }
}

} // namespace SetProgCont
