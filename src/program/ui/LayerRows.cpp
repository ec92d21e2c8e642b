/*
 * Shared working parts for windows that show a set of controls per layer: key handling, pointer
 * marking, and making, binding and refilling the controls. A control is made once and can then be
 * bound again and again; the ParamType that binding leaves on it is what ShowStoredValue later
 * uses to find the value in the layer's data. The functions keep no state of their own, and the
 * controls stay in the caller's arrays.
 */
#include "program/ui/LayerRows.h"

#include "controls/ui/LEDClass.h"
#include "controls/ui/ParameterLAY.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "main/ui/WindowKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

void LayerRowKey(QWidget& window, ParameterLAY* marked, QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (marked) {
            const QPoint at = window.mapToGlobal(QPoint(0, 0));
            marked->PopCnt(at.x(), at.y(), &window);
        }
        // The event stays unaccepted even when the pop-up was opened, so Qt may still offer it to
        // a parent widget.
        event->ignore();
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Up:
        if (marked)
            marked->Increment(event->key() == Qt::Key_Left || event->key() == Qt::Key_Down ? -1 : 1);
        event->accept();
        return;
    default:
        break;
    }
    auto close = [&window] { window.close(); };
    const bool handled = Win_Manage_Module::Win_Key_Down(close, 0, 0, Win_Manage_Module::KeyText(*event),
                                                         event->modifiers().testFlag(Qt::ControlModifier));
    event->setAccepted(handled);
}

int LayerRowMark(int code, int eventType)
{
    const bool second = code >= 200 && code < 300;
    // Codes 200 to 299 mark on Leave, other non-negative codes on Enter: 205 gives 205 on Leave
    // and -1 on Enter, while 105 does the reverse. A negative code gives -1 for either event.
    return code >= 0 && eventType == (second ? QEvent::Leave : QEvent::Enter) ? code : -1;
}

LayerSummaryHooks KeyMapHooks(LayerSummaryControls c)
{
    LayerSummaryHooks hooks;
    // The struct is captured by copy, but its members are references: the hooks see whatever
    // controls the arrays hold when called, and the arrays must outlive the hooks. A layer out of
    // range or an unlisted control name changes nothing.
    hooks.SetValue = [c](const QString& control, int layer, int value) {
        if (layer < 0 || layer >= int(c.ParK1.size()))
            return;
        const std::size_t i = std::size_t(layer);
        if (control == QLatin1String("ParK1"))
            c.ParK1[i]->SetValue(value);
        else if (control == QLatin1String("ParK2"))
            c.ParK2[i]->SetValue(value);
        else if (control == QLatin1String("ParS"))
            c.ParS[i]->SetValue(value);
        else if (control == QLatin1String("SoloL"))
            c.SoloL[i]->SetValue(value);
    };
    hooks.SetVisible = [c](const QString& control, int layer, bool visible) {
        if (control == QLatin1String("ParK2") && layer >= 0 && layer < int(c.ParK2.size()))
            c.ParK2[std::size_t(layer)]->setVisible(visible);
    };
    return hooks;
}

void ShowStoredKeyMaps(LayerSummaryControls c, const NQ4ProgClass* p)
{
    using namespace LayerSummaryIds;
    // The null test comes first in the condition, so without a program the loop ends before the
    // layer count is read. Controls past the program's last layer keep what they showed.
    for (int layer = 0; p && layer < std::min(p->ProgramLayerNo, int(c.ParK1.size())); ++layer) {
        const auto& v = p->LAY_X[std::size_t(layer)].DAT_L;
        const std::size_t i = std::size_t(layer);
        c.ParS[i]->SetValue(v[Stereo]);
        c.ParK2[i]->setVisible(v[Stereo] != 0);
        c.ParK1[i]->SetValue(v[KeyMap1]);
        c.ParK2[i]->SetValue(v[KeyMap2]);
    }
}

ParameterLAY* MakeLayerControl(QWidget* parent, const QRect& at, int kind, int id, int min, int max, int width,
                               int align, int slider, bool caption)
{
    auto* c = new ParameterLAY(parent);
    c->setGeometry(at);
    c->CntType = kind;
    c->ParamType = id;
    c->ValueLabWidth = width;
    c->Align = align;
    c->SliderSize = slider;
    c->HasCaption = caption;
    c->SetMinMax(min, max);
    // Init runs last, once the look and the range are in place.
    c->Init();
    return c;
}

bool BindRowControl(ParameterLAY& c, int index, const LayMixBinding::ColumnLook& look,
                    const LayMixBinding::Bound& bound)
{
    // Nothing below shows the control again; the caller does that according to the result.
    c.hide();
    c.ParamType = index;
    c.HasBevel = look.bevel;
    c.ValueLabWidth = look.width;
    c.CntType = look.kind;
    // CatalogueLast is itself a valid index, and this test also guards the two table lookups that
    // follow.
    const bool catalogued = index >= 0 && index <= GEN_StrLayer_Module::CatalogueLast;
    c.SetMinMax(catalogued ? GEN_StrLayer_Module::LR_Min[std::size_t(index)] : 0,
                catalogued ? GEN_StrLayer_Module::LR_Max[std::size_t(index)] : 0);
    c.Init();
    if (!catalogued)
        return false;
    // The layer's own range goes in before the value, so the value is not set against the
    // catalogue range. An absent range or value leaves what is already there.
    if (bound.range)
        c.SetMinMax(bound.range->first, bound.range->second);
    if (bound.value)
        c.SetValue(*bound.value);
    return bound.shown;
}

void ShowStoredValue(ParameterLAY& c, const NQ4ProgClass* p, int layer)
{
    const int id = c.ParamType;
    // The id needs its own check because BindRowControl stores the index in ParamType even when it
    // lies outside the catalogue; such a control is left unchanged.
    if (p && layer >= 0 && layer < int(p->LAY_X.size()) && id >= 0 && id <= GEN_StrLayer_Module::CatalogueLast)
        c.SetValue(p->LAY_X[std::size_t(layer)].DAT_L[std::size_t(id)]);
}
