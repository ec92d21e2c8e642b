// What a stored program refers to by number: the FX chains of the program
// and of its layers and the algorithms of its layers, listed and renumbered;
// single values of a layer's algorithm blocks; and the load of the stored
// program into a channel's edited program.
#include "model/ObjProgramClass.h"

#include "algorithm/Alg_Fun_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/BlockBytes.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredProgramImage.h"

#include <algorithm>

namespace {

using namespace ProgramImage;
using BlockBytes::byteAt;
using BlockBytes::fits;
using BlockBytes::putByte;
using BlockBytes::putPair;

// Image positions of the program-level chains (high byte; the low byte follows).
constexpr int InsertChainAt = 109;
constexpr int Aux1ChainAt = 121;
constexpr int Aux2ChainAt = 133;

// The last FX chain number of the keyboard's chain bank; the algorithms the
// editor sends along are the user algorithms above the factory ones.
constexpr int LastChainNumber = 8100;
constexpr int LastFactoryAlgorithm = 1024;

// An algorithm block of a layer: its function byte, slots 0 to 10 from
// slot0 on, slot 13 on its own (11 and 12 have no byte).
struct AlgBlock {
    int function;
    int slot0;
    int slot13;
};
constexpr AlgBlock BlockA{163, 164, 177};
constexpr AlgBlock BlockB{185, 186, 199};
constexpr AlgBlock BlockC{229, 230, 243};
constexpr AlgBlock BlockD{251, 252, 265};
constexpr int LastPlainSlot = 10;
constexpr int SignSlot = 13;
constexpr int FunctionSlot = 14;

int blockValue(const QByteArray& image, int layer, const AlgBlock& block, int slot)
{
    if (layer < 0)
        return 0;
    const qsizetype at = LayerAt(layer);
    if (slot >= 0 && slot <= LastPlainSlot)
        return BlockBytes::signedByte(byteAt(image, at + block.slot0 + slot));
    if (slot == SignSlot)
        return BlockBytes::signedByte(byteAt(image, at + block.slot13));
    if (slot == FunctionSlot)
        return Alg_Fun_Module::AlgFU(byteAt(image, at + block.function));
    return 0;
}

// A two-byte reference written whole or not at all: high byte = number div
// 256, low byte = what the stored high byte leaves of the number.
void putNumber(QByteArray& image, qsizetype at, int number)
{
    const int high = (number / 256) & 0xFF;
    putPair(image, int(at), high, number - 256 * high);
}

// The layers a walk over a program visits: the count its image names, never
// more than a program can hold.
int walkedLayers(const ObjProgramClass& program) { return std::clamp(program.FUN_Layer_Count(), 0, MaxLayers); }

} // namespace

QList<int> ObjProgramClass::Get_ObjDep_PrgFX() const
{
    QList<int> chains;
    const auto add = [&chains](int number) {
        if (number >= 1 && number <= LastChainNumber)
            chains.append(number);
    };
    for (const int id : {InsertChainId, Aux1ChainId, Aux2ChainId})
        add(PAR_GET_Common(id));
    // The layer's FX type is not consulted: a chain kept in the field of a
    // layer that plays through other effects still goes along.
    const int layers = walkedLayers(*this);
    for (int layer = 0; layer < layers; ++layer)
        add(FUN_FX_Layer_ID(layer));
    return chains;
}

QList<int> ObjProgramClass::Get_ObjDep_PrgAlg() const
{
    QList<int> algorithms;
    const int layers = walkedLayers(*this);
    for (int layer = 0; layer < layers; ++layer) {
        const int number = FUN_Alg_Layer_ID(layer);
        if (number > LastFactoryAlgorithm)
            algorithms.append(number);
    }
    return algorithms;
}

void ObjProgramClass::Change_AUX1(int number)
{
    if (OK())
        putNumber(DATA, Aux1ChainAt, number);
}

void ObjProgramClass::Change_AUX2(int number)
{
    if (OK())
        putNumber(DATA, Aux2ChainAt, number);
}

void ObjProgramClass::Change_Insert(int number)
{
    if (OK())
        putNumber(DATA, InsertChainAt, number);
}

void ObjProgramClass::Change_LayAlg(int layer, int number)
{
    if (!OK() || layer < 0)
        return;
    // The two halves stand apart; the byte between them is another setting.
    const qsizetype high = LayerAt(layer) + Layer::AlgHigh;
    const qsizetype low = LayerAt(layer) + Layer::AlgLow;
    if (!fits(DATA, high, 1) || !fits(DATA, low, 1))
        return;
    const int highByte = (number / 256) & 0xFF;
    putByte(DATA, int(high), highByte);
    putByte(DATA, int(low), number - 256 * highByte);
}

void ObjProgramClass::Change_LayInsert(int layer, int number)
{
    if (OK() && layer >= 0)
        putNumber(DATA, LayerAt(layer) + Layer::FXChain, number);
}

int ObjProgramClass::get_Mod_A_Box(int layer, int slot) const { return blockValue(DATA, layer, BlockA, slot); }
int ObjProgramClass::get_Mod_B_Box(int layer, int slot) const { return blockValue(DATA, layer, BlockB, slot); }
int ObjProgramClass::get_Mod_C_Box(int layer, int slot) const { return blockValue(DATA, layer, BlockC, slot); }
int ObjProgramClass::get_Mod_D_Box(int layer, int slot) const { return blockValue(DATA, layer, BlockD, slot); }

bool ObjProgramClass::Mod_Program_Obj(int channel, int /*unused*/) const
{
    NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
    // An image without a whole common block gives no program: loading it
    // would leave the channel with no name and no layer count.
    if (!OK() || !edited || GET_Common().size() < CommonLength)
        return false;
    edited->CopyFrom_Common(Name(), GET_Common());
    edited->Display_Common(channel);
    // Every program image holds an organ block; a non-organ program's is
    // taken too, so that the edited program never keeps another's.
    edited->DAT_K = GET_DW6();
    if (DW6on()) {
        // An organ program plays layer 0 alone, whatever the count says.
        edited->Display_DW6(channel);
        edited->Set_Layer(0, GET_Layer(0));
        edited->Display_Layer(channel, 0);
    } else {
        const int layers = walkedLayers(*this);
        for (int layer = 0; layer < layers; ++layer) {
            edited->Set_Layer(layer, GET_Layer(layer));
            edited->Display_Layer(channel, layer);
        }
    }
    // The blocks behind the layers belong to this program too: kept from
    // the program shown before, they would go with this one's name into the
    // next write of the edited program.
    edited->CopyFrom_Info(GET_Info());
    edited->CopyFrom_VPS(GET_VPS());
    edited->CopyFrom_ARP(GET_ARP());
    edited->CopyFrom_PAD(GET_PAD());
    return true;
}
