#pragma once

// The numberings the keyboard protocol and the editor's own dispatch share
// between files: one named enum per numbering, each in a namespace of its own,
// so that the same object reads `DumpType::Program` (2, a dump message) or
// `TransferType::Program` (138, the object transfer) and never a bare number.
// The enums are unscoped so that they pass as the ints the message builders,
// the stores and the windows take.
//
// The dump opcodes are `Model_Module::DumpOpcode`; the header bytes are in
// midi/ProtocolIds.h.

// ---- Dump messages ----------------------------------------------------------

// The object type of a dump message (its byte 5). Separate from the object
// transfer's types below: the same program is 2 here and 138 there.
namespace DumpType {
enum Code : int {
    Program = 2,
    Master = 4,
    Algorithm = 5,
    ArpPresetStore = 6, // the store of the arpeggiator preset being edited
    Song = 8,
    ShiftPattern = 9,
    VelocityPattern = 10,
    Multi = 11,
    FXPreset = 12,
    FXChain = 13,
    IntonationTable = 14,
    KeyMap = 16,
    SampleSetting = 17,
    ArpPreset = 33,
};
} // namespace DumpType

// The status byte of a dump reply (its byte 11) that the editor acts on by
// value: 0 acknowledges a send, 1 carries data, every other value refuses,
// but for the one that ends the keyboard's answer to an edited chain.
namespace DumpStatus {
enum Code : int {
    Acknowledged = 0,
    Data = 1,
    ChainAnswered = 36, // the keyboard has answered a request for the edited chain
};
} // namespace DumpStatus

// The source byte of a dump message (byte 8): a stored object, or else an
// edit buffer: the MIDI channel for programs and algorithms, 0 for the
// objects with one edit buffer (multi, master, effect preset, the sends of an
// effects chain's blocks).
namespace DumpSource {
enum Code : int {
    EditBuffer = 0,
    Stored = 32,
};
} // namespace DumpSource

// The part byte (byte 9): which block of the object, per object type.
namespace ProgramPart {
enum Code : int {
    Common = 0,
    Layer = 1,        // index: the layer 0 to 31
    Organ = 2,        // the organ-mode block
    LayerSummary = 3, // requested only
    Info = 4,
    VPT = 5,          // the virtual parameter table
    Arp = 6,
    Extra = 7,
};
} // namespace ProgramPart

namespace MasterPart {
enum Code : int {
    MIDI = 0,
    FX = 1,
    Edit = 2,
    VolPan = 3,
    Messages = 5,
};
} // namespace MasterPart

namespace AlgorithmPart {
enum Code : int {
    Stored = 0, // a stored algorithm, source 32 with its number
    Layer = 1,  // a layer's algorithm in a channel's edit buffer, index the layer
};
} // namespace AlgorithmPart

namespace MultiPart {
enum Code : int {
    Base = 0,
    FX = 1,
    Zone = 2,        // index: the zone 0 to 15
    ZoneSummary = 3, // requested only
};
} // namespace MultiPart

namespace ChainPart {
enum Code : int {
    Base = 0,
    Modulation = 4,
    FirstBox = 16, // 16 + b: effect box b
    LastBox = 31,  // a chain has boxes 0 to 15
};
} // namespace ChainPart

// ---- Keyboard commands ------------------------------------------------------

// The code after the header of a system-exclusive keyboard command (header,
// code, one byte per field, F7), on which the keyboard acts at once.
namespace CommandCode {
enum Code : int {
    SelectMulti = 0x11,
    EnterChain = 0x12,
    LeaveChain = 0x13,
    SelectProgram = 0x20,
    MuteLayer = 0x21,
    SoloLayer = 0x22,
    InsertBox = 0x23,
    DeleteBox = 0x24,
    BypassBox = 0x25,
    UnbypassBox = 0x26,
    AskChannel = 0x33,
    SelectChannel = 0x40,
    LoadBoxPreset = 0x48,
};
} // namespace CommandCode

// ---- Object transfer --------------------------------------------------------

// The object type of the object-transfer messages, which also keys the
// whole-keyboard store, its data files and its tagged text.
namespace TransferType {
enum Code : int {
    IntonationTable = 103,
    Song = 112,
    KeyMap = 133,
    Program = 138,
    Algorithm = 149,
    FXPreset = 151,
    Multi = 155,
    FXChain = 156,
    FXAlgorithm = 157, // received, never stored
    SampleSetting = 158,
    ShiftPattern = 163,
    VelocityPattern = 164,
    ArpPreset = 168,
};
} // namespace TransferType

// ---- Receptions -------------------------------------------------------------

// The receive engine's reception kinds (FIFOClass::RecType; 0 none): what
// StartRec asks for first and how the reply handlers go on.
namespace RecKind {
enum Code : int {
    None = 0,
    AllMultis = 8,
    StoredMulti = 9,
    EditedMulti = 10, // the multi in the edit buffer
    AllChains = 13,
    AllAlgorithms = 200,
    OneAlgorithm = 201,
    WholeProgram = 205, // the program in a channel's edit buffer
    OneLayer = 206,     // one layer of a channel's program
    StoredChain = 501,
    EditedChain = 502,    // the effects chain being edited
    EditedChainBox = 505, // one box of it
    OneZone = 2006,       // one zone of the multi in the edit buffer
};
} // namespace RecKind

// The kinds of the receive and transmit range dialogs (M_REC, M_TRN): which
// bank of stored objects a range is asked for or sent.
namespace RangeKind {
enum Code : int {
    UserPrograms = 1,
    Programs = 3,
    Multis = 8,
    FXChains = 13,
    Algorithms = 200,
    FXAlgorithms = 301,
    Songs = 405,
    ShiftPatterns = 455,
    VelocityPatterns = 465,
    IntonationTables = 475,
    KeyMaps = 480,
    SampleSettings = 481,
    FXPresets = 1313,
    ArpPresets = 4555,
};
} // namespace RangeKind

// ---- Names ------------------------------------------------------------------

// The lengths of an object's name in bytes.
namespace NameBytes {
enum Length : int {
    Typed = 16, // what a store keeps of the typed name
    Store = 18, // the raw name a store message carries: the typed name, NUL-padded
    Field = 20, // the name field of a stored object's image and of a data record
};
} // namespace NameBytes

// ---- Edit menu --------------------------------------------------------------

// The function code of the window the Edit menu serves
// (Win_Manage_Module::FRMcur; 0 none).
namespace EditMenuCode {
enum Code : int {
    MainWindow = 1,
    ProgramCommon = 100,
    LayerEditor = 101,
    OrganEditor = 102,
    AlgorithmEditor = 103,
    MultiEditor = 200,
    // The FX chain editor: the Edit menu has nothing of its own for it.
    ChainEditor = 300,
};
} // namespace EditMenuCode
