#pragma once

#include "organ/ui/OrganPanel.h"

// Two panels of the organ editor window that size themselves from the organ
// page's rectangles when they open and draw their picture 2 pixels left of
// their origin. Each draws every hosted control, shown or not; only the
// shown ones take a backdrop. The window creates each one, places it in its
// page column (only the top changes with the page) and runs Event_Open once.

// "Misc.": pre-amp response, leakage, volume adjust, speed control, vibrato
// and chorus and the Leslie pedal (organ controls of group 251). "Leak Mode"
// (67) is hosted but stands at x 1100, right of the panel: never seen, never
// hit. The layer pedals 22 and 23 share the group but are not shown here.
class KBC_MiscCon : public OrganPanel {
    Q_OBJECT
public:
    static constexpr int Group = 251;

    explicit KBC_MiscCon(QWidget* parent = nullptr);

    // Takes the page's rectangle 11, hosts its eight ids and builds the
    // background.
    void Event_Open() override;
    // Draws any organ control at once at its place, shown or not, hosted or
    // not.
    void Par_SetValueK(int id) override;
};

// "Pitch" (upper row) and "Amp" (lower row): the layer's pitch and amp
// control, layer controls 210 to 228 of group 252. Unlike the other organ
// panels, a hidden control is passed over by the hit test.
class KRC_DspCon : public OrganPanel {
    Q_OBJECT
public:
    static constexpr int Group = 252;

    explicit KRC_DspCon(QWidget* parent = nullptr);

    // Takes the page's rectangle 9, then InitializeMe.
    void Event_Open() override;
    // Draws a layer control of the current layer at once at its place, shown
    // or not, hosted or not; id 0 draws nothing.
    void Par_SetValueLL(int id);

private:
    // Hosts 210 to 228 and builds the background: skin, the groove between
    // the rows and the two captions.
    void InitializeMe();
};
