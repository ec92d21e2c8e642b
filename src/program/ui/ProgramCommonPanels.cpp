#include "program/ui/ProgramCommonPanels.h"

#include "controls/QvSVirPRGCont.h"
#include "program/ui/CommonPanels.h"

namespace ProgramCommonPanels {

QWidget* makeCommon(QWidget* parent)
{
    auto* panel = new CMN_ComCon(parent);
    panel->setObjectName(QStringLiteral("CMN_Com"));
    return panel;
}

QWidget* makeProgramFX(QWidget* parent, bool glass)
{
    auto* panel = new CMN_FXCon(glass ? 1 : 0, parent);
    panel->setObjectName(QStringLiteral("CMN_FX"));
    // The organ page's panel is made at its size, so its picture is built at
    // that size; the program common page's is placed when shown.
    if (glass)
        panel->setGeometry(4, 276, 1004, 107);
    panel->Initialize();
    return panel;
}

void setValue(QWidget* panel, int id)
{
    auto* drawn = qobject_cast<ParameterPanel*>(panel);
    if (!drawn)
        return;
    drawn->Par_SetValue(id);
    if (const QvSVirPRGCont* control = drawn->Control(id); control && !control->Visible)
        drawn->Par_SetVisible(id, false);
}

void setVisible(QWidget* panel, int id, bool visible)
{
    if (auto* drawn = qobject_cast<ParameterPanel*>(panel))
        drawn->Par_SetVisible(id, visible);
}

} // namespace ProgramCommonPanels
