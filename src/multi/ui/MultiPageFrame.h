#pragma once

#include "controls/ui/ParameterPanel.h"
#include "multi/ControllerPages.h"
#include "multi/SetupView.h"
#include "multi/ui/SetupPage.h"

#include <QString>

#include <functional>
#include <vector>

// What one drawn multi page is made of besides its entries: the ids in hit,
// paint and update order, the rows whose "Mode" decides what they show, and
// the lines, row labels and column headings drawn under the entries.
struct MultiPageLayout {
    ControllerPages::Page page = ControllerPages::Page::Wheels;
    // Places the page's entries; run when the page opens.
    std::function<void()> place;
    // Hit, paint and update order. A row's "Mode" id comes before its fields,
    // so that a full update settles the row's visibility before the fields
    // are drawn.
    std::vector<int> ids;
    // The first id of each row.
    std::vector<int> rowBases;
    // Horizontal lines from x 2 to 840.
    std::vector<int> gridLines;
    static constexpr int LargeLabelWidth = 76;
    struct Label {
        QString text;
        int left, top;
        int width = LargeLabelWidth;
    };
    // Large labels naming the rows.
    std::vector<Label> rowLabels;
    // Smaller, dimmer names under the row labels (the knobs' own names).
    std::vector<Label> knobNames;
    struct Heading {
        QString text;
        // The field (id minus row base) the heading names; its left edge is
        // measured from that field's entry in the first row.
        int field;
        int offset;
        int width;
    };
    // A row's "Mode" heading is always drawn, the others only while the row
    // is in "MIDI CC".
    std::vector<Heading> headings;
};

// The drawn page shape of the multi editor: the entries of a multi table
// painted on one surface over drawn lines and labels, always showing zone
// CUR_Zone on channel 0. A row's "Mode" shows or hides its fields: the band
// right of "Mode" is filled with the background at once when they go and
// drawn again on the next paint when they come. A switch row in "Chord"
// trades its controller fields for its keys and velocity: the band is
// emptied at once and drawn again with the keys on the next paint.
class MultiPageFrame : public ParameterPanel {
    Q_OBJECT
public:
    MultiPageFrame(MultiPageLayout layout, QWidget* parent = nullptr);

    const MultiPageLayout& Layout() const { return layout_; }
    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }

    // Places the entries, then lists them.
    void Event_Open();
    void Initilize();
    // Every listed id redrawn from the edited multi, in list order.
    void UpdateCOC();
    // One id redrawn; a "Mode" id first lays out its row.
    void Par_SetValueS(int id);
    // Applies a row's "Mode" to its fields and shows the change.
    void Set_Mode(int base);
    // The band a row's fields and headings occupy, right of its "Mode": from
    // above the controller headings on a controller page, from just above
    // "Mode" on a switch page, whose entries carry their own captions.
    QRect Band(int base, int height) const;

    // A press that the "Mode" box does not take (its menu opened and closed,
    // or a contextual click) asks the keyboard for the zone again.
    bool Event_MouseDown(int x, int y, bool contextual = false);
    // The wheel over "Mode" is taken and changes nothing.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

    static constexpr int BandWidth = 900;
    static constexpr int ShownBandHeight = 50;
    static constexpr int HiddenBandHeight = 48;
    static constexpr int BandRise = 21;
    static constexpr int SwitchBandRise = 2;
    static constexpr int HeadingRise = 15;

protected:
    int shownLayer() const override;
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return shownLayer(); }
    void paintBackground(QPainter& p) override;
    void paintKnobNames(QPainter& p) const;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }

private:
    QvSVirPRGCont* tableEntry(int id) const;
    const QvSVirPRGCont* modeEntry(int base) const;
    int modeOf(int base) const;

    MultiPageLayout layout_;
};

// A page container of the multi editor holding one drawn page, which fills
// it. The page redraws one id when the multi change handler asks through its
// hooks.
class MultiPageCon : public SetupPage {
    Q_OBJECT
public:
    MultiPageCon(MultiPageLayout layout, ViewSlot<SetupView::PageHooks>& hooks, QWidget* parent = nullptr);
    ~MultiPageCon() override;

    MultiPageFrame* Frame = nullptr;

    void Update() override { Frame->UpdateCOC(); }
    // Lays out every row by its "Mode" first.
    void RestoreMe() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewSlot<SetupView::PageHooks>& hooks_;
};
