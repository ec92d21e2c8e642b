#pragma once

#include "model/StoredObject.h"

#include <functional>
#include <vector>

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
};
class ObjMultiClass : public StoredObject {
public:
    // Shows this stored multi's zones in the main window's zone strip, through
    // the strip that installs itself below; nothing while none is installed.
    void SetV_SetupSum() const;
    // Brings this stored multi into the multi edit buffer; an empty one
    // leaves the edit buffer as it was.
    void Bring_Multi_Obj() const;

    using ZoneStrip = std::function<void(const ObjMultiClass& multi)>;
    static inline ZoneStrip ShowInZoneStrip;
};
class ObjProgramClass : public StoredObject {};
class ObjAlgClass : public StoredObject {};
class ObjFXChainClass : public StoredObject {};

// The whole-keyboard object store: one array per stored object kind, indexed
// by object number; every element holds an object (an empty one where the
// keyboard has none).
class NQ4Class {
public:
    NQ4Class();

    std::vector<ObjProgramClass> Program; // 0..2048
    std::vector<ObjMultiClass> Multi;     // 0..5120
    std::vector<ObjSongClass> Song;       // 0..5120
    std::vector<ObjAlgClass> Alg;         // 0..2560
    std::vector<ObjFXChainClass> FXChain; // 0..8100
};
