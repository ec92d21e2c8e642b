#pragma once

// Where the layer page shows one parameter: each layer entry's refresh group
// picks the panel, graph or bar control that draws it, and a few parameters
// rule what else is shown (stereo, the amp envelope mode, the layer FX mode).
// The window supplies the operations; the routing itself holds no widget.
namespace LayerPageRouting {

// The page's panels and bar.
enum class Panel {
    None,
    Bar,
    KeyMap,
    Layer,
    Output,
    LayerFX,
    AmpEnvelope,
    AmpEnvelopeControls,
    Envelope2,
    Envelope3,
    Asr,
    Lfo1,
    Lfo2,
    PitchAmp,
    Algorithm,
    AlgorithmBlocks,
    Functions,
};

// The page's graphs: the three envelopes, then the two ASRs.
enum class Graph { AmpEnvelope, Envelope2, Envelope3, Asr1, Asr2 };

// The pitch and amp control panel's own level control, which shows the
// layer's output level (76) too.
inline constexpr int PitchAmpLevel = 1000;
// The output panel's "Level" entry, which shows the output level 76.
inline constexpr int OutputLevel = 302;

// What the page offers the routing. Values are the current channel's and
// layer's stored ones.
class Target {
public:
    virtual ~Target() = default;
    virtual int groupL(int id) const = 0;
    virtual int groupC(int id) const = 0;
    virtual int valueL(int id) const = 0;
    virtual int valueC(int id) const = 0;
    // Draws a layer (or a program-common) entry on a panel from its value.
    virtual void panelValueL(Panel panel, int id) = 0;
    virtual void panelValueC(Panel panel, int id) = 0;
    virtual void panelVisibleL(Panel panel, int id, bool visible) = 0;
    virtual void graphX(Graph graph, int point, int value) = 0;
    virtual void graphY(Graph graph, int point, int value) = 0;
    // Renders the graph's picture and puts it on the screen.
    virtual void redraw(Graph graph) = 0;
    // The amp envelope graph with its two slider groups.
    virtual void ampEnvelopeVisible(bool visible) = 0;
    // The bar's key zone from the stored ends 106 and 107.
    virtual void keyZone() = 0;
    // Re-captions block 0 to 3 of the algorithm diagram for function value.
    virtual void blockFunction(int block, int value) = 0;
};


void Par_SetValueL(Target& page, int id);
void Par_SetVisibleL(Target& page, int id, bool visible);
void Par_SetValueC(Target& page, int id);

// The order in which the layer FX mode shows or hides its entries, "From:"
// (281) first.
inline constexpr int FXModeEntries[] = {281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325};

} // namespace LayerPageRouting
