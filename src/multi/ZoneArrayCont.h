#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>

// One zone summary of the strip: what its view draws.
class ZoneSummaryState {
public:
    // Program high and low byte, lowest and highest key, MIDI channel (1 to
    // 16). Also takes the name and main category name of the zone's program
    // (from the object store; above the program bank the number itself and
    // no category), the channel text and the channel - 1.
    void SetZone(const QList<int>& values);
    // What the strip shows as the zone's program: the stored program's name,
    // above the program banks the number itself.
    static QString ProgramName(int program);
    // Entry i of Values, 0 where the list is shorter.
    int Value(qsizetype i) const { return i < Values.size() ? Values[i] : 0; }
    // Program number: entry 0 x 256 + entry 1.
    int Program() const { return Value(0) * 256 + Value(1); }
    QList<int> Values;
    bool Visible = false;
    QString mProgName;
    QString mCatM;
    // "Chn: " and the channel counted from 1.
    QString mChan;
    int Chan = 0;
};

// The strip of 16 zone summaries of the main window's bank browser, stacked
// on a pitch of whole rows, with a scroll bar that moves them by rows when
// they do not fit. The summaries' state and their arrangement live here so
// that they can be decided before (or without) the strip's view, which reads
// them: it redraws the summaries on Changed and moves them on Placed.
class ZoneArrayCont {
public:
    static constexpr int Summaries = 16;
    static constexpr int Pitch = 30;
    static constexpr int SummaryWidth = 700;
    static constexpr int SummaryHeight = 24;
    static constexpr int DesignWidth = 731;
    static constexpr int DesignHeight = 481;
    static constexpr int ScrollLeft = 703;
    static constexpr int ScrollWidth = 16;
    static constexpr int DesignScrollHeight = 474;
    static constexpr int ScrollMax = 8;
    static constexpr int ScrollLargeChange = 4;

    // Arranges the strip for zones 0 to n (the zone count - 1) from its top:
    // a summary is shown when its zone is one of them and its top is not
    // below the strip's height; the scroll bar goes back to its top.
    void ArrZones(int n);
    // Places the summaries at a vertical offset (0 or minus whole rows) and
    // shows the scroll bar unless the last zone's row begins above the
    // strip's height. Summaries that the offset brings up into the strip are
    // shown; those that it moves below are hidden.
    void PosZones(int offset);
    // The scroll bar moved to row value.
    void ScrollMe_Changed(int value);
    // The strip became height pixels high: the bar follows it and the same
    // zones are arranged again from the top.
    void Event_Resized(int height);
    // Shows a multi's zones (at most 16): the summaries of zones 0 to
    // zoneCount - 1 take values(zone), and the view repaints.
    void ShowZones(int zoneCount, const std::function<QList<int>(int zone)>& values);
    // The summaries of the zones that play program `number` name what the
    // store now holds under it; the others stay as they are.
    void ShowProgram(int number);

    // Where summary i stands now.
    int SummaryTop(int i) const { return Pitch * i + ZoneTop; }

    std::array<ZoneSummaryState, Summaries> ZoneSum;
    // The index of the last zone to show; below 0 none is shown.
    int NoOfZones = 0;
    // The vertical offset of the first summary: 0, or -Pitch x the bar's
    // row when scrolled.
    int ZoneTop = 0;
    // The strip's height, as its view last reported it.
    int Height = DesignHeight;
    bool ScrollVisible = false;
    // The bar's row, 0 to ScrollMax.
    int ScrollValue = 0;
    int ScrollHeight = DesignScrollHeight;

    // Installed by the view: the summaries' contents changed.
    std::function<void()> Changed;
    // Installed by the view: places, visibility or the bar changed.
    std::function<void()> Placed;

    // The strip of the main window.
    static ZoneArrayCont& ZoneArr();

private:
    void arrange(int n);
    void place(int offset);
};
