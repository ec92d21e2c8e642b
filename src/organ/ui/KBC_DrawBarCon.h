#pragma once

#include "organ/ui/OrganPanel.h"

// The drawbar panel of the organ window, as little of it as the window
// needs: the nine drawbars (organ 72 to 80) with the knobs under them (14 to
// 22), "Mode" (7, out of sight) and "Steps" (8) over the group skin. It takes
// its place on the organ page when it opens, redraws one control at once,
// shows or hides a drawbar, and hands its held-back edits to the timed send
// like every organ panel.
class KBC_DrawBarCon : public OrganPanel {
    Q_OBJECT
public:
    explicit KBC_DrawBarCon(QWidget* parent = nullptr);

    void Event_Open() override;
    // Shows (and draws) or hides (and erases) a control.
    void Par_SetVisibleK(int id, bool show);
};
