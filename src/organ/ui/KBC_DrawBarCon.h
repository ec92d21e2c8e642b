#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QImage>

// The drawbar panel of the organ window, as little of it as the window
// needs: the nine drawbars (organ 72 to 80) with the knobs under them (14 to
// 22), "Mode" (7, out of sight) and "Steps" (8) over the group skin. It takes
// its place on the organ page when it opens, redraws one entry at once and
// shows or hides a drawbar.
class KBC_DrawBarCon : public ParameterPanel {
    Q_OBJECT
public:
    explicit KBC_DrawBarCon(QWidget* parent);

    QImage Pic;

    void Event_Open();
    // Redraws one organ entry at once; a hidden drawbar stays undrawn.
    void Par_SetValueK(int id) { Par_SetValue(id); }
    // Shows (and draws) or hides (and erases) an entry.
    void Par_SetVisibleK(int id, bool show);

protected:
    void paintBackground(QPainter& p) override;
};
