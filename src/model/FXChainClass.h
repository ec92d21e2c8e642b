#pragma once

#include <QByteArray>

#include <array>

// One effects chain edit object: the blocks as they travel.
class FXChainClass {
public:
    // The base text: 20-byte name, then the packed chain block.
    QByteArray BaseText;
    int Slot = 0;
    // Each box's data, boxes 0 to 15.
    std::array<QByteArray, 16> BoxText;
    // The modulation-info block.
    QByteArray FVP;

    void SetChain(const QByteArray& text, int slot)
    {
        BaseText = text;
        Slot = slot;
    }
    // Boxes outside 0 to 15 are ignored.
    void SetChainBox(const QByteArray& text, int box)
    {
        if (box >= 0 && box < int(BoxText.size()))
            BoxText[std::size_t(box)] = text;
    }
    void Set_FVP(const QByteArray& text) { FVP = text; }
};
