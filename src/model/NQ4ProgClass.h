#pragma once

#include "model/LayerIntClass.h"

#include <QByteArray>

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
