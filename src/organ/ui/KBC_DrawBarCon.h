#pragma once

#include "organ/ui/OrganPanel.h"

#include <array>

// "DRAWBARS": the nine drawbars 16' to 1' (organ 72 to 80) in their housing,
// each with its footage over it and its knob under it (14 to 22), the steps
// switch (8) and the drawbar mode (7), which lies out of sight.
//
// Unlike the other organ panels it treats hidden controls as absent: a
// hidden drawbar (the mode set to live) is neither drawn nor hit. It holds
// back only the knobs, whose layout marks them so; the drawbars and the two
// switches send as they change. A wheel step is never taken, over a control
// or not.
class KBC_DrawBarCon : public OrganPanel {
    Q_OBJECT
public:
    explicit KBC_DrawBarCon(QWidget* parent = nullptr);

    // The footage captions of drawbars 72 to 80.
    static constexpr std::array<const char*, 9> Footages{"16'",    "5 1/3'", "8'",     "4'", "2 2/3'",
                                                         "2'",     "1 3/5'", "1 1/3'", "1'"};
    // Where a caption of that width starts over a drawbar: centred over its
    // 40-pixel column, a half pixel going towards the drawbar's left edge.
    static int FootageLeft(int drawbarLeft, int captionWidth);

    void Event_Open() override;
    // The background: the skin, "DRAWBARS" over the steps switch, the
    // housing behind the drawbars and the footages; then each control takes
    // its backdrop from it.
    void Punch();
    // A drawbar is redrawn only while shown; the knobs and switches always
    // (the mode's place lies off the panel).
    void Par_SetValueK(int id) override;
    // Shows (and draws) or hides (and erases) a control.
    void Par_SetVisibleK(int id, bool show);

protected:
    // The organ values belong to the program as a whole: a press reads
    // layer 0 whatever layer is current.
    int shownLayer() const override { return 0; }
};
