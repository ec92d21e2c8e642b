#pragma once

#include "program/LayerCopy.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class ObjMultiClass;

// What the paste-zone window (WinCopyZone) shows and pastes, apart from its
// widgets: its three multi lists, its zone buttons' captions, the zone a
// button pastes and the values its summary strip shows.
namespace ZoneCopy {

// The lists are the layer copy dialog's, over multis: found, sorted by name,
// and every number under "All Setups:".
using LayerCopy::ListMode;
std::optional<ListMode> ListModeFor(int view);

// One zone button for each of the 16 zones a multi plays.
inline constexpr int ZoneButtons = 16;
// A zone block shorter than this is no zone worth pasting.
inline constexpr int ShortestZone = 100;

// The zones of a stored multi the window offers: none for a multi without
// data, never more than it has buttons, whatever the zone-count byte says.
int OfferedZones(const ObjMultiClass& multi);
// A zone button's caption: the zone counted from 1, four blanks, the program
// number in four digits, two blanks and the stored program's name; a number
// the store does not hold shows no name.
QString ZoneCaption(int zone, int program);

// The zone block a button pastes: a copy of the stored multi's zone, empty
// when the multi or the zone holds no data or the block is too short.
QByteArray PasteBlock(const ObjMultiClass& multi, int zone);

// What the summary strip shows after zone `zone`'s block was pasted: the
// block in the place of that zone in a copy of the edited multi, with the
// MIDI channel of `kept` (the target zone as it was first shown) when that
// holds one. When the edited multi has no such zone the block stands as its
// first zone instead, so the strip still shows the zone pasted. The edited
// multi is not changed.
QList<int> SummaryValues(QByteArray block, int zone, const QByteArray& kept);

} // namespace ZoneCopy
