#pragma once

#include "controls/ui/ParameterPanel.h"
#include "multi/SetupView.h"
#include "multi/ui/SetupPage.h"

#include <array>
#include <vector>

class ParameterSTP;
class QLabel;
class ZoneKeyClass;

// The riff page's drawn entries of the riff table, always showing zone
// CUR_Zone on channel 0, over the page's fill, the frame round the play
// settings while the riff is active, and the title.
class RiffFrame : public ParameterPanel {
    Q_OBJECT
public:
    explicit RiffFrame(QWidget* parent = nullptr);

    // Hit, paint and update order.
    static const std::vector<int>& RiffIds();
    // The frame round the play settings, and the area repainted with it.
    static constexpr QRect PlayFrame{30, 170, 740, 150};
    static constexpr QRect PlayArea{28, 166, 744, 154};

    // Places the entries, then lists them.
    void Event_Open();
    void Initilize();
    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }
    // Whether the "Active" entry shows the riff on.
    bool RiffActive() const;
    void Event_MouseUp(int x, int y);

protected:
    int shownLayer() const override;
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return shownLayer(); }
    void paintBackground(QPainter& p) override;
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
};

// The riff page of the multi editor: the drawn riff entries of the zone it
// shows, its trigger and release ranges and root note (a click between a
// range's handles captures it from played notes), the fixed tempo in whole
// beats and hundredths, and the start and stop as bar, beat and tick.
class SetupRiffCon : public SetupPage {
    Q_OBJECT
public:
    explicit SetupRiffCon(QWidget* parent = nullptr);
    ~SetupRiffCon() override;

    RiffFrame* Frame = nullptr;
    ZoneKeyClass* ParZT = nullptr; // trigger range
    ZoneKeyClass* ParZR = nullptr; // release range
    ZoneKeyClass* ParRN = nullptr; // root note
    std::array<QLabel*, 3> STT{};
    // Member 1 the tempo slider, member 2 its hundredths; there is no member 0.
    std::array<ParameterSTP*, 3> ParW{};
    // Bar, beat and tick.
    std::array<ParameterSTP*, 3> ParSTART{};
    std::array<ParameterSTP*, 3> ParSTOP{};

    // Refreshes the page for the current zone.
    void Update() override;
    // Refreshes the whole page from the edited multi: the child controls with
    // zone `zone`, the drawn entries with CUR_Zone.
    void UpdateRF(int zone);
    // Shows or hides everything that belongs to an active riff.
    void HideCnt(bool show);
    void Par_SetValueS(int id);
    void Par_SetVisible_S(int id, bool show);

    void ParW_ValueChanged(int index, int value);
    void ParSTART_ValueChanged(int index, int value);
    void ParSTOP_ValueChanged(int index, int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ZoneKeyClass* makeRange(const char* name, int left, int top, int lowId, int highId, const char* kind);
    QLabel* makeLabel(int index, int top, const QString& text);
    ParameterSTP* makeField(const char* name, int index, QRect place, int cntType, int min, int max, int param,
                            int sliderSize, int valueLabWidth);
    ParameterSTP* field(SetupView::RiffField which) const;
    ZoneKeyClass* range(SetupView::RiffKeys which) const;
};
