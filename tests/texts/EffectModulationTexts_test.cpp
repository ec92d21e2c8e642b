// The words of an effects chain's modulation: source names, the source menu,
// the cells of a modulation row and the chain's common LFO and ASR settings.
#include "texts/FX_Fun_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "model/FXCatalogueFixture.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"
#include "program/Layer_Module_Menus.h"
#include "texts/NQ4_Labels_Module.h"

#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"
#include "TextCases.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Menu_Module::MenuItem;
using namespace FX_Fun_Module;

// Every number the menu offers, groups opened in place.
QList<int> codesOf(const QList<MenuItem>& items)
{
    QList<int> codes;
    for (const MenuItem& item : items)
        codes << (item.submenu.isEmpty() ? QList<int>{item.code} : codesOf(item.submenu));
    return codes;
}

TEST(ModulationSources, NamesOfTheSourceNumbers)
{
    text_cases::expectTexts(FXF_ModControl, {
        {0, "OFF"}, {1, "Mod Wheel"}, {3, "MIDI 03"}, {9, "MIDI 09"}, {12, "MIDI 12"}, {37, "AbsPw1"},
        {38, "FX ASR 2"}, {39, "FX FUN 2"}, {40, "FX LFO 2"}, {41, "Data + Mpr"}, {42, "FX FUN 4"},
        {43, "Vol Ctl"}, {95, "MIDI 95"}, {109, "RandV2"},
        {110, "FX ASR 1"}, {111, "ASR 2"}, {112, "FX FUN 1"}, {113, "FUN 2"}, {114, "FX LFO 1"},
        {115, "FX LFO 1 PH"}, {116, "LFO 2"}, {117, "Data+MP"}, {118, "FX FUN 3"}, {119, "FUN 4"},
        {120, "AMPENV"}, {127, "ON"}, {128, "-ON"}, {132, "GHiKey"},
        {133, ""}, {200, ""}, {251, ""},
        {252, "Roll Off"}, {253, "MPrs+MW"}, {254, "Slider I+Switch 9"}, {255, "Soft Pd+ MW"},
        {256, ""}, {999, ""}, {INT_MAX, ""},
    });
}

// A chain's names are the control-source names but for its own envelopes,
// functions and LFOs; every other number reads as a layer's source does.
TEST(ModulationSources, OnlyTheChainsOwnSourcesReadOtherwiseThanALayers)
{
    const std::set<int> own{38, 39, 40, 41, 42, 110, 111, 112, 113, 114, 115, 116, 118};
    for (int source = 0; source <= 256; ++source) {
        if (own.count(source))
            EXPECT_NE(FXF_ModControl(source), NQ4_Labels_Module::PEPModControl(source)) << source;
        else
            EXPECT_EQ(FXF_ModControl(source), NQ4_Labels_Module::PEPModControl(source)) << source;
    }
}

TEST(ModulationSourceMenu, AnEntryGivesItsSourceNumberAndClosingGives999)
{
    const struct {
        QStringList path; // captions clicked through; none closes the menu
        int expected;
        const char* cell; // what the source cell then shows
    } cases[] = {
        {{}, 999, ""},
        {{"OFF"}, 0, "OFF"},
        {{"ON"}, 127, "ON"},
        {{"-ON"}, 999, ""}, // 128 has a name but no entry
        {{"RT9 KNOBS", "KNOB FILTER 1"}, 12, "MIDI 12"},
        {{"RT9 KNOBS", "KNOB DELAY"}, 27, "MIDI 27"},
        {{"RT9 KNOBS", "KNOB REVERB"}, 28, "MIDI 28"},
        {{"RT9 SWITCHES", "Zone 4 Switch"}, 79, "MIDI 79"},
        {{"WHEEL", "Data + Mpr"}, 41, "Data + Mpr"},
        {{"PEDAL", "Soft Pedal + MW"}, 255, "Soft Pd+ MW"},
        {{"CONTROLLERS", "Data+MP"}, 117, "Data+MP"},
        {{"ENVELOPE", "FX ASR 1"}, 110, "FX ASR 1"},
        {{"ENVELOPE", "FX ASR 2"}, 38, "FX ASR 2"},
        {{"LFO", "LFO 2"}, 116, "LFO 2"},
        {{"LFO", "FX LFO 2"}, 40, "FX LFO 2"},
        {{"FUNCTIONS", "FX FUN 4"}, 42, "FX FUN 4"},
        {{"CLOCK", "~ Bckl"}, 59, "~ Bckl"},
        {{"MIDI", "MIDI 3"}, 3, "MIDI 03"},
        {{"MIDI", "MIDI 95"}, 95, "MIDI 95"},
        {{"Roll Off"}, 252, "Roll Off"},
        {{"LFO"}, 999, ""}, // a group only opens its submenu
    };
    for (const auto& c : cases) {
        AnsweringMenu menu;
        menu.path = c.path;
        const int chosen = PopMenuModFX(30, 40);
        EXPECT_EQ(chosen, c.expected) << c.path.join(" > ").toStdString();
        EXPECT_EQ(chosen == 999 ? QString() : FXF_ModControl(chosen), QString::fromLatin1(c.cell))
            << c.path.join(" > ").toStdString();
        EXPECT_EQ(menu.shown, ModFXItems());
        EXPECT_EQ(menu.at, QPoint(30, 40));
    }
}

TEST(ModulationSourceMenu, GroupsInOrderAndWhereTheyDifferFromALayersMenu)
{
    const QList<MenuItem> items = ModFXItems();
    EXPECT_EQ(captions(items),
              QStringList({"OFF", "ON", "RT9 KNOBS", "RT9 SWITCHES", "WHEEL", "PEDAL", "GEN. PURP. CONTROLS",
                           "KEY / NOTE", "CONTROLLERS", "VELOCITY", "PRESSURE", "RANDOM", "ENVELOPE", "LFO",
                           "FUNCTIONS", "CLOCK", "MIDI", "G Phase 1", "G Phase 2", "V Trig 1", "V Trig 2",
                           "Atk State", "Roll Off"}));
    EXPECT_EQ(captions(submenuOf(items, "RT9 SWITCHES")),
              QStringList({"Variation SW", "Zone 1 Switch", "Zone 2 Switch", "Zone 3 Switch", "Zone 4 Switch"}));
    EXPECT_EQ(captions(submenuOf(items, "WHEEL")),
              QStringList({"Mod Wheel", "Pitch Wheel", "MPrs+MW", "PB Rate", "Bi-Mw1", "Abs Pw1", "Data + Mpr"}));
    EXPECT_EQ(captions(submenuOf(items, "ENVELOPE")),
              QStringList({"FX ASR 1", "ASR 2", "FX ASR 2", "AMP ENV", "ENV 2", "ENV 3", "Loop St", "Release State"}));
    EXPECT_EQ(codesOf(submenuOf(items, "ENVELOPE")), QList<int>({110, 111, 38, 120, 121, 122, 123, 126}));
    EXPECT_EQ(captions(submenuOf(items, "LFO")), QStringList({"FX LFO 1", "FX LFO 1 PH", "LFO 2", "FX LFO 2"}));
    EXPECT_EQ(codesOf(submenuOf(items, "LFO")), QList<int>({114, 115, 116, 40}));
    EXPECT_EQ(captions(submenuOf(items, "FUNCTIONS")),
              QStringList({"FX FUN 1", "FUN 2", "FX FUN 3", "FUN 4", "FX FUN 2", "FX FUN 4"}));
    EXPECT_EQ(codesOf(submenuOf(items, "FUNCTIONS")), QList<int>({112, 113, 118, 119, 39, 42}));
    EXPECT_EQ(submenuOf(items, "CONTROLLERS").last().caption, "Data+MP");

    // The groups the two menus share are the same, entry for entry.
    const QList<MenuItem> layer = Layer_Module::AltControlItems(false);
    for (const char* shared : {"RT9 KNOBS", "PEDAL", "GEN. PURP. CONTROLS", "KEY / NOTE", "VELOCITY", "PRESSURE",
                               "RANDOM", "CLOCK", "MIDI"})
        EXPECT_EQ(submenuOf(items, shared), submenuOf(layer, shared)) << shared;
}

// Every number the menu offers has a text, and every named number and unnamed
// controller is offered but -ON and the slider's 254.
TEST(ModulationSourceMenu, OffersEveryNamedSourceButTwo)
{
    const QList<int> offered = codesOf(ModFXItems());
    std::set<int> distinct(offered.begin(), offered.end());
    std::set<int> named;
    for (int source = 0; source <= 255; ++source)
        if (!FXF_ModControl(source).isEmpty())
            named.insert(source);
    named.erase(128);
    named.erase(254);
    EXPECT_EQ(distinct, named);

    // The MIDI group holds exactly the numbers below 128 that read "MIDI nn".
    std::set<int> unnamed;
    for (int source = 0; source < 128; ++source)
        if (FXF_ModControl(source).startsWith("MIDI "))
            unnamed.insert(source);
    const QList<int> midi = codesOf(submenuOf(ModFXItems(), "MIDI"));
    EXPECT_EQ(std::set<int>(midi.begin(), midi.end()), unnamed);
}

// One edited chain with two named boxes, in slot 3, and a catalogue of one
// algorithm.
class ModulationRowCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedStore = std::move(Declaration_Module::NQ4OBJ);
        savedChains = std::move(Declaration_Module::NQ4Chain);
        savedCatalogue = std::move(FXALGModule::FX_Alg_Obj);
        savedSlot = ObjectModule::Cur_Chain;

        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->FX_Box[9].DATA = QByteArray("Plate Shimmer").leftJustified(20, '\0') + "block";
        Declaration_Module::NQ4OBJ->FX_Box[12].DATA = QByteArray("Tape Echo 2").leftJustified(20, '\0') + "block";
        Declaration_Module::NQ4Chain.resize(4);
        Declaration_Module::NQ4Chain[3] = std::make_unique<FXChainClass>();
        FXChainClass& chain = *Declaration_Module::NQ4Chain[3];
        chain.FXID[0] = 9;
        chain.FXID[15] = 12;
        ObjectModule::Cur_Chain = 3;

        using FXCatalogueFixture::Entry;
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Record(
            7, Entry(0, "Reverb Time", 0, 127, 12, 3) + Entry(1, "Bypass", 0, 1, 1, 0)));
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ = std::move(savedStore);
        Declaration_Module::NQ4Chain = std::move(savedChains);
        FXALGModule::FX_Alg_Obj = std::move(savedCatalogue);
        ObjectModule::Cur_Chain = savedSlot;
    }

    std::unique_ptr<NQ4Class> savedStore;
    std::vector<std::unique_ptr<FXChainClass>> savedChains;
    std::unique_ptr<FX_Alg_Class> savedCatalogue;
    int savedSlot = 0;
};

TEST_F(ModulationRowCells, EachCellReadsByItsCode)
{
    const struct {
        int algorithm, code, display, unit, value;
        QString expected;
    } cases[] = {
        {7, 501, 0, 0, -1, "NONE"},
        {7, 501, 0, 0, 0, "Box 1:   Plate Shimmer"},
        {0, 501, 0, 0, 15, "Box 16:   Tape Echo 2"},
        {7, 501, 0, 0, 1, "Box 2:   "}, // a box without a preset name
        // A box number from the keyboard outside the chain's sixteen.
        {7, 501, 0, 0, 16, ""},
        {7, 501, 0, 0, -2, ""},
        {7, 501, 0, 0, INT_MAX, ""},
        {7, 502, 0, 0, 0, "Reverb Time"},
        {7, 502, 0, 0, 1, "Bypass"},
        {7, 502, 0, 0, 2, ""},
        {8, 502, 0, 0, 0, ""},
        {7, 503, 6, 0, 1, FXF_OffOn(1)},
        {7, 505, 12, 3, -40, FX_Module::Let_FX_VALUELAB(12, 3, -40)},
        {7, 504, 1, 0, 40, "FX LFO 2"},
        {7, 504, 0, 0, 3, "MIDI 03"},
        {7, 504, 0, 0, 200, ""},
        {7, 500, 0, 0, 12, "12"},
        {7, 506, 0, 0, -12, "-12"},
        {7, 0, 0, 0, INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Let_FXMOD_VALUELAB(c.algorithm, c.code, c.display, c.unit, c.value), c.expected)
            << "code " << c.code << " value " << c.value;
    // The adjust is the parameter's own text, not its number.
    EXPECT_NE(Let_FXMOD_VALUELAB(7, 503, 6, 0, 1), QString::number(1));
}

TEST_F(ModulationRowCells, TheBoxCellNamesTheChainBeingEdited)
{
    ObjectModule::Cur_Chain = 2; // a slot without a chain object
    EXPECT_EQ(Let_FXMOD_VALUELAB(7, 501, 0, 0, 0), "Box 1:   ");
    ObjectModule::Cur_Chain = 40; // a slot past the chains there are
    EXPECT_EQ(Let_FXMOD_VALUELAB(7, 501, 0, 0, 0), "Box 1:   ");
    EXPECT_EQ(Let_FXMOD_VALUELAB(7, 501, 0, 0, -1), "NONE");

    ObjectModule::Cur_Chain = 3;
    Declaration_Module::NQ4Chain[3]->FXID[0] = 12;
    EXPECT_EQ(Let_FXMOD_VALUELAB(7, 501, 0, 0, 0), "Box 1:   Tape Echo 2");

    // A box whose preset has no name (the editor's preset bank may be
    // empty) is named by the effect of the box block that came, as the
    // chain window names it; a named preset still names its box, and a box
    // whose block has not come has nothing to name it by.
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
    FXChainClass& chain = *Declaration_Module::NQ4Chain[3];
    for (int box : {0, 1, 2})
        chain.FXAlg[std::size_t(box)] = 7;
    chain.FXID[1] = 30;
    chain.FXID[2] = 31;
    chain.ChainBox[0] = chain.ChainBox[1] = QByteArray::fromHex("00000007");
    const struct {
        int box;
        QString expected;
    } boxes[] = {
        {0, "Box 1:   Tape Echo 2"},
        {1, "Box 2:   Velvet Hall"},
        {2, "Box 3:   "},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(Let_FXMOD_VALUELAB(0, 501, 0, 0, b.box), b.expected) << "box " << b.box;

    FXALGModule::FX_Alg_Obj.reset();
    EXPECT_EQ(Let_FXMOD_VALUELAB(7, 502, 0, 0, 0), "");
}

TEST(ChainCommonTexts, EachFormatCodeReadsAsTheLayersSetting)
{
    const struct {
        int code, value;
        QString expected;
    } cases[] = {
        // Triggers and the LFO's rate control read as a layer's sources do,
        // not as the chain's modulation rows name them.
        {86, 110, "ASR1"},
        {91, 3, "MIDI 03"},
        {98, 1, "Mod Wheel"},
        {103, 40, "MIDI 40"},
        {86, 200, ""},
        {87, 0, "Normal"},
        {87, 1, "Hold"},
        {92, 7, "Repeat"},
        {88, 0, "0 s"},
        {90, 1, "0.002 s"},
        {95, 2, "0.005 s"},
        {96, -1, "1/4 nt"},
        {97, -4, "1/16 nt"},
        {99, 4, "Sine"},
        {99, 29, ""},
        {100, 2, QString::fromUtf16(u"180 \u00B0")},
        {100, 4, ""},
        // Codes without a setting of the panes.
        {0, 5, "5"},
        {0, -5, "-5"},
        {85, 110, "110"},
        {101, -3, "-3"},
        {102, 7, "7"},
        {104, 1, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Let_FXCOM_VALUELAB(c.code, c.value), c.expected) << "code " << c.code << " value " << c.value;
    // The scales run as the layer's own.
    for (int code : {88, 89, 90, 93, 94, 95})
        EXPECT_EQ(Let_FXCOM_VALUELAB(code, 200), NQ4_Labels_Module::PEPASR(200)) << code;
    EXPECT_EQ(Let_FXCOM_VALUELAB(96, 50), NQ4_Labels_Module::PEPLFOMinMax(50));
}

} // namespace
