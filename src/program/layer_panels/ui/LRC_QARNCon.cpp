/*
 * Lays out four blocks of layer entries side by side, based at ids 400, 500, 600 and 700, with
 * three knobs per block that appear when a source selector is set to a MIDI modulation control.
 * DisplayFunction refreshes the blocks for a layer and then the knobs; Par_SetValueALG refreshes a
 * single entry and its knob. Pointer presses try the hosted entries first and the knobs second,
 * and Cur_Cnt and Cur_CC tell the drag which of them to follow. The knobs exist only after
 * Initialize, so code that looks them up allows for null.
 */
#include "program/layer_panels/ui/LRC_QARNCon.h"

#include "algorithm/ALg_DSPModule.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/QvSCCont.h"
#include "program/LayerBoundsModule.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int Blocks = 4;
constexpr int BlockWidth = 250;
constexpr int KnobCount = 12;
// The slot of each block's three knobs, in knob order: "Source 1",
// "Source 2", "Depth Ctl".
constexpr std::array<int, 3> KnobSlots{4, 9, 6};
// The selectors in the order they are shown or hidden.
constexpr std::array<int, 3> SourceSlots{4, 6, 9};
// The parameter slots, in the order their visibility is set.
constexpr std::array<int, 9> ParameterSlots{0, 1, 2, 3, 5, 7, 8, 10, 13};
constexpr int OutputSlot = 13;
// The knobs hang this far below the top of each block's "Pad".
constexpr int PadId = 410;
constexpr int KnobsBelowPad = 96;

int blockBase(int block) { return 400 + 100 * block; }

std::vector<int> hostedIds()
{
    std::vector<int> ids;
    for (int block = 0; block < Blocks; ++block) {
        const int base = blockBase(block);
        // Slots 11 and 12 are left out: block 1 gives 500 to 510 and 513, twelve ids.
        for (int slot = 0; slot <= 10; ++slot)
            ids.push_back(base + slot);
        ids.push_back(base + OutputSlot);
    }
    return ids;
}

QvSVirPRGCont& layerEntry(int id) { return New_ProgramModule::QVSLAY[std::size_t(id)]; }

bool hasFunction(int block) { return !Alg_Fun_Module::DSPType[std::size_t(block)][0].isEmpty(); }

QRect place(const QvSCCont& knob) { return {knob.Left, knob.Top, knob.width, knob.Height}; }

} // namespace

// A block's heading: the caption of the main parameter of its function,
// centred, over the panel's background.
class LRC_QARNCon::MLab final : public QWidget {
public:
    MLab(int block, QWidget* parent) : QWidget(parent), block_(block)
    {
        setGeometry(10 + BlockWidth * block, 5, 100, 15);
        setFocusPolicy(Qt::NoFocus);
        // The panel under it takes the pointer.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The text is read at each paint, so DisplayFunction only has to call update on the label
        // to show a new function.
        const QString text = Alg_Fun_Module::DSPType[std::size_t(block_)][0];
        if (text.isEmpty())
            return;
        QPainter g(this);
        const QFont font = DrawingHelpers::PixelFont(12, true);
        g.setFont(font);
        g.setPen(QColor::fromRgb(0xD8D8D8));
        // A text 60 pixels wide starts at 20 in the 100 pixel label.
        const int x = (width() - QFontMetrics(font).horizontalAdvance(text)) / 2;
        g.drawText(QPoint(x, 12), text);
    }

private:
    int block_;
};

LRC_QARNCon::LRC_QARNCon(QWidget* parent) : LayerPanelCanvas({"LRC_QARN", "", 13, hostedIds()}, parent)
{
    for (int block = 0; block < Blocks; ++block)
        labels_[std::size_t(block)] = new MLab(block, this);
}

LRC_QARNCon::~LRC_QARNCon() = default;

void LRC_QARNCon::Event_Open()
{
    using namespace LayerBoundsModule;
    const auto r = std::size_t(member_.rect);
    setGeometry(LC_L[r], LC_T[r], LC_W[r], LC_H[r]);
    MakeBackGround();
    Initialize();
}

void LRC_QARNCon::MakeBackGround()
{
    Pic = Skin(width(), height());
    QPainter g(&Pic);
    // Each band boundary but the last is a dark line with a light one below.
    g.setPen(Qt::black);
    for (int y : {110, 202, 294})
        g.drawLine(0, y, 1004, y);
    g.setPen(QColor::fromRgb(0x575C63));
    for (int y : {111, 203, 295, 393})
        g.drawLine(0, y, 1004, y);
    g.setPen(Qt::black);
    for (int x : {251, 501, 751})
        g.drawLine(x, 2, x, 508);
}

void LRC_QARNCon::Initialize()
{
    MakeBackGround();
    SetList(member_.ids);
    // MakeBackGround only draws Pic and hands out no glass, so that is done here, once both the
    // picture and the hosted list are in place.
    AddGlass();
    const int top = layerEntry(PadId).Top + KnobsBelowPad;
    for (int k = 0; k < KnobCount; ++k) {
        auto knob = std::make_unique<QvSCCont>();
        knob->Constructor(0);
        // Knob 7 is the second knob of block 2, so it starts at 20 + 500 + 70 = 590.
        knob->InitBounds(20 + BlockWidth * (k / 3) + 70 * (k % 3), top, 70, 80, false, 2);
        knob->InitParams(0, 0);
        knob->InitApear(QvSCCont::Knob, 100, 1, false, true, 0);
        knob->Visible = false;
        CC_Cnt[std::size_t(k)] = std::move(knob);
    }
}

QvSCCont* LRC_QARNCon::Knob(int index) const
{
    return index >= 0 && index < KnobCount ? CC_Cnt[std::size_t(index)].get() : nullptr;
}

int LRC_QARNCon::KnobOf(int id)
{
    // Id 506 gives block 1 and slot 6, which is third in KnobSlots, so the result is 3 + 2 = 5.
    // Ids from 800 up fail the block test.
    const int block = id / 100 - 4;
    if (id < 400 || block >= Blocks)
        return -1;
    for (std::size_t m = 0; m < KnobSlots.size(); ++m)
        if (id - blockBase(block) == KnobSlots[m])
            return 3 * block + int(m);
    return -1;
}

int LRC_QARNCon::Find_CC(int x, int y)
{
    // Forgets the last pressed knob even when a new one is found; the caller stores the result
    // itself.
    Cur_CC = -1;
    for (int k = 0; k < KnobCount; ++k) {
        const QvSCCont* knob = Knob(k);
        // The edges are excluded: a knob at 20 with width 70 takes x from 21 to 89.
        if (knob && knob->Visible && knob->Left < x && x < knob->Left + knob->width && knob->Top < y
            && y < knob->Top + knob->Height)
            return k;
    }
    return -1;
}

bool LRC_QARNCon::Event_MouseDown(int x, int y, bool contextual)
{
    if (FindControl(x, y) >= 0)
        return LayerPanelCanvas::Event_MouseDown(x, y, contextual);
    // With Cur_Cnt cleared, the drag goes to the knob rather than to an entry pressed earlier.
    Cur_Cnt = -1;
    const int k = Find_CC(x, y);
    if (k < 0)
        return false;
    Cur_CC = k;
    QvSCCont& knob = *CC_Cnt[std::size_t(k)];
    return knob.EH_MouseDown(x - knob.Left, y - knob.Top, contextual);
}

void LRC_QARNCon::Event_MouseDrag(int x, int y)
{
    if (Cur_Cnt >= 0) {
        LayerPanelCanvas::Event_MouseDrag(x, y);
        return;
    }
    // Cur_CC is -1 after a press that hit nothing; Knob then returns null and the drag is ignored.
    if (QvSCCont* knob = Knob(Cur_CC)) {
        knob->EH_MouseDrag(x - knob->Left, y - knob->Top);
        CC_SetValue(Cur_CC);
    }
}

bool LRC_QARNCon::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    const int id = FindControl(x, y);
    if (id < 0)
        return false;
    // A selector that has a knob, such as 404, uses up the wheel without changing its value,
    // whether the knob is visible or not.
    if (KnobOf(id) >= 0)
        return true;
    return LayerPanelCanvas::Event_MouseWheel(x, y, deltaX, deltaY);
}

void LRC_QARNCon::paintEvent(QPaintEvent* event)
{
    LayerPanelCanvas::paintEvent(event);
    QPainter p(this);
    for (const auto& knob : CC_Cnt)
        if (knob && knob->Visible)
            p.drawImage(knob->Left, knob->Top, knob->ImageX());
}

void LRC_QARNCon::CC_SetValue(int index)
{
    const QvSCCont* knob = Knob(index);
    if (knob && knob->Visible)
        repaint(place(*knob));
}

void LRC_QARNCon::CC_SetVisible(int index, bool visible)
{
    QvSCCont* knob = Knob(index);
    if (!knob)
        return;
    // Visible changes before the repaint, since paintEvent reads it. Showing paints at once;
    // hiding only schedules an update, so several hides can be merged into one paint.
    knob->Visible = visible;
    if (visible)
        repaint(place(*knob));
    else
        update(place(*knob));
}

void LRC_QARNCon::Display_CC(int id, int source)
{
    const int index = KnobOf(id);
    QvSCCont* knob = Knob(index);
    if (!knob)
        return;
    if (!ALg_DSPModule::isMIDIModControl(source)) {
        CC_SetVisible(index, false);
        return;
    }
    // The knob gets its channel, source and caption before CC_SetVisible, which repaints at once.
    knob->CC_CH = Declaration_Module::CUR_CHANNEL;
    knob->CC_NO = source;
    const QString name = ALg_DSPModule::PEDModControl(source);
    if (knob->caption != name)
        knob->SetCaption(name);
    CC_SetVisible(index, true);
}

void LRC_QARNCon::Par_SetValueALG(int id)
{
    // The range test must come before layerEntry indexes the table. A hidden entry is skipped, so
    // it cannot bring its knob back.
    if (id < 0 || id >= int(New_ProgramModule::QVSLAY.size()) || !layerEntry(id).Visible)
        return;
    Par_SetValueL(id);
    // The value the picture just loaded from the layer's values.
    Display_CC(id, layerEntry(id).mValue);
}

namespace {

using SlotRoutine = void (*)(int block, int slot);

void setSlotsOf(int block, SlotRoutine routine)
{
    for (int slot = 0; slot <= 10; ++slot)
        routine(block, slot);
    routine(block, OutputSlot);
}

} // namespace

void LRC_QARNCon::DisplayFun0(int) { setSlotsOf(0, Alg_Fun_Module::Let_AlgModMinMax0); }
void LRC_QARNCon::DisplayFun1(int) { setSlotsOf(1, Alg_Fun_Module::Let_AlgModMinMax1); }
void LRC_QARNCon::DisplayFun2(int) { setSlotsOf(2, Alg_Fun_Module::Let_AlgModMinMax2); }
void LRC_QARNCon::DisplayFun3(int) { setSlotsOf(3, Alg_Fun_Module::Let_AlgModMinMax3); }

void LRC_QARNCon::DisplayFunction(int channel, int layer)
{
    for (MLab* label : labels_)
        label->update();
    DisplayFun0(layer);
    DisplayFun1(layer);
    DisplayFun2(layer);
    DisplayFun3(layer);
    // Blocks come before knobs: displayBlock stores the values and sets visibility, and the knobs
    // then follow the mValue of their selectors.
    for (int block = 0; block < Blocks; ++block)
        displayBlock(block, channel, layer);
    for (int k = 0; k < KnobCount; ++k) {
        const int block = k / 3;
        // A block without a function has no sources to follow: its selectors
        // are hidden without being redrawn and keep an earlier layer's
        // values, which would otherwise bring back a live knob.
        if (!hasFunction(block)) {
            CC_SetVisible(k, false);
            continue;
        }
        const int id = blockBase(block) + KnobSlots[std::size_t(k % 3)];
        Display_CC(id, layerEntry(id).mValue);
    }
}

void LRC_QARNCon::displayBlock(int block, int channel, int layer)
{
    // This is a reference, so the flags cleared below are cleared in the shared DSPCntOn too.
    auto& used = Alg_Fun_Module::DSPCntOn[std::size_t(block)];
    const int base = blockBase(block);
    const bool function = hasFunction(block);
    const bool known = ModToVP_module::HasRow(channel, layer);
    // Copies a slot's value from ModBox into the layer's stored values; for a channel and layer
    // without a row it leaves them as they are.
    const auto store = [&](int slot) {
        if (known)
            New_ProgramModule::PRG_LAY_SET(channel, layer, base + slot,
                                           ModToVP_module::ModBox(channel, block)[std::size_t(layer)][std::size_t(slot)]);
    };
    for (int slot = 0; slot <= 10; ++slot) {
        // Redrawn at the next picture even with the same value, as its range
        // may have changed.
        layerEntry(base + slot).nValue = -999;
        if (!function)
            used[std::size_t(slot)] = false;
        if (used[std::size_t(slot)])
            store(slot);
    }
    if (!function)
        used[OutputSlot] = false;
    // The selectors are shown whenever the block has a function, whatever their own used flag
    // says; that flag only decides whether their value is stored.
    for (int slot : SourceSlots)
        Par_SetVisibleL(base + slot, function);
    if (used[OutputSlot])
        store(OutputSlot);
    // Runs after the stores, so the value of a slot in use is already in place when its entry is
    // shown. Without a function the flags are false by now and these slots are hidden.
    for (int slot : ParameterSlots)
        Par_SetVisibleL(base + slot, used[std::size_t(slot)]);
}
