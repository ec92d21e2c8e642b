#pragma once

// The stored object kinds without a layout of their own to read: songs, key
// maps, sample settings, the three pattern kinds, arpeggiator presets and
// FX presets. They share one shape (name, rename, copy, tagged record,
// transfer as a stored object) and differ in the constants below; the song,
// the arpeggiator preset and the FX preset add a few members of their own.

#include "device/ProtocolNumbers.h"
#include "model/StoredObject.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// What tells one simple kind from another.
struct StoredKind {
    int type;           // object-transfer type code
    const char* open;   // record tags, 10 characters each
    const char* close;
    const char* label;  // send descriptions begin with it
    int minimumRecord;  // a shorter block is never read as a record
};

// The shared shape. Self names the kind and carries its constants as Kind.
template <class Self>
class StoredKindObject : public StoredObject {
public:
    // Opening tag, number in four digits, the image (name included), closing
    // tag, the four digits again. An empty object gives the tags and numbers
    // alone.
    QByteArray Format_ME(int number) const { return TaggedRecord(Self::Kind.open, Self::Kind.close, number); }
    // Reads the image back from such a record. A block below the kind's
    // minimum size, or one whose record cannot be read, changes nothing.
    void U_Format_ME(const QByteArray& block)
    {
        ReadTaggedRecord(Self::Kind.open, Self::Kind.close, block, Self::Kind.minimumRecord);
    }
    // Appends the object's transfer messages to Write_Module::SendSpool under
    // number and then gives the whole-keyboard store's object at that number
    // a copy of the image. Nothing for an empty object; with compare set,
    // nothing when the store's object already holds the same bytes.
    void Spool_Object(int number, bool compare) const;
    // Sends the object at once: a new send queue in place of the current
    // one, filled by Spool_Object(number, false) and started with the small
    // progress window. Nothing for an empty object.
    void SendMe(int number) const;
    // The description each queued entry carries: label, the number in four
    // digits, one blank and the name.
    QString Description(int number) const;
};

class ObjPatShiftClass : public StoredKindObject<ObjPatShiftClass> {
public:
    static constexpr StoredKind Kind{TransferType::ShiftPattern, "PatS*Dat*>", "<PatS*Dat*", "Shift Pattern: ", 100};
    // The body behind the name (a new block) when the image holds at least
    // 23 bytes; a shorter image is given whole.
    QByteArray Get_Data() const { return BodyOrImage(); }
};

class ObjPatVelClass : public StoredKindObject<ObjPatVelClass> {
public:
    static constexpr StoredKind Kind{TransferType::VelocityPattern, "PatV*Dat*>", "<PatV*Dat*", "Velocity Pattern: ",
                                     100};
    QByteArray Get_Data() const { return BodyOrImage(); }
};

class ObjPatIntClass : public StoredKindObject<ObjPatIntClass> {
public:
    static constexpr StoredKind Kind{TransferType::IntonationTable, "IntT*Dat*>", "<IntT*Dat*", "Intonation Table: ",
                                     100};
};

class ObjSampleClass : public StoredKindObject<ObjSampleClass> {
public:
    static constexpr StoredKind Kind{TransferType::SampleSetting, "Samp*Dat*>", "<Samp*Dat*", "Sample Setting: ", 100};
};

class ObjKeyMapClass : public StoredKindObject<ObjKeyMapClass> {
public:
    static constexpr StoredKind Kind{TransferType::KeyMap, "KeyM*Dat*>", "<KeyM*Dat*", "Keymap: ", 100};
};

// A song. The keyboard's name scan makes songs known by name alone (an image
// of at most 100 bytes); only a song that holds data (more than 100 bytes) is
// sent.
class ObjSongClass : public StoredKindObject<ObjSongClass> {
public:
    static constexpr StoredKind Kind{TransferType::Song, "Song*Dat*>", "<Song*Dat*", "Song: ", 100};
    static constexpr int NameOnlyLimit = 100;

    // "Bad" for an empty image, else empty.
    QString OKN() const { return DATA.isEmpty() ? QStringLiteral("Bad") : QString(); }
    // "Bad" for an image without song data (100 bytes or fewer), else empty.
    QString OKD() const { return DATA.size() <= NameOnlyLimit ? QStringLiteral("Bad") : QString(); }
    // An empty song first becomes 20 zero bytes, so a name from the
    // keyboard's name scan makes the song known.
    void ReName(const QByteArray& block);
    // As for every kind, but only for a song that holds data.
    void Spool_Object(int number, bool compare) const;
    void SendMe(int number) const;

    // A stand-in for the send queue: while installed, SendMe hands the song
    // to it instead of queueing and starting the transfer itself.
    using Sender = std::function<void(const ObjSongClass& song, int number)>;
    static inline Sender QueueForSending;
};

// An arpeggiator preset: the name, then an arpeggiator block laid out as a
// program's (mode at block byte 41, number of steps at block byte 51).
class ObjArpClass : public StoredKindObject<ObjArpClass> {
public:
    static constexpr StoredKind Kind{TransferType::ArpPreset, "Arp *Dat*>", "<Arp *Dat*", "Arp Preset: ", 100};
    static constexpr int ModeAt = 61;
    static constexpr int StepsAt = 71;

    QByteArray Get_Data() const { return BodyOrImage(); }

    // What the arpeggiator editor shows of the preset: the name without
    // blanks at either end on its display's caption line 0, and the body as
    // its arpeggiator values and step grid. Only a complete arpeggiator block
    // is shown (empty otherwise): the editor reads a whole block, and a
    // shorter body would leave it reading past the end.
    QString PresetCaption() const;
    QByteArray CompleteArpBlock() const;
    // The open arpeggiator editor shows the preset's caption on its preset
    // display and, when the body is a complete block, its values and steps;
    // a closed editor shows nothing.
    void DisplayPreset() const;
    // The chooser's mode column: "'" for an empty preset, "CLASSIC", "STEP.
    // SEQ: " and the stored number of steps, or empty for any other mode (and
    // for an image too short to hold the mode).
    QString getMode() const;

    // A complete arpeggiator block is 74 bytes, with 4 bytes per step behind
    // them in step sequencer mode; 0 when the block is too short to tell.
    static int ArpBlockLength(const QByteArray& block);
};

// An effect preset: bytes 22 and 23 hold the number of its effect algorithm
// (high byte first). Presets are always sent, never compared first.
class ObjFXPresetClass : public StoredKindObject<ObjFXPresetClass> {
public:
    static constexpr StoredKind Kind{TransferType::FXPreset, "FXps*Dat*>", "<FXps*Dat*", "FX Preset: ", 25};
    static constexpr int AlgorithmAt = 22;

    // The number of the preset's algorithm; -1 for an image that does not
    // hold it.
    int AlgNumber() const;
    // The algorithm's category code from the effect algorithm catalogue;
    // empty for an empty preset.
    QString AlgType() const;
    // The algorithm number in four digits, one blank and the algorithm's
    // name; empty for an empty preset.
    QString AlgName() const;

    void Spool_Object(int number) const;
    void SendMe(int number) const;
};
