/*
 * Pops up one parameter's values from first to last, each labelled for the channel current at the
 * call.
 */
#include "organ/DW6_Module.h"

#include "app/Declaration_Module.h"
#include "program/Layer_Module_Menus.h"

namespace DW6_Module {

int PopMenuDW6Par(int format, int first, int last, int x, int y)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    return Layer_Module::PopValueList(first, last, [=](int v) { return Let_DW6_Label(channel, format, v); }, x, y);
}

} // namespace DW6_Module
