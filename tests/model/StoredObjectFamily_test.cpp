// The simpler stored kinds: names, renames, tagged records and transfer as
// stored objects, with the song, arpeggiator-preset and FX-preset additions.
#include "StoredObjectFamilyFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "midi/MIDI_Module.h"
#include "model/StoredObjectEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace {

using namespace family_fixture;

// One kind's operations, reached without knowing its class.
struct KindOps {
    // Used in failure traces and compared as text to pick out single kinds ("song", "shift
    // pattern", "FX preset"), so a changed spelling would silently turn off those special cases.
    std::string kind;
    // This value, the tags, the label and the minimum are read from the class's own Kind. A test
    // that compares against them follows a change there, so the tag and transfer tests keep
    // literal tables of their own.
    int type;
    QByteArray open, close;
    QString label;
    // Smallest block, in bytes, that the kind's reader accepts. The tags and numbers take 28
    // bytes, so a minimum of 100 goes with an image of 72.
    int minimum;
    // The store's image of the kind at number.
    std::function<QByteArray&(int number)> stored;
    // Works on a fresh object filled from image and does not go through the store, so tests
    // without the store fixture can call it.
    std::function<QByteArray(const QByteArray& image, int number)> format;
    // Reads block into an object holding before; gives its image after.
    std::function<QByteArray(const QByteArray& before, const QByteArray& block)> read;
    // Spool_Object(number, compare) of an object holding image (the FX
    // preset has no compare and always transfers).
    std::function<void(const QByteArray& image, int number, bool compare)> spool;
    std::function<void(const QByteArray& image, int number)> sendMe;
};

// Wraps one stored class in the uniform KindOps calls. The lambdas build a new T on every call, so
// no object state carries over from one call to the next.
template <class T>
KindOps opsOf(const std::string& name, ObjectArray<T> NQ4Class::*array)
{
    KindOps ops;
    ops.kind = name;
    ops.type = T::Kind.type;
    ops.open = T::Kind.open;
    ops.close = T::Kind.close;
    ops.label = QLatin1String(T::Kind.label);
    ops.minimum = T::Kind.minimumRecord;
    // Captures the member pointer and looks up NQ4OBJ when called, not when built. The table can
    // therefore be made where no store exists, but calling stored needs the fixture's store. It
    // returns a reference, so a test can also write the slot through it.
    ops.stored = [array](int number) -> QByteArray& { return (*Declaration_Module::NQ4OBJ.*array)[number].DATA; };
    ops.format = [](const QByteArray& image, int number) {
        T object;
        object.CopyFrom(image);
        return object.Format_ME(number);
    };
    // The outcome is judged by the image left in the object: a refused block shows up as before
    // coming back unchanged.
    ops.read = [](const QByteArray& before, const QByteArray& block) {
        T object;
        object.CopyFrom(before);
        object.U_Format_ME(block);
        return object.DATA;
    };
    ops.spool = [](const QByteArray& image, int number, bool compare) {
        T object;
        object.CopyFrom(image);
        // The branch must be chosen at compile time. With a plain if, both calls would have to
        // compile for every T, and the FX preset has no two-argument form. For that kind the
        // compare flag is simply dropped.
        if constexpr (std::is_same_v<T, ObjFXPresetClass>)
            object.Spool_Object(number);
        else
            object.Spool_Object(number, compare);
    };
    ops.sendMe = [](const QByteArray& image, int number) {
        T object;
        object.CopyFrom(image);
        object.SendMe(number);
    };
    return ops;
}

// The order is part of the contract: the tag table and the transfer table are matched with this
// list by index, and the damaged-record test takes entries 0 and 1 as song and shift pattern. A
// new kind goes at the same place in all of them.
std::vector<KindOps> allKinds()
{
    return {
        opsOf("song", &NQ4Class::Song),
        opsOf("shift pattern", &NQ4Class::Patt_Shift),
        opsOf("arpeggiator preset", &NQ4Class::Arp_Obj),
        opsOf("velocity pattern", &NQ4Class::Patt_Vel),
        opsOf("intonation table", &NQ4Class::Patt_Int),
        opsOf("sample setting", &NQ4Class::Sample),
        opsOf("key map", &NQ4Class::KeyMap),
        opsOf("FX preset", &NQ4Class::FX_Box),
    };
}

// ---- Tagged records ----

TEST(StoredObjectRecord, EachKindWritesItsOwnTagsAroundTheNumberedImage)
{
    // Written out as literals so that a changed tag in a class fails here. Files already written
    // depend on these exact ten bytes.
    const struct {
        std::string kind;
        const char* open;
        const char* close;
    } tags[] = {
        {"song", "Song*Dat*>", "<Song*Dat*"},
        {"shift pattern", "PatS*Dat*>", "<PatS*Dat*"},
        {"arpeggiator preset", "Arp *Dat*>", "<Arp *Dat*"},
        {"velocity pattern", "PatV*Dat*>", "<PatV*Dat*"},
        {"intonation table", "IntT*Dat*>", "<IntT*Dat*"},
        {"sample setting", "Samp*Dat*>", "<Samp*Dat*"},
        {"key map", "KeyM*Dat*>", "<KeyM*Dat*"},
        {"FX preset", "FXps*Dat*>", "<FXps*Dat*"},
    };
    const std::vector<KindOps> kinds = allKinds();
    // Stops the test when a kind is added without a row here; the loop below would otherwise read
    // past the end of the table.
    ASSERT_EQ(kinds.size(), std::size(tags));
    // 30 bytes are the 20-byte name and body bytes 0 to 9. The whole record is then 10 + 4 + 30 +
    // 10 + 4 = 58 bytes.
    const QByteArray picture = image("Rise", 30);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        SCOPED_TRACE(kinds[k].kind);
        EXPECT_EQ(kinds[k].kind, tags[k].kind);
        EXPECT_EQ(kinds[k].format(picture, 7),
                  QByteArray(tags[k].open) + "0007" + picture + QByteArray(tags[k].close) + "0007");
        // An empty object gives the tags and numbers alone.
        EXPECT_EQ(kinds[k].format({}, 7), QByteArray(tags[k].open) + "0007" + QByteArray(tags[k].close) + "0007");
        // The number follows the ten-byte opening tag as four decimal digits, filled up with zeros
        // on the left: 7 becomes "0007" and 1234 stays as it is.
        EXPECT_EQ(kinds[k].format(picture, 1234).mid(10, 4), "1234");
    }
}

TEST(StoredObjectRecord, EveryKindReadsBackWhatItWrote)
{
    // Images that reach the reader's minimum once the tags and numbers (28
    // bytes) are around them, names with blanks, zero bytes and a byte that
    // looks like a tag character.
    QByteArray zeroNamed = image("", 90);
    // A zero in front would make the image look empty to code that handles it as a C string, so
    // this one shows that the length is kept.
    zeroNamed[0] = '\0';
    const QList<QByteArray> images = {
        image("Rise", 72),
        image("Stretch Tuning", 400),
        zeroNamed,
        image("<PatS*Dat*", 80),  // the closing tag of one kind inside another's image
    };
    for (const KindOps& ops : allKinds()) {
        // 1 and 9999 are the ends of what fits the four-digit field when counting from 1.
        for (const int number : {1, 7, 2560, 9999}) {
            for (const QByteArray& picture : images) {
                SCOPED_TRACE(ops.kind + " #" + std::to_string(number) + " " + std::to_string(picture.size()));
                // The other seven kinds still read this image, since another kind's closing tag is
                // plain data to them.
                if (ops.kind == "shift pattern" && picture.startsWith("<PatS*Dat*"))
                    continue;  // its own closing tag in the name ends its record there
                const QByteArray record = ops.format(picture, number);
                // The first read starts from an empty object, the second from a 50-byte image.
                // Both must give the same bytes, so nothing of the old image may be left over.
                EXPECT_EQ(ops.read({}, record), picture);
                // Read over an object that already holds another image.
                EXPECT_EQ(ops.read(image("Old", 50), record), picture);
            }
        }
    }
}

TEST(StoredObjectRecord, ABlockBelowTheKindsMinimumIsNotRead)
{
    // The limit is tested from both sides: one byte below it the object keeps what it had, and
    // exactly at it the block is read.
    for (const KindOps& ops : allKinds()) {
        SCOPED_TRACE(ops.kind);
        const QByteArray old = image("Old", 50);
        // One byte short of the minimum: the record of a 71-byte image, or for
        // the FX preset a record of an empty object cut to 24 bytes.
        const QByteArray shortBlock = ops.format(image("Short", std::max(0, ops.minimum - 29)), 3).left(ops.minimum - 1);
        // With a minimum of 100 this is the complete 99-byte record of a 71-byte image, both tags
        // intact, so its length is the one thing that can keep it from being read.
        ASSERT_EQ(shortBlock.size(), ops.minimum - 1);
        EXPECT_EQ(ops.read({}, shortBlock), QByteArray());
        EXPECT_EQ(ops.read(old, shortBlock), old);
        // The FX preset's minimum of 25 is less than the 28 bytes of tags and numbers, so no image
        // has a record of exactly that size. It gets its own check after the loop.
        if (ops.minimum >= 28) {
            // Exactly the minimum is read.
            const QByteArray exact = ops.format(image("Exact", ops.minimum - 28), 3);
            ASSERT_EQ(exact.size(), ops.minimum);
            EXPECT_EQ(ops.read(old, exact), image("Exact", ops.minimum - 28));
        }
    }
    // The FX preset reads from 25 bytes on: its smallest record is that of an
    // empty object.
    ObjFXPresetClass preset;
    preset.CopyFrom(image("Old", 50));
    // 10 + 4 + 10 + 1 = 25 bytes: the closing number is cut to one digit, yet the record is read.
    // The old 50-byte image is replaced by an empty one, which is how a successful read differs
    // here from a refused one.
    preset.U_Format_ME(QByteArray("FXps*Dat*>0004<FXps*Dat*0"));
    EXPECT_EQ(preset.DATA, QByteArray());
}

// A damaged file must not cost the object its data: any record that cannot
// be read leaves the image as it was.
TEST(StoredObjectRecord, ARecordThatCannotBeReadLeavesTheImageUnchanged)
{
    for (const KindOps& ops : allKinds()) {
        const QByteArray old = image("Keep Me", 60);
        // 120 image bytes make a record of 148, well above the minimum, so the damaged versions
        // made from it stay long enough to get past the length check.
        const QByteArray record = ops.format(image("New", 120), 12);
        // Takes off the last 14 bytes, the closing tag with its number, and puts 20 filler bytes
        // in their place: 148 - 14 + 20 = 154.
        const QByteArray noClose = record.left(record.size() - 14) + QByteArray(20, 'x');
        // Overwrites just the ten bytes of the opening tag. Length, number and closing tag stay
        // right.
        const QByteArray noOpen = QByteArray(10, 'y') + record.mid(10);
        // Both tags are present, but in the wrong order. A reader that takes the two positions
        // without comparing them would work out a negative image length.
        const QByteArray closeFirst
            = QByteArray(20, 'w') + ops.close + QByteArray("0012") + QByteArray(100, 'z') + ops.open + "0012";
        const QByteArray noTags(150, 'a');
        // Song gets a shift pattern's record and the other kinds get a song's, so the record is
        // well formed but its tags never belong to the reading kind.
        const QByteArray otherKind = (ops.kind == "song" ? allKinds()[1] : allKinds()[0]).format(image("Else", 120), 12);
        const struct {
            const char* name;
            QByteArray block;
        } damaged[] = {
            {"closing tag missing", noClose},
            {"opening tag missing", noOpen},
            {"closing tag before the opening tag", closeFirst},
            {"no tags at all", noTags},
            {"another kind's record", otherKind},
        };
        for (const auto& d : damaged) {
            SCOPED_TRACE(ops.kind + ": " + d.name);
            // Without this a block might be refused for being too short, and the check below would
            // pass without the tags having been looked at.
            ASSERT_GE(d.block.size(), ops.minimum);
            EXPECT_EQ(ops.read(old, d.block), old);
            EXPECT_EQ(ops.read({}, d.block), QByteArray());
        }
    }
}

// ---- Name, rename, copy ----

TEST(StoredObjectName, FollowsTheNameRule)
{
    // A zero in byte 0 does not end the name. The rule cuts at the first zero only when something
    // stands before it, so here the full 20 bytes come back, zero included.
    QByteArray zeroFirst = image("Lead", 30);
    zeroFirst[0] = '\0';
    // Below 20 bytes there is no name at all, and trailing blanks are kept. In the zero-ended case
    // the explicit length of 24 is needed, because a QByteArray made from the bare literal would
    // stop at "Rise".
    const struct {
        const char* name;
        QByteArray image;
        QByteArray expected;
    } cases[] = {
        {"new object", {}, {}},
        {"19 bytes", QByteArray(19, 'A'), {}},
        {"20 bytes, no zero", QByteArray("Twenty Bytes Exactly"), "Twenty Bytes Exactly"},
        {"blank-filled from the keyboard", image("Rise", 40), blankName("Rise")},
        {"zero after the name", QByteArray("Rise\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0body", 24), "Rise"},
        {"byte 0 is zero", zeroFirst, zeroFirst.left(20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjPatShiftClass object;
        object.CopyFrom(c.image);
        EXPECT_EQ(object.Name(), c.expected);
        // OK only asks whether there is an image: the 19-byte object has no name but still counts
        // as OK.
        EXPECT_EQ(object.OK(), !c.image.isEmpty());
    }
}

TEST(StoredObjectName, ReNameWritesTheFieldWithZeroBytesAndKeepsTheBody)
{
    // Bytes 20 to 39 of the image, values 0 to 19. Renaming must leave them exactly as they are.
    const QByteArray body = image("", 40).mid(20);
    // A renamed field is filled with zero bytes, not with blanks as in blankName. The name must be
    // at most 20 bytes long, or the fill count goes negative.
    const auto field = [](const QByteArray& name) { return name + QByteArray(20 - name.size(), '\0'); };
    const struct {
        const char* name;
        QByteArray before;
        QByteArray block;
        QByteArray after;
    } cases[] = {
        {"3-byte name", image("Old Name", 40), "Hop", field("Hop") + body},
        {"25-byte name: its first 20", image("Old Name", 40), "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST" + body},
        {"empty name", image("Old Name", 40), "", field("") + body},
        {"image of the name alone", image("Old", 20), "New", field("New")},
        {"short image is filled up to a name field", QByteArray("abcde"), "New", field("New")},
        {"an empty object is not made by renaming", {}, "New", {}},
    };
    // The results cover both ends of the field: 25 bytes are cut to 20, and a 5-byte image grows
    // to 20 with its old bytes overwritten. An empty object stays empty, unlike a song, which a
    // rename does create.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjKeyMapClass object;
        object.CopyFrom(c.before);
        object.ReName(c.block);
        EXPECT_EQ(object.DATA, c.after);
    }
}

TEST(StoredObjectName, CopyFromAndPutGiveTheObjectImagesOfItsOwn)
{
    QByteArray block = image("Rise", 30);
    ObjSampleClass copied;
    copied.CopyFrom(block);
    block[25] = 'X';
    copied.DATA[0] = 'Y';
    EXPECT_EQ(block.mid(1, 24), image("Rise", 30).mid(1, 24));
    // Byte 25 still has its original value 5 in the copy, although the source was changed to 'X'
    // after CopyFrom.
    EXPECT_EQ(copied.DATA.mid(1), image("Rise", 30).mid(1));

    ObjPatIntClass put;
    put.CopyFrom(image("Old", 80));
    // The body comes first and the name second, the reverse of their order in the image. The old
    // 80 bytes are dropped whole: the result is 20 + 10 = 30 bytes.
    put.PUT(QByteArray(10, '\x33'), blankName("Rise"));
    EXPECT_EQ(put.DATA, blankName("Rise") + QByteArray(10, '\x33'));
    EXPECT_EQ(put.Name(), blankName("Rise"));
}

TEST(StoredObjectName, GetDataGivesTheBodyFrom23BytesOnAndTheImageBelow)
{
    // The limit is 23, not 20: a 22-byte image comes back whole, name included, while 23 bytes
    // give the last three, values 0, 1 and 2. Callers must not take a short result for body data.
    const struct {
        int size;
        QByteArray expected;
    } cases[] = {
        {0, {}},
        {20, image("Rise", 20)},
        {22, image("Rise", 22)},
        {23, image("Rise", 23).mid(20)},
        {72, image("Rise", 72).mid(20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ObjPatShiftClass shift;
        ObjPatVelClass velocity;
        ObjArpClass arp;
        shift.CopyFrom(image("Rise", c.size));
        velocity.CopyFrom(image("Rise", c.size));
        arp.CopyFrom(image("Rise", c.size));
        EXPECT_EQ(shift.Get_Data(), c.expected);
        EXPECT_EQ(velocity.Get_Data(), c.expected);
        EXPECT_EQ(arp.Get_Data(), c.expected);
    }
}

// ---- Transfer to the keyboard ----

using StoredObjectTransfer = StoreWithQueue;

TEST_F(StoredObjectTransfer, EachKindQueuesBodyNameTypeNumberAndDescriptionAndTheStoreTakesTheImage)
{
    // Types and labels are literals here, not taken from ops, so a wrong value in a class's Kind
    // cannot confirm itself.
    const struct {
        std::string kind;
        int type;
        const char* label;
    } expected[] = {
        {"song", 112, "Song: "},
        {"shift pattern", 163, "Shift Pattern: "},
        {"arpeggiator preset", 168, "Arp Preset: "},
        {"velocity pattern", 164, "Velocity Pattern: "},
        {"intonation table", 103, "Intonation Table: "},
        {"sample setting", 158, "Sample Setting: "},
        {"key map", 133, "Keymap: "},
        {"FX preset", 151, "FX Preset: "},
    };
    const std::vector<KindOps> kinds = allKinds();
    // A song is sent only with data: more than 100 bytes.
    const QByteArray picture = image("Rise", 150);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        SCOPED_TRACE(kinds[k].kind);
        // A new queue for each kind, so that the comparison below sees the entries of one object
        // alone.
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        kinds[k].spool(picture, 12, false);
        // transferOf puts a temporary queue in place of the current one and restores it before
        // returning, so it makes no difference which side of the comparison is evaluated first.
        EXPECT_EQ(entriesOf(queue()),
                  transferOf(picture.mid(20), blankName("Rise"), expected[k].type, 12,
                             QLatin1String(expected[k].label) + QStringLiteral("0012 ") + QString::fromLatin1(blankName("Rise"))));
        // The image lands in the slot of the number sent, and its neighbour stays empty, which
        // would show an index that is off by one.
        EXPECT_EQ(kinds[k].stored(12), picture);
        EXPECT_EQ(kinds[k].stored(11), QByteArray());
    }
}

TEST_F(StoredObjectTransfer, AShiftPatternNamedRiseIsDescribedByLabelNumberAndName)
{
    ObjPatShiftClass shift;
    // The name is filled with zeros here, so the description ends right after "Rise". A
    // blank-filled name would carry its blanks into the text.
    shift.CopyFrom(QByteArray("Rise") + QByteArray(16, '\0') + QByteArray(60, '\x05'));
    EXPECT_EQ(shift.Description(12), "Shift Pattern: 0012 Rise");
    shift.Spool_Object(12, true);
    // Also guards last() and first() below, which must not be called on an empty list.
    ASSERT_GE(queue().Count(), 3);
    EXPECT_EQ(queue().ItemDesc.last(), "Shift Pattern: 0012 Rise");
    EXPECT_EQ(queue().itemType.first(), 163);
}

TEST_F(StoredObjectTransfer, CompareSkipsAnObjectEqualToTheStoresCopy)
{
    for (const KindOps& ops : allKinds()) {
        SCOPED_TRACE(ops.kind);
        const QByteArray picture = image("Same", 140);
        // Written straight into the store, so that the object and the store's copy are equal
        // before anything is sent.
        ops.stored(5) = picture;

        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        ops.spool(picture, 5, true);
        if (ops.kind == "FX preset") {
            // Presets are never compared: queued even when equal.
            EXPECT_GT(queue().Count(), 0);
        } else {
            EXPECT_EQ(queue().Count(), 0);
        }

        // One body byte changed: queued, and the store follows.
        QByteArray changed = picture;
        // Byte 100 is body byte 80: its value goes from 80 to 81, while name and length stay the
        // same. A comparison of name or size alone would miss it.
        changed[100] = char(changed[100] + 1);
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        ops.spool(changed, 5, true);
        EXPECT_GT(queue().Count(), 0);
        EXPECT_EQ(ops.stored(5), changed);

        // Without compare an equal object is queued all the same.
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        // The store already took the changed image in the call before, so this object is equal
        // again and is queued only because compare is off.
        ops.spool(changed, 5, false);
        EXPECT_GT(queue().Count(), 0);
        EXPECT_EQ(ops.stored(5), changed);
    }
}

TEST_F(StoredObjectTransfer, AnEmptyObjectOrASongWithoutDataQueuesNothingAndLeavesTheStore)
{
    for (const KindOps& ops : allKinds()) {
        SCOPED_TRACE(ops.kind);
        ops.stored(9) = image("Stored", 130);
        // SendMe replaces the current queue when it sends. The same pointer afterwards shows that
        // it stopped before doing so, which a count of zero alone would not.
        const auto previous = Write_Module::SendSpool;
        for (const bool compare : {false, true})
            ops.spool({}, 9, compare);
        ops.sendMe({}, 9);
        EXPECT_EQ(Write_Module::SendSpool, previous);
        EXPECT_EQ(queue().Count(), 0);
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(ops.stored(9), image("Stored", 130));
    }
    ObjSongClass nameOnly;
    // 20 bytes are a bare name, and 100 is the largest size that still counts as having no data.
    for (const int size : {20, 100}) {
        nameOnly.CopyFrom(image("Name Only", size));
        nameOnly.Spool_Object(9, false);
        nameOnly.SendMe(9);
    }
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(StoredObjectTransfer, SendMeStartsANewQueueHoldingOnlyThisObjectInTheSmallWindow)
{
    for (const KindOps& ops : allKinds()) {
        SCOPED_TRACE(ops.kind);
        // The list belongs to the fixture and would otherwise still hold the window of the kind
        // before.
        shown.clear();
        // A queue being filled elsewhere keeps its entries and is not sent.
        const auto earlier = std::make_shared<SpoolClass>();
        earlier->Add(QByteArray("\xf0\x01\xf7", 3), QStringLiteral("earlier"), 0);
        Write_Module::SendSpool = earlier;
        // A global that keeps its last message. Cleared here, so that the check below cannot pass
        // on what the kind before sent.
        MIDI_Module::SysexSend.clear();

        const QByteArray picture = image("Now", 150);
        ops.sendMe(picture, 21);

        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].mode, SpoolClass::Small);
        // The pointer is only compared, never followed: the entries were copied when the window
        // was shown, so they can be checked whatever happened to that queue since.
        EXPECT_NE(shown[0].queue, earlier.get());
        const QueueEntries only = transferOf(picture.mid(20), blankName("Now"), ops.type, 21,
                                             ops.label + QStringLiteral("0021 ") + QString::fromLatin1(blankName("Now")));
        EXPECT_EQ(shown[0].entries, only);
        // The first message went out at once.
        EXPECT_EQ(MIDI_Module::SysexSend, only.messages.first());
        EXPECT_EQ(earlier->Count(), 1);
        EXPECT_NE(Write_Module::SendSpool, earlier);
    }
}

// ---- Song ----

TEST(StoredSong, OKNAndOKDTellANameOnlySongFromOneWithData)
{
    // Two limits: OKN stops answering "Bad" at 1 byte, OKD only at 101. Sizes 1 to 100 are songs
    // known by name whose data has not arrived.
    const struct {
        int size;
        const char* okn;
        const char* okd;
    } cases[] = {{0, "Bad", "Bad"}, {1, "", "Bad"}, {20, "", "Bad"}, {100, "", "Bad"}, {101, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ObjSongClass song;
        song.CopyFrom(image("Song", c.size));
        EXPECT_EQ(song.OKN(), QLatin1String(c.okn));
        EXPECT_EQ(song.OKD(), QLatin1String(c.okd));
    }
}

TEST(StoredSong, ReNameOfAnEmptySongMakesItKnownByName)
{
    ObjSongClass song;
    song.ReName("Ballad");
    // 6 name bytes and 14 zeros make the 20-byte field. Renaming an empty song creates it, where
    // the key map object stays empty.
    EXPECT_EQ(song.DATA, QByteArray("Ballad") + QByteArray(14, '\0'));
    EXPECT_EQ(song.OKN(), "");
    EXPECT_EQ(song.OKD(), "Bad");

    // The receive road's rename of a name scan goes the same way.
    ObjSongClass scanned;
    ObjectEdits::ReName(scanned, blankName("Scan"));
    // The blank-filled name already takes up all 20 bytes, so no zero fill is added and the blanks
    // stay.
    EXPECT_EQ(scanned.DATA, blankName("Scan"));

    // A song with data keeps it.
    ObjSongClass full;
    full.CopyFrom(image("Old", 150));
    full.ReName("New");
    EXPECT_EQ(full.DATA, QByteArray("New") + QByteArray(17, '\0') + image("Old", 150).mid(20));
}

TEST_F(StoredObjectTransfer, ASongWithDataGoesOutWithTheSongLabel)
{
    ObjSongClass song;
    // 101 bytes is the smallest song that is sent, with a body of 81 bytes. Compare is on, but
    // slot 3 is empty in the new store, so the song differs and goes out.
    song.CopyFrom(image("Tune", 101));
    song.Spool_Object(3, true);
    EXPECT_EQ(entriesOf(queue()), transferOf(image("Tune", 101).mid(20), blankName("Tune"), 112, 3,
                                             QStringLiteral("Song: 0003 ") + QString::fromLatin1(blankName("Tune"))));
    EXPECT_EQ(store().Song[3].DATA, song.DATA);
}

TEST_F(StoredObjectTransfer, ASongSenderStandingInForTheQueueReceivesTheSong)
{
    std::vector<std::pair<int, QByteArray>> handed;
    ObjSongClass::QueueForSending = [&handed](const ObjSongClass& song, int number) {
        handed.push_back({number, song.DATA});
    };
    ObjSongClass song;
    song.CopyFrom(image("Tune", 20));
    song.SendMe(4);
    song.CopyFrom(image("Tune", 101));
    song.SendMe(5);
    // Must be cleared before the assertions: a failing ASSERT leaves the test at once, and the
    // static function would go on pointing at the local handed and catch songs of later tests.
    ObjSongClass::QueueForSending = nullptr;
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, 5);
    EXPECT_TRUE(shown.empty());
}

// ---- Arpeggiator preset ----

TEST(StoredArpPreset, GetModeNamesTheModeAndTheStoredStepCount)
{
    // The mode is image byte 61 (20 + 41), so a 61-byte image ends just before it. An empty preset
    // gives a single apostrophe, not the same answer as an unknown mode. The 74-byte case shows
    // that the step count is reported even when it is 0.
    const struct {
        const char* name;
        QByteArray image;
        const char* mode;
    } cases[] = {
        {"empty preset", {}, "'"},
        {"classic", arpImage("A", 0, 16, 74), "CLASSIC"},
        {"step sequencer of 16", arpImage("A", 1, 16, 138), "STEP. SEQ: 16"},
        {"step sequencer of 0", arpImage("A", 1, 0, 74), "STEP. SEQ: 0"},
        {"unknown mode", arpImage("A", 2, 16, 74), ""},
        {"too short for the mode", image("A", 61), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjArpClass arp;
        arp.CopyFrom(c.image);
        EXPECT_EQ(arp.getMode(), QLatin1String(c.mode));
    }
}

TEST(StoredArpDisplay, TheTrimmedNameAndOnlyACompleteBlock)
{
    // A complete block is 74 bytes plus 4 for every step: 3 steps need 74 + 12 = 86, and 16 need
    // 138, so the one of 100 is left out though its name still shows. A 9-byte image is shorter
    // than the name field and gives neither name nor block.
    const struct {
        const char* name;
        QByteArray image;
        QString caption;
        QByteArray block;
    } cases[] = {
        {"classic block", arpImage(" Up Down", 0, 0, 74), "Up Down", arpImage("", 0, 0, 74).mid(20)},
        {"step sequencer block", arpImage("Seq", 1, 3, 86), "Seq", arpImage("", 1, 3, 86).mid(20)},
        {"9-byte image: the name alone", QByteArray("Shortname"), "", {}},
        {"empty preset", {}, "", {}},
        {"a block cut short is not shown", arpImage("Cut", 1, 16, 100), "Cut", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjArpClass arp;
        arp.CopyFrom(c.image);
        EXPECT_EQ(arp.PresetCaption(), c.caption);
        EXPECT_EQ(arp.CompleteArpBlock(), c.block);
    }
}

// ---- FX preset ----

class StoredFXPreset : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue is a global shared with other tests. It is moved out here and moved back
        // in TearDown, which also frees the one made below.
        saved = std::move(FXALGModule::FX_Alg_Obj);
        auto catalogue = std::make_unique<FX_Alg_Class>();
        // Entries are four bytes wide and found by algorithm number, so "eq" needs its two blanks.
        // Algorithm 5 is at bytes 20 to 23, "comp".
        catalogue->fx_alg_catehories = QByteArray("dely") + QByteArray("revb") + QByteArray("modu") + "filt" + "dist"
            + "comp" + "eq  ";
        QByteArray names;
        // Names are 20 bytes wide, in the same order as the categories. The blanks around "Chorus"
        // are there to show that the name is trimmed.
        for (const char* name : {"Mono Delay", "Hall", "  Chorus  ", "Filter", "Drive", "Compressor"})
            names += QByteArray(name).leftJustified(20, ' ');
        catalogue->fx_alg_names = names;
        FXALGModule::FX_Alg_Obj = std::move(catalogue);
    }
    void TearDown() override { FXALGModule::FX_Alg_Obj = std::move(saved); }
    std::unique_ptr<FX_Alg_Class> saved;
};

TEST_F(StoredFXPreset, NamesItsAlgorithmFromTheCatalogue)
{
    // The number is read from bytes 22 and 23, high byte first: 258 is 1 * 256 + 2. Reading the
    // low byte alone would give algorithm 2 and "MODU". As 258 is outside the catalogue, type and
    // name stay empty but the number is still shown. A 23-byte image lacks byte 23 and gives
    // nothing.
    const struct {
        const char* name;
        QByteArray image;
        const char* type;
        const char* algName;
    } cases[] = {
        {"algorithm 5", fxPresetImage("Squash", 5), "COMP", "0005 Compressor"},
        {"algorithm 2, name trimmed", fxPresetImage("Wide", 2), "MODU", "0002 Chorus"},
        {"algorithm 0", fxPresetImage("Echo", 0), "DELY", "0000 Mono Delay"},
        {"high byte counts", fxPresetImage("Far", 258), "", "0258 "},
        {"empty preset", {}, "", ""},
        {"too short for the algorithm", image("Bit", 23), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjFXPresetClass preset;
        preset.CopyFrom(c.image);
        EXPECT_EQ(preset.AlgType(), QLatin1String(c.type));
        EXPECT_EQ(preset.AlgName(), QLatin1String(c.algName));
    }
    ObjFXPresetClass preset;
    preset.CopyFrom(fxPresetImage("Squash", 5));
    EXPECT_EQ(preset.AlgNumber(), 5);
}

} // namespace
