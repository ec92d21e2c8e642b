#pragma once

#include <QByteArray>
#include <QList>

// Where the zones of a multi image lie. The sections before the zones sit at
// fixed positions that depend on the image's layout version; the zone
// sections follow one another, each a chain of blocks whose lengths depend
// on their contents, so a zone is found only by walking from the first one.
// The edit buffer and the stored multi walk alike except in two tests
// (an empty switch item, an arpeggiator list carrying data).
//
// Nothing here reads past the image: a byte beyond its end reads as 0, and
// a zone whose program field lies beyond the end is not placed.
namespace MultiZones {

enum class Rules { EditBuffer, StoredMulti };

// Bytes 23 and 24 are 3 and 11 or more.
bool NewLayout(const QByteArray& image);
// Position of the zone-count byte: 67 in the new layout, 49 in the old.
int ZoneCountPosition(const QByteArray& image);
// The zone-count byte; 0 when the image does not reach it.
int ZoneCount(const QByteArray& image);
// The first zone section: 462 in the new layout, 369 in the old.
int FirstZone(const QByteArray& image);

struct Zone {
    int offset = 0;  // first byte of the zone section (its common block)
    int program = 0; // first byte of the program field (program block + 1)
    int length = 0;  // the whole section, its three closing bytes included
};

// The zones the image holds, zone 0 first, at most the zone count and at
// most 17. An image shorter than 100 bytes holds none.
QList<Zone> Walk(const QByteArray& image, Rules rules);

// The zone's program number: the signed 16-bit big-endian field.
int ZoneProgram(const QByteArray& image, const Zone& zone);

// What a zone summary shows: program high and low byte, lowest and highest
// key, MIDI channel; all 0 for a zone the image does not hold.
QList<int> SummaryValues(const QByteArray& image, int zone, Rules rules);

} // namespace MultiZones
