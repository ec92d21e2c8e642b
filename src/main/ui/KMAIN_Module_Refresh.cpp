/*
 * Reloads a program or multi list in the bank browser after the store's contents have changed.
 * RefreshBankList picks the grid and works out its rows from the store and the view now set;
 * Relist swaps them in without losing the user's place.
 */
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

} // namespace

void Relist(QvsGridControl& grid, const std::vector<int>& rows)
{
    // Heading, selection and scroll position are read before ChangeMode reloads the grid, so that
    // they can be put back afterwards.
    const QString heading = grid.Heading;
    const int selected = grid.GetValue();
    const int top = grid.IndexTop;
    // Entry 0 is a filler that the row count leaves out: rows {5, 9} become {0, 5, 9} with a count
    // of 2.
    std::vector<int> values{0};
    values.insert(values.end(), rows.begin(), rows.end());
    grid.ChangeMode(ListMode, values, int(rows.size()), heading);
    if (selected > 0)
        grid.SetValue(selected, false);
    grid.SetPosition(top);
}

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
            Relist(*grid, programs ? ProgramRows(*store, ProgramView) : MultiRows(*store, MultiView));
        }
    }
    browser->update();
}

} // namespace KMAIN_Module
