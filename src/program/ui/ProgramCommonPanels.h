#pragma once

class QWidget;

// The drawn panels of the program common page, as the windows that host
// them see them: each is made under its name and refreshed one entry at a
// time.
namespace ProgramCommonPanels {

// The Common panel ("CMN_Com").
QWidget* makeCommon(QWidget* parent);
// The Program FX panel ("CMN_FX"): flat on the program common page, on the
// glass picture on the organ-mode page, where it is made at (4, 276),
// 1004 x 107. Made, it configures the shared effects entries for its layout.
QWidget* makeProgramFX(QWidget* parent, bool glass);
// Refreshes the entry of a program-common id on a panel made above from the
// current channel's value store, at once, or clears its place when the entry
// is hidden (after the window changed its visibility); nothing for another
// widget or an id the panel does not show.
void setValue(QWidget* panel, int id);
// After the window changed an entry's visibility: draws a shown entry at
// once, or has a hidden one's place painted again without it.
void setVisible(QWidget* panel, int id, bool visible);

} // namespace ProgramCommonPanels
