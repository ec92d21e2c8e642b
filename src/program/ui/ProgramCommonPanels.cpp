#include "program/ui/ProgramCommonPanels.h"

#include <QWidget>

// First bodies: empty panels under their names, until the drawn panels come.
namespace ProgramCommonPanels {

namespace {

QWidget* named(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

} // namespace

QWidget* makeCommon(QWidget* parent) { return named(parent, "CMN_Com"); }

QWidget* makeProgramFX(QWidget* parent, bool) { return named(parent, "CMN_FX"); }

QWidget* makeControls(QWidget* parent) { return named(parent, "CMN_Sliders"); }

void setValue(QWidget*, int) {}

} // namespace ProgramCommonPanels
