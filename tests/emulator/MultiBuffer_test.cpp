// The keyboard's multi edit buffer and stored multis: what the multi page
// parameter messages change in the image, how it answers and takes the base,
// effects, zone and summary dumps, and stored multis shared by the dump side
// and the object transfer. Messages are hand-made bytes.
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "emulator/ObjectServer.h"
#include "emulator/Wire.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::Header;
using emulator_testing::hex;
using emulator_testing::hexOf;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

// A parameter message on channel 1: page, zone, segment, instance,
// parameter, then the value + 8192 in two 7-bit halves.
QByteArray parameter(int page, int zone, int segment, int instance, int number, int value)
{
    // Adding 8192 moves the signed range -8192 to 8191 onto 0 to 16383, so both halves fit in 7
    // bits. For -12 the sum is 8180, sent as 63 and 116.
    const int v = value + 8192;
    // One status byte is followed by controller number and value pairs. The address pairs 110 to
    // 114 come before the value pairs 118 and 119, so the address is complete when the value
    // arrives.
    const int bytes[] = {0xB0, 110, page, 111, zone, 112, segment, 113, instance, 114, number, 118, v >> 7, 119, v & 0x7F};
    QByteArray m;
    for (int b : bytes)
        m += char(b);
    return m;
}

// A dump message to or from the multi edit buffer (or stored multi number).
QByteArray dump(int part, int index, int opcode, const QByteArray& data = {}, int number = 0)
{
    // Number 0 means the edit buffer and goes out with source 0; other numbers name a stored multi
    // and go out with source 32.
    const int source = number == 0 ? 0 : 32;
    // The number is split into two 7-bit bytes, so 7 becomes 0 and 7. The opcode is the last
    // field, at byte 11, which is where the tests read the status of an answer; data starts at
    // byte 12.
    const int fields[] = {11, number / 128, number % 128, source, part, index, opcode};
    QByteArray m = Header;
    for (int f : fields)
        m += char(f);
    return m + data + hex("f7");
}

// The tests drive the emulator directly, with no back end or editor between. GoogleTest builds a
// new fixture for each test, so stored multis and remembered parameter addresses do not pass from
// one test to the next.
class MultiBuffer : public ::testing::Test {
protected:
    // The answers the emulator sends to one message.
    QList<QByteArray> ask(const QByteArray& message)
    {
        // The replies pile up over the whole test, so the count taken before the message marks
        // where its own answers begin. The event loop runs once before they are collected. A
        // message without an answer gives an empty list.
        const qsizetype before = emulator.replied.size();
        emulator.receive(message);
        QCoreApplication::processEvents();
        return emulator.replied.mid(before);
    }
    // Multi 0 is the edit buffer. The image is returned by value, so a copy kept before a message
    // can be compared with the buffer after it.
    QByteArray editImage() { return emulator.keyboard().multi(0).image(); }

    Emulator emulator;
};

// Two zones in the new layout: zone 0 at 462, zone 1 at 699 (each 237 bytes);
// in a zone the arpeggiator offset is at 104, the riff block at 173, the
// program offset at 218.
constexpr int Zone0 = 462, Zone1 = 699, ArpAt = 104, RiffAt = 173, ProgramAt = 218;

// The whole image is compared in each case, so a message that writes the right field and also
// touches another byte fails.
TEST_F(MultiBuffer, ParameterPagesChangeOnlyTheirFieldsBytes)
{
    struct Case {
        const char* what;
        bool newLayout;
        QByteArray message;
        int at;                // image byte the change starts at, -1 for none
        // The new bytes in hex. Their number also says how many image bytes the change covers:
        // 0800 covers two, ff covers one.
        const char* bytes;
    };
    // Negative values are stored in two's complement, so -12 becomes fff4. Tempos are held in
    // hundredths: 120 whole beats give 12000, or 2ee0. Beats 90 over 120.50 keep the .50 and give
    // 9050, or 235a. Hundredths 25 over a stored 0 give 1925, or 0785.
    const Case cases[] = {
        {"MIDI bank of zone 1", true, parameter(5, 1, 0, 0, 8, 2048), Zone1 + 11, "0800"},
        {"transpose of zone 0", true, parameter(5, 0, 0, 0, 18, -12), Zone0 + 21, "fff4"},
        {"velocity scale", true, parameter(5, 0, 1, 0, 0, 300), Zone0 + 27, "012c"},
        {"volume, behind the program block", true, parameter(5, 1, 0, 0, 23, -1), Zone1 + ProgramAt + 11, "ff"},
        {"pan", true, parameter(5, 0, 0, 0, 25, 10), Zone0 + ProgramAt + 15, "0a"},
        {"the zone's program", true, parameter(5, 0, 0, 0, 14, 1025), Zone0 + ProgramAt, "0401"},
        {"riff song of zone 1", true, parameter(5, 1, 6, 0, 1, 2560), Zone1 + RiffAt + 3, "00000a00"},
        {"riff trigger high", true, parameter(5, 0, 6, 0, 7, 96), Zone0 + RiffAt + 12, "60"},
        {"riff fixed tempo in whole beats", true, parameter(5, 0, 6, 0, 14, 120), Zone0 + RiffAt + 19, "2ee0"},
        {"riff tempo from the multi", true, parameter(5, 0, 6, 0, 14, -1), Zone0 + RiffAt + 19, "ffff"},
        {"riff release sync type, on the sync type", true, parameter(5, 0, 6, 0, 25, 3), Zone0 + RiffAt + 18, "03"},
        {"riff tick offset", true, parameter(5, 0, 6, 0, 23, -100), Zone0 + RiffAt + 36, "ff9c"},
        {"AUX 1 send level of channel 3", true, parameter(6, 0, 1, 3, 2, 80), 68 + 34 + 6, "0050"},
        {"AUX 2 send output of channel 15", true, parameter(6, 0, 1, 15, 5, 2), 68 + 193, "02"},
        {"AUX 1 override chain, new layout", true, parameter(6, 0, 0, 0, 0, 300), 294, "012c"},
        {"AUX 1 override chain, old layout", false, parameter(6, 0, 0, 0, 0, 300), 212, "012c"},
        {"AUX 2 override modulation", true, parameter(6, 0, 0, 0, 7, 9), 68 + 245, "09"},
        {"AUX effects channel", true, parameter(4, 0, 0, 0, 9, 5), 46, "05"},
        {"organ-mode channel", false, parameter(4, 0, 0, 0, 10, 3), 48, "03"},
        {"tempo beats from 120.50", true, parameter(5, 0, 5, 0, 24, 90), Zone0 + ArpAt + 16, "235a"},
        {"tempo hundredths under the system clock", true, parameter(5, 0, 5, 0, 25, 25), Zone0 + ArpAt + 16, "0785"},
        // Nothing changes for what the multi does not hold or cannot take.
        {"a zone the multi does not have", true, parameter(5, 2, 0, 0, 1, 9), -1, ""},
        {"the input channel", true, parameter(5, 0, 0, 0, 36, 3), -1, ""},
        {"a riff start half", true, parameter(5, 0, 6, 0, 17, 5), -1, ""},
        {"an effect allocation", true, parameter(6, 0, 1, 2, 0, 1), -1, ""},
        {"old layout AUX 2 send output on an override", false, parameter(6, 0, 1, 0, 5, 2), -1, ""},
        {"page 5 on another instance", true, parameter(5, 0, 0, 1, 1, 9), -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new two-zone multi for each case keeps the result of one message out of the next
        // comparison.
        MultiImage multi = MultiImage::blank(c.newLayout, "Two", 2);
        emulator.keyboard().putMulti(0, multi);
        // Tempo cases start from 120.50 and from the system clock.
        QByteArray expected = multi.image();
        // The label picks the starting tempo, so the wording of a tempo case matters: one that
        // begins with tempo gets a start value, and hundredths in it selects 0 over 12050. The
        // riff tempo cases begin with riff and keep the blank multi.
        const bool hundredths = QByteArray(c.what).contains("hundredths");
        if (QByteArray(c.what).startsWith("tempo")) {
            QByteArray start = expected;
            start.replace(Zone0 + ArpAt + 16, 2, hundredths ? hex("0000") : hex("2f12"));
            // This replaces the blank multi put in above, and the expected image must start from
            // the same bytes.
            emulator.keyboard().putMulti(0, MultiImage(start));
            expected = start;
        }
        // With -1 the expected image stays as it was, so the comparison proves that the message
        // was ignored.
        if (c.at >= 0)
            expected.replace(c.at, hex(c.bytes).size(), hex(c.bytes));
        // The image is read straight after this call without running the event loop, so the change
        // has to be made within it.
        emulator.receive(c.message);
        EXPECT_TRUE(sameBytes(editImage(), expected));
    }
}

// One zone with two controller items (an empty one, then a full one) and two
// switch items (a full one, then an empty one).
MultiImage zoneWithItems(bool newLayout)
{
    // The multi starts without zones, so taking zone 0 appends it. EXPECT is used because an
    // ASSERT cannot stand in a function that returns a value.
    MultiImage multi = MultiImage::blank(newLayout, "Items", 0);
    EXPECT_TRUE(multi.takeZone(0, MultiImage::itemZone(newLayout)));
    return multi;
}

TEST_F(MultiBuffer, ItemParameterMessagesFindTheirItem)
{
    // Offsets from the zone's first byte, the same in both layouts. They hold only for the items
    // of itemZone, since an empty item is shorter than a full one and shifts what follows it.
    constexpr int Control1 = 46, Switch0 = 107;
    struct Case {
        const char* what;
        bool newLayout;
        QByteArray message;
        int at;   // from the zone's first byte, -1 for no change
        const char* bytes;
    };
    // A field offset depends on the layout: the ON value takes two bytes in the new one, while the
    // OFF value of the old one takes a single byte. A switch type is changed only where the item
    // keeps its length, so a full switch can become Chord by one byte, but turning it off or
    // filling an empty one is ignored.
    const Case cases[] = {
        {"scale of controller 1, after an empty item", true, parameter(5, 0, 2, 1, 1, 300), Control1 + 14, "012c"},
        {"entry position of controller 1", false, parameter(5, 0, 2, 1, 5, -1), Control1 + 21, "ff"},
        {"ON value of switch 0, new layout", true, parameter(5, 0, 3, 0, 2, 100), Switch0 + 25, "0064"},
        {"OFF value of switch 0, old layout", false, parameter(5, 0, 3, 0, 3, 100), Switch0 + 26, "64"},
        {"key 8 of switch 0", true, parameter(5, 0, 3, 0, 28, 60), Switch0 + 53, "3c"},
        {"velocity of switch 0, old layout", false, parameter(5, 0, 3, 0, 20, 90), Switch0 + 41, "5a"},
        {"a field of the empty controller 0", true, parameter(5, 0, 2, 0, 0, 5), -1, ""},
        {"a field of the empty switch 1", true, parameter(5, 0, 3, 1, 20, 5), -1, ""},
        {"a controller the zone does not have", true, parameter(5, 0, 2, 2, 1, 5), -1, ""},
        {"a controller mode", true, parameter(5, 0, 2, 1, 14, 0), -1, ""},
        {"switch 0 off, which would shorten it", true, parameter(5, 0, 3, 0, 17, -1), -1, ""},
        {"switch 0 to Chord", true, parameter(5, 0, 3, 0, 17, 1), Switch0 + 4, "01"},
        {"switch 0 to Chord, old layout", false, parameter(5, 0, 3, 0, 17, 1), Switch0 + 4, "01"},
        {"the empty switch 1 to Chord, which would lengthen it", true, parameter(5, 0, 3, 1, 17, 1), -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MultiImage multi = zoneWithItems(c.newLayout);
        emulator.keyboard().putMulti(0, multi);
        QByteArray expected = multi.image();
        // The first zone starts at a different byte in the two layouts, so the position is taken
        // from the multi: the scale of controller 1 is 46 + 14 = 60 bytes behind it.
        if (c.at >= 0)
            expected.replace(multi.firstZoneAt() + c.at, hex(c.bytes).size(), hex(c.bytes));
        emulator.receive(c.message);
        EXPECT_TRUE(sameBytes(editImage(), expected));
    }
}

TEST_F(MultiBuffer, ParameterAddressesCarryOverFromTheLastMessage)
{
    // Only the controllers that changed are sent again: the zone and the
    // field stay those of the message before.
    emulator.keyboard().putMulti(0, MultiImage::blank(true, "Two", 2));
    // This complete message sets page 5, zone 1 and segment 0, and writes 36 through parameter 15.
    emulator.receive(parameter(5, 1, 0, 0, 15, 36));
    const int v = 96 + 8192;
    // Only controller 114 with parameter 16 and the two value halves are sent; 96 + 8192 = 8288
    // gives the halves 64 and 96. Without the remembered page and zone the value would have
    // nowhere to go.
    emulator.receive(QByteArray("\xB0\x72\x10\x76", 4) + char(v >> 7) + QByteArray("\x77", 1) + char(v & 0x7F));
    // The first field must still hold 36, which shows that the second message moved on to
    // parameter 16 and did not reuse 15.
    EXPECT_EQ(uchar(editImage()[Zone1 + 18]), 36);
    EXPECT_EQ(uchar(editImage()[Zone1 + 19]), 96);
}

TEST_F(MultiBuffer, SectionsAnsweredAsTheImageHoldsThem)
{
    MultiImage multi = MultiImage::blank(true, "Road Multi", 2);
    emulator.keyboard().putMulti(0, multi);
    const QByteArray image = multi.image();

    const QList<QByteArray> base = ask(dump(0, 0, 0));
    ASSERT_EQ(base.size(), 1);
    // The size is 12 bytes up to the data, 20 of plain name, 52 for 45 bytes packed seven to
    // eight, and the closing f7.
    EXPECT_EQ(base[0].size(), 85) << "a new-layout base reaches its zone count";
    EXPECT_EQ(base[0].mid(12, 20), image.left(20));
    // The packed part starts behind the name at 32, and 33 leaves out the f7 as well. It covers
    // image bytes 23 to 67, right up to the effects at 68; bytes 20 to 22 are not in the dump.
    EXPECT_EQ(wire::unpack(base[0].mid(32, base[0].size() - 33)), image.mid(23, 45));

    const QList<QByteArray> effects = ask(dump(1, 0, 0));
    ASSERT_EQ(effects.size(), 1);
    // The effects fill bytes 68 to 461, 394 in all. Packed they take 451 bytes, and with the 12 in
    // front and the f7 this makes 464.
    EXPECT_EQ(effects[0].size(), 464);
    EXPECT_EQ(wire::unpack(effects[0].mid(12, effects[0].size() - 13)), image.mid(68, 394));

    const QList<QByteArray> zone = ask(dump(2, 1, 0));
    ASSERT_EQ(zone.size(), 1);
    EXPECT_EQ(wire::unpack(zone[0].mid(12, zone[0].size() - 13)), image.mid(Zone1, 237));

    // Summary: count plain, then program high and low, keys, channel per zone.
    const QList<QByteArray> summary = ask(dump(3, 0, 0));
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(uchar(summary[0][12]), 2);
    // Five bytes for each zone: the first has program 1, keys 0 to 127 and channel 1, the second
    // program 2, the same keys and channel 2.
    EXPECT_EQ(hexOf(wire::unpack(summary[0].mid(13, summary[0].size() - 14))), hexOf(hex("0001007f01 0002007f02")));

    // Zones count from 0, so index 2 asks for a third one. The request is answered with a refusal
    // and not left in silence.
    const QList<QByteArray> missing = ask(dump(2, 2, 0));
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(uchar(missing[0][11]), wire::RefusedAddress) << "the multi has no third zone";
}

TEST_F(MultiBuffer, ZoneSendsReplaceMoveAndAppendZones)
{
    emulator.keyboard().putMulti(0, MultiImage::blank(true, "Zones", 2));
    // Copied before zone 0 grows, to show later that zone 1 was moved without a change.
    const QByteArray zone1 = *emulator.keyboard().multi(0).zone(1);

    // Zone 0 with two more entry/exit entries is 8 bytes longer: zone 1 moves.
    QByteArray longer = MultiImage::smallZone(9, 300);
    longer.insert(ProgramAt + 4 + 12, QByteArray(8, '\0'));
    // The count of entries has to agree with the 8 bytes inserted, two entries of 4 bytes, or the
    // block would not be a whole zone.
    longer[ProgramAt + 4 + 4] = 4;
    // Checking the hand-made block first separates a mistake in the test's bytes from a refusal by
    // the keyboard.
    ASSERT_TRUE(emulator.keyboard().multi(0).isWholeZone(longer));
    EXPECT_EQ(uchar(ask(dump(2, 0, 3, wire::pack(longer)))[0][11]), wire::Accepted);
    EXPECT_EQ(emulator.keyboard().multi(0).zone(0), longer);
    EXPECT_EQ(emulator.keyboard().multi(0).zone(1), zone1);
    EXPECT_EQ(uchar(editImage()[Zone1 + 8 + 3]), 2) << "zone 1 starts 8 bytes later";

    // The zone after the last is appended and counted; one further on is not.
    EXPECT_EQ(uchar(ask(dump(2, 2, 3, wire::pack(MultiImage::smallZone(3, 3))))[0][11]), wire::Accepted);
    EXPECT_EQ(emulator.keyboard().zoneCount(0), 3);
    // Taken after the append, so the refused messages are measured against the three-zone multi.
    const QByteArray before = editImage();
    struct Refused {
        const char* what;
        QByteArray message;
        int status;
    };
    // With three zones, index 3 could still be appended but 4 would leave a gap. A zone block must
    // end exactly where its own counts say. Effects and base must suit the layout already held:
    // the new one needs 394 bytes of effects, not 319. A summary can be asked for but not sent.
    const Refused refused[] = {
        {"a zone past the one after the last", dump(2, 4, 3, wire::pack(MultiImage::smallZone(1, 1))), wire::RefusedSize},
        {"a zone block cut short", dump(2, 0, 3, wire::pack(MultiImage::smallZone(1, 1).chopped(1))), wire::RefusedSize},
        {"a zone block with a byte too many", dump(2, 0, 3, wire::pack(MultiImage::smallZone(1, 1) + '\0')), wire::RefusedSize},
        {"effects of the old layout's length", dump(1, 0, 1, wire::pack(QByteArray(319, '\0'))), wire::RefusedSize},
        {"a base naming the old layout", dump(0, 0, 1, QByteArray(20, 'n') + wire::pack(hex("030a") + QByteArray(25, '\0'))), wire::RefusedSize},
        {"a summary", dump(3, 0, 1, hex("00")), wire::RefusedSize},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        const QList<QByteArray> answer = ask(r.message);
        ASSERT_EQ(answer.size(), 1);
        EXPECT_EQ(uchar(answer[0][11]), r.status);
        // A refused message must leave the image whole, with no part of its data written.
        EXPECT_EQ(editImage(), before);
    }
}

TEST_F(MultiBuffer, BaseAndEffectsSendsKeepTheZones)
{
    emulator.keyboard().putMulti(0, MultiImage::blank(false, "Old", 2));
    // In the old layout the zones start at 369, behind 319 bytes of effects that begin at 50.
    const QByteArray zones = editImage().mid(369);
    // An old-layout base carries the zone count: 1 leaves one zone in the multi.
    QByteArray base = hex("030a") + QByteArray(25, '\x11');
    // The base starts at image byte 23, so its last byte, 26, is image byte 49, the old layout's
    // zone count.
    base[26] = 1;
    ASSERT_EQ(uchar(ask(dump(0, 0, 1, QByteArray("Renamed") + QByteArray(13, '\0') + wire::pack(base)))[0][11]),
              wire::Accepted);
    const QByteArray effects(319, '\x22');
    ASSERT_EQ(uchar(ask(dump(1, 0, 1, wire::pack(effects)))[0][11]), wire::Accepted);
    const MultiImage& multi = emulator.keyboard().multi(0);
    // The name travels as 20 plain bytes ahead of the packed base and keeps its zero padding.
    EXPECT_EQ(multi.name(), QByteArray("Renamed").leftJustified(20, '\0'));
    EXPECT_EQ(multi.base(), base);
    EXPECT_EQ(multi.effects(), effects);
    EXPECT_EQ(multi.zoneCount(), 1);
    // The comparison uses the part the multi occupies, which now ends after the first zone of 237
    // bytes, and shows that neither send touched that zone.
    EXPECT_EQ(multi.used().mid(369), zones.left(237));
}

TEST_F(MultiBuffer, StoredMultisAreOneObjectForDumpsAndObjectTransfer)
{
    constexpr int MultiObject = 155;
    MultiImage stored = MultiImage::blank(true, "Stored Seven", 3);
    emulator.putMulti(7, stored);
    // The multi was put in on the keyboard side and is read here on the object side, which shows
    // that the two share one store.
    EXPECT_EQ(emulator.objects().get(MultiObject, 7), stored.used());
    const QList<QByteArray> base = ask(dump(0, 0, 0, {}, 7));
    ASSERT_EQ(base.size(), 1);
    EXPECT_EQ(base[0].mid(12, 20), stored.name());
    const QList<QByteArray> summary = ask(dump(3, 0, 0, {}, 7));
    EXPECT_EQ(uchar(summary[0][12]), 3);

    // Selecting a multi never stored, even one asked for, leaves the edit
    // buffer; selecting a stored one brings it in.
    const QByteArray edit = emulator.keyboard().multi(0).used();
    // Multi 8 does not exist. Asking for it first makes sure that the request alone does not
    // create a multi that the selection would then load.
    ask(dump(0, 0, 0, {}, 8));
    emulator.receive(Header + hex("11 0008 f7"));
    EXPECT_EQ(emulator.keyboard().multi(0).used(), edit);
    emulator.receive(Header + hex("11 0007 f7"));
    EXPECT_EQ(emulator.keyboard().multi(0).used(), stored.used());

    // A store under number 9 is the object the object transfer serves, under
    // the store's name; deleting it removes both.
    emulator.keyboard().multi(0).applyParameter(5, 0, 0, 0, 1, 12);
    // The store message carries 18 name bytes while the image holds 20, so the expected image
    // below is padded to 20.
    const QByteArray name = QByteArray("Kept").leftJustified(18, '\0');
    const QByteArray storeMessage = Header + hex("0b 0009 20 00 00 11") + name + hex("f7");
    ASSERT_EQ(uchar(ask(storeMessage)[0][11]), wire::Accepted);
    QByteArray expected = emulator.keyboard().multi(0).used();
    expected.replace(0, 20, QByteArray("Kept").leftJustified(20, '\0'));
    EXPECT_EQ(emulator.objects().get(MultiObject, 9), expected);
    EXPECT_EQ(emulator.keyboard().multi(9).used(), expected);
    // Opcode 12 in hex deletes the stored multi that opcode 11 stored under the same number.
    ASSERT_EQ(uchar(ask(Header + hex("0b 0009 20 00 00 12 f7"))[0][11]), wire::Accepted);
    EXPECT_FALSE(emulator.objects().has(MultiObject, 9));

    // A multi saved through the object transfer is what the dumps read.
    emulator.objects().saved(MultiObject, 12, stored.used());
    // No dump message is needed in between: what the object transfer saves can be read at once as
    // a keyboard multi.
    EXPECT_EQ(emulator.keyboard().multi(12).used(), stored.used());
}

// The walk finds zones by their own lengths, so a wrong count or length must end it early and not
// carry it past the image. This needs no emulator, only images.
TEST(MultiImageWalk, StopsAtTheImagesEndAndAtSixteenZones)
{
    const auto withCount = [](MultiImage multi, int count) {
        multi.setZoneCount(count);
        return multi;
    };
    QByteArray runaway = MultiImage::blank(true, "Runaway", 2).image();
    // The item count sits 40 bytes into zone 0. The items it claims would run far past the image,
    // so zone 0 has no end, and zone 1 cannot be placed behind it either.
    runaway.replace(Zone0 + 35 + 5, 4, QByteArray::fromHex("0000ffff"));   // 65535 controller items
    struct Case {
        const char* what;
        MultiImage multi;
        int placed;
    };
    // The stored count is only an upper limit. The seventeenth zone has its bytes in the image and
    // is still left out, and a last zone one byte short is dropped while the two before it stay.
    const Case cases[] = {
        {"a count of 255 over two zones", withCount(MultiImage::blank(true, "Two", 2), 255), 2},
        {"seventeen zones", withCount(MultiImage(MultiImage::blank(false, "Many", 16).image()
                                                 + MultiImage::smallZone(1, 17)), 17), 16},
        {"a last zone cut short", MultiImage(MultiImage::blank(true, "Cut", 3).image().chopped(1)), 2},
        {"a controller count running past the image", MultiImage(runaway), 0},
        {"an image too short to walk", MultiImage(MultiImage::blank(true, "Short", 1).image().left(99)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.multi.zones().size(), c.placed);
        EXPECT_EQ(c.multi.summary().size(), 5 * c.placed);
        // The index right after the last placed zone must give no zone, even where the stored
        // count says there is one.
        EXPECT_FALSE(c.multi.zone(c.placed));
    }
}

} // namespace
