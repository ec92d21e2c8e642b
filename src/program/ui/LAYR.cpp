/*
 * Builds the layer editor window and wires its controls to their handlers. The constructor sets
 * the window up, then CreateControls makes the bar, the panels, the graphs that sit inside the
 * panels and the scroll bar, in that order, because later parts are children of earlier ones.
 * Signals carry an index, an envelope number or an id, so that one handler can serve several
 * controls. Channel and layer are read from Declaration_Module at the moment of an event, so the
 * connections stay valid when the user moves to another layer. The event overrides at the end
 * handle hovering, keys, the background and resizing.
 */
#include "program/ui/LAYR.h"

#include "algorithm/ui/AlgWin.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/NoteCatch.h"
#include "controls/ui/AlgClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/EnvASRClass.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/PageLabel.h"
#include "controls/ui/SMSlidVClass.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "main/ui/Menu_Module.h"
#include "main/ui/WindowKeys.h"
#include "program/LAYRPageView.h"
#include "program/LayerBoundsModule.h"
#include "program/ProgramEditViews.h"
#include "program/ProgramViews.h"
#include "program/layer_panels/ui/FunWinCon.h"
#include "program/layer_panels/ui/LRC_ASRPCon.h"
#include "program/layer_panels/ui/LRC_DSPCon.h"
#include "program/layer_panels/ui/LRC_LFO2P.h"
#include "program/layer_panels/ui/LRC_QARNCon.h"
#include "program/layer_panels/ui/LayerPanels.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QPainter>

using LayerPageRouting::Panel;

namespace {

// The bar's command buttons: File, Edit, MIDI, Write.
constexpr const char* FileButtons[] = {"File", "Edit", "MIDI", "Write"};
// Each button starts where the one before it ends: 21 + 54 = 75, 75 + 54 = 129. A changed width
// therefore needs the lefts after it moved too.
constexpr int FileButtonLefts[] = {21, 75, 129, 183};
constexpr int FileButtonWidths[] = {54, 54, 54, 53};
// A caption's position here is the index its click passes to ButCT_Click, so reordering the
// captions changes what each button does.
constexpr const char* SectionButtons[] = {"Keymaps", "Output", "Amp Envelope", "Envelope 2-3",
                                          "ASR and LFO", "DSP Cntr/Mod", "Alg", "Functions"};

constexpr QColor ButtonRest(0xEE, 0xEE, 0xEE);

// Gives the window's command buttons their common look. The parent owns the button, and place is
// in the parent's coordinates. Callers may override single properties afterwards, as ButSync does
// with its style and font size.
Button_Class* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(name);
    button->FontSize = 10;
    button->Bold = false;
    button->TextColor = ButtonRest;
    button->RC = button->GC = button->BC = 35;
    button->Style = 100;
    button->setGeometry(place);
    button->setCaption(caption);
    return button;
}

} // namespace

LAYR::LAYR() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("LAYR"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(500, 100);
    // The layout's maximum width is lower; the window always opens 1034 wide.
    setMaximumSize(1034, 32000);
    resize(1034, 740);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(35, 35, 35));
    setPalette(palette);

    // Has to come before the measuring below, which looks for the finished panels among the
    // window's children.
    CreateControls();
    // Made narrower than the bar or lower than the bar over the page's
    // tallest panel and its scroll bar, the window scrolls.
    int tallest = 0;
    // Only direct children count, so whatever is nested inside a panel does not enter the height.
    for (const auto* panel : findChildren<LayerPanelCanvas*>(Qt::FindDirectChildrenOnly))
        tallest = std::max(tallest, panel->height());
    // The width is the 1034 set above. With a tallest panel of 300 the height would be 113 + 300 +
    // 2 = 415.
    bindScrolling(QSize(width(), PanelAreaTop + tallest + 2));
    bindOpenFlag(Declaration_Module::LAYR_Win, OpenWhile::Created);
    bindEditMenu(EditMenuCode::LayerEditor);
    bindMenuBar();
    installHooks();
    ResizeMe();
    ShowLayerZone();
}

LAYR::~LAYR() = default;

void LAYR::CreateControls()
{
    // Made first, the bar starts at the bottom of the stacking order; the raise() at the end of
    // this method lifts it over the panels.
    CreateBar();
    // In this order, which is also the order they stack in.
    const auto open = [](LayerPanelCanvas* panel) { panel->Event_Open(); };
    // The member is assigned before Event_Open runs, since the assignment is the argument of the
    // call.
    open(LRC_Key = new LRC_KeyMap(this));
    open(LRC_Out = new LRC_OutPutCon(this));
    open(LRC_ALGP = new LRC_ALGPCon(this));
    open(LRC_ENV1P = new ::LRC_ENV1P(this));
    open(LRC_ASRP = new LRC_ASRPCon(this));
    open(LRC_ENV2P = new ::LRC_ENV2P(this));
    open(LRC_ENV3P = new ::LRC_ENV3P(this));
    open(LRC_LFO1 = new LRC_LFO1P(this));
    open(LRC_LFO2 = new LRC_LFO2P(this));
    open(LRC_Fun = new FunWinCon(this));
    open(LRC_QARN = new LRC_QARNCon(this));
    open(LRC_Com = new LRC_LayerCom(this));
    open(LRC_ECNT = new LRC_ENVCNTcon(this));
    open(LRC_FX = new LRC_FXcon(this));
    open(LRC_DSP = new LRC_DSPCon(this));
    // The graphs take the panels as parents, so every panel they sit in must exist by now.
    CreateGraphs();

    ScrollMe = new LscrollClass(this);
    ScrollMe->setObjectName(QStringLiteral("ScrollMe"));
    ScrollMe->Orient = 0;
    // Value is used as the row to show at the top, so the last position is 11 for the 12 rows.
    ScrollMe->Max = Rows - 1;
    ScrollMe->LargeChange = 1;
    ScrollMe->setGeometry(1012, PanelAreaTop, 16, 103);
    connect(ScrollMe, &LscrollClass::Changed, this, [this] { ArrControls(ScrollMe->Value); });
    // The bar stays above the page as it scrolls.
    LRC_BAR->raise();
}

// Fills the bar with its buttons, key range, display, LEDs and layer selector. All of them are
// children of LRC_BAR or of a control on it, so they stay in place while the page scrolls.
void LAYR::CreateBar()
{
    // The bar shows the velocity range entries itself.
    LRC_BAR = new LRC_BARcon(this);
    LRC_BAR->move(4, 6);
    LRC_BAR->Event_Open();

    for (int i = 0; i < 4; ++i) {
        // The four buttons share one object name; the captured index is what tells them apart.
        ButL[std::size_t(i)] = makeButton(LRC_BAR, QStringLiteral("ButL"), QString::fromLatin1(FileButtons[i]),
                                          QRect(FileButtonLefts[i], 9, FileButtonWidths[i], 20));
        connect(ButL[std::size_t(i)], &Button_Class::Click, this, [this, i] { ButL_Click(i); });
    }
    for (int i = 0; i < 8; ++i) {
        // Eight buttons of 80 pixels stand edge to edge, from 226 for the first to 786 for the
        // last.
        ButCT[std::size_t(i)] = makeButton(LRC_BAR, QStringLiteral("ButCT"), QString::fromLatin1(SectionButtons[i]),
                                           QRect(226 + 80 * i, 74, 80, 20));
        connect(ButCT[std::size_t(i)], &Button_Class::Click, this, [this, i] { ButCT_Click(i); });
    }

    // Made with one range, so the row used for its values is row 0, as in the ButK handler below.
    KeyZone = new KeyZoneClass(LRC_BAR, 1);
    KeyZone->setObjectName(QStringLiteral("KeyZone"));
    KeyZone->move(256, 9); // the control sizes itself for its ranges
    // The id names the end that moved: 106 for the left one, 107 for the right one.
    connect(KeyZone, &KeyZoneClass::ValueChangedL, this, [this](int row) { KeyZone_Dragged(row, 106); });
    connect(KeyZone, &KeyZoneClass::ValueChangedR, this, [this](int row) { KeyZone_Dragged(row, 107); });

    // A child of the key range, so its place counts from there: 571 is 256 + 571 = 827 in the bar.
    ButK = new Button_Class(KeyZone);
    ButK->setObjectName(QStringLiteral("ButK"));
    ButK->setGeometry(571, 5, 26, 13);
    ButK->setToolTip(QStringLiteral("Set Zone using keyboard keys"));
    ButK->TextColor = QColor(255, 255, 255);
    ButK->FontSize = 8;
    ButK->RC = ButK->GC = ButK->BC = 35;
    ButK->setCaption(QStringLiteral("Key"));
    // The channel, the layer and both ends are read at the click, so the note catcher starts from
    // the zone shown then.
    connect(ButK, &Button_Class::Click, this, [this] {
        using namespace Declaration_Module;
        NoteCatch::instance().ShowMe(QStringLiteral("Lzone"), CUR_CHANNEL, CUR_LAYER, KeyZone->ValueL[0],
                                     KeyZone->ValueR[0]);
    });

    LCD = new LCDClass(LRC_BAR);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->Cat_Type = 0;
    LCD->setGeometry(21, 33, 214, 28);
    LCD->Add_Label(3, 4, 214, 20, false, 14, true, QColor(0xFF, 0xFF, 0xFF));
    // Only label 0, the first one, starts a rename; a click reported for another label does
    // nothing.
    connect(LCD, &LCDClass::Click, this, [this](int label) {
        if (label == 0)
            RenameMe();
    });

    const auto led = [this](const char* name, int kind, const char* help, int left) {
        auto* l = new LEDClass(LRC_BAR);
        l->setObjectName(QString::fromLatin1(name));
        l->Typex = kind;
        l->setToolTip(QString::fromLatin1(help));
        l->setGeometry(left, 80, 14, 10);
        return l;
    };
    MuteL = led("MuteL", 5, "Mute Layer", 24);
    SoloL = led("SoloL", 4, "Solo Layer", 47);
    connect(MuteL, &LEDClass::Click, this, &LAYR::MuteL_Click);
    connect(SoloL, &LEDClass::Click, this, &LAYR::SoloL_Click);

    SwLayer = new JustCont(LRC_BAR);
    SwLayer->setObjectName(QStringLiteral("SwLayer"));
    SwLayer->CommandType = JustCont::Layers;
    SwLayer->CntType = JustCont::ValueBox;
    SwLayer->Align = 1;
    SwLayer->ValueLabWidth = 100;
    SwLayer->setGeometry(87, 74, 108, 20);
    // This handler captures nothing: it takes the channel current at the change and the layer from
    // the signal.
    connect(SwLayer, &JustCont::ValueChanged, this,
            [](int layer) { CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, layer, false); });

    // Starts hidden, and replaces the style and font size that makeButton gave it.
    ButSync = makeButton(LRC_BAR, QStringLiteral("ButSync"), QStringLiteral("SYNC"), QRect(982, 79, 42, 15));
    ButSync->Style = 0;
    ButSync->FontSize = 8;
    ButSync->setVisible(false);
    connect(ButSync, &Button_Class::Click, this, &LAYR::ButSync_Click);

    // The filter lets eventFilter see the pointer enter and leave these buttons. ButALG gets the
    // same filter where it is made; a new button without it gets no hover look from this window.
    for (Button_Class* b : ButL)
        b->installEventFilter(this);
    for (Button_Class* b : ButCT)
        b->installEventFilter(this);
    ButSync->installEventFilter(this);
}

// Adds the graphs, their slider groups and the labels to panels that already exist. Positions are
// relative to the panel, so they need no change when the page scrolls.
void LAYR::CreateGraphs()
{
    EnvASR[0] = new EnvASRClass(LRC_ASRP);
    EnvASR[1] = new EnvASRClass(LRC_ASRP);
    for (int i = 0; i < 2; ++i) {
        EnvASRClass* g = EnvASR[std::size_t(i)];
        g->setObjectName(QStringLiteral("EnvASR"));
        // The second ASR repeats the first 500 pixels to the right: 269 becomes 769, and its
        // caption moves from 22 to 522.
        g->setGeometry(269 + 500 * i, 61, 205, 48);
        g->MaxX = 249;
        g->MaxY = 100;
        g->MinY = 0;
        connect(g, &EnvASRClass::ValueChangedX, this,
                [this, i](int point, int value) { EnvASR_ValueChangedX(i, point, value); });
    }
    GLASR = new PageLabel(QStringLiteral("GLOBAL"), QColor(0x0D, 0xB7, 0xCA), 11, false, LRC_ASRP);
    GLASR->setObjectName(QStringLiteral("GLASR"));
    GLASR->setGeometry(515, 40, 55, 15);
    GLASR->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        QWidget* cap = new PageLabel(QStringLiteral("ASR %1").arg(i + 1), QColor(0xE5, 0xE5, 0xE5), 12, true, LRC_ASRP);
        cap->setObjectName(QStringLiteral("ASRCap"));
        cap->setGeometry(22 + 500 * i, 10, 44, 15);
        ASRCap[std::size_t(i)] = cap;
    }

    AlgC = new AlgClass(LRC_ALGP);
    AlgC->setObjectName(QStringLiteral("AlgC"));
    AlgC->setGeometry(217, 20, 440, 90);
    connect(AlgC, &AlgClass::ShowMenu, this, &LAYR::AlgC_ShowMenu);
    ButALG = makeButton(LRC_ALGP, QStringLiteral("ButALG"), QStringLiteral("Edit Alg Wiring"), QRect(683, 55, 100, 20));
    ButALG->installEventFilter(this);
    connect(ButALG, &Button_Class::Click, this, [] { AlgWin::ShowShared(); });

    // The amp envelope has a graph class of its own and is envelope 0 in the shared handlers; the
    // loop below adds envelopes 1 and 2.
    EnvA = new EnvAmpClass(LRC_ENV1P);
    EnvA->setObjectName(QStringLiteral("EnvA"));
    EnvA->setGeometry(526, 47, 446, 100);
    EnvA->MaxX = 255;
    EnvA->MaxY = 100;
    connect(EnvA, &EnvAmpClass::ValueChangedX, this, [this](int p, int v) { Env_ValueChangedX(0, p, v); });
    connect(EnvA, &EnvAmpClass::ValueChangedY, this, [this](int p, int v) { Env_ValueChangedY(0, p, v); });

    // Indexed by envelope number, so entry 0 is the amp envelope's panel. Both loops below rely on
    // this order.
    LayerPanelCanvas* const envelopePanels[] = {LRC_ENV1P, LRC_ENV2P, LRC_ENV3P};
    for (int e = 1; e <= 2; ++e) {
        auto* g = new EnvClass(envelopePanels[e]);
        g->setObjectName(QStringLiteral("Env"));
        g->setGeometry(526, e == 1 ? 49 : 47, 446, 100);
        g->MaxX = 255;
        // A span of 200, as large as the -100 to 100 of these envelopes' level sliders; the amp
        // graph and its sliders span 100.
        g->MaxY = 200;
        connect(g, &EnvClass::ValueChangedX, this, [this, e](int p, int v) { Env_ValueChangedX(e, p, v); });
        connect(g, &EnvClass::ValueChangedY, this, [this, e](int p, int v) { Env_ValueChangedY(e, p, v); });
        // Env has no entry for the amp envelope, so the index is one lower: envelope 2 is Env[1].
        Env[std::size_t(e - 1)] = g;
    }

    for (int e = 0; e < 3; ++e) {
        // Must match the top of the graph made above, 49 for envelope 1 and 47 for the others, or
        // the sliders no longer line up with it.
        const int top = e == 1 ? 49 : 47;
        auto* times = new SMSlidVClass(envelopePanels[e]);
        times->setObjectName(QStringLiteral("EnvSlid"));
        times->CntType = 1;
        times->SetMinMax(0, 103);
        times->GroupON = true;
        // Three pixels below the graph, which is 100 high: for envelope 1 that is 49 + 103 = 152.
        times->setGeometry(540, top + 103, 424, 10);
        auto* levels = new SMSlidVClass(envelopePanels[e]);
        levels->setObjectName(QStringLiteral("EnvSlidV"));
        levels->CntType = 0;
        // Amp levels have no negative half, so their sliders start at 0 and not at -100.
        levels->SetMinMax(e == 0 ? 0 : -100, 100);
        levels->GroupON = true;
        // Just right of the graph, which ends at 526 + 446 = 972.
        levels->setGeometry(e == 2 ? 973 : 975, top, e == 0 ? 10 : 9, 100);
        for (SMSlidVClass* s : {times, levels})
            s->setFocusPolicy(Qt::StrongFocus);
        // SetGroups records the starting values that GroupChanged then moves from. The flag is
        // false for times and true for levels.
        connect(times, &SMSlidVClass::SetGroups, this, [this, e] { EnvSlid_SetGroups(e, false); });
        connect(times, &SMSlidVClass::GroupChanged, this, [this, e] { EnvSlid_GroupChanged(e, false); });
        connect(levels, &SMSlidVClass::SetGroups, this, [this, e] { EnvSlid_SetGroups(e, true); });
        connect(levels, &SMSlidVClass::GroupChanged, this, [this, e] { EnvSlid_GroupChanged(e, true); });
        EnvSlid[std::size_t(e)] = times;
        EnvSlidV[std::size_t(e)] = levels;
    }

    GLLFO = new PageLabel(QStringLiteral("GLOBAL"), QColor(0x0D, 0xB7, 0xCA), 11, false, LRC_LFO2);
    GLLFO->setObjectName(QStringLiteral("GLLFO"));
    GLLFO->setGeometry(10, 40, 55, 15);
    GLLFO->setVisible(false);
}

void LAYR::showMe()
{
    LAYR& window = instance();
    // Shown first, because only a visible window can become the active one.
    window.show();
    window.raise();
    window.activateWindow();
}

// Turns the pointer entering or leaving a watched button into a hover call. The event still goes
// on to the base class, so the button's own handling is not cut off here.
bool LAYR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto* button = qobject_cast<Button_Class*>(watched))
            hover(button, event->type() == QEvent::Enter);
    }
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void LAYR::keyPressEvent(QKeyEvent* event)
{
    using namespace Declaration_Module;
    // The shared key handler goes first, with the current channel and layer; a key it does not
    // take goes to the base class.
    if (!Win_Manage_Module::Win_Key_Down(this, CUR_CHANNEL, CUR_LAYER, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void LAYR::contextMenuEvent(QContextMenuEvent* event)
{
    // The macOS window offers no menu on its background.
    if (!MacModule::MACX)
        Menu_Module::PopNAMM(this, event->globalPos().x(), event->globalPos().y());
}

void LAYR::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Painted over the size of the content and not of the window, since the content can be larger
    // when the window scrolls.
    Global_Module::PaintBackground_EDIT(g, content().width(), content().height());
}

void LAYR::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first, so that ResizeMe measures the content after it.
    ViewWindow<QWidget>::resizeEvent(event);
    ResizeMe();
}

void LAYR::ResizeMe()
{
    // The check covers a call made before CreateControls has built the scroll bar. With content
    // 740 high and the bar at 113, its height is 740 - 113 - 2 = 625, or 609 on macOS.
    if (ScrollMe)
        ScrollMe->resize(ScrollMe->width(), content().height() - ScrollMe->y() - (MacModule::MACX ? 18 : 2));
}
