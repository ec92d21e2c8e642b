/*
 * Builds the arpeggiator editor window from a settings panel and a step grid, and passes values
 * between them and the shared table Arp_Module::ARP_VAL. A load stores its values there first,
 * then has the panel redraw from the table, and last picks the view by the mode found in it. Step
 * edits take the other road, from the grid's signals to Arp_Module::SendStep. The family shown is
 * held by the panel alone, so SetFamily has to run before anything that asks DomainType.
 */
#include "arpeggiator/ui/ArpEdit.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpEditView.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpLibWindow.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "arpeggiator/ui/SeqClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "device/NRPN_Module.h"
#include "library/ui/ArpSelect.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/WindowKeys.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QString Title = QStringLiteral("Arp Settings");
constexpr QSize WindowSize{828, 700};
constexpr QRect PanelPlace{0, 4, 828, 110};
constexpr QRect GridPlace{6, 115, 776, 405};
// The panel's height above the grid, and alone.
constexpr int PanelAboveGrid = 122;
// Added to the panel's top at 4 this gives 604, the height below which the window scrolls.
constexpr int PanelAlone = 600;

} // namespace

ArpEdit::ArpEdit() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ArpEdit"));
    setWindowTitle(Title);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    resize(WindowSize);
    // Lower than the panel standing alone, or narrower than it, the window
    // scrolls; the grid and OK follow the window down to there.
    bindScrolling(QSize(WindowSize.width(), PanelPlace.y() + PanelAlone));
    setFocusPolicy(Qt::StrongFocus);

    ArpX = new Arp_Con(this);
    ArpX->setGeometry(PanelPlace);
    ArpSeq = new SeqClass(this);
    ArpSeq->setObjectName(QStringLiteral("ArpSeq"));
    ArpSeq->setGeometry(GridPlace);
    // The grid stays hidden until a load or a mode change calls ShowGrid(true).
    ArpSeq->setVisible(false);
    // The parameter is fixed when the signal is connected, but the family is read at every edit,
    // so the same connections serve after the window switches family.
    const auto step = [this](int parameter) {
        return [this, parameter](int i, int value) { Arp_Module::SendStep(DomainType(), parameter, i, value); };
    };
    connect(ArpSeq, &SeqClass::Changed_Note, this, step(ArpParameters::StepNoteParameter));
    connect(ArpSeq, &SeqClass::Changed_Vel, this, step(ArpParameters::StepVelocityParameter));
    connect(ArpSeq, &SeqClass::Changed_Dur, this, step(ArpParameters::StepDurationParameter));
    connect(ArpSeq, &SeqClass::Changed_Beat, this, step(ArpParameters::StepBeatParameter));

    ExitC = new Button_Class(this);
    ExitC->setObjectName(QStringLiteral("ExitC"));
    ExitC->setGeometry(756, 674, 52, 18);
    ExitC->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ExitC->Bold = true;
    ExitC->FontSize = 10;
    ExitC->setCaption(QStringLiteral("OK"));
    ExitC->setFocusPolicy(Qt::NoFocus);
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);

    bindOpenFlag(Declaration_Module::ArpEdit_ON);
    bindView(ArpEditView::Slot, {.Arrange_Arp_Prg = [this](const QByteArray& block) { Arrange_Arp_Prg(block); },
                                 .Update_ARP_Par = [this](int id) { Update_ARP_Par(id); },
                                 .DisplayPreset = [this](const QString& name) { ArpX->DisplayPreset(name); },
                                 .ShowPatternNames = [this] { ArpX->ShowPatternNames(); }});
    addBinding({[this] { holdZoneSlot(); }, [this] { SetupView::ArpEditor.remove(this); }});
}

int ArpEdit::DomainType() const { return ArpX->ModeX; }

// Runs from the binding and again from SetFamily, since the shared window can change between a
// program and a zone while it stays open.
void ArpEdit::holdZoneSlot()
{
    if (DomainType() == ParameterFamily::Multi)
        SetupView::ArpEditor.install(this, {.Arrange_Arp_Mlt = [this](int zone) { Arrange_Arp_Mlt(zone); }});
    else
        SetupView::ArpEditor.remove(this);
}

void ArpEdit::SetFamily(int family)
{
    // A zone names itself in the title from its first load on; a program
    // shown in the same window names none.
    if (family == ParameterFamily::ProgramCommon)
        setWindowTitle(Title);
    // The panel takes the family first: DomainType reads it from there, and holdZoneSlot below
    // acts on the answer.
    ArpX->SetFamily(family);
    // Nothing gives a zone's step an address, so its grid only shows.
    ArpSeq->InitializeMe(1.0f, family == ParameterFamily::ProgramCommon, false, true);
    ArpSeq->InitializePar(family);
    // The grid's width is made of whole columns, so it is fitted again once InitializeMe has
    // received the scale.
    ResizeMe();
    // With the flag off the slot is left alone, for the binding made in the constructor calls
    // holdZoneSlot itself.
    if (Declaration_Module::ArpEdit_ON)
        holdZoneSlot();
}

void ArpEdit::showMe(int family)
{
    ArpEdit& window = instance();
    window.SetFamily(family);
    window.show();
    window.raise();
    window.activateWindow();
}

// Gives the grid the content's right edge and height as its limits, and keeps OK 10 pixels from
// the right and bottom edges: in an area 828 wide the 52-pixel button goes to x = 828 - 52 - 10 =
// 766.
void ArpEdit::ResizeMe()
{
    const QSize area = content().size();
    ArpSeq->ResizeMe(area.width(), area.height());
    ExitC->move(area.width() - ExitC->width() - 10, area.height() - ExitC->height() - 10);
}

void ArpEdit::ShowGrid(bool steps)
{
    if (steps) {
        // The constant works as a lower edge: with the panel's top at 4 the height becomes 122 - 4
        // = 118.
        ArpX->resize(ArpX->width(), PanelAboveGrid - ArpX->y());
        ArpSeq->setVisible(true);
    } else {
        // The grid goes before the panel grows to its full height, since the taller panel covers
        // the place the grid had.
        ArpSeq->setVisible(false);
        update(ArpSeq->geometry());
        ArpX->resize(ArpX->width(), PanelAlone);
    }
}

void ArpEdit::Arrange_Arp_Prg(const QByteArray& block)
{
    using namespace ArpParameters;
    auto& values = Arp_Module::ARP_VAL;
    if (!Arp_Module::TakeBlock(block))
        return;
    const auto steps = Arp_Module::BlockSteps(block);
    // The count has to be in the table before UpdateARP, which shows the panel from it.
    if (steps)
        values[NumberSteps] = steps->count;
    ArpX->UpdateARP();
    if (values[Mode] != ModeStepSequencer) {
        ShowGrid(false);
    } else if (steps) {
        // The steps are filled in before the grid is shown, so it doesn't appear with those of the
        // previous load.
        Arp_Module::ShowSteps(ArpSeq->Model(), *steps);
        ShowGrid(true);
    }
}

void ArpEdit::Arrange_Arp_Mlt(int zone)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    // Without an edited multi nothing changes, not even the title.
    if (!multi)
        return;
    setWindowTitle(Arp_Module::ZoneTitle(zone));
    Arp_Module::TakeZone(*multi, zone);
    Arp_Module::TakeZoneSteps(*multi, zone);
    ArpX->UpdateARP();
    if (Arp_Module::ARP_VAL[ArpParameters::Mode] != ArpParameters::ModeStepSequencer) {
        // When the zone yields no steps, neither branch runs and the view stays as it was.
        ShowGrid(false);
    } else if (const auto steps = Arp_Module::ZoneSteps(*multi, zone)) {
        Arp_Module::ShowSteps(ArpSeq->Model(), *steps);
        ShowGrid(true);
    }
}

// The id indexes ARP_VAL directly, so it must be a valid, non-negative parameter number, and the
// new value must already be stored there.
void ArpEdit::Update_ARP_Par(int id)
{
    ArpX->Update_ARP_Par(id);
    using namespace ArpParameters;
    const int value = Arp_Module::ARP_VAL[std::size_t(id)];
    // A change of mode loads no steps: the grid appears with those it already holds.
    if (id == Mode)
        ShowGrid(value == ModeStepSequencer);
    else if (id == NumberSteps)
        ArpSeq->SetStepNum(value);
}

bool ArpEdit::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Focus goes to the window itself, so that keyPressEvent receives the keys.
        setFocus();
        // The next parameter message carries its whole address.
        NRPN_Module::NRPN_1 = 0;
        // showMe sets the family before it activates the window, so this asks for the arpeggiator
        // just chosen.
        Arp_Module::RequestArp(DomainType());
    }
    return ViewWindow<QWidget>::event(event);
}

void ArpEdit::closeEvent(QCloseEvent* event)
{
    // The preset chooser applies its picks to this window's panel, and the
    // copy window copies into the arpeggiator it shows.
    ArpSelect::CloseOpen();
    ArpLibWindow::CloseOpen();
    ViewWindow<QWidget>::closeEvent(event);
}

void ArpEdit::keyPressEvent(QKeyEvent* event)
{
    // A key the shared handler doesn't take goes on to the base class.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void ArpEdit::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, content().width(), content().height());
}

void ArpEdit::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first, as ResizeMe measures the content area.
    ViewWindow<QWidget>::resizeEvent(event);
    ResizeMe();
}
