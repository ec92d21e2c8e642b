#pragma once

// The stored object kinds without a layout of their own to read: songs, key
// maps, sample settings, the three pattern kinds, arpeggiator presets and
// FX presets.

#include "model/StoredObject.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class ObjSongClass : public StoredObject {
public:
    // Sends the song to the keyboard as stored song number (object type 112)
    // through a new send queue. An image shorter than 101 bytes holds no song
    // data and is not sent.
    void SendMe(int number) const;

    // Where SendMe hands a song to go out: the send queue installs itself here.
    // While none is installed nothing is sent.
    using Sender = std::function<void(const ObjSongClass& song, int number)>;
    static inline Sender QueueForSending;

    // "Bad" when the image is too short to hold a song, else empty.
    QString OKD() const;
    // Queueing into Write_Module::SendSpool: see StoredObjectSpool.cpp.
    void Spool_Object(int number, bool skipEqual) const;
};
class ObjKeyMapClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
    // The image becomes a copy of block.
    void CopyFrom(const QByteArray& block) { DATA = block; }
};
class ObjSampleClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
};
class ObjPatShiftClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
};
class ObjPatVelClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
};
class ObjPatIntClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
};
class ObjArpClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
};
// An effect preset (object type 151), received from the keyboard and kept in
// its own data file.
class ObjFXPresetClass : public StoredObject {};
