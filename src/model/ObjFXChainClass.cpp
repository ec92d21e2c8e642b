#include "model/ObjFXChainClass.h"

#include "device/ProtocolNumbers.h"
#include "model/BlockBytes.h"
#include "model/FX_Alg_Class.h"


// A stored effects chain's reading of its own image.

namespace {

constexpr int BaseMarker = 20;
constexpr int BoxCountBehindBase = 349;
constexpr int BoxesBehindBase = 350;
constexpr int ChainBytesFromBase = 350;
constexpr int BoxHead = 8;
constexpr int PresetNumbers = 352;
constexpr int ModRowsStart = 50;
constexpr int ModRowsLength = 300;
// Values above this stand for negative numbers (value - 65536).
constexpr int LargestPositive = 32000;

using BlockBytes::byteAt;
using BlockBytes::u16At;

bool validBox(int box) { return box >= 0 && box < ObjFXChainClass::MaxBoxes; }


} // namespace

ObjFXChainClass::ObjFXChainClass(const ObjFXChainClass& other)
    : StoredObject(other), cache(other.cache ? std::make_unique<BoxTables>(*other.cache) : nullptr)
{
}

ObjFXChainClass& ObjFXChainClass::operator=(const ObjFXChainClass& other)
{
    if (this != &other) {
        StoredObject::operator=(other);
        cache = other.cache ? std::make_unique<BoxTables>(*other.cache) : nullptr;
    }
    return *this;
}

const ObjFXChainClass::BoxTables& ObjFXChainClass::Tables() const
{
    static const BoxTables none;
    return cache ? *cache : none;
}

ObjFXChainClass::BoxTables& ObjFXChainClass::tables()
{
    if (!cache)
        cache = std::make_unique<BoxTables>();
    return *cache;
}

namespace {

// The base offset of an image (ObjFXChainClass::OFS_BASE).
qsizetype baseOf(const QByteArray& image)
{
    for (qsizetype i = NameBytes::Field; i < image.size(); ++i) {
        if (image[i] == char(BaseMarker) && image[i - 1] == '\0' && image[i - 2] == '\0')
            return i;
    }
    return 0;
}

// The info block: version, record count, then each record's 8-byte head
// with its text length at 6, and the text.
constexpr int InfoHead = 4;
constexpr int InfoRecordHead = 8;

} // namespace

int ObjFXChainClass::OFS_BASE() const { return int(baseOf(DATA)); }

bool ObjFXChainClass::Whole(const QByteArray& image)
{
    using BlockBytes::fits;
    const qsizetype base = baseOf(image);
    if (base == 0 || !fits(image, base, BoxesBehindBase))
        return false;
    const int boxes = byteAt(image, base + BoxCountBehindBase);
    if (boxes > MaxBoxes)
        return false;
    qsizetype p = base + BoxesBehindBase;
    for (int k = 0; k < boxes; ++k) {
        if (!fits(image, p, BoxHead))
            return false;
        p += BoxHead + 2 * qsizetype(u16At(image, p + 6));
        if (p > image.size())
            return false;
    }
    // The keyboard may end a chain with its last box; anything behind it is
    // the info block.
    if (p == image.size())
        return true;
    if (!fits(image, p, InfoHead))
        return false;
    const int records = u16At(image, p + 2);
    p += InfoHead;
    for (int r = 0; r < records; ++r) {
        if (!fits(image, p, InfoRecordHead))
            return false;
        p += InfoRecordHead + qsizetype(u16At(image, p + 6));
        if (p > image.size())
            return false;
    }
    return true;
}

int ObjFXChainClass::FUN_Box_Count()
{
    // An image without a chain block has no boxes to count.
    const int base = OFS_BASE();
    const int count = base > 0 ? std::min(byteAt(DATA, qsizetype(base) + BoxCountBehindBase), MaxBoxes) : 0;
    tables().Box_Count = count;
    return count;
}

void ObjFXChainClass::Set_Par_Obj()
{
    BoxTables& t = tables();
    const int base = OFS_BASE();
    if (base == 0) {
        t.Box_Count = 0;
        t.OFF_INFO = int(DATA.size());
        return;
    }
    t.Box_Count = std::min(byteAt(DATA, qsizetype(base) + BoxCountBehindBase), MaxBoxes);
    qsizetype p = qsizetype(base) + BoxesBehindBase;
    for (int k = 0; k < t.Box_Count; ++k) {
        t.Box_Offset[k] = int(p);
        t.Box_IDno[k] = u16At(DATA, p);
        t.Box_Len[k] = BoxHead + 2 * u16At(DATA, p + 6);
        p += t.Box_Len[k];
    }
    t.OFF_INFO = int(p);
}

QByteArray ObjFXChainClass::GET_BASE()
{
    Set_Par_Obj();
    const int base = OFS_BASE();
    if (base == 0)
        return QByteArray();
    QByteArray block = DATA.mid(NameBytes::Field, 2) + DATA.mid(base, ChainBytesFromBase);
    block = block.leftJustified(ChainBlockSize, '\0', true);
    // The image's chain block does not hold the boxes' preset numbers: they
    // come from the boxes themselves.
    block.replace(PresetNumbers, ChainBlockSize - PresetNumbers, QByteArray(ChainBlockSize - PresetNumbers, '\0'));
    const BoxTables& t = Tables();
    for (int k = 0; k < t.Box_Count; ++k) {
        block[PresetNumbers + 2 * k] = char(t.Box_IDno[k] / 256);
        block[PresetNumbers + 2 * k + 1] = char(t.Box_IDno[k] % 256);
    }
    return block;
}

QByteArray ObjFXChainClass::GET_MODS()
{
    const QByteArray base = GET_BASE();
    return base.isEmpty() ? QByteArray() : base.mid(ModRowsStart, ModRowsLength);
}

QByteArray ObjFXChainClass::GET_BOX(int box)
{
    Set_Par_Obj();
    const BoxTables& t = Tables();
    // Entries behind the box count are left over from another image.
    if (box < 0 || box >= t.Box_Count)
        return QByteArray();
    return DATA.mid(qsizetype(t.Box_Offset[box]) + 2, t.Box_Len[box] - 2);
}

QByteArray ObjFXChainClass::GET_INFO()
{
    Set_Par_Obj();
    return Tables().OFF_INFO < DATA.size() ? DATA.mid(Tables().OFF_INFO) : QByteArray();
}

void ObjFXChainClass::Set_Par_Box(int box)
{
    if (!validBox(box))
        return;
    const QByteArray x = GET_BOX(box);
    BoxTables& t = tables();
    const FX_Alg_Class& fx = FXALGModule::Catalogue();
    const int algorithm = u16At(x, 2);
    const int count = fx.algParCount(algorithm);
    const int offset = fx.algParOffset(algorithm);
    t.FXAlg[box] = algorithm;
    t.NoOfBoxParam[box] = count;
    t.AlgCat[box] = fx.algCategory(algorithm);
    t.ChainMap_Caption[box] = t.AlgCat[box];
    // Every parameter of the algorithm, the box's last value included, as
    // far as the box holds it.
    for (int m = 0; m < std::min(count, MaxValues); ++m) {
        const qsizetype j = 6 + 2 * (qsizetype(offset) + m);
        if (j + 1 >= x.size())
            break;
        const int v = u16At(x, j);
        t.FBX_PAR[box][m] = v <= LargestPositive ? v : v - 65536;
    }
}

void ObjFXChainClass::Set_Par_Box_src(int box)
{
    if (!validBox(box))
        return;
    const QByteArray x = GET_BOX(box);
    BoxTables& t = tables();
    t.FXAlg[box] = u16At(x, 2);
    t.AlgCat[box] = FXALGModule::Catalogue().algCategory(t.FXAlg[box]);
}
