/*
 * Shows ProgCont's current arrangement in an LCD display and a dependency list. ShowArrangement
 * gives the view a new list only when SA is a different object, and records it in shown_. Clicks
 * are checked against shown_, the list the user sees, before they go to ProgCont.
 */
#include "library/ui/ProgContPanel.h"

#include "controls/ui/LCDClass.h"
#include "library/ui/DependencyListView.h"

#include <utility>

namespace ProgCont {

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ArrPrgC"));

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(36, 0, 293, 38);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor grey(0xE9, 0xE9, 0xE9);
    LCD->Add_Label(0, 0, 280, 20, false, 14, true, white);
    LCD->Add_Label(3, 21, 87, 15, false, 11, false, grey);
    LCD->Add_Label(93, 21, 107, 15, false, 11, false, grey);
    LCD->Add_Label(206, 21, 81, 15, false, 11, false, grey);

    DepList = new DependencyListView(this);
    DepList->setGeometry(ListLeft, ListTop, ListWidth, 326);
    DepList->hide();
    connect(DepList, &DependencyListView::cellClicked, this, &Panel::cellClicked);
}

void Panel::resizeEvent(QResizeEvent*)
{
    DepList->FitHeight(height());
}

void Panel::ShowArrangement()
{
    const std::shared_ptr<SetupArrangeClass> arrangement = SA;
    if (arrangement != shown_) {
        // The view gets a bare pointer into the arrangement, so shown_ has to own that arrangement
        // for as long as the view uses it.
        DepList->ShowList(arrangement ? &arrangement->DepList : nullptr);
        // A click on the old list may still be under way in the view.
        retired_ = std::exchange(shown_, arrangement);
    }
    DepList->setVisible(arrangement && arrangement->DepList.Visible());
    // With no program the display keeps what it showed.
    if (const QStringList captions = Captions(); !captions.isEmpty())
        LCD->SetCaptions(captions, 0, 0);
}

int Panel::SelectedRow() const { return DepList->SelectedRow(); }

void Panel::cellClicked(int row, int column)
{
    // Past this test row is at least 0 and below Count(), as At(row) needs.
    if (!shown_ || row < 0 || row >= shown_->DepList.Count())
        return;
    // A click in this column flips the row's send flag.
    if (column == DependencyList::Send)
        SetSend(row, !shown_->DepList.At(row).send);
    else
        CellClick(row, column);
}

} // namespace ProgCont
