// The transparency slider's memory per window index: only indices of the
// table are read or written.
#include "performance/Transparency.h"

#include <gtest/gtest.h>

namespace {

TEST(Transparency, OnlyIndicesOfTheTableAreRememberedAndReadBack)
{
    Declaration_Module::TransPar.fill(0);
    const struct {
        int index;
        bool kept;
    } cases[] = {{-1, false}, {0, true}, {9, true}, {50, true}, {51, false}, {1000, false}};
    for (const auto& c : cases) {
        Transparency::Remember(c.index, 40);
        EXPECT_EQ(Transparency::Remembered(c.index), c.kept ? 40 : 0) << "index " << c.index;
    }
    int remembered = 0;
    for (int percent : Declaration_Module::TransPar)
        remembered += percent == 40 ? 1 : 0;
    EXPECT_EQ(remembered, 3);
    EXPECT_EQ(Transparency::PercentText(40), QStringLiteral("40 %"));
    Declaration_Module::TransPar.fill(0);
}

} // namespace
