#include "main/ui/KMAIN_Module_Grids.h"

#include "controls/ui/QvsGridControl.h"
#include "main/GridFitting.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "multi/ui/ZoneArrayContView.h"

namespace KMAIN_Module {

void ResizeGrids_mlt(BankCont& browser)
{
    QvsGridControl& grid = *browser.SpGrid;
    grid.ResizeMe(GridFitting::AvailableHeight(browser.height(), grid.y()), grid.width());
    ZoneArrayContView& strip = *browser.ZoneArr;
    const int height = GridFitting::ZoneStripHeight(grid.y(), grid.height(), strip.y());
    // Only a new height re-arranges the strip (and so scrolls it back to its
    // top): a window made only wider keeps the rows where the user put them.
    if (height == strip.height())
        return;
    strip.resize(strip.width(), height);
    // A hidden strip hears of its new size only when it shows; the summaries
    // that fit are known at once.
    if (!strip.isVisible())
        strip.Event_Resized();
}

void ResizeGrids_prg(BankCont& browser)
{
    QvsGridControl& grid = *browser.PRGGrid;
    grid.ResizeMe(GridFitting::AvailableHeight(browser.height(), grid.y()), grid.width());
}

void ResizeGrids_mlt()
{
    if (BankCont* browser = KMAIN::Browser())
        ResizeGrids_mlt(*browser);
}

void ResizeGrids_prg()
{
    if (BankCont* browser = KMAIN::Browser())
        ResizeGrids_prg(*browser);
}

} // namespace KMAIN_Module
