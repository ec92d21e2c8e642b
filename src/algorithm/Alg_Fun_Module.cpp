#include "algorithm/Alg_Fun_Module.h"

#include "algorithm/ALg_DSPModule.h"
#include "controls/QvSVirPRGCont.h"
#include "program/New_ProgramModule.h"

namespace Alg_Fun_Module {

int AlgFU(int functionCode)
{
    switch (functionCode) {
    case 0: case 1: case 6: case 8: case 10: case 12: case 13: case 14: case 17: case 18: case 21: case 24:
    case 25: case 26: case 28: case 29: case 30: case 31: case 32: case 33: case 35: case 44: case 46:
    case 47: case 48: case 49: case 50: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
    case 59: case 60: case 68: case 71: case 91: case 102: case 103: case 108:
        return 60;
    case 5: return 2;
    case 7: return 3;
    case 9: return 4;
    case 11: return 51;
    case 22: return 15;
    case 23: return 16;
    case 34: return 45;
    default: return functionCode;
    }
}

namespace {

// Empties the rows of positions box to box + width - 1 that a lookup fills.
void emptyRows(int box, int width)
{
    for (int p = box; p < box + width && p <= 3; ++p) {
        const auto at = std::size_t(p);
        DSPType[at][0].clear();
        DSPType[at][1].clear();
        DSPCnt[at][0].clear();
        DSPCnt[at][1].clear();
        DSPCnt[at][2].clear();
        DSPMod[at][0].clear();
    }
}

using List = QString (*)(int box, int fun);

// The list for each (NoIns, NoOuts) pair, in the order (0, 0), (0, 1),
// (1, 0), (1, 1); nullptr where no function of that width fits the block.
QString selectFor(int width, const std::array<List, 4>& lists, int box, int fun)
{
    if (box < 0 || box > 3)
        return {};
    emptyRows(box, width);
    const int ins = AlgCnt ? AlgCnt->NoIns[std::size_t(box)] : 0;
    const int outs = AlgCnt ? AlgCnt->NoOuts[std::size_t(box)] : 0;
    if (ins < 0 || ins > 1 || outs < 0 || outs > 1)
        return {};
    if (const List list = lists[std::size_t(2 * ins + outs)])
        return list(box, fun);
    DSPCnt[std::size_t(box)][2] = QStringLiteral("18");
    return QStringLiteral("NONE");
}

// Without a diagram every position is a block of its own, as in pattern 0.
int blockWidth(int position) { return AlgCnt ? AlgCnt->BlockWidth(position) : int(position >= 0 && position <= 3); }

// Sets the flag of (position, slot) from the position's cells and, for a slot
// in use, the range of the slot's entry in the layer table.
void setSlotUse(int position, int slot)
{
    if (position < 0 || position > 3 || slot < 0 || slot >= int(DSPCntOn[0].size()))
        return;
    bool& used = DSPCntOn[std::size_t(position)][std::size_t(slot)];
    used = ALg_DSPModule::isSourceSlot(slot);
    const std::optional<SlotRange> range = SlotRangeOf(position, slot);
    if (!range)
        return;
    used = true;
    const auto id = std::size_t(400 + 100 * position + slot);
    if (id < New_ProgramModule::QVSLAY.size())
        New_ProgramModule::QVSLAY[id].SetMinMax(range->min, range->max);
}

} // namespace

QString ALGFUN0_1(int box, int fun) { return selectFor(1, {ALGFUN0_100, nullptr, ALGFUN0_110, nullptr}, box, fun); }
QString ALGFUN0_2(int box, int fun) { return selectFor(2, {ALGFUN0_200, ALGFUN0_201, nullptr, ALGFUN0_211}, box, fun); }
QString ALGFUN0_3(int box, int fun) { return selectFor(3, {ALGFUN0_300, nullptr, nullptr, nullptr}, box, fun); }
QString ALGFUN0_4(int box, int fun) { return selectFor(4, {ALGFUN0_400, nullptr, nullptr, nullptr}, box, fun); }

QString WidthSelection(int width, int box, int fun)
{
    switch (width) {
    case 1: return ALGFUN0_1(box, fun);
    case 2: return ALGFUN0_2(box, fun);
    case 3: return ALGFUN0_3(box, fun);
    case 4: return ALGFUN0_4(box, fun);
    default: return {};
    }
}

QString ALGTSETCAPTION(int position, int fun)
{
    const QString caption = WidthSelection(blockWidth(position), position, fun);
    if (caption == QLatin1String("NONE"))
        ALGTSETPAD(position, fun);
    return caption;
}

void ALGTSETPAD(int position, int fun)
{
    if (AlgCnt && AlgCnt->AlgTypeNo == 0) {
        if (position >= 0 && position <= 3)
            DSPCnt[std::size_t(position)][2] = QStringLiteral("18");
        return;
    }
    WidthSelection(blockWidth(position), position, fun);
}

// Each routine serves its own position; the layer page calls routine N for
// position N only.
void Let_AlgModMinMax0(int block, int slot) { setSlotUse(block, slot); }
void Let_AlgModMinMax1(int block, int slot) { setSlotUse(block, slot); }
void Let_AlgModMinMax2(int block, int slot) { setSlotUse(block, slot); }
void Let_AlgModMinMax3(int block, int slot) { setSlotUse(block, slot); }

} // namespace Alg_Fun_Module
