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
    QByteArray Chain;
    int Slot = 0;
    // Each box's data as it travels (packed), boxes 0 to 15.
    std::array<QByteArray, BoxCount> ChainBox;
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

    // ---- Chain files (FXChainClass_File.cpp) --------------------------------

    // The chain file record under number: "FX***Data>" + 4 digits, the base
    // text between "FXCh*Data>" and "<FXCh*Data", then each present box
    // below the box count (at most 16) between "FXBX*Data>" and "<FXBX*Data",
    // both followed by the box index in 2 digits, then "<FX***Data" + the 4
    // digits. Empty when there is no base text.
    QByteArray Format_FXC(int number) const;
    // Fills the chain from a chain file text: the base section goes into the
    // chain for the slot ObjectModule::Cur_Chain, then each box below the new
    // box count (at most 16) whose section is present. A text without the
    // base section changes nothing.
    void U_Format_FXC(const QByteArray& text);
    // Queues every present box (part 16 + box, opcode 3) and then the base
    // (part 0, opcode 1) as type 13 dumps of object number, source 32, index
    // 0, onto a new send queue when asked, and starts the queue with the
    // small progress window. The channel is not used.
    void Send_FX(int number, int channel, bool newQueue) const;
};
