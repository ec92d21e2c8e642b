// The layer window's behaviour: activation, showing a layer, one value's
// refresh, scrolling, renaming, the bar's buttons and the graphs' edits.
#include "program/ui/LAYR.h"

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "app/ui/RenWin.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/AlgClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/EnvASRClass.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/SMSlidVClass.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/LAYRPageView.h"
#include "program/LayerBoundsModule.h"
#include "program/Layer_Menu_Module.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramEditViews.h"
#include "program/ProgramViews.h"
#include "program/layer_panels/ui/FunWinCon.h"
#include "program/layer_panels/ui/LRC_ASRPCon.h"
#include "program/layer_panels/ui/LRC_DSPCon.h"
#include "program/layer_panels/ui/LRC_LFO2P.h"
#include "program/layer_panels/ui/LRC_QARNCon.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QEvent>

#include <algorithm>

using LayerPageRouting::Graph;
using LayerPageRouting::Panel;

namespace {

using namespace Declaration_Module;

// These two layer ids hold the ends of the key zone; KeyZone_Dragged writes them and ShowLayerZone
// reads them back.
constexpr int ZoneLow = 106;
constexpr int ZoneHigh = 107;

// The envelope ids: the first time of each envelope (amp, 2, 3), the first
// level, and the amp envelope's seventh level.
constexpr std::array<int, 3> FirstTime{28, 44, 60};
// Each envelope's times and levels are consecutive ids, the levels following the seven times: 28
// to 34 then 35 on for the amp, 44 to 50 then 51 on, 60 to 66 then 67 on.
constexpr std::array<int, 3> FirstLevel{35, 51, 67};
// The amp envelope counts six levels here because its seventh lies apart at id 144, so every loop
// over this count has to treat that point separately or leave it out.
constexpr std::array<int, 3> LevelCount{6, 7, 7};
constexpr int TimeCount = 7;
constexpr int AmpLastLevel = 144;
// Envelopes 2 and 3 hold levels -100..100 as graph values 0..200.
constexpr int LevelShift = 100;

const QColor HoverOff(0xDD, 0xDD, 0xDD);
// Sync's colour at rest while a layer is marked for sync.
const QColor SyncMarked(0x9F, 0xFF, 0xFF);

// The flag is read at each call, so a caller has to ask again after anything that may have changed
// SyncLayer; a colour fetched earlier is not updated.
QColor syncRest() { return Layer_Menu_Module::SyncLayer ? SyncMarked : HoverOff; }

// The row each section button brings to the top.
constexpr std::array<int, 8> SectionRows{0, 1, 2, 4, 6, 8, 9, 11};

// Gives a pointer into the shared table, not a copy, and null for an id outside it, so callers
// must test the result before using it.
QvSVirPRGCont* pageLayerEntry(int id)
{
    auto& table = New_ProgramModule::QVSLAY;
    return id >= 0 && id < int(table.size()) ? &table[std::size_t(id)] : nullptr;
}

QvSVirPRGCont* commonEntry(int id)
{
    auto& table = New_ProgramModule::QVSCOM;
    return id >= 0 && id < int(table.size()) ? &table[std::size_t(id)] : nullptr;
}

// Edits from this page go through the entry's PutValue with the current channel and layer as they
// stand at the moment of the call. An id without an entry is dropped silently.
void putLayer(int id, int value)
{
    if (QvSVirPRGCont* entry = pageLayerEntry(id))
        entry->PutValue(CUR_CHANNEL, CUR_LAYER, value);
}

// The current channel's and layer's value of a layer id, as the value store
// holds it.
int storedLayer(int id)
{
    // Accepts channels 0 to 15, layers 0 to 32 and ids 0 to 1000. Anything else reads as 0 instead
    // of indexing outside the store, and a caller cannot tell that 0 from a stored one.
    if (CUR_CHANNEL < 0 || CUR_CHANNEL >= 16 || CUR_LAYER < 0 || CUR_LAYER > 32 || id < 0 || id > 1000)
        return 0;
    return New_ProgramModule::PRG_LAY[std::size_t(CUR_CHANNEL)][std::size_t(CUR_LAYER)][std::size_t(id)];
}

int storedCommon(int id)
{
    if (CUR_CHANNEL < 0 || CUR_CHANNEL >= 16 || id < 0 || id > 500)
        return 0;
    return New_ProgramModule::PRG_COM[std::size_t(CUR_CHANNEL)][std::size_t(id)];
}

bool organMode(int channel)
{
    // A channel outside the table counts as not being in organ mode, so callers need no range
    // check of their own.
    return channel >= 0 && channel < int(DW6_MODE.size()) && DW6_MODE[std::size_t(channel)];
}

} // namespace

// Fills three view slots with closures, so code that knows only the slots can drive this window.
// The closures hold the bare window pointer and its child pointers are read at call time: they are
// valid only while the window lives, and the children must exist before a hook is called.
void LAYR::installHooks()
{
    LayerPageView::Hooks page;
    page.Par_SetValueL = [this](int id) { Par_SetValueL(id); };
    page.Par_SetValueC = [this](int id) { Par_SetValueC(id); };
    page.ShowGlobals = [this](const GlobalsLook& look, bool bindGlobal) { ShowGlobals(look, bindGlobal); };
    bindView(LayerPageView::Slot, std::move(page));

    LAYRPageView::Hooks shown;
    shown.Close = [this] { close(); };
    shown.SetCaptions = [this](const QStringList& captions) { LCD->SetCaptions(captions, 0, 0); };
    shown.DisplayLayer = [this] { DisplayLayer(); };
    shown.DisplayFunction = [this](int channel, int layer) { LRC_QARN->DisplayFunction(channel, layer); };
    shown.DisplayAlg = [this] { DisplayAlg(); };
    bindView(LAYRPageView::Slot, std::move(shown));

    LAYRView::EnvelopeHooks graphs;
    // The envelope number is clamped before the cast, so 5 reaches the graph of number 2 and a
    // negative number the amp envelope. The cast relies on the first three Graph values following
    // the order amp, 2, 3, as DisplayLayer does.
    const auto graphOf = [this](int g) { return graph(Graph(std::clamp(g, 0, 2))); };
    graphs.SetValueX = [graphOf](int g, int point, int time) { graphOf(g)->SetValueX(point, time); };
    graphs.SetValueY = [graphOf](int g, int point, int level) { graphOf(g)->SetValueY(point, level); };
    graphs.ParEnvel = [graphOf](int g) { graphOf(g)->ParEnvel(); };
    graphs.PaintMe = [graphOf](int g) { graphOf(g)->PaintMe(); };
    bindView(LAYRView::Envelopes, std::move(graphs));
}

bool LAYR::event(QEvent* event)
{
    // Activation is handled in passing: the event still goes to the base class, so Qt's own
    // treatment of it is kept.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

// Brings the window in step with the current channel each time it gains focus. The layer number is
// corrected before the title, the switch, the requests and the flags use it, so none of them can
// name a layer that the program lacks.
void LAYR::Event_Activate()
{
    // While ALG_Win is 1, activation leaves everything as it is: no layer correction, no request
    // and no change of the current form.
    if (ALG_Win == 1)
        return;
    // In organ mode the window hides before Cur_Form is set, so this activation does not make it
    // the current form.
    if (organMode(CUR_CHANNEL)) {
        hide();
        return;
    }
    New_ProgramModule::Cur_Form = this;
    // The window may have been left on a layer that the channel's program,
    // chosen since, does not have: it comes back on one the program has, and
    // asks the keyboard for that one.
    CUR_LAYER = Layer_Module::LayerOfProgram(CUR_CHANNEL, CUR_LAYER);
    // Layers count from 0 inside and from 1 in the title: layer 0 reads "Layer 1".
    setWindowTitle(QStringLiteral("Layer ") + QString::number(CUR_LAYER + 1));
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    // The range goes in before the value, so the layer number meets the limits of this program and
    // not those of the one shown before. A program of 4 layers gives 0 to 3; without a program the
    // old range stays.
    if (const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(CUR_CHANNEL))
        SwLayer->SetMinMax(0, program->ProgramLayerNo - 1);
    SwLayer->SetValue(CUR_LAYER);
    // With HoldRequest set the window still updates itself but sends no dump requests.
    if (!LAYRView::HoldRequest) {
        DumpReq_Module::ASK_PROGRAM_LAYER(0, CUR_CHANNEL, CUR_LAYER);
        DumpReq_Module::ASK_ALG(0, CUR_CHANNEL, CUR_LAYER);
    }
    // The solo and mute tables cover FlaggedLayers layers only. The check precedes both lookups,
    // and a layer beyond them shows both buttons off.
    const bool known = CUR_CHANNEL >= 0 && CUR_CHANNEL < 16 && CUR_LAYER >= 0 && CUR_LAYER < Layer_Module::FlaggedLayers;
    SoloL->SetValue(known && Layer_Module::SoloL_ON[std::size_t(CUR_CHANNEL)][std::size_t(CUR_LAYER)]);
    MuteL->SetValue(known && Layer_Module::MuteL_ON[std::size_t(CUR_CHANNEL)][std::size_t(CUR_LAYER)]);
    App::FRM_FunctionSet(EditMenuCode::LayerEditor);
    ButSync->TextColor = syncRest();
}

// Refreshes the whole page from the stored values of the current channel and layer. Parameters go
// through the routing one id at a time, while the three envelopes are also filled point by point
// from the store.
void LAYR::DisplayLayer()
{
    // One pass without yielding: a reply arriving half way would find the
    // page showing two layers at once. Qt merges the repaints.
    //
    // The envelope refreshes below move the graphs' points one by one; each
    // graph is rendered once, after its last point moved, rather than once
    // per point.
    graphsHeld_ = true;
    // Marks left from before are cleared, so the release draws just the graphs that this pass asks
    // for.
    graphsDue_ = {};
    // The destructor lowers the hold even if something below throws; otherwise the graphs would
    // stay frozen. After the normal release further down it finds the flag already lowered and
    // does nothing.
    struct Release {
        LAYR& page;
        ~Release() { page.releaseGraphs(); }
    } release{*this};
    New_ProgramModule::PRGGLB_SET_L();
    // Ids 1 and 80 are shown only when value 6 is 1, and are hidden again when a layer without it
    // follows.
    const bool stereo = storedLayer(6) == 1;
    Par_SetVisibleL(1, stereo);
    Par_SetVisibleL(80, stereo);
    for (int id = 0; id <= 76; ++id)
        Par_SetValueL(id);
    panelValueL(Panel::Output, LayerPageRouting::OutputLevel);
    for (int id : {79, 80, 83, 84, 85, 86, 87, 88, 89, 90, 96, 97, 98, 99, 100})
        Par_SetValueL(id);
    ShowLayerZone();
    for (int id : {112, 114, 116, 118, 120, 122})
        Par_SetValueL(id);
    for (int id = 124; id <= 144; ++id)
        Par_SetValueL(id);
    for (int id : {280, 281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 320, 323, 325, 326, 300, 301})
        Par_SetValueL(id);
    // Graph points count from 1 and ids from the envelope's first one: for envelope 2 (e = 1), i =
    // 2 sets point 3 from id 46. Env_ValueChangedX and Env_ValueChangedY make the same step
    // backwards, so the two sides must change together.
    for (int e = 0; e < 3; ++e) {
        EnvelopeEditorBase* g = graph(Graph(e));
        for (int i = 0; i < TimeCount; ++i)
            g->SetValueX(i + 1, storedLayer(FirstTime[std::size_t(e)] + i));
        // Amp levels are drawn as stored. The other two are lifted by 100 so that the graph gets
        // no negative level: a stored -100 becomes 0 and a stored 25 becomes 125.
        const int shift = e == 0 ? 0 : LevelShift;
        for (int i = 0; i < LevelCount[std::size_t(e)]; ++i)
            g->SetValueY(i + 1, storedLayer(FirstLevel[std::size_t(e)] + i) + shift);
        if (e == 0)
            g->SetValueY(7, storedLayer(AmpLastLevel));
    }
    // During the hold these calls only mark the graphs, which makes sure that the four are drawn
    // once even if no refresh above asked for it.
    for (Graph g : {Graph::AmpEnvelope, Graph::Envelope2, Graph::Envelope3, Graph::Asr1})
        redraw(g);
    // The hold ends here and not at the end of the method, so a redraw requested by one of the
    // remaining ids takes effect at once.
    releaseGraphs();
    Par_SetValueL(218);
    Par_SetValueL(76);
    for (int id = 210; id <= 228; ++id) {
        // Id 218 was refreshed ahead of this loop and is not repeated.
        if (id != 218)
            Par_SetValueL(id);
    }
}

void LAYR::DisplayAlg()
{
    AlgC->DisplayAlg();
}

// These three leave the choice of panel or graph for an id to LayerPageRouting, handing it this
// window as the target.
void LAYR::Par_SetValueL(int id) { LayerPageRouting::Par_SetValueL(*this, id); }
void LAYR::Par_SetValueC(int id) { LayerPageRouting::Par_SetValueC(*this, id); }
void LAYR::Par_SetVisibleL(int id, bool visible) { LayerPageRouting::Par_SetVisibleL(*this, id, visible); }

// Switches the second ASR, the second LFO and the function panel between the program's common
// values and the layer's own.
void LAYR::ShowGlobals(const GlobalsLook& look, bool bindGlobal)
{
    globals_ = bindGlobal;
    // The colour only reaches the screen with the redraw at the end of this method, or with the
    // release if the graphs are being held.
    EnvASR[1]->AltCol = look.envelopeGlobal;
    GLASR->setVisible(look.globalAsrCaption);
    GLLFO->setVisible(look.globalLfoCaption);
    // The switch only changes the hosted lists; the refreshes of the newly
    // hosted ids that follow it draw them.
    if (bindGlobal) {
        LRC_ASRP->InitializeC();
        LRC_LFO2->InitializeC();
        LRC_Fun->InitializeC();
    } else {
        LRC_ASRP->InitializeL();
        LRC_LFO2->InitializeL();
        LRC_Fun->InitializeL();
    }
    LRC_Fun->SetGlobalTitles(look.function2Title, look.function4Title, QColor::fromRgb(look.titleColor));
    redraw(Graph::Asr2);
}

// Scrolls by whole rows: the chosen row moves to the top of the panel area, later rows follow
// below it and earlier ones are parked out of the way. Positions come from the fixed row table,
// not from where the panels are now, so repeated calls cannot drift.
void LAYR::ArrControls(int row)
{
    row = std::clamp(row, 0, Rows - 1);
    const auto& rowTops = LayerBoundsModule::LC_Y;
    const int base = rowTops[std::size_t(row)];
    // The order here must match the row table and SectionRows. Panels that share a row share its
    // top and keep their own x.
    const std::array<std::vector<LayerPanelCanvas*>, Rows> panels{{
        {LRC_Key, LRC_Com},
        {LRC_Out, LRC_FX},
        {LRC_ENV1P},
        {LRC_ECNT},
        {LRC_ENV2P},
        {LRC_ENV3P},
        {LRC_ASRP},
        {LRC_LFO1, LRC_LFO2},
        {LRC_DSP},
        {LRC_ALGP},
        {LRC_QARN},
        {LRC_Fun},
    }};
    for (int r = 0; r < Rows; ++r) {
        // If the chosen row starts at 300 in the table, say, a row at 420 lands 120 below
        // PanelAreaTop, while a row at 180 would land 120 above it and is parked instead.
        const int top = rowTops[std::size_t(r)] - base + PanelAreaTop;
        for (LayerPanelCanvas* p : panels[std::size_t(r)])
            p->move(p->x(), top < PanelAreaTop ? ParkedTop : top);
    }
}

// Opens the rename window exactly over the display, at its size, with the present name filled in.
// A caption of five characters or fewer gives an empty name.
void LAYR::RenameMe()
{
    // The name begins at the display's sixth character.
    const QString name = LCD->Caption[0].mid(5).trimmed();
    const QPoint at = LCD->mapTo(this, QPoint(0, 0));
    RenWin::instance().ShowMe(QStringLiteral("LayerEdit"), CUR_LAYER, name, 14, QColor(0x84, 0x8A, 0xDD),
                              QColor(0xFF, 0xFF, 0xFF), x() + at.x(), y() + at.y(), LCD->width(), LCD->height());
}

// The high end is passed before the low one; swapping the two would turn the zone round.
void LAYR::ShowLayerZone() { KeyZone->SetValueLR(0, storedLayer(ZoneHigh), storedLayer(ZoneLow)); }

// Any id other than ZoneLow takes the right end of the row.
void LAYR::KeyZone_Dragged(int row, int id)
{
    // The layer's entry takes keys 0 to 120 and drops any other, so a drag
    // held past the top sends nothing more; the zone goes back to the ends
    // that are stored and sent.
    putLayer(id, id == ZoneLow ? KeyZone->ValueL[row] : KeyZone->ValueR[row]);
    ShowLayerZone();
}

void LAYR::ButCT_Click(int index)
{
    // Buttons and rows are numbered differently: button 3 leads to row 4, since row 3 has no
    // button of its own.
    const int row = SectionRows[std::size_t(std::clamp(index, 0, 7))];
    ArrControls(row);
    // The scroll bar is set to the same row, so that bar and panels agree.
    ScrollMe->SetPosition(row);
}

// Gives the point just under the button's left edge, in the coordinates of the window's own
// position, for a menu to drop down from.
QPoint LAYR::menuPlace(const QWidget* button) const
{
    const QPoint at = button->mapTo(this, QPoint(0, 0));
    return {x() + at.x(), y() + at.y() + button->height()};
}

void LAYR::ButL_Click(int index)
{
    using Menu = void (*)(int, int, int, int);
    // The order matches the first three bar buttons, whose index picks both the menu and the
    // button it opens under. Index 3 writes the program instead, and any other index is ignored.
    static constexpr std::array<Menu, 3> menus{Layer_Menu_Module::PopUpFile, Layer_Menu_Module::PopUpEdit,
                                               Layer_Menu_Module::PopUpMIDI};
    if (index == 3) {
        Win_Manage_Module::Write_Program();
    } else if (index >= 0 && index < 3) {
        const QPoint at = menuPlace(ButL[std::size_t(index)]);
        menus[std::size_t(index)](CUR_CHANNEL, CUR_LAYER, at.x(), at.y());
    }
}

void LAYR::ButSync_Click()
{
    const QPoint at = menuPlace(ButSync);
    Layer_Menu_Module::PopUpSync(at.x(), at.y());
    // The colour is fetched after the menu call, so it shows the sync mark as the menu left it.
    ButSync->TextColor = syncRest();
}

void LAYR::AlgC_ShowMenu(int x, int box)
{
    const QPoint at = AlgC->mapTo(this, QPoint(0, 0));
    // The menu follows the click across the diagram but opens at a fixed 20 pixels below its top.
    // The parameter x hides the window's x(), hence the explicit this.
    Alg_Fun_Module::PopMenuAlgFun(box, this->x() + at.x() + x, this->y() + at.y() + 20);
}

// The mute call takes the button's value plus one, so 0 arrives as 1 and 1 as 2; the solo call
// below takes the value unchanged.
void LAYR::MuteL_Click(int value) { Layer_Module::MuteLayer(CUR_CHANNEL, CUR_LAYER, value + 1); }

void LAYR::SoloL_Click(int value) { Layer_Module::SoloLayer(CUR_CHANNEL, CUR_LAYER, value); }

// Lights the caption while the pointer is over a button. Sync has a resting colour of its own,
// which must come back on leaving or the mark would be lost; the picture is rebuilt after the
// colour is set.
void LAYR::hover(Button_Class* button, bool inside)
{
    if (inside)
        button->TextColor = QColor(0xFF, 0xFF, 0xFF);
    else
        button->TextColor = button == ButSync ? syncRest() : HoverOff;
    button->PicUP();
}

void LAYR::Env_ValueChangedX(int envelope, int point, int time)
{
    // Points count from 1: point 3 of envelope 2 (number 1) is 3 + 44 - 1 = id 46.
    putLayer(point + FirstTime[std::size_t(std::clamp(envelope, 0, 2))] - 1, time);
}

void LAYR::Env_ValueChangedY(int envelope, int point, int level)
{
    if (envelope == 0) {
        // By the general rule point 7 would give 7 + 35 - 1 = 41, which is not an amp level, so it
        // is sent to id 144.
        putLayer(point == 7 ? AmpLastLevel : point + FirstLevel[0] - 1, level);
        return;
    }
    // The graph's 0 to 200 is brought back to -100 to 100 before storing: a level drawn at 125 is
    // stored as 25.
    putLayer(point + FirstLevel[std::size_t(std::clamp(envelope, 1, 2))] - 1, level - LevelShift);
}

// The first ASR always edits the layer, point 1 being id 88. The second follows the program's
// globals setting at the time of the edit: point 1 is common id 63 with globals on and layer id 93
// with them off.
void LAYR::EnvASR_ValueChangedX(int index, int point, int value)
{
    if (index == 0) {
        putLayer(point + 87, value);
    } else if (New_ProgramModule::CurrentGlobals()) {
        if (QvSVirPRGCont* entry = commonEntry(point + 62))
            entry->PutValue(CUR_CHANNEL, CUR_LAYER, value);
    } else {
        putLayer(point + 92, value);
    }
}

// Takes a snapshot when a group slider is grabbed: the stored value of every member and the
// thumb's position. EnvSlid_GroupChanged measures from both, so it has to run after this. The
// amp's seventh level is not a member of its group.
void LAYR::EnvSlid_SetGroups(int index, bool levels)
{
    const auto e = std::size_t(std::clamp(index, 0, 2));
    const int first = levels ? FirstLevel[e] : FirstTime[e];
    const int count = levels ? LevelCount[e] : TimeCount;
    std::vector<int>& held = levels ? levelsHeld_[e] : timesHeld_[e];
    held.clear();
    // The levels are held as stored, without the graph's shift; only differences are added to them
    // later, so the shift would cancel out.
    for (int i = 0; i < count; ++i)
        held.push_back(storedLayer(first + i));
    SMSlidVClass* slider = levels ? EnvSlidV[e] : EnvSlid[e];
    slider->HSMem = QList<int>(held.begin(), held.end());
    slider->HSMemX = slider->mValue;
}

void LAYR::EnvSlid_GroupChanged(int index, bool levels)
{
    // Each member moves by the thumb's travel since the press, within its own
    // entry's range: the slider's range is not the members' (times run to
    // 255 under a 0..103 slider).
    const auto e = std::size_t(std::clamp(index, 0, 2));
    const int first = levels ? FirstLevel[e] : FirstTime[e];
    const std::vector<int>& held = levels ? levelsHeld_[e] : timesHeld_[e];
    const SMSlidVClass* slider = levels ? EnvSlidV[e] : EnvSlid[e];
    const int travel = slider->mValue - slider->HSMemX;
    // Each step starts from the held values, not from the current ones, so a limit reached on the
    // way loses nothing. A time held at 250 with a maximum of 255 stops there at a travel of 10
    // and returns to 252 when the travel drops to 2. With nothing held, nothing moves.
    for (std::size_t i = 0; i < held.size(); ++i) {
        const QvSVirPRGCont* entry = pageLayerEntry(first + int(i));
        if (!entry)
            continue;
        putLayer(first + int(i), std::clamp(held[i] + travel, entry->Min, entry->Max));
    }
}

EnvelopeEditorBase* LAYR::graph(Graph g) const
{
    switch (g) {
    case Graph::AmpEnvelope:
        return EnvA;
    case Graph::Envelope2:
        return Env[0];
    case Graph::Envelope3:
        return Env[1];
    case Graph::Asr1:
        return EnvASR[0];
    case Graph::Asr2:
        return EnvASR[1];
    }
    // A value outside the enumeration falls back to the amp graph, because callers use the result
    // without testing it.
    return EnvA;
}

// Unlike graph(), this can return null, for Panel::None or an unknown value, and its callers test
// for it.
LayerPanelCanvas* LAYR::panel(Panel p) const
{
    switch (p) {
    case Panel::Bar:
        return LRC_BAR;
    case Panel::KeyMap:
        return LRC_Key;
    case Panel::Layer:
        return LRC_Com;
    case Panel::Output:
        return LRC_Out;
    case Panel::LayerFX:
        return LRC_FX;
    case Panel::AmpEnvelope:
        return LRC_ENV1P;
    case Panel::AmpEnvelopeControls:
        return LRC_ECNT;
    case Panel::Envelope2:
        return LRC_ENV2P;
    case Panel::Envelope3:
        return LRC_ENV3P;
    case Panel::Asr:
        return LRC_ASRP;
    case Panel::Lfo1:
        return LRC_LFO1;
    case Panel::Lfo2:
        return LRC_LFO2;
    case Panel::PitchAmp:
        return LRC_DSP;
    case Panel::Algorithm:
        return LRC_ALGP;
    case Panel::AlgorithmBlocks:
        return LRC_QARN;
    case Panel::Functions:
        return LRC_Fun;
    case Panel::None:
        break;
    }
    return nullptr;
}

int LAYR::groupL(int id) const
{
    // An id without an entry reports group 0.
    const QvSVirPRGCont* entry = pageLayerEntry(id);
    return entry ? entry->Group : 0;
}

int LAYR::groupC(int id) const
{
    const QvSVirPRGCont* entry = commonEntry(id);
    return entry ? entry->Group : 0;
}

int LAYR::valueL(int id) const { return storedLayer(id); }

int LAYR::valueC(int id) const { return storedCommon(id); }

// The pitch and amp panel and the algorithm blocks are refreshed through methods of their own; all
// other panels share the general one, and a missing panel is skipped.
void LAYR::panelValueL(Panel p, int id)
{
    switch (p) {
    case Panel::PitchAmp:
        LRC_DSP->Par_SetValueDSP(id);
        return;
    case Panel::AlgorithmBlocks:
        LRC_QARN->Par_SetValueALG(id);
        return;
    default:
        if (LayerPanelCanvas* target = panel(p))
            target->Par_SetValueL(id);
    }
}

void LAYR::panelValueC(Panel p, int id)
{
    if (LayerPanelCanvas* target = panel(p))
        target->Par_SetValueC(id);
}

void LAYR::panelVisibleL(Panel p, int id, bool visible)
{
    // The layer effects panel has its own visibility method, so it is picked out before the
    // general route.
    if (p == Panel::LayerFX)
        LRC_FX->Par_SetVisibleLFX(id, visible);
    else if (LayerPanelCanvas* target = panel(p))
        target->Par_SetVisibleL(id, visible);
}

void LAYR::graphX(Graph g, int point, int value) { graph(g)->SetValueX(point, value); }

void LAYR::graphY(Graph g, int point, int value) { graph(g)->SetValueY(point, value); }

void LAYR::releaseGraphs()
{
    if (!graphsHeld_)
        return;
    // The flag must fall before the loop: redraw() tests it and would otherwise only mark the
    // graphs again.
    graphsHeld_ = false;
    for (std::size_t g = 0; g < graphsDue_.size(); ++g)
        if (graphsDue_[g])
            redraw(Graph(g));
    graphsDue_ = {};
}

void LAYR::redraw(Graph g)
{
    // Several requests for one graph during a hold collapse into a single mark, and so into one
    // drawing.
    if (graphsHeld_) {
        graphsDue_[std::size_t(g)] = true;
        return;
    }
    EnvelopeEditorBase* target = graph(g);
    target->PaintMe();
    target->ParEnvel();
}

// The two group sliders go with the graph, so they cannot be used to edit an envelope that is not
// on view.
void LAYR::ampEnvelopeVisible(bool visible)
{
    EnvA->setVisible(visible);
    EnvSlid[0]->setVisible(visible);
    EnvSlidV[0]->setVisible(visible);
}

void LAYR::keyZone() { ShowLayerZone(); }

void LAYR::blockFunction(int block, int value)
{
    // AlgCnt may still be null, and only blocks 0 to 3 are accepted; otherwise the call does
    // nothing.
    if (!Alg_Fun_Module::AlgCnt || block < 0 || block > 3)
        return;
    AlgControl& diagram = *Alg_Fun_Module::AlgCnt;
    diagram.Caption[std::size_t(block)] = Alg_Fun_Module::ALGTSETCAPTION(block, value);
    diagram.SetAlg();
    // The repaint comes last so that it shows the diagram with its new caption.
    AlgC->Repaint();
}
