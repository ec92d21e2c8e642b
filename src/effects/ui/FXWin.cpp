/*
 * Runs the modal editor for one effect chain, with sixteen box units that are built once and then
 * only filled, moved, shown or hidden. ShowFXEdit records what is edited and starts a short timer,
 * whose request goes out once the modal loop runs. Code outside the window reaches it through the
 * bound view: OrganizeChain for a whole chain, Select_FX for a single box. OrganizeChain sets each
 * unit's exists flag, and ManageBoxes turns these flags and the scroll position into places.
 * Closing passes through leave(), which the editing_ flag limits to one pass per ShowFXEdit.
 */
#include "effects/ui/FXWin.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "device/Master_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "effects/FXBoxObjClass.h"
#include "effects/ui/FXMODWin.h"
#include "effects/ui/FXMore.h"
#include "effects/ui/FXSelectPstIDWindow.h"
#include "effects/ui/WriteFXDialog.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/FX_menu_Module.h"
#include "effects/ui/FXChainPanel.h"
#include "effects/ui/FXRackCon.h"
#include "model/FXChainClass.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int RequestDelayMs = 50;
// The bar's value is the box at the top of the rack, so at 13 the boxes 13, 14 and 15 remain in
// view.
constexpr int ScrollMaximum = 13;
constexpr int WriteKind = 13;

// The number becomes part of the unit's object name, by which the window looks it up. Each number
// from 0 to 15 must therefore occur once in the table; a missing one would give the window a null
// unit.
struct UnitDesign {
    int number, left, top;
};
// The units in the order they are made, at their design places: only the
// first five rows mean anything, the window places every unit itself.
constexpr UnitDesign Units[] = {
    {1, 0, 103},   {2, 0, 206},   {3, 0, 309},   {4, 0, 412},   {0, 0, 0},     {5, 241, 321},
    {6, -80, 515}, {7, 241, 348}, {9, 282, 440}, {10, 529, 360}, {11, 345, 277}, {8, 642, 328},
    {12, 508, 389}, {13, 297, 321}, {14, 583, 248}, {15, 601, 328},
};

// Its address, not its value, identifies this window's set of openers in Install.
const int FXWinToken = 0;

} // namespace

FXBContainer::FXBContainer(QWidget* parent) : QWidget(parent)
{
    resize(1138, 518);
    // Below the last unit the rack shows the editor's dark ground, not the
    // window's light one.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Global_Module::GetColor_EDIT());
    setPalette(ground);
    for (const UnitDesign& design : Units) {
        auto* unit = new FXRackCon(this);
        // Padded to two digits, so number 3 gives "FXRack03". The FXWin constructor builds the
        // same names for its lookup, and both formats must stay alike.
        unit->setObjectName(QStringLiteral("FXRack%1").arg(design.number, 2, 10, QLatin1Char('0')));
        unit->move(design.left, design.top);
        unit->setVisible(design.number == 0);
    }
}

FXWin::FXWin() : ViewWindow<QDialog>(nullptr)
{
    setObjectName(QStringLiteral("FXWin"));
    setWindowTitle(QStringLiteral("FX Chain"));
    setFixedSize(1030, 590);
    // The margins around the rack and the scroll bar are the editor's dark
    // ground, not the platform's window colour.
    Global_Module::SetEditorWindowBackground(*this);
    bindEditMenu(EditMenuCode::ChainEditor);

    LCD = new LCDClass(this);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(4, 4, 400, 30);
    LCD->Add_Label(6, 5, 390, 20, false, 14, true, QColor(255, 255, 255));

    ChainMap = new FXChainPanel(this);
    ChainMap->setObjectName(QStringLiteral("ChainMap"));
    ChainMap->setGeometry(4, 38, 1000, 26);

    // The index is both the key in ButC and the case in ButC_Click. Gaps such as 2 to 5 are
    // harmless because ButC is a map.
    struct ButtonDesign {
        int index;
        const char* caption;
        int left;
        int width;
    };
    // "File" and "Edit" open the chain menus below themselves.
    for (const ButtonDesign& b : {ButtonDesign{0, "File", 420, 100}, ButtonDesign{1, "Edit", 530, 100},
                                  ButtonDesign{6, "Modulation", 640, 110}, ButtonDesign{7, "Write", 760, 110},
                                  ButtonDesign{8, "Receive FX", 880, 110}}) {
        auto* button = new Button_Class(this);
        button->setObjectName(QStringLiteral("ButC%1").arg(b.index));
        button->setGeometry(b.left, 8, b.width, 20);
        button->FontSize = 11;
        button->TextColor = QColor(255, 255, 255);
        button->RC = 15;
        button->GC = 30;
        button->BC = 50;
        button->setCaption(QString::fromLatin1(b.caption));
        // The index is copied into the handler, since b refers to a table entry that is gone once
        // the loop ends.
        connect(button, &Button_Class::Click, this, [this, i = b.index] { ButC_Click(i); });
        ButC[b.index] = button;
    }
    ButC[7]->setToolTip(QStringLiteral("Save edited FX Chain"));

    FXBC = new FXBContainer(this);
    FXBC->setObjectName(QStringLiteral("FXBC"));
    FXBC->setGeometry(4, 68, 1000, 518);
    ScrollMe = new QScrollBar(Qt::Vertical, this);
    ScrollMe->setObjectName(QStringLiteral("ScrollMe"));
    ScrollMe->setGeometry(1010, 68, 16, 518);
    ScrollMe->setRange(0, ScrollMaximum);
    ScrollMe->setPageStep(1);
    connect(ScrollMe, &QScrollBar::valueChanged, this, [this](int value) { ManageBoxes(value); });

    TimerReq = new QTimer(this);
    TimerReq->setSingleShot(true);
    TimerReq->setInterval(RequestDelayMs);
    // The same request as the "Receive FX" button makes, only delayed.
    connect(TimerReq, &QTimer::timeout, this, [] { FX_menu_Module::ReceiveFX(0, 0, 0); });

    // The units by name, whatever order they were made in.
    for (int box = 0; box < FXWindows::RackUnits; ++box) {
        FXRackCon* unit = FXBC->findChild<FXRackCon*>(QStringLiteral("FXRack%1").arg(box, 2, 10, QLatin1Char('0')));
        unit->move(0, unit->y());
        unit->BoxNumber = box;
        FXRack[std::size_t(box)] = unit;
    }
    // ManageBoxes goes by this flag, so unit 0 stays in view even if the rack is arranged before a
    // first OrganizeChain.
    FXRack[0]->exists = true;
    FXRack[0]->InitializeR();

    bindOpenFlag(Declaration_Module::FXWin_Win);
    // Bound after the display, the map and the units are made, because both callbacks use them
    // without a null test.
    bindView(FXWindows::ChainWindow,
             {[this](int boxes) { OrganizeChain(boxes); },
              [this](int box, int algorithm, int count, const QString& category) {
                  Select_FX(box, algorithm, count, category);
              }});
}

FXWin::~FXWin() = default;

void FXWin::Install()
{
    FXWindows::Openers.install(
        &FXWinToken,
        {.ShowFXEdit = [](int mode, int chain) { instance().ShowFXEdit(mode, chain); },
         // The chain window runs modally: the windows it opens beside itself
         // are its own, so that they take input while it runs.
         .ShowFXMods =
             [] {
                 FXMODWin::instanceOwnedBy(existing());
                 FXMODWin::showMe();
             },
         .ShowWriteFX = &WriteFX::Dialog::ShowMe,
         .ShowPresetChooser = &FXSelectPstID::Window::ShowMe,
         .ShowBoxMenu =
             [](const QString& caption, int slot, int box, QPoint at) {
                 FX_menu_Module::PopUpFXChainBev(caption, slot, box, at.x(), at.y());
             },
         .ShowMore =
             [](int box) {
                 FXMore::instanceOwnedBy(existing());
                 FXMore::showMe(box);
             }});
}

void FXWin::ShowFXEdit(int mode, int chain)
{
    Mode = mode;
    C_Layer = mode == 504 ? chain : 0;
    Declaration_Module::Cur_FXChain = chain;
    // Cleared before the window runs, so that leave() asks about saving only for changes flagged
    // during this run.
    FX_Module::FXCHANGED = false;
    const FXChainClass* edited = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    SetLCDCaption(edited ? edited->ChainName() : QString());
    // Arms leave(); without it, closing would neither offer to save nor report the end of editing.
    editing_ = true;
    // Started before runModal, which does not return until the window closes; the timer fires from
    // within the modal loop.
    TimerReq->start();
    runModal();
}

// With n = 3, units 0 to 2 exist and are filled while 3 to 15 are hidden; n = 0 hides them all. If
// the slot holds no chain, the old caption stays and the units get algorithm 0.
void FXWin::OrganizeChain(int n)
{
    const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    if (chain)
        SetLCDCaption(chain->ChainName());
    ChainMap->DrawChain(n);
    for (int box = 0; box < FXWindows::RackUnits; ++box) {
        FXRackCon* unit = FXRack[std::size_t(box)];
        unit->exists = box < n;
        if (!unit->exists) {
            unit->hide();
            continue;
        }
        unit->InitializeR();
        unit->Select_FXPR(chain ? chain->FXID[std::size_t(box)] : 0);
    }
    ScrollMe->setVisible(FXWindows::ScrollBarShown(n));
    // Must follow the loop, since it reads the exists flags set there. It also brings the view
    // back to box 0.
    ManageBoxes(0);
}

void FXWin::ManageBoxes(int first)
{
    std::array<bool, FXWindows::RackUnits> exists{};
    for (int box = 0; box < FXWindows::RackUnits; ++box)
        exists[std::size_t(box)] = FXRack[std::size_t(box)]->exists;
    const auto places = FXWindows::ArrangeRack(first, exists);
    for (int box = 0; box < FXWindows::RackUnits; ++box) {
        FXRackCon* unit = FXRack[std::size_t(box)];
        const FXWindows::UnitPlace& place = places[std::size_t(box)];
        unit->move(0, place.top);
        unit->setVisible(place.visible);
    }
    mTopone = first;
    if (ScrollMe->value() != first) {
        // The bar's own signal calls ManageBoxes, so an unblocked setValue would arrange the rack
        // a second time. After a scroll the values already agree; a new chain arriving with the
        // bar at 5 moves it quietly to 0.
        const QSignalBlocker quiet(ScrollMe);
        ScrollMe->setValue(first);
    }
}

void FXWin::Select_FX(int box, int algorithm, int count, const QString& category)
{
    // The box indexes a fixed array of sixteen, so -1 or 16 is dropped here.
    if (box < 0 || box >= FXWindows::RackUnits)
        return;
    FXRack[std::size_t(box)]->Select_FX(algorithm, count, category);
    ChainMap->SetCaption(box);
}

void FXWin::SetLCDCaption(const QString& name) { LCD->SetCaption(0, name, 0, 0); }

void FXWin::ButC_Click(int index)
{
    switch (index) {
    case 0:
    case 1: {
        const Button_Class* button = ButC[index];
        // The point just under the button's left edge, in screen coordinates, where the menu
        // opens.
        const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
        if (index == 0)
            FX_menu_Module::PopFX_ChainFile(ObjectModule::Cur_Chain, corner.x(), corner.y());
        else
            FX_menu_Module::PopFX_ChainEdit(ObjectModule::Cur_Chain, corner.x(), corner.y());
        break;
    }
    case 6:
        FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowFXMods);
        break;
    case 7:
        openWriteDialog();
        break;
    case 8:
        FX_menu_Module::ReceiveFX(0, 0, 0);
        break;
    default:
        break;
    }
}

void FXWin::openWriteDialog()
{
    // The name handed over is the display's first caption, the one SetLCDCaption writes.
    FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowWriteFX, Declaration_Module::Cur_FXChain, WriteKind, C_Layer,
                           LCD->Caption[0]);
}

void FXWin::leave()
{
    if (!editing_)
        return;
    // Cleared before the question below, so that a further close arriving meanwhile finds nothing
    // left to do.
    editing_ = false;
    // A window closed before the delay is over must not send its request afterwards.
    TimerReq->stop();
    if (FX_Module::FXCHANGED
        && Dialogs::ask(QStringLiteral("Save FX Chain? "), Dialogs::Buttons::YesNo) == Dialogs::Yes)
        openWriteDialog();
    // Comes after the save question and whatever the answer was, so the slot is still being edited
    // while the write dialog opens.
    Master_Module::COM_FXBOXleave(ObjectModule::Cur_Chain);
}

void FXWin::done(int result)
{
    // Runs before the base class hides the dialog, so the save question appears while the window
    // is still up.
    leave();
    QDialog::done(result);
}

bool FXWin::event(QEvent* event)
{
    // The next parameter message sends its whole address.
    if (event->type() == QEvent::WindowActivate)
        NRPN_Module::NRPN_1 = 0;
    return ViewWindow<QDialog>::event(event);
}

void FXWin::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent rejects a visible dialog, which leads to done() and to leave() again;
    // editing_ makes that second call do nothing.
    leave();
    QDialog::closeEvent(event);
}
