// The organ-mode page's layout table: the rectangle of each panel, the top
// of each row, and where the rows stand when the page is scrolled.
#include "program/KB_BoundsModule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace KB_BoundsModule;

std::vector<int> first(const std::array<int, 31>& values, std::size_t count)
{
    return {values.begin(), values.begin() + std::ptrdiff_t(count)};
}

class OrganPageLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto* array : {&KBC_L, &KBC_T, &KBC_W, &KBC_H, &KBC_Y})
            array->fill(0);
        MakeKBbounds();
    }
};

TEST_F(OrganPageLayout, PanelsAndRowsTakeTheirPlaces)
{
    // By panel index: tone wheel, EQ, program effects, output, drawbars,
    // ASR, LFO 1, LFO 2, functions, pitch and amp, percussion, misc.
    EXPECT_EQ(first(KBC_L, 12), (std::vector<int>{4, 508, 4, 4, 264, 4, 4, 508, 4, 4, 4, 4}));
    EXPECT_EQ(first(KBC_T, 12), (std::vector<int>{62, 62, 276, 387, 387, 1435, 1569, 1569, 1703, 1161, 671, 1025}));
    EXPECT_EQ(first(KBC_W, 12), (std::vector<int>{500, 500, 1004, 260, 740, 1004, 500, 500, 1004, 1004, 1004, 1004}));
    EXPECT_EQ(first(KBC_H, 12), (std::vector<int>{210, 210, 107, 280, 280, 130, 130, 130, 196, 270, 350, 132}));
    EXPECT_EQ(first(KBC_Y, 9), (std::vector<int>{62, 276, 387, 671, 1025, 1161, 1435, 1569, 1703}));
    for (std::size_t i = 12; i < 31; ++i)
        EXPECT_EQ(KBC_L[i] | KBC_T[i] | KBC_W[i] | KBC_H[i], 0) << "panel " << i;
    for (std::size_t row = 9; row < 31; ++row)
        EXPECT_EQ(KBC_Y[row], 0) << "row " << row;

    // Made again, the table is the same.
    const auto tops = KBC_T;
    MakeKBbounds();
    EXPECT_EQ(KBC_T, tops);
}

TEST_F(OrganPageLayout, ScrollingPutsTheChosenRowAtTheTopAndParksTheRowsAboveIt)
{
    auto tops = [](int scrolledTo) {
        std::vector<int> out;
        for (int row = 0; row <= 8; ++row)
            out.push_back(ScrolledRowTop(row, scrolledTo));
        return out;
    };
    EXPECT_EQ(tops(0), (std::vector<int>{62, 276, 387, 671, 1025, 1161, 1435, 1569, 1703}));
    EXPECT_EQ(tops(2), (std::vector<int>{-1000, -1000, 62, 346, 700, 836, 1110, 1244, 1378}));
    EXPECT_EQ(tops(8), (std::vector<int>{-1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, 62}));
}

} // namespace
