// The step pattern without its panel: the image it renders, the data block
// it reads (short, long and damaged ones included), steps on and off in the
// value window, a played note, the function bar per pattern type and the
// write dialog it opens.
#include "patterns/PattShiftControl.h"

#include "device/ProtocolNumbers.h"
#include "library/WriteObj.h"

#include <gtest/gtest.h>

#include <vector>

namespace patt_shift_control_test {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray named(const char* name) { return QByteArray(name).leftJustified(20, '\0', true); }

std::vector<int> steps(const PattShiftControl& p)
{
    return {p.StepVal.begin(), p.StepVal.begin() + p.PatLen};
}

void load(PattShiftControl& p, const QString& name, const std::vector<int>& values)
{
    p.NameX = name;
    p.SetPatLen(int(values.size()));
    for (int i = 0; i < int(values.size()); ++i)
        p.SetValue(i, values[size_t(i)]);
}

TEST(PattShiftControl, RendersTheStoredImage)
{
    struct Case {
        const char* what;
        QString name;
        std::vector<int> steps;
        QByteArray image;
    };
    const std::vector<Case> cases = {
        {"three steps", "Ab", {0, -1, 12}, named("Ab") + bytes({0, 1, 1, 0, 0, 3, 0, 255, 12, 0, 0, 0})},
        {"no step", "Ab", {}, named("Ab") + bytes({0, 1, 1, 0, 0, 0, 0, 0, 0})},
        {"off steps of the full and the narrow window", "", {-128, -13},
         QByteArray(20, '\0') + bytes({0, 1, 1, 0, 0, 2, 128, 243, 0, 0, 0})},
        {"a long name cut", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {5},
         QByteArray("ABCDEFGHIJKLMNOPQRST") + bytes({0, 1, 1, 0, 0, 1, 5, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        PattShiftControl p;
        load(p, c.name, c.steps);
        EXPECT_EQ(p.RenderPattern().toHex(' '), c.image.toHex(' ')) << c.what;
        EXPECT_EQ(p.RenderPattern().size(), int(c.steps.size()) + 29) << c.what;
    }
}

TEST(PattShiftControl, ReadsABlockNeverPastItsEndNorPastTheSteps)
{
    const QByteArray full48 = bytes({0, 1, 1, 0, 0, 255}) + QByteArray(60, char(3));
    struct Case {
        const char* what;
        QByteArray block;
        int length;
        std::vector<int> first; // the first steps read
    };
    const std::vector<Case> cases = {
        {"two steps, odd header and trailer", bytes({9, 9, 9, 9, 9, 2, 200, 5, 7, 7, 7}), 2, {-56, 5}},
        {"length 0", bytes({0, 1, 1, 0, 0, 0, 0, 0, 0}), 0, {}},
        {"length byte 255 in a long block", full48, 48, {3, 3}},
        {"length beyond the bytes held", bytes({0, 1, 1, 0, 0, 40, true, 2, 3}), 3, {1, 2, 3}},
        {"no step byte", bytes({0, 1, 1, 0, 0, 7}), 0, {}},
        {"no length byte", bytes({0, 1, 1, 0, 0}), 0, {}},
    };
    for (const Case& c : cases) {
        PattShiftControl p;
        p.StepVal.fill(77);
        p.SetPattern(12, c.block, QStringLiteral("Name"));
        EXPECT_EQ(p.PatLen, c.length) << c.what;
        EXPECT_EQ(p.PNX, 12) << c.what;
        EXPECT_EQ(p.NameX, QStringLiteral("Name")) << c.what;
        EXPECT_EQ(std::vector<int>(p.StepVal.begin(), p.StepVal.begin() + int(c.first.size())), c.first) << c.what;
        // Steps past the length keep what they held, and the spare entry is never written.
        for (int i = c.length; i <= PattShiftControl::MaxSteps; ++i)
            EXPECT_EQ(p.StepVal[size_t(i)], 77) << c.what << " step " << i;
    }
}

TEST(PattShiftControl, IgnoresABlockOfFourBytesOrFewer)
{
    PattShiftControl p;
    load(p, "Old", {1, 2});
    p.SetPattern(5, bytes({0, 1, 1, 0}), QStringLiteral("New"));
    EXPECT_EQ(p.PNX, 0);
    EXPECT_EQ(p.NameX, QStringLiteral("Old"));
    EXPECT_EQ(steps(p), (std::vector<int>{1, 2}));
}

TEST(PattShiftControl, ReadAndRenderedAgainKeepsNameLengthAndSteps)
{
    PattShiftControl p;
    const QByteArray image = named("Walk") + bytes({0, 1, 1, 0, 0, 4, 0, 12, 244, 128, 0, 0, 0});
    p.SetPattern(3, image.mid(20), QStringLiteral("Walk"));
    EXPECT_EQ(p.RenderPattern().toHex(' '), image.toHex(' '));
}

TEST(PattShiftControl, ALengthResetsTheRangeAndKeepsTheStepsBeyondIt)
{
    PattShiftControl p;
    std::vector<int> shownLengths;
    p.View.install(&shownLengths, {.ShowLength = [&](int length) { shownLengths.push_back(length); }});
    load(p, "", {1, 2, 3, 4, 5});
    p.SetToFrom(1, 2);
    p.SetPatLen(2);
    EXPECT_EQ(std::make_pair(p.PatSlid.X_From, p.PatSlid.X_To), std::make_pair(0, 1));
    p.SetPatLen(5);
    EXPECT_EQ(steps(p), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::make_pair(p.PatSlid.X_From, p.PatSlid.X_To), std::make_pair(0, 4));
    EXPECT_EQ(shownLengths, (std::vector<int>{5, 2, 5}));
}

TEST(PattShiftControl, AStepIsOnFromTheWindowsMinimum)
{
    struct Case {
        const char* what;
        int min, max, value;
        bool on;
        QString caption, shown;
    };
    const std::vector<Case> cases = {
        {"off in the full window", -127, 127, -128, false, "", "NONE"},
        {"lowest on", -127, 127, -127, true, "-127", "-127"},
        {"off at plus or minus 12", -12, 12, -13, false, "", "NONE"},
        {"the same step on in the full window", -127, 127, -13, true, "-13", "-13"},
        {"above the maximum, kept", -12, 12, 40, true, "40", "40"},
    };
    for (const Case& c : cases) {
        PattShiftControl p;
        struct Shown {
            int step = -1, value = 0;
            bool on = false;
            QString caption, number, text;
        } shown;
        p.View.install(&shown, {
            [&](int step, int value, bool on, const QString& caption) {
                shown.step = step;
                shown.value = value;
                shown.on = on;
                shown.caption = caption;
            },
            [&](const QString& number, const QString& text) {
                shown.number = number;
                shown.text = text;
            },
        });
        p.PatSlid.Min = c.min;
        p.PatSlid.Max = c.max;
        p.SetValue(7, c.value);
        p.CapStep(7);
        EXPECT_EQ(p.StepVal[7], c.value) << c.what;
        EXPECT_EQ(shown.step, 7) << c.what;
        EXPECT_EQ(shown.value, c.value) << c.what;
        EXPECT_EQ(shown.on, c.on) << c.what;
        EXPECT_EQ(shown.caption, c.caption) << c.what;
        EXPECT_EQ(shown.number, QStringLiteral("8")) << c.what;
        EXPECT_EQ(shown.text, c.shown) << c.what;
    }
}

TEST(PattShiftControl, APlayedNoteSetsTheCurrentStep)
{
    for (const auto& [note, value] : std::vector<std::pair<int, int>>{{60, -4}, {76, 12}, {52, -12}, {64, 0}}) {
        PattShiftControl p;
        p.SetPatLen(8);
        p.CurrentStep = 5;
        p.SetByKey(note);
        EXPECT_EQ(p.StepVal[5], value) << note;
        EXPECT_EQ(p.StepVC, QString::number(value)) << note;
    }
    PattShiftControl p;
    p.CurrentStep = 60;
    p.SetByKey(70);
    EXPECT_EQ(p.StepVal, PattShiftControl{}.StepVal);
}

TEST(PattShiftControl, TheVelocityTypeHidesChordsAndKeysAndMovesWrite)
{
    PattShiftControl shift;
    shift.SetPatType(TransferType::ShiftPattern);
    EXPECT_EQ(shift.PatType, 163);
    for (int i : {1, 4, 5})
        EXPECT_TRUE(shift.ButF[size_t(i)].visible) << i;
    EXPECT_EQ(shift.ButF[4].left, 273);

    PattShiftControl velocity;
    velocity.SetPatType(TransferType::VelocityPattern);
    EXPECT_FALSE(velocity.ButF[1].visible);
    EXPECT_FALSE(velocity.ButF[5].visible);
    EXPECT_TRUE(velocity.ButF[4].visible);
    EXPECT_EQ(velocity.ButF[4].left, 144);
}

TEST(PattShiftControl, WriteHandsTheRenderedImageAndNameToTheWriteDialog)
{
    PattShiftControl p;
    p.SetPatType(TransferType::VelocityPattern);
    p.SetPattern(1030, bytes({0, 1, 1, 0, 0, 2, 100, 156, 0, 0, 0}), QStringLiteral("Soft"));
    const int before = WriteObj::Opener.Requests;
    p.BarAction(PattShiftControl::WriteBar, 400, 300);
    ASSERT_EQ(WriteObj::Opener.Requests, before + 1);
    const WriteObj::Request& r = WriteObj::Opener.Last;
    EXPECT_EQ(r.number, 1030);
    EXPECT_EQ(r.type, 164);
    EXPECT_EQ(r.origin, 0);
    EXPECT_EQ(r.data.toHex(' '), (named("Soft") + bytes({0, 1, 1, 0, 0, 2, 100, 156, 0, 0, 0})).toHex(' '));
    EXPECT_EQ(r.name, QStringLiteral("Soft"));
    EXPECT_EQ(p.NameX.toLatin1(), named("Soft"));

    // "File" and "Keys" open nothing.
    p.BarAction(PattShiftControl::FileBar, 0, 0);
    p.BarAction(PattShiftControl::KeysBar, 0, 0);
    EXPECT_EQ(WriteObj::Opener.Requests, before + 1);
}

} // namespace patt_shift_control_test
