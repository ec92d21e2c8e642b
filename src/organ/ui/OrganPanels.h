#pragma once

#include "organ/ui/OrganPanel.h"

// The drawn panels of the organ editor window built on OrganPanel. The
// window creates each one, places it in its page column (only the top
// changes with the page) and runs Event_Open once.

// "TONE WHEEL": the upper key map and transposition (layer), the lower
// transposition, organ map, wheel volume map and upper volume (organ), the
// bend ranges and "Globals" (program common). Organ 3 is in its organ list
// but parked far left of every panel, so it is never seen.
class KBC_ToneWhCon : public OrganPanel {
    Q_OBJECT
public:
    explicit KBC_ToneWhCon(QWidget* parent = nullptr);

    void Event_Open() override;
    // A background 30 pixels wider than the panel; the strip beyond its right
    // edge is never shown. The flag has no effect.
    void Punch(int width, int height, bool flag);
};

// The organ EQ: four bands of gain, frequency and width knobs with band
// captions and separator lines. Its picture is drawn 2 pixels left, so its
// first two columns are not shown; it redraws an organ control whether or
// not it is shown.
class KBC_EQCon : public OrganPanel {
    Q_OBJECT
public:
    explicit KBC_EQCon(QWidget* parent = nullptr);

    void Event_Open() override;
    // The knobs take their backdrops from the bare skin, before the captions
    // and lines.
    void Punch();
    void Par_SetValueK(int id) override;
};

// Percussion (left) and key click (right, from x 620), with the grid of
// level, decay time and organ level for loud or soft and fast or slow
// percussion. It sizes itself from the organ page's rectangle 10 and redraws
// only controls of its own group.
class KBC_PercCon : public OrganPanel {
    Q_OBJECT
public:
    static constexpr int Group = 253;

    explicit KBC_PercCon(QWidget* parent = nullptr);

    void Event_Open() override;
    void Punch();
    // Redraws a shown organ control at once.
    void Par_SetValue(int id) override;
    // Par_SetValue for an organ control of the panel's group; others nothing.
    void Par_SetValueK(int id) override;
    // Every hosted control redrawn, the grid first.
    void DisplayMe();
};
