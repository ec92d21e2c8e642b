#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One effects chain edit object: the blocks as they travel, and their
// unpacked forms that the views and the box operations read.
class FXChainClass {
public:
    static constexpr int BoxCount = 16;
    // A box block holds at most this many parameter values.
    static constexpr int MaxBoxValues = 71;
    // The blocks of a chain that has not arrived yet: zero-filled.
    static constexpr int EmptyBlockSize = 500;

    // Zero-filled blocks and every modulation row empty.
    FXChainClass();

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
    // Per box, from the effect algorithm catalogue: the algorithm's number of
    // parameters, its parameter offset and its category caption.
    std::array<int, BoxCount> NoOfBoxParam{};
    std::array<int, BoxCount> POffset{};
    std::array<QString, BoxCount> AlgCat;
    // The effect preset name of each box (entries 0 to 15 used).
    std::array<QString, 31> FXBOXNAME;
    // The 30 modulation rows (entries 0 to 29 used): the box the row
    // modulates and its parameter number (-1 for an empty row), and its
    // adjust, source and depth (-256 to 255).
    std::array<int, 33> ModExists{};
    std::array<int, 33> ModNo{};
    std::array<int, 33> ModAdj{};
    std::array<int, 33> ModSrc{};
    std::array<int, 33> ModDph{};

    // Takes a base text whole and makes slot the edited chain slot: the
    // chain block is decoded from the text's 21st byte on, the modulation
    // rows read from it, and the effect id and preset name of each box the
    // block counts (at most 16; an id is 0 where the block ends early); then
    // the modulation-row values are refreshed.
    void SetChain(const QByteArray& text, int slot);
    // Takes a box text whole; boxes outside 0 to 15 are ignored. The
    // algorithm's catalogue entries are looked up and the box's parameter
    // values (at most 71, from the algorithm's parameter offset on) go into
    // the effect value table.
    void SetChainBox(const QByteArray& text, int box);
    void Set_FVP(const QByteArray& text);
    // Writes one edited value at a chain-block offset into the block and the
    // modulation-row arrays, and sends it as a parameter message when the
    // edited slot (ObjectModule::Cur_Chain) is one the keyboard edits and
    // the offset has a message. The value is sent exactly as passed.
    void UpdChain(int offset, int value);
    // The same, with the message carrying wireValue instead: a row's box is
    // sent as the box index + 1 (0 for none) while the block keeps the index.
    void UpdChain(int offset, int value, int wireValue);
    // The 30 modulation rows (chain-block bytes 50 to 349), and row k's ten
    // bytes; shorter where the block ends early.
    QByteArray GET_MODS() const;
    QByteArray GET_MOD(int k) const;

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
    // Fills the chain from a text that holds a chain record anywhere (a
    // chain file, a clipboard entry behind its 20-character name): the base
    // section goes into the chain for the slot ObjectModule::Cur_Chain, then
    // each box below the new box count (at most 16) whose section is present
    // becomes that box's text; the other boxes keep theirs. The box blocks
    // and values are not decoded here. A text without the base section
    // changes nothing.
    void U_Format_FXC(const QByteArray& text);
    // Puts the chain on a new send queue when asked (else on the current
    // one) through Spool and starts the queue with the small progress
    // window. The channel is not used.
    void Send_FX(int number, int channel, bool newQueue) const;
    // Adds the chain to the current send queue without starting it: every
    // present box below the box count (at most 16) as a type 13 dump of
    // object number, source 32, part 16 + box, index 0, status 3, then the
    // base with part 0 and status 1; described "nnnn <name> FX Box <box + 1>"
    // and "nnnn <name> FX Base", of kinds 12 (an effect box) and 13 (the
    // chain). Nothing is added, and false returned, when there is no queue,
    // no base text, or a message cannot be built. The second argument is
    // not used.
    bool Spool(int number, int) const;
};
