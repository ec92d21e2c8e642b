#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"

#include "TableEntryText.h"

#include <gtest/gtest.h>

namespace {

using namespace New_ProgramModule;

// The tables as start-up builds them.
class LayerTable : public ::testing::Test {
protected:
    LayerTable()
    {
        Initialize_QVSCOM();
        Initialize_QVSLAY();
        Initialize_QVSDW6();
    }
    ~LayerTable() override
    {
        QVSCOM.clear();
        QVSLAY.clear();
        QVSDW6.clear();
    }
};

bool created(int id)
{
    return (id >= 0 && id <= 340) || (id >= 400 && id <= 413) || (id >= 500 && id <= 513)
        || (id >= 600 && id <= 613) || (id >= 700 && id <= 713);
}

TEST_F(LayerTable, HoldsControlsExactlyAtTheLayerAndBlockIds)
{
    std::vector<int> wrong;
    for (int id = -1; id <= 1001; ++id)
        if ((LayerEntry(id) != nullptr) != created(id))
            wrong.push_back(id);
    EXPECT_EQ(wrong, std::vector<int>{});
    EXPECT_EQ(LayerEntry(713), &QVSLAY[713]);
}

TEST_F(LayerTable, EntriesHaveTheirDefinitions)
{
    const struct {
        int slot;
        std::string text;
    } cases[] = {
        // Key map, layer and output panels.
        {0, "0 \"Key Map 1\" fam 709 0..5120 dom 0 par 0 grp 355 at 20,27 230x22 shown back 0 kind 0 lab 170 align 1 "
            "cap slider 0 knob 0 mixp 0"},
        {2, "2 \"XPose\" fam 709 -128..127 dom 0 par 0 grp 355 at 20,105 300x22 shown back 0 kind 2 lab 80 align 1 "
            "bevel cap slider 140 knob 0 mixp 0"},
        {6, "6 \"Stereo\" fam 709 0..1 dom 0 par 0 grp 369 at 93,7 70x18 shown back 0 kind 1 lab 120 align 1 cap "
            "slider 0 knob 0 mixp 0"},
        {21, "21 \"Opaque\" fam 709 0..1 dom 0 par 0 grp 323 at 380,14 84x17 shown back 0 kind 1 lab 120 align 1 cap "
             "slider 0 knob 0 mixp 0"},
        {23, "23 \"Sos Pedal\" fam 709 0..1 dom 0 par 0 grp 323 at 380,83 84x16 shown back 0 kind 1 lab 120 align 1 "
             "cap slider 0 knob 0 mixp 0"},
        {27, "27 \"Til Dec\" fam 709 0..1 dom 0 par 0 grp 323 at 380,175 84x16 shown back 0 kind 1 lab 120 align 1 "
             "cap slider 0 knob 0 mixp 0"},
        // The level is shown on the output panel by slot 302.
        {302, "76 \"Level\" fam 709 -96..24 dom 0 par 0 grp 367 at 82,16 60x183 shown back 0 kind 4 lab 50 align 0 "
              "bevel cap slider 120 knob 0 mixp 0"},
        {76, "76 \"Output\" fam 709 -96..24 dom 0 par 0 grp 365 at 24,10 60x183 shown back 0 kind 4 lab 50 align 0 "
             "bevel cap slider 120 knob 0 mixp 0"},
        {80, "80 \"Pan 2\" fam 709 -64..64 dom 0 par 0 grp 367 at 206,16 60x80 shown back 2 kind 3 lab 60 align 0 cap "
             "slider 0 knob 2 mixp 0"},
        {275, "275 \"Out Main/Sub\" fam 709 0..1 dom 0 par 0 grp 367 at -300,30 34x11 shown back 0 kind 11 lab 0 "
              "align 0 slider 0 knob 0 mixp 0"},
        {326, "326 \"Out Pan\" fam 709 -64..64 dom 0 par 0 grp 367 at 206,110 60x80 shown back 2 kind 3 lab 40 align 1 "
              "cap slider 140 knob 2 mixp 0"},
        // Envelopes.
        {28, "28 \"Attack 1\" fam 709 0..255 dom 0 par 0 grp 327 at 20,36 60x80 shown back 2 kind 3 lab 60 align 0 "
             "cap slider 0 knob 0 mixp 0"},
        {40, "40 \"\" fam 709 0..100 dom 0 par 0 grp 329 at 370,118 60x80 shown back 2 kind 3 lab 60 align 0 cap "
             "slider 0 knob 0 mixp 0"},
        {41, "41 \"Mode\" fam 709 0..1 dom 0 par 0 grp 333 at 155,9 100x22 shown back 0 kind 0 lab 65 align 1 bevel "
             "cap slider 0 knob 0 mixp 0"},
        {43, "43 \"\" fam 709 0..31 dom 0 par 0 grp 325 at 386,9 50x22 shown back 0 kind 0 lab 50 align 1 bevel "
             "slider 0 knob 0 mixp 0"},
        {57, "57 \"\" fam 709 -100..100 dom 0 par 0 grp 339 at 440,118 60x80 shown back 2 kind 3 lab 60 align 0 cap "
             "slider 0 knob 0 mixp 0"},
        {73, "73 \"Release 3\" fam 709 -100..100 dom 0 par 0 grp 345 at 440,118 60x80 shown back 2 kind 3 lab 60 "
             "align 0 cap slider 0 knob 0 mixp 0"},
        {74, "74 \"Loop\" fam 709 0..6 dom 0 par 0 grp 341 at 276,9 93x22 shown back 0 kind 0 lab 65 align 1 bevel "
             "cap slider 0 knob 0 mixp 0"},
        {144, "144 \"\" fam 709 0..100 dom 0 par 0 grp 331 at 577,-61 55x18 shown back 0 kind 5 lab 55 align 1 "
              "slider 0 knob 0 mixp 0"},
        // Velocity and key zone, algorithm.
        {11, "11 \"Low Velocity\" fam 709 0..7 dom 0 par 0 grp 377 at 880,42 73x32 shown back 0 kind 0 lab 60 "
             "align 0 bevel cap slider 0 knob 0 mixp 0"},
        {106, "106 \"Key Zone Low\" fam 709 0..120 dom 0 par 0 grp 375 at 320,-52 60x13 hidden back 0 kind 0 lab 40 "
              "align 1 cap slider 140 knob 0 mixp 0"},
        {107, "107 \"Key Zone Hi\" fam 709 0..120 dom 0 par 0 grp 375 at 382,-52 60x13 hidden back 0 kind 0 lab 40 "
              "align 1 cap slider 140 knob 0 mixp 0"},
        {300, "300 \"Alg ID\" fam 709 1..2560 dom 0 par 0 grp 301 at 64,32 134x22 shown back 0 kind 0 lab 80 align 1 "
              "bevel cap slider 160 knob 0 mixp 0"},
        {301, "301 \"Alt Input\" fam 709 0..32 dom 0 par 0 grp 301 at 64,64 134x22 shown back 0 kind 0 lab 80 "
              "align 1 cap slider 0 knob 0 mixp 0"},
        // ASR, LFO, functions, amp envelope controls.
        {89, "89 \"Attack\" fam 709 0..249 dom 0 par 0 grp 319 at 130,27 60x80 shown back 2 kind 3 lab 60 align 0 cap "
             "slider 2 knob 0 mixp 0"},
        {92, "92 \"Mode\" fam 709 0..2 dom 0 par 0 grp 317 at 896,27 72x32 shown back 2 kind 0 lab 72 align 0 bevel "
             "cap slider 0 knob 0 mixp 0"},
        {101, "101 \"Min Rate\" fam 709 -4..184 dom 0 par 0 grp 362 at 70,27 70x77 shown back 2 kind 3 lab 70 align 0 "
              "cap slider 100 knob 1 mixp 0"},
        {105, "105 \"Phase\" fam 709 0..3 dom 0 par 0 grp 362 at 237,50 202x24 shown back 0 kind 2 lab 50 align 1 "
              "bevel cap slider 100 knob 0 mixp 0"},
        {116, "116 \"\" fam 709 0..998 dom 0 par 37 grp 351 at 420,39 130x18 shown back 0 kind 0 lab 130 align 1 cap "
              "slider 0 knob 0 mixp 0"},
        {123, "123 \"\" fam 709 0..69 dom 0 par 0 grp 351 at 570,153 130x18 shown back 0 kind 0 lab 130 align 1 cap "
              "slider 0 knob 0 mixp 0"},
        {131, "131 \"\" fam 709 -100..100 dom 0 par 0 grp 347 at 350,285 80x80 shown back 2 kind 3 lab 80 align 0 cap "
              "slider 0 knob 0 mixp 0"},
        {137, "137 \"\" fam 709 0..998 dom 0 par 0 grp 347 at 530,145 130x24 shown back 0 kind 0 lab 130 align 1 cap "
              "slider 0 knob 0 mixp 0"},
        // Pitch and amp control, layer effects.
        {217, "217 \"Source 2\" fam 709 0..998 dom 0 par 0 grp 365 at 460,218 110x40 shown back 0 kind 0 lab 110 "
              "align 0 cap slider 0 knob 0 mixp 0"},
        {228, "228 \"Output\" fam 709 -100..100 dom 0 par 0 grp 365 at 232,30 74x78 shown back 2 kind 3 lab 90 align 0 "
              "cap slider 0 knob 0 mixp 0"},
        {278, "278 \"Aux 1 Send\" fam 709 0..120 dom 0 par 0 grp 363 at 25,96 70x80 shown back 2 kind 3 lab 40 "
              "align 1 cap slider 140 knob 1 mixp 0"},
        {280, "280 \"Layer FX Mode:\" fam 709 0..2 dom 0 par 0 grp 353 at 25,30 244x24 shown back 0 kind 0 lab 150 "
              "align 1 cap slider 0 knob 0 mixp 0"},
        {293, "293 \"Aux 2 Pre / Post\" fam 709 0..1 dom 0 par 0 grp 363 at 385,130 34x11 shown back 0 kind 11 lab 0 "
              "align 0 cap slider 0 knob 0 mixp 0"},
        // Algorithm blocks.
        {413, "413 \"Output\" fam 709 -100..100 dom 5 par 0 grp 379 at 66,310 60x78 shown back 2 kind 3 lab 90 "
              "align 0 cap slider 0 knob 0 mixp 0"},
        {505, "505 \"Depth\" fam 709 -123..123 dom 5 par 0 grp 379 at 409,122 60x78 shown back 2 kind 3 lab 90 "
              "align 0 cap slider 0 knob 0 mixp 1"},
        {610, "610 \"Pad\" fam 709 -100..100 dom 5 par 0 grp 379 at 505,310 60x78 shown back 2 kind 3 lab 90 align 0 "
              "cap slider 0 knob 0 mixp 2"},
        {706, "706 \"Depth Ctl\" fam 709 0..998 dom 5 par 0 grp 379 at 769,256 100x40 shown back 0 kind 0 lab 100 "
              "align 0 cap slider 0 knob 0 mixp 3"},
        // Block function numbers: a group and nothing else; block slots 11
        // and 12 hold no definition at all.
        {233, "233 \"\" fam 709 0..0 dom 0 par 0 grp 307 at 0,0 0x0 hidden back 0 kind 0 lab 0 align 0 slider 0 "
              "knob 0 mixp 0"},
        {512, "512 \"\" fam 709 0..0 dom 0 par 0 grp 0 at 0,0 0x0 hidden back 0 kind 0 lab 0 align 0 slider 0 knob 0 "
              "mixp 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryText(QVSLAY.at(std::size_t(c.slot))), c.text) << "slot " << c.slot;
}

TEST_F(LayerTable, KnobFacesAndAlgorithmBlocksAreSetOnTheirEntriesOnly)
{
    auto knobType = [](const QvSVirPRGCont& e) { return e.KnobType; };
    EXPECT_EQ(IdsBy(QVSLAY, knobType), (std::map<int, std::vector<int>>{
                                           {1, {96, 97, 101, 102, 278, 279, 323}},
                                           {2, {79, 80, 326}},
                                       }));
    std::map<int, std::vector<int>> blocks;
    for (int block = 1; block < 4; ++block)
        for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
            blocks[block].push_back(400 + 100 * block + slot);
    EXPECT_EQ(IdsBy(QVSLAY, [](const QvSVirPRGCont& e) { return e.MixP; }), blocks);
}

TEST_F(LayerTable, GroupsSetByTheBuildRouteRefreshesToTheirViews)
{
    auto range = [](int first, int last) {
        std::vector<int> ids;
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
        return ids;
    };
    const std::map<int, std::vector<int>> expected = {
        {301, {300, 301}},      {303, {185}},           {305, {201}},           {307, {233}},
        {309, {249}},           {325, {42, 43}},        {327, range(28, 34)},   {329, range(35, 40)},
        {331, {144}},           {333, {41}},            {335, {58, 59}},        {337, range(44, 50)},
        {339, range(51, 57)},   {341, {74, 75}},        {343, range(60, 66)},   {345, range(67, 73)},
        {375, {106, 107}},      {377, {10, 11}},
    };
    const auto byGroup = IdsBy(QVSLAY, [](const QvSVirPRGCont& e) { return e.Group; });
    for (const auto& [group, ids] : expected)
        EXPECT_EQ(byGroup.at(group), ids) << "group " << group;
}

TEST_F(LayerTable, SeedsTheLimitsOfLayersZeroToThirtyOneFromTheirEntries)
{
    for (LayerLimits* limits : {&PRG_LAY_MIN_218, &PRG_LAY_MAX_218, &PRG_LAY_MAX_278, &PRG_LAY_MAX_279})
        *limits = filledLayerLimits();
    Initialize_QVSLAY();
    for (std::size_t c = 0; c < 16; ++c) {
        for (std::size_t layer = 0; layer < 32; ++layer) {
            ASSERT_EQ(PRG_LAY_MIN_218[c][layer], 0) << c << "/" << layer;
            ASSERT_EQ(PRG_LAY_MAX_218[c][layer], 127) << c << "/" << layer;
            ASSERT_EQ(PRG_LAY_MAX_278[c][layer], 120) << c << "/" << layer;
            ASSERT_EQ(PRG_LAY_MAX_279[c][layer], 120) << c << "/" << layer;
        }
        EXPECT_EQ(PRG_LAY_MIN_218[c][32], NoLimit);
        EXPECT_EQ(PRG_LAY_MAX_218[c][32], NoLimit);
        EXPECT_EQ(PRG_LAY_MAX_278[c][32], NoLimit);
        EXPECT_EQ(PRG_LAY_MAX_279[c][32], NoLimit);
    }
}

TEST_F(LayerTable, ARestartEndsInTheStandardLayout)
{
    Initialize_QVSLAY_DW6();
    ASSERT_TRUE(Initialize_QVSLAY_DW6_OK);
    Initialize_QVSCOM();
    Initialize_QVSLAY();
    Initialize_QVSDW6();
    EXPECT_TRUE(Initialize_QVSLAY_STD_OK);
    EXPECT_FALSE(Initialize_QVSLAY_DW6_OK);
    EXPECT_EQ(QVSLAY[218].Group, 365);
    EXPECT_EQ(QVSLAY[2].caption, QStringLiteral("XPose"));
}

} // namespace
