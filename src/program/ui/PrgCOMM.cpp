/*
 * Runs the editor window for a program's common parameters: a title panel of buttons, one of two
 * parameter panels beneath it, and a strip with a row per layer. Activating the window or calling
 * a hook starts a short timer that requests the program, and other modules push captions, values
 * and layer summaries in through hooks bound to shared view slots. A value update goes by
 * parameter id to its panel, then may show or hide related parameters. The channel is the shared
 * current one, read again at the time of use. The controls must exist before the hooks are
 * installed, because the hooks reach into them.
 */
#include "program/ui/PrgCOMM.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "controls/ui/NoteIndClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/Menu_Module.h"
#include "main/ui/WindowKeys.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Module.h"
#include "program/Layer_Menu_Module.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/PrgCOMMView.h"
#include "program/ProgramEditViews.h"
#include "program/Program_Menu_Module.h"
#include "model/NQ4ProgClass.h"
#include "performance/ui/CC_Knobs.h"
#include "program/ui/KeyZones.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/LayMix.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/ModEditCont.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "program/ui/ProgramCommonPanels.h"
#include "program/ui/WhatPlay.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {

// index is the button's slot in ButC and also the case that ButC_Click runs, so it must stay in
// step with the button constants. left and top are relative to the button's parent, which is the
// title panel for all but "Prog Wiz".
struct ButtonPlace {
    int index;
    int left, top, width, height;
    const char* caption;
    const char* help;
};

// The title panel's buttons in the order they are made; "Prog Wiz" lies on
// the window, above its top edge.
constexpr ButtonPlace ButtonPlaces[] = {
    {0, 35, 29, 53, 20, "File", ""},           {1, 88, 29, 53, 20, "Edit", ""},
    {2, 568, 10, 56, 20, "Prog FX", ""},       {3, 512, 10, 56, 20, "Common", ""},
    {4, 624, 10, 56, 20, "Controls", ""},      {5, 141, 29, 53, 20, "Write", ""},
    {6, 748, 10, 56, 20, "Add", "Add layer"},  {7, 680, 10, 56, 20, "K-Zones", ""},
    {10, 804, 10, 52, 20, "Remove", "Remove layer"}, {8, 804, 32, 84, 20, "Layer Mixer", ""},
    {11, 856, 10, 32, 20, "LM", "Layer Monitor"},    {12, 947, -51, 56, 18, "Prog Wiz", ""},
    {9, 568, 32, 56, 20, "Arp", ""},           {13, 748, 32, 56, 20, "Duplic.", "Duplicate layer"},
};

// The parameter panels sit under the title panel; put away, out of sight.
constexpr int PanelTop = 60;
constexpr int CommonWidth = 900;
constexpr int ProgramFXWidth = 820;
// A panel that is put away shrinks to this width and moves above the window's top edge, besides
// being hidden. ArrangeComm hands the panel's own height back unchanged, so only place and width
// need restoring.
constexpr int PutAwayLeft = -40;
constexpr int PutAwayWidth = 10;
constexpr int CommonPutAwayTop = -300;
constexpr int ProgramFXPutAwayTop = -200;

// These two ids index a channel's row in PRG_COM. Par_SetValueC passes their values to
// VisibilityAfter, which decides which other parameters are shown.
constexpr int MonophonicId = 102;
constexpr int PortamentoId = 104;

// The parent owns the button, as Qt deletes children with their parent. The caller still has to
// name it and connect its Click.
Button_Class* makeButton(QWidget* parent, const QString& caption, const QString& help, const QRect& place)
{
    auto* button = new Button_Class(parent);
    button->FontSize = 10;
    button->Bold = false;
    Global_Module::Set_But_RGB(*button, 3);
    button->setCaption(caption);
    button->setToolTip(help);
    button->setGeometry(place);
    return button;
}

} // namespace

// The order matters: the hooks and the note follower dereference LSUM, and ArrangeComm needs both
// parameter panels, the strip and the title panel, so CreateControls comes first. Since the window
// is deleted when it closes, pointers to it or its controls must not be kept past that.
PrgCOMM::PrgCOMM() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PrgCOMM"));
    setWindowTitle(QStringLiteral("Program Common"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(955, 600);
    setMinimumSize(935, 250);
    setMaximumSize(32000, 32000);

    CreateControls();
    bindOpenFlag(Declaration_Module::PrgCOMM_Win);
    bindMenuBar(EditMenuCode::ProgramCommon);
    installHooks();
    // The timers choose the channel; the strip's indicator only draws.
    bindView(MidiFollowers::ProgramCommonNotes, LSUM->NoteInd->Follower());
    ArrangeComm(1);
}

PrgCOMM::~PrgCOMM() = default;

void PrgCOMM::CreateControls()
{
    MoonC = new MoonPanelClass(this);
    MoonC->setObjectName(QStringLiteral("MoonC"));
    MoonC->setGeometry(12, 2, 923, 56);
    MoonC->Caption = QStringLiteral("PROGRAM COMMON");
    MoonC->Textsize = 12;
    MoonC->CapLeft = 26;
    MoonC->CapTop = 21;
    MoonC->Kolor = 0;
    MoonC->PaintMore = true;

    for (const ButtonPlace& b : ButtonPlaces) {
        QWidget* parent = b.index == ProgWizButton ? static_cast<QWidget*>(this) : MoonC;
        Button_Class* button = makeButton(parent, QString::fromLatin1(b.caption), QString::fromLatin1(b.help),
                                          QRect(b.left, b.top, b.width, b.height));
        button->setObjectName(QStringLiteral("ButC"));
        connect(button, &Button_Class::Click, this, [this, index = b.index] { ButC_Click(index); });
        // The slot comes from the entry's index, not from its position in the table. "Remove" is
        // the ninth entry but has index 10, so it lands in ButC[10] and its click runs case 10.
        ButC[std::size_t(b.index)] = button;
    }
    ButC[ProgWizButton]->setVisible(false);

    LSUM = new LayerSumCon(this);
    LSUM->move(-4, 159);

    CMN_FX = ProgramCommonPanels::makeProgramFX(this, false);
    CMN_FX->setGeometry(-12, -133, 20, 100);
    // Both parameter panels start hidden in a placeholder position; ArrangeComm gives the chosen
    // one its real place and width.
    CMN_FX->setVisible(false);
    CMN_Com = ProgramCommonPanels::makeCommon(this);
    CMN_Com->setGeometry(20, -133, 20, 100);
    CMN_Com->setVisible(false);

    ButMod = makeButton(MoonC, QStringLiteral("Edit Mod Sources"), QString(), QRect(624, 32, 112, 20));
    ButMod->setObjectName(QStringLiteral("ButMod"));
    ModEdit = new ModEditCont(this);
    connect(ButMod, &Button_Class::Click, this, &PrgCOMM::showModEdit);
    connect(ModEdit, &ModEditCont::OnShow, this, &PrgCOMM::ModEdit_OnShow);
    connect(ModEdit, &ModEditCont::OnHide, this, &PrgCOMM::ModEdit_OnHide);

    LCD = new LCDClass(MoonC);
    LCD->setObjectName(QStringLiteral("LCD"));
    LCD->setGeometry(222, 11, 270, 38);
    LCD->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0xFF, 0xFF, 0xFF));
    LCD->Add_Label(3, 21, 87, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD->Add_Label(93, 21, 107, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD->Add_Label(206, 21, 81, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));

    Dreq = new QTimer(this);
    Dreq->setObjectName(QStringLiteral("Dreq"));
    // Starting a running QTimer restarts it, so several requests less than 50 ms apart end in a
    // single fetch. The fetch runs from the event loop, after the code that started the timer has
    // returned to it.
    Dreq->setSingleShot(true);
    Dreq->setInterval(50);
    connect(Dreq, &QTimer::timeout, this, &PrgCOMM::Dreq_Action);

    ButVPT = makeButton(MoonC, QStringLiteral("Params"), QStringLiteral("Virtual Parameter Table"),
                        QRect(512, 32, 56, 20));
    ButVPT->setObjectName(QStringLiteral("ButVPT"));
    connect(ButVPT, &Button_Class::Click, this, [] { Win_Manage_Module::Program_Info(); });
}

// Fills two sets of callbacks and binds them to their shared slots, so modules that know nothing
// of this window class can update it. The callbacks capture this and use the controls directly.
void PrgCOMM::installHooks()
{
    PrgCOMMView::Hooks page;
    page.StartDreq = [this] { Dreq->start(); };
    page.Close = [this] { close(); };
    page.SetCaptions = [this](const QStringList& captions, int catM, int catS) {
        LCD->SetCaptions(captions, catM, catS);
    };
    page.Set_BLayers = [this](int last) {
        LSUM->Set_BLayers(last);
        // The rows now stand for the layers of the current channel's
        // program: their LEDs show that channel's solo and mute.
        LSUM->ShowLayerFlags(Declaration_Module::CUR_CHANNEL);
    };
    page.DisplayProg = [this](int channel) { DisplayProg(channel); };
    page.SetLayerSummary = [this](int layer, const PrgCOMMView::LayerSummary& summary) {
        // Summaries for layers without a row are dropped, which keeps the index into LYR within
        // range.
        if (layer >= 0 && layer < LayerSumCon::Rows)
            LayerSumCon::ShowSummary(*LSUM->LYR[std::size_t(layer)], summary);
    };
    bindView(PrgCOMMView::Slot, std::move(page));

    // Gives the strip's row for a layer, or null outside 0 to Rows - 1, so the hooks below ignore
    // such layers. They capture this helper by value because they outlive this function.
    const auto row = [this](int layer) -> ButtonLayerClass* {
        return layer >= 0 && layer < LayerSumCon::Rows ? LSUM->LYR[std::size_t(layer)] : nullptr;
    };
    CommonPageView::Hooks strip;
    strip.Par_SetValueC = [this](int id) { Par_SetValueC(id); };
    strip.Set_KeyMap = [row](int layer, int which, int keyMap) {
        if (ButtonLayerClass* r = row(layer))
            r->Set_KeyMap(which, keyMap);
    };
    strip.Set_Gain = [row](int layer, const QString& gain) {
        if (ButtonLayerClass* r = row(layer))
            r->Set_Gain(gain);
    };
    strip.Set_KeyZone = [row](int layer, int low, int high) {
        if (ButtonLayerClass* r = row(layer))
            r->Set_KeyZone(low, high);
    };
    strip.Set_ASR = [row](int layer, const std::array<int, 6>& e) {
        if (ButtonLayerClass* r = row(layer))
            r->Set_ASR(e[0], e[1], e[2], e[3], e[4], e[5]);
    };
    strip.ShownKeyZones = [this] {
        QList<std::pair<int, int>> zones;
        // L_Count is the index of the last row in use, not a count: 2 gives the zones of rows 0, 1
        // and 2. The cap keeps the index inside LYR, and a negative L_Count gives an empty list.
        for (int layer = 0; layer <= std::min(LSUM->L_Count, LayerSumCon::Rows - 1); ++layer)
            zones.append({LSUM->LYR[std::size_t(layer)]->KeyL, LSUM->LYR[std::size_t(layer)]->KeyR});
        return zones;
    };
    strip.ShowLayerFlags = [this] { LSUM->ShowLayerFlags(Declaration_Module::CUR_CHANNEL); };
    bindView(CommonPageView::Slot, std::move(strip));
    // A page opened after a solo or a mute shows it.
    LSUM->ShowLayerFlags(Declaration_Module::CUR_CHANNEL);
}

void PrgCOMM::showMe()
{
    PrgCOMM& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

// Activation and deactivation are handled here first and then still passed on, so the base class
// sees every event.
bool PrgCOMM::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    if (event->type() == QEvent::WindowDeactivate)
        NQ4_MIDI_Module::Accept_Note = 0;
    return ViewWindow<QWidget>::event(event);
}

// Takes over the shared state when the window comes to the front: the key focus, the note display,
// the current form and the menu set. It also asks for the program again, unless told to skip that.
void PrgCOMM::Event_Activate()
{
    using namespace Declaration_Module;
    setFocus();
    // Received notes light this page's strip.
    NQ4_MIDI_Module::Accept_Note = 1;
    // Back at the mixer, the channels need not be asked for again.
    if (MixerP_Win > 0)
        MixerPView::DISREC = true;
    // For a channel in this mode the window hides itself and stops here. NoDump is then not used
    // up, no request goes out, and Cur_Form and the menus stay with the window that had them.
    if (CUR_CHANNEL >= 0 && CUR_CHANNEL < 16 && DW6_MODE[std::size_t(CUR_CHANNEL)]) {
        hide();
        return;
    }
    // NoDump works once: it suppresses the request for this activation and is cleared, so the next
    // activation fetches again.
    if (PrgCOMMView::NoDump)
        PrgCOMMView::NoDump = false;
    else
        Dreq->start();
    NRPN_Module::NRPN_1 = 0;
    // The sources may have changed elsewhere while the page was behind.
    if (ModEdit->isVisible())
        ModEdit->ParGrid->PaintMe();
    New_ProgramModule::Cur_Form = this;
    App::FRM_FunctionSet(EditMenuCode::ProgramCommon);
}

void PrgCOMM::Dreq_Action() { CommandModule::Fetch_Program_Common(); }

void PrgCOMM::closeEvent(QCloseEvent* event)
{
    NQ4_MIDI_Module::Accept_Note = 0;
    PrgCOMMView::CloseCompanions();
    ViewWindow<QWidget>::closeEvent(event);
}

// The shared window keys get the event first, with the current channel and layer; a key they do
// not take goes on to the base class.
void PrgCOMM::keyPressEvent(QKeyEvent* event)
{
    using namespace Declaration_Module;
    if (!Win_Manage_Module::Win_Key_Down(this, CUR_CHANNEL, CUR_LAYER, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void PrgCOMM::contextMenuEvent(QContextMenuEvent* event)
{
    // The macOS window offers no menu on its background.
    if (!MacModule::MACX)
        Menu_Module::PopNAMM(this, event->globalPos().x(), event->globalPos().y());
}

void PrgCOMM::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void PrgCOMM::showEvent(QShowEvent* event)
{
    ViewWindow<QWidget>::showEvent(event);
    if (opened_)
        return;
    // Set on the first showing only. Until then resizeEvent leaves the strip alone, and later
    // showings skip the fitting below.
    opened_ = true;
    // Only the macOS window fits the strip to itself when it opens.
    if (MacModule::MACX) {
        LSUM->ResizeMe(width(), content().height());
        if (!LSUM->ScrollMe->isHidden())
            LSUM->ScrollMe->Value = 0;
    }
}

void PrgCOMM::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // The pane does not follow the window by itself, so it is laid out again at the new size. This
    // comes before the opened_ check and does not depend on it.
    if (ModEdit->isVisible())
        showModEdit();
    // The size the window takes as it first shows is not a resize by the user.
    if (!opened_)
        return;
    LSUM->ResizeMe(width(), content().height());
    // The rows stay where they are.
    if (!LSUM->ScrollMe->isHidden()) {
        LSUM->ScrollMe->Value = 0;
        LSUM->ScrollMe->update();
    }
}

// Serves both the button and resizeEvent, so it has to stand being called while the pane is
// already open. ModEdit_OnShow copes with the repeat.
void PrgCOMM::showModEdit() { ModEdit->ShowMe(QStringLiteral("VirDesc"), 0, 0, width(), content().height(), 0); }

// Clears the page from under the pane. The hidden title panel doubles as the sign that this has
// been done: with the panel at x = 12, the first call saves 12 and moves it to -3000. A second
// call without the check would save -3000, and the panel would return out of sight.
void PrgCOMM::ModEdit_OnShow()
{
    // A resize while the pane is open shows it again; the title panel's
    // place is the one from before the first showing, not its put-away one.
    if (MoonC->isHidden())
        return;
    MoonC->setVisible(false);
    LSUM->setVisible(false);
    // The parameter panels come back through ArrangeComm, the title panel to
    // where it stood.
    moonLeft_ = MoonC->x();
    CMN_FX->move(-2000, CMN_FX->y());
    CMN_Com->move(-2000, CMN_Com->y());
    MoonC->move(-3000, MoonC->y());
}

// The title panel must be moved back before ArrangeComm runs, because ArrangeComm takes the
// parameter panel's left edge from it. ArrType still holds the panel that was shown, so the same
// one returns.
void PrgCOMM::ModEdit_OnHide()
{
    MoonC->setVisible(true);
    LSUM->setVisible(true);
    MoonC->move(moonLeft_, MoonC->y());
    ArrangeComm(ArrType);
}

// The button's bottom left corner in screen coordinates, where its menu opens.
QPoint PrgCOMM::under(const QWidget* button) { return button->mapToGlobal(QPoint(0, button->height())); }

void PrgCOMM::ButC_Click(int index)
{
    using namespace Declaration_Module;
    const QPoint at = under(ButC[std::size_t(index)]);
    switch (index) {
    case FileButton:
        Program_Menu_Module::PopProgComFile(CUR_CHANNEL, at.x(), at.y());
        break;
    case EditButton:
        Program_Menu_Module::PopProgComEdit(CUR_CHANNEL, at.x(), at.y());
        break;
    case ProgFXButton:
        ArrangeComm(2);
        break;
    case CommonButton:
        ArrangeComm(1);
        break;
    case ControlsButton:
        CC_Knobs::showMe();
        break;
    case WriteButton:
        Win_Manage_Module::Write_Program();
        break;
    case AddButton:
        // The page shows the program as the keyboard has it afterwards, also
        // when no layer could be added.
        Dreq->start();
        // ImportLayer does not read the layer argument, so 0 is only a filler. The new layer goes
        // in first, and the copy dialog then opens on the last one: if the count rises from 3 to
        // 4, that is layer index 3.
        Layer_Menu_Module::HandlerPopUpOne(CUR_CHANNEL, 0, Layer_Menu_Module::ImportLayer);
        break;
    case KZonesButton:
        KeyZones::showMe(QStringLiteral("L"));
        break;
    case LayerMixerButton:
        // ProgramLayerNo is a count and the window takes the last layer's index, so 4 layers pass
        // 3. Without an edited program nothing opens.
        if (const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(CUR_CHANNEL))
            LayMix::showMe(program->ProgramLayerNo - 1);
        break;
    case ArpButton:
        ArpEdit::showMe(ParameterFamily::ProgramCommon);
        break;
    case RemoveButton:
        PopRemLayers(at.x(), at.y());
        break;
    case MonitorButton:
        WhatPlay::showMe();
        break;
    case ProgWizButton:
        if (const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(CUR_CHANNEL))
            LRMAKE::instance().ShowSelf(program->ProgramLayerNo - 1);
        break;
    case DuplicateButton:
        PopDuplLayers(at.x(), at.y());
        break;
    default:
        break;
    }
}

// The channel argument is ignored; Par_SetValueC works with the current channel.
void PrgCOMM::DisplayProg(int /*channel*/)
{
    for (int id : PrgCOMMView::DisplayProgIds)
        Par_SetValueC(id);
}

// Finds the panel through the parameter's group and refreshes the value there. A group that
// belongs to neither panel ends the call before any visibility is worked out.
void PrgCOMM::Par_SetValueC(int id)
{
    using New_ProgramModule::QVSCOM;
    if (id < 0 || id >= int(QVSCOM.size()))
        return;
    const int group = QVSCOM[std::size_t(id)].Group;
    switch (PrgCOMMView::PanelFor(group)) {
    case PrgCOMMView::Panel::Common:
        ProgramCommonPanels::setValue(CMN_Com, id);
        break;
    case PrgCOMMView::Panel::ProgramFX:
        ProgramCommonPanels::setValue(CMN_FX, id);
        break;
    case PrgCOMMView::Panel::None:
        return;
    }
    const int channel = Declaration_Module::CUR_CHANNEL;
    // PRG_COM is indexed by channel below, so a channel outside 0 to 15 has to stop here. The
    // panel has been refreshed by then.
    if (channel < 0 || channel >= 16)
        return;
    const auto& values = New_ProgramModule::PRG_COM[std::size_t(channel)];
    // A change to one parameter can make others appear or vanish. Par_SetVisibleC does not call
    // back into this method, so the updates cannot loop.
    for (const auto& [other, visible] : PrgCOMMView::VisibilityAfter(group, values[MonophonicId], values[PortamentoId]))
        Par_SetVisibleC(other, visible);
}

void PrgCOMM::Par_SetVisibleC(int id, bool visible)
{
    using New_ProgramModule::QVSCOM;
    if (id < 0 || id >= int(QVSCOM.size()))
        return;
    // The flag is stored in the shared table for any valid id, even when the group is not one
    // whose visibility the common panel shows.
    QVSCOM[std::size_t(id)].Visible = visible;
    // The panel draws and hits only the entries that are visible.
    if (PrgCOMMView::CommonPanelShowsVisibility(QVSCOM[std::size_t(id)].Group))
        ProgramCommonPanels::setVisible(CMN_Com, id, visible);
}

// Mode 1 shows the common panel and mode 2 the effects panel; another value puts both away. Panels
// already hidden are left as they are. Calling it again with the current mode sets the panel's
// place anew, which is how ModEdit_OnHide brings it back from x = -2000.
void PrgCOMM::ArrangeComm(int mode)
{
    ArrType = mode;
    if (mode != 1 && !CMN_Com->isHidden()) {
        CMN_Com->setVisible(false);
        CMN_Com->setGeometry(PutAwayLeft, CommonPutAwayTop, PutAwayWidth, CMN_Com->height());
    }
    if (ArrType != 2 && !CMN_FX->isHidden()) {
        CMN_FX->setVisible(false);
        CMN_FX->setGeometry(PutAwayLeft, ProgramFXPutAwayTop, PutAwayWidth, CMN_FX->height());
    }
    if (ArrType == 1) {
        CMN_Com->setGeometry(MoonC->x(), PanelTop, CommonWidth, CMN_Com->height());
        CMN_Com->setVisible(true);
        LSUM->setVisible(true);
    }
    if (ArrType == 2) {
        CMN_FX->setGeometry(MoonC->x(), PanelTop, ProgramFXWidth, CMN_FX->height());
        CMN_FX->setVisible(true);
        LSUM->setVisible(true);
    }
}

// A name's position in the list is its layer index, which PopLayerList relies on to turn the
// chosen entry back into a layer. L_Count is again the last index, so the loop includes it.
QStringList PrgCOMM::layerNames() const
{
    QStringList names;
    for (int i = 0; i <= LSUM->L_Count && i < LayerSumCon::Rows; ++i)
        names << LSUM->LYR[std::size_t(i)]->CapName;
    return names;
}

// The choice runs HandlerPopUpOne on the current channel. A program with a single layer gets a
// message there instead of a removal.
void PrgCOMM::PopRemLayers(int x, int y)
{
    Layer_Menu_Module::PopLayerList(QStringLiteral("Remove "), layerNames(), Layer_Menu_Module::RemoveLayer, x, y);
}

// The chosen layer is first fetched from the keyboard, and the duplicate is made once it has
// arrived, so nothing has changed yet when this returns.
void PrgCOMM::PopDuplLayers(int x, int y)
{
    Layer_Menu_Module::PopLayerList(QStringLiteral("Duplicate "), layerNames(), Layer_Menu_Module::DuplicateLayer,
                                    x, y);
}
