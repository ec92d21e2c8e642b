#pragma once

#include <QString>

// Value texts of effect box parameters.
namespace FX_Module {

// The display text of an effect parameter value, chosen by the parameter's
// display and unit type. A display type without texts gives the empty text,
// which keeps the value out of every value list; none has texts yet.
inline QString Let_FX_VALUELAB(int /*displayType*/, int /*unitType*/, int /*value*/)
{
    return {};
}

} // namespace FX_Module
