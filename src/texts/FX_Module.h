#pragma once

#include <QString>

// Value texts of effect box parameters.
namespace FX_Module {

// The display text of an effect parameter value, chosen by the pair of the
// parameter's display type and unit type from the catalogue (neither alone
// means anything). A pair without a rule, or a word list without a word for
// the value, gives the empty text, which keeps the value out of every value
// list. Stateless; any three numbers give a text.
QString Let_FX_VALUELAB(int displayType, int unitType, int value);

} // namespace FX_Module
