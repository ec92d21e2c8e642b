#pragma once

#include "device/ProtocolNumbers.h"
#include "model/StoredObject.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class NQ4ProgClass;

// A program kept in one of the keyboard's banks: DATA is its image exactly as
// the keyboard stores it, unpacked, name first (layout: StoredProgramImage.h).
// An empty image holds no program; its readers give empty blocks, 0, false
// or the empty text and its writers change nothing. Every fixed position is
// checked against the image: a field the image does not reach reads as 0
// and takes no write. Block results are new blocks; argument blocks are
// copied, never kept. GET_ and SET_ blocks are raw; EXPORT_ and IMPORT_
// blocks are 7-in-8 packed and end with F7.
class ObjProgramClass : public StoredObject {
public:
    static constexpr int ObjectType = TransferType::Program;
    // Program-common ids of the program's insert, aux 1 and aux 2 effects
    // chain numbers.
    static constexpr int InsertChainId = 84;
    static constexpr int Aux1ChainId = 96;
    static constexpr int Aux2ChainId = 108;
    // The send types' ids are in model/SendTypeIds.h.

    // ---- The image as a whole and its front part ----------------------------
    static QByteArray Empty() { return {}; }
    void CopyFrom(const QByteArray& image) { DATA = image; }
    void mCopyFrom(const QByteArray& image) { mDATA = image; }
    // Becomes the template program (number 999 of the object store) named
    // "INITIAL"; empty when there is no store or the template is empty.
    void NEW_Program();
    int File_Version() const { return 0; }

    // Bytes 0 to 19 become the block's first 20 bytes, zero bytes where it is
    // shorter; an image shorter than the name field takes no write.
    void ReName(const QByteArray& name);
    // Image bytes 30 and 31 (main and sub-category), byte 60 (the layer
    // count), and byte 157 = 120 for an organ-mode program; 0 or false where
    // the image does not reach.
    int CatM() const;
    int CatS() const;
    void ReCatM(int category);
    void ReCatS(int category);
    int FUN_Layer_Count() const;
    void Change_Layer_Count(int count);
    bool DW6on() const;
    // The globals switch: bit 4 of byte 61 (program-common "Globals").
    bool GlobalsON() const;
    void Set_GlobalsON(bool on);

    // Bytes 20 to 29 become "NQ4", 4, 5, "NQ4", 3, 3.
    void Stamp_Version();
    void Stamp_Version_DW6() {}

    static int OF_Layer(int layer);
    int OF_Info() const;

    // Common block, bytes 25 to 157 (133 bytes); EXPORT_ puts the 20 name
    // bytes as they stand in front of the packed block (173 bytes).
    QByteArray GET_Common() const;
    QByteArray EXPORT_Common() const;
    // Name and common block from EXPORT_Common's form or from a name and a
    // raw block; both stamp the versions. Byte 157, the program mode, comes
    // with the common block. A common block shorter than 133 bytes changes
    // nothing.
    void IMPORT_Common(const QByteArray& data);
    void SET_Common(const QByteArray& name, const QByteArray& common);
    // Organ block, bytes 157 to 248 (92 bytes); a block shorter than 92 bytes
    // changes nothing.
    QByteArray GET_DW6() const;
    QByteArray EXPORT_DW6() const;
    void IMPORT_DW6(const QByteArray& packed);
    void SET_DW6(const QByteArray& organ);

    // ---- Layer records -------------------------------------------------------
    // The layer's 318 bytes; a layer without a name of its own (the name field
    // "LayerNameHere0123456" or twenty blanks) shows its first key map's name
    // in the copy; the image keeps the placeholder. Empty for a layer outside
    // 0 to 31.
    QByteArray GET_Layer(int layer) const;
    // The layer's bytes as stored, packed (365 bytes).
    QByteArray EXPORT_Layer(int layer) const;
    // The first 318 bytes of the record replace those of a layer that the
    // layer count names and the image holds; the count stays. A record
    // shorter than 318 bytes changes nothing.
    void IMPORT_Layer(int layer, const QByteArray& packed);
    void SET_Layer(int layer, const QByteArray& record);
    void Stamp_Version_Layer(int /*layer*/) {}
    QByteArray Name_Layer(int layer) const;
    void ReName_Layer(int layer, const QByteArray& name);
    // Single fields of a layer record; 0 where the image does not reach.
    int CatM_Layer(int layer) const;
    int FUN_FX_Layer_Type(int layer) const;
    int FUN_FX_Layer_Route(int layer) const;
    bool FUN_FX_Layer_ON(int layer) const { return FUN_FX_Layer_Type(layer) == 1; }
    int FUN_FX_Layer_ID(int layer) const;
    int FUN_Alg_Layer_ID(int layer) const;
    // Inserts a copy of layer 0 (GET_Layer(0)) at the index, or behind the
    // last layer for an index past it; removes the layer at the index, or
    // the last one. A program keeps 1 to 32 layers; the layer end byte goes
    // at 32 layers and comes back below.
    void Layer_Insert(int layer);
    void Layer_Delete(int layer);

    // ---- The blocks behind the layers ----------------------------------------
    // info, virtual-parameter, arpeggiator and pad blocks, back to back.
    int Len_Info() const;
    int OF_VPS() const;
    int Len_VPS() const;
    int OF_ARP() const;
    int Len_ARP() const;
    int OF_PAD() const;
    int Len_PAD() const { return 22; }
    QByteArray GET_Info() const;
    QByteArray GET_VPS() const;
    QByteArray GET_ARP() const;
    QByteArray GET_PAD() const;
    // Packed payloads: a 4-byte length header (0, 0, length high, length low)
    // in front of the block, 7-in-8 packed with F7.
    QByteArray PACK_Info_Data() const;
    QByteArray EXPORT_info() const { return PACK_Info_Data(); }
    QByteArray PACK_VirTable_Data() const;
    // The arpeggiator block's payload; on sets the block's state byte to 1
    // in the payload only.
    QByteArray PACK_Arp_Data(bool stateOn) const;
    // Replace the info block (then stamp its version 1, 2) or the
    // virtual-parameter block (its version as it came); the blocks behind
    // move with the new length. A block shorter than its 4-byte header, or
    // an image that does not reach the block's start, changes nothing.
    void IMPORT_Info(const QByteArray& payload);
    void SET_Info(const QByteArray& block);
    void IMPORT_VirPar(const QByteArray& payload);
    void Stamp_Version_Info();
    // "CLASSIC", "STEP SEQ  " and the step count, or empty.
    QByteArray get_ARP_Type() const;
    int get_ArpType() const { return 0; }

    // ---- Single fields of the info and virtual-parameter blocks --------------
    QByteArray VP_ip_String(int index) const;
    int VP_Version_IP() const;
    int VP_Item_Count_IP() const;
    int VP_ip_Cnt_No(int index) const;
    // -1 for a record without a controller (128 and above).
    int VP_ip_Cnt_Val(int index) const;
    int VP_Item_Count_VP() const;
    int VP_Version_VP() const;
    int VP_vp_subsystem(int index) const;
    int VP_vp_control_id(int index) const;
    int VP_vp_value(int index) const;
    int VP_vp_midi_cc(int index) const;
    int VP_MostCount() const;

    // ---- Transfer, dependencies, properties ----------------------------------
    // File records (ObjProgramClass_Record.cpp). Format_PRG: "Prog*Dat*>",
    // the number in 4 digits, "Prog_Dat*>", the image as held, "<Prog_Dat*",
    // "<Prog*Dat*", the 4 digits. Format_LIB: "<NQ4Pr_Lib", 5 digits, the
    // image, "NQ4Pr_Lib>", the 5 digits.
    QByteArray Format_PRG(int number) const;
    // Format_PRG's record appended to a bank text being written.
    void AppendRecord(QByteArray& text, int number) const;
    QByteArray Format_LIB(int number) const;
    // The image becomes the program a record carries: the image between the
    // inner tags, or one built from the sections of the older record on the
    // template program. A record of 99 bytes or fewer, or one that cannot be
    // read whole, leaves the image as it was.
    void U_Format_PRG(const QByteArray& record);
    // The same for a program that is to be stored or sent: the image takes
    // the record's program only when that is laid out whole
    // (ProgramImage::Whole), else it stays as it was. True when it took it.
    bool U_Format_PRG_Whole(const QByteArray& record);
    // The image becomes one built from the sections of an older record alone
    // (no blocks behind the layers); a current record is ignored.
    void U_Format_PRG_Old(const QByteArray& record);
    // Dump form (ObjProgramClass_Send.cpp). Spool_PRG appends the program's
    // dump messages to Write_Module::SendSpool: number 0 goes into the edit
    // buffer of channel, any other number into that stored program. Organ
    // program: layer 0, a zero layer 1, the organ block; any other: a zero
    // organ block, every layer, a zero layer behind the last below 32; then
    // info pages, virtual parameter table and, last, the common block. An
    // image that does not hold every block it sends queues nothing.
    void Spool_PRG(int number, int channel) const;
    // A new queue with Spool_PRG(0, channel), started with the small
    // progress window.
    void Send_EDIT(int channel) const;
    // Single blocks stored at once into stored program number, outside the
    // queue; a number below 1 shows "Cannot save object with ID# 0!" and
    // nothing else. The flags have no effect. Write_Prog_Info takes the
    // packed info block into this image and the store's program too;
    // Write_DW6 gives the organ block to the store's program and returns
    // the empty text. The views of the number then show the store's program
    // (StoredChange, Shown).
    void Write_ProgCom(int number, bool flag) const;
    // The message Write_ProgCom sends, which a rename sends again while its
    // answer does not come (Write_Module::Change_ProgNameRom): empty for a
    // number below 1, for one that does not fit its bytes and for an image
    // without its whole common block.
    QByteArray Print_ProgCom(int number) const;
    void Write_Prog_Info(int number, const QByteArray& block);
    QByteArray Write_DW6(int number, bool flag) const;
    // Object form (ObjProgramClass_Transfer.cpp). Send_ROM queues the
    // program (into a new queue when asked), repaints the grid and starts
    // the queue. Spool_Object queues the image without its name as object
    // 138 and the store's program takes the image; with skipEqual nothing is
    // queued when the store's program already holds the same image. The grid
    // repaints on request for any program with an image.
    void Send_ROM(int number, bool newQueue) const;
    void Spool_Object(int number, bool gridRefresh, bool skipEqual) const;
    // Queued the same way; the store's program takes the image as its mDATA.
    void Spool_Object_USER(int number) const;
    // Nothing: the edited program needs no conversion.
    void Convert(NQ4ProgClass& program) const;
    // The FX chains the program uses (1 to 8100; insert, aux 1, aux 2, then
    // each layer's insert chain) and the user algorithms of its layers (above
    // 1024), repeats kept.
    // (ObjProgramClass_Deps.cpp.) Layer walks stop at 32 layers.
    QList<int> Get_ObjDep_PrgFX() const;
    QList<int> Get_ObjDep_PrgAlg() const;
    // Renumbering in the image only (nothing is sent or saved): the number
    // goes in as high byte = number div 256 and low byte = the rest. An empty
    // image, a negative layer or a field the image does not hold takes no
    // write; Change_LayAlg leaves the byte between its two halves alone.
    void Change_AUX1(int number);
    void Change_AUX2(int number);
    void Change_Insert(int number);
    void Change_LayAlg(int layer, int number);
    void Change_LayInsert(int layer, int number);
    // One value of algorithm block A, B, C or D of a layer: slots 0 to 10 and
    // 13 as signed bytes, slot 14 the block's function code as the DSP
    // function catalogue normalises it, any other slot 0.
    int get_Mod_A_Box(int layer, int slot) const;
    int get_Mod_B_Box(int layer, int slot) const;
    int get_Mod_C_Box(int layer, int slot) const;
    int get_Mod_D_Box(int layer, int slot) const;
    // Loads the name, common block, organ block, layers (an organ program:
    // layer 0 alone) and the blocks behind the layers into the program edited
    // on channel and shows them. An image without a whole common block, or a
    // channel without an edited program, changes nothing (false).
    bool Mod_Program_Obj(int channel, int unused) const;
    // Program-level parameters straight in the image
    // (ObjProgramClass_Params.cpp). Common ids are the program-common
    // parameter ids (most are the byte's place in the common block; some
    // name a bit, a two-byte number or a signed pair); an id none of them
    // reads as 0 and takes no write, and an image of 151 bytes or fewer reads
    // 0 for all. Organ id k is image byte 157 + k, read raw (0 to 255); ids
    // outside the organ block read 0.
    int PAR_GET_Common(int id) const;
    void PAR_SET_Common(int id, int value);
    int PAR_GET_DW6(int id) const;
    // Stores the organ value in its stored form (flags 7 to 9 as 255 or 0,
    // flag 5 inverted, signed ids as a byte) and, when send is set, sends it
    // on the current channel, flags as their stored byte; an id the image
    // keeps nothing for is still sent.
    void PAR_SET_DW6(int id, int value, bool send);
    // The organ parameter message for id on channel; nothing for an id
    // without an address.
    void Send_NRPN_DW6(int channel, int id, int value) const;
    // Mod_Program_Obj; number is not needed.
    void Bring_Program_Obj(int channel, int number) const;
    // The last layer strip the program-common window lays out for the
    // program: 0 for an organ-mode program, else its layer count (at most
    // 32) less one.
    int LastStrip() const;

    // Fills the program properties window with this program and shows it
    // (ObjProgramClass_Properties.cpp): number is the program's number, 0 for
    // a library program. An empty image shows nothing. The window builds its
    // texts from the functions below.
    void DisplayProgramProperty(int number) const;
    // The display's five captions: number and name (the name alone for a
    // number below 1), sub-category, main category, two empty; a category
    // without a name gives an empty caption.
    QStringList PropertyCaptions(int number) const;
    // "FX Insert: ", "Aux 1: ", "Aux 2: ", "Layers: " and each layer's
    // effects and algorithm lines; a chain number the store keeps no chain
    // at shows no name.
    QStringList PropertyLines() const;
    // Each line followed by Declaration_Module::NL, the last one too.
    static QString PropertyText(const QStringList& lines);

private:
    qsizetype layerField(int layer, int field) const;
    bool replaceBlock(qsizetype at, qsizetype length, const QByteArray& block);
    int vpEntryByte(int index, int field) const;
};
