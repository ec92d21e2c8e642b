#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "library/Paste_Module_Zone.h"
#include "library/WriteDialogs.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "model/EditFollowers.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "model/NQ4Class.h"
#include "multi/NewMLTModule.h"
#include "multi/SetupView.h"
#include "multi/ZoneArrayCont.h"

#include <QStringList>

#include <algorithm>

// The receive engine's multi receptions: the base, effects block, zones and
// zone summary of the multi in the keyboard's edit buffer.

namespace {

// Reply block lengths the keyboard sends, old layout first.
constexpr qsizetype ShortBase = 63, LongBase = 84;
constexpr qsizetype ShortFX = 377, LongFX = 463;
constexpr int HighestZone = 15;
constexpr int SummaryBytes = 5;

QList<QList<int>> summaryZones(const QByteArray& payload, int& last)
{
    const int count = ReplyBlock::At(payload, 0);
    const QByteArray data = MIDI_codec_Module::Data_Unpack(payload.mid(1));
    // A count of 0 shows no zone; the packed data never reaches past the
    // zones it holds either.
    last = std::min({count, HighestZone + 1, int(data.size() / SummaryBytes)}) - 1;
    QList<QList<int>> zones;
    for (int z = 0; z <= last; ++z) {
        QList<int> values;
        for (int i = 0; i < SummaryBytes; ++i)
            values.append(static_cast<unsigned char>(data[z * SummaryBytes + i]));
        zones.append(values);
    }
    return zones;
}

// Fills the main window's zone strip, and with the edited multi's summary
// the speaking front end's zone rows. Those list the edited multi's zones: a
// stored multi's summary leaves them as they are and answers none of the
// front end's requests, whose watch then tells the user.
void showSummary(const QList<QList<int>>& zones, int last, bool edited)
{
    ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
    strip.ArrZones(last);
    QStringList names;
    for (int z = 0; z <= last; ++z) {
        ZoneSummaryState& summary = strip.ZoneSum[std::size_t(z)];
        summary.SetZone(zones[z]);
        names.append(summary.mProgName);
    }
    if (strip.Changed)
        strip.Changed();
    if (!edited)
        return;
    EditFollowers::NavigationTree.run(&EditFollowers::Hooks::ZoneSummaryArrived, names, last);
}

bool wholeBase(const QByteArray& block) { return block.size() == ShortBase || block.size() == LongBase; }

// The edited multi takes the base of the multi the keyboard plays, which
// the views that name it show.
void showEditedBase(const QByteArray& payload)
{
    if (auto& multi = Program_Banks_Module::NQ4SET) {
        multi->Unpack_Base(payload);
        multi->Display_Base();
        WriteSTPView::Slot.run(&WriteSTPView::Hooks::EditMultiNamed, multi->MultiName());
    }
}

// The lowest channel no zone plays on; 0 when every channel is taken.
int spareChannel(const QList<QList<int>>& zones)
{
    QList<int> used;
    for (const QList<int>& zone : zones)
        used.append(zone[4]);
    return MultiZones::FreeChannel(used);
}

} // namespace

void FIFOClass::ReceiveBUFR_Setup(const QByteArray& block, int source, int type, int part, int index, int status)
{
    const QByteArray payload = ReplyBlock::Payload(block);
    const int number = ReplyBlock::Number(block);
    const qsizetype size = block.size();
    const auto& multi = Program_Banks_Module::NQ4SET;
    switch (part) {
    case MultiPart::Base:
        if (!wholeBase(block)) {
            SendAgain(number, type, part, index, status, int(size), int(ShortBase));
            return;
        }
        Receive_Edit_Setup_Base(payload);
        if (Receiving(RecKind::EditedMulti)) {
            if (PBAR) {
                PBAR->SetMaximum((multi ? multi->read_ZONE_COUNT() : 0) + 2);
                PBAR->SetValue(1);
            }
            DumpReq_Module::ASK_SETUP_FX(0);
        }
        break;
    case MultiPart::FX:
        if (size != ShortFX && size != LongFX) {
            SendAgain(number, type, part, index, status, int(size), int(ShortFX));
            return;
        }
        Receive_Edit_Setup_FX(payload);
        if (Receiving(RecKind::EditedMulti)) {
            if (PBAR)
                PBAR->SetValue(2);
            DumpReq_Module::ASK_SETUP_ZONE(0, 0);
        }
        break;
    case MultiPart::Zone:
        // A multi has zones 0 to 15; any other index is no zone of it.
        if (index > HighestZone)
            return;
        Receive_Edit_Setup_Zone(index, payload);
        if (Receiving(RecKind::EditedMulti)) {
            if (PBAR)
                PBAR->SetValue(index + 2);
            if (multi && index + 1 < multi->read_ZONE_COUNT()) {
                DumpReq_Module::ASK_SETUP_ZONE(0, index + 1);
            } else {
                SetupView::Slot.run(&SetupView::Hooks::Set_No_Dump, true);
                FireTimerOnce();
            }
        } else if (Receiving(RecKind::OneZone)) {
            CloseMe(0, source, index);
        }
        break;
    case MultiPart::ZoneSummary:
        Receive_Edit_SetupSumary(payload);
        break;
    default:
        break;
    }
}

void FIFOClass::Receive_Edit_Setup_Base(const QByteArray& payload)
{
    // A new base starts anew: a zone asked for behind a fill that never
    // came back holds back no later one.
    ZoneAfterFill = -1;
    ++MultiBaseBlocks;
    showEditedBase(payload);
}

bool FIFOClass::Take_Setup_Base(const QByteArray& block)
{
    if (!wholeBase(block))
        return false;
    showEditedBase(ReplyBlock::Payload(block));
    return true;
}

void FIFOClass::Receive_Edit_Setup_FX(const QByteArray& payload)
{
    if (auto& multi = Program_Banks_Module::NQ4SET) {
        multi->Unpack_FX(payload);
        multi->Display_FX();
    }
}

void FIFOClass::Receive_Edit_Setup_Zone(int zone, const QByteArray& payload)
{
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi)
        return;
    const bool placed = multi->Unpack_Zone(zone, payload);
    multi->Display_Zone(zone);
    // The keyboard's replies come in the order asked: the effects and the
    // zones before this one are placed by the time it comes again. While
    // that is on its way no zone asks for more, and the zone asked again is
    // left as it comes, so a keyboard whose replies never fit cannot keep
    // the editor asking.
    if (ZoneAfterFill == zone) {
        ZoneAfterFill = -1;
        return;
    }
    if (placed || ZoneAfterFill >= 0)
        return;
    multi->Calculate_Offsets();
    if (zone >= multi->read_ZONE_COUNT())
        return;
    const qsizetype held = multi->ZoneTable.size();
    const bool effectsMissing = multi->DATA.size() < multi->Offset_Zone_One();
    if (!effectsMissing && held >= zone)
        return;
    if (effectsMissing)
        DumpReq_Module::ASK_SETUP_FX(0);
    for (qsizetype before = held; before < zone; ++before)
        DumpReq_Module::ASK_SETUP_ZONE(0, int(before));
    ZoneAfterFill = zone;
    DumpReq_Module::ASK_SETUP_ZONE(0, zone);
}

void FIFOClass::Receive_Edit_SetupSumary(const QByteArray& payload)
{
    int last = -1;
    const QList<QList<int>> zones = summaryZones(payload, last);
    Declaration_Module::MSC_channel = spareChannel(zones);
    showSummary(zones, last, true);
}

void FIFOClass::Receive_ROM_SetupSumary(int, const QByteArray& payload)
{
    int last = -1;
    const QList<QList<int>> zones = summaryZones(payload, last);
    showSummary(zones, last, false);
}

void FIFOClass::ReceiveFUN_Multi(const QByteArray& block, int source, int type, int part, int index, int status)
{
    if (!NewMLTModule::RecMLT_ON)
        return;
    const QByteArray payload = ReplyBlock::Payload(block);
    const int number = ReplyBlock::Number(block);
    const qsizetype size = block.size();
    switch (part) {
    case MultiPart::Base:
        if (!wholeBase(block)) {
            SendAgain(number, type, part, index, status, int(size), int(ShortBase));
            return;
        }
        Receive_Edit_Setup_Base(payload);
        ReceiveFUN_Multi_Base(block, source, type, part, index, status);
        break;
    case MultiPart::Zone:
        if (index > HighestZone)
            return;
        // A zone the removal has already rewritten: its reply may have left
        // the keyboard before the move reached it, so it is not taken.
        if (RecMLT::FlagX == RecMLT::RemoveZone && index >= RecMLT::RemovedZone && index < RecMLT::Exchange_A)
            return;
        Receive_Edit_Setup_Zone(index, payload);
        ReceiveFUN_Multi_Zone(block, source, type, part, index, status);
        break;
    case MultiPart::FX:
        if (size != ShortFX && size != LongFX) {
            SendAgain(number, type, part, index, status, int(size), int(ShortFX));
            return;
        }
        Receive_Edit_Setup_FX(payload);
        ReceiveFUN_Multi_FX(block, source, type, part, index, status);
        break;
    default:
        // While the progress window runs, summaries are not shown.
        break;
    }
}

void FIFOClass::ReceiveFUN_Multi_Base(const QByteArray&, int, int, int, int, int)
{
    RecMLT::SetStat(QStringLiteral("Received Multi Base..."));
    switch (RecMLT::FlagX) {
    case 118:
        DumpReq_Module::ASK_SETUP_ZONE(0, RecMLT::Exchange_A);
        break;
    case 120: {
        // The zone to insert waits in stored multi 256.
        constexpr std::size_t ZoneSource = 256;
        const auto& store = Declaration_Module::NQ4OBJ;
        const auto& multi = Program_Banks_Module::NQ4SET;
        if (!store || !multi || store->Multi.size() <= ZoneSource || !store->Multi[ZoneSource].OK())
            return;
        multi->Insert_Zone(store->Multi[ZoneSource].GET_ZONE(0));
        break;
    }
    case 121:
        DumpReq_Module::ASK_SETUP_FX(0);
        break;
    default:
        break;
    }
}

void FIFOClass::ReceiveFUN_Multi_FX(const QByteArray&, int, int, int, int, int) {}

void FIFOClass::ReceiveFUN_Multi_Zone(const QByteArray&, int, int, int, int index, int)
{
    // A job takes only the zone it asked for, and only once the edit buffer
    // holds it: a zone that could not be placed yet comes again behind the
    // zones its place needs, and those are stored and move nothing. Taking
    // them as the job's own would copy or move the wrong zone.
    // Only the copy and removal jobs wait for zones; any other reception
    // need not look the zone up.
    if (RecMLT::FlagX != RecMLT::CopyZone && RecMLT::FlagX != RecMLT::RemoveZone)
        return;
    const auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi || multi->EXPORT_ZONE(index).isEmpty())
        return;
    switch (RecMLT::FlagX) {
    case RecMLT::CopyZone:
        if (index == RecMLT::Exchange_A)
            RecMLT::Action();
        break;
    case RecMLT::RemoveZone:
        if (index != RecMLT::Exchange_A + 1)
            break;
        // The zone moves with its own channel and program.
        Paste_Module_Zone::Move_Zone_From(RecMLT::Exchange_A, index);
        RecMLT::Exchange_A += 1;
        RecMLT::Remove_Multi_zones();
        break;
    default:
        break;
    }
}
