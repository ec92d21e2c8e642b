#include "master/ui/Master_AFX.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ButtonComClass.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/ParControlRow.h"
#include "device/DumpReq_Module.h"
#include "main/ui/WindowKeys.h"
#include "master/MasterView.h"
#include "master/New_MasterModule.h"
#include "master/ui/MasterButtons.h"
#include "master/ui/MasterDrawnPanels.h"
#include "model/MasterClass.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

using namespace New_MasterModule;

namespace {

constexpr int Aux1SendBase = 3300;
constexpr int Aux2SendBase = 3400;
constexpr int PA1Base = 3100;
constexpr int PA2Base = 3200;
constexpr int Aux1OutputId = 3171;
constexpr int Aux2OutputId = 3173;
constexpr int AllocationBase = 3000;

// The Aux 2 block is the Aux 1 block 148 pixels lower.
constexpr int Aux2Below = 148;
constexpr int Aux1RowTop = 102;
constexpr int SelectorLeft = 13;
constexpr int SelectorTop = 196;
constexpr int ColumnPitch = 59;
constexpr int OutputLeft = 466;
constexpr int Aux1OutputTop = 77;

// The selectors' words: Program, Post, Pre for a send point; Auto, Main,
// Sub for an override output.
constexpr int SendPointWords = 3;
constexpr int OutputWords = 2;

int stored(int id)
{
    const MasterClass* master = Declaration_Module::NQ4MASTER.get();
    return master ? master->read_Master(id) : 0;
}

} // namespace

Master_AFX::Master_AFX() : ViewWindow<ParameterPanel>(MSTPAR, nullptr)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setObjectName(QStringLiteral("Master_AFX"));
    setWindowTitle(QStringLiteral("Master FX"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(952, 405);
    setFocusPolicy(Qt::StrongFocus);

    // Made in this order: each selector lies over its row and is drawn on
    // top of it.
    ParAux2 = makeRow(2, Aux1RowTop + Aux2Below);
    ParAux1 = makeRow(1, Aux1RowTop);
    ExitC = MakeMasterButton(this, QStringLiteral("ExitC"), QStringLiteral("OK"), {858, 375, 52, 18}, 5);
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);
    for (int i = 0; i < Columns; ++i)
        ParPA1[std::size_t(i)]
            = makeSelector(PA1Base + i, {SelectorLeft + ColumnPitch * i, SelectorTop}, SendPointWords);
    ParO171 = makeSelector(Aux1OutputId, {OutputLeft, Aux1OutputTop}, OutputWords);
    for (int i = 0; i < Columns; ++i)
        ParPA2[std::size_t(i)]
            = makeSelector(PA2Base + i, {SelectorLeft + ColumnPitch * i, SelectorTop + Aux2Below}, SendPointWords);
    ST1 = Global_Module::EditorLabel(this, QStringLiteral("ST1"), QStringLiteral("Allocate FX per Channel:"), {13, 3, 264, 16}, 11,
                    false);
    ParO173 = makeSelector(Aux2OutputId, {OutputLeft, Aux1OutputTop + Aux2Below}, OutputWords);
    Aux1Cap = Global_Module::EditorLabel(this, QStringLiteral("Aux1Cap"), QStringLiteral("AUX 1"), {20, 72, 56, 20}, 12, true);
    Aux2Cap = Global_Module::EditorLabel(this, QStringLiteral("Aux2Cap"), QStringLiteral("AUX 2"), {20, 72 + Aux2Below, 56, 20}, 12,
                        true);
    CMN_MSTfxalloc = new CMN_MSTfxallocCon(this);

    // The controls open before the window: each row makes its value field,
    // and the override outputs go out of sight for good.
    for (ParControlRow* row : {ParAux2, ParAux1})
        row->Initialize();
    for (ButtonComClass* output : {ParO171, ParO173})
        output->move(ParkedLeft, output->y());

    bindOpenFlag(Declaration_Module::Master_AFX_win, OpenWhile::Created);
    bindView(MasterView::Master_AFXWindow, {.Update = [this] { UpdateAFX(); }});
    bindView(MasterView::Master_AFX, {.Par_SetValueM = [this](int id) { Par_SetValueM(id); },
                                      .Par_SetVisibleM = [this](int id, bool on) { Par_SetVisibleM(id, on); }});
    Event_Open();
}

Master_AFX::~Master_AFX() = default;

void Master_AFX::ShowMe()
{
    Master_AFX& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

ParControlRow* Master_AFX::makeRow(int auxNo, int top)
{
    auto* row = new ParControlRow(this);
    row->setObjectName(auxNo == 1 ? QStringLiteral("ParAux1") : QStringLiteral("ParAux2"));
    row->setGeometry(4, top, 944, 114);
    row->SetUpAuxSends(Columns, 120);
    // Keys typed in the window go to the entry armed under the pointer. A
    // row holding the focus would step its own knob as well and pass the
    // key on, so one press would make two edits.
    row->setFocusPolicy(Qt::NoFocus);
    const int base = auxNo == 1 ? Aux1SendBase : Aux2SendBase;
    const int kind = auxNo == 1 ? FXSelect::ProgramAux1 : FXSelect::ProgramAux2;
    connect(row, &ParControlRow::MakeEraser, this, [row](int width, int height) {
        row->LabP = QImage(width, height, QImage::Format_ARGB32);
        row->LabP.fill(Background());
    });
    connect(row, &ParControlRow::ValueChanged, this,
            [this, base](int column, int value) { putValue(base + column, value); });
    connect(row, &ParControlRow::Pop_Cnt, this, [this, base](int column) {
        arm(base + column);
        New_ProgramModule::ACT_READY = true;
    });
    connect(row, &ParControlRow::Click_FX, this, [kind](int column) { FXSelect::ShowMe(kind, column, 0, 0); });
    return row;
}

ButtonComClass* Master_AFX::makeSelector(int id, QPoint at, int typeX)
{
    auto* selector = new ButtonComClass(this);
    const QString name = id == Aux1OutputId || id == Aux2OutputId ? QStringLiteral("ParO")
                         : id < PA2Base                          ? QStringLiteral("ParPA1")
                                                                 : QStringLiteral("ParPA2");
    selector->setObjectName(name);
    selector->setGeometry(at.x(), at.y(), 34, 11);
    selector->TypeX = typeX;
    selector->setFocusPolicy(Qt::NoFocus);
    selector->installEventFilter(this);
    connect(selector, &ButtonComClass::ChangeValue, this, [this, id](int value) { putValue(id, value); });
    return selector;
}

// --- Opening and activation -----------------------------------------------------

void Master_AFX::Event_Open() { Initilize(); }

void Master_AFX::Initilize()
{
    SetList({Aux1ChainId, Aux2ChainId, Aux1OverrideId, Aux2OverrideId, Aux1ModOverrideId, Aux2ModOverrideId});
}

bool Master_AFX::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<ParameterPanel>::event(event);
}

void Master_AFX::Event_Activate()
{
    // The reply is stored by the master object, which has the window
    // redrawn whole.
    DumpReq_Module::ASK_MASTER_FX();
    New_ProgramModule::Cur_Form = this;
    setFocus();
}

// --- Refresh --------------------------------------------------------------------

void Master_AFX::UpdateAFX()
{
    for (int i = 0; i < Columns; ++i)
        CMN_MSTfxalloc->Par_SetValueM(AllocationBase + i);
    for (int i = 0; i < Columns; ++i) {
        for (const int base : {PA1Base, PA2Base, Aux1SendBase, Aux2SendBase})
            Par_SetValueM(base + i);
    }
    Par_SetValueM(Aux1OverrideId);
    Par_SetVisibleM(Aux1ChainId, stored(Aux1OverrideId) != 0);
    Par_SetValueM(Aux2OverrideId);
    Par_SetVisibleM(Aux2ChainId, stored(Aux2OverrideId) != 0);
    for (const int id : {Aux1ChainId, Aux2ChainId, Aux1OutputId, Aux2OutputId, Aux1ModOverrideId, Aux2ModOverrideId})
        Par_SetValueM(id);
}

ButtonComClass* Master_AFX::selectorOf(int id) const
{
    if (id >= PA1Base && id < PA1Base + Columns)
        return ParPA1[std::size_t(id - PA1Base)];
    if (id >= PA2Base && id < PA2Base + Columns)
        return ParPA2[std::size_t(id - PA2Base)];
    if (id == Aux1OutputId)
        return ParO171;
    if (id == Aux2OutputId)
        return ParO173;
    return nullptr;
}

void Master_AFX::Par_SetValueM(int id)
{
    QvSVirPRGCont* e = New_MasterModule::Entry(id);
    if (!e)
        return;
    using namespace MasterGroup;
    const int group = e->Group;
    const auto column = [id](int base) { return id - base >= 0 && id - base < Columns ? id - base : -1; };
    switch (group) {
    case PA1:
    case PA2:
    case Aux1ChainOutput:
    case Aux2ChainOutput:
        if (ButtonComClass* selector = selectorOf(id))
            selector->SetValue(stored(id));
        break;
    case Aux1Send:
        if (const int i = column(Aux1SendBase); i >= 0)
            ParAux1->SetValue(i, stored(id));
        break;
    case Aux2Send:
        if (const int i = column(Aux2SendBase); i >= 0)
            ParAux2->SetValue(i, stored(id));
        break;
    case Aux1Chain:
    case Aux2Chain:
        // The entry reads its own value as it draws; a hidden one is not.
        Par_SetValue(id);
        return;
    default:
        return;
    }
    // The knobs and selectors show the value without their entry: the entry
    // takes it too, or a key or wheel step on it would start from an older
    // one.
    e->Refresh(0, 0);
}

void Master_AFX::Par_SetVisibleM(int id, bool visible) { SetVisibleAtOnce(MSTPAR, id, visible); }

// --- Events ---------------------------------------------------------------------

void Master_AFX::paintBackground(QPainter& p) { p.fillRect(rect(), Background()); }

void Master_AFX::canvasHover(int x, int y)
{
    // The rows and the allocation strip arm their own entries, and a move
    // over a selector lies within its row.
    for (const QWidget* own : {static_cast<QWidget*>(ParAux1), static_cast<QWidget*>(ParAux2),
                               static_cast<QWidget*>(CMN_MSTfxalloc)}) {
        const QRect r = own->geometry();
        if (r.left() < x && x < r.left() + r.width() && r.top() < y && y < r.top() + r.height())
            return;
    }
    Event_MouseMove(x, y);
}

bool Master_AFX::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        for (const int base : {PA1Base, PA2Base}) {
            for (int i = 0; i < Columns; ++i)
                if (watched == selectorOf(base + i))
                    arm(base + i);
        }
        for (const int id : {Aux1OutputId, Aux2OutputId})
            if (watched == selectorOf(id))
                arm(id);
    }
    return ViewWindow<ParameterPanel>::eventFilter(watched, event);
}

void Master_AFX::keyPressEvent(QKeyEvent* event)
{
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        ViewWindow<ParameterPanel>::keyPressEvent(event);
}

// --- Handlers of the child controls ---------------------------------------------

void Master_AFX::putValue(int id, int value)
{
    // The entry refuses a value outside its range; otherwise its change
    // handler stores, sends and has this window show the stored value.
    if (QvSVirPRGCont* e = New_MasterModule::Entry(id))
        e->PutValue(0, 0, value);
}

void Master_AFX::arm(int id)
{
    if (QvSVirPRGCont* e = New_MasterModule::Entry(id))
        e->EH_MouseMove(0, 0, -1, -1);
}
