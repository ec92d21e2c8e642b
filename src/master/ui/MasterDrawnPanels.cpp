/*
 * Builds the master's panels, each a fixed set of entries drawn from the MSTPAR table. A concrete
 * panel passes its slot and its ids or layout to one of two bases, then names, places and opens
 * itself. The base registers a callback on the slot, so a redraw arriving there ends in the
 * panel's Par_SetValueM, and its destructor takes the panel off again.
 */
#include "master/ui/MasterDrawnPanels.h"

#include "app/ui/ViewWindow.h"
#include "master/New_MasterModule.h"
#include "model/MasterClass.h"

using New_MasterModule::MSTPAR;

namespace {

// Both ends count: 3000 to 3015 gives sixteen ids, and a first above last gives an empty list.
std::vector<int> idRange(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// Fills the first hook alone; the second stays empty, so a panel bound this way supplies nothing
// for it.
MasterView::PageHooks redrawHooks(std::function<void(int)> redraw) { return {std::move(redraw), {}}; }

// The multi's EQ layout over the effects-block positions; the four EQ
// fields whose ids name global settings are listed under the ids the master
// table keeps them at.
EQCompPanel::Layout masterEQLayout()
{
    EQCompPanel::Layout layout = EQCompPanel::EQLayout(189);
    // Ids are rewritten in place, so every entry keeps the position the layout gave it.
    for (int& id : layout.ids)
        id = MasterClass::EQCompId(id);
    return layout;
}

} // namespace

MasterDrawnPanel::MasterDrawnPanel(ViewSlot<MasterView::PageHooks>& slot, std::vector<int> ids, QWidget* parent)
    : ParameterPanel(MSTPAR, parent), slot_(slot), ids_(std::move(ids))
{
    setFocusPolicy(Qt::NoFocus);
    ViewBindings::bindPanelView(*this, slot_, redrawHooks([this](int id) { Par_SetValueM(id); }));
}

// The registered callback holds a bare pointer to this panel, so it has to leave the slot before
// the panel is gone. The slot is kept by reference and must outlive the panel.
MasterDrawnPanel::~MasterDrawnPanel() { slot_.remove(this); }

void MasterDrawnPanel::Event_Open() { Initilize(); }

void MasterDrawnPanel::Initilize() { SetList(ids_); }

void MasterDrawnPanel::Par_SetValueM(int id) { DrawAtOnce(MSTPAR, id, true); }

CMN_MSTfxallocCon::CMN_MSTfxallocCon(QWidget* parent)
    : MasterDrawnPanel(MasterView::CMN_MSTfxalloc, idRange(3000, 3015), parent)
{
    setObjectName(QStringLiteral("CMN_MSTfxalloc"));
    setGeometry(4, 20, 944, 48);
    Event_Open();
}

CMN_MSTeqBarCon::CMN_MSTeqBarCon(QWidget* parent) : MasterDrawnPanel(MasterView::CMN_MSTeqBar, {282, 283}, parent)
{
    setObjectName(QStringLiteral("CMN_MSTeqBar"));
    setGeometry(0, 0, 817, 22);
    Event_Open();
}

MasterEQCompPanel::MasterEQCompPanel(ViewSlot<MasterView::PageHooks>& slot, Layout layout, QWidget* parent)
    : EQCompPanel(MSTPAR, std::move(layout), parent), slot_(slot)
{
    setFocusPolicy(Qt::NoFocus);
    ViewBindings::bindPanelView(*this, slot_, redrawHooks([this](int id) { Par_SetValueM(id); }));
}

MasterEQCompPanel::~MasterEQCompPanel() { slot_.remove(this); }

CMN_MSTeqCon::CMN_MSTeqCon(QWidget* parent) : MasterEQCompPanel(MasterView::CMN_MSTeq, masterEQLayout(), parent)
{
    setObjectName(QStringLiteral("CMN_MSTeq"));
    setGeometry(6, 229, 727, 200);
    Event_Open();
}

CMN_MSTcompCon::CMN_MSTcompCon(QWidget* parent)
    : MasterEQCompPanel(MasterView::CMN_MSTcomp, CompressorLayout(231), parent)
{
    setObjectName(QStringLiteral("CMN_MSTcomp"));
    setGeometry(6, 24, 889, 200);
    Event_Open();
}
