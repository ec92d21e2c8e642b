#include "main/ui/KMAIN_Module_Refresh.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/QvsGridControl.h"
#include "main/BankListViews.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "model/NQ4Class.h"

namespace KMAIN_Module {

namespace {

constexpr int RangeMode = 0;
constexpr int ListMode = 1;

// Loads the rows into the grid in list mode as a view would, but where the
// user left the grid: the same heading (a channel's, a bank's or a
// category's), the same selected program or multi, the same scroll position.
void relist(QvsGridControl& grid, const std::vector<int>& rows)
{
    const QString heading = grid.Heading;
    const int selected = grid.GetValue();
    const int top = grid.IndexTop;
    std::vector<int> values{0};
    values.insert(values.end(), rows.begin(), rows.end());
    grid.ChangeMode(ListMode, values, int(rows.size()), heading);
    if (selected > 0)
        grid.SetValue(selected, false);
    grid.SetPosition(top);
}

} // namespace

void RefreshBankList(KMAINView::BankList list)
{
    BankCont* browser = KMAIN::Browser();
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!browser || !store)
        return;
    const bool programs = list == KMAINView::BankList::Programs;
    if (QvsGridControl* grid = programs ? browser->PRGGrid : browser->SpGrid) {
        if (grid->ModeX == RangeMode) {
            grid->PaintMe();
        } else {
            using namespace BankListViews;
            relist(*grid, programs ? ProgramRows(*store, ProgramView) : MultiRows(*store, MultiView));
        }
    }
    browser->update();
}

} // namespace KMAIN_Module
