#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

// The small algorithm diagram: decodes a 24-byte algorithm image (block
// pattern, outputs flags, single or double stages, input modes) and draws it
// into the 110 x 22 thumbnail GG that the algorithm grids and a stored
// algorithm's MakeImg hand out. A plain drawer, not a window control: one
// instance can draw any number of algorithms in turn; copy GG before the
// next SetMe if it is to be kept.
class AlgSmControl {
public:
    static constexpr int PictureWidth = 110;
    static constexpr int PictureHeight = 22;
    static constexpr QRgb Background = 0x0B0B0B;
    static constexpr QRgb Wire = 0xFFFFFF;
    static constexpr QRgb BlockFill = 0x808080;
    static constexpr QRgb BlockFrame = 0x000000;

    // Runs Initialize: GG shows the background alone.
    AlgSmControl();

    // Decodes the image and redraws GG from scratch; an empty image changes
    // nothing. Missing bytes of a short image read as 0.
    void SetMe(const QByteArray& record);

    std::array<int, 11> LineTop{};
    std::array<int, 11> LineLeft{};
    // Per stage 0 to 4: 0 single, 1 double.
    std::array<int, 5> NoIns{};
    // Block pattern; above 7 when a join byte is above 3.
    int AlgTypeNo = 0;
    // Per position: outputs flag (0 one output, 1 two) of the block that
    // begins there; 0 inside a merged block.
    std::array<int, 4> NoOuts{};
    // Per position: a block begins here.
    std::array<bool, 5> BOXE{};
    std::array<int, 5> PointINLeft{};
    // Per stage and side (A, B): input mode, its source numbered in block
    // order from stage 2 on.
    std::array<std::array<int, 2>, 5> ConnectIN{};
    int Spacer = 0;
    int LineWidth = 0;
    int width = 0;
    int height = 0;
    QImage GG;

private:
    void Initialize();
    void SetAlg();
    void MakeBox(int position, int extra);
    void renumber();
    void horizontal(int x, int y, int length);
    void vertical(int x, int y, int length);
};
