/*
 * Shows a panel over a fixed list of ids, of which any leading part can be listed at a time. The
 * constructor stores the full list and shows all of it; SetCntPCount trims it later. The
 * allocation strip supplies one consecutive id per zone.
 */
#include "multi/ui/CMN_STPfxallocCon.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "multi/MultiFXPage.h"
#include "multi/New_SetupModule.h"

#include <QPainter>

#include <algorithm>

MultiDrawnPanel::MultiDrawnPanel(std::vector<QvSVirPRGCont>& table, std::vector<int> ids, QWidget* parent)
    : ParameterPanel(table, parent), table_(table), fixed_(std::move(ids))
{
    // A box drawn on the panel is one the user can press: the entries' own
    // visibility flags never decide what this panel shows or hits.
    policy.paintsHidden = true;
    policy.hitsHidden = true;
    setFocusPolicy(Qt::NoFocus);
    Initilize();
}

void MultiDrawnPanel::Initilize() { SetList(fixed_); }

void MultiDrawnPanel::SetCntPCount(int last)
{
    const std::size_t count = std::size_t(std::clamp(last + 1, 0, int(fixed_.size())));
    // Cuts from the full list, not from what is shown, so a trimmed panel can grow again. With 16
    // ids, last = 20 shows all 16 and last = -1 shows none.
    SetList(std::vector<int>(fixed_.begin(), fixed_.begin() + std::ptrdiff_t(count)));
    update();
}

void MultiDrawnPanel::Par_SetValueS(int id) { DrawAtOnce(table_, id, true); }

void MultiDrawnPanel::paintBackground(QPainter& p)
{
    Global_Module::PaintBackground_EDIT_rect(p, 0, 0, width(), height());
}

namespace {

std::vector<int> allocationIds()
{
    std::vector<int> ids;
    for (int c = 0; c < MultiFXPage::Zones; ++c)
        ids.push_back(MultiFXPage::AllocationBase + c);
    return ids;
}

} // namespace

CMN_STPfxallocCon::CMN_STPfxallocCon(QWidget* parent)
    : MultiDrawnPanel(New_SetupModule::MLT_MFX, allocationIds(), parent)
{
    setObjectName(QStringLiteral("CMN_STPfxalloc"));
}
