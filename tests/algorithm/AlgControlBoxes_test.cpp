// The full-size diagram's boxes as the editors use them: the box a press
// lands on, and the captions the function catalogue gives the boxes.
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alg_control_boxes_test {

// The x values that answer each lead position, per block pattern.
struct Span {
    int from;
    int to;
    int box;
};

std::string answers(const AlgControl& diagram, int y)
{
    std::string s;
    for (int x = 0; x < 440; ++x) {
        const int box = diagram.GetBox(x, y);
        if (box >= 0)
            s += std::to_string(x) + ":" + std::to_string(box) + " ";
    }
    return s;
}

std::string expected(const std::vector<Span>& spans)
{
    std::string s;
    for (int x = 0; x < 440; ++x)
        for (const Span& span : spans)
            if (x >= span.from && x <= span.to)
                s += std::to_string(x) + ":" + std::to_string(span.box) + " ";
    return s;
}

TEST(AlgControlBoxes, APressAnswersTheBoxStrictlyInsideItsEdges)
{
    const std::vector<std::vector<Span>> spans{
        {{31, 99, 0}, {131, 199, 1}, {231, 299, 2}, {331, 399, 3}},
        {{31, 199, 0}, {231, 299, 2}, {331, 399, 3}},
        {{31, 99, 0}, {131, 299, 1}, {331, 399, 3}},
        {{31, 299, 0}, {331, 399, 3}},
        {{31, 99, 0}, {131, 199, 1}, {231, 399, 2}},
        {{31, 199, 0}, {231, 399, 2}},
        {{31, 99, 0}, {131, 399, 1}},
        {{31, 399, 0}},
    };
    AlgControl diagram;
    for (int pattern = 0; pattern < 8; ++pattern) {
        diagram.AlgTypeNo = pattern;
        // Along the band's top and bottom rows and through its middle.
        for (int y : {33, 40, 65})
            EXPECT_EQ(answers(diagram, y), expected(spans[std::size_t(pattern)])) << "pattern " << pattern << " y " << y;
        EXPECT_EQ(answers(diagram, 32), "") << pattern;
        EXPECT_EQ(answers(diagram, 66), "") << pattern;
    }
    for (int pattern : {8, -1, 255}) {
        diagram.AlgTypeNo = pattern;
        EXPECT_EQ(answers(diagram, 40), "") << pattern;
    }
}

// The catalogue is asked for each box at its lead position with that
// position's function; the functions of covered positions are never looked
// at, and their captions are empty.
TEST(AlgControlBoxes, CaptionsComeFromTheCatalogueAtTheBoxesLeadPositionsOnly)
{
    using namespace Alg_Fun_Module;
    auto saved = std::move(AlgCnt);
    AlgCnt = std::make_unique<AlgControl>();
    AlgControl& diagram = *AlgCnt;
    diagram.AlgTypeNo = 5;
    const auto rows = [] {
        std::vector<QString> r;
        for (std::size_t p = 0; p < 4; ++p) {
            r.insert(r.end(), DSPType[p].begin(), DSPType[p].end());
            r.insert(r.end(), DSPCnt[p].begin(), DSPCnt[p].end());
            r.insert(r.end(), DSPMod[p].begin(), DSPMod[p].end());
        }
        return r;
    };

    diagram.Caption = {"old", "old", "old", "old"};
    diagram.ALGTYPECONFIG(2, 15, 81, 15);
    const std::vector<QString> asked = rows();
    EXPECT_EQ(diagram.Caption, (std::array<QString, 4>{"2 POLE LOWPASS", "", "NONE", ""}));
    // The same captions and rows from the catalogue asked directly.
    const QString first = ALGFUN0_2(0, 2);
    const QString second = ALGFUN0_2(2, 81);
    EXPECT_EQ((std::array<QString, 2>{first, second}), (std::array<QString, 2>{diagram.Caption[0], diagram.Caption[2]}));
    EXPECT_EQ(rows(), asked);
    // Other functions at the covered positions change nothing.
    diagram.ALGTYPECONFIG(2, 98, 81, 113);
    EXPECT_EQ(rows(), asked);
    EXPECT_EQ(diagram.Caption, (std::array<QString, 4>{"2 POLE LOWPASS", "", "NONE", ""}));

    // A pattern the diagram does not know keeps the captions but redraws.
    diagram.AlgTypeNo = 8;
    diagram.GG.clear();
    diagram.ALGTYPECONFIG(15, 15, 15, 15);
    EXPECT_EQ(diagram.Caption, (std::array<QString, 4>{"2 POLE LOWPASS", "", "NONE", ""}));
    EXPECT_FALSE(diagram.GG.strokes().empty());

    for (std::size_t p = 0; p < 4; ++p) {
        DSPType[p].fill({});
        DSPCnt[p].fill({});
        DSPMod[p].fill({});
    }
    AlgCnt = std::move(saved);
}

} // namespace alg_control_boxes_test
