/*
 * Exercises the effect side of the parameter control against a small effect catalogue that is
 * built in memory from definition text. Plain tests read the catalogue directly; the fixture tests
 * configure controls from it and then show, modulate, edit or re-target them. A recording painter
 * and recording handlers turn the outcome into ordered lists that are compared whole, so a
 * missing, extra or misplaced call fails. Catalogue, painter, handlers, preferences and platform
 * flag are shared global state: the fixture swaps in its own before each test and puts back or
 * clears it afterwards.
 */
#include "controls/ParameterControlPainter.h"
#include "controls/QvSVirPRGCont.h"

#include "app/MacModule.h"
#include "main/Win_Manage_Module.h"
#include "model/FXCatalogueFixture.h"
#include "model/FX_Alg_Class.h"
#include "speech_front_end/QIVSView.h"
#include "support/ParameterFamilies.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = QvSVirPRGCont::HandlerKind;

// One 42-byte parameter entry of the catalogue's definition text.
QByteArray entry(const QByteArray& name, int min, int max, int display, int unit)
{
    return FXCatalogueFixture::Entry(0, name, min, max, display, unit);
}

// The digits are converted to a number first, so "007" is passed on as 7.
QByteArray record(const QByteArray& digits, const QByteArray& body) { return FXCatalogueFixture::Record(digits.toInt(), body); }

// Algorithm 7: a reverb with a switch, a three-way mode, a signed balance,
// a four-way shape and a long name. Algorithm 1000 has one parameter.
QByteArray definitions()
{
    // The blanks round "Reverb Time" test trimming, and the minimum 65535 of Balance tests the
    // sign rule, which reads it as -1. Changing a range here can change the control kind that the
    // tests below expect.
    return record("007", entry("  Reverb Time  ", 0, 127, 12, 3) + entry("Bypass", 0, 1, 1, 0)
                             + entry("Mode", 0, 2, 2, 0) + entry("Balance", 65535, 1, 5, 1)
                             + entry("Shape", 0, 3, 6, 0) + entry("Early Reflect Level0", 0, 2, 7, 0))
        + record("1000", entry("Depth", 32768, 65535, 9, 4));
}

// Records what the effect set-up asks its painter for.
class FxPainter : public ParameterControlPainter {
public:
    // Kept in call order. Tests clear it after the set-up steps so that it holds just the calls of
    // the step under test.
    std::vector<std::string> calls;

    void InitBounds(QvSVirPRGCont&) override { calls.push_back("bounds"); }
    void DrawBevel(QvSVirPRGCont&, int w, int h) override
    {
        calls.push_back("bevel " + std::to_string(w) + "x" + std::to_string(h));
    }
    // Records nothing, so a call to it does not show in the expected lists; the same holds for
    // BlackLabel.
    void LabelSurface(QvSVirPRGCont&, int) override {}
    void BlackLabel(QvSVirPRGCont&) override {}
    void SetCaption(QvSVirPRGCont&) override { calls.push_back("caption"); }
    // Reads the value from the control during the call, which proves that SetValue stores mValue
    // before it paints.
    void PaintElement(QvSVirPRGCont& c, int kind) override
    {
        calls.push_back("element " + std::to_string(kind) + " " + std::to_string(c.mValue));
    }
    void PaintValueBox(QvSVirPRGCont&) override { calls.push_back("box"); }
    void PaintModulated(QvSVirPRGCont&) override { calls.push_back("modulated"); }
    void EffectBackground(QvSVirPRGCont& c) override
    {
        calls.push_back("background " + std::to_string(c.width) + "x" + std::to_string(c.Height));
    }
    // Reads CapLeft during the call, so the caption must already be centred when the painter is
    // asked to draw it.
    void EffectCaption(QvSVirPRGCont& c) override
    {
        calls.push_back("fx caption " + std::to_string(c.CntType) + " " + std::to_string(c.CapLeft) + " "
                        + c.caption.toStdString());
    }
};

// One handler call as received. The box is not part of the action; the handler reads it from the
// control, which is how a family owner tells equal parameter ids in different boxes apart.
struct BoxCall {
    Kind kind;
    int id, value;
    int box;
};

// Gives each test its own catalogue, painter and handlers. The handlers hold a pointer to the
// fixture and the control class holds one to its painter, so both must be withdrawn before the
// fixture is destroyed.
class EffectControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallParameterFamilies();
        // The catalogue is held by a unique_ptr, so it is moved aside rather than copied; TearDown
        // moves it back.
        savedCatalogue = std::move(FXALGModule::FX_Alg_Obj);
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(definitions());
        QvSVirPRGCont::Painter = &painter;
        savedPrefs = Win_Manage_Module::Pref_Control;
        savedMac = MacModule::MACX;
        // Handlers are installed for all four kinds, including those a box parameter is expected
        // not to use, so that an unexpected release or right click would be recorded instead of
        // passing unnoticed.
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::MouseUp, Kind::RightClick})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::EffectBox,
                                      [this, kind](QvSVirPRGCont& c, const QvSVirPRGCont::ParameterAction& a) {
                                          calls.push_back({kind, a.id, a.value, c.BoxNo});
                                      });
    }
    void TearDown() override
    {
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::MouseUp, Kind::RightClick})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::EffectBox, nullptr);
        QvSVirPRGCont::Painter = nullptr;
        // The hooks that the speech chooser test installs refer to its local variables, so they
        // must not outlive the test, even when it stops early.
        QIVSView::Slot.clear();
        Win_Manage_Module::Pref_Control = savedPrefs;
        MacModule::MACX = savedMac;
        // Destroys the test catalogue and puts back the one that was there, also after a test that
        // has reset the pointer itself.
        FXALGModule::FX_Alg_Obj = std::move(savedCatalogue);
    }

    // A box parameter as the effects rack sets it up and shows it.
    QvSVirPRGCont boxControl(int box, int index, int algorithm, int parameter)
    {
        // The order matters: InitFXR sets the box and the size and hides the control, InitializeFX
        // needs that width to centre the caption, and only then is the control made visible.
        QvSVirPRGCont c;
        c.InitFXR(ParameterFamily::EffectBox, box, index, 80, 78);
        c.BackStyle = 2;
        // Mouse events are given in the coordinates of the page, so a position inside the control
        // is written as c.Left plus the offset.
        c.Left = 160;
        c.InitializeFX(algorithm, parameter);
        c.Visible = true;
        // Drops what the set-up painted, so that a test sees its own steps only.
        painter.calls.clear();
        return c;
    }

    FxPainter painter;
    std::vector<BoxCall> calls;
    std::unique_ptr<FX_Alg_Class> savedCatalogue;
    std::array<int, 11> savedPrefs{};
    bool savedMac = false;
};

// The sign rule applies to the minimum alone: a raw value above 32000 has 65536 taken off. In
// record 1000 the minimum 32768 reads as -32768, while the maximum 65535 stays as it is.
TEST(EffectCatalogue, ParameterEntriesReadByPositionWithTheSignRule)
{
    const FX_Alg_Class fx(definitions());
    EXPECT_EQ(fx.get_Param_Name(7, 0), "Reverb Time");
    EXPECT_EQ(fx.get_Param_Min(7, 0), 0);
    EXPECT_EQ(fx.get_Param_Max(7, 0), 127);
    EXPECT_EQ(fx.get_Param_DisplayType(7, 0), 12);
    EXPECT_EQ(fx.get_Param_UnitType(7, 0), 3);
    EXPECT_EQ(fx.get_Param_Name(7, 5), "Early Reflect Level0");
    EXPECT_EQ(fx.get_Param_Min(7, 3), -1);
    // Record 1000: the body starts after all eight marker characters.
    EXPECT_EQ(fx.get_Param_Name(1000, 0), "Depth");
    EXPECT_EQ(fx.get_Param_Min(1000, 0), -32768);
    EXPECT_EQ(fx.get_Param_Max(1000, 0), 65535);

    struct Case {
        int raw;
        int min;
    };
    // Both sides of the limit: 32000 stays, and 32001 becomes 32001 - 65536 = -33535.
    for (const Case& c : {Case{32000, 32000}, Case{32001, -33535}, Case{32768, -32768}, Case{65535, -1}}) {
        const FX_Alg_Class one(record("001", entry("P", c.raw, 0, 0, 0)));
        EXPECT_EQ(one.get_Param_Min(1, 0), c.min) << "raw " << c.raw;
    }
}

TEST(EffectCatalogue, MissingEntriesAndUnknownAlgorithmsAnswerEmpty)
{
    // The unclosed record 8 stands before record 9, so the checks on 9 also show that a broken
    // record does not hide the one after it.
    const FX_Alg_Class fx(definitions() + "<FXP008" + entry("Lost", 0, 9, 1, 1) + record("009", entry("   ", 0, 5, 0, 0)));
    // Past the last entry, before the first, an algorithm without a record,
    // a record that never closes, a name of blanks.
    for (auto [alg, index] : std::initializer_list<std::pair<int, int>>{{7, 6}, {7, -1}, {3, 0}, {8, 0}}) {
        EXPECT_EQ(fx.get_Param_Name(alg, index), "") << alg << "/" << index;
        EXPECT_EQ(fx.get_Param_Max(alg, index), 0) << alg << "/" << index;
        EXPECT_EQ(fx.get_Param_Min(alg, index), 0) << alg << "/" << index;
    }
    EXPECT_EQ(fx.get_Param_Name(9, 0), "");
    // The maximum of 5 shows that the entry was found and that its name is empty because blanks
    // are trimmed, not because the entry is absent.
    EXPECT_EQ(fx.get_Param_Max(9, 0), 5);
    // Numbers without a parameter object, among them those a box can carry
    // beyond the catalogue's array, answer as an algorithm without a record
    // does, so a painting or a decoding never ends on them.
    for (int alg : {1001, 2560, 2561, -1, 65535}) {
        // A null and an empty QByteArray compare equal, so this holds for either answer.
        EXPECT_EQ(fx.Get_Alg_Param(alg, 0), QByteArray()) << alg;
        EXPECT_EQ(fx.get_Param_Name(alg, 0), "") << alg;
        EXPECT_EQ(fx.get_Param_Min(alg, 0), 0) << alg;
        EXPECT_EQ(fx.get_Param_Max(alg, 0), 0) << alg;
        EXPECT_EQ(fx.get_Param_DisplayType(alg, 0), 0) << alg;
        EXPECT_EQ(fx.get_Param_UnitType(alg, 0), 0) << alg;
    }
}

TEST_F(EffectControl, InitFXRMakesAnInvisibleBoxParameter)
{
    MacModule::MACX = true;
    QvSVirPRGCont c;
    // Set beforehand so that the check below proves that InitFXR itself hides the control.
    c.Visible = true;
    c.InitFXR(ParameterFamily::EffectBox, 15, 70, 80, 78);
    EXPECT_FALSE(c.Visible);
    EXPECT_EQ(c.width, 80);
    EXPECT_EQ(c.Height, 78);
    EXPECT_EQ(c.BoxNo, 15);
    EXPECT_EQ(c.xIndex, 70);
    EXPECT_EQ(c.Group, 1);
    EXPECT_EQ(c.DomainType, ParameterFamily::EffectBox);
    EXPECT_EQ(c.LayParCntColor, 0xE8E8E8u);
    EXPECT_EQ(c.LayParLabColor, 0xFFD8B0u);
    EXPECT_EQ(c.LayParCaptionColor, 0xCBCBCBu);
    EXPECT_EQ(c.LayParCntFontSize, 10);
    MacModule::MACX = false;
    // A second call on the same object picks the font size anew from the platform flag: 10 with
    // MACX set, 11 without.
    c.InitFXR(ParameterFamily::EffectBox, 0, 0, 80, 78);
    EXPECT_EQ(c.LayParCntFontSize, 11);
    EXPECT_TRUE(painter.calls.empty()) << "InitFXR paints nothing";
}

// Kind, layout and definition of each parameter of algorithm 7 on an
// 80-pixel control.
TEST_F(EffectControl, InitializeFXTakesTheDefinitionAndPicksTheKindByRange)
{
    // The kind does not follow from the span alone: Mode (0..2) and Balance (-1..1) both span 2,
    // yet only Mode, which starts at 0, becomes a drag box. Shape with 0..3 is already a knob.
    struct Case {
        int parameter;
        const char* name;
        int min, max, display, unit;
        int kind, knLeft, knTop, capLeft;
    };
    // Knob captions are centred at 5 pixels a character, drag box captions at 5.5, cut to a whole
    // number before halving: "Bypass" gives int(80 - 33) / 2 = 23. The knob picture is 50 wide, so
    // KnLeft is (80 - 50) / 2 = 15.
    const Case cases[] = {
        {0, "Reverb Time", 0, 127, 12, 3, ControlKind::Knob, 15, -1, (80 - 5 * 11) / 2},
        {1, "Bypass", 0, 1, 1, 0, ControlKind::DragBox, 0, 13, int(80 - 5.5 * 6) / 2},
        {2, "Mode", 0, 2, 2, 0, ControlKind::DragBox, 0, 13, int(80 - 5.5 * 4) / 2},
        {3, "Balance", -1, 1, 5, 1, ControlKind::Knob, 15, -1, (80 - 5 * 7) / 2},
        {4, "Shape", 0, 3, 6, 0, ControlKind::Knob, 15, -1, (80 - 5 * 5) / 2},
        // 20 bytes on a drag box: trunc(80 - 110) / 2.
        {5, "Early Reflect Level0", 0, 2, 7, 0, ControlKind::DragBox, 0, 13, -15},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QvSVirPRGCont c;
        c.InitFXR(ParameterFamily::EffectBox, 2, k.parameter, 80, 78);
        // A marker value: knob rows expect it back, which proves that InitializeFX leaves KnTop
        // alone for a knob, while drag box rows expect 13 in its place.
        c.KnTop = -1;
        painter.calls.clear();
        c.InitializeFX(7, k.parameter);
        EXPECT_EQ(c.caption, k.name);
        EXPECT_EQ(c.FXnoIndex, 7);
        EXPECT_EQ(c.FXPmIndex, k.parameter);
        EXPECT_EQ(c.Min, k.min);
        EXPECT_EQ(c.Max, k.max);
        EXPECT_EQ(c.Display_Type, k.display);
        EXPECT_EQ(c.Unit_type, k.unit);
        EXPECT_EQ(c.CntType, k.kind);
        EXPECT_EQ(c.mcntTypex, k.kind);
        EXPECT_EQ(c.KnLeft, k.knLeft);
        EXPECT_EQ(c.KnTop, k.knTop);
        EXPECT_EQ(c.CapLeft, k.capLeft);
        // No parameter value equals -999, so the next SetValue finds a difference and paints.
        EXPECT_EQ(c.nValue, -999);
        const std::string caption = "fx caption " + std::to_string(k.kind) + " " + std::to_string(k.capLeft) + " " + k.name;
        if (k.kind == ControlKind::Knob) {
            EXPECT_EQ(c.Range, float(k.max - k.min));
            EXPECT_EQ(painter.calls, (std::vector<std::string>{"background 80x78", caption}));
        } else {
            EXPECT_EQ(c.ValueLabWidth, 80);
            // A drag box has its value label drawn as a bevel over the full width of 80, between
            // background and caption; a knob gets no bevel at this point.
            EXPECT_EQ(painter.calls, (std::vector<std::string>{"background 80x78", "bevel 80x14", caption}));
        }
    }
}

// SetValue skips a value that is already shown. After InitializeFX the background has been redrawn
// and the old value is gone from the screen, so the same 40 must be painted again.
TEST_F(EffectControl, NextValueAlwaysPaintsAfterInitializeFX)
{
    QvSVirPRGCont c = boxControl(0, 0, 7, 0);
    c.SetValue(0, 0, 40);
    ASSERT_EQ(painter.calls, (std::vector<std::string>{"element 3 40", "box"}));
    painter.calls.clear();
    c.SetValue(0, 0, 40);
    EXPECT_TRUE(painter.calls.empty()) << "the value already shown is not painted again";
    c.InitializeFX(7, 0);
    painter.calls.clear();
    c.SetValue(0, 0, 40);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"element 3 40", "box"}));
}

TEST_F(EffectControl, ModulationSwitchesTheLookAndBack)
{
    QvSVirPRGCont c = boxControl(3, 0, 7, 0);
    // Hidden first, to show that a real switch of the look also makes the control visible, in both
    // directions.
    c.Visible = false;
    c.SetFXMOD(true);
    EXPECT_TRUE(c.FXMoD);
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.CntType, ControlKind::ModulatedEffect);
    EXPECT_EQ(c.mcntTypex, ControlKind::Knob) << "the own kind is kept for the way back";
    // The modulated look centres at 5.5 pixels a character: int(80 - 60.5) / 2 = 9. As a knob the
    // same name starts at (80 - 55) / 2 = 12.
    EXPECT_EQ(c.CapLeft, int(80 - 5.5 * 11) / 2);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"background 80x78", "fx caption 100 9 Reverb Time"}));
    painter.calls.clear();
    c.SetValue(0, 0, 64);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"modulated"}));

    c.Visible = false;
    painter.calls.clear();
    c.SetFXMOD(false);
    EXPECT_FALSE(c.FXMoD);
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.CntType, ControlKind::Knob);
    EXPECT_EQ(c.CapLeft, (80 - 5 * 11) / 2) << "centred by its own name as a knob again";
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"background 80x78", "fx caption 3 12 Reverb Time"}));
    painter.calls.clear();
    // The value is the same 64 as before the switch, yet it is painted, because changing the look
    // also forgets the shown value.
    c.SetValue(0, 0, 64);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"element 3 64", "box"}));

    // A drag-box parameter goes back to a drag box.
    QvSVirPRGCont d = boxControl(3, 1, 7, 1);
    // The round trip must restore the drag box and its KnTop of 13, so the way back depends on the
    // stored kind and is not fixed to the knob.
    d.SetFXMOD(true);
    d.SetFXMOD(false);
    EXPECT_EQ(d.CntType, ControlKind::DragBox);
    EXPECT_EQ(d.KnTop, 13);
}

TEST_F(EffectControl, RepeatedSwitchChangesNothing)
{
    QvSVirPRGCont c = boxControl(3, 0, 7, 0);
    // If the call did any work it would make the control visible, so staying hidden shows that it
    // returns without effect.
    c.Visible = false;
    c.SetFXMOD(false);
    EXPECT_FALSE(c.FXMoD);
    EXPECT_FALSE(c.Visible);
    EXPECT_EQ(c.CntType, ControlKind::Knob);
    EXPECT_TRUE(painter.calls.empty());

    c.SetFXMOD(true);
    c.Visible = false;
    painter.calls.clear();
    c.SetFXMOD(true);
    EXPECT_TRUE(c.FXMoD);
    EXPECT_FALSE(c.Visible);
    EXPECT_EQ(c.CntType, ControlKind::ModulatedEffect);
    EXPECT_TRUE(painter.calls.empty());
}

// The rack restores the own kind of an unmodulated parameter before it
// configures it for a new effect; the modulated look survives a new effect.
TEST_F(EffectControl, NewEffectKeepsTheModulatedLook)
{
    QvSVirPRGCont c = boxControl(0, 0, 7, 0);
    c.SetFXMOD(true);
    // Parameter 1 is a switch that would become a drag box, but while FXMoD is set InitializeFX
    // touches neither the look nor the own kind, which stays the knob of parameter 0.
    c.InitializeFX(7, 1);
    EXPECT_EQ(c.CntType, ControlKind::ModulatedEffect);
    EXPECT_EQ(c.mcntTypex, ControlKind::Knob) << "the modulated look does not change the own kind";
    // Both steps must come before InitializeFX: with the flag cleared and the own kind restored it
    // is free to choose the kind for the new parameter, and it stores the choice in CntType and
    // mcntTypex alike.
    c.FXMoD = false;
    c.CntType = c.mcntTypex;
    c.InitializeFX(7, 1);
    EXPECT_EQ(c.CntType, ControlKind::DragBox);
    EXPECT_EQ(c.mcntTypex, ControlKind::DragBox);
}

TEST_F(EffectControl, ModulatedParameterIgnoresTheMouseButStepsByWheel)
{
    // The first preference is the wheel step, so one wheel event raises 10 to 11.
    Win_Manage_Module::Pref_Control[0] = 1;
    QvSVirPRGCont c = boxControl(4, 0, 7, 0);
    c.SetFXMOD(true);
    c.mValue = 10;
    // The refused press leaves no drag behind, so the drag and the release that follow change
    // nothing either.
    EXPECT_FALSE(c.EH_MouseDown(0, 0, c.Left + 40, 40));
    c.EH_MouseDrag(0, 0, c.Left + 40, 10);
    c.EH_MouseUp(0, 0, c.Left + 40, 10);
    EXPECT_EQ(c.mValue, 10);
    EXPECT_TRUE(calls.empty());
    c.EH_MouseWheel(0, 0, c.Left + 40, 40, 120);
    EXPECT_EQ(c.mValue, 11);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, Kind::ValueChanged);
}

// A box parameter's change and menu reach the effect family with the box the
// control belongs to; its release and right click go nowhere.
TEST_F(EffectControl, BoxValuesReachTheEffectFamilyWithTheirBox)
{
    // Parameter 4 ranges from 0 to 3. Increment takes the value from 1 to 2 and PutValue sets 3;
    // PutValue with 4 is dropped rather than cut to 3, so it makes no call.
    QvSVirPRGCont c = boxControl(9, 4, 7, 4);
    c.mValue = 1;
    c.Increment(0, 0, 1);
    c.PutValue(0, 0, 3);
    c.PutValue(0, 0, 4); // outside the catalogue's range
    // The menu call carries the current value, which is still 3 after the dropped 4.
    c.Show_Menu(0, 0, 5, 5);
    c.CEXE_MouseUp(0, 0, 4, 3);
    c.CEXE_RightClick(0, 0, 4, 3);
    ASSERT_EQ(calls.size(), 3u);
    const BoxCall expected[] = {
        {Kind::ValueChanged, 4, 2, 9}, {Kind::ValueChanged, 4, 3, 9}, {Kind::ShowMenu, 4, 3, 9}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(calls[i].id, expected[i].id) << i;
        EXPECT_EQ(calls[i].value, expected[i].value) << i;
        EXPECT_EQ(calls[i].box, expected[i].box) << i;
    }
}

TEST_F(EffectControl, ModulationRowControlsFollowTheirTargetParameter)
{
    // A depth control laid out as a knob with its own caption and look.
    QvSVirPRGCont depth;
    depth.InitBounds(0, 0, 60, 70, true, 0);
    depth.InitParams(3, "Depth", ParameterFamily::EffectsModulation, 0, 100, 0, 5555, 0, 505, 7, 0);
    depth.InitApear(ControlKind::Knob, 40, 0, false, true, 0);
    // The copy starts with the bounds, layout and Range of 100 of the depth control, so each later
    // difference between the two comes from the one call made on each.
    QvSVirPRGCont adjust = depth;
    adjust.caption = "Adjust";
    const int capLeft = depth.CapLeft;

    // Takes range, display and unit from the Balance definition but leaves caption, kind, position
    // and Range. The control thus keeps its own scale of 100 although Min and Max now span 2.
    adjust.MFX_SetParam(7, 3);
    EXPECT_EQ(adjust.caption, "Adjust");
    EXPECT_EQ(adjust.CntType, ControlKind::Knob);
    EXPECT_EQ(adjust.CapLeft, capLeft);
    EXPECT_EQ(adjust.Min, -1);
    EXPECT_EQ(adjust.Max, 1);
    EXPECT_EQ(adjust.Display_Type, 5);
    EXPECT_EQ(adjust.Unit_type, 1);
    EXPECT_EQ(adjust.Range, 100.0f) << "the adjust control's scale stays";
    EXPECT_EQ(adjust.FXnoIndex, 0) << "a row control remembers no configuration";

    // Reads the definition in the same way and also sets Range to the new span, 127 - 0.
    depth.MFX_SetParamD(7, 0);
    EXPECT_EQ(depth.caption, "Depth");
    EXPECT_EQ(depth.CntType, ControlKind::Knob);
    EXPECT_EQ(depth.Min, 0);
    EXPECT_EQ(depth.Max, 127);
    EXPECT_EQ(depth.Display_Type, 12);
    EXPECT_EQ(depth.Unit_type, 3);
    EXPECT_EQ(depth.Range, 127.0f) << "the depth knob's scale follows the new range";
}

TEST_F(EffectControl, SetParamFXCReadsTheDefinitionAndRedrawsTheCaption)
{
    QvSVirPRGCont c = boxControl(0, 0, 7, 0);
    // Replaces the definition without a new layout: the caption is redrawn at 12, the place worked
    // out for "Reverb Time", whereas "Balance" centred anew would start at (80 - 35) / 2 = 22.
    c.SetParamFXC(7, 3);
    EXPECT_EQ(c.FXnoIndex, 7);
    EXPECT_EQ(c.FXPmIndex, 3);
    EXPECT_EQ(c.caption, "Balance");
    EXPECT_EQ(c.Min, -1);
    EXPECT_EQ(c.Max, 1);
    EXPECT_EQ(c.Display_Type, 5);
    EXPECT_EQ(c.CntType, ControlKind::Knob) << "the kind is InitializeFX's to choose";
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"fx caption 3 12 Balance"}));
}

TEST_F(EffectControl, SpokenValueChooserFollowsThePreferenceThroughTheFrontEndsSlot)
{
    std::vector<std::string> opened;
    // Builds a hook that notes its name and arguments. The inner function copies the name pointer,
    // because the outer parameter is gone once the hook is returned; the list is held by reference
    // and must outlive the hook.
    auto chooser = [&](const char* name) {
        return [&opened, name](QvSVirPRGCont& c, int ch, int layer, int value) {
            opened.push_back(std::string(name) + " " + c.caption.toStdString() + " " + std::to_string(ch) + " "
                             + std::to_string(layer) + " " + std::to_string(value));
        };
    };
    // Only its address is used, as the key under which the hooks are installed and later removed.
    int owner = 0;
    QIVSView::Slot.install(&owner, {.ShowValueList = chooser("list"), .ShowValueCombo = chooser("combo")});
    QvSVirPRGCont c = boxControl(0, 0, 7, 0);
    c.mValue = 33;
    // 0 is the list; any other value (the settings file may hold 7) the combo.
    for (int preference : {0, 1, 7}) {
        // The stored preference picks the chooser, while the second argument of CEXE_QIV is handed
        // on as the layer; the loop gives both the same number.
        Win_Manage_Module::Pref_Control[3] = preference;
        c.CEXE_QIV(2, preference);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"list Reverb Time 2 0 33", "combo Reverb Time 2 1 33",
                                                "combo Reverb Time 2 7 33"}));

    // The window closed: nothing opens.
    QIVSView::Slot.remove(&owner);
    // The preference is still 7 from the loop, so this tries the combo and the call below tries
    // the list; both must do nothing without a slot.
    c.CEXE_QIV(3, 0);
    Win_Manage_Module::Pref_Control[3] = 0;
    c.CEXE_QIV(3, 0);
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(EffectControl, WithoutCatalogueEveryParameterIsEmpty)
{
    // TearDown still holds the saved catalogue and moves it back, so the reset does not reach
    // other tests.
    FXALGModule::FX_Alg_Obj.reset();
    QvSVirPRGCont c = boxControl(0, 0, 7, 0);
    EXPECT_EQ(c.caption, "");
    EXPECT_EQ(c.Min, 0);
    EXPECT_EQ(c.Max, 0);
    // An empty definition has the range 0..0, and that short range from 0 selects the drag box.
    EXPECT_EQ(c.CntType, ControlKind::DragBox);
}

} // namespace
