#pragma once

#include "algorithm/AlgDiagram.h"

#include <QByteArray>

// The small algorithm diagram: decodes a 24-byte algorithm record (block
// pattern, outputs flags, single or double stages, input modes) and draws it
// into the 110 x 22 thumbnail GG that the algorithm grids, the write dialog
// and a stored algorithm's picture show. One instance can draw any number of
// records in turn; GG is a value, so a copy taken stays as it was.
class AlgSmControl : public AlgDiagram {
public:
    // The size of an algorithm record.
    static constexpr int RecordSize = 24;
    static constexpr AlgRgb BlockFill = 0x808080;
    static constexpr AlgRgb BlockFrame = 0x000000;

    // GG shows the background alone.
    AlgSmControl();

    // Decodes the record and redraws GG from scratch. Anything but a
    // 24-byte record (an empty one included) is no record: nothing changes.
    void SetMe(const QByteArray& record);

protected:
    // The stage's own table.
    AlgWiring::Wire stageWire(int stage, AlgWiring::Input input, int mode) const override;
    // A grey block in a black frame; no caption.
    void MakeBox(int position, int extra) override;

private:
    void renumber();
};
