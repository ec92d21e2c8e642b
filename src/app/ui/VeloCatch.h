#pragma once

#include "app/ui/NoteCatch.h"

#include <array>

class ZoneVelClass;

// Sets a multi zone's velocity range by playing notes: the first velocity
// becomes the low end, the second the high end. OK writes both ends through
// the zone table, as the key range does, and redraws the zone page's velocity
// control.
class VeloCatch : public CaptureWindow, public SharedWindow<VeloCatch> {
    Q_OBJECT
public:
    VeloCatch();

    // kind "Szone" is the only one OK applies (letter case does not matter);
    // lIndex is the zone.
    void ShowMe(const QString& kind, int cIndex, int lIndex, int low, int high);
    // One played velocity (a received note-on's velocity, 0 included).
    void SetValue(int velocity);
    void CloseMe() override;

    QString TypeX;
    int CIndex = 0;
    int LIndex = 0;
    int ValueL = 0;
    int ValueH = 0;
    // Which end the next velocity sets: 0 low, 1 high.
    int INCR = 0;
    // Captured velocities: entry 0 low, entry 1 high.
    std::array<int, 2> ValueN{};

    ZoneVelClass* VelZone = nullptr;
    QLabel* StatUse = nullptr;
    QLabel* StatV = nullptr;

private:
    void VelZone_Dragged();

    // The range the opener handed over: what its control shows when the
    // table kept no value of its own.
    int openedL_ = 0;
    int openedH_ = 0;
};
