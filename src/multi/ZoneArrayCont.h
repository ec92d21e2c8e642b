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

// The strip of 16 zone summaries of the main window's bank browser. The
// summaries' state lives here so that it can be filled before (or without)
// the strip's view, which reads it and repaints on Changed.
class ZoneArrayCont {
public:
    static constexpr int Summaries = 16;

    // Shows summaries 0 to highest that fit the strip's height; hides the
    // others.
    void ArrZones(int highest);
    // Shows a multi's zones (at most 16): the summaries of zones 0 to
    // zoneCount - 1 take values(zone), and the view repaints.
    void ShowZones(int zoneCount, const std::function<QList<int>(int zone)>& values);

    std::array<ZoneSummaryState, Summaries> ZoneSum;
    // The highest zone index last given; -1 shows none.
    int Highest = -1;
    // How many summaries, from the top, fit the strip's height; set by the
    // view.
    int Fitting = Summaries;
    // Installed by the view.
    std::function<void()> Changed;

    // The strip of the main window.
    static ZoneArrayCont& ZoneArr();

private:
    void arrange(int highest);
};
