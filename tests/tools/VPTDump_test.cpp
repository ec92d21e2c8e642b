// The virtual parameter table dump's texts: the INFO and VP entries field by
// field with their exact labels, a count past the entry arrays, and the
// reference listing.
#include "app/Declaration_Module.h"
#include "program/VP_Module.h"
#include "tools/VPTDump.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vpt_dump_text_test {

class VPTDumpTest : public ::testing::Test {
protected:
    VPTDumpTest() { Declaration_Module::NL = QStringLiteral("\n"); }
    ~VPTDumpTest() override { Declaration_Module::NL.clear(); }

    // A table is large: one per test, on the heap.
    std::unique_ptr<VPTClass> table = std::make_unique<VPTClass>();
};

TEST_F(VPTDumpTest, EntriesAreWrittenFieldByFieldWithTheirLabels)
{
    PVP_Class& list = table->PVP;
    list.Version_IP = 2;
    list.Item_Count_IP = 2;
    table->ip_Cnt_No[0] = 10;
    table->ip_Cnt_Val[0] = -1;
    table->ip_String[0] = QStringLiteral("Cutoff");
    table->ip_Cnt_No[1] = 20;
    table->ip_Cnt_Val[1] = 64;
    // An empty text: three empty lines follow its entry.
    list.Version_VP = 3;
    list.Item_Count_VP = 1;
    list.vp_subsystem[0] = 4;
    list.vp_control_id[0] = 8;
    list.vp_value[0] = 255;
    list.vp_MidiCC[0] = 7;
    // What an earlier, longer table left past the counts is not listed.
    table->ip_String[2] = QStringLiteral("Stale");
    list.vp_control_id[1] = 99;

    EXPECT_EQ(VPTDump::InfoText(*table).toStdString(),
              "Version INFO 2\n"
              "Item Count INFO 2\n"
              "\n"
              "1\n"
              "INFO Cnt_No     10\n"
              "INFO Cnt_Val     -1\n"
              "Cutoff\n"
              "\n"
              "\n"
              "2\n"
              "INFO Cnt_No     20\n"
              "INFO Cnt_Val     64\n"
              "\n"
              "\n"
              "\n");
    EXPECT_EQ(VPTDump::VPText(*table).toStdString(),
              "Version VPT 3\n"
              "Item Count VPT 1\n"
              "\n"
              "1\n"
              "vp_subsystem  4\n"
              "vp_control_id   8\n"
              "vp_value           255\n"
              "vp_midi_cc       7\n"
              "\n");

    // No entries: the two heading lines and one empty line.
    list.Item_Count_IP = 0;
    list.Item_Count_VP = 0;
    EXPECT_EQ(VPTDump::InfoText(*table).toStdString(), "Version INFO 2\nItem Count INFO 0\n\n");
    EXPECT_EQ(VPTDump::VPText(*table).toStdString(), "Version VPT 3\nItem Count VPT 0\n\n");

    Declaration_Module::NL = QStringLiteral("\r\n");
    EXPECT_EQ(VPTDump::VPText(*table).toStdString(), "Version VPT 3\r\nItem Count VPT 0\r\n\r\n");
}

TEST_F(VPTDumpTest, ACountPastTheEntryArraysListsTheEntriesTheyHold)
{
    const struct {
        int count;
        int listed;
    } cases[] = {{257, 257}, {258, 257}, {40000, 257}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        table->PVP.Item_Count_IP = c.count;
        table->PVP.Item_Count_VP = c.count;
        const QString count = QString::number(c.count);
        const QStringList info = VPTDump::InfoText(*table).split(QLatin1Char('\n'));
        const QStringList vps = VPTDump::VPText(*table).split(QLatin1Char('\n'));
        // The heading keeps the count as the table has it.
        EXPECT_EQ(info.at(1), QStringLiteral("Item Count INFO ") + count);
        EXPECT_EQ(vps.at(1), QStringLiteral("Item Count VPT ") + count);
        EXPECT_EQ(info.count(QStringLiteral("INFO Cnt_No     0")), c.listed);
        EXPECT_EQ(vps.count(QStringLiteral("vp_midi_cc       0")), c.listed);
        EXPECT_EQ(info.size(), 3 + 6 * c.listed + 1);
        EXPECT_EQ(vps.size(), 3 + 6 * c.listed + 1);
    }
}

TEST_F(VPTDumpTest, TheReferenceListingHoldsThirtyEntriesBySubsystem)
{
    const QString listing = VPTDump::ReferenceListing();
    EXPECT_FALSE(listing.endsWith(QLatin1Char('\r')));
    EXPECT_FALSE(listing.contains(QLatin1Char('\n')));
    const QStringList lines = listing.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"PRINT VP TABLE", "version 0-3", "TOTAL num_elements 30",
                                            "subsys 0 num_elements 0"}));
    EXPECT_EQ(lines.last(), "END PRINT VP TABLE");

    // Each subsystem's heading, then exactly its own entries.
    std::map<int, int> headed, listed;
    int subsystem = -1;
    for (const QString& line : lines.mid(3, 43)) {
        if (line.startsWith(QLatin1String("subsys "))) {
            const QStringList words = line.split(QLatin1Char(' '));
            subsystem = words.at(1).toInt();
            headed[subsystem] = words.at(3).toInt();
            listed[subsystem] = 0;
        } else {
            EXPECT_TRUE(line.startsWith(QLatin1String("vp "))) << line.toStdString();
            EXPECT_TRUE(line.endsWith(QStringLiteral(", subsys %1").arg(subsystem))) << line.toStdString();
            ++listed[subsystem];
        }
    }
    std::map<int, int> expected;
    for (int s = 0; s <= 12; ++s)
        expected[s] = 0;
    expected[1] = 28;
    expected[3] = 1;
    expected[4] = 1;
    EXPECT_EQ(headed, expected);
    EXPECT_EQ(listed, expected);

    // The first and last entries, and the name that begins with a blank.
    EXPECT_EQ(lines.at(5), "vp 4, value -1, midi 11, name Swell, subsys 1");
    EXPECT_EQ(lines.at(32), "vp 19, value 127, midi 19, name Aux 1 Send, subsys 1");
    EXPECT_EQ(lines.at(35), "vp 9, value 70, midi 9, name Reverb Time, subsys 3");
    EXPECT_EQ(lines.at(37), "vp 1, value 2, midi 1, name  Dist Drive Out Gain Warmth, subsys 4");
}

} // namespace vpt_dump_text_test
