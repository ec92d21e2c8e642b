#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One effects chain edit object: the blocks as they travel, and their
// unpacked forms that the views and the box operations read.
class FXChainClass {
public:
    static constexpr int BoxCount = 16;

    // The base text: 20-byte name, then the packed chain block.
    QByteArray BaseText;
    int Slot = 0;
    // Each box's data as it travels (packed), boxes 0 to 15.
    std::array<QByteArray, BoxCount> BoxText;
    // The modulation-info block as it travels (packed).
    QByteArray FVP;

    // The unpacked chain block: common settings, 30 modulation rows of ten
    // bytes from byte 50, the box count at byte 351 and each box's effect
    // id from byte 352, two bytes a box, high byte first.
    QByteArray DAT_C;
    // The unpacked box blocks; bytes 2 and 3 hold the box's effect algorithm.
    std::array<QByteArray, BoxCount> DAT_X;
    // The unpacked modulation-info block.
    QByteArray DAT_FVP;
    // Effect id and effect algorithm per box.
    std::array<int, BoxCount> FXID{};
    std::array<int, BoxCount> FXAlg{};

    // Takes a base text whole: the chain block is decoded from the text's
    // 21st byte on and the effect id of each box the block counts is read
    // from it (0 where the block ends early).
    void SetChain(const QByteArray& text, int slot);
    // Takes a box text whole; boxes outside 0 to 15 are ignored.
    void SetChainBox(const QByteArray& text, int box);
    void Set_FVP(const QByteArray& text);

    // The first 20 bytes of the base text up to the first zero byte; empty
    // when the text is shorter than 20 bytes.
    QString ChainName() const;
    // Byte 351 of the chain block; 0 when the block does not reach it.
    int NoOfBoxes() const;
};
