/*
 * Shows one chosen parameter for every layer of the current program as a column of controls, with
 * each layer's key maps, stereo, solo and mute on a second page. Choosing a parameter goes through
 * bindRows, which sets the look, binds each row in PrepareMix and names the page button. Edits go
 * to the layer entries in QVSLAY, after which the parameter row is usually shown again from the
 * store. The rows are built once for the largest program, and ShowMe hides those that the program
 * does not use.
 */
#include "program/ui/LRARR.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/ParameterLAY.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixBinding.h"
#include "program/Layer_Module.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/ProgramEditViews.h"
#include "program/ui/LayerRows.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

namespace {

using Declaration_Module::CUR_CHANNEL;

using LayerSummaryIds::KeyMap1;
using LayerSummaryIds::KeyMap2;
using LayerSummaryIds::Stereo;
constexpr int PageTop = 24;
constexpr int WindowWidth = 423;
constexpr int WindowHeight = 746;
// The pages' scroll bar fits beside the rows' right edge (x 416), so the
// rows keep their places and the window its width.
constexpr int RowsRight = 416;
const QColor Background(0x19, 0x1A, 0x1C);

// Can be null when the channel has no edited program, so users of the result test it. It is looked
// up afresh at each call and follows the current channel.
NQ4ProgClass* program() { return Program_Banks_Module::EditedProgram(CUR_CHANNEL); }

// A page's rows. A wheel turned over a row control steps that control only:
// were the page to scroll as well, the next notch would reach another
// layer's control under the pointer. Elsewhere the wheel scrolls the page.
class PageContent : public QWidget {
protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // An accepted event ends here; an ignored one travels up to the scroll area, which then
        // scrolls.
        if (qobject_cast<ParameterLAY*>(childAt(event->position().toPoint())))
            event->accept();
        else
            event->ignore();
    }
};

LEDClass* makeLight(QWidget* parent, int left, int top, int type, const QString& tip)
{
    auto* l = new LEDClass(parent);
    l->setGeometry(left, top, 14, 10);
    l->Typex = type;
    l->setToolTip(tip);
    return l;
}

} // namespace

LRARR::LRARR()
{
    setObjectName(QStringLiteral("LRARR"));
    setWindowTitle(QStringLiteral("Untitled"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(WindowWidth, WindowHeight);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    QPalette look = palette();
    look.setColor(QPalette::Window, Background);
    setPalette(look);
    setAutoFillBackground(true);

    // The pages come first because buildRow places its controls on their content widgets.
    buildPages();
    // Every row exists before the window counts as open (on show), so a
    // refresh that arrives meanwhile skips the window.
    for (int row = 0; row < Rows; ++row)
        buildRow(row);

    // The position in this list is also the page that the button opens. The second caption is only
    // a start: showParameterName replaces it with the name of the parameter on show.
    const std::pair<int, const char*> buttons[] = {{4, "Keymaps"}, {64, "Controls"}};
    for (int index = 0; index < 2; ++index) {
        auto* b = new Button_Class(this);
        b->setGeometry(buttons[index].first, 2, index == 0 ? 58 : 178, 18);
        b->FontSize = 10;
        b->TextColor = QColor(0xFF, 0xFF, 0xFF);
        b->RC = b->GC = b->BC = 35;
        b->setFocusPolicy(Qt::NoFocus);
        b->setCaption(QString::fromLatin1(buttons[index].second));
        connect(b, &Button_Class::Click, this, [this, index] { setPage(index); });
        ButC[std::size_t(index)] = b;
    }

    bindOpenFlag(Declaration_Module::LRARR_Win);
    bindView(LayerArrayView::Slot, KeyMapHooks({ParK1, ParK2, ParS, SoloL}));
    // Must stay last: putting the first parameter into the label runs bindRows, which uses every
    // row control and the second button.
    Event_Open();
}

void LRARR::buildPages()
{
    PageP = new QStackedWidget(this);
    PageP->setGeometry(0, PageTop, WindowWidth, WindowHeight - PageTop);
    // First row's top, the steps to the last row, that row's height and a margin of 4. The tops 56
    // and 35 and the heights 24 and 41 repeat those in buildRow and have to change with them.
    const int contentHeights[] = {56 + Spacer_K * (Rows - 1) + 24 + 4, 35 + Spacer_Q * (Rows - 1) + 41 + 4};
    for (int page = 0; page < 2; ++page) {
        auto* area = new QScrollArea(PageP);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The key-map rows run past the window's bottom edge, the value rows
        // do not: the bar is there exactly when the page needs it.
        area->setVerticalScrollBarPolicy(contentHeights[page] > PageP->height() ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
        // The bar gets the 423 - 416 = 7 pixels left beside the rows.
        area->verticalScrollBar()->setStyleSheet(
            QStringLiteral("QScrollBar:vertical { width: %1px; background: #191A1C; }"
                           "QScrollBar::handle:vertical { background: #5A5C60; min-height: 20px; }"
                           "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }")
                .arg(WindowWidth - RowsRight));
        auto* content = new PageContent;
        content->setFixedSize(RowsRight, contentHeights[page]);
        content->setAutoFillBackground(true);
        QPalette look = content->palette();
        look.setColor(QPalette::Window, Background);
        content->setPalette(look);
        // The scroll area takes ownership of the content, which is why it was created without a
        // parent.
        area->setWidget(content);
        area->viewport()->setAutoFillBackground(false);
        PageP->addWidget(area);
        Pages[std::size_t(page)] = area;
    }
    QWidget* controls = Pages[ControlsPage]->widget();
    LabP = MakeLayerControl(controls, QRect(8, 35, 150, 19), ParameterLAY::ValueBox, 0, 0, 500, 130, 2, 100, true);
    LabP->Domain = 99;
    // Each control gets a code that eventFilter records and activeControl turns back into the
    // control; the label has 400.
    codes_.insert(LabP, 400);
    LabP->installEventFilter(this);
    // Every change of the label's number, by wheel, keys or PutValue, rebinds all rows through
    // this connection.
    connect(LabP, &ParameterLAY::ValueChanged, this, &LRARR::bindRows);
    connect(LabP, &ParameterLAY::ShowMenu, this, &LRARR::LabP_ShowMenu);
    ST = new QLabel(QStringLiteral("0"), controls);
    ST->setGeometry(33, 66, 100, 20);
    ST->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ST->setStyleSheet(QStringLiteral("color: #FFFF00;"));
}

// Creates one layer's controls on both pages and wires them with the row number captured, so the
// handlers need no search for the sender. The row number is also the layer number.
void LRARR::buildRow(int row)
{
    const std::size_t i = std::size_t(row);
    QWidget* keyMaps = Pages[KeyMapPage]->widget();
    QWidget* controls = Pages[ControlsPage]->widget();
    const int q = 35 + Spacer_Q * row;
    const int k = 56 + Spacer_K * row;

    // The knob begins without a real parameter; PrepareMix gives it one, with its range and look,
    // when a parameter is chosen.
    ParameterLAY* v =
        MakeLayerControl(controls, QRect(170, q, 150, 41), ParameterLAY::Knob, 0, 0, 0, 100, 0, 100, true);
    v->Index = row;
    ParV[i] = v;
    // Codes run from 1000 for the value controls and from 100, 200 and 300 for the key maps and
    // the stereo light. The blocks stay apart only while there are no more than 100 rows.
    codes_.insert(v, 1000 + row);
    v->installEventFilter(this);
    connect(v, &ParameterLAY::ValueChanged, this, [this, row](int value) { ParV_ValueChanged(row, value); });
    connect(v, &ParameterLAY::ShowMenu, this, [this, row] { ParV_ShowMenu(row); });
    connect(v, &ParameterLAY::Pop_Cnt, this, [this, v] {
        const QPoint at = mapToGlobal(QPoint(0, 0));
        v->PopCnt(at.x(), at.y(), this);
    });

    ParK1[i] =
        MakeLayerControl(keyMaps, QRect(47, k, 171, 24), ParameterLAY::ValueBox, KeyMap1, 0, 999, 170, 1, 0, true);
    ParK2[i] =
        MakeLayerControl(keyMaps, QRect(245, k, 171, 24), ParameterLAY::ValueBox, KeyMap2, 0, 999, 170, 1, 0, true);
    // The second key map stays hidden until the layer is known to be stereo.
    ParK2[i]->hide();
    ParS[i] = MakeLayerControl(keyMaps, QRect(218, k, 24, 14), ParameterLAY::Led, Stereo, 0, 1, 120, 1, 0, true);
    ParS[i]->setFocusPolicy(Qt::NoFocus);
    const std::pair<ParameterLAY*, int> layerControls[] = {{ParK1[i], 100}, {ParK2[i], 200}, {ParS[i], 300}};
    for (const auto& [c, code] : layerControls) {
        c->Index = row;
        codes_.insert(c, code + row);
        c->installEventFilter(this);
        connect(c, &ParameterLAY::ValueChanged, this, [this, c, row](int value) { layerValueChanged(c, row, value); });
        // The stereo light has just two states and nothing to choose from a list, so it gets no
        // menu.
        if (c->ParamType != Stereo)
            connect(c, &ParameterLAY::ShowMenu, this, [this, c, row] {
                // The chooser opens beside the control's column at a fixed 50 pixels below the
                // window's top, however far the page is scrolled.
                const QPoint at = mapToGlobal(QPoint(c->x() + c->width(), 50));
                KeyMSel::ShowMe(row, false, c->ParamType, c->mValue, at.x(), at.y());
            });
    }

    SoloL[i] = makeLight(keyMaps, 26, k + 8, 4, QStringLiteral("Solo Layer"));
    MuteL[i] = makeLight(keyMaps, 8, k + 8, 5, QStringLiteral("Mute Layer"));
    connect(SoloL[i], &LEDClass::Click, this, [row](int on) { Layer_Module::SoloLayer(CUR_CHANNEL, row, on); });
    // The mute call takes the light's state plus one, so 0 arrives as 1 and 1 as 2, while solo
    // takes the state as it is.
    connect(MuteL[i], &LEDClass::Click, this, [row](int on) { Layer_Module::MuteLayer(CUR_CHANNEL, row, on + 1); });
}

void LRARR::Event_Open()
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    // A PARANO of 0 counts as nothing chosen yet and is replaced by the level parameter, so the
    // rows never start on parameter 0.
    if (PARANO == 0)
        PARANO = LayMixBinding::Level;
    LabP->PutValue(PARANO);
    showStoredKeyMaps();
}

void LRARR::showStoredKeyMaps() { ShowStoredKeyMaps({ParK1, ParK2, ParS, SoloL}, program()); }

// Takes in a value from outside. It is shown only if the row exists and is bound to that very
// parameter; otherwise it would appear under the wrong name.
void LRARR::ShowRowValue(int layer, int index, int value)
{
    if (layer >= 0 && layer < Rows && ParV[std::size_t(layer)]->ParamType == index)
        ParV[std::size_t(layer)]->SetValue(value);
}

int LRARR::page() const { return PageP->currentIndex(); }

void LRARR::setPage(int page) { PageP->setCurrentIndex(page); }

// Fits the rows to a program and opens the window on a parameter. lastLayer is an index, not a
// count: with 3, rows 0 to 3 are shown and the others hidden. Row 0 is not touched by this loop,
// as a program has at least that layer.
void LRARR::ShowMe(int lastLayer, int index)
{
    CCount = lastLayer;
    const NQ4ProgClass* p = program();
    for (int row = 1; row < Rows; ++row) {
        const std::size_t i = std::size_t(row);
        const bool shown = row <= CCount;
        for (QWidget* w : std::initializer_list<QWidget*>{ParV[i], SoloL[i], MuteL[i], ParS[i], ParK1[i]})
            w->setVisible(shown);
        // A mono layer never shows a second key map, as in the layer mixer.
        const bool stereo = p && p->LAY_X[i].DAT_L[Stereo] != 0;
        // Both conditions are needed, since a layer beyond the last one may still hold a stereo
        // flag. Without a program no second key map is shown in these rows.
        ParK2[i]->setVisible(shown && stereo);
    }
    const std::size_t c = std::size_t(CUR_CHANNEL);
    for (int row = 0; row < Rows; ++row) {
        const std::size_t i = std::size_t(row);
        // The flags are read for all rows, hidden ones included, so a row shown later already has
        // the right light.
        SoloL[i]->SetValue(Layer_Module::SoloL_ON[c][i] ? 1 : 0);
        MuteL[i]->SetValue(Layer_Module::MuteL_ON[c][i] ? 1 : 0);
    }
    SetParamet(index);
    // A number outside the label's range does not pass through bindRows, so the button is named
    // here as well.
    showParameterName(index);
    show();
    raise();
    activateWindow();
}

void LRARR::SetParLayControl(int index)
{
    // An index without a look of its own keeps the kind, bevel and width of the parameter before
    // it.
    if (const auto look = LayMixBinding::ArrayLookOf(index)) {
        CTM = look->kind;
        HB = look->bevel;
        LW = look->width;
    }
}

// Binds one row's control to a parameter, taking range and value from that layer's data. It needs
// CTM, HB and LW to be set already, and does nothing without a program or for a row out of range.
void LRARR::PrepareMix(int channel, int row, int index)
{
    const NQ4ProgClass* p = Program_Banks_Module::EditedProgram(channel);
    if (!p || row < 0 || row >= Rows)
        return;
    // Only catalogued numbers are looked up; any other gets an empty binding, and BindRowControl
    // decides whether the row changes at all.
    const bool catalogued = index >= 0 && index <= GEN_StrLayer_Module::CatalogueLast;
    const LayMixBinding::Bound b =
        catalogued ? LayMixBinding::BindArrayRow(index, p->LAY_X[std::size_t(row)].DAT_L) : LayMixBinding::Bound{};
    if (!BindRowControl(*ParV[std::size_t(row)], index, {CTM, HB, LW}, b))
        return;
    const NQ4ProgClass* shown = program();
    // The row is visible only if the current program has that layer: with 3 layers, rows 0 to 2.
    ParV[std::size_t(row)]->setVisible(shown && row < shown->ProgramLayerNo);
}

void LRARR::bindRows(int index)
{
    // The look is fetched first because each PrepareMix call below hands it to its row.
    SetParLayControl(index);
    for (int row = 0; row < Rows; ++row)
        PrepareMix(CUR_CHANNEL, row, index);
    // SetValue only updates the display. PutValue would report a change and lead back into this
    // method.
    LabP->SetValue(index);
    // The controls page's button names the parameter its rows show, however
    // it was chosen: by the window's opener, the label's menu, wheel or keys.
    showParameterName(index);
}

void LRARR::showParameterName(int index)
{
    // A number outside the catalogue clears the caption instead of reading past the end of the
    // labels.
    const bool named = index >= 0 && index <= GEN_StrLayer_Module::CatalogueLast;
    ButC[1]->setCaption(named ? GEN_StrLayer_Module::LR_Label[std::size_t(index)] : QString());
    ButC[1]->update();
}

void LRARR::SetParamet(int index)
{
    PARANO = index;
    // Putting the number into the label binds the rows; a number the label
    // cannot hold binds them with the look they have.
    if (index >= LabP->Min && index <= LabP->Max) {
        LabP->PutValue(index);
        return;
    }
    for (int row = 0; row < Rows; ++row)
        PrepareMix(CUR_CHANNEL, row, index);
}

// Opens the chooser that suits the parameter. Insert chains and algorithms have windows of their
// own, which take over the choice; the rest use a menu between the catalogue's limits, and its
// result is stored here.
void LRARR::Showpopup(int index, int row, int x, int y, int value)
{
    if (index < 0 || index > GEN_StrLayer_Module::CatalogueLast)
        return;
    const NQ4ProgClass* p = program();
    const int low = GEN_StrLayer_Module::LR_Min[std::size_t(index)];
    const int high = GEN_StrLayer_Module::LR_Max[std::size_t(index)];
    if (index == LayMixBinding::InsertChain) {
        FXSelect::ShowMe(FXSelect::LayerInsert, CUR_CHANNEL, row, value);
    } else if (index == LayMixBinding::AlgId) {
        AlgBank::ShowMe(row);
    } else if (LayMixBinding::GlobalRowParameter(index)) {
        // For a parameter that can be global the menu is asked about the current layer, not this
        // row, and the choice is stored in the row's layer only while the program's globals are
        // off.
        const int chosen =
            Layer_Module::PopMenuLayerPar(Declaration_Module::CUR_LAYER, index, low, high, x, y);
        if (chosen != Layer_Module::NothingChosen && p && !p->GlobalsON)
            New_ProgramModule::QVSLAY[std::size_t(index)].PutValue(CUR_CHANNEL, row, chosen);
    } else {
        const int chosen = Layer_Module::PopMenuLayerPar(row, index, low, high, x, y);
        // A menu closed without a choice must store nothing, so the marker is tested before the
        // value is used.
        if (chosen != Layer_Module::NothingChosen)
            New_ProgramModule::QVSLAY[std::size_t(index)].PutValue(CUR_CHANNEL, row, chosen);
    }
}

void LRARR::showStored(int row) { ShowStoredValue(*ParV[std::size_t(row)], program(), row); }

void LRARR::ParV_ValueChanged(int row, int value)
{
    ParameterLAY* c = ParV[std::size_t(row)];
    const int id = c->ParamType;
    const NQ4ProgClass* p = program();
    // Without a program, outside the catalogue or where StoresEdit refuses because of the globals,
    // the edit is not stored. The row is then shown from the store again, so the control drops
    // back to the value that really holds.
    if (p && id >= 0 && id <= GEN_StrLayer_Module::CatalogueLast && LayMixBinding::StoresEdit(id, p->GlobalsON))
        New_ProgramModule::QVSLAY[std::size_t(id)].PutValue(CUR_CHANNEL, row, value);
    // The algorithm is taken on by its own window; the row shows the choice.
    if (id == LayMixBinding::AlgId)
        c->SetValue(value);
    else
        showStored(row);
}

void LRARR::ParV_ShowMenu(int row)
{
    ParameterLAY* c = ParV[std::size_t(row)];
    const int id = c->ParamType;
    if (id < 0 || id > GEN_StrLayer_Module::CatalogueLast)
        return;
    // A parameter with only the values 0 and 1 needs no menu: the click flips it, 0 to 1 and
    // anything else to 0.
    if (c->Min == 0 && c->Max == 1) {
        New_ProgramModule::QVSLAY[std::size_t(id)].PutValue(CUR_CHANNEL, row, c->Value() == 0 ? 1 : 0);
    } else {
        // The menu opens at the left edge of the value part. In a control 150 wide with a value
        // part of 100, say, that is 50 from its left.
        const QPoint at = c->mapTo(this, QPoint(c->width() - c->ValueLabWidth, 0));
        const QPoint screen = mapToGlobal(at);
        Showpopup(id, row, screen.x(), screen.y(), c->mValue);
    }
    // Reads the row back after either way, so a cancelled menu leaves the stored value on show.
    showStored(row);
}

void LRARR::LabP_ShowMenu()
{
    const QPoint at = mapToGlobal(LabP->mapTo(this, QPoint(LabP->width() - LabP->ValueLabWidth, 0)));
    const int index = GEN_StrLayer_Module::PopLayParNo(CUR_CHANNEL, 0, at.x(), at.y());
    // A cancelled menu leaves the rows on their present parameter.
    if (index == GEN_StrLayer_Module::NothingChosen)
        return;
    bindRows(index);
    ST->setText(QString::number(index));
}

void LRARR::layerValueChanged(ParameterLAY* control, int row, int value)
{
    // The entry is picked by the control's own parameter, so one handler serves both key maps and
    // the stereo light.
    New_ProgramModule::QVSLAY[std::size_t(control->ParamType)].PutValue(CUR_CHANNEL, row, value);
}

bool LRARR::eventFilter(QObject* watched, QEvent* event)
{
    // Objects without a code are looked up as -1. A negative answer leaves the last active control
    // in place, and the event itself is passed on in every case: the filter only watches.
    if (const int code = LayerRowMark(codes_.value(watched, -1), event->type()); code >= 0)
        ActCnt = code;
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

// Turns the recorded code back into its control: 203 is the second key map of row 3 and 1005 the
// value control of row 5. Codes beyond the existing rows match no block and give null.
ParameterLAY* LRARR::activeControl() const
{
    const int code = ActCnt;
    if (code >= 100 && code < 100 + Rows)
        return ParK1[std::size_t(code - 100)];
    if (code >= 200 && code < 200 + Rows)
        return ParK2[std::size_t(code - 200)];
    if (code >= 300 && code < 300 + Rows)
        return ParS[std::size_t(code - 300)];
    if (code >= 1000 && code < 1000 + Rows)
        return ParV[std::size_t(code - 1000)];
    // The whole block from 400 to 499 leads to the label, although only 400 is given out.
    if (code >= 400 && code < 500)
        return LabP;
    return nullptr;
}

// The active control may be null when none has been marked yet, and is handed on as it is.
void LRARR::keyPressEvent(QKeyEvent* event) { LayerRowKey(*this, activeControl(), event); }
