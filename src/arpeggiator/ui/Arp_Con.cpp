/*
 * Shows the arpeggiator's settings as drawn controls with a key-zone strip, a caption display and
 * a row of buttons, and turns mouse input into edits. Values are read from Arp_Module::ARP_VAL and
 * the controls stand in ARP_PAR, both indexed by parameter id. Whole loads enter through UpdateARP
 * and single changes through Update_ARP_Par, and ArpLayout drives the panel for both by way of
 * layoutPanel's callbacks. When the mouse has changed the mode or the step count, a short timer
 * requests the arpeggiator again. ModeX, set by SetFamily, decides the layout, the mode lock and
 * which arpeggiator is requested.
 */
#include "arpeggiator/ui/Arp_Con.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/ArpLayout.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "library/ui/ArpSelect.h"
#include "program/New_ProgramModule.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// The preset chooser's selector code for arpeggiator presets.
constexpr int ArpPresetChooser = 33;
constexpr int RequestDelayMs = 200;

Button_Class* panelButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                          const QString& help)
{
    constexpr int ButtonLook = 3;
    Button_Class* button = ChooserParts::LookButton(parent, name, place, caption, ButtonLook, 10);
    button->setToolTip(help);
    return button;
}

} // namespace

const QString Arp_Con::ModeLocked = QStringLiteral("The Arp Mode cannot be changed here. Select Arp Presets instead.");

Arp_Con::Arp_Con(QWidget* parent, int family) : ParameterPanel(ARP_PAR, parent)
{
    setObjectName(QStringLiteral("Arp_Con"));
    resize(PanelSize);
    aLCD = new LCDClass(this);
    aLCD->setObjectName(QStringLiteral("aLCD"));
    aLCD->setGeometry(150, 1, 220, 20);
    aLCD->Add_Label(0, 0, 220, 20, false, 13, true, QColor(255, 255, 255));
    aLCD->SetCaption(0, QStringLiteral("Edited Arp"), 0, 0);
    connect(aLCD, &LCDClass::Click, this, &Arp_Con::aLCD_Click);
    KeyLab = new QLabel(QStringLiteral("Key Zone:"), this);
    KeyLab->setObjectName(QStringLiteral("KeyLab"));
    KeyLab->setGeometry(40, 29, 54, 18);
    KeyLab->setFont(DrawingHelpers::PixelFont(11, false));
    KeyLab->setStyleSheet(QStringLiteral("color: #E8E8E8;"));
    ParKZ = new ZoneKeyClass(this);
    ParKZ->setObjectName(QStringLiteral("ParKZ"));
    ParKZ->setGeometry(96, 31, 336, 18);
    connect(ParKZ, &ZoneKeyClass::Click, this, &Arp_Con::ParKZ_Click);
    // A changed end of the strip is put through its control in ARP_PAR, while the Move signals
    // below merely arm that end for the arrow keys.
    connect(ParKZ, &ZoneKeyClass::ValueChangedL, this, [this](int key) { putKey(KeyZoneLow, key); });
    connect(ParKZ, &ZoneKeyClass::ValueChangedR, this, [this](int key) { putKey(KeyZoneHigh, key); });
    connect(ParKZ, &ZoneKeyClass::MoveL, this, [this] { armKey(KeyZoneLow); });
    connect(ParKZ, &ZoneKeyClass::MoveR, this, [this] { armKey(KeyZoneHigh); });
    connect(aLCD, &LCDClass::MouseWheel, this, &Arp_Con::aLCD_MouseWheel);

    ButWRITE = panelButton(this, QStringLiteral("ButWRITE"), QRect(562, 1, 60, 20), QStringLiteral("Save Arp"),
                           QStringLiteral("Save ARP settings"));
    // Hidden, yet its geometry still counts: PlaceButtons lines up a zone's buttons on its right
    // edge.
    ButWRITE->hide();
    ButCOPY = panelButton(this, QStringLiteral("ButCOPY"), QRect(622, 1, 74, 20), QStringLiteral("Copy From"),
                          QStringLiteral("Copy Arp from other Programs"));
    ButMD = panelButton(this, QStringLiteral("ButMD"), QRect(696, 1, 54, 20), QStringLiteral("Mode"),
                        QStringLiteral("Select Sequencer Step change mode"));
    ButRQ = panelButton(this, QStringLiteral("ButRQ"), QRect(750, 1, 54, 20), QStringLiteral("Receive"),
                        QStringLiteral("Receive current Arp settings"));
    connect(ButCOPY, &Button_Class::Click, this, &Arp_Con::ButCOPY_Click);
    connect(ButMD, &Button_Class::Click, this, &Arp_Con::ButMD_Click);
    connect(ButRQ, &Button_Class::Click, this, &Arp_Con::RequestArp);

    TimerReqArp = new QTimer(this);
    TimerReqArp->setObjectName(QStringLiteral("TimerReqArp"));
    TimerReqArp->setSingleShot(true);
    TimerReqArp->setInterval(RequestDelayMs);
    connect(TimerReqArp, &QTimer::timeout, this, &Arp_Con::RequestArp);
    // Comes last because PlaceButtons, which it calls, needs the buttons to exist.
    SetFamily(family);
}

// Read afresh on every call, so a change of the current zone needs no notice to the panel.
int Arp_Con::eventLayer() const { return Declaration_Module::CUR_Zone; }

void Arp_Con::paintBackground(QPainter& p)
{
    Global_Module::PaintBackground_EDIT_rect(p, 0, 0, width(), height());
    p.setFont(DrawingHelpers::PixelFont(12, true));
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.drawText(QPoint(40, 15), QStringLiteral("Arp"));
}

// Writes the descriptions and the layout anew into the same ARP_PAR, so one panel serves programs
// and zones. ModeX must be set before PlaceButtons reads it.
void Arp_Con::SetFamily(int family)
{
    ModeX = family;
    ArpParameters::Initialize_QVSPRG_ini_Arp(ARP_PAR, family);
    ArpLayout::Initialize_QVSPRG_IF_Arp(ARP_PAR, family);
    SetList(ArpLayout::CntP(family));
    PlaceButtons();
    update();
}

void Arp_Con::PlaceButtons()
{
    // A zone has no "Copy From": "Mode" and "Receive" move left into the
    // place the hidden save button's row leaves them.
    const bool zone = ModeX == ParameterFamily::Multi;
    ButCOPY->setVisible(!zone);
    // For a program "Mode" follows "Copy From" at 622 + 74 = 696 and "Receive" stands at 750; for
    // a zone "Mode" starts at 562 + 60 = 622 and "Receive" at 676.
    const QWidget* before = zone ? ButWRITE : ButCOPY;
    ButMD->move(before->x() + before->width(), ButMD->y());
    ButRQ->move(ButMD->x() + ButMD->width(), ButRQ->y());
}

// Hands ArpLayout three callbacks: show or hide a control, redraw its value, and set the key zone.
// They capture this panel, so they must not outlive it.
ArpLayout::Panel Arp_Con::layoutPanel()
{
    return {[this](int id, bool visible) { Par_SetVisibleS(id, visible); }, [this](int id) { Par_SetValueS(id); },
            [this](bool shown, int low, int high) {
                // The keys are handed over just when the strip is shown; on hiding, low and high
                // are ignored.
                if (shown)
                    ParKZ->Set_KeyZone(low, high);
                ParKZ->setVisible(shown);
                KeyLab->setVisible(shown);
            }};
}

void Arp_Con::UpdateARP() { ArpLayout::UpdateARP(layoutPanel(), ModeX); }

void Arp_Con::Update_ARP_Par(int id)
{
    Par_SetValueS(id);
    // The strip takes both ends in one call, so a change of either key passes the pair.
    if (id == KeyZoneLow || id == KeyZoneHigh) {
        const auto& values = Arp_Module::ARP_VAL;
        ParKZ->Set_KeyZone(values[KeyZoneLow], values[KeyZoneHigh]);
    }
    ArpLayout::ApplySwitches(layoutPanel(), ModeX, id);
}

void Arp_Con::ShowPatternNames()
{
    for (const int id : {ArpParameters::ShiftPattern, ArpParameters::VelocityPattern}) {
        // The value is the one shown; only its name is new, so the control
        // must not take it for drawn already.
        ARP_PAR[std::size_t(id)].nValue = -999;
        Par_SetValueS(id);
    }
}

// Starting a running timer begins its wait anew, so several changes less than 200 ms apart end in
// one request, 200 ms after the last.
void Arp_Con::Changed_StepNumber() { TimerReqArp->start(); }

void Arp_Con::RequestArp() { Arp_Module::RequestArp(ModeX); }

// Also false for the negative id that FindControl gives where no control lies, so callers that
// test this first may then index ARP_VAL.
bool Arp_Con::asksAgain(int id) { return id == ArpParameters::Mode || id == ArpParameters::NumberSteps; }

// Tests the control found at the press, not the one under the pointer now, so a locked press stays
// locked through its drags and its release.
bool Arp_Con::modeLocked() const { return ModeX == ParameterFamily::Multi && Cur_Cnt == ArpParameters::Mode; }

bool Arp_Con::canvasPress(int x, int y, bool contextual)
{
    const int id = FindControl(x, y);
    Cur_Cnt = id;
    // A zone takes its mode from its arpeggiator preset.
    if (modeLocked()) {
        // The window title serves as the notice while the button is held; canvasRelease puts the
        // old title back, which is why the press is reported as taken.
        titleBeforeLock_ = window()->windowTitle();
        window()->setWindowTitle(ModeLocked);
        return true;
    }
    // Compared again when the gesture ends: a step count dragged from 16 to 20 and back to 16
    // starts no request.
    valueAtPress_ = id < 0 ? 0 : Arp_Module::ARP_VAL[std::size_t(id)];
    // A value menu may run, and its choice may reach any window.
    const QPointer<Arp_Con> alive(this);
    bool taken = false;
    if (contextual && id >= 0) {
        // A right click offers the control's values at the pointer, or opens
        // its pattern chooser.
        QvSVirPRGCont& control = ARP_PAR[std::size_t(id)];
        control.CEXE_Show_Menu(0, Declaration_Module::CUR_Zone, id, control.mValue, 0, 0);
    } else {
        taken = pressEntry(id, x, y, contextual);
    }
    // The order of the tests matters: alive comes first because a menu may have ended the panel,
    // and asksAgain rules out a negative id before the table is indexed. A taken press is left to
    // canvasRelease, which makes the same comparison.
    if (alive && !taken && asksAgain(id) && Arp_Module::ARP_VAL[std::size_t(id)] != valueAtPress_)
        Changed_StepNumber();
    return taken;
}

void Arp_Con::canvasDrag(int x, int y)
{
    if (!modeLocked())
        Event_MouseDrag(x, y);
}

void Arp_Con::canvasRelease(int x, int y)
{
    if (modeLocked()) {
        window()->setWindowTitle(titleBeforeLock_);
        return;
    }
    // Copied first, so that the comparison below concerns the pressed control whatever
    // Event_MouseUp does to Cur_Cnt.
    const int id = Cur_Cnt;
    Event_MouseUp(x, y);
    if (asksAgain(id) && Arp_Module::ARP_VAL[std::size_t(id)] != valueAtPress_)
        Changed_StepNumber();
}

// False means that no control lies under the pointer. Over the mode the turn is reported as
// handled, though it changes nothing.
bool Arp_Con::canvasWheel(int x, int y, int deltaX, int deltaY)
{
    const int id = FindControl(x, y);
    if (id < 0)
        return false;
    // The mode changes only by its menu.
    if (id == ArpParameters::Mode)
        return true;
    // A wheel turn has no press before it, so the value to compare with is taken here and not from
    // valueAtPress_.
    const int before = Arp_Module::ARP_VAL[std::size_t(id)];
    Event_MouseWheel(x, y, deltaX, deltaY);
    if (asksAgain(id) && Arp_Module::ARP_VAL[std::size_t(id)] != before)
        Changed_StepNumber();
    return true;
}

void Arp_Con::Par_SetVisibleS(int id, bool visible) { SetVisibleAtOnce(ARP_PAR, id, visible); }

void Arp_Con::Par_SetValueS(int id) { DrawAtOnce(ARP_PAR, id, false); }

void Arp_Con::DisplayPreset(const QString& name) { aLCD->SetCaption(0, name, 0, 0); }

void Arp_Con::aLCD_Click()
{
    // The copy window is closed before the preset chooser opens; ButCOPY_Click does the reverse,
    // so neither opens beside the other from this panel.
    if (Arp_Module::ArpLib_on)
        AppView::Slot.run(&AppView::Hooks::CloseWindow, QStringLiteral("ArpLib"));
    ArpSelect::ShowArpSelect(ArpPresetChooser, ARP_PAR[ArpPreset]);
}

void Arp_Con::canvasHover(int x, int y)
{
    // This has to come before the test below: hovering can arm the control under the pointer for
    // the keys, and clearing ACT_READY afterwards takes that back for the locked mode.
    Event_MouseMove(x, y);
    // The keys would change a zone's mode behind the lock.
    if (ModeX == ParameterFamily::Multi && FindControl(x, y) == ArpParameters::Mode)
        New_ProgramModule::ACT_READY = false;
}

// Steps the preset without opening the chooser; just the vertical part of the turn is used.
void Arp_Con::aLCD_MouseWheel(int, int, int, int deltaY)
{
    Arp_Module::StepPreset(ARP_PAR[ArpPreset], Declaration_Module::CUR_Zone, deltaY);
}

void Arp_Con::ButCOPY_Click()
{
    ArpSelect::CloseOpen();
    ArpLib::ShowMe();
}

void Arp_Con::ButMD_Click()
{
    // The button's lower left corner in screen coordinates, so the menu opens directly beneath it.
    const QPoint at = ButMD->mapToGlobal(QPoint(0, ButMD->height()));
    Arp_Module::ShowStepModeMenu(at.x(), at.y());
}

void Arp_Con::putKey(int id, int key) { ARP_PAR[std::size_t(id)].PutValue(0, Declaration_Module::CUR_Zone, key); }

void Arp_Con::armKey(int id)
{
    // The editor window's arrow keys step the end under the pointer, from
    // the key the editor holds.
    QvSVirPRGCont& end = ARP_PAR[std::size_t(id)];
    end.Refresh(0, Declaration_Module::CUR_Zone);
    // The control is named before the flag lets the keys act on it.
    New_ProgramModule::QVSACT = &end;
    New_ProgramModule::ACT_READY = true;
}

// Opens the note capture with the two keys the strip shows now; the family is taken from the low
// key's control, which SetFamily has set up.
void Arp_Con::ParKZ_Click()
{
    const bool multi = ARP_PAR[KeyZoneLow].DomainType == ParameterFamily::Multi;
    // The panel's own drags edit the zone being edited, so the capture does too.
    NoteCatch::instance().ShowMe(multi ? QStringLiteral("S432") : QStringLiteral("P432"), 0,
                                 Declaration_Module::CUR_Zone, ParKZ->mValueL, ParKZ->mValueR);
}
