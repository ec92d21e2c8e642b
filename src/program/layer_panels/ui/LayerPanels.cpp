/*
 * Gives each layer panel its constants, namely control name, caption, geometry slot and id list,
 * and leaves the rest to LayerPanelCanvas. Behaviour differs through the policy flags set in
 * constructor bodies and through a few overrides that filter a call or add work before or after
 * the base version.
 */
#include "program/layer_panels/ui/LayerPanels.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

namespace {

// Consecutive ids from first.
std::vector<int> run(int first, int count)
{
    // The range is half open: run(12, 16) lists 12 to 27, and a count of 0 gives an empty list.
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

} // namespace

LRC_LayerCom::LRC_LayerCom(QWidget* parent) : LayerPanelCanvas({"LRC_Com", "LAYER", 1, run(12, 16)}, parent)
{
    // This has to stand in the body: the base constructor sets pressRedraw to false and runs
    // first.
    policy.pressRedraw = true;
}

LRC_KeyMap::LRC_KeyMap(QWidget* parent)
    : LayerPanelCanvas({"LRC_Key", "KEYMAP", 0, {6, 0, 1, 2, 7, 8, 9, 3, 4, 5}}, parent)
{
    policy.pressRedraw = true;
}

LRC_OutPutCon::LRC_OutPutCon(QWidget* parent)
    : LayerPanelCanvas({"LRC_Out", "OUTPUT", 2, {302, 79, 80, 83, 84, 85, 320, 323, 325, 326, 275}}, parent)
{
}

LRC_ENV1P::LRC_ENV1P(QWidget* parent) : LayerPanelCanvas({"LRC_ENV1P", "AMP ENVELOPE", 4, run(28, 16)}, parent) {}

void LRC_ENV1P::Par_SetVisibleL(int id, bool visible)
{
    // The hosted ids are 28 to 43, so a call for 144 finds no control here and does nothing.
    if (Control(id))
        LayerPanelCanvas::Par_SetVisibleL(id, visible);
}

LRC_ENV2P::LRC_ENV2P(QWidget* parent) : LayerPanelCanvas({"LRC_ENV2P", "ENVELOPE 2", 6, run(44, 16)}, parent)
{
    policy.paintsHidden = true;
}

LRC_ENV3P::LRC_ENV3P(QWidget* parent) : LayerPanelCanvas({"LRC_ENV3P", "ENVELOPE 3", 7, run(60, 16)}, parent)
{
    policy.paintsHidden = true;
}

LRC_ALGPCon::LRC_ALGPCon(QWidget* parent) : LayerPanelCanvas({"LRC_ALGP", "ALGORITHM", 12, {300, 301}}, parent) {}

LRC_LFO1P::LRC_LFO1P(QWidget* parent) : LayerPanelCanvas({"LRC_LFO1", "LFO 1", 9, run(96, 5)}, parent) {}

LRC_FXcon::LRC_FXcon(QWidget* parent)
    : LayerPanelCanvas({"LRC_FX", "LAYER FX", 3, {277, 278, 279, 280, 281, 282, 283, 290, 291, 292, 293}}, parent)
{
}

LRC_ENVCNTcon::LRC_ENVCNTcon(QWidget* parent)
    : LayerPanelCanvas({"LRC_ECNT", "AMP ENVELOPE CONTROLS", 5, run(124, 20)}, parent)
{
    policy.paintsHidden = true;
}

void LRC_ENVCNTcon::Event_Open()
{
    // The base builds Pic and hands out the glass first. More then draws on the finished picture,
    // so the entries' backdrops hold none of its words or lines. A later Punch alone would replace
    // Pic and lose them.
    LayerPanelCanvas::Event_Open();
    More();
}

void LRC_ENVCNTcon::More()
{
    QPainter p(&Pic);
    p.setFont(DrawingHelpers::PixelFont(Textsize, true));
    p.setPen(QColor::fromRgb(0xD4D4D4));
    const std::pair<const char*, int> rows[] = {{"ATTACK", 65}, {"DECAY", 150}, {"RELEASE", 235}, {"IMPACT", 320}};
    for (const auto& [name, baseline] : rows)
        p.drawText(QPoint(160, baseline), QString::fromLatin1(name));
    const std::pair<const char*, int> headings[] = {
        {"Adjust", 285}, {"Key Track", 364}, {"Vel Track", 455}, {"Source", 578}, {"Depth", 694}};
    for (const auto& [name, left] : headings)
        p.drawText(QPoint(left, 20), QString::fromLatin1(name));
    // A separator just above each row, from its adjust knob to the depth
    // column's end, where the knobs stand when the panel opens.
    p.setPen(QColor::fromRgb(0xC0C0C0));
    // The 20 hosted ids, 124 to 143, make five columns of four rows, and the first four are the
    // adjust knobs. Each line takes its height from the table: a knob with Top 45 gets its line at
    // y 44.
    for (int id = 124; id <= 127; ++id) {
        const QvSVirPRGCont& adjust = New_ProgramModule::QVSLAY[std::size_t(id)];
        p.drawLine(adjust.Left, adjust.Top - 1, 760, adjust.Top - 1);
    }
}

LRC_BARcon::LRC_BARcon(QWidget* parent) : LayerPanelCanvas({"LRC_BAR", "", -1, {10, 11}}, parent)
{
    policy.paintsHidden = true;
}

void LRC_BARcon::Event_Open()
{
    // The slot is -1, so placeInSlot changes nothing and the size must be set before the base
    // call, which builds Pic at width() by height(). Only the size is set; the position stays the
    // window's.
    resize(1004, 103);
    Textsize = 12;
    LayerPanelCanvas::Event_Open();
}
