/*
 * Has a control fill the rows of a value list, then hands the value of a matched or picked row
 * back to it through a plain pointer, so the control must outlive its use here.
 */
#include "controls/ParameterValueLists.h"

#include "controls/QvSVirPRGCont.h"

#include <algorithm>

bool ParameterValueLists::BuildFor(QvSVirPRGCont& control, int channel, int layer)
{
    BlockMe = true;
    QVSC = &control;
    xChan = channel;
    xLay = layer;
    MinX = control.Min;
    MaxX = control.Max;
    xIndex = control.xIndex;
    ClearRows();
    bool built = false;
    try {
        built = control.BuildValueList(*this, channel, layer);
    } catch (...) {
        // Left set, the flag would make ChangeValue refuse every later text.
        BlockMe = false;
        throw;
    }
    BlockMe = false;
    return built;
}

bool ParameterValueLists::ChangeValue(const QString& text)
{
    if (BlockMe)
        return false;
    return ApplyRow(MatchRow(text));
}

bool ParameterValueLists::ApplyRow(int row)
{
    if (!QVSC || row < 0 || row > std::min(Count, Rows() - 1))
        return false;
    QVSC->PutValue(xChan, xLay, ValInx[std::size_t(row)]);
    return true;
}
