#pragma once

class QWidget;

// The drawn panels of the program common page, as the windows that host
// them see them: each is made under its name and refreshed one entry at a
// time.
namespace ProgramCommonPanels {

// The Common panel ("CMN_Com").
QWidget* makeCommon(QWidget* parent);
// The Program FX panel ("CMN_FX"): flat on the program common page, on the
// glass picture on the organ-mode page.
QWidget* makeProgramFX(QWidget* parent, bool glass);
// The Controls panel ("CMN_Sliders") of the sliders window.
QWidget* makeControls(QWidget* parent);
// Refreshes the entry of a program-common id on a panel made above from the
// current channel's value store; nothing for another widget or an id the
// panel does not show.
void setValue(QWidget* panel, int id);

} // namespace ProgramCommonPanels
