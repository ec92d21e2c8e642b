// The keyboard's chain edit buffer as a send names it: object number 0 is an
// edit buffer whatever the source byte says. The chain editor's own block
// sends carry source 0 and the slot as their index; a chain sent whole (a
// chain pasted in the chain editor, or loaded from a chain file) carries the
// stored source and index 0 under number 0, and goes into the slot whose box
// editing is on, never into a stored chain.
#include "emulator/KeyboardState.h"

namespace rt9emu {

std::optional<wire::Address> KeyboardState::sendTarget(const wire::Address& address) const
{
    constexpr int ChainType = 13;
    if (address.type != ChainType || address.number != 0 || !address.stored())
        return address;
    if (chainEditSlot == NoChain)
        return std::nullopt;
    return wire::Address{ChainType, 0, 0, address.part, chainEditSlot};
}

} // namespace rt9emu
