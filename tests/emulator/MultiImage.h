// The keyboard's multi as it keeps it: one byte image (name, version, base
// section, zone count, effects section, then the zone sections one after
// another), walked here from the keyboard's own layout tables so that a test
// can compare it byte for byte with the editor's image without borrowing the
// editor's walk or field tables.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>

namespace rt9emu {

class MultiImage {
public:
    static constexpr int NameLength = 20;
    static constexpr int BaseAt = 23;
    static constexpr int BaseLength = 27;       // both layouts: bytes 23 to 49
    static constexpr int LongBaseLength = 45;   // the new layout's, up to its zone count at 67
    static constexpr int MaxZones = 16;

    // Where the walk found a zone: its first byte and length, the zone
    // program block's first byte + 1, the arpeggiator block's first byte + 1
    // and the riff block's first byte.
    struct Zone {
        int at = 0;
        int length = 0;
        int programAt = 0;
        int arpAt = 0;
        int riffAt = 0;
        // The first controller and switch items and their counts (-1, none,
        // for a count field out of range).
        int controlsAt = 0;
        int controls = 0;
        int switchesAt = 0;
        int switches = 0;
    };

    MultiImage() = default;
    explicit MultiImage(QByteArray image) : image_(std::move(image)) {}

    // A multi of the layout named, zones of the smallest kind with two
    // entry/exit entries (so that volume and pan lie in the zone), zone z on
    // channel z + 1 playing program z + 1 over the whole keyboard.
    static MultiImage blank(bool newLayout, const QByteArray& name, int zones);
    // One such zone, 237 bytes.
    static QByteArray smallZone(int channel, int program, int lowKey = 0, int highKey = 127);
    // A small zone on channel 1 with two controller items (an empty one at
    // 43, then a full one at 46) and two switch items (a full one at 107,
    // then an empty one).
    static QByteArray itemZone(bool newLayout);

    const QByteArray& image() const { return image_; }
    // The image up to the end of its last zone: what the multi is; bytes
    // after it are not used.
    QByteArray used() const;

    // Bytes 23 and 24: 3 and above 10 is the new layout, anything else the old.
    bool newLayout() const;
    int zoneCountAt() const { return newLayout() ? 67 : 49; }
    int effectsAt() const { return newLayout() ? 68 : 50; }
    int effectsLength() const { return newLayout() ? 394 : 319; }
    int firstZoneAt() const { return newLayout() ? 462 : 369; }
    // The count byte; 0 when the image does not reach it.
    int zoneCount() const;
    void setZoneCount(int count);

    // The zones the walk places, at most the count and MaxZones; the walk
    // stops before a zone that would run past the image.
    QList<Zone> zones() const;
    // A block that walks as exactly one zone of its own length.
    bool isWholeZone(const QByteArray& block) const;

    // The sections as the keyboard sends them: the 20 name bytes, the base
    // (27 bytes, 45 in the new layout), the effects, one zone.
    QByteArray name() const;
    QByteArray base() const;
    QByteArray effects() const;
    std::optional<QByteArray> zone(int z) const;
    // Program high and low, lowest key, highest key, channel: five bytes per zone.
    QByteArray summary() const;

    // Sections sent to the keyboard. False, and nothing changed, for a base
    // of another length or one whose version names the other layout (the
    // keyboard keeps one layout), effects of another length, a zone past the
    // one after the last, or a block that is not one whole zone. A zone just
    // after the last one is appended and counted.
    bool takeBase(const QByteArray& name, const QByteArray& base);
    bool takeEffects(const QByteArray& block);
    bool takeZone(int z, const QByteArray& block);
    void setName(const QByteArray& name);

    // A parameter message of the multi pages: 4 multi-wide settings, 5 zone
    // settings (zone on controller 111: segments 0 and 1 the zone page, 2
    // the controller items and 3 the switch items by their number on
    // controller 113, 6 the riff) and the tempo, 6 effects. Settings the
    // image does not hold, zones and items it does not have, and fields an
    // empty item is too short for change nothing; so do item modes that
    // would change the item's length (a switch item goes between "MIDI CC"
    // and "Chord" in place). A riff start or stop comes as its
    // count of 8192 ticks, then the rest, which completes it.
    void applyParameter(int page, int zone, int segment, int instance, int parameter, int value);
    // The first zone's arpeggiator tempo: beats per minute x 100 + hundredths.
    std::optional<int> tempo() const;
    // A setting of the multi's EQ, compressor or their routing by its id
    // (2189 to 2284), read from the effects section of an old-layout multi,
    // which keeps them where the master effects block does: the id less
    // 2000. None for the new layout, which keeps them elsewhere, or an id
    // with no setting.
    std::optional<int> eqComp(int id) const;

private:
    bool put(qsizetype at, int width, int value);
    void applyZoneParameter(int zone, int segment, int instance, int parameter, int value);
    void applyItemParameter(const Zone& zone, int segment, int item, int parameter, int value);
    void applyEffectsParameter(int segment, int instance, int parameter, int value);
    void applyTempo(int parameter, int value);

    QByteArray image_;
    // The high half of a riff start or stop until its low half arrives, by
    // zone and whether it is the stop.
    QMap<std::pair<int, bool>, int> riffHighs_;
};

} // namespace rt9emu
