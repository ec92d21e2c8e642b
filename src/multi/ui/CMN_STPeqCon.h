#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QImage>
#include <QString>

#include <vector>

// An EQ or a compressor as a drawn panel over a table of whole-keyboard or
// whole-multi entries (the multi EQ table, the master table): a
// brushed-metal background with the panel's title and section captions baked
// in, each entry drawn over its own piece of it. Every event and picture uses
// channel 0 and zone 0. A single entry is redrawn even while hidden.
class EQCompPanel : public ParameterPanel {
    Q_OBJECT
public:
    struct Caption {
        QString text;
        int left;
    };

    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }

    // The background, built once when the panel opens: resizing the panel
    // later keeps it.
    QImage Pic;

    // Lists the entries, then builds the background at the panel's size.
    void Event_Open();
    void Initilize();
    // The skin, the entries' backdrops taken from it, then the captions:
    // the backdrops carry the skin alone.
    void Punch(int width, int height);
    void AddGlass();
    // Draws one entry at once from its stored value, listed or not, shown or
    // hidden.
    void Par_SetValueS(int id);

    // What an EQ or a compressor panel lists and captions, its first entry
    // at firstId: the multi's and the master's tables number them alike,
    // every second id.
    struct Layout {
        std::vector<int> ids;
        Caption title;
        std::vector<Caption> sections;
    };
    // "In/Out", output gain and four bands, 15 entries.
    static Layout EQLayout(int firstId);
    // Three bands with their own settings and crossovers, 25 entries.
    static Layout CompressorLayout(int firstId);

    // Captions stand on this baseline.
    static constexpr int CaptionBaseline = 20;

protected:
    // The table must outlive the panel and keep its size.
    EQCompPanel(std::vector<QvSVirPRGCont>& table, Layout layout, QWidget* parent);

    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }
    void paintBackground(QPainter& p) override;

private:
    std::vector<QvSVirPRGCont>& table_;
    Layout layout_;
};

// The EQ: "In/Out", output gain and four bands, 15 entries.
class CMN_STPeqCon : public EQCompPanel {
    Q_OBJECT
public:
    explicit CMN_STPeqCon(QWidget* parent = nullptr);
};

// The three-band compressor with its own settings and crossovers, 25
// entries.
class CMN_STPcompCon : public EQCompPanel {
    Q_OBJECT
public:
    explicit CMN_STPcompCon(QWidget* parent = nullptr);
};
