/*
 * Prepares what the paste-zone window lists, captions, pastes and previews. PasteBlock takes a
 * zone's bytes out of a stored multi, and SummaryValues puts such a block into a scratch multi to
 * read back the values the strip shows. A multi that is not OK yields no zones and an empty block.
 */
#include "multi/ZoneCopy.h"

#include "app/Declaration_Module_Objects.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"

#include <algorithm>

namespace ZoneCopy {

namespace {
// The zone's MIDI channel byte.
constexpr int ChannelByte = 3;
} // namespace

std::optional<ListMode> ListModeFor(int view)
{
    std::optional<ListMode> mode = LayerCopy::ListModeFor(view);
    if (mode && mode->kind == LayerCopy::AllPrograms)
        mode->heading = QStringLiteral("All Setups:");
    return mode;
}

int OfferedZones(const ObjMultiClass& multi)
{
    if (!multi.OK())
        return 0;
    return std::clamp(multi.FUN_Zone_Count(), 0, ZoneButtons);
}

QString ZoneCaption(int zone, int program)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjProgramClass* stored = store ? store->Program.find(program) : nullptr;
    // The sign is written apart because a field width counts it: -5 becomes "-0005", not "-005".
    // Widening to 64 bits keeps the negation of the lowest int from overflowing.
    const QString number = program < 0 ? QStringLiteral("-%1").arg(-qint64(program), 4, 10, QLatin1Char('0'))
                                       : QStringLiteral("%1").arg(program, 4, 10, QLatin1Char('0'));
    return QString::number(zone + 1) + QStringLiteral("    ") + number + QStringLiteral("  ")
         + (stored ? stored->DisplayName() : QString());
}

QByteArray PasteBlock(const ObjMultiClass& multi, int zone)
{
    if (!multi.OK())
        return {};
    const QByteArray block = multi.GET_ZONE(zone);
    return block.size() < ShortestZone ? QByteArray() : block;
}

QList<int> SummaryValues(QByteArray block, int zone, const QByteArray& kept)
{
    // More than 10 bytes in kept guarantees that its channel byte exists; the second test does the
    // same for the block.
    if (kept.size() > 10 && block.size() > ChannelByte)
        block[ChannelByte] = kept[ChannelByte];
    MultiClass scratch;
    if (const auto& edited = Program_Banks_Module::NQ4SET)
        scratch.DATA = edited->DATA;
    scratch.Calculate_Offsets();
    // A refused zone number falls through to zone 0 below.
    if (scratch.Set_Zone(zone, block))
        return scratch.ZoneSumValues(zone);
    scratch.Calculate_Offsets();
    scratch.Set_Zone(0, block);
    return scratch.ZoneSumValues(0);
}

} // namespace ZoneCopy
