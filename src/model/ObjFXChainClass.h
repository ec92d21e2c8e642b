#pragma once

#include "device/ProtocolNumbers.h"
#include "model/StoredObject.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

// One stored FX chain of the keyboard (object type 156) as its raw image:
// the 20-byte name, bytes 0 and 1 of the chain block, the rest of the chain
// block from the base offset B on (its box count at B + 349), the boxes one
// after another, then the info block.
//
// A stored box: FX preset number (2 bytes), 2 bytes not read here, the
// algorithm number (2), the value count n (2) and n two-byte values. Its box
// block (GET_BOX, the edit buffer's form) leaves out the first two bytes.
//
// The box tables below are a cache worked out from DATA by the methods that
// fill them; nothing keeps them in step when DATA changes. An image from the
// keyboard or a file is untrusted: at most MaxBoxes boxes and MaxValues
// values a box are read, and no accessor reads or writes past the image.
class ObjFXChainClass : public StoredObject {
public:
    static constexpr int MaxBoxes = 16;
    static constexpr int MaxValues = 71;
    static constexpr int ChainBlockSize = 384;
    static constexpr int ModRows = 30;
    static constexpr int ObjectType = TransferType::FXChain;

    // The per-box cache, in the class's declared order. The store keeps
    // thousands of chains, most never decoded, so the tables are made on
    // first use.
    struct BoxTables {
        std::array<int, 31> FXAlg{};
        std::array<int, MaxBoxes> NoOfBoxParam{};
        std::array<QString, 31> AlgCat;
        std::array<QString, 17> ChainMap_Caption;
        std::array<std::array<int, MaxValues>, 17> FBX_PAR{};
        std::array<int, 17> Box_Offset{};
        std::array<int, 17> Box_Len{};
        std::array<int, 31> Box_IDno{};
        int Box_Count = 0;
        int OFF_INFO = 0;
    };

    ObjFXChainClass() = default;
    ObjFXChainClass(const ObjFXChainClass& other);
    ObjFXChainClass& operator=(const ObjFXChainClass& other);
    ObjFXChainClass(ObjFXChainClass&&) noexcept = default;
    ObjFXChainClass& operator=(ObjFXChainClass&&) noexcept = default;
    ~ObjFXChainClass() override = default;

    // What the last decoding left; all 0 and empty before any.
    const BoxTables& Tables() const;

    // --- Image ------------------------------------------------------------

    void Constructor() { DATA = QByteArray(); }
    // CopyFrom, ReName, PUT, Name and OK are the stored-object family's.

    // Where chain-block byte 2 lies in the image: the first position from 20
    // on holding 20 behind two zero bytes; 0 when there is none.
    int OFS_BASE() const;
    // Whether an image holds the whole chain its own fields lay out: the
    // chain block, at most MaxBoxes boxes each as long as its value count
    // makes it, and, where anything follows the boxes, an info block whose
    // counted records all lie in the image. An image cut short anywhere in
    // that, or one whose box count or lengths are damaged, is not whole and
    // must never be kept or sent; what follows the last counted record is
    // the info block's own and is kept.
    static bool Whole(const QByteArray& image);
    // Fills Box_Count, Box_Offset, Box_IDno, Box_Len and OFF_INFO. Without a
    // chain block there are no boxes and the info block is empty.
    void Set_Par_Obj();
    // The box count at B + 349 (at most MaxBoxes; 0 without a chain block);
    // also kept in the tables' Box_Count.
    int FUN_Box_Count();

    // The 384-byte chain block: image bytes 20 and 21, the 350 bytes from B
    // on (zero-filled), then the FX preset number of each box; empty without
    // a chain block.
    QByteArray GET_BASE();
    // The 30 modulation rows: bytes 50 to 349 of the chain block.
    QByteArray GET_MODS();
    // Box k without its first two bytes; empty for a box the chain lacks.
    QByteArray GET_BOX(int box);
    // The image from OFF_INFO to its end.
    QByteArray GET_INFO();

    // Decodes box k: algorithm, its parameter count and category, and the
    // parameter values into row k of FBX_PAR (values above 32000 read as
    // value - 65536).
    void Set_Par_Box(int box);
    // Only the algorithm and category of box k.
    void Set_Par_Box_src(int box);
    QByteArray PACK_Box(int /*box*/) const { return QByteArray(); }
    int FXID(int /*box*/) const { return 0; }

    // --- Parameters (ObjFXChainClass_Params.cpp) ---------------------------

    // Stores a chain-block setting (id = chain-block byte, 4 to 349) in the
    // image and sends it as a parameter message to the chain being edited.
    void PAR_SET_Chain(int id, int value);
    // The image byte PAR_SET_Chain writes for the id (4 to 351); 0 otherwise.
    int PAR_GET_Chain(int id) const;
    // One line per modulation row in use, each preceded by the end of line:
    // "B o x  " and the row's five cells as the modulation editor words them.
    QString FX_MODX();

    // --- Record and transfer (ObjFXChainClass_Record.cpp) -------------------

    // "FX***Data>", 4 digits, "FX*-*Data>", the image, "<FX*-*Data",
    // "<FX***Data", the same 4 digits.
    QByteArray Format_FXC(int number) const;
    // The same record appended to a bank text being written.
    void AppendRecord(QByteArray& text, int number) const;
    // Takes the image a chain record carries (the text between the outer
    // tags or the whole record), read to the record's own end
    // (TaggedText::InnerImage), so an image of any bytes reads back whole,
    // when it is a whole chain (Whole); a block that cannot be read leaves
    // the image as it was.
    void U_Format_FXC(const QByteArray& record);

    // Queueing as stored object number (StoredObjectSpool.cpp).
    void Spool_Object(int number, bool skipEqual) const;
    void Spool_Object_USER(int number) const;
    // Queues on the current queue and starts it in the small progress window;
    // a new queue first when newQueue.
    void Send_ROM(int number, bool newQueue) const;
    // A new queue holding this chain, started at once.
    void SendMe(int number) const;
    void mCopyFrom(const QByteArray& block) { mDATA = block; }

    // --- Info block readers (ObjFXChainClass_Info.cpp) ----------------------

    QString VP_fx_String(int record);
    int VP_Item_Count_FX();
    int VP_fx_Cnt_Val(int record);
    int VP_fx_Cnt_No(int record);
    int VP_Version();

private:
    BoxTables& tables();
    std::unique_ptr<BoxTables> cache;

    // Start of info record i in the image; -1 when there is none.
    qsizetype infoRecord(int record);
};
