// The mixer buttons' arithmetic: a program name fitted to two lines, the
// program button's body and edit corner, the releases that count and the
// category caption's left edge.
#include "mixer/MixButtons.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using MixButtons::NameLines;

void PrintTo(const NameLines& lines, std::ostream* out)
{
    *out << '"' << lines.top.toStdString() << "\" / \"" << lines.bottom.toStdString() << '"';
}

// Widths given for the texts a case names; any other text is 5 pixels a
// character.
struct Widths {
    std::map<std::string, double> given;
    double operator()(const QString& text) const
    {
        const auto it = given.find(text.toStdString());
        return it != given.end() ? it->second : 5.0 * text.size();
    }
};

struct SplitCase {
    const char* name;
    Widths widths;
    const char* top;
    const char* bottom;
};

TEST(MixButtons, FilterTextFitsANameToTwoLines)
{
    const SplitCase cases[] = {
        {"Oboe", {{{"Oboe", 30}}}, "Oboe", ""},
        // 50 pixels still fit, with the fraction dropped; 51 do not.
        {"Grand Piano", {{{"Grand Piano", 50.9}}}, "Grand Piano", ""},
        {"Grand Piano", {{{"Grand Piano", 51}}}, "Grand ", "Piano"},
        {"Grand Piano", {{{"Grand Piano", 62}}}, "Grand ", "Piano"},
        {"Big Warm Pad", {{{"Big Warm Pad", 70}, {"Big Warm ", 47}}}, "Big Warm ", "Pad"},
        {"Big Warm Pad", {{{"Big Warm Pad", 70}, {"Big Warm ", 52.9}}}, "Big Warm ", "Pad"},
        {"Big Warm Pad", {{{"Big Warm Pad", 70}, {"Big Warm ", 53}}}, "Big Warm Pad", ""},
        {"Big Warm Pad", {{{"Big Warm Pad", 70}, {"Big Warm ", 55}}}, "Big Warm Pad", ""},
        // A first word of four letters (blank at 5) looks for a second blank;
        // one of five (blank at 6) makes the top line alone.
        {"Solo Lead Synth", {{{"Solo Lead Synth", 80}, {"Solo Lead ", 50}}}, "Solo Lead ", "Synth"},
        {"Brass Horn Sect", {{{"Brass Horn Sect", 80}, {"Brass Horn ", 50}}}, "Brass ", "Horn Sect"},
        {"Old Organ", {{{"Old Organ", 58}}}, "Old ", "Organ"},
        {"BrassEnsemble", {{{"BrassEnsemble", 80}}}, "Brass", "Ensemble"},
        {"HiBell", {{{"HiBell", 52}}}, "Hi", "Bell"},
        {"stringpad", {{{"stringpad", 55}}}, "stringpad", ""},
        // Capitals at the first two characters are never split points.
        {"ABpadlonger", {{{"ABpadlonger", 60}}}, "ABpadlonger", ""},
        {"ABCpadlong", {{{"ABCpadlong", 60}}}, "AB", "Cpadlong"},
        // Only the plain capitals count.
        {"bells\u00C9toile", {{{"bells\u00C9toile", 60}}}, "bells\u00C9toile", ""},
    };
    for (const SplitCase& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MixButtons::FilterText(name, c.widths), (NameLines{QString::fromUtf8(c.top), QString::fromUtf8(c.bottom)}));
    }
}

TEST(MixButtons, FilterText1JudgesByLengthAndTheTrimmedName)
{
    struct Case {
        const char* name;
        const char* trimmed;
        Widths widths;
        const char* top;
        const char* bottom;
    };
    const Case cases[] = {
        // Nine characters stay whole however wide.
        {"HiBellish", "HiBellish", {{{"HiBellish", 90}}}, "HiBellish", ""},
        {"HiBellishX", "HiBellishX", {{{"HiBellishX", 53}}}, "Hi", "BellishX"},
        // Without blanks, a name up to 52 pixels stays whole.
        {"HiBellishX", "HiBellishX", {{{"HiBellishX", 52.5}}}, "HiBellishX", ""},
        {"Grand Piano", "Grand Piano", {{{"Grand Piano", 20}}}, "Grand ", "Piano"},
        // The blank is found in the trimmed name and the cut made in the name.
        {" Grand Piano", "Grand Piano", {}, " Grand", " Piano"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MixButtons::FilterText1(QString::fromUtf8(c.name), QString::fromUtf8(c.trimmed), c.widths),
                  (NameLines{QString::fromUtf8(c.top), QString::fromUtf8(c.bottom)}));
    }
}

TEST(MixButtons, ProgramButtonRegionsAndReleasesInside)
{
    constexpr int W = 58;
    constexpr int H = 44;
    struct Region {
        int x, y;
        bool corner;
    };
    for (const Region r : {Region{42, 0, false}, Region{43, 15, true}, Region{50, 16, false}, Region{57, 0, true},
                           Region{43, 16, false}, Region{0, 0, false}}) {
        EXPECT_EQ(MixButtons::OnEditCorner(r.x, r.y, W), r.corner) << r.x << ", " << r.y;
    }
    struct Release {
        int x, y;
        bool inside;
    };
    for (const Release r : {Release{0, 20, false}, Release{20, 0, false}, Release{W, 20, false}, Release{20, H, false},
                            Release{1, 1, true}, Release{W - 1, H - 1, true}, Release{-3, 20, false}}) {
        EXPECT_EQ(MixButtons::ReleasedInside(r.x, r.y, W, H), r.inside) << r.x << ", " << r.y;
    }
}

TEST(MixButtons, ABottomLineFrom52PixelsIsShortenedOnTheLowerBaseline)
{
    using MixButtons::BottomLine;
    struct Case {
        double width;
        BottomLine placement;
    };
    for (const Case c : {Case{0, {38, false}}, Case{51.9, {38, false}}, Case{52, {39, true}}, Case{80, {39, true}}}) {
        const BottomLine placed = MixButtons::BottomLinePlacement(c.width);
        EXPECT_TRUE(placed == c.placement) << c.width << ": " << placed.baseline << ", " << placed.shortened;
    }
}

TEST(MixButtons, CaptionLeftCentresWithTheFractionDropped)
{
    struct Case {
        double captionWidth;
        int left;
    };
    for (const Case c : {Case{30, 14}, Case{31, 13}, Case{30.9, 13}, Case{0, 29}, Case{58, 0},
                         // Wider than the caption: it starts left of it.
                         Case{70, -6}, Case{71, -6}, Case{72, -7}}) {
        EXPECT_EQ(MixButtons::CaptionLeft(58, c.captionWidth), c.left) << c.captionWidth;
    }
}

} // namespace
