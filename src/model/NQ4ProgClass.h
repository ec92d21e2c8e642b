#pragma once

#include "model/LayerIntClass.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ObjProgramClass;

// The program edited on one channel: the program exactly as the keyboard
// stores it, held as separate unpacked blocks (each replaced whole by a new
// copy, never shared with its source) and up to 32 layers, with the values
// the blocks give (name, layer count, categories, effects chains, algorithms,
// version).
class NQ4ProgClass {
public:
    NQ4ProgClass();

    // ---- Data ----------------------------------------------------------

    // Free text; nothing here reads or writes it.
    QString Notes;
    // Layer count (common byte 35), 1 to 32 for a received program.
    int ProgramLayerNo = 0;
    // Sub- and main category (common bytes 6 and 5).
    int ProgramCatS = 0;
    int ProgramCatM = 0;
    // Per layer: main and sub-category (record bytes 16 and 17).
    std::array<int, 33> LayerCatM{};
    std::array<int, 33> LayerCatS{};
    // Expanded program-common values by parameter id; the editing logic
    // stores an edited value here before it asks for the parameter message.
    std::array<int, 403> CMN_E{};
    // The common block (133 bytes from the keyboard).
    QByteArray DAT_C;
    // Per layer, the packed algorithm record last stored for it.
    std::array<QByteArray, 33> Alg_Data;
    // Organ-mode program: common byte 132 is 120.
    bool DW6on = false;
    std::optional<QByteArray> DW6_Data;
    // Program-common parameter 100: bit 2 of common byte 36.
    bool GlobalsON = false;
    // The organ-mode block (92 bytes), the information block and the
    // virtual parameter table, the last two without their 4-byte header.
    QByteArray DAT_K;
    QByteArray DAT_I;
    // Effects chains: aux 1 (common 96-97), aux 2 (108-109), insert (84-85).
    int ID_Aux1 = 0;
    int ID_Aux2 = 0;
    int ID_Insert = 0;
    // Per layer: insert chain (record 276-277), effects mode (record 280, 1
    // when the layer uses its own insert chain), algorithm (record 158 high
    // and 160 low).
    std::array<int, 33> ID_LayInsert{};
    std::array<int, 33> LayFXMode{};
    std::array<int, 33> ID_Alg{};
    // Program version (common bytes 31 and 32).
    int P_VersionMj = 0;
    int P_VersionMn = 0;
    // The program name as a byte string (cut at its first zero byte when it
    // arrives in a common block).
    QByteArray pName;
    // Layer names as last renamed on this channel (20-byte fields).
    std::array<QByteArray, 32> LayerName;
    // The layers by 0-based layer index; entry 32 is never part of a program.
    static constexpr int LayerSlots = 33;
    std::array<LayerIntClass, LayerSlots> LAY_X;
    // The virtual parameter table, arpeggiator (74 bytes, more with steps)
    // and pad (22 bytes) blocks; the first two without their header.
    QByteArray DAT_VPS;
    QByteArray DAT_ARP;
    QByteArray DAT_PAD;
    // The extra block: absent until the keyboard has sent one.
    std::optional<QByteArray> DAT_EX;

    // ---- Names ---------------------------------------------------------

    // pName up to its first zero byte.
    QByteArray ProgramName() const;
    // A common block of the program has come, or it was named here: what
    // ProgramName gives is the program's name, not a name not known yet.
    bool HoldsName() const { return !DAT_C.isEmpty() || !ProgramName().isEmpty(); }
    // pName becomes the text unchanged.
    void Rename(const QByteArray& name);
    void SetAlgData(int layer, const QByteArray& text);
    QByteArray AlgData(int layer) const;

    // ---- Blocks as they arrive (data field of a dump reply, packed, with
    // or without its F7) ------------------------------------------------------

    // 20 plain name bytes, then the packed common block. Data of 20 bytes or
    // fewer holds no block and is refused (the program stays as it was).
    void Unpack_Common(const QByteArray& data);
    void Unpack_DW6(const QByteArray& data);
    // A layer number outside 0 to 32 is refused.
    void Unpack_Layer(int layer, const QByteArray& data);
    // These three drop the 4-byte header; data of 4 bytes or fewer leaves an
    // empty block.
    void Unpack_Info(const QByteArray& data);
    void Unpack_VPTB(const QByteArray& data);
    void Unpack_Arp(const QByteArray& data);
    // No header: every decoded byte is kept.
    void Unpack_Extra(const QByteArray& data);

    // ---- Layers --------------------------------------------------------

    // The layer takes the unpacked record (a copy); its values follow.
    void Set_Layer(int layer, const QByteArray& record);
    // The record refreshed from the layer's values, packed with F7; an empty
    // record (or a layer number outside 0 to 32) gives an empty string.
    QByteArray PackLayer(int layer) const;

    // ---- Packing for a message or a file (each ends in F7) ------------------

    // The name field (the first 16 bytes of pName, zero bytes to 20), then
    // the packed common block.
    QByteArray PackCommon() const;
    QByteArray PackDW6() const;
    // The 4-byte header and the block, packed together.
    QByteArray Pack_Info() const;
    QByteArray Pack_VPS() const;

    // ---- Copies (each block copied, the source untouched) --------------------

    void CopyFrom_Common(const QByteArray& name, const QByteArray& block);
    void CopyFrom_DW6(const QByteArray& block);
    void CopyFrom_Info(const QByteArray& block);
    void CopyFrom_VPS(const QByteArray& block);
    void CopyFrom_ARP(const QByteArray& block);
    void CopyFrom_PAD(const QByteArray& block);
    void CopyFrom_Layer(int layer, const QByteArray& record);
    // The whole program: common, organ block, the layers within the new
    // layer count, info, virtual parameter, arpeggiator and pad blocks.
    // Notes, Alg_Data and DAT_EX stay as they were.
    void CopyFrom_NQ4ProgClass(const NQ4ProgClass& other);
    // The same from a stored program; one whose image holds no whole common
    // block is refused and the program stays as it was.
    void CopyFrom_Obj(const ObjProgramClass& stored);
    // The stored-program image: the name (20 bytes), "NQ4", 4, 5, the common
    // block, the organ block without its byte 0 (common byte 132 stands in
    // its place), the layer records within the layer count, 0, then the
    // info, virtual parameter, arpeggiator and pad blocks.
    QByteArray Render_Obj() const;

    // ---- Virtual parameter and information accessors ------------------------
    // Read-only views over DAT_I and DAT_VPS; whatever a block does not hold
    // (a record past the count, or bytes past the block's end) reads as 0 or
    // as an empty text.

    int VP_Version_IP() const;
    int VP_Item_Count_IP() const;
    int VP_ip_Cnt_No(int n) const;
    // The record's MIDI controller, -1 when above 127 (no controller).
    int VP_ip_Cnt_Val(int n) const;
    QByteArray VP_ip_String(int n) const;
    int VP_Version_VP() const;
    int VP_Item_Count_VP() const;
    int VP_vp_subsystem(int n) const;
    int VP_vp_control_id(int n) const;
    int VP_vp_midi_cc(int n) const;
    int VP_MostCount() const;
    void Get_Mod_Source() const {}

    // ---- Sending -------------------------------------------------------

    // Queues the program's messages into Write_Module::SendSpool (a new queue
    // first when asked; nothing when there is no queue) and starts the queue
    // with the small progress window. Number 0 is the channel's edit buffer,
    // any other number that stored program.
    void Send(int channel, int number, bool newQueue) const;
    // Appends the program's messages to Write_Module::SendSpool: info page
    // (when it holds data), virtual parameter table, the organ form (layer 0,
    // an empty layer 1, the organ block) or the layer form (an empty organ
    // block, each layer, an empty layer after the last unless there are 32),
    // then the common block, the only one with opcode 1.
    void Spool(int number, int channel) const;

    // ---- Display of what arrived (NQ4ProgClass_Display.cpp) -----------------

    // Writes the common values the program keeps outside DAT_C back into
    // the common block.
    void CollectCommon();
    void Display_Common(int channel) const;
    void Display_DW6(int channel) const;
    // What the display (LCD) of the program common and organ windows shows
    // of the program: the name, the main and sub-category names, and two
    // lines the program common window fills with "Layers:" and the layer
    // count it is given, the organ window leaves empty.
    QStringList CommonCaptions(std::optional<int> layers = std::nullopt) const;
    // What the layer window's display shows of a layer: its number counted
    // from 1 (two digits) with its name, its main category's name, and an
    // empty line.
    QStringList LayerCaptions(int layer) const;

    // ==== Text record, properties and display (NQ4ProgClass_Record.cpp,
    // NQ4ProgClass_Properties.cpp, NQ4ProgClass_Display.cpp) =================

    // The tagged text record of single-program files, the program clipboard
    // and the program library: the packed blocks between 10-byte tags, under
    // the program number (at least 4 digits). The object is left as it is.
    QByteArray Format_PRG(int number) const;
    // Reads the sections a text holds. Without a common section nothing
    // changes; a missing organ or layer section leaves that part as it was;
    // a missing info or virtual parameter section empties that block. At
    // most 32 layer sections are read.
    void U_Format_PRG(const QByteArray& text);
    // Reads the record of one program number out of a text that may hold
    // several.
    void U_Format_PRG_no(const QByteArray& text, int number);

    // Appends the effects chains and algorithms the program uses, one line
    // each. Expands each layer's record into its values again.
    void GetProgramProperty(class STCollection& list);

    // The common block into CMN_E and the values it gives (categories,
    // layer count, version, chains, organ flag, globals). Bytes a short block
    // lacks read as 0.
    void SetCommonEXP();
    // The per-layer values of one layer record (categories, effects mode,
    // insert chain, algorithm).
    void Set_LayerDataEXP(int layer);
    // Stores one organ-mode value into DAT_K (nothing past its end) and,
    // when asked, sends it on the program's own channel.
    void UpDateDW6(int id, int value, bool send);
    // The channel whose edited program this is; a program that belongs to
    // no channel counts as the current channel's.
    int OwnChannel() const;
    // Shows a whole program already held; nothing for a common block of 9
    // bytes or fewer (never received).
    void Bring_Program(int channel);
    void Display_Layer(int channel, int layer) const;
    // After the arpeggiator block was unpacked: the open arpeggiator editor
    // shows it when the program is the current channel's.
    void Display_Arp(int channel) const;
    // After the virtual parameter table was decoded: an organ-mode program
    // takes the organ values the table carries into the channel's stores.
    void Display_VPT(int channel) const;

private:
    // The layer count as a loop bound: 0 to 32.
    int layersInUse() const;
};
