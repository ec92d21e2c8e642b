#pragma once

#include "emulator/MultiImage.h"
#include "emulator/Wire.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <tuple>

namespace rt9emu {

// The keyboard's memory as the dump side of the protocol sees it: the edit
// buffers of the sixteen channels (program blocks and layer algorithms), the
// master blocks, the multi edit buffer, the effects-chain edit slots, effect
// presets and the stored objects that dump requests read and stores write.
// Blocks are kept decoded, with the plain name that some of them lead with.
class KeyboardState {
public:
    // The size of a block of the keyboard, by dump type and part.
    struct BlockLayout {
        int nameLength = 0;  // plain bytes before the packed block
        int length = 0;      // the block decoded
        bool fixed = false;  // a send of another size is refused
    };
    static std::optional<BlockLayout> layout(int type, int part);

    struct Block {
        QByteArray name;  // nameLength bytes
        QByteArray data;  // decoded
    };

    KeyboardState();

    // The block an address names, created with default content on first use.
    // Edit-buffer addresses of one block share their entry whatever the
    // requester's source byte (an effects chain is asked for with the channel
    // and sent with source 0).
    Block& block(const wire::Address& address);
    bool contains(const wire::Address& address) const;

    // The data field of a data reply about the address (without F7): the name,
    // then the packed block; the layer and zone summaries are made from the
    // program's layers and the multi's zones. Nothing for a block the keyboard
    // does not have.
    std::optional<QByteArray> replyData(const wire::Address& address);

    // A send's data field (without F7) into the block; false (nothing
    // changed) when the keyboard has no such block or a fixed-size block does
    // not have its size. A program's info pages and virtual parameter table
    // travel behind a 4-byte length header (0, 0, length high, length low)
    // and are refused when the header does not give the length that follows.
    // A program's arpeggiator block travels behind the same header and is
    // kept without it (and sent back behind it), one block whatever index
    // names it; it is refused unless it is whole: 74 bytes, or in
    // step-sequencer mode (its byte 41 = 1) 74 + 4 x its byte 51.
    // A layer of zero bytes alone is the end mark of a program dump: the
    // program has as many layers as its index.
    bool apply(const wire::Address& address, const QByteArray& data);
    // The info pages or virtual parameter table of a program without their
    // length header; nothing for another block or one that holds no header.
    std::optional<QByteArray> payloadBlock(const wire::Address& address);
    // Puts a program's info pages or virtual parameter table behind their
    // length header, as a send would leave them; false for another block.
    bool putPayloadBlock(const wire::Address& address, const QByteArray& table);

    // Copies the edit buffer that a store names (type, source = channel for a
    // program, index = slot for an effects chain) under the user number, with
    // the name given (the 18 raw bytes of the store, zero-filled to 20).
    bool store(const wire::Address& address, const QByteArray& name);
    // Removes a stored object stored by the user; false when there is none.
    bool remove(int type, int number);
    // Brings stored program number into a channel's edit buffer, as a
    // program change does (a program never stored comes with default blocks).
    void load(int number, int channel);
    bool isUserObject(int type, int number) const { return userObjects_.contains({type, number}); }
    // A stored object the user put there (by an object transfer), which a
    // delete may remove.
    void markUserObject(int type, int number)
    {
        if (!userObjects_.contains({type, number}))
            userObjects_.append({type, number});
    }

    // The name of a named block, its trailing zero bytes dropped.
    QByteArray nameOf(const wire::Address& address);

    // Number of layers of a program (edit buffer: source = channel; stored: 32).
    int layerCount(int number, int source) const;
    void setLayerCount(int number, int source, int count);
    // The multi edit buffer (number 0) or a stored multi, each one image;
    // a stored multi never stored is a one-zone multi named by its number.
    // Every multi dump reads and writes these: the base with its name, the
    // effects, a zone by its index, and the zone summary made from the zones.
    MultiImage& multi(int number = 0);
    void putMulti(int number, const MultiImage& multi);
    // Zones of a multi (edit buffer number 0).
    int zoneCount(int number) { return multi(number).zoneCount(); }
    // Brings stored multi number into the edit buffer, as selecting a multi
    // does; a multi never stored (or put) leaves the edit buffer as it is.
    void loadMulti(int number);

    // Parameter messages, by address: what the editor sent last for each.
    using ParameterAddress = std::array<int, 6>;   // channel, page, 111, 112, 113, 114
    QMap<ParameterAddress, int> parameters;
    // Applies a parameter message: it is recorded, program-common values
    // (page 1) go into the channel's common block, layer values (page 2)
    // into the layer record named on controller 111, in the form the record
    // keeps them, and organ values (page 3) into the organ block, byte i for
    // organ parameter i, as their low eight bits. Pages 4 to 6 change the
    // multi edit buffer (MultiImage::applyParameter); pages 7 and 8 the
    // effects-chain edit slots (applyChainParameter), page 14 the global
    // settings it keeps (applyGlobalParameter) and page 15 the master effects
    // block (applyMasterEffectsParameter). A virtual-parameter message
    // (page 1, segment 9; controller 113 the entry, 111 its subsystem)
    // changes that entry of the channel's virtual parameter table when the
    // table has the entry: parameter 1 its value byte (-1, no value, as 255),
    // parameter 2 its MIDI controller. A program arpeggiator message (page 1,
    // segment 6) for the velocity or the shift pattern sets that byte of the
    // channel's arpeggiator block. Other pages are only recorded.
    void applyParameter(const ParameterAddress& address, int value);
    // The arpeggiator preset the editor chose last for the program on a
    // channel (page 1, 111 0, segment 10, instance 0, parameter 2) and for a
    // zone of the multi (channel 0, page 5, 111 the zone, segment 0, instance
    // 0, parameter 37), as the parameter messages left them: neither the
    // common block nor the zone image has a place for it here, so it is read
    // from the record. None when no such message came.
    std::optional<int> programArpPreset(int channel) const;
    std::optional<int> zoneArpPreset(int zone) const;
    // A preset's settings played from now on by the program edited on a
    // channel: a whole arpeggiator block (as apply takes one) becomes the
    // channel's arpeggiator block; false, the block kept, for any other.
    bool takeProgramArp(int channel, const QByteArray& block);
    // The intonation table the editor chose last for the program on a
    // channel (page 1, 111 0, segment 10, instance 0, parameter 0), read
    // from the record for the same reason. None when no such message came.
    std::optional<int> programIntonationMap(int channel) const;
    // The master's settings as the last master store left them: the master
    // blocks the keyboard held then, by part. Empty until a store.
    QMap<int, QByteArray> storedMaster;
    // A master store (type 4, number 0): the master blocks kept as they are.
    void storeMaster();

    // The value byte of entry n of a channel's virtual parameter table, when
    // the table has the entry.
    std::optional<int> virtualParameter(int channel, int n);

    // Keyboard selections made by commands; every channel starts on program
    // 1. The volume and pan block reports the channels' programs.
    std::array<int, 16> currentProgram{};
    int currentMulti = 0;
    int currentChannel = 0;
    // The mode switch (page 12, parameter 11) less one: 0 program mode,
    // 1 multi mode, 2 the global settings.
    int mode = 0;

    // Layer solo and mute as the commands left them: the soloed layer of each
    // channel (NoSolo for none; soloing a layer ends the solo of another) and
    // the muted layers of each channel.
    static constexpr int NoSolo = -1;
    static constexpr int Layers = 32;
    std::array<int, 16> soloedLayer = [] {
        std::array<int, 16> none{};
        none.fill(NoSolo);
        return none;
    }();
    std::array<std::array<bool, Layers>, 16> mutedLayers{};

    // Effects box editing as the commands left it: the chain slot each
    // channel edits (NoChain when it edits none) and, by chain slot, the
    // boxes switched off.
    static constexpr int NoChain = -1;
    std::array<int, 16> editedChain = [] {
        std::array<int, 16> none{};
        none.fill(NoChain);
        return none;
    }();
    std::map<int, std::set<int>> bypassedBoxes;
    // The edit slot whose box editing began last and has not ended (NoChain
    // when none): the chain edit buffer that a chain sent whole goes into.
    int chainEditSlot = NoChain;
    // Where a send lands (ChainEditBuffer.cpp): the address it names, but a
    // chain sent under number 0 with the stored source goes into the chain
    // edit buffer; nothing when no chain is being edited.
    std::optional<wire::Address> sendTarget(const wire::Address& address) const;

    // Algorithm editing (page 11, AlgorithmEditing.cpp): the layer each
    // channel edits the algorithm of (NoLayer for none), entered with
    // parameter 6 and left with 8. While a layer is being edited, commands
    // naming it (controller 111) change its edit-buffer algorithm record:
    // 1 and 3 step the input count of stage 113 - 1 or the output count of
    // the block beginning at position 113 - 1 by the value, between one and
    // two; 4 sets the output mode; 5 steps connection 113 - 1 (0 to 4 the
    // first inputs of stages 0 to 4, 5 to 9 their second ones) through the
    // sources the stage can take: none, the middle algorithm input, then
    // the outputs of the blocks before it in order; 7 stores the record as
    // the stored algorithm numbered by the value. Commands for another layer
    // change nothing.
    static constexpr int NoLayer = -1;
    std::array<int, 16> algorithmLayer = [] {
        std::array<int, 16> none{};
        none.fill(NoLayer);
        return none;
    }();
    // The 24-byte algorithm record of a layer in a channel's edit buffer,
    // and of a stored algorithm.
    QByteArray& layerAlgorithm(int channel, int layer);
    QByteArray& storedAlgorithm(int number);
    // Told of every algorithm the save command stored, so that the keyboard's
    // other view of its memory (the object transfer) follows.
    std::function<void(int number, const QByteArray& record)> algorithmSaved;

    // The box commands on the chain of an edit slot (ChainSlots.cpp): an
    // empty box (no preset, a zero-filled block) inserted at a position up
    // to the box count, or a box deleted. The boxes behind move up or down
    // with their preset numbers, and the modulation rows follow their boxes;
    // the rows of a deleted box go out of use. False, and nothing changed,
    // when the chain is full, has no such box, or would lose its last box.
    bool insertChainBox(int slot, int position);
    bool deleteChainBox(int slot, int box);

    // A stored effects chain is one object seen two ways: as the blocks that
    // dump requests read and stores and sends write, and as the image the
    // object transfer reads and saves (object 156: the 20-byte name, the
    // chain block up to its box count, then each box behind its preset
    // number). The image made from the stored blocks; empty when the chain
    // was never stored.
    QByteArray storedChainImage(int number);
    // The stored blocks made from such an image, replacing the chain's own.
    void putStoredChain(int number, const QByteArray& image);
    // The box command that loads effect preset `number` into box `box` of a
    // chain slot, given the stored preset's image (its 20-byte name, then a
    // box block): the box takes the preset's block, its algorithm and values,
    // and the slot's chain block the preset number. A preset the keyboard
    // does not hold (an empty image) or a box beyond the 16th changes nothing.
    void loadBoxPreset(int slot, int box, int number, const QByteArray& preset);

private:
    using Key = std::tuple<int, int, int, int, int>;  // type, number, source, part, index
    static Key keyOf(const wire::Address& address);
    Block defaultBlock(const wire::Address& address) const;
    void applyLayerParameter(int channel, int layer, int segment, int instance, int parameter, int value);
    void applyOrganParameter(int channel, int segment, int parameter, int value);
    // A global setting (page 14) that the emulator keeps in the master's
    // MIDI and main block; the others are only recorded.
    void applyGlobalParameter(int segment, int instance, int parameter, int value);
    void applyArpeggiatorParameter(int channel, int instance, int parameter, int value);
    // A master effects setting (page 15) into the master effects block
    // (MasterBlocks.cpp): a channel's FX allocation, sends and send points,
    // or an Aux chain setting.
    void applyMasterEffectsParameter(int segment, int instance, int parameter, int value);
    void applyVirtualParameter(int channel, int n, int field, int value);
    void applyAlgorithmParameter(int channel, int layer, int instance, int parameter, int value);
    // Effects-chain edit slots (ChainSlots.cpp): the block a slot starts
    // with, and a chain-wide setting or modulation row edited by a parameter
    // message into the slot's chain block.
    static QByteArray blankChainSlot();
    void applyChainParameter(int page, int field111, int segment, int instance, int parameter, int value);
    // The chain block of an edit slot, never shorter than the keyboard's.
    QByteArray& chainBase(int slot);
    // Box `from` of a slot's chain (its block and preset number) copied to
    // `to`; box `box` made empty.
    void moveChainBox(int slot, int from, int to);
    void emptyChainBox(int slot, int box);
    QByteArray layerSummary(const wire::Address& address);
    std::optional<QByteArray> multiReply(const wire::Address& address);
    bool applyMulti(const wire::Address& address, const QByteArray& data);
    QByteArray volumeAndPan(const wire::Address& address);

    QMap<Key, Block> blocks_;
    QMap<std::pair<int, int>, int> layerCounts_;
    MultiImage editMulti_ = MultiImage::blank(false, "Init Multi", 1);
    QMap<int, MultiImage> storedMultis_;
    QList<std::pair<int, int>> userObjects_;
};

} // namespace rt9emu
