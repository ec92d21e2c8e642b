#pragma once

#include "model/StoredObject.h"

class ObjFXChainClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
    void Spool_Object_USER(int number) const;

    // Where the chain block's byte 2 lies in the image: the first position
    // from 20 on holding 20 behind two zero bytes; 0 when there is none.
    int OFS_BASE() const;
    // The chain's box count, 349 bytes behind the base offset (0 when the
    // image holds no chain block or does not reach it); also kept in
    // Box_Count.
    int FUN_Box_Count();
    int Box_Count = 0;
};
