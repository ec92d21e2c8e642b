// The function bar's menus, the chords over the step range and the pattern
// functions, each compared as the whole pattern afterwards.
#include "patterns/PattShiftControl.h"

#include "app/PopUpMenu.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pattern_functions_test {

using P = PattShiftControl;

std::vector<int> steps(const P& p) { return {p.StepVal.begin(), p.StepVal.begin() + p.PatLen}; }

// A pattern of these steps with the value window of plus or minus window and
// the 1-based step range from to.
void prepare(P& p, const std::vector<int>& values, int window, int from, int to)
{
    p.SetPatLen(int(values.size()));
    p.PatSlid.Min = -window;
    p.PatSlid.Max = window;
    for (int i = 0; i < int(values.size()); ++i)
        p.SetValue(i, values[size_t(i)]);
    p.SetToFrom(from - 1, to - 1);
}

std::vector<int> texts(const QList<PopUpMenu::Entry>& entries, std::vector<QString>* names)
{
    std::vector<int> tags;
    for (const PopUpMenu::Entry& e : entries) {
        names->push_back(e.text);
        tags.push_back(e.tag - 1);
    }
    return tags;
}

TEST(PatternMenus, ListTheirEntriesInOrder)
{
    struct Case {
        int kind;
        std::vector<QString> names;
        std::vector<int> actions;
    };
    const std::vector<Case> cases = {
        {P::ModeBar, {"Silder", "Free Hand"}, {0, 1}},
        {P::ChordsBar,
         {"Basic", "Major", "Minor", "Major(2)", "Minor(2)", "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {P::FunctionsBar,
         {"Reset", "Copy steps", "Paste steps", "Reverse", "Invert", "Randomize", "Octave Up", "Octave Down"},
         {11, 0, 1, 2, 3, 4, 6, 7}},
        {P::WriteBar, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<QString> names;
        EXPECT_EQ(texts(P::MenuEntries(c.kind), &names), c.actions) << c.kind;
        EXPECT_EQ(names, c.names) << c.kind;
    }
}

class PatternMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int x, int y) {
            at = {x, y};
            for (int i = 0; i < entries.size(); ++i)
                if (entries[i].text == pick)
                    return i;
            return -1;
        });
    }
    void TearDown() override { PopUpMenu::setPresenter(nullptr); }
    QString pick;
    std::pair<int, int> at{-1, -1};
};

TEST_F(PatternMenu, CarriesOutTheChosenEntryAtThePoint)
{
    P p;
    prepare(p, {0, 1, 2, 3}, 127, 1, 4);
    pick = "Free Hand";
    p.BarAction(P::ModeBar, 30, 40);
    EXPECT_EQ(p.PatSlid.grmode, 1);
    EXPECT_EQ(at, std::make_pair(30, 40));
    pick = "Silder";
    p.BarAction(P::ModeBar, 0, 0);
    EXPECT_EQ(p.PatSlid.grmode, 0);

    pick = "Major";
    p.BarAction(P::ChordsBar, 0, 0);
    EXPECT_EQ(steps(p), (std::vector<int>{0, 4, 7, 0}));
    pick = "Reverse";
    p.BarAction(P::FunctionsBar, 0, 0);
    EXPECT_EQ(steps(p), (std::vector<int>{0, 7, 4, 0}));

    pick = QString(); // closed without a choice
    for (int kind : {P::ModeBar, P::ChordsBar, P::FunctionsBar})
        p.BarAction(kind, 0, 0);
    EXPECT_EQ(steps(p), (std::vector<int>{0, 7, 4, 0}));
    EXPECT_EQ(p.PatSlid.grmode, 0);
}

TEST(PatternChords, FillTheRangeFromItsFirstStep)
{
    struct Case {
        const char* what;
        int chord;
        std::vector<int> before;
        int window, from, to;
        std::vector<int> after;
    };
    const std::vector<int> zeros8(8, 0);
    std::vector<int> minor72(48, 0);
    const int shape[] = {0, 7, 10, 12, 15, 19};
    for (int i = 0; i < 48; ++i)
        minor72[size_t(i)] = 5 + shape[i % 6];
    const std::vector<Case> cases = {
        {"Major from 0", 1, zeros8, 127, 1, 8, {0, 4, 7, 0, 4, 7, 0, 4}},
        {"Major from 120", 1, {120, 0, 0, 0, 0, 0, 0, 0}, 127, 1, 8, {120, 124, 127, 120, 124, 127, 120, 124}},
        {"Major from 121", 1, {121, 0, 0, 0, 0, 0, 0, 0}, 127, 1, 8, {121, 125, 121, 121, 125, 121, 121, 125}},
        {"Major(2) at plus or minus 12", 3, {0, 1, 1, 1, 1, 1}, 12, 1, 6, {0, 7, 12, 0, 0, 0}},
        {"Minor 7 (2) over 48 steps", 8, std::vector<int>(48, 5), 127, 1, 48, minor72},
        {"a later range keeps the steps outside", 2, {9, 9, 2, 9, 9, 9}, 127, 3, 5, {9, 9, 2, 5, 9, 9}},
        {"on an off first step", 0, {-128, 0, 0}, 127, 1, 3, {-128, -124, -128}},
        {"an unknown chord repeats the first step", 9, {3, 0, 0}, 127, 1, 3, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        P p;
        prepare(p, c.before, c.window, c.from, c.to);
        p.ApplyChord(c.chord);
        EXPECT_EQ(steps(p), c.after) << c.what;
    }
    for (int chord = 0; chord < 9; ++chord) {
        P p;
        prepare(p, {1, 2, 3, 4}, 127, 3, 3);
        p.ApplyChord(chord);
        EXPECT_EQ(steps(p), (std::vector<int>{1, 2, 3, 4})) << "one-step range, chord " << chord;
    }
}

TEST(PatternFunctions, ChangeTheStepsOfTheRange)
{
    struct Case {
        const char* what;
        int function;
        std::vector<int> before;
        int window, from, to;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"reverse from the first step", P::Reverse, {1, 2, 3, 4}, 127, 1, 4, {4, 3, 2, 1}},
        {"reverse within a later range", P::Reverse, {1, 2, 3, 4, 5, 6}, 127, 3, 6, {1, 2, 6, 5, 4, 3}},
        {"reverse of an odd range", P::Reverse, {1, 2, 3, 4, 5}, 127, 2, 4, {1, 4, 3, 2, 5}},
        {"invert", P::Invert, {5, -7, 0, -128}, 127, 1, 4, {-5, 7, 0, 128}},
        {"octave up within the window", P::OctaveUp, {120, 100, 115, 0}, 127, 1, 3, {120, 112, 127, 0}},
        {"octave down within the window", P::OctaveDown, {-120, -100, 0, 5}, 127, 1, 3, {-120, -112, -12, 5}},
        {"octave up at plus or minus 12", P::OctaveUp, {0, 1, -13}, 12, 1, 3, {12, 1, -1}},
        {"reset", P::Reset, {5, 6, 7, 8}, 127, 2, 3, {5, 0, 0, 8}},
        {"an unknown function", 5, {5, 6}, 127, 1, 2, {5, 6}},
        {"a range set From above To", P::Reset, {5, 6, 7}, 127, 3, 1, {5, 6, 7}},
    };
    for (const Case& c : cases) {
        P p;
        prepare(p, c.before, c.window, c.from, c.to);
        p.ApplyFunction(c.function);
        EXPECT_EQ(steps(p), c.after) << c.what;
    }
}

TEST(PatternFunctions, PasteReturnsCopiedStepsToTheirNumbers)
{
    P p;
    prepare(p, {1, 2, 3, 4, 5, 6}, 127, 5, 6);
    p.ApplyFunction(P::CopySteps);
    EXPECT_EQ(steps(p), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 6; ++i)
        p.SetValue(i, 0);
    p.SetToFrom(0, 5);
    p.ApplyFunction(P::PasteSteps);
    EXPECT_EQ(steps(p), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PatternFunctions, RandomizeSwitchesEveryStepOfTheRangeOn)
{
    for (int window : {127, 12}) {
        P p;
        std::mt19937 generator(7);
        p.Draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator); };
        prepare(p, std::vector<int>(48, -128), window, 3, 46);
        p.ApplyFunction(P::Randomize);
        for (int i = 0; i < 48; ++i) {
            const bool inRange = i >= 2 && i <= 45;
            if (inRange) {
                EXPECT_GE(p.StepVal[size_t(i)], -window) << i;
                EXPECT_LE(p.StepVal[size_t(i)], window) << i;
                EXPECT_TRUE(p.IsOn(p.StepVal[size_t(i)])) << i;
            } else {
                EXPECT_EQ(p.StepVal[size_t(i)], -128) << i;
            }
        }
    }
    // Without a test's generator it still stays within the window.
    P p;
    prepare(p, std::vector<int>(10, -128), 12, 1, 10);
    p.ApplyFunction(P::Randomize);
    for (int v : steps(p)) {
        EXPECT_GE(v, -12);
        EXPECT_LE(v, 12);
    }
}

TEST(PatternFunctions, ARangeBeyondTheStepsIsHeldToThem)
{
    using Steps = std::array<int, P::MaxSteps + 1>;
    Steps rising{}, reversed{}, inverted{};
    for (int i = 0; i <= P::MaxSteps; ++i) {
        rising[size_t(i)] = i;
        reversed[size_t(i)] = P::MaxSteps - i;
        inverted[size_t(i)] = -i;
    }
    const std::vector<std::pair<int, Steps>> cases = {
        {P::Reverse, reversed}, {P::Invert, inverted}, {P::Reset, Steps{}}};
    for (const auto& [function, after] : cases) {
        P p;
        p.StepVal = rising;
        p.SetToFrom(-5, 90);
        p.ApplyFunction(function);
        EXPECT_EQ(p.StepVal, after) << function;
    }
    P p;
    p.StepVal = rising;
    p.SetToFrom(-5, 90);
    p.ApplyChord(1);
    EXPECT_EQ(p.StepVal, rising) << "a chord from a first step outside the steps";
}

} // namespace pattern_functions_test
