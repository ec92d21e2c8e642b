// The master EQ, compressor and EQ bar entries as start-up leaves them: the
// multi's rows 2000 ids lower (the four EQ fields whose ids name global
// settings 1000 higher again), in the master family and groups, placed where
// the multi's panels place them, with the bar's order and bypass showing and
// its mode shown nowhere.
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "master/New_MasterModule.h"
#include "multi/New_SetupModule.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>

#include <string>

namespace master_eq_table_test {

class MasterEQTable : public ::testing::Test {
protected:
    void SetUp() override { New_MasterModule::Initialize_MSTPAR(); }
    void TearDown() override { New_MasterModule::MSTPAR.clear(); }
};

bool isGlobalSetting(int id) { return id == 205 || id == 207 || id == 209 || id == 211; }

TEST_F(MasterEQTable, EachEntryIsTheMultiRowTwoThousandLowerInTheMasterFamily)
{
    int entries = 0;
    for (const SetupRow& row : New_SetupModule::EQCompRows()) {
        const int id = isGlobalSetting(row.id - 2000) ? row.id - 1000 : row.id - 2000;
        const QvSVirPRGCont* c = New_MasterModule::Entry(id);
        ASSERT_NE(c, nullptr) << id;
        ++entries;
        EXPECT_EQ(c->caption, QString::fromLatin1(row.caption)) << id;
        EXPECT_EQ(c->DomainType, ParameterFamily::Master) << id;
        EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(row.min, row.max)) << id;
        EXPECT_EQ(c->Param, row.format) << id;
        EXPECT_EQ(QRect(c->Left, c->Top, c->width, c->Height),
                  QRect(row.place.left, row.place.top, row.place.width, row.place.height))
            << id;
        EXPECT_EQ(c->CntType, row.place.look.cntType) << id;
    }
    EXPECT_EQ(entries, 15 + 25 + 3);
}

TEST_F(MasterEQTable, GroupsPlacesAndWhatShows)
{
    const struct {
        int id;
        int group;
        int left, top;
        bool visible;
    } cases[] = {
        {189, 3, 22, 38, true},   // EQ in/out
        {191, 3, 119, 26, true},  // bass gain, under "Bass"
        {1205, 3, 357, 74, true}, // mid 1 width, under "Mid 1"
        {1207, 3, 444, 26, true}, // mid 2 gain, under "Mid 2"
        {1211, 3, 507, 74, true}, // mid 2 width
        {217, 3, 657, 74, true},  // mid 3 width, under "Mid 3"
        {231, 1, 22, 45, true},   // compressor in/out
        {245, 1, 273, 26, true},  // low band attack, under "Low Band"
        {279, 1, 821, 111, true}, // high band make-up, under "High Band"
        {282, 5, 323, 3, true},   // order
        {283, 5, 535, 3, true},   // bypass
        {284, 5, 140, 3, false},  // the multi's mode: kept, never shown
    };
    for (const auto& c : cases) {
        const QvSVirPRGCont* e = New_MasterModule::Entry(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->Group, c.group) << c.id;
        EXPECT_EQ(QPoint(e->Left, e->Top), QPoint(c.left, c.top)) << c.id;
        EXPECT_EQ(e->Visible, c.visible) << c.id;
    }
    // The global settings that share ids with EQ fields keep their own
    // entries; 205 is no entry of the table.
    EXPECT_EQ(New_MasterModule::Entry(205)->DomainType, 0);
    for (int id : {207, 209, 211})
        EXPECT_EQ(New_MasterModule::Entry(id)->Group, New_MasterModule::MasterGroup::SettingLists) << id;
}

} // namespace master_eq_table_test
