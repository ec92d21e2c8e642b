// Parameters of the edited multi by group code, zone and id: which bytes a
// write reaches and what a read gives where no field is held.
#include "device/MultiImageFixture.h"

#include "controls/ParameterFamily.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"

#include <gtest/gtest.h>

namespace {

constexpr int ZoneGroup = ParameterFamily::ZoneGroup;

MultiClass twoZones()
{
    MultiClass multi;
    multi.DATA = multi_image::multiImage("Two", std::vector<multi_image::ZoneSpec>(2), true);
    return multi;
}

int zoneAt(const MultiClass& multi, int zone)
{
    return MultiZones::Walk(multi.DATA, MultiZones::Rules::EditBuffer)[zone].offset;
}

TEST(MultiParameters, WriteKeepsTheLowBitsAndTouchesOnlyItsField)
{
    MultiClass multi = twoZones();
    QByteArray expected = multi.DATA;
    expected[zoneAt(multi, 1) + 18] = char(44);
    EXPECT_TRUE(multi.w_MULTI_PAR_VALUE(ZoneGroup, 1, 17, 300));
    EXPECT_EQ(multi.DATA, expected);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(ZoneGroup, 1, 17), 44);
}

TEST(MultiParameters, WhatHasNoFieldReadsZeroAndStoresNothing)
{
    const struct {
        const char* name;
        int group;
        int zone;
        int id;
        bool taken; // what the write answers
    } cases[] = {
        {"the zone's program choice is not a zone common field", ZoneGroup, 0, 93, true},
        {"a key range id under a group that holds nothing", 1, 0, 17, true},
        {"a zone the image does not hold", ZoneGroup, 2, 17, false},
        {"a zone before the first", ZoneGroup, -1, 34, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MultiClass multi = twoZones();
        const QByteArray before = multi.DATA;
        EXPECT_EQ(multi.w_MULTI_PAR_VALUE(c.group, c.zone, c.id, 5), c.taken);
        EXPECT_EQ(multi.DATA, before);
        EXPECT_EQ(multi.r_MULTI_PAR_VALUE(c.group, c.zone, c.id), 0);
    }
}

} // namespace
