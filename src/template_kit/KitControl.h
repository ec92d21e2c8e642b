#pragma once

#include <QByteArray>

#include <vector>

// The settings of one control placed on the template kit's design surface:
// what a template file carries for it. The drawn control holds one of these
// and adds its look and its current value around it.

// A setting that holds a whole number or a text: the editors store numbers,
// a template file gives texts, and both are written back as they are held
// (a file's "007" stays "007"). Wherever a number is needed, the text's
// leading decimal number counts, 0 for an empty text.
class KitValue {
public:
    KitValue() = default;
    // Not explicit: a number the editors store is a value like a file's text.
    KitValue(int number) : text_(QByteArray::number(number)) {}
    static KitValue FromText(const QByteArray& text);

    int toInt() const;
    const QByteArray& text() const { return text_; }
    bool operator==(const KitValue&) const = default;

private:
    QByteArray text_;
};

// One binding of the control to a layer parameter.
struct KitBinding {
    KitValue PInx;   // layer parameter id, -1 for none
    KitValue PLayer; // layer, 0-based
    KitValue PMin;   // sent at the control's Min
    KitValue PMax;   // sent at the control's Max; below PMin for a reversed binding
    KitValue PAct;   // 1 active, 0 not

    bool reversed() const { return PMax.toInt() < PMin.toInt(); }
    bool active() const { return PAct.toInt() >= 1; }
    // Whether a value change sends this binding: active, and naming an entry
    // of the layer parameter table on a layer a program has. A hand-edited
    // file may name any number; such a binding is kept (and written back as
    // it came) but never sent.
    bool sendable() const;

    bool operator==(const KitBinding&) const = default;
};

// The kinds of control (CntType).
enum class KitKind { Panel = 0, Led = 1, SliderH = 2, Knob = 3, SliderV = 4, Box = 5 };

// The highest layer parameter id and layer a binding may send to.
inline constexpr int LastLayerParameterId = 1000;
inline constexpr int LastKitLayer = 31;

// One value going out for a binding: PutValue(channel, layer, value) on
// entry id of the layer parameter table.
struct KitSend {
    int id;
    int layer;
    int value;
    bool operator==(const KitSend&) const = default;
};

struct KitControl {
    // A control has rows 0 to 400, made with it and never grown or shrunk;
    // rows 0 to PCount - 1 are in use.
    static constexpr int MaxRows = 401;

    QByteArray Caption; // bytes as held: written and read back byte for byte
    KitValue Min;
    KitValue Max;
    KitValue CntType;
    KitValue PCount;
    int Left = 0;
    int Top = 0;
    int Width = 59;
    int Height = 100;
    std::vector<KitBinding> rows = std::vector<KitBinding>(MaxRows);

    // The rows in use: PCount held within the rows there are.
    int rowsInUse() const;
    // What a change to value sends, binding by binding in order: each value
    // scaled so that Min gives PMin and Max gives PMax. An empty range (Max
    // equal to Min) sends nothing, as there is no scale to send by.
    std::vector<KitSend> sends(int value) const;

    bool operator==(const KitControl&) const = default;
};

// What copying, pasting and deleting carry from one placed control to
// another: caption, range, type, the row count and the rows in use. Place,
// size and the rows past the count stay the target's.
void CarryControlSettings(const KitControl& source, KitControl& target);
