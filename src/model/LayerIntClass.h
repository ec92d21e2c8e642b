#pragma once

#include <QByteArray>

#include <array>

// One layer of an edited program: the layer record exactly as the keyboard
// stores it, its expansion into one value per layer parameter id, and the
// layer's algorithm in the form the algorithm diagram works on.
class LayerIntClass {
public:
    // The layer record (318 bytes from the keyboard; empty until the layer
    // has been received or built). Bytes no parameter covers are carried
    // through as received.
    QByteArray MLbL;
    // Expanded values by layer parameter id; switch entries hold 0 or 1.
    std::array<int, 501> DAT_L{};

    // The algorithm record's bytes as last unpacked (0 to 23; the rest stay
    // 0), its block pattern (0 to 7: bit 0 joins positions 0 and 1, bit 1
    // positions 1 and 2, bit 2 positions 2 and 3), the input flags of stages
    // 0 to 4, the output flags of positions 0 to 3 and the two input
    // connections of each stage in the diagram's numbering (0 = none).
    std::array<int, 51> A{};
    std::array<int, 5> NoIns{};
    std::array<int, 4> NoOuts{};
    int AlgType = 0;
    std::array<std::array<int, 2>, 5> ConnectIN{};

    // Record byte 0, written back as read; the layer format version (bytes 14
    // and 15), read and never written.
    int LayerTag = 0;
    int L_VersionMj = 0;
    int L_VersionMn = 0;

    // Every parameter the record holds, by id, at the byte position where
    // the record keeps it (0 for ids it does not hold): what
    // Program_Banks_Module::SetLayerMap installs as the layer map.
    static std::array<int, 501> LayerMap();

    // --- The layer record ---------------------------------------------------

    // The record 7-in-8 packed with F7, after folding the values in: a
    // 318-byte record travels as 364 bytes and F7.
    QByteArray PackLayer(int channel, int layer);
    // Writes the name (cut or padded with zero bytes to 20) into the record;
    // a record too short to hold a name is first made a whole one.
    void RenameLayer(const QByteArray& name);
    // Takes a copy of the record and expands it into DAT_L and the channel's
    // rows of the layer index in the algorithm block tables. Bytes a short
    // record lacks read 0; an empty record only empties MLbL.
    void SETLayer(int channel, int layer, const QByteArray& record);
    // A fresh layer: empty record, every value 0.
    void Constructor() { *this = LayerIntClass(); }
    // Folds DAT_L and the channel's block rows of the layer index back into
    // MLbL in place and returns MLbL itself; an empty record is returned
    // untouched. Fields past the end of a short record are left out, never
    // appended.
    QByteArray& Collect_Layer(int channel, int layer);
    // The record as Collect_Layer would make it, leaving this layer as it is.
    QByteArray Collect_Layer(int channel, int layer) const;
    // The display name: empty for a record under 100 bytes; else the name
    // bytes up to the first byte of 20 or less, or, for the placeholder name
    // or one starting with a space, the name of the layer's first key map
    // made 20 bytes long.
    QByteArray Layer_Name() const;

    // --- The algorithm record -------------------------------------------------

    // Builds the record from the editor form and returns it 7-in-8 encoded:
    // 28 bytes and F7. Works on a copy of the connections, so packing twice
    // gives the same text.
    QByteArray PackAlg();
    // Reads an unpacked algorithm record into the editor form; bytes a short
    // record lacks read 0.
    void UnPackAlg(const QByteArray& record);
    // Takes the full-size algorithm diagram's state (when there is one) into
    // the editor form and returns PackAlg's text.
    QByteArray MakeAlg();
    // Converts ConnectIN between the record's numbering and the editor's on
    // the stages the current block pattern renumbers.
    void AdjConUnpk();
    void AdjConPk();
    // One connection code from the record's numbering to the editor's (AI)
    // and back (AO), for block patterns 0 to 7.
    int AO00(int code) const;
    int AI00(int code) const;
    int AI01(int code) const;
    int AI02(int code) const;
    int AI03(int code) const;
    int AI04(int code) const;
    int AI05(int code) const;
    int AI06(int code) const;
    int AI07(int code) const;
    int AO01(int code) const;
    int AO02(int code) const;
    int AO03(int code) const;
    int AO04(int code) const;
    int AO05(int code) const;
    int AO06(int code) const;
    int Ao07(int code) const;

private:
    int toEditor(int type, int code) const;
    int toRecord(int type, int code) const;
    void convertStages(bool toEditorNumbering, std::array<std::array<int, 2>, 5>& connections) const;
};
