/*
 * Sets up a combo box whose text can be typed.
 */
#include "speech_front_end/ui/QIVSearchCombo.h"

QIVSearchCombo::QIVSearchCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
}

QIVSearchCombo::~QIVSearchCombo() = default;
