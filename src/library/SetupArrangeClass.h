#pragma once

#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"

#include <QByteArray>

#include <array>

// One multi, or one program, together with the objects it uses, as the
// arrangement windows and the data-file loader hold it while the user chooses
// where it goes. The arrangement works on its own copies of the objects and
// never changes the store it was filled from.
//
// A write dialog opened for an arrangement stores nothing itself: its host
// clears WriteON, opens the dialog, and sends the arrangement only when the
// dialog set WriteON and left SetNo between 1 and 2048.
class SetupArrangeClass {
public:
    static constexpr int Zones = 16;

    // The multi copy.
    ObjMultiClass ObjSet;
    // Each zone's program copy; a program arrangement uses the slot mCHAN.
    std::array<ObjProgramClass, Zones> ObjPrg;

    // Where the multi or the program as a whole is to be stored.
    int SetNo = 0;
    // Set by a write dialog when the user confirmed a destination.
    bool WriteON = false;
    // The program a program arrangement was loaded from (0 or less: the edit
    // buffer of the host's channel).
    int PrgId = 0;
    // The zone slot holding a program arrangement's program.
    int mCHAN = 0;
    // The multi a multi arrangement was loaded from.
    int SetID = 0;

    // The multi copy takes the name's first 20 bytes, zero bytes after a
    // shorter one; an empty copy stays empty.
    void RenameSet(const QByteArray& name) { ObjSet.ReName(name); }
    // The same for the program copy at mCHAN; nothing when mCHAN is no slot.
    void RenamePrg(const QByteArray& name)
    {
        if (mCHAN >= 0 && mCHAN < Zones)
            ObjPrg[static_cast<std::size_t>(mCHAN)].ReName(name);
    }
};
