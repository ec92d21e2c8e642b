#include "main/ui/KMAIN.h"

#include "app/MacModule.h"
#include "app/ui/App.h"
#include "controls/Global_Module.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/StatClass.h"
#include "device/Master_Module.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/KMAINView.h"
#include "main/KMAIN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/KMAIN_Module_Grids.h"
#include "main/ui/KMAIN_Module_MltViews.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "main/ui/KMAIN_Module_Refresh.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiSetupTimers.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/ui/MIDI_IO.h"
#include "performance/Key_Piano_Module.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

// ---- the bottom bar ----

KMAINBottomBar::KMAINBottomBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BottomBar"));
}

const QPixmap& KMAINBottomBar::BankBarPicHB()
{
    // One 40-pixel tile of brushed dark metal with a light top edge, so the
    // tiled bar reads as one strip.
    static const QPixmap picture = [] {
        QPixmap tile(TileStep, BarHeight);
        QPainter painter(&tile);
        QLinearGradient shade(0, 0, 0, BarHeight);
        shade.setColorAt(0.0, QColor(58, 60, 64));
        shade.setColorAt(0.15, QColor(36, 38, 42));
        shade.setColorAt(1.0, QColor(18, 19, 21));
        painter.fillRect(tile.rect(), shade);
        painter.setPen(QColor(88, 90, 96));
        painter.drawLine(0, 0, TileStep - 1, 0);
        return tile;
    }();
    return picture;
}

void KMAINBottomBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& picture = BankBarPicHB();
    for (int x = 0; x <= width(); x += TileStep)
        painter.drawPixmap(x, 0, picture);
}

// ---- the window ----

namespace {

StatClass* makeStatus(QWidget* bar, const QString& name, int left, int width)
{
    // Places are in the window's layout: the labels sit 3 pixels into the
    // bar, whose top is 628 in a window 648 high.
    constexpr int LabelTop = 631 - 628;
    auto* label = new StatClass(bar);
    label->setObjectName(name);
    label->setGeometry(left, LabelTop, width, 15);
    label->TextColor = QColor(218, 218, 218);
    label->FontSize = 12;
    label->Centered = false;
    return label;
}

} // namespace

KMAIN::KMAIN()
{
    setObjectName(QStringLiteral("KMAIN"));
    static_assert(MinimumWidth == BankCont::ZoneLeft + BankCont::ZoneWidth + BankCont::GridLeft);
    setMinimumSize(MinimumWidth, MinimumHeight);
    setMaximumSize(32000, 32000);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("KMAINClient"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(35, 35, 35));
    client->setPalette(palette);
    setCentralWidget(client);
    client->installEventFilter(this);

    BankCnt = new BankCont(client);
    BankCnt->move(0, 0);
    BottomBar = new KMAINBottomBar(client);
    BottomBar->setGeometry(0, 628, 1015, KMAINBottomBar::BarHeight);
    StatC = makeStatus(BottomBar, QStringLiteral("StatC"), 160, 56);
    Stat = makeStatus(BottomBar, QStringLiteral("Stat"), 12, 136);
    StatP = makeStatus(BottomBar, QStringLiteral("StatP"), 222, 55);
    StatO = makeStatus(BottomBar, QStringLiteral("StatO"), 289, StatOWidth);

    resize(InitialWidth, InitialHeight);
    if (!KeyPlayer)
        KeyPlayer = &Key_Piano_Module::PlayNoteON;

    KMAINView::Hooks hooks;
    hooks.SetProgramCaptions = [this](const QStringList& captions, int mainCategory, int subCategory) {
        BankCnt->LCD_prg->SetCaptions(captions, mainCategory, subCategory);
    };
    hooks.SetMultiCaptions = [this](const QStringList& lines) { BankCnt->LCD_mlt->SetCaptions(lines, 0, 0); };
    hooks.SetChannelCaption = [this](int channel, const QString& caption) {
        BankCnt->SETCHANNEL->SetChannelCaption(channel, caption);
    };
    hooks.ShowChannel = [this](int channel, const QString& gridCaption) {
        BankCnt->SETCHANNEL->ShowChannel(channel, gridCaption);
    };
    hooks.SelectProgramRow = [this](int program) { BankCnt->PRGGrid->SetValue(program, false); };
    hooks.SelectMultiRow = [this](int multi) { BankCnt->SpGrid->SetValue(multi, true); };
    hooks.RepaintProgramGrid = [this] { BankCnt->PRGGrid->PaintMe(); };
    hooks.RepaintMultiGrid = [this] { BankCnt->SpGrid->PaintMe(); };
    // The lists are filled by the window's open; a change of the store's
    // programs or multis as a whole (a reception, a bank file load, a
    // deletion, a paste) shows in them from then on.
    hooks.RefreshBankList = [this](KMAINView::BankList list) {
        if (opened_)
            KMAIN_Module::RefreshBankList(list);
    };
    hooks.ShowUserPrograms = [this] {
        if (opened_)
            KMAIN_Module::Org_User_Prg();
    };
    hooks.ShowUserMultis = [this] {
        if (opened_)
            KMAIN_Module::Org_User_Mlt();
    };
    // The selector's own hide, not a bare hide: while it is shown it keeps
    // the category and program view panels disabled.
    hooks.HideChannelSelector = [this] { BankCnt->SETCHANNEL->HideMe(); };
    bindView(KMAINView::Slot, std::move(hooks));
    // Whether a keyboard answers, and its ports going and coming back, on
    // the line along the bottom edge.
    bindView(PortWatch::MainStatus, PortWatch::StatusHooks{[this](const QString& text) { StatO->setCaption(text); }});
}

void KMAIN::showMe()
{
    KMAIN& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

void KMAIN::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
    QMainWindow::showEvent(event);
}

void KMAIN::Event_Open()
{
    QPalette palette = Client()->palette();
    palette.setColor(QPalette::Window, QColor(3, 4, 5));
    Client()->setPalette(palette);
    setWindowTitle(QStringLiteral("RT9 Editor"));
    if (QMenuBar* bar = App::menuBar())
        setMenuBar(bar);
    // Qt has shown the window's children by now, so the browser's opening
    // may yield while it loads the first program list.
    BankCnt->Open();
    BankCnt->Arrange_Me(0);
    // Elsewhere the first resize event fits the browser; on macOS none comes
    // for a window that opens at its layout size.
    if (MacModule::MACX)
        ResizeMe();
    // The connection check: the keyboard answers the identity request with
    // its model. Then one search for the keyboard's own USB ports, a second
    // later, in case none were chosen yet, and from then on the saved ports
    // are looked for, to be connected again when they come back.
    MIDI_Module::POLL();
    MIDI_IO::instance();
    MidiSetupTimers::instance().SearchForIF.start();
    MidiSetupTimers::instance().WatchSavedPorts.start();
}

void KMAIN::Event_Activate()
{
    setFocus(Qt::ActiveWindowFocusReason);
    // A page never used: the next parameter message repeats its whole address.
    NRPN_Module::NRPN_1 = 0;
    // Closing a pop-up menu or a question over this window activates it
    // again; that activation must not repeat the mode command.
    if (KMAIN_Module::NoDump) {
        KMAIN_Module::NoDump = false;
        return;
    }
    Master_Module::COM_Mode(Win_Manage_Module::NQ4_Mode);
    App::FRM_FunctionSet(EditMenuCode::MainWindow);
}

bool KMAIN::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QMainWindow>::event(event);
}

bool KMAIN::eventFilter(QObject* watched, QEvent* event)
{
    // The client area is the layout's window: it resizes with every step of a
    // drag (only the bottom bar follows), and its resize is the one that fits.
    if (watched == Client() && event->type() == QEvent::Resize)
        ResizeMe();
    return QMainWindow::eventFilter(watched, event);
}

void KMAIN::placeBottomBar()
{
    QWidget* client = Client();
    BottomBar->setGeometry(0, client->height() - KMAINBottomBar::BarHeight, client->width(),
                           KMAINBottomBar::BarHeight);
    // The last label runs to the bar's end: what it says of the keyboard's
    // connection names ports, whose names can be long.
    StatO->resize(std::max(StatOWidth, BottomBar->width() - StatO->x() - StatOMargin), StatO->height());
}

void KMAIN::ResizeMe()
{
    placeBottomBar();
    QWidget* client = Client();
    const QSize browserSize(client->width(), client->height() - BottomBar->height());
    // A browser that changes size fits its grids in its own resize event; one
    // that keeps its size is fitted here.
    if (BankCnt->size() != browserSize) {
        BankCnt->resize(browserSize);
        return;
    }
    KMAIN_Module::ResizeGrids_mlt(*BankCnt);
    KMAIN_Module::ResizeGrids_prg(*BankCnt);
}

bool KMAIN::handleCommand(const QString& name)
{
    if (name != QLatin1String("ViewFullScreen"))
        return false;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return true;
}

void KMAIN::closeEvent(QCloseEvent* event)
{
    // Once the editor is ending (an exit confirmed, a quit the system asked
    // for) nothing is asked again.
    if (!Global_Module::Force_Quit && !App::Exiting() && Win_Manage_Module::Pref_StartUp[2] == 0) {
        if (Dialogs::ask(QLatin1String(ExitQuestion), Dialogs::Buttons::YesNo) != Dialogs::Yes) {
            event->ignore();
            return;
        }
    }
    // What the quit writes is written while the editor is still there: a
    // file that cannot be written is told now, when the user can still stay.
    if (!App::WriteBeforeExit()) {
        event->ignore();
        return;
    }
    event->accept();
    // During the application's own restart the main window closes and a new
    // one opens after the splash; the application keeps running.
    if (App::cancelquit)
        return;
    if (QuitApplication)
        QuitApplication();
    else
        App::Exit();
}

void KMAIN::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    // Every key, Escape included, also reaches the piano: it plays notes,
    // moves the octave and the velocity and toggles sustain.
    const QString text = event->key() == Qt::Key_Escape ? QString(QChar(27)) : event->text();
    if (KeyPlayer && !text.isEmpty())
        KeyPlayer(text);
    event->ignore();
}
