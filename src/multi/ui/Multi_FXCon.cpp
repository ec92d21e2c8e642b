#include "multi/ui/Multi_FXCon.h"

#include "app/ui/ViewWindow.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ButtonComClass.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/ParControlRow.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/MultiFXPage.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupGroups.h"
#include "multi/SetupView.h"
#include "multi/ui/CMN_STPfxallocCon.h"
#include "multi/ui/SetupWin.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

using namespace MultiFXPage;

namespace {

constexpr int RowLeft = 12;
constexpr int RowWidth = 940;
constexpr int RowHeight = 94;
constexpr int Aux1RowTop = 114;
constexpr int Aux2RowTop = 279;
constexpr int ButtonLeft = 23;
constexpr int ButtonPitch = 59;
constexpr int Aux1ButtonTop = 215;
constexpr int Aux2ButtonTop = 380;
// Before any multi was shown the editor counts four zones.
constexpr int ZonesBeforeAnyMulti = 4;
constexpr int SendCaptionType = 69;

QvSVirPRGCont* entry(int id)
{
    auto& table = New_SetupModule::MLT_MFX;
    return id >= 0 && std::size_t(id) < table.size() ? &table[std::size_t(id)] : nullptr;
}

int stored(int group, int id)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    return multi ? multi->r_MULTI_PAR_VALUE(group, 0, id) : 0;
}

} // namespace

Multi_FXCon::Multi_FXCon(QWidget* parent) : ParameterPanel(New_SetupModule::MLT_MFX, parent)
{
    setObjectName(QStringLiteral("Multi_AFX"));
    setGeometry(32, 32, 952, 454);
    setFocusPolicy(Qt::NoFocus);

    ParAux2 = makeRow(Aux2RowTop, 2);
    ST1 = Global_Module::EditorLabel(this, QStringLiteral("ST1"), QStringLiteral("Allocate FX per Channel:"), {12, 6, 135, 14}, 11,
                    false);
    ST2 = Global_Module::EditorLabel(this, QStringLiteral("ST2"), QStringLiteral("AUX 1"), {12, 87, 56, 20}, 12, true);
    ST3 = Global_Module::EditorLabel(this, QStringLiteral("ST3"), QStringLiteral("AUX 2"), {12, 252, 56, 20}, 12, true);
    CMN_STPfxalloc = new CMN_STPfxallocCon(this);
    CMN_STPfxalloc->setGeometry(12, 22, 940, 45);
    makeButtons(ParPA1, Aux1ButtonTop, Aux1RouteBase);
    makeButtons(ParPA2, Aux2ButtonTop, Aux2RouteBase);
    ParAux1 = makeRow(Aux1RowTop, 1);
    // Each row opens before the page does.
    rowOpen(*ParAux2);
    rowOpen(*ParAux1);

    ViewBindings::bindPanelView(
        *this, SetupView::Multi_AFX,
        {.Par_SetValueS = [this](int id) { Par_SetValueS(id); },
         .Par_SetVisibleS = [this](int id, bool visible) { Par_SetVisibleS(id, visible); }});
    ViewBindings::bindPanelView(
        *this, SetupView::CMN_STPfxalloc,
        {.Par_SetValueS = [this](int id) { CMN_STPfxalloc->Par_SetValueS(id); }, .Par_SetVisibleS = nullptr});

    Open_RT9();
}

Multi_FXCon::~Multi_FXCon()
{
    SetupView::Multi_AFX.remove(this);
    SetupView::CMN_STPfxalloc.remove(this);
}

ParControlRow* Multi_FXCon::makeRow(int top, int auxNo)
{
    auto* row = new ParControlRow(this);
    row->setObjectName(auxNo == 1 ? QStringLiteral("ParAux1") : QStringLiteral("ParAux2"));
    row->setGeometry(RowLeft, top, RowWidth, RowHeight);
    row->AuxNo = auxNo;
    // Every knob's caption strip names chain 0, and a click on it opens the
    // chain chooser for the program on that knob's channel.
    row->SetUpAuxSends(Columns, 100);
    row->ClickFX = false;
    row->SliderColor = QColor(20, 20, 22);
    // Keys typed in the window go to the box armed under the pointer, the
    // knob the row armed when hovered. A row holding the focus would step
    // its own knob as well, so one key press would make two edits.
    row->setFocusPolicy(Qt::NoFocus);
    const int base = auxNo == 1 ? Aux1SendBase : Aux2SendBase;
    const int kind = auxNo == 1 ? FXSelect::ProgramAux1 : FXSelect::ProgramAux2;
    // The value labels are cleared with the page's own colour.
    connect(row, &ParControlRow::MakeEraser, this, [row](int width, int height) {
        row->LabP = QImage(width, height, QImage::Format_ARGB32);
        row->LabP.fill(Global_Module::GetColor_EDIT());
    });
    connect(row, &ParControlRow::ValueChanged, this,
            [this, base](int index, int value) { putValue(base + index, value); });
    // Over a knob the keys stay ready even when its entry does not take them:
    // they then go on to the entry armed before.
    connect(row, &ParControlRow::Pop_Cnt, this, [this, base](int index) {
        arm(base + index);
        New_ProgramModule::ACT_READY = true;
    });
    connect(row, &ParControlRow::Click_FX, this, [kind](int index) { FXSelect::ShowMe(kind, index, 0, 0); });
    return row;
}

void Multi_FXCon::makeButtons(std::array<ButtonComClass*, Columns>& set, int top, int base)
{
    const QString name = base == Aux1RouteBase ? QStringLiteral("ParPA1") : QStringLiteral("ParPA2");
    for (int i = 0; i < Columns; ++i) {
        auto* button = new ButtonComClass(this);
        button->setObjectName(name);
        button->setGeometry(ButtonLeft + ButtonPitch * i, top, 34, 11);
        button->TypeX = 3;
        button->installEventFilter(this);
        connect(button, &ButtonComClass::ChangeValue, this,
                [this, base, i](int value) { putValue(base + i, value); });
        set[std::size_t(i)] = button;
    }
}

void Multi_FXCon::rowOpen(ParControlRow& row)
{
    row.Initialize();
    row.CaptionType = SendCaptionType;
}

// --- Opening and layout ---------------------------------------------------------

void Multi_FXCon::Open_RT9()
{
    const SetupWin* editor = SetupWin::existing();
    NumberOfZones = editor ? editor->NumberOfZones : ZonesBeforeAnyMulti;
    for (int z = 0; z < Columns; ++z) {
        ParPA1[std::size_t(z)]->setVisible(z < NumberOfZones);
        ParPA2[std::size_t(z)]->setVisible(z < NumberOfZones);
    }
    CMN_STPfxalloc->SetCntPCount(NumberOfZones - 1);
    const int width = StripWidth(NumberOfZones);
    for (QWidget* strip : {static_cast<QWidget*>(CMN_STPfxalloc), static_cast<QWidget*>(ParAux1),
                           static_cast<QWidget*>(ParAux2)})
        strip->resize(width, strip->height());
    Initilize();
}

void Multi_FXCon::Initilize() { SetList({DrawnIds.begin(), DrawnIds.end()}); }

// --- Refresh --------------------------------------------------------------------

void Multi_FXCon::UpdateAFX()
{
    for (int z = 0; z < Zones; ++z)
        CMN_STPfxalloc->Par_SetValueS(AllocationBase + z);
    for (int z = 0; z < NumberOfZones && z < Columns; ++z) {
        for (const int base : {Aux1RouteBase, Aux2RouteBase, Aux1SendBase, Aux2SendBase})
            Par_SetValueS(base + z);
    }
    const auto block = [this](int switchId, int group, const auto& fields) {
        Par_SetValueS(switchId);
        const bool on = stored(group, switchId) != 0;
        for (const int id : fields)
            Par_SetVisibleS(id, on);
    };
    block(Aux1OverrideId, SetupGroup::Aux1Override, Aux1OverrideFields);
    block(Aux2OverrideId, SetupGroup::Aux2Override, Aux2OverrideFields);
    for (const auto& fields : {Aux1OverrideFields, Aux2OverrideFields}) {
        for (const int id : fields)
            Par_SetValueS(id);
    }
}

void Multi_FXCon::Par_SetValueS(int id)
{
    const QvSVirPRGCont* e = entry(id);
    if (!e)
        return;
    const int group = e->Group;
    const auto column = [id](int base) { return id - base >= 0 && id - base < Columns ? id - base : -1; };
    using namespace SetupGroup;
    switch (group) {
    case Aux1Route:
        if (const int i = column(Aux1RouteBase); i >= 0)
            ParPA1[std::size_t(i)]->SetValue(stored(group, id));
        break;
    case Aux2Route:
        if (const int i = column(Aux2RouteBase); i >= 0)
            ParPA2[std::size_t(i)]->SetValue(stored(group, id));
        break;
    case Aux1Level:
        if (const int i = column(Aux1SendBase); i >= 0)
            ParAux1->SetValue(i, stored(group, id));
        break;
    case Aux2Level:
        if (const int i = column(Aux2SendBase); i >= 0)
            ParAux2->SetValue(i, stored(group, id));
        break;
    case Base:
    case Aux1Override:
    case Aux1OverrideOutput:
    case Aux2Override:
    case Aux2OverrideOutput:
        // The entry reads its own value as it draws; a hidden one is not drawn.
        Par_SetValue(id);
        break;
    default:
        break;
    }
}

void Multi_FXCon::Par_SetVisibleS(int id, bool visible)
{
    QvSVirPRGCont* e = entry(id);
    if (!e)
        return;
    e->Visible = visible;
    Par_SetVisible(id, visible);
}

// --- Events ---------------------------------------------------------------------

void Multi_FXCon::paintBackground(QPainter& p) { Global_Module::PaintBackground_EDIT(p, width(), height()); }

void Multi_FXCon::canvasHover(int x, int y)
{
    // Qt hands the page the moves a child control leaves unanswered (the
    // routing buttons, the labels); they are not moves over the page.
    if (childAt(x, y))
        return;
    Event_MouseMove(x, y);
}

bool Multi_FXCon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        for (int i = 0; i < Columns; ++i) {
            if (watched == ParPA1[std::size_t(i)])
                arm(Aux1RouteBase + i);
            else if (watched == ParPA2[std::size_t(i)])
                arm(Aux2RouteBase + i);
        }
    }
    return ParameterPanel::eventFilter(watched, event);
}

// --- Handlers of the child controls ---------------------------------------------

void Multi_FXCon::putValue(int id, int value)
{
    // The entry refuses a value outside its range; otherwise its change
    // handler stores, sends and has this page show the stored value.
    if (QvSVirPRGCont* e = entry(id))
        e->PutValue(0, 0, value);
}

void Multi_FXCon::arm(int id)
{
    // Only a visible entry takes the keys.
    if (QvSVirPRGCont* e = entry(id))
        e->EH_MouseMove(0, 0, -1, -1);
}
