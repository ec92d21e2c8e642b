// The master effects block by id, and the effects changes stored and sent.
#include "model/MasterClass.h"

#include "device/NRPN_Module_MultiMaster.h"
#include "master/MasterEQTimer.h"
#include "model/BlockBytes.h"
#include "model/EQCompFields.h"

using BlockBytes::byteAt;
using BlockBytes::putByte;
using BlockBytes::putPair;
using BlockBytes::u16At;

namespace {

constexpr int ChannelCount = 16;

// The per-channel families: allocation, Aux 1 and Aux 2 sends, PA1 and PA2.
constexpr int AllocationId = 3000;
constexpr int PA1Id = 3100;
constexpr int PA2Id = 3200;
constexpr int Aux1SendId = 3300;
constexpr int Aux2SendId = 3400;
constexpr int AllocationAt = 2;
constexpr int AllocationExtraAt = 18;
constexpr int Aux1SendAt = 34;
constexpr int Aux2SendAt = 66;
constexpr int PA1At = 98;
constexpr int PA2At = 130;
// The Aux chains, overrides and modulation overrides are ids 3162 to 3175
// over positions 162 to 175.
constexpr int ChainIdBase = 3000;

// The channel of a per-channel id of the family starting at base, or -1.
int channelOf(int id, int base) { return id >= base && id < base + ChannelCount ? id - base : -1; }

bool isChainId(int id) { return id == 3162 || id == 3164; }

bool isOverrideId(int id)
{
    return id == 3167 || id == 3169 || id == 3171 || id == 3173 || id == 3174 || id == 3175;
}

// The Aux sends read back as -1 or their low byte.
int auxSend(const QByteArray& block, int position)
{
    return byteAt(block, position) < 128 ? byteAt(block, position + 1) : -1;
}

// A 16-bit chain number, high byte first; worked out wide so no value can
// overflow.
void putChain(QByteArray& block, int position, int value)
{
    const qint64 high = value / 256;
    putPair(block, position, int(high & 0xFF), int((qint64(value) - 256 * (high & 0xFF)) & 0xFF));
}

// The message address (CC112, CC113, CC114) of an effects-block position
// that is sent as a single parameter; false for a position without one.
bool effectAddress(int position, int& segment, int& instance, int& parameter)
{
    struct Family {
        int first, parameter;
    };
    if (position >= AllocationAt && position < AllocationAt + ChannelCount) {
        segment = 1, instance = position - AllocationAt, parameter = 0;
        return true;
    }
    static constexpr Family pairs[] = {{Aux1SendAt, 2}, {Aux2SendAt, 3}, {PA1At, 4}, {PA2At, 5}};
    for (const Family& f : pairs) {
        const int offset = position - f.first;
        if (offset >= 0 && offset < 2 * ChannelCount && offset % 2 == 0) {
            segment = 1, instance = offset / 2, parameter = f.parameter;
            return true;
        }
    }
    static constexpr int aux[] = {162, 164, 167, 169, 171, 173, 174, 175};
    for (int i = 0; i < 8; ++i) {
        if (aux[i] == position) {
            segment = 0, instance = 0, parameter = i;
            return true;
        }
    }
    return false;
}

} // namespace

int MasterClass::r_MASTER_FX(int id) const
{
    id = EQCompPosition(id);
    if (EQCompFields::Holds(id))
        return EQCompFields::Read(DAT_F, 0, id);
    if (const int n = channelOf(id, AllocationId); n >= 0) {
        // Byte 2 + n of 0 means no allocation, whatever the second byte holds.
        const int a = byteAt(DAT_F, AllocationAt + n);
        return a > 0 ? a + byteAt(DAT_F, AllocationExtraAt + n) : 0;
    }
    if (isOverrideId(id))
        return byteAt(DAT_F, id - ChainIdBase);
    if (isChainId(id))
        return u16At(DAT_F, id - ChainIdBase);
    if (const int n = channelOf(id, PA1Id); n >= 0)
        return byteAt(DAT_F, PA1At + 2 * n + 1);
    if (const int n = channelOf(id, PA2Id); n >= 0)
        return byteAt(DAT_F, PA2At + 2 * n + 1);
    if (const int n = channelOf(id, Aux1SendId); n >= 0)
        return auxSend(DAT_F, Aux1SendAt + 2 * n);
    if (const int n = channelOf(id, Aux2SendId); n >= 0)
        return auxSend(DAT_F, Aux2SendAt + 2 * n);
    return 0;
}

void MasterClass::w_MASTER_FX(int id, int value)
{
    // The allocation (3000 to 3015) is left to UpdFX, whose change makes the
    // keyboard send the whole block again.
    id = EQCompPosition(id);
    if (EQCompFields::Holds(id))
        EQCompFields::Write(DAT_F, 0, id, value);
    else if (isOverrideId(id))
        putByte(DAT_F, id - ChainIdBase, value);
    else if (isChainId(id))
        putChain(DAT_F, id - ChainIdBase, value);
    else if (const int n = channelOf(id, PA1Id); n >= 0)
        putByte(DAT_F, PA1At + 2 * n + 1, value);
    else if (const int n = channelOf(id, PA2Id); n >= 0)
        putByte(DAT_F, PA2At + 2 * n + 1, value);
    else if (const int n = channelOf(id, Aux1SendId); n >= 0)
        set_F_Int16(Aux1SendAt + 2 * n, value);
    else if (const int n = channelOf(id, Aux2SendId); n >= 0)
        set_F_Int16(Aux2SendAt + 2 * n, value);
}

void MasterClass::UpdFX(int position, int value)
{
    // Sign byte and value byte, the sign byte 255 for a negative value.
    auto putSigned = [this](int at, int v) {
        if (v < 0)
            putPair(DAT_F, at, 255, v + 256);
        else
            putPair(DAT_F, at, 0, v);
    };
    if (position == 162 || position == 164)
        putChain(DAT_F, position, value);
    else if (position >= 34 && position <= 96)
        putPair(DAT_F, position, value < 0 ? 255 : 0, value < 0 ? 255 : value);
    else if (position >= 98 && position <= 160)
        putPair(DAT_F, position, 0, value);
    else if (position >= 189 && position <= 279)
        putSigned(position - 1, value);
    else
        putByte(DAT_F, position, value);

    if (position >= 189 && position <= 217) {
        // The master EQ goes as the whole block a moment later, so a drag
        // over an EQ control sends one block rather than one per step.
        MasterEQTimer::FireOnce();
        return;
    }
    if (position >= 218 && position <= 279) {
        NRPN_Module::Send_NRPN_MstCOMP(position, value);
        return;
    }
    if (position >= 282 && position <= 284) {
        NRPN_Module::Send_NRPN_MstCERoute(position, value);
        return;
    }
    int segment = 0, instance = 0, parameter = 0;
    if (effectAddress(position, segment, instance, parameter))
        NRPN_Module::Send_NRPN_MstFX(segment, instance, parameter, value);
}
