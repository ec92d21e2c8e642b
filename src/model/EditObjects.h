#pragma once

#include "model/LayerIntClass.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <functional>

// The program edited on one channel. It holds what the shell reaches today:
// the program's name and its layers' names, each a 20-byte field.
class NQ4ProgClass {
public:
    QByteArray ProgName = QByteArray(20, '\0');
    std::array<QByteArray, 32> LayerName;
    // Expanded program-common values by parameter number; the editing logic
    // stores an edited value here before it asks for the parameter message.
    std::array<int, 403> CMN_E{};
    // The raw program-common block, bytes as the keyboard stores them.
    QByteArray DAT_C;
    // The layers by layer index.
    std::array<LayerIntClass, 33> LAY_X;
    // Bytes 5 and 6 of the common block.
    int MainCategory = 0;
    int SubCategory = 0;

    NQ4ProgClass() { LayerName.fill(QByteArray(20, '\0')); }

    // Writes the common values the program keeps outside DAT_C (the
    // categories) back into the common block.
    void CollectCommon();
    // The name filled with zero bytes to 20, then the common block 7-in-8
    // packed with F7: the data of a common-block message.
    QByteArray PackCommon() const;
    // Takes text in PackCommon's form.
    void UnpackCommon(const QByteArray& text);
    // Shows the common values in the open program views.
    void Display_Common(int channel) const;
    // The layer's algorithm data, packed as it travels.
    void SetAlgData(int layer, const QByteArray& text);
    QByteArray AlgData(int layer) const;
    // Replaces a layer's device record.
    void Set_Layer(int layer, const QByteArray& record);
    // Refreshes the layer's row of the layer summary when the program common
    // window shows this channel and the program is not an organ-mode one.
    void Set_Summary(int channel, int layer) const;
    // The layer's record 7-in-8 packed with F7.
    QByteArray PackLayer(int layer) const;

    // Installed by the views: repaint for a channel's common values, and one
    // row of the layer summary.
    static inline std::function<void(int channel)> ShowCommon;
    static inline std::function<void(int layer)> ShowSummaryRow;

private:
    std::array<QByteArray, 33> algData_;
};

// The keyboard's master settings.
class MasterClass {
public:
    // The master effects block, bytes as the keyboard stores them.
    QByteArray FXBlock;

    // The effects block 7-in-8 packed with F7.
    QByteArray PackFX() const;
    // Takes a packed effects block.
    void SetFX(const QByteArray& text);
};

// The edited multi as a byte image.
class MultiClass {
public:
    QByteArray DATA;
    bool Changed = false;

    // Makes a copy of image the multi being edited. An image of 99 bytes or
    // fewer cannot hold a multi and is ignored.
    void OBJ_Set_Multi_Data(const QByteArray& image)
    {
        if (image.size() > 99)
            DATA = image;
    }

    // The name as last given; the base block carries it cut or filled with
    // zero bytes to 20.
    QByteArray pName;
    // Sends the base block (name, then bytes 23 to 49 of the image 7-in-8
    // packed with F7) to the keyboard's multi edit buffer (number 0, type 11,
    // source 0, part 0, index 0, opcode 1), then repaints the base values.
    // Nothing goes out while the image does not hold the base section.
    void Send_Edit_SetupBase() const;
    static inline std::function<void()> ShowBase;

    // The zone-count byte; 0 when the image does not reach it.
    int read_ZONE_COUNT() const;
    // What the zone strip shows of a zone: program high and low byte, lowest
    // and highest key, MIDI channel; all 0 for a zone the image does not hold.
    QList<int> ZoneSumValues(int zone) const;

    // The effects section, bytes as the keyboard stores them.
    QByteArray FXData;
    // The effects section 7-in-8 packed with F7.
    QByteArray PackFX() const;
    // Takes a packed effects section.
    void UnpackFX(const QByteArray& text);
};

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

// An ordered list of strings.
class STCollection {
public:
    QList<QString> Items;
};
