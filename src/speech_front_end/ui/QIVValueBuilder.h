#pragma once

#include <QStringList>

#include <memory>

class Cnt_Combo;

// The value builder each value chooser of the front end keeps: a value
// pop-up's combo box that is never shown (stand-alone), used only for the
// value texts and raw values of one parameter control.
namespace QIVValueBuilder {

std::unique_ptr<Cnt_Combo> Make();
// The value texts the builder last built, row 0 first.
QStringList Rows(const Cnt_Combo& builder);
// A chosen row: it becomes the builder's selected row and its own raw value
// goes to the control the builder was last set up for, with the channel and
// layer given then. Nothing (false) for a row the builder does not hold. The
// row's value is taken as it stands, never found again by its text.
bool Apply(Cnt_Combo& builder, int row);

} // namespace QIVValueBuilder
