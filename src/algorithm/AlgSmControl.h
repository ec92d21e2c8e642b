#pragma once

#include "algorithm/AlgDiagram.h"
#include "algorithm/AlgWiring.h"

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

    // The wire code of a stage-4 input mode under each block pattern.
    int ConnectIN4Z0(int mode) const;
    int ConnectIN4Z1(int mode) const;
    int ConnectIN4Z2(int mode) const;
    int ConnectIN4Z3(int mode) const;
    int ConnectIN4Z4(int mode) const;
    int ConnectIN4Z5(int mode) const;
    int ConnectIN4Z6(int mode) const;
    int ConnectIN4Z7(int mode) const;

protected:
    void ConnectIN0() override;
    void ConnectIN1S() override;
    void ConnectIN1DA() override;
    void ConnectIN1DB() override;
    void ConnectIN2S() override;
    void ConnectIN2DA() override;
    void ConnectIN2DB() override;
    void ConnectIN3S() override;
    void ConnectIN3DA() override;
    void ConnectIN3DB() override;
    void ConnectIN4S() override;
    void ConnectIN4DA() override;
    void ConnectIN4DB() override;
    // A grey block in a black frame; no caption.
    void MakeBox(int position, int extra) override;

private:
    void renumber();
    // One input of stages 1 to 4, by its mode: an algorithm input drawn
    // here, or the block output the stage's table or wire code names.
    void wireInput(int stage, AlgWiring::Input input);
    void drawWire(const AlgWiring::Wire& wire, AlgWiring::Input input);
    // The wire code of a stage-4 mode under the current pattern.
    int outputWireCode(int mode) const;
};
