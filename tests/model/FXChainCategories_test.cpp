// The effect categories of the chain chooser: the stored chains whose boxes
// run an algorithm of each category, sorted once on the first request.
#include "FXChainFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "model/FXC_Sort_Module.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using FXC_Sort_Module::Category;
using FXC_Sort_Module::Get_FXBoxType;

// One algorithm per category code; the catalogue answers each code in upper
// case, blank-padded to four characters.
const std::vector<QByteArray> CategoryCodes{"Rvrb", "CRvb", "DW6a", "DW6b", "Stim", "Trem", "EQ  ",
                                    "Dly ", "Pan ", "Shpr", "Zzzz", "FRvb", "DlyR"};

int algorithmWithCode(const QByteArray& code)
{
    return int(std::find(CategoryCodes.begin(), CategoryCodes.end(), code) - CategoryCodes.begin()) + 1;
}

void installCodeCatalogue()
{
    auto fx = std::make_unique<FX_Alg_Class>();
    fx->fx_alg_catehories = QByteArray(4 * 100, ' ');
    for (const QByteArray& code : CategoryCodes)
        fx->fx_alg_catehories.replace(4 * algorithmWithCode(code), 4, code);
    FXALGModule::FX_Alg_Obj = std::move(fx);
}

QByteArray sortedChainImage(const std::vector<QByteArray>& boxCodes)
{
    FXChainFixture::Chain chain("Sorted");
    for (const QByteArray& code : boxCodes)
        chain.box(1, algorithmWithCode(code), {});
    return chain.image();
}

class FXChainCategories : public ::testing::Test {
protected:
    void SetUp() override
    {
        installCodeCatalogue();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // The store's chains by number; the ones left out have no image.
        const std::map<int, std::vector<QByteArray>> chains{
            {1, {"Rvrb", "Rvrb"}},                      // listed twice
            {2, {"CRvb"}},                              // two lists, Chorus first
            {3, {"DW6a", "DW6b"}},                      // Organ once
            {4, {"DW6b", "DW6a"}},                      // Organ twice
            {5, {"DW6b"}},                              // Organ once
            {6, std::vector<QByteArray>(16, "Rvrb")},   // 16 boxes: no list
            {7, fifteenEndingIn("Trem")},               // box 14 is examined
            {8, {"EQ  ", "Dly ", "Pan "}},              // padded codes meet their rows
            {9, {"Shpr", "Zzzz", "Stim"}},              // no list
            {10, {"FRvb", "DlyR"}},
            {8100, {"Trem"}},                           // the last stored chain
        };
        for (const auto& [number, codes] : chains)
            store().FXXChain[std::size_t(number)].DATA = sortedChainImage(codes);
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        FXALGModule::FX_Alg_Obj.reset();
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }

    static std::vector<QByteArray> fifteenEndingIn(const QByteArray& code)
    {
        std::vector<QByteArray> codes(14, "Stim");
        codes.push_back(code);
        return codes;
    }
};

TEST_F(FXChainCategories, StoredChainsAreListedByTheirBoxesCategories)
{
    const std::map<std::string, QList<int>> expected{
        {"Reverb", {1, 1, 2, 10, 10}},
        {"Chorus", {2}},
        {"Flanger", {10}},
        {"Phaser", {}},
        {"Tremolo", {7, 8100}},
        {"Panner", {8}},
        {"Organ", {3, 4, 4, 5}},
        {"Delay", {8, 10}},
        {"Echo", {}},
        {"Distortion", {}},
        {"Compressor", {}},
        {"Enhancer", {}},
        {"Filter", {}},
        {"Drums", {}},
        {"Pitcher", {}},
        {"Guitar", {}},
        {"EQ", {8}},
    };
    for (const auto& [name, list] : expected) {
        EXPECT_EQ(Get_FXBoxType(QString::fromStdString(name)), list) << name;
        EXPECT_EQ(Get_FXBoxType(QString::fromStdString(name).toUpper()), list) << name << " in capitals";
    }
    EXPECT_EQ(Get_FXBoxType("reverb"), Get_FXBoxType("Reverb"));
    for (const char* none : {"---", "Recommended", "", "Reverb "})
        EXPECT_EQ(Get_FXBoxType(none), std::nullopt) << none;
}

// The chooser inserts chain 1 into an empty list before it shows it: that
// stays with the chooser. The lists are sorted once: a chain stored after
// the first request is in none of them.
TEST_F(FXChainCategories, ARequestAnswersACopyOfListsSortedOnce)
{
    std::optional<QList<int>> echo = Get_FXBoxType("Echo");
    ASSERT_TRUE(echo);
    echo->insert(0, 1);
    EXPECT_EQ(Get_FXBoxType("Echo"), QList<int>{});

    store().FXXChain[11].DATA = sortedChainImage({"Rvrb"});
    store().FXXChain[1].DATA.clear();
    EXPECT_EQ(Get_FXBoxType("Reverb"), (QList<int>{1, 1, 2, 10, 10}));
}

// The rows whose lists come in pairs keep their order, a code is compared
// whole, and the second organ code follows the first only once.
TEST(FXChainCategoryRules, ACodeEntersTheListsOfItsRow)
{
    using C = Category;
    struct Case {
        const char* code;
        bool organFirst;
        QList<Category> lists;
    };
    const Case cases[] = {
        {"RVRB", false, {C::Reverb}},
        {"CDRV", false, {C::Chorus, C::Reverb}},
        {"DLYR", false, {C::Reverb, C::Delay}},
        {"CDLY", false, {C::Chorus, C::Delay}},
        {"PCHC", false, {C::Pitcher, C::Chorus}},
        {"PCHR", false, {C::Pitcher, C::Chorus}},
        {"DSTC", false, {C::Distortion, C::Chorus}},
        {"RVCM", false, {C::Reverb, C::Compressor}},
        {"FDRV", false, {C::Flanger, C::Reverb}},
        {"GLVB", false, {C::Guitar}},
        {"EQ  ", false, {C::EQ}},
        {"EQ", false, {C::EQ}},
        {"DW6 ", false, {C::Organ}},
        {"RVR ", false, {C::Reverb}},
        {"DW6A", true, {C::Organ}},
        {"DW6B", false, {C::Organ}},
        {"DW6B", true, {}},
        {"DW6X", false, {}},
        {"RVRBX", false, {}},
        {" RVR", false, {}},
        {"QNTA", false, {}},
        {"EXPD", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FXC_Sort_Module::CategoriesOf(c.code, c.organFirst), c.lists) << c.code << " " << c.organFirst;
}

// The names the category buttons show, which are the names the lists are
// asked for by.
TEST(FXChainCategoryRules, ButtonNamesByIndex)
{
    const std::pair<int, const char*> cases[] = {
        {0, "---"},       {1, "Reverb"}, {7, "Organ"}, {10, "Distortion"}, {17, "EQ"},
        {99, "Recommended"}, {18, ""},   {19, ""},     {20, ""},           {-1, ""}, {100, ""},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(FXC_Sort_Module::GetFXCatName(index), QLatin1String(name)) << index;
    for (int index = 1; index <= FXC_Sort_Module::CategoryCount; ++index)
        EXPECT_EQ(FXC_Sort_Module::CategoryNamed(FXC_Sort_Module::GetFXCatName(index)), Category(index - 1));
}

} // namespace
