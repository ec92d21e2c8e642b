/*
 * Shows a program's layers as strips, each with five knobs whose parameters are picked in the
 * labels above, plus lights, stereo switch and key maps. A label's change runs BindRow, which
 * records the choice and rebinds that knob on every strip through PrepareMix. A knob's change is
 * stored through QVSLAY first, then UpdateOther and showStored read the program back into the
 * strip. The strips are child widgets moved by placeStrips, while their skins and names are
 * painted, and both start from MostTop. The event filter notes the last used control as a code in
 * ActCnt, which activeControl turns back into a control for the arrow keys.
 */
#include "program/ui/LayMix.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC_SM.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Graphics_Module.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/ParameterLAY.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixBinding.h"
#include "program/LayMixFavorites.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/Layer_Module_Menus.h"
#include "program/ProgramChoosers.h"
#include "program/ProgramEditViews.h"
#include "program/ui/LFAVORG.h"
#include "program/ui/LayerRows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

using Declaration_Module::CUR_CHANNEL;

// A row here is a parameter slot, drawn as a column: row 0 has its knobs at x 231, one per layer,
// and its label at x 241.
constexpr int RowLefts[LayMix::Rows] = {231, 382, 533, 684, 835};
constexpr int LabelLefts[LayMix::Rows] = {241, 392, 544, 694, 846};
constexpr int FirstTop = 18;
constexpr int ParkedTop = -4000;
using LayerSummaryIds::KeyMap1;
using LayerSummaryIds::KeyMap2;
using LayerSummaryIds::Stereo;

// Looked up anew on each call, so the window follows a channel change; the result can be null and
// callers test it.
NQ4ProgClass* mixedProgram() { return Program_Banks_Module::EditedProgram(CUR_CHANNEL); }

int mixedLayerCount()
{
    const NQ4ProgClass* p = mixedProgram();
    return p ? p->ProgramLayerNo : 0;
}

} // namespace

LayMix::LayMix()
{
    setObjectName(QStringLiteral("LayMix"));
    setWindowTitle(QStringLiteral("Layer Mixer"));
    // Closing destroys the window, so the next showMe builds a new one; the parameter choices
    // outlast it in PARAMLAY.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not clear the background with this set, so paintEvent must fill the whole content
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1018, 64);
    resize(1018, 555);
    GEN_StrLayer_Module::LoadKLYRLabels();
    drawStripBackground();
    buildHeader();
    // Every strip exists before the open flag is set (on show), so a refresh
    // that arrives meanwhile skips the window instead of reaching a missing
    // control.
    for (int layer = 0; layer < Strips; ++layer)
        buildStrip(layer);
    // A 0 in the first entry counts as no choice made yet and loads the default rows; otherwise
    // the rows last chosen come back when the window is opened again.
    auto& rows = GEN_StrLayer_Module::PARAMLAY;
    if (rows[0] == 0)
        rows = LayMixBinding::DefaultRows;
    // The labels are already connected to BindRow, so putting a number into one also binds that
    // row's knobs on every strip. This needs the strips built above.
    for (int row = 0; row < Rows; ++row)
        LabP[std::size_t(row)]->PutValue(rows[std::size_t(row)]);
    showStoredLayers();
    ResizeMe();

    bindOpenFlag(Declaration_Module::LayMix_Win);
    bindMenuBar();
    // Lower than its header over one whole strip, the window scrolls; the
    // strips below scroll by the window's own scroll bar.
    bindScrolling(QSize(width(), FirstTop + Spacer_Q + 2));
    // The favourites menu's "Organize" opens the organiser on the list the
    // menu shows.
    GEN_StrLayer_Module::LayMixFav.organize = [] {
        if (const auto& list = GEN_StrLayer_Module::LayMixFav.LFav)
            LFAVORG::showMe(QStringLiteral("LF"), *list);
    };
    // The key-map hooks cover the strip's fixed controls; the three added below cover the knob
    // rows. Row and layer come from the caller, so they are checked before they index an array.
    LayerSummaryHooks hooks = KeyMapHooks({ParK1, ParK2, ParS, SoloL});
    hooks.SetRowValue = [this](int row, int layer, int value) {
        if (row >= 0 && row < Rows && layer >= 0 && layer < Strips)
            ParL[std::size_t(row)][std::size_t(layer)]->SetValue(value);
    };
    hooks.BindRow = [this](int row, int index) {
        if (row >= 0 && row < Rows)
            LabP[std::size_t(row)]->PutValue(index);
    };
    hooks.ShowLayers = [this](int lastLayer) { ShowMe(lastLayer); };
    bindView(LayerMixerView::Slot, std::move(hooks));
}

void LayMix::showMe(int lastLayer)
{
    // Must be read before instance(), which creates the window when there is none.
    const bool fresh = !existing();
    LayMix& window = instance();
    if (fresh) {
        window.show();
        window.activateWindow();
    }
    // For a window already open this is the only step: its strips follow the new layer count, but
    // it is not brought forward and no data is requested.
    window.ShowMe(lastLayer);
    if (fresh)
        window.ReceiveData();
}

// Draws the skin of one strip once; paintEvent then stamps the same pixmap for each visible layer.
// The M and S letters sit just above the lights: on the first strip their baseline is at 20 + 41 =
// 61 and the lights start at 18 + 46 = 64.
void LayMix::drawStripBackground()
{
    GX = QPixmap(996, 86);
    Graphics_Module::PunchGroupSkin(GX);
    QPainter g(&GX);
    g.setPen(QColor(0x1D, 0x27, 0x3F));
    for (int x : {231, 381, 532, 683, 834})
        g.drawLine(x, 8, x, 70);
    g.setPen(QColor(0xA8, 0xA8, 0xA8));
    QFont font = g.font();
    font.setPixelSize(10);
    g.setFont(font);
    g.drawText(15, 41, QStringLiteral("M"));
    g.drawText(35, 41, QStringLiteral("S"));
    g.drawText(168, 25, QStringLiteral("Stereo"));
}

void LayMix::buildHeader()
{
    const std::pair<int, const char*> buttons[] = {{0, "Receive"}, {2, "Write"}, {3, "Favorites"}};
    for (const auto& [index, caption] : buttons) {
        auto* b = new Button_Class(this);
        // Index 1 has no button here, so the later ones close the gap: indexes 0, 2 and 3 land at
        // x 5, 66 and 127.
        b->setGeometry(5 + 61 * (index == 0 ? 0 : index - 1), 2, 58, 18);
        b->FontSize = 10;
        b->TextColor = QColor(0xEE, 0xEE, 0xEE);
        b->RC = b->GC = b->BC = 35;
        b->setCaption(QString::fromLatin1(caption));
        ButC[std::size_t(index)] = b;
    }
    ButC[0]->setToolTip(QStringLiteral("Receive all layers data"));
    connect(ButC[0], &Button_Class::Click, this, &LayMix::ReceiveData);
    connect(ButC[2], &Button_Class::Click, this, [] { Win_Manage_Module::Write_Program(); });
    connect(ButC[3], &Button_Class::Click, this, &LayMix::favorites);

    for (int row = 0; row < Rows; ++row) {
        ParameterLAY* label = MakeLayerControl(this, QRect(LabelLefts[row], 1, 130, 19), ParameterLAY::ValueBox, 0, 0,
                                               500, 130, 2, 100, true);
        label->Domain = 99;
        LabP[std::size_t(row)] = label;
        connect(label, &ParameterLAY::ValueChanged, this, [this, row](int index) { BindRow(row, index); });
        connect(label, &ParameterLAY::ShowMenu, this, [this, row, label] {
            // The menu opens over the label's name, at its top.
            const QPoint at = content().mapToGlobal(QPoint(label->x() + label->width() - label->ValueLabWidth, label->y()));
            const int index = GEN_StrLayer_Module::PopLayParNo(CUR_CHANNEL, row, at.x(), at.y());
            // A negative number means no parameter was picked, and the row keeps its binding.
            if (index >= 0)
                BindRow(row, index);
        });
        codes_.insert(label, 400 + row);
        label->installEventFilter(this);
    }
    ScrollB = new QScrollBar(Qt::Vertical, this);
    ScrollB->setGeometry(1002, 1, 16, 100);
    ScrollB->setRange(0, 31);
    ScrollB->setSingleStep(1);
    ScrollB->setPageStep(20);
    ScrollB->setFocusPolicy(Qt::NoFocus);
    // The bar counts layers, not pixels: its value is the layer at the top. The widgets are moved,
    // and the repaint is needed as well because skins and names are painted, not widgets.
    connect(ScrollB, &QScrollBar::valueChanged, this, [this](int top) {
        MostTop = top;
        placeStrips();
        update();
    });
}

void LayMix::placeStrips()
{
    // Strips above the top one are parked out of sight, keeping their order.
    for (const StripPart& part : parts_) {
        // With MostTop 3, layer 3 goes to y 18 and layer 4 one Spacer_Q lower, while layers 0 to 2
        // are parked far above the window. Each part then adds its own offset within the strip.
        const int t = part.layer < MostTop ? ParkedTop + Spacer_Q * part.layer
                                           : FirstTop + Spacer_Q * (part.layer - MostTop);
        part.widget->move(part.widget->x(), t + part.dy);
    }
}

// Builds the strip where it stands with layer 0 at the top. The knobs get no parameter of their
// own here; binding the row gives them one later, so their handlers carry the row and look the
// parameter up when called.
void LayMix::buildStrip(int layer)
{
    const std::size_t i = std::size_t(layer);
    const int t = FirstTop + Spacer_Q * layer;
    for (int row = 0; row < Rows; ++row) {
        ParameterLAY* c =
            MakeLayerControl(this, QRect(RowLefts[row], t, 150, 78), ParameterLAY::Knob, 0, 0, 0, 100, 0, 100, true);
        c->Index = layer;
        ParL[std::size_t(row)][i] = c;
        // Row 2 of layer 7 gets 3007. The thousands keep the knobs clear of the codes 100 to 400
        // used for the fixed controls and the labels.
        codes_.insert(c, 1000 * (row + 1) + layer);
        c->installEventFilter(this);
        connect(c, &ParameterLAY::ValueChanged, this, [this, row, layer](int v) { rowValueChanged(row, layer, v); });
        connect(c, &ParameterLAY::ShowMenu, this, [this, row, layer] { rowValueBox(row, layer); });
        connect(c, &ParameterLAY::Pop_Cnt, this, [this, c] {
            const QPoint at = content().mapToGlobal(QPoint(0, 0));
            c->PopCnt(at.x(), at.y(), this);
        });
    }
    auto led = [this, t](int left, int type, const QString& tip) {
        auto* l = new LEDClass(this);
        l->setGeometry(left, t + 46, 14, 10);
        l->Typex = type;
        l->setToolTip(tip);
        return l;
    };
    SoloL[i] = led(31, 4, QStringLiteral("Solo Layer 1"));
    MuteL[i] = led(13, 5, QStringLiteral("Mute Layer 1"));
    // Only the layer is captured; the channel is read at the click, so the light acts on the
    // channel current then.
    connect(SoloL[i], &LEDClass::Click, this, [layer](int on) { Layer_Module::SoloLayer(CUR_CHANNEL, layer, on); });
    connect(MuteL[i], &LEDClass::Click, this,
            [layer](int on) { Layer_Module::MuteLayer(CUR_CHANNEL, layer, on ? 2 : 1); });

    ParS[i] = MakeLayerControl(this, QRect(142, t + 14, 81, 14), ParameterLAY::Led, Stereo, 0, 1, 120, 1, 0, true);
    ParK1[i] =
        MakeLayerControl(this, QRect(52, t + 30, 171, 19), ParameterLAY::ValueBox, KeyMap1, 0, 999, 170, 1, 0, false);
    ParK2[i] =
        MakeLayerControl(this, QRect(52, t + 54, 171, 19), ParameterLAY::ValueBox, KeyMap2, 0, 999, 170, 1, 0, false);
    // Stays hidden until the layer is known to be stereo.
    ParK2[i]->hide();
    // The offsets must equal those the controls were built with above, or the first scroll would
    // shift the parts within their strip.
    for (int row = 0; row < Rows; ++row)
        parts_.push_back({ParL[std::size_t(row)][i], layer, 0});
    parts_.push_back({SoloL[i], layer, 46});
    parts_.push_back({MuteL[i], layer, 46});
    parts_.push_back({ParS[i], layer, 14});
    parts_.push_back({ParK1[i], layer, 30});
    parts_.push_back({ParK2[i], layer, 54});
    const std::pair<ParameterLAY*, int> fixed[] = {{ParS[i], 300}, {ParK1[i], 100}, {ParK2[i], 200}};
    for (const auto& [c, code] : fixed) {
        c->Index = layer;
        codes_.insert(c, code + layer);
        c->installEventFilter(this);
        // Unlike the knobs, these three controls keep one parameter for good, so the number can be
        // captured when the strip is built.
        const int id = c->ParamType;
        connect(c, &ParameterLAY::ValueChanged, this, [this, id, layer](int v) { layerValueChanged(id, layer, v); });
        if (id != Stereo)
            connect(c, &ParameterLAY::ShowMenu, this, [this, c, layer] {
                // The chooser opens beside the box, level with the window's
                // first strip.
                const QPoint at = content().mapToGlobal(QPoint(c->x() + c->width(), 50));
                KeyMSel::ShowMe(layer, false, c->ParamType, c->mValue, at.x(), at.y());
            });
    }
}

void LayMix::ShowMe(int lastLayer)
{
    CCount = lastLayer;
    // Starts at 1, so the first strip's visibility is never changed here. With lastLayer 3, strips
    // 1 to 3 are shown and the later ones hidden.
    for (int layer = 1; layer < Strips; ++layer) {
        const std::size_t i = std::size_t(layer);
        const bool shown = layer <= lastLayer;
        // A row the layer's FX mode hides stays hidden.
        const NQ4ProgClass* p = mixedProgram();
        for (int row = 0; row < Rows; ++row) {
            ParameterLAY* c = ParL[std::size_t(row)][i];
            c->setVisible(shown && (!p || LayMixBinding::Bind(c->ParamType, p->LAY_X[i].DAT_L).shown));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{SoloL[i], MuteL[i], ParS[i], ParK1[i]})
            w->setVisible(shown);
        // The second key map follows the layer's stereo switch, so a mono
        // layer never shows a key map it does not use.
        ParK2[i]->setVisible(shown && ParS[i]->Value() != 0);
    }
}

// Records the choice and the look only; no knob changes until PrepareMix runs. A parameter without
// a look of its own keeps the one the row had.
void LayMix::SetParLayControl(int row, int index)
{
    GEN_StrLayer_Module::PARAMLAY[std::size_t(row)] = index;
    if (const auto look = LayMixBinding::LookOf(index)) {
        CTM[std::size_t(row)] = look->kind;
        HB[std::size_t(row)] = look->bevel;
        LW[std::size_t(row)] = look->width;
    }
}

// Expects SetParLayControl to have run for this row, as it reads the look stored there. A missing
// program or a number out of range leaves the knob as it was.
void LayMix::PrepareMix(int channel, int layer, int index, int row)
{
    NQ4ProgClass* p = Program_Banks_Module::EditedProgram(channel);
    if (!p || layer < 0 || layer >= Strips || row < 0 || row >= Rows || index < 0 ||
        index > GEN_StrLayer_Module::CatalogueLast)
        return;
    const std::size_t r = std::size_t(row);
    const auto& v = p->LAY_X[std::size_t(layer)].DAT_L;
    // When the control takes no binding, the steps below are skipped, so its visibility is not
    // touched either.
    if (!BindRowControl(*ParL[r][std::size_t(layer)], index, {CTM[r], HB[r], LW[r]}, LayMixBinding::Bind(index, v)))
        return;
    // Showing the FX mode in one row decides which of the layer's other rows have a meaning, so
    // those are adjusted along with it.
    if (index == LayMixBinding::LayerFxMode)
        UpdateOther(row, layer, index, v[std::size_t(index)]);
    ParL[r][std::size_t(layer)]->setVisible(layer < mixedLayerCount());
}

void LayMix::BindRow(int row, int index)
{
    SetParLayControl(row, index);
    // Strips past the last layer are bound too, so a layer added later already has the right
    // parameter when ShowMe reveals its strip.
    for (int layer = 0; layer < Strips; ++layer)
        PrepareMix(CUR_CHANNEL, layer, index, row);
    // This method also runs from the label's own ValueChanged, so the label is set with SetValue
    // and not with PutValue, which would start the binding again.
    LabP[std::size_t(row)]->SetValue(index);
}

// Brings the layer's other knobs in line after one parameter has changed. It reads the program and
// not the value passed in, so the edit must be stored before the call. Only timbre shift and FX
// mode have an effect on other rows.
void LayMix::UpdateOther(int row, int layer, int index, int /*value*/)
{
    NQ4ProgClass* p = mixedProgram();
    if (!p || layer < 0 || layer >= Strips)
        return;
    const auto& v = p->LAY_X[std::size_t(layer)].DAT_L;
    for (int k = 0; k < Rows; ++k) {
        if (k == row)
            continue;
        const int shown = GEN_StrLayer_Module::PARAMLAY[std::size_t(k)];
        ParameterLAY* d = ParL[std::size_t(k)][std::size_t(layer)];
        if (index == LayMixBinding::TimbreShift &&
            (shown == LayMixBinding::XPose || shown == LayMixBinding::PitchCoarse)) {
            const LayMixBinding::Bound b = LayMixBinding::Bind(shown, v);
            // The range these two parameters may take depends on the timbre shift, so it is set
            // before the value that has to fit in it.
            d->SetMinMax(b.range->first, b.range->second);
            d->SetValue(*b.value);
        } else if (index == LayMixBinding::LayerFxMode) {
            switch (LayMixBinding::FollowFxMode(shown, v[LayMixBinding::LayerFxMode])) {
            case LayMixBinding::Follow::Hide:
                d->hide();
                break;
            case LayMixBinding::Follow::ShowValue:
                // The value is refreshed before the knob appears, since it may have changed while
                // the knob was hidden.
                d->SetValue(v[std::size_t(shown)]);
                d->show();
                break;
            case LayMixBinding::Follow::Untouched:
                break;
            }
        }
    }
}

void LayMix::ApplyARR(const QByteArray& favorite)
{
    const QList<int> rows = GEN_StrLayer_Module::FavoriteRows(favorite);
    // Rows the favourite does not list keep their parameter: one with three entries changes rows 0
    // to 2 and leaves 3 and 4. PutValue is used so that each label also binds its knobs.
    for (int row = 0; row < std::min<int>(Rows, int(rows.size())); ++row)
        LabP[std::size_t(row)]->PutValue(rows[row]);
}

void LayMix::ReceiveData()
{
    // As the layers arrive the program's layer display refreshes the strips.
    M_REC_SM::instance().ShowMe(QStringLiteral("LMix"), RecKind::WholeProgram, CUR_CHANNEL);
}

// Keeps the bar at the right edge: a content area 1018 wide puts it at x 1002, where it was built.
void LayMix::ResizeMe() { ScrollB->setGeometry(content().width() - 16, 1, 16, content().height() - 2); }

void LayMix::showStoredLayers() { ShowStoredKeyMaps({ParK1, ParK2, ParS, SoloL}, mixedProgram()); }

void LayMix::rowValueChanged(int row, int layer, int value)
{
    // Read at the time of the edit, because the row may have been bound to another parameter since
    // the strip was built.
    const int id = ParL[std::size_t(row)][std::size_t(layer)]->ParamType;
    const NQ4ProgClass* p = mixedProgram();
    if (!p || !LayMixBinding::StoresEdit(id, p->GlobalsON)) {
        // The knob has already turned on screen, so a refused edit is undone by showing the stored
        // value again.
        showStored(row, layer);
        return;
    }
    New_ProgramModule::QVSLAY[std::size_t(id)].PutValue(CUR_CHANNEL, layer, value);
    // An algorithm change ends here, without the refresh of the strip that follows for other
    // parameters.
    if (id == LayMixBinding::AlgId)
        return;
    // Both calls read the program, so they must come after PutValue.
    UpdateOther(row, layer, id, value);
    showStored(row, layer);
}

void LayMix::rowValueBox(int row, int layer)
{
    ParameterLAY* c = ParL[std::size_t(row)][std::size_t(layer)];
    const int id = c->ParamType;
    // A parameter with just the values 0 and 1 needs no menu: a click turns 0 into 1 and anything
    // else into 0.
    if (c->Min == 0 && c->Max == 1) {
        New_ProgramModule::QVSLAY[std::size_t(id)].PutValue(CUR_CHANNEL, layer, c->Value() == 0 ? 1 : 0);
    } else {
        const QPoint at = content().mapToGlobal(QPoint(c->x() + c->width() - c->ValueLabWidth, c->y()));
        Showpopup(id, layer, at.x(), at.y(), c->mValue);
    }
    UpdateOther(row, layer, id, 0);
    showStored(row, layer);
}

void LayMix::Showpopup(int index, int layer, int x, int y, int value)
{
    // The choosers open for the strip's layer, not for the layer page's.
    if (index == LayMixBinding::InsertChain) {
        FXSelect::ShowMe(FXSelect::LayerInsert, CUR_CHANNEL, layer, value);
        return;
    }
    if (index == LayMixBinding::AlgId) {
        AlgBank::ShowMe(layer);
        return;
    }
    if (index < 0 || index > GEN_StrLayer_Module::CatalogueLast)
        return;
    // The second ASR's and LFO's menus are built for the layer page's layer,
    // as their texts follow the program's Globals switch there; a choice is
    // the strip's layer's own only while Globals is off.
    const bool global = LayMixBinding::GlobalRowParameter(index);
    // With strip layer 5 and page layer 2, a global parameter's menu is built for layer 2, yet
    // with Globals off the choice is stored in layer 5.
    const int menuLayer = global ? Declaration_Module::CUR_LAYER : layer;
    const int chosen = Layer_Module::PopMenuLayerPar(menuLayer, index, GEN_StrLayer_Module::LR_Min[std::size_t(index)],
                                                     GEN_StrLayer_Module::LR_Max[std::size_t(index)], x, y);
    // Fetched after the menu has closed, so the Globals switch is tested as it stands when the
    // choice is stored.
    const NQ4ProgClass* p = mixedProgram();
    if (chosen == Layer_Module::NothingChosen || !p || (global && p->GlobalsON))
        return;
    New_ProgramModule::QVSLAY[std::size_t(index)].PutValue(CUR_CHANNEL, layer, chosen);
}

void LayMix::showStored(int row, int layer)
{
    ShowStoredValue(*ParL[std::size_t(row)][std::size_t(layer)], mixedProgram(), layer);
}

void LayMix::layerValueChanged(int id, int layer, int value)
{
    New_ProgramModule::QVSLAY[std::size_t(id)].PutValue(CUR_CHANNEL, layer, value);
}

void LayMix::favorites()
{
    const QPoint at = ButC[3]->mapToGlobal(QPoint(0, ButC[3]->height()));
    const QByteArray chosen = GEN_StrLayer_Module::FavoritesButton(at.x(), at.y());
    // An empty answer means no favourite was picked, and the rows stay as they are.
    if (!chosen.isEmpty())
        ApplyARR(chosen);
}

// Runs each time the window becomes active, to take in layer counts, solos and mutes that changed
// while another window was in use.
void LayMix::activated()
{
    setFocus();
    // Lets the last layer become the top strip. Lowering the maximum also pulls the bar back:
    // scrolled to 9 with a program of four layers, it drops to 3, and its handler then moves the
    // strips and repaints.
    ScrollB->setMaximum(std::max(0, mixedLayerCount() - 1));
    const std::size_t c = std::size_t(CUR_CHANNEL);
    for (int layer = 0; layer < Strips; ++layer) {
        const std::size_t i = std::size_t(layer);
        SoloL[i]->SetValue(Layer_Module::SoloL_ON[c][i] ? 1 : 0);
        MuteL[i]->SetValue(Layer_Module::MuteL_ON[c][i] ? 1 : 0);
    }
}

bool LayMix::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        activated();
    // Tested before the base class, whose own event handling would use Tab to move the focus.
    if (isTab(event))
        return true;
    return ViewWindow<QWidget>::event(event);
}

bool LayMix::isTab(QEvent* event)
{
    // Tab moves neither the focus nor a value here, whichever control has
    // the focus; the key stays unhandled.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab)
        return false;
    event->ignore();
    return true;
}

// Tab reaches the focused control before the window, so it has to be stopped here as well as in
// event(). Other events pass on to the control after being noted.
bool LayMix::eventFilter(QObject* watched, QEvent* event)
{
    if (isTab(event))
        return true;
    // A negative result, for an object without a code or an event that does not mark a control,
    // leaves the last marked control in ActCnt.
    if (const int code = LayerRowMark(codes_.value(watched, -1), event->type()); code >= 0)
        ActCnt = code;
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

// Reverses the codes given out while building: 105 is Key Map 1 of layer 5, 402 the label of row
// 2. A code outside the ranges gives no control.
ParameterLAY* LayMix::activeControl() const
{
    const int code = ActCnt;
    const auto at = [](const std::array<ParameterLAY*, Strips>& controls, int i) { return controls[std::size_t(i)]; };
    if (code >= 100 && code < 100 + Strips)
        return at(ParK1, code - 100);
    if (code >= 200 && code < 200 + Strips)
        return at(ParK2, code - 200);
    if (code >= 300 && code < 300 + Strips)
        return at(ParS, code - 300);
    if (code >= 400 && code < 400 + Rows)
        return LabP[std::size_t(code - 400)];
    // 3007 splits into row 3007 / 1000 - 1 = 2 and layer 7. The remainder test rejects numbers
    // between the rows' ranges, which would index past the strips.
    if (code >= 1000 && code < 1000 * (Rows + 1) && code % 1000 < Strips)
        return at(ParL[std::size_t(code / 1000 - 1)], code % 1000);
    return nullptr;
}

void LayMix::keyPressEvent(QKeyEvent* event) { LayerRowKey(*this, activeControl(), event); }

void LayMix::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(QRect(QPoint(0, 0), content().size()), QColor(0x0D, 0x17, 0x1E));
    g.setPen(QColor(0x20, 0xBE, 0xDF));
    QFont font(QStringLiteral("arial"));
    font.setPixelSize(11);
    g.setFont(font);
    const NQ4ProgClass* p = mixedProgram();
    if (!p)
        return;
    // Starts at the same layer as placeStrips and two pixels below FirstTop, so each skin lies
    // behind its own strip. It stops at the lower edge or after the program's last layer.
    for (int layer = MostTop, y = 20; y <= content().height() && layer < std::min(p->ProgramLayerNo, int(Strips));
         ++layer, y += Spacer_Q) {
        g.drawPixmap(0, y, GX);
        // Layers are numbered from 1 on screen, so layer 0 reads L.1. The name is added after
        // arg() has run, so a percent sign in it is not taken for a place marker.
        g.drawText(24, y + 16, QStringLiteral("L.%1:       ").arg(layer + 1) +
                                   QString::fromLatin1(p->LAY_X[std::size_t(layer)].Layer_Name()));
    }
}

void LayMix::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    ResizeMe();
}

void LayMix::closeEvent(QCloseEvent* event)
{
    // The organiser stays open, out of sight, until "Organize" fills it anew.
    if (LFAVORG* organizer = LFAVORG::existing())
        organizer->hide();
    // A close the quit makes tells nothing of a failed write: the quit's own
    // writes try it again and say so.
    GEN_StrLayer_Module::CloseFavorites(!App::Exiting());
    // Accepting the close lets Qt destroy the window, so the favourites must be dealt with before
    // this point.
    event->accept();
}
