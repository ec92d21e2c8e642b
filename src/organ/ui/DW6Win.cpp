/*
 * Builds and runs the organ program's edit window: a header with buttons and the name display
 * above a column of panels that is paged by moving the panels. Values to be shown arrive through
 * the hooks set in installHooks, pass as ids through the Par_SetValue methods to OrganPageRouting,
 * and reach a panel through panelValue or envelopePoint. Envelope edits go the other way, from a
 * dragged point to the parameter entry it stands for. Which program is shown depends on the shared
 * CUR_CHANNEL and CUR_LAYER, read anew at each use. The controls must exist before the hooks are
 * installed and before Event_Open measures and places the panels.
 */
#include "organ/ui/DW6Win.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/RenWin.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/EnvASRClass.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "controls/ui/PageLabel.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"
#include "midi/MidiFollowers.h"
#include "model/NQ4ProgClass.h"
#include "organ/DW6SlowSend.h"
#include "organ/DW6WinView.h"
#include "organ/ui/FunWinKBCon.h"
#include "organ/ui/GEN_DW6.h"
#include "organ/ui/KBC_DrawBarCon.h"
#include "organ/ui/KBC_OutputCon.h"
#include "organ/ui/OrganMiscPanels.h"
#include "organ/ui/OrganPanels.h"
#include "program/KB_BoundsModule.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramEditViews.h"
#include "program/Program_Menu_Module.h"
#include "program/layer_panels/ui/LRC_ASRPCon.h"
#include "program/layer_panels/ui/LRC_LFO2P.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "program/ui/ProgramCommonPanels.h"
#include "program/ui/VinfoP.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

using OrganPageRouting::Panel;
using OrganPageRouting::Table;

namespace {

// The header's place on the window: its children are laid out in window
// coordinates.
constexpr QPoint HeaderAt(4, 2);

// Row numbers in the array that groups() returns; reordering its rows means changing these two as
// well, or ArrControls refreshes the wrong panel.
constexpr int PercussionGroup = 3;
constexpr int FunctionsGroup = 8;
// The bar ends at 1012 + 16 = 1028, the same right edge as the header, which starts at 4 and is
// 1024 wide.
constexpr int ScrollLeft = 1012;
constexpr int ScrollWidth = 16;


// The fixed data of one header button, read once by the button lambda in CreateControls. The texts
// are Latin-1 literals that the struct points to and does not own.
struct ButtonLayout {
    const char* name;
    const char* caption;
    QRect place; // in window coordinates
    int rc, gc, bc;
};

// Every button made here starts with the rest colour; only the page buttons change to the hover
// colour, because only they have the event filter installed.
constexpr QColor ButtonRest(221, 221, 221);
constexpr QColor ButtonHover(0xFF, 0xFF, 0xFF);
constexpr int ButtonLookCode = 87;

// The page buttons' left edges by index; all lie at top 28, 76 x 18.
constexpr std::array<int, 7> PageButtonLefts{443, 522, 599, 676, 753, 830, 907};
// Runs parallel to PageButtonLefts and shares its index with ButCT and
// OrganPageRouting::ButtonPages: index 2 is "Drawbars" at left edge 599. The index is not the page
// number; ButCT_Click looks the page up.
constexpr std::array<const char*, 7> PageButtonCaptions{"Tone Wheel", "Program FX", "Drawbars", "Perc Click",
                                                       "Pitch Amp", "ASR LFO", "Functions"};

// Slots in ButF, which ButF_Click switches on. They do not follow the buttons' order on screen,
// and SoundGeneratorButton is a slot in ButSG instead.
constexpr int FileButton = 1;
constexpr int EditButton = 0;
constexpr int WriteButton = 5;
constexpr int ParamsButton = 6;
constexpr int SoundGeneratorButton = 2;

// The program-common entries of the program FX panel drawn on the brushed
// picture of this window.
constexpr int BrushedFXEntries[] = {86, 87};
constexpr int BrushedBackStyle = 2;

// The envelopes' points run 0 (the base) to 249 in time, 0 to 100 in level.
constexpr int EnvelopeMaxX = 249;
constexpr int EnvelopeMaxY = 100;

// Looks up an array element by a signed index that may be out of range and gives the fallback
// instead of reading past either end.
template <typename Value, std::size_t N>
Value at(const std::array<Value, N>& values, int i, Value fallback)
{
    // The sign is tested before the cast, so an index of -1 never becomes a huge unsigned number;
    // with ButtonPages and fallback 0 it yields page 0.
    return i >= 0 && std::size_t(i) < N ? values[std::size_t(i)] : fallback;
}

// Redraws a value of any table on an organ panel.
void refreshOn(OrganPanel& panel, Table table, int id)
{
    if (table == Table::Organ)
        panel.Par_SetValueK(id);
    else if (table == Table::Common)
        panel.Par_SetValueC(id);
    else
        panel.Par_SetValueL(id);
}

// Finds the parameter entry for an id of one of the three tables, or null when the id lies outside
// the table, so callers have to test the result. The pointer leads into the shared vector itself:
// changes made through it are seen wherever the entry is used, and it must not be kept across a
// resize of that vector.
QvSVirPRGCont* entryOf(Table table, int id)
{
    using namespace New_ProgramModule;
    std::vector<QvSVirPRGCont>& entries = table == Table::Organ ? QVSDW6 : table == Table::Common ? QVSCOM : QVSLAY;
    return id >= 0 && std::size_t(id) < entries.size() ? &entries[std::size_t(id)] : nullptr;
}

} // namespace

// The window has a title bar with close and minimise buttons but no maximise button, since its
// size is bounded. The steps in the body depend on each other: the hooks call straight into the
// controls, and Event_Open measures the panels.
DW6Win::DW6Win() : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DW6Win"));
    setWindowTitle(QStringLiteral("DW6 Edit"));
    // Closing destroys the window, whereas the hide() in Event_Activate keeps it with its controls
    // and state.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only a provisional floor; Event_Open sets the real minimum once the panels' heights are
    // known.
    setMinimumSize(64, 64);
    // The layout's maximum height lay below the height it opens at; the
    // window opens at its largest and can be made smaller.
    setMaximumSize(OpenWidth, OpenHeight);
    resize(OpenWidth, OpenHeight);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(13, 23, 30));
    setPalette(palette);

    // A new window starts without the skip, so its first activation on an organ channel asks for
    // the program.
    DW6WinView::NoDump = false;
    CreateControls();
    bindOpenFlag(Declaration_Module::DW6Win_win, OpenWhile::Created);
    bindMenuBar(EditMenuCode::OrganEditor);
    installHooks();
    Event_Open();
}

DW6Win::~DW6Win() = default;

// Activating the window leads to Event_Activate, so showing it also fetches the program, and hides
// the window again if the current channel holds no organ program.
void DW6Win::showMe()
{
    DW6Win& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

// Makes every child once and wires its signals. Each child has this window or one of its panels as
// Qt parent and is deleted with it, so the members are plain pointers that own nothing.
void DW6Win::CreateControls()
{
    const auto button = [this](QWidget* parent, const ButtonLayout& layout) {
        auto* b = new Button_Class(parent);
        b->setObjectName(QString::fromLatin1(layout.name));
        b->TextColor = ButtonRest;
        b->FontSize = 10;
        b->Bold = false;
        b->Style = 0;
        b->RC = layout.rc;
        b->GC = layout.gc;
        b->BC = layout.bc;
        b->setCaption(QString::fromLatin1(layout.caption));
        // A click on a button leaves the keyboard focus where it was, so keys go on reaching the
        // window's keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        // Layout places are window coordinates, but a child of the header is placed relative to
        // the header. The button at 443, 28 therefore goes to 439, 26 inside MoonC1, while a child
        // of the window itself is not shifted.
        const QPoint origin = parent == this ? QPoint() : HeaderAt;
        b->setGeometry(layout.place.translated(-origin));
        connect(b, &Button_Class::OpenMe, b, [b] { Global_Module::Set_But_RGB(*b, ButtonLookCode); });
        return b;
    };
    const auto pageButton = [&](int index) {
        Button_Class* b = button(MoonC1, {"ButCT", PageButtonCaptions[std::size_t(index)],
                                          QRect(PageButtonLefts[std::size_t(index)], 28, 76, 18), 15, 30, 50});
        b->installEventFilter(this);
        connect(b, &Button_Class::Click, this, [this, index] { ButCT_Click(index); });
        ButCT[std::size_t(index)] = b;
    };
    const auto fileButton = [&](int index, const char* caption, QRect place, int rc, int gc, int bc) {
        Button_Class* b = button(MoonC1, {"ButF", caption, place, rc, gc, bc});
        connect(b, &Button_Class::Click, this, [this, index] { ButF_Click(index); });
        ButF[std::size_t(index)] = b;
    };

    // In the order the layout makes them, which is also the order they stack in.
    MoonC1 = new MoonPanelClass(this);
    MoonC1->setObjectName(QStringLiteral("MoonC1"));
    MoonC1->setGeometry(QRect(HeaderAt, QSize(1024, 56)));
    MoonC1->Caption = QStringLiteral("DW6");
    MoonC1->Textsize = 16;
    MoonC1->CapLeft = 26;
    MoonC1->CapTop = 21;
    MoonC1->Kolor = 0;
    MoonC1->PaintMore = false;

    LRC_ASRP = new LRC_ASRPCon(this);
    LRC_ASRP->GlassAmt = 0;
    LRC_ASRP->Event_Open();
    LRC_LFO2 = new LRC_LFO2P(this);
    LRC_LFO2->GlassAmt = 0;
    LRC_LFO2->Event_Open();
    LRC_LFO1 = new LRC_LFO1P(this);
    LRC_LFO1->GlassAmt = 0;
    LRC_LFO1->Event_Open();
    LRC_Fun = new FunWinKBCon(this);
    LRC_Fun->Event_Open();
    KBC_ToneWh = new KBC_ToneWhCon(this);
    KBC_ToneWh->Event_Open();
    // Indexes 5, 6 and 1 follow further down, which completes the seven page buttons. ButCT is
    // filled by index, so the order of making affects only the stacking.
    for (int index : {4, 3, 0, 2})
        pageButton(index);
    CMN_FX = ProgramCommonPanels::makeProgramFX(this, true);
    fileButton(FileButton, "File", QRect(29, 10, 48, 17), 35, 35, 35);
    fileButton(EditButton, "Edit", QRect(77, 10, 48, 17), 35, 35, 35);
    fileButton(WriteButton, "Write", QRect(125, 10, 48, 17), 35, 35, 35);
    ButSG[SoundGeneratorButton] = button(this, {"ButSG", "DW6 Sound Generator", QRect(561, -54, 158, 17), 35, 35, 35});
    connect(ButSG[SoundGeneratorButton], &Button_Class::Click, this, [] { GEN_DW6::ShowMe(); });
    fileButton(ParamsButton, "Params", QRect(29, 30, 48, 17), 50, 10, 50);
    ButF[ParamsButton]->setToolTip(QStringLiteral("Program Virtual Parameters "));

    // The two envelopes sit 500 apart, at 269 and 769. The lambda copies i because it runs long
    // after the loop has ended.
    for (int i = 0; i < 2; ++i) {
        auto* g = new EnvASRClass(LRC_ASRP);
        g->setObjectName(QStringLiteral("EnvASR"));
        g->setGeometry(269 + 500 * i, 64, 205, 48);
        g->MinY = 0;
        g->MaxY = EnvelopeMaxY;
        g->MaxX = EnvelopeMaxX;
        g->AltCol = false;
        g->DragOn = false;
        connect(g, &EnvASRClass::ValueChangedX, this,
                [this, i](int point, int value) { EnvASR_ValueChangedX(i, point, value); });
        EnvASR[std::size_t(i)] = g;
    }
    const QColor globalColour(0x0D, 0xB7, 0xCA);
    GLASR = new PageLabel(QStringLiteral("GLB:"), globalColour, 11, false, LRC_ASRP);
    GLASR->setObjectName(QStringLiteral("GLASR"));
    GLASR->setGeometry(524, 40, 44, 15);
    // Stays hidden until ShowGlobals decides whether the global entries are in use.
    GLASR->setVisible(false);
    // The captions count from 1 while the envelopes count from 0, so ASRCap[2] and EnvASR[1]
    // belong to the same ASR. Their left edges come out at 22 and 522.
    for (int i = 1; i <= 2; ++i) {
        QWidget* cap = new PageLabel(QStringLiteral("ASR ") + QString::number(i), QColor(0xE5, 0xE5, 0xE5), 11, true,
                                     LRC_ASRP);
        cap->setObjectName(QStringLiteral("ASRCap"));
        cap->setGeometry(22 + 500 * (i - 1), 10, 44, 15);
        ASRCap[std::size_t(i)] = cap;
    }
    GLLFO = new PageLabel(QStringLiteral("GLOBAL"), globalColour, 11, false, LRC_LFO2);
    GLLFO->setObjectName(QStringLiteral("GLLFO"));
    GLLFO->setGeometry(10, 40, 55, 15);
    GLLFO->setVisible(false);

    KBC_ModWin = new KRC_DspCon(this);
    KBC_ModWin->Event_Open();
    KBC_EQ = new KBC_EQCon(this);
    KBC_EQ->Event_Open();
    KBC_DrawBar = new KBC_DrawBarCon(this);
    KBC_DrawBar->Event_Open();
    KBC_Misc = new KBC_MiscCon(this);
    KBC_Misc->Event_Open();

    LCD = new LCDClass(MoonC1);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->Cat_Type = 0;
    LCD->style = 0;
    LCD->setGeometry(QRect(196, 10, 222, 38).translated(-HeaderAt));
    // LCD_Click treats label 0 as the program name and reads Caption[0] for it, so the name label
    // has to be added first.
    LCD->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0xFF, 0xFF, 0xFF));
    LCD->Add_Label(3, 21, 104, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD->Add_Label(120, 21, 90, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    connect(LCD, &LCDClass::Click, this, &DW6Win::LCD_Click);

    TimCC = new QTimer(this);
    TimCC->setObjectName(QStringLiteral("TimCC"));
    // Starting a running timer begins its 10 ms anew, so a burst of incoming changes is drawn
    // once, 10 ms after the last start, instead of once for each message.
    TimCC->setInterval(10);
    TimCC->setSingleShot(true);
    connect(TimCC, &QTimer::timeout, this, &DW6Win::TimCC_Action);
    // The panels' held-back edits go out from the organ editor's one timed
    // send, which outlives the window so that the last edit is never lost.
    ParTimer = &DW6SlowSend::Shared().ParTimer;

    ScrollMe = new LscrollClass(this);
    ScrollMe->setObjectName(QStringLiteral("ScrollMe"));
    ScrollMe->Orient = 0;
    // Pages count from 0, and the bar's value is passed to ArrControls unchanged as the page
    // number.
    ScrollMe->Max = OrganPageRouting::Pages - 1;
    ScrollMe->LargeChange = 1;
    ScrollMe->setGeometry(ScrollLeft, OrganPageRouting::ColumnTop, ScrollWidth, 100);
    connect(ScrollMe, &LscrollClass::Changed, this, [this] { ArrControls(ScrollMe->Value); });

    KBC_Percus = new KBC_PercCon(this);
    KBC_Percus->Event_Open();
    pageButton(5);
    pageButton(6);
    KBC_Output = new KBC_OutputCon(this);
    KBC_Output->Event_Open();
    pageButton(1);
    ButARP = button(MoonC1, {"ButARP", "Arp", QRect(77, 30, 48, 17), 50, 10, 50});
    connect(ButARP, &Button_Class::Click, this, [] { ArpEdit::showMe(ParameterFamily::ProgramCommon); });
}

// Publishes this window's redraw functions under three slots, for the organ page, the MIDI
// followers and the window's other callers. The lambdas hold a bare this and use the panels
// without testing them, so this must run after CreateControls.
void DW6Win::installHooks()
{
    OrganPageView::Hooks page;
    page.Par_SetValueK = [this](int id) { Par_SetValueK(id); };
    page.Par_SetValueC = [this](int id) { Par_SetValueC(id); };
    page.Par_SetValueL = [this](int id) { Par_SetValueL(id); };
    // Goes straight to the percussion panel, past the routing that Par_SetValueK uses, so no other
    // panel is redrawn.
    page.Percus_SetValueK = [this](int id) { panelValue(Panel::Percussion, Table::Organ, id); };
    page.ShowGlobals = [this](const GlobalsLook& look) { ShowGlobals(look); };
    bindView(OrganPageView::Slot, std::move(page));

    MidiFollowers::OrganFollower follower;
    follower.Par_SetValueK = [this](int id) { Par_SetValueK(id); };
    follower.Percus_SetValue = [this](int id) { panelValue(Panel::Percussion, Table::Organ, id); };
    // Marking an id draws nothing by itself; the follower also has to call StartTimCC, whose
    // timeout redraws the marked ids.
    follower.SetPending = [this](int id) { dirty_.mark(id); };
    follower.StartTimCC = [this] { TimCC->start(); };
    bindView(MidiFollowers::DW6Win, std::move(follower));

    DW6WinView::Hooks shown;
    shown.Close = [this] { close(); };
    shown.SetCaptions = [this](const QStringList& captions) { LCD->SetCaptions(captions, 0, 0); };
    shown.DisplayCOM = [this](int channel) { DisplayCOM(channel); };
    shown.DisplayLayer = [this] { DisplayLayer(); };
    shown.DisplayKB = [this] { DisplayKB(); };
    bindView(DW6WinView::Slot, std::move(shown));
}

void DW6Win::Event_Open()
{
    // The opening widens the window to its full width, so it can be made
    // narrower but not wider.
    setMaximumWidth(OpenWidth);
    resize(OpenWidth, height());
    // Nor narrower, which would hide the page scroll bar and the panels'
    // right-hand part, nor lower than the tallest page shows whole beside a
    // scroll bar as tall: every control is then reached by the pages.
    int tallest = 0;
    // Looks at the panels of every page, not just the first, because one minimum height has to
    // serve them all.
    for (const std::vector<QWidget*>& group : groups()) {
        for (const QWidget* panel : group)
            tallest = std::max(tallest, panel->height());
    }
    // The part of the window's height that the scroll bar does not cover, measured at the opening
    // size. If that were 80 and the tallest panel 300, the minimum height would be 380.
    const int belowScrollBar = OpenHeight - OrganPageRouting::ScrollBarHeight(OpenHeight, MacModule::MACX);
    setMinimumSize(OpenWidth, tallest + belowScrollBar);
    ButSG[SoundGeneratorButton]->setVisible(false);
    ArrControls(0);
    ResizeMe();
}

// Catches each activation, not only the first showing, and brings the page up to date before the
// base class handles the event.
bool DW6Win::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

// Takes the page over for the current channel: checks that it still holds an organ program, makes
// this the current form and requests the program's data. Another window may have changed the
// channel since the last activation, so nothing is carried over from it.
void DW6Win::Event_Activate()
{
    using namespace Declaration_Module;
    if (MixerP_Win > 0)
        MixerPView::DISREC = true;
    for (int id : BrushedFXEntries) {
        if (QvSVirPRGCont* entry = entryOf(Table::Common, id))
            entry->BackStyle = BrushedBackStyle;
    }
    // The range tests come first, so a channel outside DW6_MODE counts as not being an organ
    // instead of being looked up.
    const bool organ = CUR_CHANNEL >= 0 && CUR_CHANNEL < int(DW6_MODE.size()) && DW6_MODE[std::size_t(CUR_CHANNEL)];
    if (!organ) {
        // Kept, open flag and all, for the next organ program.
        hide();
        return;
    }
    New_ProgramModule::Cur_Form = this;
    // Layer values shown and edited here go through CUR_LAYER, so the organ page works on layer 0
    // whatever layer was chosen elsewhere.
    CUR_LAYER = 0;
    // NoDump skips exactly one request: set before an activation, it is cleared by it, and the
    // next activation asks again.
    if (DW6WinView::NoDump)
        DW6WinView::NoDump = false;
    else
        DumpReq_Module::ASK_PROGRAM_COMM(0, CUR_CHANNEL);
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    App::FRM_FunctionSet(EditMenuCode::OrganEditor);
}

void DW6Win::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the window may close; if it refuses, the timer and the
    // panels must stay as they are because the window lives on.
    ViewWindow<QWidget>::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Drops redraws still waiting, which would only touch a window that is going away. Held-back
    // edits are not affected, as their timer belongs to DW6SlowSend.
    TimCC->stop();
    // The layer and program-common controls the panels borrowed send at
    // once again on the other pages.
    for (OrganPanel* panel : std::initializer_list<OrganPanel*>{KBC_ToneWh, KBC_EQ, KBC_DrawBar, KBC_Percus, KBC_Misc,
                                                                KBC_ModWin, KBC_Output, LRC_Fun})
        panel->Event_Close();
}

// Recolours a page button's caption as the mouse enters or leaves. The event is passed on in
// either case, so the button still gets to handle it.
bool DW6Win::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto* b = qobject_cast<Button_Class*>(watched)) {
            b->TextColor = event->type() == QEvent::Enter ? ButtonHover : ButtonRest;
            b->PicUP();
        }
    }
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void DW6Win::keyPressEvent(QKeyEvent* event)
{
    using namespace Declaration_Module;
    // The shared window keys have first call; only a key they do not take goes on to the base
    // class.
    if (!Win_Manage_Module::Win_Key_Down(this, CUR_CHANNEL, CUR_LAYER, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void DW6Win::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void DW6Win::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    ResizeMe();
}

void DW6Win::ResizeMe()
{
    // The bar's length follows the content height. The test lets the method run while there is no
    // scroll bar yet.
    if (ScrollMe)
        ScrollMe->resize(ScrollWidth, OrganPageRouting::ScrollBarHeight(content().height(), MacModule::MACX));
}

// Lists the panels by page: the row number is the page number, and panels in one row share a top
// edge. Event_Open takes the heights from here and ArrControls the positions, so a panel left out
// is neither measured nor moved with the page.
std::array<std::vector<QWidget*>, OrganPageRouting::Pages> DW6Win::groups() const
{
    return {{
        {KBC_ToneWh, KBC_EQ},
        {CMN_FX},
        {KBC_Output, KBC_DrawBar},
        {KBC_Percus},
        {KBC_Misc},
        {KBC_ModWin},
        {LRC_ASRP},
        {LRC_LFO1, LRC_LFO2},
        {LRC_Fun},
    }};
}

// Turns to a page by moving every group to the top that ScrolledRowTop gives for it; nothing is
// hidden or shown. Only the vertical place changes, so panels side by side in a group keep their
// left edges.
void DW6Win::ArrControls(int page)
{
    const auto column = groups();
    for (int g = 0; g < OrganPageRouting::Pages; ++g) {
        const int top = KB_BoundsModule::ScrolledRowTop(g, page);
        for (QWidget* panel : column[std::size_t(g)])
            panel->move(panel->x(), top);
        // The percussion panel placed in view shows every control afresh.
        if (g == PercussionGroup && top >= OrganPageRouting::ColumnTop)
            KBC_Percus->DisplayMe();
        // The functions panel shows the boxes of the table the Globals
        // switch names now.
        if (g == FunctionsGroup && top >= OrganPageRouting::ColumnTop) {
            LRC_Fun->Initialize();
            LRC_Fun->update();
        }
    }
}

void DW6Win::ButCT_Click(int index)
{
    // An index without an entry falls back to page 0.
    const int page = at(OrganPageRouting::ButtonPages, index, 0);
    ArrControls(page);
    // The panels have already been moved directly; this brings the scroll bar to the same page, so
    // that the next scroll starts from there.
    ScrollMe->SetPosition(page);
}

void DW6Win::ButF_Click(int index)
{
    using namespace Declaration_Module;
    // An index outside ButF, or a slot for which no button was made, ends here, so the code below
    // can use the button without a test.
    Button_Class* pressed = at(ButF, index, static_cast<Button_Class*>(nullptr));
    if (!pressed)
        return;
    // Menus open under the button's lower left corner.
    const QPoint under = pressed->mapToGlobal(QPoint(0, pressed->height()));
    switch (index) {
    case FileButton:
        Program_Menu_Module::PopProgComDw6File(CUR_CHANNEL, under.x(), under.y());
        break;
    case EditButton:
        Program_Menu_Module::PopProgComDw6Edit(CUR_CHANNEL, under.x(), under.y());
        break;
    case WriteButton:
        Win_Manage_Module::Write_Program();
        break;
    case ParamsButton:
        // A parameter window that is already open, perhaps for another program, is closed before
        // one is shown for the current channel's edited program.
        if (VinfoP_Win > 0) {
            if (VinfoP* info = VinfoP::existing())
                info->close();
        }
        VinfoP::instance().ShowMePrg(CUR_CHANNEL, Program_Banks_Module::EditedProgram(CUR_CHANNEL));
        break;
    default:
        break;
    }
}

void DW6Win::LCD_Click(int label)
{
    // Only the name renames; the category labels do nothing.
    if (label != 0)
        return;
    // The rename box gets the display's screen corner and width, so it opens right over the name.
    // This local hides the at() helper within the method.
    const QPoint at = LCD->mapToGlobal(QPoint(0, 0));
    RenWin::instance().ShowMe(QStringLiteral("ProgComEdit"), Declaration_Module::CUR_CHANNEL, LCD->Caption[0].trimmed(),
                              13, QColor(0x84, 0x8A, 0xDD), QColor(0xFF, 0xFF, 0xFF), at.x(), at.y(), LCD->width(), 25);
}

// Stores a point dragged in an envelope. The Globals switch is read at the moment of the edit, so
// the same point of the same envelope can belong to a different table after the switch is turned.
// A point without an entry is ignored.
void DW6Win::EnvASR_ValueChangedX(int index, int point, int value)
{
    using namespace Declaration_Module;
    const OrganPageRouting::EnvelopeEdit edit =
        OrganPageRouting::EnvelopeTarget(index, point, New_ProgramModule::CurrentGlobals());
    if (QvSVirPRGCont* entry = entryOf(edit.table, edit.id))
        entry->PutValue(CUR_CHANNEL, CUR_LAYER, value);
}

// Redraws the ids marked by the MIDI follower, along the same route as a direct Par_SetValueK.
void DW6Win::TimCC_Action()
{
    for (int id : dirty_.take())
        Par_SetValueK(id);
}

// Switches the second ASR, LFO 2 and the function titles between the layer's entries and the
// program-common ones. The first ASR's envelope and LFO 1 are not touched. The panels must host
// their new entries before the backdrops and repaints that follow.
void DW6Win::ShowGlobals(const GlobalsLook& look)
{
    // The second ASR and LFO 2 show and edit the entries the switch names
    // now: left on the layer's, a knob turned after the switch would edit a
    // value the keyboard no longer uses.
    if (look.global) {
        LRC_ASRP->InitializeC();
        LRC_LFO2->InitializeC();
    } else {
        LRC_ASRP->InitializeL();
        LRC_LFO2->InitializeL();
    }
    // The newly hosted entries take their backdrops from this page's
    // pictures, and the panels are drawn afresh.
    LRC_ASRP->AddGlass();
    LRC_ASRP->update();
    LRC_LFO2->update();
    // Only the second envelope has a global counterpart; its colour flag is set before it is
    // painted, so that the new look shows at once.
    EnvASR[1]->AltCol = look.envelopeGlobal;
    EnvASR[1]->PaintMe();
    EnvASR[1]->ParEnvel();
    GLASR->setVisible(look.globalAsrCaption);
    GLLFO->setVisible(look.globalLfoCaption);
    ASRCap[2]->setVisible(look.asr2Caption);
    // The titles are set before the panel is initialised and redrawn, so both steps already work
    // with the new ones.
    LRC_Fun->SetGlobalTitles(look.function2Title, look.function4Title, QColor::fromRgb(look.titleColor));
    LRC_Fun->Initialize();
    LRC_Fun->update();
}

// One pass each, without yielding: a reply arriving half way would find the
// page showing two programs at once. Qt merges the repaints.
void DW6Win::DisplayKB()
{
    for (int id : OrganPageRouting::DisplayKBIds)
        Par_SetValueK(id);
    // These ids go to the percussion panel directly, as in the Percus_SetValueK hook.
    for (int id : OrganPageRouting::DisplayKBPercussionIds)
        panelValue(Panel::Percussion, Table::Organ, id);
}

void DW6Win::DisplayLayer()
{
    for (int id : OrganPageRouting::DisplayLayerIds)
        Par_SetValueL(id);
    New_ProgramModule::PRGGLB_SET_K();
}

// The channel passed in is ignored; the page shows the current channel only.
void DW6Win::DisplayCOM(int /*channel*/)
{
    for (int id : OrganPageRouting::DisplayCOMIds)
        Par_SetValueC(id);
}

// These four hand the window itself to OrganPageRouting, which holds the rules on which panels
// show an id and reaches them through the methods below. A change of which panel shows a value
// therefore belongs there, not here.
void DW6Win::Par_SetValueK(int id) { OrganPageRouting::Par_SetValueK(*this, id); }
void DW6Win::Par_SetValueC(int id) { OrganPageRouting::Par_SetValueC(*this, id); }
void DW6Win::Par_SetValueL(int id) { OrganPageRouting::Par_SetValueL(*this, id); }
void DW6Win::Par_SetVisibleK(int id, bool show) { OrganPageRouting::Par_SetVisibleK(*this, id, show); }

// Gives -1 for an id without an entry.
int DW6Win::group(Table table, int id) const
{
    const QvSVirPRGCont* entry = entryOf(table, id);
    return entry ? entry->Group : -1;
}

// Reads a stored value of the current channel and layer. An invalid channel, layer or id gives 0,
// which a caller cannot tell from a stored 0.
int DW6Win::value(Table table, int id) const
{
    using namespace Declaration_Module;
    using namespace New_ProgramModule;
    if (!ValidChannel(CUR_CHANNEL) || id < 0)
        return 0;
    const auto channel = std::size_t(CUR_CHANNEL);
    switch (table) {
    case Table::Organ:
        return std::size_t(id) < PRG_DW6[channel].size() ? PRG_DW6[channel][std::size_t(id)] : 0;
    case Table::Common:
        return std::size_t(id) < PRG_COM[channel].size() ? PRG_COM[channel][std::size_t(id)] : 0;
    case Table::Layer:
        // The id is checked against layer 0's list but read from the current layer's, which relies
        // on all layers of a channel having lists of equal length.
        if (!ValidLayer(CUR_LAYER) || std::size_t(id) >= PRG_LAY[channel][0].size())
            return 0;
        return PRG_LAY[channel][std::size_t(CUR_LAYER)][std::size_t(id)];
    }
    return 0;
}

// Passes one value's redraw to one panel. Panels that show a single table ignore the table
// argument. Asr, Lfo2, Output and Functions take everything but Common as a layer id, so an organ
// id must not be sent to them.
void DW6Win::panelValue(Panel panel, Table table, int id)
{
    switch (panel) {
    case Panel::DrawBar:
        KBC_DrawBar->Par_SetValueK(id);
        break;
    case Panel::ProgramFX:
        ProgramCommonPanels::setValue(CMN_FX, id);
        break;
    case Panel::Asr:
        if (table == Table::Common)
            LRC_ASRP->Par_SetValueC(id);
        else
            LRC_ASRP->Par_SetValueL(id);
        break;
    case Panel::Lfo1:
        LRC_LFO1->Par_SetValueL(id);
        break;
    case Panel::Lfo2:
        if (table == Table::Common)
            LRC_LFO2->Par_SetValueC(id);
        else
            LRC_LFO2->Par_SetValueL(id);
        break;
    case Panel::ToneWheel:
        // The tone wheel and EQ panels are redrawn through refreshOn, which tells all three tables
        // apart.
        refreshOn(*KBC_ToneWh, table, id);
        break;
    case Panel::EQ:
        refreshOn(*KBC_EQ, table, id);
        break;
    case Panel::Percussion:
        KBC_Percus->Par_SetValueK(id);
        break;
    case Panel::Misc:
        // The layer pedals of the group are not shown here.
        if (table == Table::Organ)
            KBC_Misc->Par_SetValueK(id);
        break;
    case Panel::PitchAmp:
        KBC_ModWin->Par_SetValueLL(id);
        break;
    case Panel::Output:
        if (table == Table::Common)
            KBC_Output->Par_SetValueC(id);
        else
            KBC_Output->Par_SetValueLL(id);
        break;
    case Panel::Functions:
        if (table == Table::Common)
            LRC_Fun->Par_SetValueC(id);
        else
            LRC_Fun->Par_SetValueL(id);
        break;
    default:
        break;
    }
}

void DW6Win::drawBarVisible(int id, bool show)
{
    KBC_DrawBar->Par_SetVisibleK(id, show);
}

// The display counterpart of EnvASR_ValueChangedX: it moves a point to a given value and redraws
// the curve. An envelope number outside the array is ignored.
void DW6Win::envelopePoint(int envelope, int point, int value)
{
    EnvASRClass* g = at(EnvASR, envelope, static_cast<EnvASRClass*>(nullptr));
    if (!g)
        return;
    g->SetValueX(point, value);
    g->PaintMe();
    g->ParEnvel();
}
