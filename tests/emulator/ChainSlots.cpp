// The keyboard's effects-chain edit slots as parameter messages change them,
// written from the protocol's tables of the chain block and of the
// parameter addresses of its settings.
#include "emulator/KeyboardState.h"
#include "emulator/StoredImages.h"

namespace rt9emu {

namespace {

constexpr int ChainType = 13;
constexpr int BasePart = 0;
constexpr int FirstBoxPart = 16;
constexpr int NameLength = 20;
constexpr int BoxBlock = 100;

// The chain block of an edit slot: the chain-wide settings, 30 modulation
// rows of ten bytes from byte 50, the box count at 351 and each box's
// preset number behind it, two bytes a box for 16 boxes.
constexpr int EditSlotBlock = 384;
constexpr int FirstRow = 50;
constexpr int RowLength = 10;
constexpr int Rows = 30;
// The box count, and each box's preset number (two bytes) behind it.
constexpr int BoxCountAt = 351;
constexpr int PresetsAt = 352;
constexpr int MaxBoxes = 16;
// A box block: two bytes, the algorithm, the value count n and n values, two
// bytes each; a stored box puts its preset number in front.
constexpr int BoxValueCountAt = 4;
constexpr int BoxHead = 6;
// A row whose first byte is 128 or more is not in use.
constexpr char UnusedRow = char(0xFF);

// Controller 110: the slots of the 32 layers on page 8 (controller 111 the
// layer), the global slots 32 and up on page 7 (controller 111 the slot
// less 32).
constexpr int GlobalChainPage = 7;
constexpr int FirstGlobalSlot = 32;

enum Segment : int { Lfo = 0, Asr = 1, Function = 2, ModRow = 3 };

// The chain-block offset of a single-byte setting; -1 for an address that
// names none. Each LFO and ASR takes 8 bytes, each function 4.
int settingOffset(int segment, int instance, int parameter)
{
    switch (segment) {
    case Lfo: {
        // Parameters 0 to 4: minimum rate, maximum rate, rate control,
        // shape, phase; the block keeps rate control, minimum, maximum,
        // phase, shape from byte 4 (LFO 1) and 12 (LFO 2).
        constexpr int at[] = {1, 2, 0, 4, 3};
        if (instance < 0 || instance > 1 || parameter < 0 || parameter > 4)
            return -1;
        return 4 + 8 * instance + at[parameter];
    }
    case Asr: {
        // Trigger, mode, delay, attack, release from byte 20 (ASR 1) and
        // 28 (ASR 2); the byte between attack and release is not set.
        constexpr int at[] = {0, 1, 2, 3, 5};
        if (instance < 0 || instance > 1 || parameter < 0 || parameter > 4)
            return -1;
        return 20 + 8 * instance + at[parameter];
    }
    case Function:
        // The operation and its two inputs, behind one byte, from 34.
        if (instance < 0 || instance > 3 || parameter < 0 || parameter > 2)
            return -1;
        return 35 + 4 * instance + parameter;
    default:
        return -1;
    }
}

void putWord(QByteArray& block, int at, int high, int low)
{
    block[at] = char(high & 0xFF);
    block[at + 1] = char(low & 0xFF);
}

// A row's field: 0 the box, sent as the box index plus 1 (0 takes the row
// out of use); 1 the parameter number, 16 bits; 2 to 4 adjust, source and
// depth, -256 to 255 as a sign byte (0 or FF) and the low byte.
void putRowField(QByteArray& block, int row, int field, int value)
{
    const int at = FirstRow + RowLength * row + 2 * field;
    switch (field) {
    case 0:
        if (value <= 0)
            putWord(block, at, 0xFF, 0xFF);
        else
            putWord(block, at, 0, value - 1);
        break;
    case 1: putWord(block, at, value >> 8, value); break;
    default: putWord(block, at, value < 0 ? 0xFF : 0, value); break;
    }
}

// Calls f with the box byte of each modulation row in use.
template <typename F> void forEachRowInUse(QByteArray& block, F f)
{
    for (int row = 0; row < Rows; ++row) {
        const int at = FirstRow + RowLength * row;
        if (static_cast<unsigned char>(block[at]) < 0x80)
            f(at, static_cast<unsigned char>(block[at + 1]));
    }
}

} // namespace

QByteArray& KeyboardState::chainBase(int slot)
{
    QByteArray& chain = block(wire::Address{ChainType, 0, 0, BasePart, slot}).data;
    if (chain.size() < EditSlotBlock)
        chain.append(QByteArray(EditSlotBlock - chain.size(), '\0'));
    return chain;
}

void KeyboardState::moveChainBox(int slot, int from, int to)
{
    QByteArray& chain = chainBase(slot);
    block(wire::Address{ChainType, 0, 0, FirstBoxPart + to, slot}).data
        = block(wire::Address{ChainType, 0, 0, FirstBoxPart + from, slot}).data;
    chain.replace(PresetsAt + 2 * to, 2, chain.mid(PresetsAt + 2 * from, 2));
}

void KeyboardState::emptyChainBox(int slot, int box)
{
    const wire::Address address{ChainType, 0, 0, FirstBoxPart + box, slot};
    block(address).data = defaultBlock(address).data;
    putWord(chainBase(slot), PresetsAt + 2 * box, 0, 0);
}

bool KeyboardState::insertChainBox(int slot, int position)
{
    QByteArray& chain = chainBase(slot);
    const int count = static_cast<unsigned char>(chain[BoxCountAt]);
    if (count >= MaxBoxes || position < 0 || position > count)
        return false;
    for (int box = count - 1; box >= position; --box)
        moveChainBox(slot, box, box + 1);
    emptyChainBox(slot, position);
    forEachRowInUse(chain, [&chain, position](int at, int box) {
        if (box >= position)
            chain[at + 1] = char(box + 1);
    });
    chain[BoxCountAt] = char(count + 1);
    return true;
}

bool KeyboardState::deleteChainBox(int slot, int box)
{
    QByteArray& chain = chainBase(slot);
    const int count = static_cast<unsigned char>(chain[BoxCountAt]);
    if (count < 2 || box < 0 || box >= count)
        return false;
    for (int next = box + 1; next < count; ++next)
        moveChainBox(slot, next, next - 1);
    emptyChainBox(slot, count - 1);
    forEachRowInUse(chain, [&chain, box](int at, int rowBox) {
        if (rowBox == box)
            chain.replace(at, RowLength, QByteArray(RowLength, UnusedRow));
        else if (rowBox > box)
            chain[at + 1] = char(rowBox - 1);
    });
    chain[BoxCountAt] = char(count - 1);
    return true;
}

QByteArray KeyboardState::blankChainSlot()
{
    QByteArray block(EditSlotBlock, '\0');
    // Every chain block the keyboard keeps, in an edit slot as in a stored
    // chain, holds 20 at byte 2 behind two zero bytes: that is where a
    // stored chain's image is read from, so a chain stored from a slot reads
    // back whole.
    block[images::ChainMarkAt] = char(images::ChainMark);
    for (int row = 0; row < Rows; ++row)
        block.replace(FirstRow + RowLength * row, RowLength, QByteArray(RowLength, UnusedRow));
    return block;
}

namespace {

int wordAt(const QByteArray& bytes, int at)
{
    if (at < 0 || at + 1 >= bytes.size())
        return 0;
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

// A box block's bytes up to its last value.
int boxLength(const QByteArray& box) { return BoxHead + 2 * wordAt(box, BoxValueCountAt); }

} // namespace

QByteArray KeyboardState::storedChainImage(int number)
{
    const wire::Address base{ChainType, number, wire::StoredSource, BasePart, 0};
    if (!contains(base))
        return {};
    const Block& head = block(base);
    QByteArray chain = head.data.leftJustified(PresetsAt, '\0', true);
    QByteArray image = head.name.leftJustified(NameLength, '\0', true) + chain;
    const int boxes = qMin(int(static_cast<unsigned char>(chain[BoxCountAt])), MaxBoxes);
    for (int box = 0; box < boxes; ++box) {
        const QByteArray preset = head.data.mid(PresetsAt + 2 * box, 2).leftJustified(2, '\0', true);
        const wire::Address at{ChainType, number, wire::StoredSource, FirstBoxPart + box, 0};
        const QByteArray data = contains(at) ? block(at).data : QByteArray(BoxHead, '\0');
        image += preset + data.left(boxLength(data)).leftJustified(BoxHead, '\0');
    }
    return image;
}

void KeyboardState::putStoredChain(int number, const QByteArray& image)
{
    const QByteArray chain = image.mid(NameLength, PresetsAt).leftJustified(PresetsAt, '\0', true);
    QByteArray data = chain.leftJustified(EditSlotBlock, '\0');
    const int boxes = qMin(int(static_cast<unsigned char>(chain[BoxCountAt])), MaxBoxes);
    int at = NameLength + PresetsAt;
    for (int box = 0; box < boxes && at + 2 <= image.size(); ++box) {
        data.replace(PresetsAt + 2 * box, 2, image.mid(at, 2));
        const QByteArray rest = image.mid(at + 2);
        const QByteArray boxData = rest.left(boxLength(rest));
        block(wire::Address{ChainType, number, wire::StoredSource, FirstBoxPart + box, 0}).data
            = boxData.leftJustified(BoxBlock, '\0');
        at += 2 + int(boxData.size());
    }
    Block& head = block(wire::Address{ChainType, number, wire::StoredSource, BasePart, 0});
    head.name = image.left(NameLength).leftJustified(NameLength, '\0', true);
    head.data = data;
}

void KeyboardState::loadBoxPreset(int slot, int box, int number, const QByteArray& preset)
{
    if (box < 0 || box >= MaxBoxes || preset.size() <= NameLength)
        return;
    const QByteArray data = preset.mid(NameLength);
    block(wire::Address{ChainType, 0, 0, FirstBoxPart + box, slot}).data
        = data.left(boxLength(data)).leftJustified(BoxBlock, '\0');
    putWord(chainBase(slot), PresetsAt + 2 * box, number >> 8, number);
}

void KeyboardState::applyChainParameter(int page, int field111, int segment, int instance, int parameter, int value)
{
    const int slot = page == GlobalChainPage ? FirstGlobalSlot + field111 : field111;
    QByteArray& chain = chainBase(slot);
    if (segment == ModRow) {
        if (instance >= 0 && instance < Rows && parameter >= 0 && parameter <= 4)
            putRowField(chain, instance, parameter, value);
        return;
    }
    const int at = settingOffset(segment, instance, parameter);
    if (at >= 0)
        chain[at] = char(value & 0xFF);
}

} // namespace rt9emu
