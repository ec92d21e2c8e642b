#pragma once

#include "model/LayerIntClass.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <optional>

// The program edited on one channel: its name, its blocks as the keyboard
// stores them (each replaced whole when a block arrives) and its layers.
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
    // Layer count (common byte 35) and organ mode (common byte 132 is 120),
    // as the last common block set them.
    int ProgramLayerNo = 0;
    bool DW6on = false;
    // The organ-mode, information, virtual parameter and arpeggiator blocks,
    // unpacked; the last three without the 4-byte header they travel behind.
    QByteArray DAT_K;
    QByteArray DAT_I;
    QByteArray DAT_VPS;
    QByteArray DAT_ARP;
    // The extra block: absent until the keyboard has sent one.
    std::optional<QByteArray> DAT_EX;

    NQ4ProgClass() { LayerName.fill(QByteArray(20, '\0')); }

    // Writes the common values the program keeps outside DAT_C (the
    // categories) back into the common block.
    void CollectCommon();
    // The name filled with zero bytes to 20, then the common block 7-in-8
    // packed with F7: the data of a common-block message.
    QByteArray PackCommon() const;
    // Takes text in PackCommon's form; the layer count and organ flag follow
    // the new block.
    void Unpack_Common(const QByteArray& text);
    // Blocks as they arrive in a dump reply (packed, with or without F7).
    void Unpack_Layer(int layer, const QByteArray& text);
    void Unpack_DW6(const QByteArray& text);
    void Unpack_Info(const QByteArray& text);
    void Unpack_VPTB(const QByteArray& text);
    // These two refresh their views themselves.
    void Unpack_Arp(const QByteArray& text);
    void Unpack_Extra(const QByteArray& text);
    // Shows the common values in the open program views.
    void Display_Common(int channel) const;
    void Display_DW6(int channel) const;
    void Display_VPT(int channel) const;
    void Display_Arp() const;
    void Display_Extra() const;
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
    // The organ page and the virtual parameter views of a channel; the
    // arpeggiator and extra views of whichever program took a block.
    static inline std::function<void(int channel)> ShowDW6;
    static inline std::function<void(int channel)> ShowVPT;
    static inline std::function<void(const NQ4ProgClass& program)> ShowArp;
    static inline std::function<void(const NQ4ProgClass& program)> ShowExtra;

private:
    std::array<QByteArray, 33> algData_;
};
