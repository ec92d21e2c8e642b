#pragma once

#include "algorithm/AlgPainter.h"
#include "algorithm/AlgWiring.h"

#include <QString>

#include <array>
#include <optional>

// The measures of one size of algorithm diagram. The small thumbnail and the
// full-size editor diagram are drawn by the same engine from these; only the
// numbers and the pictures differ.
struct AlgGeometry {
    // Rows: 0 upper algorithm input, 1 / 7 / 8 upper track of bridges from
    // source 0 / 1 / 2, 2 pin row A, 3 middle pin row and middle input, 4 pin
    // row B, 5 / 9 / 10 lower track of bridges from source 0 / 1 / 2, 6 the
    // route under the blocks.
    std::array<int, 11> LineTop;
    // Columns: 0 left edge, 1 input stub length, 2 stage 0 input pin and stub
    // length, 3 left of block 0, 4 right of a 1-wide block 0, 5 output pin of
    // position 0, 6 bend column, 7 input pin of stage 1, 8 left of block 1.
    std::array<int, 11> LineLeft;
    int LineWidth;
    // The nominal extent the background fill covers; the picture is 10
    // pixels narrower and 8 lower.
    int width;
    int height;
    AlgPicture pipeH;
    AlgPicture pipeV;
    int boxTop;
    int boxHeight;
};

namespace AlgGeometries {
// The 110 x 22 thumbnail: 1-pixel horizontal and 3-pixel vertical segments.
// Rows 1 and 7 are ours to choose: between the upper track of source 2
// (row 1) and pin row A (row 10), source 1's track above source 0's.
inline constexpr AlgGeometry Small{
    {7, 5, 10, 12, 14, 19, 17, 3, 1, 21, 23},
    {0, 3, 10, 13, 30, 32, 33, 36, 38, 0, 0},
    1,
    120,
    30,
    AlgPicture::PipeSMH,
    AlgPicture::PipeSMV,
    9,
    7,
};
// The 440 x 82 diagram of the algorithm editors: 3-pixel pipes.
inline constexpr AlgGeometry Full{
    {22, 15, 33, 40, 47, 65, 58, 10, 5, 70, 75},
    {0, 10, 25, 30, 100, 105, 115, 125, 130, 0, 0},
    3,
    450,
    90,
    AlgPicture::PipeH,
    AlgPicture::PipeV,
    31,
    22,
};
} // namespace AlgGeometries

// The algorithm diagram engine: an algorithm's blocks and wires drawn into
// the recorded picture GG. The small diagram (AlgSmControl) and the full-size
// one (AlgControl) are this engine with their own geometry, their own rule
// for the wires into stages 1 to 3, their own way with the output stage's
// lone output B, and their own blocks; the feeds, the output stage and the
// wire primitives are the engine's. A redraw runs from the background to the last
// block without ever yielding to the event loop, so nothing can see or touch
// a half-drawn diagram.
class AlgDiagram {
public:
    AlgDiagram(const AlgGeometry& geometry, AlgWiring::LoneOutputB loneOutputB);
    virtual ~AlgDiagram() = default;
    AlgDiagram(const AlgDiagram&) = default;
    AlgDiagram& operator=(const AlgDiagram&) = default;

    // The caption of the block beginning at each position.
    std::array<QString, 4> Caption{};
    std::array<int, 11> LineTop{};
    std::array<int, 11> LineLeft{};
    // Per stage 0 to 4: 0 one input, anything else two (A and B); stage 4 is
    // the algorithm's output.
    std::array<int, 5> NoIns{};
    // Block pattern 0 to 7: bit 0 joins positions 0 and 1, bit 1 positions 1
    // and 2, bit 2 positions 2 and 3.
    int AlgTypeNo = 0;
    // Per position: 0 one output, 1 two (A and B), of the block beginning
    // there; 0 inside a merged block once drawn.
    std::array<int, 4> NoOuts{};
    // Per position: a block begins here (entry 4 stays false).
    std::array<bool, 5> BOXE{};
    // Per stage: the column of its input pins.
    std::array<int, 5> PointINLeft{};
    // Per stage and side (A, B): the row of its input pin.
    std::array<std::array<int, 2>, 5> PointINTop{};
    // Per stage and side (A, B): which source feeds it.
    std::array<std::array<int, 2>, 5> ConnectIN{};
    // Per position: the column where the block's output wires start.
    std::array<int, 4> PointOutLeft{};
    int Spacer = 0;
    // Per position and side (A, B): the row of the block's output pin.
    std::array<std::array<int, 2>, 4> PointOutTop{};
    int LineWidth = 0;
    int width = 0;
    int height = 0;
    // The diagram as drawn by the last redraw.
    AlgRecording GG;
    // The colour under everything a diagram draws.
    static constexpr AlgRgb Background = 0x0B0B0B;

    // The picture's size: the nominal extent less 10 and 8 pixels.
    QSize PictureSize() const { return {width - 10, height - 8}; }

    // Redraws the whole of GG from the properties: the background, the
    // algorithm inputs' stubs, the pins, the wires stage by stage and the
    // blocks over them. A pattern outside 0 to 7 wires no stage between 1
    // and 3 and draws no block.
    void SetAlg();

    // Whether a block begins at position under pattern, and how many
    // positions it covers (0 where none begins or the pattern is unknown).
    static bool BeginsBlock(int pattern, int position);
    static int BlockWidthAt(int pattern, int position);

    // The wires: one from an output of the block beginning at source to an
    // input of a stage. A straight wire (_Str) ends at the stage right after
    // the block; a bridge runs along the source's track above or below the
    // blocks to stage. A source outside 0 to 3 or a stage outside 0 to 4
    // draws nothing.
    void Con_OUT_IN_Str(int source);
    void Con_OUT_INA_Str(int source);
    void Con_OUT_INB_Str(int source);
    void Con_OUTA_IN_Str(int source);
    void Con_OUTA_INA_Str(int source);
    void Con_OUTA_INB_Str(int source);
    void Con_OUTB_IN_Str(int source);
    void Con_OUTB_INA_Str(int source);
    void Con_OUTB_INB_Str(int source);
    void Con_OUT_IN_Bridge(int source, int stage);
    void Con_OUT_INA_Bridge(int source, int stage);
    void Con_OUT_INB_Bridge(int source, int stage);
    void Con_OUTA_IN_Bridge(int source, int stage);
    void Con_OUTA_INA_Bridge(int source, int stage);
    void Con_OUTA_INB_Bridge(int source, int stage);
    void Con_OUTB_IN_Bridge(int source, int stage);
    void Con_OUTB_INA_Bridge(int source, int stage);
    void Con_OUTB_INB_Bridge(int source, int stage);

    // The wire code of a stage-4 input mode under each block pattern: which
    // block output (and so which primitive) the mode names.
    int ConnectIN4Z0(int mode) const;
    int ConnectIN4Z1(int mode) const;
    int ConnectIN4Z2(int mode) const;
    int ConnectIN4Z3(int mode) const;
    int ConnectIN4Z4(int mode) const;
    int ConnectIN4Z5(int mode) const;
    int ConnectIN4Z6(int mode) const;
    int ConnectIN4Z7(int mode) const;

protected:
    // A horizontal segment of length w at (x, y) and a vertical one of
    // height h, 3 pixels wide; a segment of no length draws nothing.
    void H(int x, int y, int w);
    void V(int x, int y, int h);

    // The pins of the block beginning at position: records BOXE, the input
    // pin rows of its stage, its output column and output pin rows, and
    // draws the pin stubs. Nothing for a position inside a merged block.
    void SetInputs(int position);
    // The pin rows and stubs of the algorithm's output (stage 4).
    void SetOutputMode();

    // The wiring steps of SetAlg, stage by stage. Each reads the input mode
    // of its side (ConnectIN: 0 the upper algorithm input, 1 the middle one,
    // from 2 up the block outputs in block order) and draws the source into
    // the stage's pin: the algorithm inputs segment by segment, a block's
    // output through exactly one wire primitive. Stage 0 knows only the
    // algorithm inputs. An input the stage's flag does not have, a stage
    // where no block begins and a mode that names nothing draw nothing.
    // Virtual so that a test can see the order SetAlg wires the stages in.
    virtual void ConnectIN0();
    virtual void ConnectIN1S() { wireInput(1, AlgWiring::Input::Single); }
    virtual void ConnectIN1DA() { wireInput(1, AlgWiring::Input::A); }
    virtual void ConnectIN1DB() { wireInput(1, AlgWiring::Input::B); }
    virtual void ConnectIN2S() { wireInput(2, AlgWiring::Input::Single); }
    virtual void ConnectIN2DA() { wireInput(2, AlgWiring::Input::A); }
    virtual void ConnectIN2DB() { wireInput(2, AlgWiring::Input::B); }
    virtual void ConnectIN3S() { wireInput(3, AlgWiring::Input::Single); }
    virtual void ConnectIN3DA() { wireInput(3, AlgWiring::Input::A); }
    virtual void ConnectIN3DB() { wireInput(3, AlgWiring::Input::B); }
    virtual void ConnectIN4S() { wireInput(4, AlgWiring::Input::Single); }
    virtual void ConnectIN4DA() { wireInput(4, AlgWiring::Input::A); }
    virtual void ConnectIN4DB() { wireInput(4, AlgWiring::Input::B); }

    // Each size's own rule for the block output that a mode of 2 or more
    // names at stage 1, 2 or 3.
    virtual AlgWiring::Wire stageWire(int stage, AlgWiring::Input input, int mode) const = 0;
    // The block at position with extra more positions under it.
    virtual void MakeBox(int position, int extra) = 0;
    // Where that block stands: from the left of its first position to the
    // right of its last, between the geometry's box rows.
    QRect boxArea(int position, int extra) const;

private:
    const AlgGeometry* geometry_;
    void Initialize();
    // GG emptied down to the background fill.
    void clearToBackground();
    // The input pin rows of a stage (0 to 4) by its flag, and their stubs.
    void setInputPins(int stage);
    void wireStage(int stage);
    void wireInput(int stage, AlgWiring::Input input);
    // An algorithm input (mode 0 the upper, 1 the middle) into a stage 1 to
    // 4 input.
    void feedInput(int stage, AlgWiring::Input input, int mode);
    // The one primitive a wire decision names, into input.
    void drawWire(const AlgWiring::Wire& wire, AlgWiring::Input input);
    int outputWireCode(int mode) const;
    AlgWiring::LoneOutputB loneOutputB_;
    static bool validSource(int source) { return source >= 0 && source <= 3; }
    static bool validStage(int stage) { return stage >= 0 && stage <= 4; }
    struct Wire;
    // Straight wires name no stage: theirs is the one right after the source.
    std::optional<Wire> wire(int source, int stage = 0) const;
    int upperTrack(int source) const;
    int lowerTrack(int source) const;
};
