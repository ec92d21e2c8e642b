/*
 * These tests drive QvSVirPRGCont through SetValue, Refresh and ValueText and check the text, the
 * stored value and the painting steps that result. The ValueSetters fixture puts a recording
 * painter behind the controls' static Painter pointer and resets the program, effect and
 * arpeggiator stores they read, so each test starts from known data. SetValue is checked first,
 * with tables of cases per family number and element kind; the later tests put values or limits in
 * a store and let Refresh or ValueText fetch them. What gets redrawn depends on nValue, the value
 * last shown, as opposed to mValue, the value last set. A derived fixture adds the shared QVSCOM
 * list, through which one control changes the visibility of others.
 */
#include "controls/ParameterControlPainter.h"
#include "controls/QvSVirPRGCont.h"

#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/Arp_Module.h"
#include "effects/New_FXModule_Values.h"
#include "model/MasterClass.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"
#include "support/ParameterFamilies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the painting steps the setters ask for, with the text a value box
// would show.
class SetterPainter : public ParameterControlPainter {
public:
    std::vector<std::string> calls;

    // These steps leave no trace in calls, so the expected lists hold just element, box and
    // modulated entries.
    void InitBounds(QvSVirPRGCont&) override {}
    void DrawBevel(QvSVirPRGCont&, int, int) override {}
    void LabelSurface(QvSVirPRGCont&, int) override {}
    void BlackLabel(QvSVirPRGCont&) override {}
    void SetCaption(QvSVirPRGCont&) override {}
    void PaintElement(QvSVirPRGCont& c, int kind) override
    {
        // The value is read from the control at paint time, so an entry such as "element 3 12"
        // also proves that mValue was stored before the painter was asked to draw.
        calls.push_back("element " + std::to_string(kind) + " " + std::to_string(c.mValue));
    }
    // Copies the label as it stands at this moment. A setter that built its text after painting
    // would be caught here, because the entry would carry the earlier label.
    void PaintValueBox(QvSVirPRGCont& c) override { calls.push_back("box " + c.ValueLabel.toStdString()); }
    void PaintModulated(QvSVirPRGCont&) override { calls.push_back("modulated"); }
};

// Marks a ValueLabel that no setter wrote.
const QString Untouched = QStringLiteral("untouched");

// Shared set-up for the value tests. The stores are static and outlive a single test, so they are
// reset in the constructor and not left to whichever test ran before.
class ValueSetters : public ::testing::Test {
protected:
    SetterPainter painter;

    ValueSetters()
    {
        InstallParameterFamilies();
        // The painter is a member of this fixture, so the pointer is valid just as long as the
        // test object lives.
        QvSVirPRGCont::Painter = &painter;
        New_ProgramModule::PRG_COM = {};
        New_ProgramModule::PRG_DW6 = {};
        New_ProgramModule::PRG_LAY = {};
        // The filled limits stand for "not known yet": a control refreshed against such an entry
        // keeps the range it already has. Tests that need a real limit overwrite a single entry
        // afterwards.
        New_ProgramModule::PRG_LAY_MIN_2 = New_ProgramModule::filledLayerLimits();
        New_ProgramModule::PRG_LAY_MAX_2 = New_ProgramModule::filledLayerLimits();
        New_ProgramModule::PRG_LAY_MAX_278 = New_ProgramModule::filledLayerLimits();
        New_ProgramModule::PRG_COM_MAX_87 = New_ProgramModule::filledChannelLimits();
        New_ProgramModule::PRG_DW6_MAX_8 = New_ProgramModule::filledChannelLimits();
        New_ProgramModule::QVSCOM.clear();
        New_FXModule::QVS_FXM = {};
        New_FXModule::QVS_FXF = {};
        New_FXModule::QVS_FXR = {};
        Arp_Module::ARP_VAL = {};
    }

    ~ValueSetters() override
    {
        // The static pointer has to be cleared here, since painter is destroyed with the fixture
        // and later code would otherwise reach a dead object.
        QvSVirPRGCont::Painter = nullptr;
        // QVSCOM is static as well; emptying it keeps the controls of MonoPortamento from reaching
        // tests that expect no such list.
        New_ProgramModule::QVSCOM.clear();
    }

    // Builds one control as a value box unless another kind is given. Its parameter order differs
    // from that of InitParams and from the field order of the case tables, and nearly all of it is
    // int, so a swapped pair would compile without complaint.
    static QvSVirPRGCont control(int family, int group, int id, int min, int max, int domain = 0, int param = 0,
                                 int kind = ControlKind::ValueBox)
    {
        QvSVirPRGCont c;
        c.InitParams(id, QStringLiteral("P"), family, min, max, domain, 5555, 0, param, group, 1111);
        c.CntType = kind;
        // The marker lets a test tell "no text was built" from "an empty text was built"; the
        // organ row with an unknown format expects the latter.
        c.ValueLabel = Untouched;
        return c;
    }
};

// --- Value texts by family ------------------------------------------------------

struct TextCase {
    const char* what;
    // Domain and param come before id here, while control() takes them after max; the loop that
    // uses the table reorders them.
    int family, group, domain, param, id, min, max, value;
    QString text; // Untouched: the rule builds no text
};

// Sends one value through each rule and compares the finished text. The painter's calls are not
// checked here, just the label and the stored value.
TEST_F(ValueSetters, EachFamilyBuildsItsValueText)
{
    // Block 1 holds a function whose Fine parameter is in cents.
    Alg_Fun_Module::DSPCnt[1][0] = QStringLiteral("Tune");
    // Neighbouring rows often differ in a single selector to show what picks the rule. For 709,
    // 701 and 707 a domain of -1 gives the plain decimal; for 711 and 713 a group of -1 does. Some
    // texts are not the raw number: 27 in a range up to 127 reads 127 - 27 = 100, a drawbar at 2
    // of 8 reads 8 - 2 = 6, and box value 2 reads "Box 3" because boxes count from 0 while -1
    // means none.
    const TextCase cases[] = {
        {"layer family text", 709, 0, 0, 0, 14, 0, 127, 5, "Port Time"},
        {"layer block parameter", 709, 379, 5, 0, 501, 0, 127, 7, "7 ct"},
        {"layer decimal", 709, 0, -1, 0, 76, -96, 24, -12, "-12"},
        {"layer without text", 709, 0, 99, 0, 76, 0, 127, 3, Untouched},
        {"common decimal", 701, 0, -1, 0, 20, -10, 10, -3, "-3"},
        {"common none", 701, 0, 99, 0, 41, -1, 128, -1, "NONE"},
        {"common 99 number", 701, 0, 99, 0, 41, -1, 128, 12, "12"},
        {"common chain none", 701, 0, 0, 0, 1084, 0, 999, 0, "NONE"},
        {"common plain", 701, 0, 0, 0, 20, 0, 127, 64, "64"},
        {"organ decimal", 707, 0, -1, 0, 9, 0, 127, 9, "9"},
        {"organ reversed by domain", 707, 0, 99, 0, 12, 0, 127, 27, "100"},
        {"organ drawbar reversed", 707, 0, 0, 25, 72, 0, 8, 2, "6"},
        {"organ drawbar name", 707, 0, 0, 18, 68, 0, 9, 3, " DrawBar  3"},
        {"organ drawbar none", 707, 0, 0, 18, 68, 0, 9, 0, " None"},
        {"organ unknown format", 707, 0, 0, 30, 68, 0, 9, 4, ""},
        {"master midi mode", 711, 32, 0, 7, 53, 0, 5, 2, "2"},
        {"master setup chain", 711, 5, 0, 1101, 70, 0, 999, 0, "NONE"},
        {"master decimal", 711, -1, 0, 0, 4, -64, 63, -5, "-5"},
        {"master without text", 711, 9, 0, 0, 4, 0, 63, 5, Untouched},
        {"multi setup chain", 713, 11, 0, 1101, 20, 0, 999, 0, "NONE"},
        {"multi decimal", 713, -1, 0, 0, 20, 0, 999, 15, "15"},
        {"multi arpeggiator", 713, 470, 0, 3, 20, 0, 127, 15, "15"},
        {"program arpeggiator", 701, 470, 99, 3, 20, 0, 127, 0, "Fixed"},
        {"modulation box none", 703, 7, 0, 501, 2, -1, 15, -1, "NONE"},
        {"modulation box", 703, 7, 0, 501, 2, -1, 15, 2, "Box 3:   "},
        {"modulation source", 703, 7, 0, 504, 2, 0, 100, 40, "FX LFO 2"},
        {"function by id", 703, 3, 0, 0, 14, 0, 127, 44, "Bal Ctl"},
        {"function by format", 703, 5, 0, 36, 14, 0, 127, 45, "45 %"},
        {"function without text", 703, 9, 0, 0, 14, 0, 127, 46, Untouched},
        // Display and unit type 0 read as the plain number.
        {"effect box", 705, 0, 0, 0, 3, -50, 50, -50, "-50"},
        {"virtual parameter", 799, 0, 0, 0, 203, 0, 127, 10, Untouched},
    };
    for (const TextCase& t : cases) {
        QvSVirPRGCont c = control(t.family, t.group, t.id, t.min, t.max, t.domain, t.param);
        // Just the "layer block parameter" row has domain 5. Its MixP of 1 matches the first index
        // of the DSPCnt entry set above, which is where the "ct" unit comes from.
        if (t.domain == 5)
            c.MixP = 1;
        c.SetValue(3, 1, t.value);
        EXPECT_EQ(c.ValueLabel, t.text) << t.what;
        // The stored value stays raw even where the text is converted: the reversed organ row
        // shows 100 but still holds 27.
        EXPECT_EQ(c.mValue, t.value) << t.what;
    }
}

// Both controls get the same value and differ only in domain: -1 builds a decimal, 99 builds
// nothing for this parameter. A single recorded call therefore shows that the silent one skipped
// its box.
TEST_F(ValueSetters, AValueBoxIsDrawnWithTheTextOnlyWhenTheRuleBuildsOne)
{
    QvSVirPRGCont shown = control(709, 0, 14, 0, 127, -1);
    shown.SetValue(0, 0, 9);
    QvSVirPRGCont silent = control(709, 0, 14, 0, 127, 99);
    silent.SetValue(0, 0, 9);
    EXPECT_EQ(painter.calls, std::vector<std::string>({"box 9"}));
}

// --- Which values are shown ----------------------------------------------------

TEST_F(ValueSetters, AValueIsShownOnceAndOnlyFromMinOn)
{
    // Group and domain are both -1 so that each of these families ends up with the plain decimal
    // text, whichever of the two it looks at; one expected list then fits them all.
    for (int family : {701, 705, 707, 709, 711, 713}) {
        SCOPED_TRACE(family);
        painter.calls.clear();
        QvSVirPRGCont c = control(family, -1, 14, 0, 10, -1, 0, ControlKind::Knob);
        // The first value after set-up is drawn, even 0.
        c.SetValue(0, 0, 0);
        EXPECT_EQ(c.nValue, 0);
        // Again the same value: nothing is drawn.
        c.SetValue(0, 0, 0);
        // Below Min: stored, but neither drawn nor remembered.
        c.SetValue(0, 0, -1);
        // mValue and nValue part ways here: -1 is stored, while nValue and the label still
        // describe the 0 that was last shown.
        EXPECT_EQ(c.mValue, -1);
        EXPECT_EQ(c.nValue, 0);
        const std::string text0 = "0";
        EXPECT_EQ(c.ValueLabel.toStdString(), text0);
        // Above Max: shown as it comes.
        c.SetValue(0, 0, 12);
        EXPECT_EQ(c.nValue, 12);
        const std::string text12 = "12";
        // Four SetValue calls leave two draws, for 0 and for 12, each as element first and box
        // second. 12 lies above the Max of 10 and is not clamped.
        EXPECT_EQ(painter.calls,
                  std::vector<std::string>({"element 3 0", "box " + text0, "element 3 12", "box " + text12}));
    }
}

TEST_F(ValueSetters, ResettingTheLastShownValueRedrawsAnUnchangedValue)
{
    QvSVirPRGCont c = control(709, 0, 14, 0, 10, -1);
    c.SetValue(0, 0, 4);
    // -999 lies outside the control's range, so the next value is bound to differ from it. Code
    // that needs a redraw of an unchanged value can force one this way.
    c.nValue = -999;
    c.SetValue(0, 0, 4);
    EXPECT_EQ(painter.calls, std::vector<std::string>({"box 4", "box 4"}));
}

// Family 799 has no text and no drawing even as a knob, yet it follows the same Min rule: 40 is
// remembered, while -2 is under the Min of 0 and leaves nValue at 40.
TEST_F(ValueSetters, AVirtualParameterRemembersItsValueAndDrawsNothing)
{
    QvSVirPRGCont c = control(799, 0, 203, 0, 127, 0, 0, ControlKind::Knob);
    c.SetValue(0, 0, 40);
    EXPECT_EQ(c.nValue, 40);
    c.SetValue(0, 0, -2);
    EXPECT_EQ(c.nValue, 40);
    EXPECT_TRUE(painter.calls.empty());
    EXPECT_EQ(c.ValueLabel, Untouched);
}

// --- Redrawing by kind ------------------------------------------------------------

struct KindCase {
    const char* what;
    int family, group, domain, kind;
    // The complete sequence of steps in order, so an extra or a missing redraw fails the case as
    // well.
    std::vector<std::string> calls;
    QString text;
};

// Each row is a new control given its first value, 1, so the "already shown" check cannot suppress
// the drawing. In an entry such as "element 77 1" the first number is the element kind and the
// second the value.
TEST_F(ValueSetters, EachFamilyRedrawsItsKindsOfElement)
{
    const KindCase cases[] = {
        {"layer slider", 709, 0, -1, ControlKind::HorizontalSlider, {"element 2 1", "box 1"}, "1"},
        {"layer vertical slider", 709, 0, -1, ControlKind::VerticalSlider, {"element 4 1", "box 1"}, "1"},
        {"layer drag box", 709, 0, -1, ControlKind::DragBox, {"box 1"}, "1"},
        // Drawbars are redrawn only by the common and organ setters.
        {"layer drawbar", 709, 0, -1, ControlKind::Drawbar, {"box 1"}, "1"},
        {"common drawbar", 701, 0, -1, ControlKind::Drawbar, {"element 77 1", "box 1"}, "1"},
        {"organ drawbar", 707, 0, -1, ControlKind::Drawbar, {"element 77 1", "box 1"}, "1"},
        // A switch button shows its up face and no text, except in the organ.
        {"layer switch", 709, 0, -1, ControlKind::SwitchButton, {"element 11 1"}, Untouched},
        {"common switch", 701, 0, -1, ControlKind::SwitchButton, {"element 11 1"}, Untouched},
        {"master switch", 711, -1, 0, ControlKind::SwitchButton, {"element 11 1"}, Untouched},
        {"multi switch", 713, -1, 0, ControlKind::SwitchButton, {"element 11 1"}, Untouched},
        {"arpeggiator switch", 713, 470, 0, ControlKind::SwitchButton, {"element 11 1"}, Untouched},
        {"function switch", 703, 3, 0, ControlKind::SwitchButton, {"element 11 1"}, Untouched},
        {"organ switch", 707, 0, -1, ControlKind::SwitchButton, {"box 1"}, "1"},
        // An LED draws no value box; its text takes the place of ON/OFF.
        {"layer LED", 709, 0, -1, ControlKind::Led, {"element 1 1"}, "1"},
        {"layer LED without text", 709, 0, 99, ControlKind::Led, {"element 1 1"}, "ON"},
        {"master LED without text", 711, 9, 0, ControlKind::Led, {"element 1 1"}, "ON"},
        {"organ LED", 707, 0, -1, ControlKind::Led, {"element 1 1"}, "1"},
        {"effect box LED", 705, 0, 0, ControlKind::Led, {"element 1 1"}, "ON"},
        // The effect-box setter redraws knobs only.
        {"effect box knob", 705, 0, 0, ControlKind::Knob, {"element 3 1", "box 1"}, "1"},
        {"effect box slider", 705, 0, 0, ControlKind::HorizontalSlider, {"box 1"}, "1"},
    };
    for (const KindCase& k : cases) {
        painter.calls.clear();
        QvSVirPRGCont c = control(k.family, k.group, 14, 0, 1, k.domain, 0, k.kind);
        c.SetValue(0, 0, 1);
        EXPECT_EQ(painter.calls, k.calls) << k.what;
        EXPECT_EQ(c.ValueLabel, k.text) << k.what;
    }
}

// The first value is 0, which also covers a new LED being drawn as OFF instead of being taken for
// unchanged.
TEST_F(ValueSetters, LedTextsFollowTheValue)
{
    QvSVirPRGCont fx = control(705, 0, 3, 0, 1, 0, 0, ControlKind::Led);
    fx.SetValue(0, 0, 0);
    EXPECT_EQ(fx.ValueLabel, QStringLiteral("OFF"));
    fx.SetValue(0, 0, 1);
    EXPECT_EQ(fx.ValueLabel, QStringLiteral("ON"));
    // Other families put their value text in place of ON/OFF.
    QvSVirPRGCont common = control(701, 0, 1084, 0, 1, 0, 0, ControlKind::Led);
    common.SetValue(0, 0, 0);
    EXPECT_EQ(common.ValueLabel, QStringLiteral("NONE"));
}

// The mark replaces both the knob and its box, and no text is built. The value still counts as
// shown, because nValue becomes 64.
TEST_F(ValueSetters, AModulatedEffectParameterShowsItsMarkInsteadOfItsValue)
{
    QvSVirPRGCont c = control(705, 0, 3, 0, 127, 0, 0, ControlKind::Knob);
    c.FXMoD = true;
    c.SetValue(0, 0, 64);
    EXPECT_EQ(painter.calls, std::vector<std::string>({"modulated"}));
    EXPECT_EQ(c.ValueLabel, Untouched);
    EXPECT_EQ(c.nValue, 64);
}

// --- Controls that follow Monophonic and Portamento ----------------------------

class MonoPortamento : public ValueSetters {
protected:
    MonoPortamento()
    {
        // The list has to be long enough to be indexed by parameter id; the highest id used here
        // is 199. The base constructor has already cleared the list by the time this runs.
        New_ProgramModule::QVSCOM.assign(501, QvSVirPRGCont());
        for (int id : {38, 102, 103, 104, 105, 199})
            common(id) = control(701, 0, id, 0, 1);
    }
    // Indexes without a bounds check, so it relies on the constructor having filled the list. It
    // returns a reference, which lets tests change the very controls that the setters look up.
    static QvSVirPRGCont& common(int id) { return New_ProgramModule::QVSCOM[std::size_t(id)]; }
    // Reads the visibility in the fixed order 103, 104, 105, 199, 38. Every expected list below
    // uses this order, so the third and fifth entries are the two controls that need Portamento as
    // well.
    static std::vector<bool> dependents()
    {
        std::vector<bool> shown;
        for (int id : {103, 104, 105, 199, 38})
            shown.push_back(common(id).Visible);
        return shown;
    }
};

TEST_F(MonoPortamento, MonophonicAndPortamentoShowTheirDependentControls)
{
    // Monophonic on while Portamento is off: Attack and the rate stay hidden.
    common(104).mValue = 0;
    // Writing mValue of 104 directly sets the state without running its own setter, so the
    // visibility seen next comes from 102 alone.
    common(102).SetValue(0, 0, 1);
    EXPECT_EQ(dependents(), std::vector<bool>({true, true, false, true, false}));
    // Portamento on as well: they appear.
    common(104).SetValue(0, 0, 1);
    EXPECT_EQ(dependents(), std::vector<bool>({true, true, true, true, true}));
    // Portamento off hides only those two.
    common(104).SetValue(0, 0, 0);
    EXPECT_EQ(dependents(), std::vector<bool>({true, true, false, true, false}));
    // Monophonic off hides all five.
    common(104).mValue = 1;
    // 104 holds 1 at this point, so hiding all five, including 105 and 38, is due to Monophonic
    // going off and not to Portamento.
    common(102).SetValue(0, 0, 0);
    EXPECT_EQ(dependents(), std::vector<bool>({false, false, false, false, false}));
    // Portamento on while not monophonic keeps them hidden.
    common(104).nValue = -999;
    common(104).SetValue(0, 0, 1);
    EXPECT_EQ(dependents(), std::vector<bool>({false, false, false, false, false}));
}

// All five start visible, so any unwanted run of the dependent rule would show up as a control
// being hidden.
TEST_F(MonoPortamento, OtherValuesAndOtherTextSourcesLeaveTheVisibilityAlone)
{
    for (int id : {103, 104, 105, 199, 38})
        common(id).Visible = true;
    // Raising Max makes 2 a value within the range; it is neither the on nor the off value, and so
    // changes nothing.
    common(102).Max = 2;
    common(102).SetValue(0, 0, 2);
    EXPECT_EQ(dependents(), std::vector<bool>({true, true, true, true, true}));
    // Decimal and "NONE" texts do not run the dependent controls.
    common(102).Domain = -1;
    // With the normal text rule a 0 on 102 hides all five controls, as the test above shows. With
    // the decimal domain the same 0 leaves them visible.
    common(102).SetValue(0, 0, 0);
    EXPECT_EQ(dependents(), std::vector<bool>({true, true, true, true, true}));
}

// --- Stored-value views -------------------------------------------------------------

TEST_F(ValueSetters, RefreshReadsEachFamilysStore)
{
    New_ProgramModule::PRG_LAY[2][5][14] = 33;
    New_ProgramModule::PRG_COM[2][20] = 44;
    New_ProgramModule::PRG_DW6[2][9] = 55;
    New_FXModule::QVS_FXF[12] = 66;
    New_FXModule::QVS_FXR[4][6] = 77;
    Arp_Module::ARP_VAL[21] = 88;
    // The five values of an effect row lie 30 apart, one stretch for each of the params 501 to
    // 505. Row 3 with param 504 is thus read from 3 + 90 = 93, which holds 4.
    New_FXModule::QVS_FXM[3 + 0] = 1;
    New_FXModule::QVS_FXM[3 + 30] = 2;
    New_FXModule::QVS_FXM[3 + 60] = 3;
    New_FXModule::QVS_FXM[3 + 90] = 4;
    New_FXModule::QVS_FXM[3 + 120] = 5;
    // The stores hold different numbers, so reading the wrong one cannot pass by chance. 88
    // appears twice because both arpeggiator families read the same ARP_VAL entry.
    struct Case {
        const char* what;
        int family, group, id, param, box, value;
    } cases[] = {
        {"layer", 709, 0, 14, 0, 0, 33},
        {"common", 701, 0, 20, 0, 0, 44},
        {"organ", 707, 0, 9, 0, 0, 55},
        {"function", 703, 3, 12, 0, 0, 66},
        {"effect box", 705, 0, 6, 0, 4, 77},
        {"program arpeggiator", 701, 470, 21, 0, 0, 88},
        {"multi arpeggiator", 713, 470, 21, 0, 0, 88},
        {"row box", 703, 7, 3, 501, 0, 1},
        {"row parameter", 703, 7, 3, 502, 0, 2},
        {"row adjust", 703, 7, 3, 503, 0, 3},
        {"row source", 703, 7, 3, 504, 0, 4},
        {"row depth", 703, 7, 3, 505, 0, 5},
    };
    for (const Case& t : cases) {
        QvSVirPRGCont c = control(t.family, t.group, t.id, 0, 127, -1, t.param);
        // Just the effect-box row needs this: its store is indexed by box and then by id, here
        // QVS_FXR[4][6].
        c.BoxNo = t.box;
        // The first argument is the channel and the second the layer. Layer values use both,
        // PRG_LAY[2][5], while common and organ values use the channel alone.
        c.Refresh(2, 5);
        EXPECT_EQ(c.mValue, t.value) << t.what;
        // nValue matching too shows that Refresh passes the value through the setter instead of
        // merely storing it.
        EXPECT_EQ(c.nValue, t.value) << t.what;
    }
}

TEST_F(ValueSetters, RefreshSetsNoValueWithoutAStore)
{
    // Param 506 lies just past the five row params, so there is no store to read and the 9 set by
    // hand has to survive.
    QvSVirPRGCont row = control(703, 7, 3, 0, 127, 0, 506);
    row.mValue = 9;
    row.Refresh(0, 0);
    EXPECT_EQ(row.mValue, 9);
    QvSVirPRGCont virtualParameter = control(799, 0, 203, 0, 127);
    virtualParameter.mValue = 9;
    // ValueText hands back the label as it is when nothing new was built, hence the marker.
    EXPECT_EQ(virtualParameter.ValueText(0, 0), Untouched);
    EXPECT_EQ(virtualParameter.mValue, 9);
    EXPECT_TRUE(painter.calls.empty());
}

TEST_F(ValueSetters, RefreshReadsTheMasterSettings)
{
    // The master settings exist just for this test; id 8 is written with 3 and read back through a
    // control with the same id.
    Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
    Declaration_Module::NQ4MASTER->write_Master(8, 3);
    QvSVirPRGCont c = control(711, -1, 8, 0, 127);
    EXPECT_EQ(c.ValueText(0, 0), QStringLiteral("3"));
    // The pointer is static, so it is released here. The check above is an EXPECT, which lets the
    // test go on after a failure, so this line is still reached.
    Declaration_Module::NQ4MASTER.reset();
}

// Order matters: with the initial Min of 0 the stored -20 would be rejected as too low. Taking
// over -24 to 24 first brings it into the range.
TEST_F(ValueSetters, RefreshOfLayerParameter2TakesTheLayersRangeFirst)
{
    New_ProgramModule::PRG_LAY_MIN_2[1][3] = -24;
    New_ProgramModule::PRG_LAY_MAX_2[1][3] = 24;
    New_ProgramModule::PRG_LAY[1][3][2] = -20;
    QvSVirPRGCont c = control(709, 0, 2, 0, 127, -1);
    // -20 would be below the old minimum and not shown.
    EXPECT_EQ(c.ValueText(1, 3), QStringLiteral("-20"));
    EXPECT_EQ(c.Min, -24);
    EXPECT_EQ(c.Max, 24);
    // A layer whose limits are not known yet keeps the range.
    c.ValueText(1, 4);
    EXPECT_EQ(c.Min, -24);
    EXPECT_EQ(c.Max, 24);
}

// The stored value is 0, below the Min of 5, so nothing is shown; the new Max of 50 is taken over
// all the same.
TEST_F(ValueSetters, RefreshOfLayerParameter278MovesOnlyTheMaximum)
{
    New_ProgramModule::PRG_LAY_MAX_278[0][0] = 50;
    QvSVirPRGCont c = control(709, 0, 278, 5, 127, -1);
    c.Refresh(0, 0);
    EXPECT_EQ(c.Min, 5);
    EXPECT_EQ(c.Max, 50);
}

// Taking over a new limit sets both ends: 20 to 127 becomes 0 to 100, which lets the stored 10
// through. The second control already has a Max of 100, so its Min of 20 is left alone.
TEST_F(ValueSetters, RefreshOfCommonParameter87RangesFromZeroToTheChannelsLimit)
{
    New_ProgramModule::PRG_COM_MAX_87[6] = 100;
    New_ProgramModule::PRG_COM[6][87] = 10;
    QvSVirPRGCont c = control(701, 0, 87, 20, 127);
    // 10 would be below the old minimum and not shown; "Type" 177 is dB.
    EXPECT_EQ(c.ValueText(6, 0), QStringLiteral("-86 dB"));
    EXPECT_EQ(c.Min, 0);
    EXPECT_EQ(c.Max, 100);
    // An equal limit re-ranges nothing: the minimum stays.
    QvSVirPRGCont same = control(701, 0, 87, 20, 100);
    same.Refresh(6, 0);
    EXPECT_EQ(same.Min, 20);
}

// The Max drops from 127 to the channel's 8, and the stored 2 reads 8 - 2 = 6. Parameter 81 on the
// same channel keeps 127, so the limit does not apply to every organ control.
TEST_F(ValueSetters, RefreshOfAnOrganDrawbarTakesTheChannelsStepCount)
{
    New_ProgramModule::PRG_DW6_MAX_8[2] = 8;
    New_ProgramModule::PRG_DW6[2][72] = 2;
    New_ProgramModule::PRG_DW6[2][81] = 2;
    QvSVirPRGCont drawbar = control(707, 0, 72, 0, 127, 0, 25);
    EXPECT_EQ(drawbar.ValueText(2, 0), QStringLiteral("6"));
    EXPECT_EQ(drawbar.Max, 8);
    QvSVirPRGCont other = control(707, 0, 81, 0, 127, -1);
    other.Refresh(2, 0);
    EXPECT_EQ(other.Max, 127);
}

// The check for a change compares values and ignores the layer. A text that depends on more than
// the value can therefore go stale when the layer changes, unless nValue is reset first.
TEST_F(ValueSetters, ValueTextOfAnUnchangedValueKeepsTheEarlierText)
{
    New_ProgramModule::PRG_LAY[0][0][14] = 7;
    New_ProgramModule::PRG_LAY[0][1][14] = 7;
    New_ProgramModule::PRG_LAY[0][2][14] = 8;
    QvSVirPRGCont c = control(709, 0, 14, 0, 127, -1);
    EXPECT_EQ(c.ValueText(0, 0), QStringLiteral("7"));
    // A hand-written label reveals a rebuild, which a second "7" could not.
    c.ValueLabel = QStringLiteral("built for layer 0");
    // The same value on layer 1: nothing is rebuilt or drawn.
    EXPECT_EQ(c.ValueText(0, 1), QStringLiteral("built for layer 0"));
    EXPECT_EQ(c.ValueText(0, 2), QStringLiteral("8"));
    EXPECT_EQ(painter.calls, std::vector<std::string>({"box 7", "box 8"}));
}

} // namespace
