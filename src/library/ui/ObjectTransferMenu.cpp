/*
 * Maps a stored object's kind to its menu wording and range dialog, then runs a two-entry popup
 * for it. PopSubObjMIDI() looks the kind up in Kinds, builds both captions from the row's word and
 * opens the receive or transmit dialog with the row's dialog code. Supporting another kind takes
 * just one more row.
 */
#include "library/ui/ObjectTransferMenu.h"

#include "app/PopUpMenu.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"

namespace ObjectSelect_Module {

namespace {

struct TransferWords {
    int type;
    const char* word;
    int dialog;
};

// The kind words are the system's own, odd forms included.
constexpr TransferWords Kinds[] = {
    {TransferType::IntonationTable, "Intonation Table", RangeKind::IntonationTables},
    {TransferType::Song, "Songs", RangeKind::Songs},
    {TransferType::KeyMap, "Keymaps", RangeKind::KeyMaps},
    {TransferType::FXChain, "FX Chains", RangeKind::FXChains},
    {TransferType::SampleSetting, "Samples", RangeKind::SampleSettings},
    {TransferType::ShiftPattern, "Shift Pattern", RangeKind::ShiftPatterns},
    {TransferType::VelocityPattern, "Velocity Pattern", RangeKind::VelocityPatterns},
    {TransferType::ArpPreset, "Arp Preset", RangeKind::ArpPresets},
};

// Starts at 1, so a menu result of 0 matches no choice and opens nothing.
enum Choice { ReceiveChoice = 1, SendChoice = 2 };

} // namespace

void PopSubObjMIDI(int kind, int, int x, int y)
{
    const TransferWords* found = nullptr;
    for (const TransferWords& row : Kinds)
        if (row.type == kind)
            found = &row;
    // An unlisted kind has neither word nor dialog code, so it must stop here before found is
    // read.
    if (!found)
        return;
    const QString word = QLatin1String(found->word);
    const QList<PopUpMenu::Entry> entries{
        {QStringLiteral("Receive ") + word + QStringLiteral(" Data"), ReceiveChoice + 1},
        {QStringLiteral("Send ") + word + QStringLiteral(" Data"), SendChoice + 1},
    };
    const int dialog = found->dialog;
    switch (PopUpMenu::show(entries, x, y)) {
    case ReceiveChoice: M_REC::ShowMe(dialog, 0, 0); break;
    case SendChoice: M_TRN::ShowMe(dialog, 0); break;
    default: break;
    }
}

} // namespace ObjectSelect_Module
