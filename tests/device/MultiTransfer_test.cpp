// The edited multi leaving the editor: its section data, the whole multi in
// the send queue, its clipboard record, the names and the free channel, and
// which windows each display call reaches.
#include "DeviceWire.h"
#include "MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "main/KMAINView.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace multi_transfer_test {

using namespace device_wire;
using namespace multi_image;

// Zones of three different lengths, all of the edit buffer's shapes.
const std::vector<ZoneSpec> ThreeZones = {{.program = 1025, .low = 10, .high = 20, .channel = 1},
    {.program = 7, .channel = 2, .switchMark = 0xFF}, {.program = 300, .channel = 4, .stepMode = true}};

// Cuts before padding, so the number of zeros added cannot go negative: "Big" gets 17 of them, and
// a 25-character name gets none.
QByteArray field20(const QByteArray& name)
{
    QByteArray f = name.left(20);
    return f + QByteArray(20 - f.size(), '\0');
}

// Expected values go through the same packer as the code under test. These checks therefore fix
// which bytes are packed and in what order, not the packing itself.
QByteArray pack(const QByteArray& bytes) { return MIDI_codec_Module::Data_Pack(bytes); }

// Builds the multi by writing its fields directly instead of loading it through
// OBJ_Set_Multi_Data, so every step a load would cover has to be done here.
MultiClass multiOf(const QByteArray& name, const std::vector<ZoneSpec>& zones, bool newLayout = false)
{
    MultiClass m;
    m.DATA = multiImage(name, zones, newLayout);
    // Gives bytes 50 to 368, the old layout's effects section, a running pattern (50 up to 89,
    // then from 0 again). A section cut one byte too early or too late then no longer compares
    // equal.
    for (int i = 50; i < 50 + 319; ++i)
        m.DATA[i] = char(i % 90);
    // Set apart from the name inside DATA because the base section is sent with pName: the section
    // test below changes pName alone and PackBase follows it.
    m.pName = name;
    // Has to come after DATA is filled.
    m.Calculate_Offsets();
    return m;
}

class MultiTransfer : public KeyboardOutput {
protected:
    // The send queue and its running flag are static and outlive a test. Without this reset, the
    // messages Send leaves waiting would still be queued when the next test starts.
    void TearDown() override
    {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        KeyboardOutput::TearDown();
    }
};

TEST_F(MultiTransfer, WholeMultiIsQueuedZonesFirstThenEffectsThenBase)
{
    MultiClass m = multiOf("Big", ThreeZones);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    m.Spool(0);
    // Refers to the queue object held at this moment. The checks after Send go through SendSpool
    // again, because Send may put another queue there and q would then dangle.
    const SpoolClass& q = *Write_Module::SendSpool;

    const QByteArray fx = m.DATA.mid(50, 319);
    QList<QByteArray> messages;
    // The zone byte counts from 0 while the descriptions below count from 1, so z = 0 belongs to
    // "Big Zone 1". The last byte is 3 for the three zones, but 1 for the single effects and base
    // sections.
    for (int z = 0; z < 3; ++z)
        messages.append(Header + bytes({0x0b, 0, 0, 0, 2, z, 3}) + pack(zoneSection(ThreeZones[z], false)));
    messages.append(Header + hex("0b000000010001") + pack(fx));
    // The name travels unpacked in front of the packed part. The 27 bytes from 23 end at 49, the
    // old layout's zone count.
    messages.append(Header + hex("0b000000000001") + field20("Big") + pack(m.DATA.mid(23, 27)));
    EXPECT_EQ(q.Item, messages);
    EXPECT_EQ(q.ItemDesc, (QStringList{"Big Zone 1", "Big Zone 2", "Big Zone 3", "Big FX Data", "Big Base"}));
    EXPECT_EQ(q.itemType, (QList<int>{2, 2, 2, 1, 0}));

    // Send in a new queue drops what was queued before and starts the run:
    // the first zone is on its way.
    Write_Module::SendSpool->Add(hex("f0f7"), "stale", 9);
    m.Send(0, true);
    EXPECT_EQ(Write_Module::SendSpool->Item, messages);
    // One message has gone out while all five are still in Item, so sending does not take a
    // message off the list. It also shows that the earlier Spool call queued without sending.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{messages[0]});
}

TEST_F(MultiTransfer, ImageTooSmallForAMultiQueuesAndRecordsNothing)
{
    MultiClass m;
    // One byte below the 100 a multi needs, which pins the limit from its lower side.
    m.DATA = QByteArray(99, '\0');
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    m.Send(0, false);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(m.Format_STP(0).isEmpty());
}

// Here the base comes first, then the effects, then the zones, the reverse of the send queue's
// order. An opening tag has its number after the ">", a closing tag directly after its name.
TEST_F(MultiTransfer, ClipboardRecordNumbersZonesFromZeroInThreeDigits)
{
    const std::vector<ZoneSpec> two(ThreeZones.begin(), ThreeZones.begin() + 2);
    for (const int number : {0, 1025}) {
        SCOPED_TRACE(number);
        MultiClass m = multiOf("Rec", two);
        // The multi's number is padded to four digits, 0 giving "0000", whereas zone numbers take
        // three.
        const QByteArray n = QByteArray::number(number).rightJustified(4, '0');
        const QByteArray expected = "Set**Dat*>" + n + "Set**BASE>" + field20("Rec") + pack(m.DATA.mid(23, 27))
            + "<Set**BASE" + "Set****FX>" + pack(m.DATA.mid(50, 319)) + "<Set****FX" + "Set**Zone>000"
            + pack(zoneSection(two[0], false)) + "<Set**Zone000" + "Set**Zone>001" + pack(zoneSection(two[1], false))
            + "<Set**Zone001" + "<Set**Dat*" + n;
        EXPECT_EQ(m.Format_STP(number), expected);
    }
}

TEST_F(MultiTransfer, SectionDataLengthsAndTheNameField)
{
    // The name field is 20 bytes in every case. Only the layout changes the effects length: 319
    // bytes pack to 366, 394 bytes to 452.
    const struct {
        const char* name;
        QByteArray pName;
        bool newLayout;
        QByteArray nameField;
        qsizetype fxLength;
    } cases[] = {
        {"short name, old layout", "Abc", false, QByteArray("Abc") + QByteArray(17, '\0'), 366},
        {"25 characters cut to 20, new layout", "ABCDEFGHIJKLMNOPQRSTUVWXY", true, "ABCDEFGHIJKLMNOPQRST", 452},
        {"bytes above 127 go as blanks", "A\xe9", false, QByteArray("A ") + QByteArray(18, '\0'), 366},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MultiClass m = multiOf("x", {{}}, c.newLayout);
        // Replaces pName only; DATA still says "x". A base built from the image's own name would
        // fail here.
        m.pName = c.pName;
        // The new layout's base runs on to its zone count at 67.
        EXPECT_EQ(m.PackBase(), c.nameField + pack(m.DATA.mid(23, c.newLayout ? 45 : 27)));
        EXPECT_EQ(m.PackFX().size(), c.fxLength);
        // Unpacking again checks the content as well as the length: the effects start right after
        // the zone count, at 50 in the old layout and at 68 in the new one.
        EXPECT_EQ(
            MIDI_codec_Module::Data_Unpack(m.PackFX()), m.DATA.mid(c.newLayout ? 68 : 50, c.newLayout ? 394 : 319));
    }
}

TEST_F(MultiTransfer, NamesAndTheFreeZoneChannel)
{
    EXPECT_EQ(MultiClass::ZoneName(0), "Zone 1");
    EXPECT_EQ(MultiClass::ZoneName(15), "Zone 16");

    MultiClass m = multiOf("Named multi name xyz", ThreeZones);
    EXPECT_EQ(m.Name(), "Named multi name xyz") << "all 20 bytes when none is zero";
    // The 17 zeros after "Cut" overwrite the rest of the longer name, and Name stops at the first
    // of them.
    m.DATA.replace(0, 20, field20("Cut"));
    EXPECT_EQ(m.Name(), "Cut");
    // With 19 bytes the name field is incomplete, and Name returns nothing rather than the part
    // that is there.
    m.DATA.truncate(19);
    EXPECT_EQ(m.Name(), QByteArray());

    std::vector<ZoneSpec> sixteen(16);
    for (int z = 0; z < 16; ++z)
        sixteen[std::size_t(z)].channel = z + 1;
    // The lowest channel from 1 to 16 that no zone uses is expected: 1, 2 and 4 leave 3. With all
    // sixteen taken the answer falls back to 1, so a result of 1 does not prove that channel is
    // free.
    const struct {
        const char* name;
        std::vector<ZoneSpec> zones;
        int channel;
    } cases[] = {
        {"channels 1, 2 and 4", ThreeZones, 3},
        {"every channel in use", sixteen, 1},
        {"no zone", {}, 1},
        {"a channel beyond 16 is ignored", {{.channel = 1}, {.channel = 40}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MultiClass multi = multiOf("C", c.zones);
        EXPECT_EQ(multi.FindUnusedZoneChannel(), c.channel);
    }
}

TEST_F(MultiTransfer, StoredImageTakenWithItsNameOrIgnoredWhenTooShort)
{
    MultiClass m = multiOf("Old", {{}});
    const QByteArray stored = multiImage("Stored one", ThreeZones);
    // 99 bytes are refused as a whole; the name stays "Old" instead of being taken from a partial
    // image.
    m.OBJ_Set_Multi_Data(stored.left(99));
    EXPECT_EQ(m.pName, "Old");
    m.OBJ_Set_Multi_Data(stored);
    EXPECT_EQ(m.DATA, stored);
    EXPECT_EQ(m.pName, "Stored one");
    // No Calculate_Offsets call is made here, so taking the image must itself leave the third zone
    // findable behind two zones of other lengths.
    EXPECT_EQ(m.EXPORT_ZONE(2), zoneSection(ThreeZones[2], false));
}

// Which views each display call reaches.
class MultiDisplay : public MultiTransfer {
protected:
    void SetUp() override
    {
        MultiTransfer::SetUp();
        // Installed for every case, since the main window's captions are expected whether or not
        // the editor is open.
        KMAINView::Slot.install(
            this, {.SetMultiCaptions = [this](const QStringList& l) { log << "main " + l.join('|'); }});
    }
    // The windows a case has open hold their stand-in hooks; the others
    // hold none.
    void open(bool editor, bool copyWindow, bool eqComp, bool arp)
    {
        // The last argument decides between installing the hooks and leaving the slot empty, so
        // one call to open sets all four windows and closes those a previous case had open.
        setStandInOpen(SetupView::Slot, this,
                       {.Display_Multi_Base
                        = [this](const QString& c, int n) { log << "editor base " + c + " " + QString::number(n); },
                        .Display_Zone = [this](int z) { log << "editor zone " + QString::number(z); },
                        .DisplayTEMPO = [this] { log << "tempo"; },
                        .Display_FX = [this] { log << "editor fx"; }},
                       editor);
        // Logs only the size of the section. The test compares it with the size of zone 1, which
        // differs from the other zones' sizes.
        setStandInOpen(SetupView::CopyZone, this,
                       {.ZoneArrived = [this](const QByteArray& s) { log << "copy " + QString::number(s.size()); }},
                       copyWindow);
        setStandInOpen(SetupView::ArpEditor, this,
                       {.Arrange_Arp_Mlt = [this](int z) { log << "arp " + QString::number(z); }}, arp);
        setStandInOpen(SetupView::EQComp, this, {.UpdateSTPEQ = [this] { log << "eqcomp"; }}, eqComp);
    }
    // The hooks capture this fixture, so the slots are emptied before it is destroyed; a later
    // display call would otherwise run into a dead object.
    void TearDown() override
    {
        KMAINView::Slot.clear();
        SetupView::Slot.clear();
        SetupView::CopyZone.clear();
        SetupView::ArpEditor.clear();
        SetupView::EQComp.clear();
        Declaration_Module::CUR_Zone = Declaration_Module::CUR_SetNo = 0;
        MultiTransfer::TearDown();
    }
    QStringList log;
};

TEST_F(MultiDisplay, EachCallReachesOnlyTheViewsThatShowIt)
{
    const MultiClass m = multiOf("Show", ThreeZones);
    const int zone1 = int(zoneSection(ThreeZones[1], false).size());
    // For a zone the copy window comes first, whatever zone is current; then the arpeggiator
    // editor; then the editor, which takes the current zone only. The rows open several windows at
    // once to show that just one is reached. The tempo follows zone 0 but not zone 1.
    const struct {
        const char* name;
        int editor, copyWindow, eqComp, current;
        bool arp;
        std::function<void()> call;
        QStringList log;
    } cases[] = {
        {"base, editor closed", 0, 0, 0, 0, false, [&] { m.Display_Base(); }, {"main 12   Show||Zones: 3"}},
        {"base, editor open", 1, 0, 0, 0, false, [&] { m.Display_Base(); },
            {"main 12   Show||Zones: 3", "editor base 12   Show 3"}},
        {"current zone 0 on the editor, with the tempo", 1, 0, 0, 0, false, [&] { m.Display_Zone(0); },
            {"editor zone 0", "tempo"}},
        {"current zone 1 on the editor", 1, 0, 0, 1, false, [&] { m.Display_Zone(1); }, {"editor zone 1"}},
        {"a zone that is not the current one", 1, 0, 0, 0, false, [&] { m.Display_Zone(1); }, {}},
        {"the copy window takes any zone, alone", 1, 1, 0, 0, true, [&] { m.Display_Zone(1); },
            {"copy " + QString::number(zone1)}},
        {"the arpeggiator editor alone", 1, 0, 0, 2, true, [&] { m.Display_Zone(2); }, {"arp 2"}},
        {"effects", 1, 0, 1, 0, false, [&] { m.Display_FX(); }, {"editor fx", "eqcomp"}},
        {"effects, both windows closed", 0, 0, 0, 0, false, [&] { m.Display_FX(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Declaration_Module::CUR_SetNo = 12;
        open(c.editor != 0, c.copyWindow != 0, c.eqComp != 0, c.arp);
        Declaration_Module::CUR_Zone = c.current;
        // Cleared after the windows are set up, so that only what the call itself triggers is
        // compared, including its order.
        log.clear();
        c.call();
        EXPECT_EQ(log, c.log);
    }
}

} // namespace multi_transfer_test
