/*
 * Treats the window's lifetime as a session in the keyboard's global mode: the constructor enters
 * it and closeEvent leaves it, so the two must stay paired. In between, activation or TimerR
 * requests the MIDI block, and each Display hook draws its block and requests the following one
 * through showBlock. Single entries can also be redrawn through the two Par_SetValue hooks, which
 * do not start that chain. The hooks reach the page and the timer by pointer, so both are made
 * before the view is bound.
 */
#include "master/ui/MasterRT9.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "main/KMAIN_Module.h"
#include "main/ui/KMAIN.h"
#include "main/ui/WindowKeys.h"
#include "master/MasterWindows.h"
#include "master/ui/CMN_MST_rt9.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <span>

namespace {

// The keyboard's mode parameter: page 12, parameter 11.
constexpr int ModePage = 12;
constexpr int ModeParameter = 11;
constexpr int KeyboardProgramMode = 1;
constexpr int KeyboardGlobalMode = 3;
// The command that stores the global settings in the keyboard.
constexpr int StoreGlobalCommand = 12;
constexpr int ProgramModeSelection = 1;

// The page goes second, the parameter sixth and the value last, so entering global mode sends 0,
// 12, 0, 0, 0, 11, 3.
void sendKeyboardMode(int mode) { NRPN_Module::Send_NRPN_Any(0, ModePage, 0, 0, 0, ModeParameter, mode); }

// Each block's entries: those drawn with Par_SetValue_MT, those with
// Par_SetValue_MAIN. The page draws the ids it hosts and passes over the
// rest.
constexpr int MidiBlockMT[] = {86, 4, 6, 70, 105, 106, 24, 109, 110, 111, 112, 8,
                               10, 12, 14, 20, 204, 206, 207, 208, 209, 210, 211};
constexpr int MidiBlockMAIN[] = {43, 301, 59, 53, 60, 58};
constexpr int EditBlockMT[] = {205, 103, 104, 107, 85, 81, 82, 83, 84, 87};
constexpr int FxBlockMT[] = {88, 89, 90};
// Entry 103 is in the edit block too, so a full chain draws it twice, the second time with the
// messages block.
constexpr int MessageBlockMT[] = {103};

const QColor MasterWindowBackground = QColor::fromRgb(0x191A1C);

} // namespace

MasterRT9::MasterRT9()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("MasterRT9"));
    setWindowTitle(QStringLiteral("Global Settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(680, 384);
    setFocusPolicy(Qt::StrongFocus);

    CMN_MST = new CMN_MST_rt9(this);
    CMN_MST->move(0, 0);

    // The button is a child of the page, not of the window, so its position is in page
    // coordinates. They match the window's because the page sits at 0, 0.
    ExitC = new Button_Class(CMN_MST);
    ExitC->setObjectName(QStringLiteral("ExitC"));
    ExitC->setGeometry(581, 319, 52, 18);
    ExitC->TextColor = QColor::fromRgb(0xEFEFEF);
    ExitC->FontSize = 11;
    ExitC->RC = ExitC->GC = ExitC->BC = 35;
    ExitC->setCaption(QStringLiteral("OK"));
    ExitC->setFocusPolicy(Qt::NoFocus);
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);

    TimerR = new QTimer(this);
    TimerR->setObjectName(QStringLiteral("TimerR"));
    TimerR->setInterval(500);
    // Starting a single-shot timer that is already running restarts its wait, so a burst of starts
    // ends in one request. Starts at 0 and 300 ms, for example, give one firing at 800 ms.
    TimerR->setSingleShot(true);
    connect(TimerR, &QTimer::timeout, this, [] { DumpReq_Module::ASK_MASTER_MIDI(); });

    bindOpenFlag(Declaration_Module::MasterTab_Win, OpenWhile::Created);
    bindMenuBar();
    bindView(MasterWindows::MasterRT9, {.DisplayMIDI_rt9 = [this] { DisplayMIDI_rt9(); },
                                        .DisplayEDIT_rt9 = [this] { DisplayEDIT_rt9(); },
                                        .DisplayFX_rt9 = [this] { DisplayFX_rt9(); },
                                        .DisplayMIDI_MESS = [this] { DisplayMIDI_MESS(); },
                                        .Par_SetValue_MT = [this](int id) { CMN_MST->Par_SetValue_MT(id); },
                                        .Par_SetValue_MAIN = [this](int id) { CMN_MST->Par_SetValue_MAIN(id); },
                                        .StartTimerR = [this] { TimerR->start(); }});
    // Comes last, so the hooks are already in place when the keyboard is first addressed.
    Event_Open();
}

MasterRT9::~MasterRT9() = default;

void MasterRT9::showMe()
{
    MasterRT9& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

// Runs once per window, from the constructor; a later activation fetches the blocks again but does
// not repeat the mode change.
void MasterRT9::Event_Open()
{
    KMAIN_Module::Tarvo_SelectMode(ProgramModeSelection);
    sendKeyboardMode(KeyboardGlobalMode);
}

bool MasterRT9::event(QEvent* event)
{
    // Coming back from another window counts as an activation too, so the chain starts again from
    // the MIDI block each time.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

void MasterRT9::Event_Activate()
{
    DumpReq_Module::ASK_MASTER_MIDI();
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    New_ProgramModule::Cur_Form = this;
}

// Draws the current block completely before requesting another. The MIDI block, for instance,
// draws 23 entries through Par_SetValue_MT and 6 through Par_SetValue_MAIN, then asks for the edit
// block. An empty span draws nothing, and a null askNext ends the chain.
void MasterRT9::showBlock(std::span<const int> byMT, std::span<const int> byMAIN, void (*askNext)())
{
    for (const int id : byMT)
        CMN_MST->Par_SetValue_MT(id);
    for (const int id : byMAIN)
        CMN_MST->Par_SetValue_MAIN(id);
    if (askNext)
        askNext();
}

void MasterRT9::DisplayMIDI_rt9() { showBlock(MidiBlockMT, MidiBlockMAIN, &DumpReq_Module::ASK_MASTER_EDIT); }
void MasterRT9::DisplayEDIT_rt9() { showBlock(EditBlockMT, {}, &DumpReq_Module::ASK_MASTER_FX); }
void MasterRT9::DisplayFX_rt9() { showBlock(FxBlockMT, {}, &DumpReq_Module::ASK_MASTER_MESS); }
// The messages block ends the chain.
void MasterRT9::DisplayMIDI_MESS() { showBlock(MessageBlockMT, {}, nullptr); }

void MasterRT9::closeEvent(QCloseEvent* event)
{
    // Deletion on close is deferred, so without this a pending firing could still request the MIDI
    // block after the keyboard has left global mode.
    TimerR->stop();
    // The store command has to go out before finishClose changes the mode.
    NRPN_Module::Send_KSA(0, StoreGlobalCommand, 0, 0, 0, 0, 0);
    // The keyboard needs a fifth of a second to store the settings before
    // it leaves its global mode, and nothing may reach it in between: not
    // the main window's mode message as it becomes active again, nor an
    // edit. So the wait holds the event loop, and the keyboard has its
    // program mode back before anything else runs.
    QThread::msleep(ProgramModeDelay);
    // Called directly rather than from a timer, since a timer would let the event loop run during
    // the wait.
    finishClose();
    event->accept();
}

// Static because it touches nothing of the closing window, only the keyboard and the main window.
void MasterRT9::finishClose()
{
    sendKeyboardMode(KeyboardProgramMode);
    KMAIN_Module::Tarvo_SelectMode(ProgramModeSelection);
    if (MacModule::MACX) {
        // existing() may give null, in which case there is no main window to repaint and the step
        // is skipped.
        if (KMAIN* main = KMAIN::existing())
            main->repaint();
    }
}

void MasterRT9::keyPressEvent(QKeyEvent* event)
{
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void MasterRT9::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Child widgets are painted after their parent, so this fill lies beneath the page and shows
    // only where the page leaves it uncovered.
    g.fillRect(rect(), MasterWindowBackground);
}
