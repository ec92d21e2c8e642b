#include "speech_front_end/QivClass.h"

// The navigation is grown by the tree's own change; these are its least.

const QStringList QivClass::A_Start{QStringLiteral("Program Mode"),  QStringLiteral("Setup Mode"),
                                    QStringLiteral("Midi Config"),   QStringLiteral("Master Config"),
                                    QStringLiteral("Effect Config"), QStringLiteral("EQ + Compressor")};

void QivClass::ResetBoxes(int) {}
void QivClass::Z_TREE(int, const QString&) {}
void QivClass::PARAM_DISPLAY(const QString&) {}
void QivClass::CHANGE_ZONE(int) {}
void QivClass::CHANGE_LAYER(int) {}
void QivClass::CHANGE_MODE_PROGRAM() {}
void QivClass::CHANGE_MODE_SETUP() {}
void QivClass::CHANGE_MODE_MIDI() {}
void QivClass::CHANGE_MODE_MASTER() {}
void QivClass::CHANGE_MODE_EFFECTS() {}
void QivClass::CHANGE_MODE_EQCOMP() {}
