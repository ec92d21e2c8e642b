#pragma once

#include "controls/ui/ParameterPanel.h"

#include <array>

class ButtonComClass;
class CMN_STPfxallocCon;
class ParControlRow;
class QLabel;

// The multi effects page: for every zone of the edited multi its sends to
// the two aux effects (two rows of knobs) and their routing (two rows of
// buttons stepping "Program", "Post", "Pre"), the per-channel allocation
// strip at the top, and drawn on the page itself the two aux override blocks
// (Override, Chain, Output, Mod Override) and the aux FX channel. The page
// keeps no values: every control shows what the edited multi holds, and an
// edit goes into the multi effects table's entry, whose change handler
// stores it, sends it and has the page redraw it.
//
// Column i of each row and button set belongs to zone i + 1. The layout is
// the one for 16 zones; opening trims it to the multi's zone count.
class Multi_FXCon : public ParameterPanel {
    Q_OBJECT
public:
    explicit Multi_FXCon(QWidget* parent = nullptr);
    ~Multi_FXCon() override;

    static constexpr int Columns = 16;

    ParControlRow* ParAux1 = nullptr;
    ParControlRow* ParAux2 = nullptr;
    std::array<ButtonComClass*, Columns> ParPA1{};
    std::array<ButtonComClass*, Columns> ParPA2{};
    CMN_STPfxallocCon* CMN_STPfxalloc = nullptr;
    QLabel* ST1 = nullptr;
    QLabel* ST2 = nullptr;
    QLabel* ST3 = nullptr;

    // The zone count of the edited multi, taken from the multi editor when
    // the page opens.
    int NumberOfZones = 0;
    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }

    // Takes the zone count, trims the rows, buttons and strip to it and
    // lists the drawn entries.
    void Open_RT9();
    void Initilize();

    // Everything the page shows, redrawn from the edited multi; an override
    // switched off takes its chain, output and modulation boxes off the page.
    void UpdateAFX();
    // One entry redrawn by its group: a routing button, a send knob or a
    // drawn box of the page. Any other id changes nothing.
    void Par_SetValueS(int id);
    // Shows a drawn entry at once, or takes it off the page.
    void Par_SetVisibleS(int id, bool visible);

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }
    void paintBackground(QPainter& p) override;
    // A move over one of the page's own controls is that control's.
    void canvasHover(int x, int y) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ParControlRow* makeRow(int top, int auxNo);
    void makeButtons(std::array<ButtonComClass*, Columns>& set, int top, int base);

    void rowOpen(ParControlRow& row);
    // What the rows and buttons hand on to the entry of id: a value, or the
    // pointer over it.
    void putValue(int id, int value);
    void arm(int id);
};
