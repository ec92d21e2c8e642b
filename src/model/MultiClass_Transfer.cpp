/*
 * Turns the multi held in DATA into packed base, FX and zone sections, and takes in a new image
 * and shows it. The Pack methods feed two outputs: a send queue, filled by Spool and started by
 * Send, and a text-tagged record built by Format_STP. Both refuse an image of 99 bytes or fewer
 * and take their zone count from the same walk over DATA. The Display methods pass the state on to
 * the windows through hooks.
 */
#include "model/MultiClass.h"

#include "app/Declaration_Module.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "main/KMAINView.h"
#include "midi/MIDI_codec_Module.h"
#include "model/EditFollowers.h"
#include "model/MultiZones.h"
#include "model/StoredObjectEdits.h"
#include "multi/SetupView.h"

#include <memory>

namespace {

// An image this short holds no multi: nothing of it is sent or recorded.
constexpr qsizetype Smallest = 99;

// The kinds the send queue records for the three sections.
constexpr int KindBase = 0, KindFX = 1, KindZone = 2;

// Cuts the name to the field's width before conversion, then fills the rest with zero bytes, so a
// short name still takes up the whole field.
QByteArray nameField(const QByteArray& name)
{
    QByteArray field = ObjectEdits::AsciiName(name.left(NameBytes::Field));
    field.append(QByteArray(NameBytes::Field - field.size(), '\0'));
    return field;
}

// Pads with leading zeros: 7 at width 4 gives "0007". The width is a minimum, so 12345 keeps its
// five digits.
QByteArray digits(int value, int width) { return QByteArray::number(value).rightJustified(width, '0'); }

int placedZones(const QByteArray& image) { return int(MultiZones::Walk(image, MultiZones::Rules::EditBuffer).size()); }

} // namespace

QByteArray MultiClass::PackBase() const { return nameField(pName) + MIDI_codec_Module::Data_Pack(EXPORT_BASE()); }

QByteArray MultiClass::PackFX() const
{
    // The section's place depends on the layout: bytes 68 to 461 in the new one, 50 to 368 in the
    // old.
    const bool newLayout = MultiZones::NewLayout(DATA);
    return MIDI_codec_Module::Data_Pack(DATA.mid(newLayout ? 68 : 50, newLayout ? 394 : 319));
}

QByteArray MultiClass::PackZone(int zone) const
{
    // A zone without bytes gives an empty result here instead of a packed empty section.
    const QByteArray section = EXPORT_ZONE(zone);
    return section.isEmpty() ? QByteArray() : MIDI_codec_Module::Data_Pack(section);
}

void MultiClass::OBJ_Set_Multi_Data(const QByteArray& image)
{
    // A too short image is dropped before anything changes, so the multi already loaded stays
    // whole.
    if (image.size() <= Smallest)
        return;
    DATA = image;
    // These values are keyed by zone and id and lie outside DATA, so without clearing, the
    // previous multi's would show up in the new one.
    KeySwitchValues.clear();
    Calculate_Offsets();
    Set_Base(Name(), EXPORT_BASE());
    Display_Base();
    Display_FX();
    Display_Zone(Declaration_Module::CUR_Zone);
}

// Queues zones first, then FX, then base: three placed zones make five entries. Labels count zones
// from 1, while the dump's index counts from 0.
void MultiClass::Spool(int number)
{
    SpoolClass* queue = Write_Module::SendSpool.get();
    if (!queue || DATA.size() <= Smallest)
        return;
    const QString name = QString::fromLatin1(pName);
    const auto dump = [number](int part, int index, const QByteArray& data, int opcode) {
        return Model_Module::Dump_Print(number, DumpType::Multi, DumpSource::EditBuffer, part, index, data, opcode);
    };
    // Only zones the walk placed go: a zone it could not place has no bytes
    // of its own to send.
    const int zones = placedZones(DATA);
    for (int zone = 0; zone < zones; ++zone)
        queue->Add(dump(MultiPart::Zone, zone, PackZone(zone), Model_Module::OpBlockMore),
            name + QStringLiteral(" Zone ") + QString::number(zone + 1), KindZone);
    queue->Add(dump(MultiPart::FX, 0, PackFX(), Model_Module::OpBlock), name + QStringLiteral(" FX Data"), KindFX);
    queue->Add(dump(MultiPart::Base, 0, PackBase(), Model_Module::OpBlock), name + QStringLiteral(" Base"), KindBase);
}

// Without newQueue the sections join whatever queue SendSpool already holds; if there is none,
// nothing is sent.
void MultiClass::Send(int number, bool newQueue)
{
    if (newQueue)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Hold the queue: the progress window may replace SendSpool while it runs.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue)
        return;
    Spool(number);
    queue->Start(SpoolClass::Small);
}

QByteArray MultiClass::Format_STP(int number) const
{
    if (DATA.size() <= Smallest)
        return {};
    const QByteArray n = digits(number, 4);
    QByteArray record
        = "Set**Dat*>" + n + "Set**BASE>" + PackBase() + "<Set**BASE" + "Set****FX>" + PackFX() + "<Set****FX";
    const int zones = placedZones(DATA);
    for (int zone = 0; zone < zones; ++zone) {
        // The zone's number stands in both its opening and closing tags, so zone 2 is framed by
        // "002" on either side.
        const QByteArray z = digits(zone, 3);
        record += "Set**Zone>" + z + PackZone(zone) + "<Set**Zone" + z;
    }
    return record + "<Set**Dat*" + n;
}

QByteArray MultiClass::Name() const
{
    if (DATA.size() < NameBytes::Field)
        return {};
    const QByteArray field = DATA.left(NameBytes::Field);
    // A name filling the whole field has no zero byte, and is then returned at full width.
    const qsizetype zero = field.indexOf('\0');
    return zero < 0 ? field : field.left(zero);
}

QString MultiClass::ZoneName(int zone) { return QStringLiteral("Zone ") + QString::number(zone + 1); }

int MultiClass::FindUnusedZoneChannel()
{
    Calculate_Offsets();
    QList<int> used;
    for (int zone = 0; zone < int(ZoneTable.size()); ++zone)
        used.append(read_ZONE_Common_Channel(zone));
    const int channel = MultiZones::FreeChannel(used);
    // A result of 0 from the search becomes channel 1, so callers don't have to handle 0.
    return channel == 0 ? 1 : channel;
}

void MultiClass::Display_Base() const
{
    const QStringList lines = BaseCaptions();
    KMAINView::Slot.run(&KMAINView::Hooks::SetMultiCaptions, lines);
    SetupView::Slot.run(&SetupView::Hooks::Display_Multi_Base, lines[0], read_ZONE_COUNT());
}

void MultiClass::Display_Zone(int zone) const
{
    // An open zone-copy window or arpeggiator editor takes the zone alone.
    if (SetupView::CopyZone.has(&SetupView::CopyZoneHooks::ZoneArrived)) {
        SetupView::CopyZone.run(&SetupView::CopyZoneHooks::ZoneArrived, EXPORT_ZONE(zone));
        return;
    }
    // Past this point only the current zone is shown; the copy window above receives whichever
    // zone arrives.
    if (zone != Declaration_Module::CUR_Zone)
        return;
    // A zone step of the speaking front end says the new zone's value once
    // it is here.
    EditFollowers::NavigationTree.run(&EditFollowers::Hooks::ZoneArrived, zone);
    if (SetupView::ArpEditor.has(&SetupView::ArpEditorHooks::Arrange_Arp_Mlt)) {
        SetupView::ArpEditor.run(&SetupView::ArpEditorHooks::Arrange_Arp_Mlt, zone);
        return;
    }
    SetupView::Slot.run(&SetupView::Hooks::Display_Zone, Declaration_Module::CUR_Zone);
    if (zone == 0)
        SetupView::Slot.run(&SetupView::Hooks::DisplayTEMPO);
}

void MultiClass::Display_FX() const
{
    SetupView::Slot.run(&SetupView::Hooks::Display_FX);
    SetupView::EQComp.run(&SetupView::EQCompHooks::UpdateSTPEQ);
}
