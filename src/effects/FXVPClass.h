#pragma once

#include <QByteArray>

// A chain's modulation info block as the "FX Mods" window holds it. Its
// layout is the keyboard's own and the editor does not edit it: the block is
// kept exactly as it arrived and goes back unchanged.
class FXVPClass {
public:
    // The unpacked block as received; empty before any arrived.
    QByteArray Block;

    void Load(const QByteArray& block) { Block = block; }
    // Opens the FX transfer progress window on the edited chain with the step
    // that ends in Send (the arguments are not used).
    void PrepareToSend(int, int);
    // Step 1014, then the block packed as the chain's info block (type 13,
    // part 4) with status 1. Nothing goes out while no block was received.
    void Send(int slot);
};

namespace FXMOD {
// The pane's modulation info object.
FXVPClass& INFOFX();
} // namespace FXMOD
