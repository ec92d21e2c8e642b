#pragma once

// The keyboard's tables of descriptions and virtual parameters, and the
// stored effects chain that carries descriptions of its own, written here
// from their byte tables so that a test can give the emulated keyboard a
// program or a chain that has them. Two-byte numbers are high byte first.

#include <QByteArray>
#include <QList>

#include <array>
#include <functional>
#include <optional>

namespace rt9emu::images {

// One description: a control number, its value (0 to 127, -1 for none,
// written FF FF) and its text.
struct InfoRecord {
    int control = 0;
    int value = -1;
    QByteArray text;
};

// An info block (a program's, or a chain's FX info block): version, record
// count, then per record a reserved pair, the control number, the value, the
// text length and the text. An FX info block keeps the chain's subsystem in
// the reserved pair of its first record; a program's info block writes 0.
QByteArray infoBlock(int version, const QList<InfoRecord>& records, int subsystem = 0);

// One virtual parameter: subsystem, control id, value (255 none) and MIDI
// controller (255 none), a byte each.
struct VirtualParameter {
    int subsystem = 0;
    int control = 0;
    int value = 255;
    int controller = 255;
};

// A virtual parameter block: version, entry count, four bytes per entry.
QByteArray virtualParameterBlock(int version, const QList<VirtualParameter>& entries);

// One box of a stored chain: its effect preset, its algorithm and its
// two-byte values.
struct ChainBox {
    int preset = 0;
    int algorithm = 0;
    QList<int> values;
};

// The common block's last byte, the program mode, and the mode's value for an
// organ-mode program; the organ block starts with the same byte.
constexpr int OrganModeAt = 132;
constexpr char OrganModeMarker = 120;

// A stored program's blocks as the dump messages carry them.
struct Program {
    QByteArray common = QByteArray(133, '\0');   // byte 35 the layer count, 132 the program mode
    QByteArray organ = QByteArray(92, '\0');     // its first byte is common byte 132
    QList<QByteArray> layers;                    // 318 bytes each
    // The two tables without their length header; a program always has
    // them, of no records at the least.
    QByteArray info = QByteArray(4, '\0');
    QByteArray vps = QByteArray(4, '\0');
    QByteArray arp = QByteArray(74, '\0');
    QByteArray pad = QByteArray(22, '\0');
};

// A plain stored program of that many layers: its common block stamped
// ("NQ4", 3, 3) with the layer count and program mode 3 (the organ block
// starts with the same byte), each layer's record from layer(index) or of
// zero bytes without it.
Program storedProgram(int layers, const std::function<QByteArray(int)>& layer = {});

// A stored program without its 20-byte name: the version stamp ("NQ4", 4,
// 5), the common block, the organ block from its second byte (its first is
// the common block's last), the layer records, a zero end byte when there
// are fewer than 32, then the info, virtual parameter, arpeggiator and pad
// blocks.
QByteArray programData(const Program& program);

// The blocks of a stored program read back from programData's form, each
// block found by its own length: the layer count at common byte 35, the
// info block by its record count and text lengths, the virtual parameter
// block by its entry count, the arpeggiator block up to the 22-byte pad
// block at the end. Nothing when the data is too short for what its counts
// say.
std::optional<Program> parseProgramData(const QByteArray& data);

// A stored effects chain without its 20-byte name: the chain block (its
// first two bytes 0, its third 20, the box count at chain byte 351), the
// boxes (preset, 0, algorithm, value count, values) and the FX info block to
// the end.
QByteArray chainData(const QList<ChainBox>& boxes, const QByteArray& info);

// The chain byte that holds a stored chain's box count (in chainData's
// form, without the name).
constexpr int ChainBoxCountAt = 351;
// Every chain block holds this at byte 2, behind two zero bytes: where a
// stored chain's image is read from.
constexpr int ChainMarkAt = 2;
constexpr int ChainMark = 20;

// A stored algorithm: the 24-byte record the keyboard keeps, without a
// name. Bytes 0 and 4 are carried as they come; bytes 1 to 3 are the join
// flags of positions 1 to 3 (2: the position belongs to the block before
// it, bit 0 carried); bytes 5 + 2s and 6 + 2s the first and second input
// of stage s (0 to 3 the blocks starting there, 4 the layer output), named
// by the position p where the block they come from ends (2 + 2p its first
// output, 3 + 2p its second; 1 the layer's own input; 10 none), codes 0 to
// 10; bytes 15 to 19 the stages' input flags and 20 to 23 the positions'
// output flags, 0 or 1.
struct Algorithm {
    int carried0 = 0;
    int carried4 = 0;
    std::array<int, 3> joins{};
    // Four single blocks one after another, the last to the layer output.
    std::array<std::array<int, 2>, 5> inputs{{{1, 10}, {2, 10}, {4, 10}, {6, 10}, {8, 10}}};
    std::array<int, 5> inputFlags{};
    std::array<int, 4> outputFlags{};
};
QByteArray algorithmData(const Algorithm& algorithm);

// A stored shift or velocity pattern without its 20-byte name: 0, 1, 1, 0,
// 0, the step count, each step as a signed byte, then three zero bytes.
QByteArray stepPatternData(const QList<int>& steps);
// The steps of such a pattern, as many as its count byte says; nothing when
// the data is too short for them.
std::optional<QList<int>> parseStepPattern(const QByteArray& data);

} // namespace rt9emu::images
