#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/StoredProgramImage.h"
#include "program/Layer_Module.h"
#include "program/Layer_Module_Menus.h"

#include <algorithm>

namespace Layer_Module {

namespace {

using Menu_Module::MenuItem;

// The seam's codes start at 0, a value may be negative: each entry carries
// its distance from the first value.
constexpr int Dismissed = -1;

const NQ4ProgClass* currentProgram()
{
    return Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
}

bool globalsOn()
{
    const NQ4ProgClass* program = currentProgram();
    return program && program->GlobalsON;
}

// The control sources of ids that the program's Globals can move to the
// program: while it is on, only sources shared by every voice make sense.
bool followsGlobals(int id)
{
    return id == 91 || id == 103 || id == 113 || id == 115 || id == 117 || id == 119;
}

bool takesControlSource(int id)
{
    switch (id) {
    case 9: case 17: case 83: case 86: case 98: case 212: case 214: case 217: case 222: case 224: case 227:
    case 282: case 283:
        return true;
    default:
        return (id >= 112 && id <= 119) || (id >= 136 && id <= 139);
    }
}

constexpr int DelayControl = 14;
constexpr int AltInput = 301;
constexpr int UseFXFrom = 281;
constexpr int LFO1Shape = 99;
constexpr int LFO2Shape = 104;
constexpr int LastShape = 59;
// What the other-layer menus give for no layer.
constexpr int NoLayer = 127;

} // namespace

QList<MenuItem> ValueListItems(int first, int last, const std::function<QString(int)>& text)
{
    QList<MenuItem> items;
    for (qint64 value = first; value <= last; ++value) {
        const QString caption = text(int(value));
        if (!caption.isEmpty())
            items.append({caption, int(value - first)});
    }
    return items;
}

int PopValueList(int first, int last, const std::function<QString(int)>& text, int x, int y)
{
    const int chosen = Menu_Module::ShowItems(ValueListItems(first, last, text), x, y, Dismissed);
    return chosen == Dismissed ? NothingChosen : int(qint64(first) + chosen);
}

int PopMenuLayerPar(int layer, int id, int first, int last, int x, int y)
{
    if (id == DelayControl)
        return PopMenuAltContol(x, y, true);
    if (followsGlobals(id))
        return PopMenuAltContol(x, y, globalsOn());
    if (takesControlSource(id))
        return PopMenuAltContol(x, y, false);
    if (id >= 120 && id <= 123)
        return PopMenuFunContol(x, y);
    if (id == AltInput)
        return PopMenuAltInp(layer, x, y);
    if (id == UseFXFrom)
        return PopMenuUseFX(layer, x, y);
    if (id == LFO1Shape || id == LFO2Shape)
        return PopMenuLFOShape(layer, x, y);
    // The effect sends' dB or percent form follows the edited channel's layer.
    const int channel = Declaration_Module::CUR_CHANNEL;
    return PopValueList(first, last, [=](int v) { return Let_Layer_Label(channel, layer, id, v); }, x, y);
}

QList<MenuItem> OtherLayerItems(int layer)
{
    const NQ4ProgClass* program = currentProgram();
    // A program has at most 32 layers, whatever its count byte says.
    const int layers = program ? std::clamp(program->ProgramLayerNo, 0, ProgramImage::MaxLayers) : 0;
    QList<MenuItem> items{{QStringLiteral("NONE"), NoLayer}};
    for (int i = 0; i < layers; ++i)
        if (i != layer)
            items.append({QStringLiteral("Layer ") + QString::number(i + 1), i});
    return items;
}

int PopMenuAltInp(int layer, int x, int y)
{
    return Menu_Module::ShowItems(OtherLayerItems(layer), x, y, NothingChosen);
}

int PopMenuUseFX(int layer, int x, int y) { return PopMenuAltInp(layer, x, y); }

int PopMenuLFOShape(int layer, int x, int y)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    return PopValueList(0, LastShape, [=](int v) { return Let_Layer_Label(channel, layer, LFO1Shape, v); }, x, y);
}

} // namespace Layer_Module
