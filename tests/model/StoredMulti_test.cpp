// A stored multi: its name, its file record, its sections and zone programs,
// and its queueing for the keyboard as object 155.
#include "MultiZoneBuilder.h"
#include "StoredObjectFamilyFixture.h"

#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "main/KMAINView.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MultiZones.h"
#include "model/NQ4Class.h"
#include "model/StoredObjectEdits.h"

#include <gtest/gtest.h>

namespace {

using multi_image::multiImage;
using multi_image::ZoneSpec;

// The bytes go in as they are, so the tests can also hold images that are too short or not laid
// out as a multi.
ObjMultiClass storedOf(const QByteArray& image)
{
    ObjMultiClass multi;
    multi.CopyFrom(image);
    return multi;
}

// An image whose every byte tells its position.
QByteArray numbered(int size)
{
    QByteArray image(size, '\0');
    // Values run from 0 to 250 and start over, so byte 251 is 0 again and byte 300 is 49. A slice
    // taken at a wrong offset differs unless it is off by a multiple of 251.
    for (int i = 0; i < size; ++i)
        image[i] = char(i % 251);
    return image;
}

TEST(StoredMulti, NameIsTheNameFieldUpToItsFirstZeroByte)
{
    const struct {
        const char* name;
        QByteArray image;
        QByteArray expected;
    } cases[] = {
        {"eleven letters", QByteArray("Stage Split") + QByteArray(300, '\0'), "Stage Split"},
        {"twenty letters", QByteArray("ABCDEFGHIJKLMNOPQRST") + QByteArray(5, 'x'), "ABCDEFGHIJKLMNOPQRST"},
        {"a first zero byte gives all twenty", QByteArray(1, '\0') + "bcd" + QByteArray(30, '\0'),
         QByteArray(1, '\0') + "bcd" + QByteArray(16, '\0')},
        {"nineteen bytes name nothing", QByteArray(19, 'n'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The search for the ending zero does not count one at byte 0, which gives the whole
        // 20-byte field, zeros included. With fewer than 20 bytes there is no name field and the
        // name is empty.
        EXPECT_EQ(storedOf(c.image).Name(), c.expected);
    }
}

TEST(StoredMulti, FileRecordRoundTripsTheWholeImage)
{
    // Behind its last zone a multi's bytes are not its own, yet kept.
    const QByteArray image = multiImage("Stage", {{.program = 1025}}) .leftJustified(1000, '\x5A');
    const QByteArray record = storedOf(image).Format_STP(1025);
    // Each side adds 24 bytes, two tags of 10 and the four-digit number, so 1000 bytes become 1048
    // and the image starts at 24.
    ASSERT_EQ(record.size(), 1048);
    EXPECT_TRUE(record.startsWith("Set**Dat*>1025Set*-Dat*>"));
    EXPECT_TRUE(record.endsWith("<Set*-Dat*<Set**Dat*1025"));
    EXPECT_EQ(record.mid(24, 1000), image);

    // The second form starts at the inner opening tag and ends with the inner closing one: 10 +
    // 1000 + 10 bytes from offset 14. Reading therefore depends on the inner tags and not on the
    // outer ones with the number.
    for (const QByteArray& given : {record, record.mid(14, 1020)}) {
        ObjMultiClass read;
        read.U_Format_STP(given);
        EXPECT_EQ(read.DATA, image);
    }
    // Without an image the tags still come out, with nothing between them, and the number is
    // padded to four digits.
    EXPECT_EQ(ObjMultiClass().Format_STP(7), "Set**Dat*>0007Set*-Dat*><Set*-Dat*<Set**Dat*0007");
}

TEST(StoredMulti, ARecordThatCannotBeReadLeavesTheImage)
{
    const QByteArray image = multiImage("Kept", {{.program = 3}});
    // This is 220 bytes long, so the case that chops the last 10 loses just the closing tag and
    // still passes the 100-byte minimum.
    const QByteArray inner = "Set*-Dat*>" + numbered(200) + "<Set*-Dat*";
    const struct {
        const char* name;
        QByteArray record;
    } cases[] = {
        {"99 bytes", QByteArray(99, 'x')},
        {"100 bytes without the inner tags", QByteArray(100, 'x')},
        {"the closing tag first", "<Set*-Dat*" + QByteArray(100, 'x') + "Set*-Dat*>"},
        {"no closing tag", inner.left(inner.size() - 10)},
        {"nothing between the tags", "Set*-Dat*><Set*-Dat*" + QByteArray(100, 'x')},
        // Its own record would be 99 bytes long.
        {"79 bytes between the tags", "Set*-Dat*>" + numbered(79) + "<Set*-Dat*" + QByteArray(100, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The multi already holds an image, so a refused record must neither overwrite nor clear
        // it.
        ObjMultiClass multi = storedOf(image);
        multi.U_Format_STP(c.record);
        EXPECT_EQ(multi.DATA, image);
    }
}

// Only an image laid out whole by its own layout and counts is a multi a
// record gives: the fixed sections, every zone the count names, each as long
// as its blocks make it. What follows the last zone is not the multi's and
// does not count against it.
TEST(StoredMulti, OnlyAMultiLaidOutWholeIsTakenFromARecord)
{
    // The two images differ in layout, and the second zone of the older one also has a step mode.
    // Whether a zone is complete therefore has to be worked out from its own blocks and not from a
    // fixed size.
    const QByteArray two = multiImage("Two", {{.program = 1025}, {.program = 1026, .fat = true, .stepMode = true}});
    const QByteArray twoNew = multiImage("Two", {{.program = 1025}, {.program = 1026, .fat = true}}, true);
    const struct {
        const char* what;
        QByteArray image;
        bool whole;
    } cases[] = {
        {"two zones, the older layout", two, true},
        {"two zones, the newer layout", twoNew, true},
        {"no zone", multiImage("None", {}), true},
        {"bytes behind the last zone", two + QByteArray(300, '\x33'), true},
        {"cut inside the last zone", two.chopped(1), false},
        {"cut inside the first zone", two.left(369 + 100), false},
        {"cut inside the effects section", two.left(300), false},
        {"the newer layout cut at the older one's first zone", twoNew.left(369 + 261), false},
        {"a zone count beyond its zones", multiImage("Three", {{.program = 1}, {.program = 2}}, false, 3), false},
        {"a zone count of 17", multiImage("Many", {{.program = 1}}, false, 17) + QByteArray(17 * 261, '\0'), false},
        {"sixteen zones", multiImage("Full", std::vector<multi_image::ZoneSpec>(16, {.program = 1025})), true},
    };
    const QByteArray kept = multiImage("Kept", {{.program = 3}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the older layout the effects section ends at 50 + 319 = 369, where the first zone
        // starts, so a cut at 300 falls short of any zone. The newer layout's section runs to 68 +
        // 394 = 462, so a limit right for one layout is wrong for the other.
        EXPECT_EQ(MultiZones::Whole(c.image), c.whole);
        ObjMultiClass read = storedOf(kept);
        // The image makes the trip through a record, so the reader has to apply the same test as
        // Whole: it takes the image complete with trailing bytes, or keeps the old one.
        read.U_Format_STP(storedOf(c.image).Format_STP(9));
        EXPECT_EQ(read.DATA, c.whole ? c.image : kept);
    }
    // A controller count that runs the zone past the image.
    QByteArray counted = multiImage("Items", {{.program = 1025}});
    counted[369 + 35 + 8] = 40; // the count's low byte
    EXPECT_FALSE(MultiZones::Whole(counted));
}

TEST(StoredMulti, SectionsLieWhereTheImagesOwnLayoutPutsThem)
{
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        QByteArray image = numbered(1200);
        image[23] = 3;
        // Byte 24 selects the layout here, with byte 23 at 3 in both: 10 gives the older one and
        // 11 the newer one.
        image[24] = char(newLayout ? 11 : 10);
        const ObjMultiClass multi = storedOf(image);
        EXPECT_EQ(multi.GET_BASE(), image.mid(23, 27));
        // The effects section moves from 50 to 68 and grows from 319 to 394 bytes between the
        // layouts, while the base section stays at 23 to 49 in both.
        EXPECT_EQ(multi.GET_FXData(), newLayout ? image.mid(68, 394) : image.mid(50, 319));
        EXPECT_EQ(multi.EXPORT_FXData(), MIDI_codec_Module::Data_Pack(multi.GET_FXData()));
        const QByteArray base = ObjectEdits::EXPORT_Base(multi);
        // The name goes out unpacked in 20 bytes and the 27 base bytes pack into 32. Bytes 20 to
        // 22 of the image are in neither part.
        EXPECT_EQ(base.size(), 20 + 32);
        EXPECT_EQ(base.left(20), image.left(20));
        EXPECT_EQ(base.mid(20), MIDI_codec_Module::Data_Pack(image.mid(23, 27)));
    }
    // The old layout's effects section of an image that ends inside it.
    EXPECT_EQ(storedOf(numbered(100)).GET_FXData(), numbered(100).mid(50));

    const ObjMultiClass empty;
    EXPECT_TRUE(empty.GET_BASE().isEmpty());
    EXPECT_TRUE(empty.GET_FXData().isEmpty());
    EXPECT_EQ(empty.EXPORT_FXData(), MIDI_codec_Module::Data_Pack(QByteArray()));
    EXPECT_TRUE(empty.GET_ZONE(0).isEmpty());
}

TEST(StoredMulti, ZoneProgramsAreReadAndChangedThroughTheWalk)
{
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        // The first zone is long (every block filled), so the others are
        // found only by walking.
        ObjMultiClass multi = storedOf(multiImage(
            "Three", {{.program = 5, .fat = true}, {.program = 5}, {.program = 1030, .switchMark = 0xFF}}, newLayout));
        // The list follows zone order and keeps duplicates, so program 5 is listed twice.
        EXPECT_EQ(multi.Get_ObjDep_Setup(), (QList<int>{5, 5, 1030}));

        multi.Change_Zone_Prg(2, 1100);
        const QList<MultiZones::Zone> zones = MultiZones::Walk(multi.DATA, MultiZones::Rules::StoredMulti);
        ASSERT_EQ(zones.size(), 3);
        // The number is stored high byte first: 1100 = 4 * 256 + 76. The offset comes from a fresh
        // walk, since the long first zone shifts those behind it.
        EXPECT_EQ(quint8(multi.DATA[zones[2].program]), 4);
        EXPECT_EQ(quint8(multi.DATA[zones[2].program + 1]), 76);
        EXPECT_EQ(multi.FUN_Zone_Program(2), 1100);
        EXPECT_EQ(multi.Get_ObjDep_Setup(), (QList<int>{5, 5, 1100}));

        // A zone beyond the multi is no zone: it reads 0 and takes nothing.
        const QByteArray before = multi.DATA;
        multi.Change_Zone_Prg(3, 9);
        multi.Change_Zone_Prg(-1, 9);
        EXPECT_EQ(multi.DATA, before);
        EXPECT_EQ(multi.FUN_Zone_Program(3), 0);
    }
    ObjMultiClass tooShort = storedOf(numbered(100));
    // A hundred bytes end before the first zone, so there is nowhere to write the number and the
    // image must stay untouched.
    tooShort.Change_Zone_Prg(0, 1100);
    EXPECT_EQ(tooShort.DATA, numbered(100));

    EXPECT_TRUE(storedOf(multiImage("None", {}, false)).Get_ObjDep_Setup().isEmpty());
    const ObjMultiClass summary = storedOf(multiImage("S", {{.program = 300, .low = 36, .high = 96, .channel = 2}}));
    // The first two values are the program number split into bytes, 300 = 1 * 256 + 44, followed
    // by the low key, the high key and the channel.
    EXPECT_EQ(summary.ZoneSumValues(0), (QList<int>{1, 44, 36, 96, 2}));
}

TEST(StoredMulti, NewSetupNamesAMultiThatHoldsAnImage)
{
    // The old name fills all 20 bytes, so any letter left over behind the shorter new name would
    // show.
    ObjMultiClass multi = storedOf(QByteArray("Old name here, long!") + numbered(80));
    multi.New_Setup();
    EXPECT_EQ(multi.DATA.left(20), QByteArray("INITIAL") + QByteArray(13, '\0'));
    EXPECT_EQ(multi.DATA.mid(20), numbered(80));

    ObjMultiClass empty;
    // Naming does not create an image: a multi without one stays empty.
    empty.New_Setup();
    EXPECT_TRUE(empty.DATA.isEmpty());
}

class StoredMultiQueue : public family_fixture::StoreWithQueue {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function. The wrapper makes
        // this one return too, so no hook is installed on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(StoreWithQueue::SetUp());
        KMAINView::Hooks hooks;
        hooks.RepaintMultiGrid = [this] { ++repaints; };
        KMAINView::Slot.install(this, hooks);
    }
    void TearDown() override
    {
        // The hook writes to a member of this fixture, so it is removed first, before the base
        // takes down the rest.
        KMAINView::Slot.remove(this);
        StoreWithQueue::TearDown();
    }

    int repaints = 0;
};

TEST_F(StoredMultiQueue, QueueingSendsTheImageWithoutItsNameAndSkipsAnEqualStoredCopy)
{
    const ObjMultiClass multi = storedOf(multiImage("Seven", {{.program = 12}, {.program = 13}}));
    // The store gets the same bytes beforehand, so the comparison asked for by the true argument
    // finds nothing to send.
    store().MultisToWrite()[7].CopyFrom(multi.DATA);

    multi.Spool_Object(7, true);
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_EQ(repaints, 1) << "the multi list is redrawn all the same";

    ObjMultiClass changed = multi;
    changed.Change_Zone_Prg(1, 200);
    changed.Spool_Object(7, true);
    ASSERT_GT(queue().Count(), 0);
    // The image is sent from byte 20 on, because the name travels separately in the transfer.
    EXPECT_EQ(family_fixture::entriesOf(queue()),
              family_fixture::transferOf(changed.DATA.mid(20), "Seven", 155, 7, QStringLiteral("Multi: 0007 Seven")));
    // Queueing alone already puts the whole image, name included, into the store, before anything
    // has been sent.
    EXPECT_EQ(store().Multi[7].DATA, changed.DATA);
    EXPECT_EQ(repaints, 2);

    // An empty multi queues nothing and redraws nothing.
    const int count = queue().Count();
    // The comparison is off here, so it is the missing image that stops the call.
    ObjMultiClass().Spool_Object(9, false);
    EXPECT_EQ(queue().Count(), count);
    EXPECT_EQ(repaints, 2);
}

TEST_F(StoredMultiQueue, SendingStartsTheQueueAfterWhatItHolds)
{
    // Holding the old queue keeps it alive after a new one replaces it, so the new queue cannot
    // get the same address and the pointer comparison below stays meaningful.
    const std::shared_ptr<SpoolClass> previous = Write_Module::SendSpool;
    previous->Add("earlier", "earlier", 0);
    const ObjMultiClass multi = storedOf(multiImage("Send", {{.program = 1}}));

    multi.Send_ROM(3, false);
    EXPECT_EQ(Write_Module::SendSpool, previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].queue, previous.get());
    EXPECT_EQ(shown[0].mode, SpoolClass::Small);
    // One run sends what was queued before, this multi last.
    EXPECT_EQ(shown[0].entries.descriptions.first(), "earlier");
    EXPECT_EQ(shown[0].entries.descriptions.last(), "Multi: 0003 Send");

    // With true the multi goes into a new queue, so neither "earlier" nor the multi sent to 3 may
    // appear among its entries.
    multi.Send_ROM(4, true);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].queue, previous.get());
    EXPECT_EQ(shown[1].entries,
              family_fixture::transferOf(multi.DATA.mid(20), "Send", 155, 4, QStringLiteral("Multi: 0004 Send")));
}

} // namespace
