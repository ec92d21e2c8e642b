// Which slots of an algorithm block its function uses, and the ranges their
// layer entries take, from what the editor knows of the DSP functions.
#include "program/ProgramTables.h"

#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "program/ModToVP_module.h"

#include <gtest/gtest.h>

namespace block_function_slots_test {

constexpr int Layer = 2;
constexpr int Channel = 5;

class BlockFunctionSlots : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = Layer;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Alg_Fun_Module::DSPCntOn = {};
        Alg_Fun_Module::FunctionSlots.clear();
        ModToVP_module::Mod_C_Box = {};
    }

    // The slots block C (2) is marked as using, after one pass over 0 to 10
    // and 13 that starts from every slot marked.
    static std::vector<int> usedSlots()
    {
        Alg_Fun_Module::DSPCntOn[2].fill(true);
        std::vector<int> used;
        for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
            Alg_Fun_Module::Let_AlgModMinMax2(2, slot);
            if (Alg_Fun_Module::DSPCntOn[2][std::size_t(slot)])
                used.push_back(slot);
        }
        return used;
    }

    FreshProgramTables tables;
};

TEST_F(BlockFunctionSlots, AFunctionUsesTheSourcesAndTheSlotsItsCatalogueEntryNames)
{
    ModToVP_module::Mod_C_Box[Channel][Layer][ModToVP_module::FunctionSlot] = 40;
    EXPECT_EQ(usedSlots(), (std::vector<int>{4, 6, 9})) << "a function the editor does not know";

    Alg_Fun_Module::FunctionSlots[40] = {{1, {-50, 50}}, {13, {0, 99}}, {6, {1, 2}}};
    EXPECT_EQ(usedSlots(), (std::vector<int>{1, 4, 6, 9, 13}));
    const QvSVirPRGCont& fine = New_ProgramModule::QVSLAY[601];
    EXPECT_EQ(std::pair(fine.Min, fine.Max), std::pair(-50, 50));
    const QvSVirPRGCont& output = New_ProgramModule::QVSLAY[613];
    EXPECT_EQ(std::pair(output.Min, output.Max), std::pair(0, 99));
    const QvSVirPRGCont& depthControl = New_ProgramModule::QVSLAY[606];
    EXPECT_EQ(std::pair(depthControl.Min, depthControl.Max), std::pair(0, 998)) << "a source keeps its range";

    ModToVP_module::Mod_C_Box[Channel][Layer][ModToVP_module::FunctionSlot] = 41;
    Declaration_Module::CUR_LAYER = 0;
    ModToVP_module::Mod_C_Box[Channel][0][ModToVP_module::FunctionSlot] = 40;
    EXPECT_EQ(usedSlots(), (std::vector<int>{1, 4, 6, 9, 13})) << "the function of the current layer";
}

} // namespace block_function_slots_test
