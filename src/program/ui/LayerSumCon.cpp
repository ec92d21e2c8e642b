#include "program/ui/LayerSumCon.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/NoteIndClass.h"
#include "device/ui/CommandModule.h"
#include "program/LayerStripTexts.h"
#include "program/Layer_Menu_Module.h"
#include "program/Layer_Module.h"

#include <QPainter>

#include <algorithm>

namespace {

// Rows scrolled out of view wait above the strip.
constexpr int OutOfView = -1000;
// The bottom margin the scroll bar keeps on macOS, where the window's resize
// corner lies over it.
constexpr int MacResizeCorner = 16;

} // namespace

LayerSumCon::LayerSumCon(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LSUM"));
    resize(DesignWidth, DesignHeight);
    for (int i = 0; i < Rows; ++i) {
        auto* row = new ButtonLayerClass(this);
        row->setObjectName(QStringLiteral("LYR"));
        row->Index = i;
        row->RC = 10;
        row->GC = 10;
        row->BC = 28;
        row->DraG = false;
        row->MDown = false;
        row->MouseC = false;
        row->EnvColor_D = Qt::black;
        row->EnvColor_F = Qt::black;
        row->setGeometry(-23, 180, 13, 34);
        row->setVisible(false);
        connect(row, &ButtonLayerClass::Click, this, [this, i] { LYR_Click(i); });
        connect(row, &ButtonLayerClass::Pop, this, [this, i](int x, int y) { LYR_Pop(i, x, y); });
        connect(row, &ButtonLayerClass::PopMute, this, [this, i](int state) { LYR_PopMute(i, state); });
        connect(row, &ButtonLayerClass::PopSolo, this, [this, i](int state) { LYR_PopSolo(i, state); });
        LYR[std::size_t(i)] = row;
    }
    NoteInd = new NoteIndClass(this);
    NoteInd->setObjectName(QStringLiteral("NoteInd"));
    NoteInd->setGeometry(494, 36, 378, 5);
    ScrollMe = new LscrollClass(this);
    ScrollMe->setObjectName(QStringLiteral("ScrollMe"));
    ScrollMe->setGeometry(939, 0, 16, DesignHeight);
    ScrollMe->Max = 100;
    ScrollMe->Orient = 0;
    ScrollMe->LargeChange = 10;
    connect(ScrollMe, &LscrollClass::Changed, this, &LayerSumCon::ScrollMe_Changed);
}

void LayerSumCon::Set_BLayers(int lastLayer)
{
    L_Count = lastLayer;
    LYR[0]->move(LYR[0]->x(), 0);
    LYR[0]->ShowMe();
    for (int i = 1; i < Rows; ++i) {
        ButtonLayerClass* row = LYR[std::size_t(i)];
        if (i <= lastLayer) {
            row->ShowMe();
            row->move(row->x(), LYR[std::size_t(i - 1)]->y() + RowPitch);
        } else {
            row->HideMe();
        }
    }
    ScrollON();
}

void LayerSumCon::ScrollON()
{
    // The last row's index, not the number of rows: the last row may hang
    // below the strip by up to one pitch before the bar is needed.
    const int need = RowPitch * L_Count;
    if (height() < need) {
        ScrollMe->Max = (need - height()) / RowPitch + 2;
        ScrollMe->setVisible(true);
    } else {
        ScrollMe->setVisible(false);
    }
}

void LayerSumCon::ResizeMe(int width, int height)
{
    const int top = y();
    resize(width, height - top);
    const int margin = MacModule::MACX ? MacResizeCorner : 0;
    ScrollMe->setGeometry(width - ScrollMe->width(), ScrollMe->y(), ScrollMe->width(),
                          (height - top) - ScrollMe->y() - margin);
    ScrollON();
}

void LayerSumCon::ScrollMe_Changed()
{
    // A position past the last row would leave no row to put at the top;
    // clamped, every row is always placed.
    const int v = std::clamp(ScrollMe->Value, 0, Rows - 1);
    for (int i = 0; i < v; ++i)
        LYR[std::size_t(i)]->move(LYR[std::size_t(i)]->x(), OutOfView);
    LYR[std::size_t(v)]->move(LYR[std::size_t(v)]->x(), 0);
    for (int i = v + 1; i < Rows; ++i)
        LYR[std::size_t(i)]->move(LYR[std::size_t(i)]->x(), LYR[std::size_t(i - 1)]->y() + RowPitch);
}

void LayerSumCon::ShowSummary(ButtonLayerClass& row, const PrgCOMMView::LayerSummary& summary)
{
    // Key map 1 first: a blank name shows its name.
    row.Set_KeyMap(0, summary.keyMap1);
    row.Set_NameCap(LayerStripTexts::LayerName(summary.name));
    row.Set_KeyMap(1, summary.keyMap2);
    row.Set_Gain(summary.gain);
    if (summary.fxMode)
        row.Layer_FX_Mode = *summary.fxMode;
    if (summary.alt)
        row.Layer_Alt = *summary.alt;
    row.Set_KeyZone(summary.lowKey, summary.highKey);
    const auto& e = summary.envelope;
    row.Set_ASR(e[0], e[1], e[2], e[3], e[4], e[5]);
}

void LayerSumCon::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void LayerSumCon::LYR_Click(int layer) { CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, layer, true); }

void LayerSumCon::LYR_Pop(int layer, int x, int y)
{
    const QPoint at = LYR[std::size_t(layer)]->mapToGlobal(QPoint(x, y));
    Layer_Menu_Module::PopOneLayer(layer, at.x(), at.y());
}

// The rows' LEDs follow the flags through the page's view, as they do after
// a solo or a mute from any other window.
void LayerSumCon::LYR_PopMute(int layer, int state)
{
    Layer_Module::MuteLayer(Declaration_Module::CUR_CHANNEL, layer, state + 1);
}

void LayerSumCon::LYR_PopSolo(int layer, int state)
{
    Layer_Module::SoloLayer(Declaration_Module::CUR_CHANNEL, layer, state);
}

void LayerSumCon::ShowLayerFlags(int channel)
{
    if (channel < 0 || channel >= int(Layer_Module::SoloL_ON.size()))
        return;
    const auto& solo = Layer_Module::SoloL_ON[std::size_t(channel)];
    const auto& mute = Layer_Module::MuteL_ON[std::size_t(channel)];
    for (int i = 0; i < Rows && i < Layer_Module::FlaggedLayers; ++i) {
        ButtonLayerClass& row = *LYR[std::size_t(i)];
        row.Set_Solo(solo[std::size_t(i)] ? 1 : 0);
        row.Set_Mute(mute[std::size_t(i)] ? 1 : 0);
    }
}
