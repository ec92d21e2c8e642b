#include "model/NQ4Class.h"

// A stored effects chain's reading of its own image.

namespace {

constexpr int NameLength = 20;
constexpr int BaseMarker = 20;
constexpr int BoxCountBehindBase = 349;

} // namespace

int ObjFXChainClass::OFS_BASE() const
{
    for (qsizetype i = NameLength; i < DATA.size(); ++i) {
        if (DATA[i] == char(BaseMarker) && DATA[i - 1] == '\0' && DATA[i - 2] == '\0')
            return int(i);
    }
    return 0;
}

int ObjFXChainClass::FUN_Box_Count()
{
    // An image without a chain block has no boxes to count.
    const int base = OFS_BASE();
    const qsizetype at = qsizetype(base) + BoxCountBehindBase;
    Box_Count = base > 0 && at < DATA.size() ? static_cast<unsigned char>(DATA[at]) : 0;
    return Box_Count;
}
