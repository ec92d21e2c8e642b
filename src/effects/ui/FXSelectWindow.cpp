/*
 * Lets the user choose the effect chain for the current slot, with a grid of chains, the boxes of
 * the current one and side panes for categories, usage and the library manager. A request sets the
 * slot's kind, channel and layer, then the grid is filled and the window runs modally. Picks go
 * through SelectObject, which passes them on to be stored and sent and then updates the display.
 * The chain editor can set the window aside and give it back, and two flags carry that state
 * between the hide, close and run code.
 */
#include "effects/ui/FXSelectWindow.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "effects/FXPresetNamesModule.h"
#include "effects/FX_Module_Chains.h"
#include "effects/ui/FX_UsageCont.h"
#include "effects/ui/FX_Xat_selector.h"
#include "effects/ui/FxbButtonClass.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/LibControl.h"
#include "main/Property_Module.h"
#include "model/FXC_Sort_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjFXChainClass.h"
#include "platform/Dialogs.h"
#include "program/ProgramChoosers.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

namespace {

// Serves both as the upper bound for lookups and as the length of the view that lists every
// number.
constexpr int LastStoredChain = 8100;
constexpr int UsageWidth = 700;
constexpr int GridTop = 26;
constexpr int BoxLeft = 236;
// Buttons are 20 high, so the pitch leaves a gap of 2: box 3 sits at 26 + 66 = 92.
constexpr int BoxPitch = 22;

// Only the address matters: it identifies this window's entry when the opener is installed. The
// value is not used.
const int FXSelectToken = 0;

// Gives null when there is no store, when the number is outside 1 to 8100, or when the lookup
// finds nothing. The store keeps ownership, so callers must not delete the result.
ObjFXChainClass* storedChain(int n)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store && n >= 1 && n <= LastStoredChain ? store->FXXChain.find(n) : nullptr;
}

} // namespace

FXSelectWindow::FXSelectWindow() : ViewWindow<QDialog>(nullptr)
{
    setObjectName(QStringLiteral("FXSelect"));
    // Open until it closes: the chain editor hides it while it runs.
    bindOpenFlag(Declaration_Module::FXSelect_Win, OpenWhile::ShownUntilClosed);
    // The five hooks are, in order, a new current chain, a refill of the list, a plain repaint,
    // and the chain editor's setting aside and giving back.
    bindView(FXSelect::View,
             {[this](int chain) { SetCurrentObject(chain); },
              [this] {
                  GridShowType(GridMode);
                  LibC->RepaintBankSide();
              },
              [this] {
                  FXGrid->PaintMe();
                  LibC->RepaintBankSide();
              },
              [this] { SetAside(); }, [this] { GiveBack(); }});
    Global_Module::SetEditorWindowBackground(*this);
    setMinimumSize(430, 300);

    FXGrid = new QvsGridControl(this);
    FXGrid->setObjectName(QStringLiteral("FXGrid"));
    ChooserParts::SetUpObjectList(*FXGrid, QRect(0, GridTop, 230, 444));
    FXGrid->GetCaption = [this](int value, int column) { return caption(value, column); };
    // Negative values are dropped, while 0 goes through: it is the number the selector's none
    // action uses too.
    connect(FXGrid, &QvsGridControl::ValueChanged, this, [this](int value, int) {
        if (value >= 0)
            SelectObject(value);
    });
    connect(FXGrid, &QvsGridControl::DoubleClick, this, &QWidget::close);
    connect(FXGrid, &QvsGridControl::Pop, this, &FXSelectWindow::FXGrid_Pop);

    for (int box = 0; box < BoxButtons; ++box) {
        auto* button = new FxbButtonClass(this);
        button->setObjectName(QStringLiteral("FXBX%1").arg(box));
        button->setGeometry(BoxLeft, GridTop + BoxPitch * box, 185, 20);
        button->hide();
        // A box is only looked at here: the pressed one marks it.
        connect(button, &FxbButtonClass::Click, this, [this, box] {
            for (int other = 0; other < BoxButtons; ++other)
                FXBX[std::size_t(other)]->SetValue(other == box);
        });
        FXBX[std::size_t(box)] = button;
    }

    using ChooserParts::LookButton;
    ButEdit = LookButton(this, QStringLiteral("ButEdit"), QRect(BoxLeft, 2, 84, 20), QStringLiteral("Edit"), 95);
    connect(ButEdit, &Button_Class::Click, this, &FXSelectWindow::ButEdit_Click);
    ButUsage
        = LookButton(this, QStringLiteral("ButUsage"), QRect(BoxLeft + 100, 2, 84, 20), QStringLiteral("Usage"), 95);
    connect(ButUsage, &Button_Class::Click, this, [this] { SetUsage(!Usage); });
    ExitC = LookButton(this, QStringLiteral("ExitC"), QRect(BoxLeft, 440, 52, 20), QStringLiteral("OK"), 5);
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);

    Stat = new QLabel(this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(427, 40, 270, 60);
    Stat->setWordWrap(true);
    Stat->setStyleSheet(QStringLiteral("color: rgb(0, 255, 255); background: transparent;"));

    FXCatSel = new FX_Xat_selector(this);
    FXCatSel->setObjectName(QStringLiteral("FXCatSel"));
    FXCatSel->setGeometry(423, 119, 294, 252);
    connect(FXCatSel, &FX_Xat_selector::Action, this, &FXSelectWindow::FXCatSel_Action);
    // Steps through the three views in turn: 0, 1, 2 and back to 0.
    connect(FXCatSel, &FX_Xat_selector::ActionFound, this, [this] { GridShowType((GridMode + 1) % 3); });
    connect(FXCatSel, &FX_Xat_selector::ActionSelnone, this, [this] {
        SelectObject(0);
        close();
    });

    FX_Usage = new FX_UsageCont(this);
    FX_Usage->setObjectName(QStringLiteral("FX_Usage"));
    FX_Usage->setGeometry(427, 0, 260, 470);
    FX_Usage->hide();
    FX_Usage->UsageShown = [this] { return Usage; };
    connect(FX_Usage, &FX_UsageCont::HideMe, this, [this] { SetUsage(!Usage); });

    LibC = new LibControl(this);
    LibC->setGeometry(-614, 22, 600, 465);
    LibC->hide();
    ButLib = LookButton(this, QStringLiteral("ButLib"), QRect(BoxLeft + 200, 2, 70, 20), QStringLiteral("MANAGER"), 95);
    // Asks isHidden rather than keeping a flag, so the button toggles whatever state the manager
    // is in.
    connect(ButLib, &Button_Class::Click, this, [this] { ShowLib(LibC->isHidden()); });
    resize(UsageWidth, 470);
    // Smaller than it opens, the chooser scrolls to its chain pane and OK.
    bindScrolling();
}

void FXSelectWindow::Install()
{
    FXSelect::Chooser.Slot.install(&FXSelectToken,
                                   {[](const FXSelect::Request& request) { instance().ShowMe(request); }});
}

void FXSelectWindow::ShowMe(const FXSelect::Request& request)
{
    // Stored before the fill and the modal run, because picks and the Edit button read the layer
    // from here.
    Kind = request.kind;
    MyChannel = request.channel;
    C_Layer = request.layer;
    setWindowTitle(request.title);
    // The multi's overrides have no chain editor of their own.
    ButEdit->setVisible(Kind != FXSelect::MultiAux1Override && Kind != FXSelect::MultiAux2Override);
    QPointer<FXSelectWindow> self(this);
    // Keeps the view last used by this window. The fill can let the window be deleted, so the weak
    // pointer is tested before any further member is used.
    GridShowType(GridMode);
    if (!self)
        return;
    // Comes after the fill, so that the row is marked in the new list.
    SetCurrentObject(request.chain);
    // Hiding a window ends its modal run: a chooser that the chain editor set
    // aside and gave back runs again.
    setAside_ = false;
    // givenBack_ is cleared before each run, so one return from the chain editor allows one more
    // run. An ordinary close leaves it false and ends the loop. The weak pointer is tested first,
    // because the other two conditions read the window itself.
    do {
        givenBack_ = false;
        runModal();
    } while (self && givenBack_ && isVisible());
}

void FXSelectWindow::SetAside()
{
    // Must be set before hide(), because the hide event reads it to decide whether a usage search
    // goes on.
    setAside_ = true;
    hide();
}

void FXSelectWindow::GiveBack()
{
    // Does nothing unless the window was set aside. Reading and clearing the flag in one step
    // makes a second call harmless.
    if (!std::exchange(setAside_, false))
        return;
    // Tells the loop in ShowMe that this window is to run again instead of ending.
    givenBack_ = true;
    show();
    raise();
    activateWindow();
}

void FXSelectWindow::SelectObject(int n)
{
    // Taking the pick can lead to the window being closed and deleted, so the weak pointer is
    // tested before members are used again.
    QPointer<FXSelectWindow> self(this);
    // The slot's parameter control stores and sends the pick.
    const bool taken
        = FX_Module::SelectChain(Declaration_Module::Cur_LayerPlus, Declaration_Module::Cur_FXChannel, C_Layer, n);
    if (!self)
        return;
    if (!taken)
        Dialogs::message(QStringLiteral("FX chain %1 was not taken, so nothing was stored or sent.").arg(n));
    if (!self)
        return;
    SetCurrentObject(n);
    if (n > 0)
        FX_Usage->DisplayUsage(Declaration_Module::Cur_FXChain);
}

// Shared by picks, by opening and by the bound view, so that Cur_Obj, the marked row and the box
// buttons change together.
void FXSelectWindow::SetCurrentObject(int n)
{
    Cur_Obj = n;
    FXGrid->SetValue(n, true);
    ShowBoxes(n);
}

void FXSelectWindow::ShowBoxes(int n)
{
    ObjFXChainClass* chain = storedChain(n);
    // A missing or invalid chain counts as no boxes, and the count is held to the buttons there
    // are. A chain that reports more shows just the first BoxButtons of them.
    const int boxes = chain && chain->OK() ? std::clamp(chain->FUN_Box_Count(), 0, BoxButtons) : 0;
    for (int box = 0; box < BoxButtons; ++box) {
        FxbButtonClass* button = FXBX[std::size_t(box)];
        // The mark belonged to a box of the chain shown before, so it is cleared even on buttons
        // that stay visible.
        button->mValue = false;
        if (box >= boxes) {
            button->hide();
            continue;
        }
        // Reached only when boxes is above 0, which means chain is not null. The box is set as
        // source before the tables are read for its preset and category.
        chain->Set_Par_Box_src(box);
        const ObjFXChainClass::BoxTables& tables = chain->Tables();
        button->setCaption(FXPresetNamesModule::FXPresetName(tables.Box_IDno[std::size_t(box)]));
        button->setTypeCaption(tables.AlgCat[std::size_t(box)].trimmed().toUpper());
        button->PicUp();
        button->show();
    }
    Stat->setText(chain && chain->OK() ? QStringLiteral("FX Chain: %1  %2").arg(n).arg(chain->DisplayName())
                                       : QString());
}

// Shows stored chains by number (0) or by name (1), or every number (2). GridMode changes only
// once the list is in place: an unknown view or a fill that gave up leaves the old mode, so a
// later refresh repeats the last complete view.
void FXSelectWindow::GridShowType(int view)
{
    QPointer<FXSelectWindow> self(this);
    switch (view) {
    case 0:
        if (!CommandModule::FillList_Object(TransferType::FXChain, *FXGrid, QStringLiteral("Found:"), false) || !self)
            return;
        break;
    case 1:
        if (!CommandModule::FillList_Object(TransferType::FXChain, *FXGrid, QStringLiteral("Sorted A...Z:"), true)
            || !self)
            return;
        break;
    case 2:
        FXGrid->ChangeMode(0, {}, LastStoredChain, QStringLiteral("All FX Chains:"));
        break;
    default:
        return;
    }
    GridMode = view;
    // The rows are new, so the current chain has to be marked again.
    FXGrid->SetValue(Cur_Obj, true);
}

void FXSelectWindow::FXCatSel_Action(int, const QString& caption)
{
    // No result is different from an empty list: without a result the grid keeps its rows, while
    // an empty list still replaces them.
    const std::optional<QList<int>> chains = FXC_Sort_Module::Get_FXBoxType(caption);
    if (!chains)
        return;
    // A chain is listed once for every box of the category it holds, and a
    // category no chain falls into offers chain 1, so the list always has a
    // row to pick. The list is the chooser's own copy: the category stays as
    // it was computed.
    std::vector<int> values{0};
    values.insert(values.end(), chains->begin(), chains->end());
    if (chains->isEmpty())
        values.push_back(1);
    // The leading 0 is not counted as a row: chains 5, 5 and 9 give {0, 5, 5, 9} and a count of 3,
    // and an empty category gives {0, 1} and a count of 1. GridMode is left alone, so the next
    // refill returns to the numbered view.
    FXGrid->ChangeMode(1, values, int(values.size()) - 1, caption);
    FXGrid->SetValue(Cur_Obj, true);
}

void FXSelectWindow::SetUsage(bool on)
{
    Usage = on;
    if (on) {
        // Only widens: the usage pane starts at 427 and is 260 wide, so it needs the room.
        // Switching usage off does not narrow the window again.
        if (width() < UsageWidth)
            resize(UsageWidth, height());
        FX_Usage->DisplayUsage(Declaration_Module::Cur_FXChain);
    }
    // Both panes take up the same area on the right, so exactly one of them is switched on.
    FX_Usage->setVisible(Usage);
    FXCatSel->setVisible(!Usage);
}

void FXSelectWindow::ShowLib(bool show)
{
    // Without this test a second show would clear the list of hidden children, and they could not
    // be brought back.
    if (show == LibC->isVisible())
        return;
    if (show) {
        hiddenByLib_.clear();
        for (QWidget* child : content().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only children visible now are recorded, so a usage pane or box button that was
            // already hidden stays hidden afterwards. The manager's own button is left out because
            // it is needed to switch back.
            if (child != LibC && child != ButLib && child->isVisible()) {
                hiddenByLib_.append(child);
                child->hide();
            }
        }
        LibC->MeColor = palette().color(backgroundRole());
    }
    // The callback shows the recorded children and empties the list in the same step, skipping
    // those deleted meanwhile. The grid is then fitted again, as the window may have another
    // height by now.
    LibC->ToggleOver(*this, TransferType::FXChain, *ButLib, show, [this] {
        for (const QPointer<QWidget>& child : std::exchange(hiddenByLib_, {}))
            if (child)
                child->show();
        FXGrid->ResizeMe(content().height() - FXGrid->y(), FXGrid->width());
    });
}

void FXSelectWindow::ButEdit_Click()
{
    // A layer's insert chain is edited by its layer, every other slot by the
    // chain it holds.
    const int kind = Declaration_Module::Cur_LayerPlus;
    CommandModule::Edit_FXChains(kind, kind == FXSelect::LayerInsert ? C_Layer : Cur_Obj);
}

// A spontaneous hide comes from the window system, for example when the window is minimised, and
// leaves the search running.
void FXSelectWindow::hideEvent(QHideEvent* event)
{
    // A usage search under way has no one left to show to, unless the
    // chooser only steps aside for the chain editor.
    if (!event->spontaneous() && !setAside_)
        Property_Module::CancelSearches(FX_Usage);
    ViewWindow<QDialog>::hideEvent(event);
}

// Clearing the flag also means that a later GiveBack does not bring a closed chooser back to the
// screen.
void FXSelectWindow::closeEvent(QCloseEvent* event)
{
    // Closed while set aside, the chooser is hidden already: no hiding
    // stops its search.
    if (std::exchange(setAside_, false))
        Property_Module::CancelSearches(FX_Usage);
    ViewWindow<QDialog>::closeEvent(event);
}

void FXSelectWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The grid keeps its width and takes the height below its top: content 470 high gives 470 - 26
    // = 444.
    FXGrid->ResizeMe(content().height() - FXGrid->y(), FXGrid->width());
    FX_Usage->resize(FX_Usage->width(), content().height());
    if (LibC->isVisible())
        LibC->FitTo(content());
}

// Column 0 gives the number even where no chain is stored, which the view of every number relies
// on. A missing chain has an empty name.
QString FXSelectWindow::caption(int value, int column) const
{
    if (column == 0)
        return QString::number(value);
    const ObjFXChainClass* chain = column == 1 ? storedChain(value) : nullptr;
    return chain ? chain->DisplayName() : QString();
}

void FXSelectWindow::FXGrid_Pop(int, int, int x, int y)
{
    QPointer<FXSelectWindow> self(this);
    // The grid reports the click in its own coordinates, but the menu is opened at a screen
    // position.
    const QPoint at = FXGrid->mapToGlobal(QPoint(x, y));
    const int result = ObjectSelect_Module::PopSubObjEdit(TransferType::FXChain, Cur_Obj, at.x(), at.y());
    // The menu's paste has stored and sent the chain already.
    if (!self || result != 2)
        return;
    // Reached for result 2 alone: the names may have changed, so the grid is drawn again, and the
    // current chain is then picked anew so that it is stored and sent.
    FXGrid->PaintMe();
    SelectObject(Cur_Obj);
}
