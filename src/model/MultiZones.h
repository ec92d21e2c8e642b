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

// A multi plays at most 16 zones.
inline constexpr int MaxZones = 16;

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
    int controls = 0;       // first byte of the controls block
    int controlCount = 0;   // its items; -1 when the count field is out of range
    int switches = 0;       // first switch item (the switches block + 8)
    int switchCount = 0;    // its items; -1 when the count field is out of range
    int arp = 0;            // the arpeggiator block + 1
    int arpLength = -1;     // step mode only: from arp to the end of the beat row
    int riff = 0;           // first byte of the riff block
};

// How long the controller or switch item at p is: an empty item is 3 (4)
// bytes, any other 53 (153 old, 157 new layout).
int ControlItemLength(const QByteArray& image, qint64 p);
int SwitchItemLength(const QByteArray& image, qint64 p, Rules rules, bool newLayout);
// True for an empty (mode "Off") item.
bool ControlItemEmpty(const QByteArray& image, qint64 p);
bool SwitchItemEmpty(const QByteArray& image, qint64 p, Rules rules);

// The zones the image holds, zone 0 first, at most the zone count and at
// most 17. An image shorter than 100 bytes holds none.
QList<Zone> Walk(const QByteArray& image, Rules rules);

// Whether the image holds the whole multi its own fields lay out: the fixed
// sections of its layout, a zone count of at most MaxZones and every zone it
// counts, each as long as its blocks make it (the stored multi's walk). An
// image cut short anywhere in that, or whose counts or lengths are damaged,
// is not whole and must never be kept or sent; bytes after the last zone are
// not the multi's and do not count against it.
bool Whole(const QByteArray& image);

// The zone's program number: the signed 16-bit big-endian field.
int ZoneProgram(const QByteArray& image, const Zone& zone);

// The lowest MIDI channel 1 to 16 that none of channels is; 0 when all are
// taken. Values outside 1 to 16 take none.
int FreeChannel(const QList<int>& channels);

// What a zone summary shows: program high and low byte, lowest and highest
// key, MIDI channel; all 0 for a zone the image does not hold.
QList<int> SummaryValues(const QByteArray& image, int zone, Rules rules);

} // namespace MultiZones
