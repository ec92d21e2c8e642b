#pragma once

#include "speech_front_end/QIVSView.h"

#include <QPointer>

#include <array>

class QIVSListClass;
class QIVValueCombo;
class QIVValueList;
class QLabel;
class QWidget;

// The controls of the front end's window that the navigation tree reaches:
// what the window hands over when it opens.
struct QIVSControls {
    std::array<QPointer<QIVSListClass>, QIVSView::ColumnCount> columns; // LBOX 0 to 12
    QPointer<QIVSListClass> parameters;                                   // PARBOX
    QPointer<QIVValueList> valueList;                                     // ValueBoxL
    QPointer<QIVValueCombo> valueCombo;                                   // ValueBoxC
    QPointer<QLabel> parameterStatus;                                     // StatL
    QPointer<QLabel> pathLine;                                            // StatV
    QPointer<QWidget> display;                                            // DispPar
};

// The hooks of the first block of QIVSView::Hooks acting on these controls,
// all but DrawParameter, which the window fills with its own drawing of the
// display. A control that is gone, or a list number outside the window's,
// is left alone (and read as empty).
QIVSView::Hooks QIVSControlHooks(const QIVSControls& controls);

// Hides a control of the window. When the focus is in it, the focus is let go
// first: left to itself it would move to the next list in the Tab order that
// is still shown, and a list that gets the focus chooses its first row, so
// hiding a branch would choose rows in it on the way out.
void QIVSHide(QWidget& control);
