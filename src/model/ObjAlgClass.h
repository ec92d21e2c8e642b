#pragma once

#include "device/ProtocolNumbers.h"
#include "model/StoredObject.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

// A stored algorithm: the layout of a layer's four DSP blocks, kept as the
// 24 bytes the keyboard stores, unpacked. An algorithm carries no name field;
// it is always called "Alg".
//
// The image layout (0-based): bytes 1 to 3 the join flags of blocks 1-2, 2-3
// and 3-4 (bit of value 2 set: joined), bytes 5 to 14 the two input
// connections of each of the five stages, bytes 15 to 19 the stages' input
// flags, bytes 20 to 23 the output flag of each block position. Bytes 0 and
// 4 are carried as they come.
//
// It stays a StoredObject so the store and the transfer engine handle it like
// every other kind; the name rules below hide the family's own.
class ObjAlgClass : public StoredObject {
public:
    static constexpr int ImageSize = 24;
    static constexpr int ObjectType = TransferType::Algorithm;
    static constexpr char RecordOpen[] = "Alg**Data>";
    static constexpr char RecordClose[] = "<Alg**Data";

    QByteArray Name() const { return QByteArrayLiteral("Alg"); }
    QString DisplayName() const { return QStringLiteral("Alg"); }
    // An algorithm has no name to change.
    void ReName(const QByteArray&) {}

    // The highest value each byte of the image may hold, from byte 0 on:
    // bytes 0 and 4 are carried through uninterpreted; bytes 1 to 3 are the
    // join flags, 0 to 3 (bit 1 the join, bit 0 carried through, so the
    // block pattern is 0 to 7); bytes 5 to 14 the connection codes, 0 to 10
    // (10 and 0: none); bytes 15 to 19 the stages' input flags and 20 to 23
    // the positions' output flags, 0 or 1.
    static constexpr unsigned char Highest[ImageSize] = {
        255, 3,  3,  3,  255, 10, 10, 10, 10, 10, 10, 10,
        10,  10, 10, 1,  1,   1,  1,  1,  1,  1,  1,  1,
    };
    // Whether an image is an algorithm laid out whole: 24 bytes, none above
    // its Highest.
    static bool Whole(const QByteArray& image);
    // The image a block gives when that image is whole: a block of exactly
    // 24 bytes is the image itself, any other the packed form (with or
    // without its closing F7). Nothing for a block that gives no whole
    // image, an empty one among them.
    static std::optional<QByteArray> WholeImageOf(const QByteArray& block);

    // A block of exactly 24 bytes becomes the image. Any other block is the
    // packed form (WholeImageOf). A block that gives no whole image (Whole)
    // leaves the image as it was, so a damaged record destroys nothing and is
    // never kept or sent; an empty block (the record of an empty object)
    // empties it.
    void CopyFrom(const QByteArray& block);
    // The image becomes the data; the name block is not read.
    void PUT(const QByteArray& data, const QByteArray& /*name*/) { DATA = data; }

    // "Alg**Data>", the number in four digits, the image as held,
    // "<Alg**Data" and the same four digits: 52 bytes, 28 for an empty image.
    QByteArray Format_Alg(int number) const;
    // The image of the first algorithm record of a block of at least 100
    // bytes (several records). A shorter block, a block without a readable
    // record or a record that holds no whole image leaves the image as it
    // was; a record with no image empties it.
    void U_Format_ME(const QByteArray& block);

    // The image block itself: changing it changes the object.
    QByteArray& Get_Data() { return DATA; }
    const QByteArray& Get_Data() const { return DATA; }

    // Queues the algorithm as stored object number on the current send queue
    // and the store's algorithm takes the image; with compare set, nothing
    // when the store's algorithm holds the same image. Starts nothing.
    void Spool_Object(int number, bool compare) const;
    // A new send queue with this algorithm as object number, started with
    // the small progress window.
    void SendMe(int number) const;
    // Queues the algorithm like Spool_Object, unconditionally; the store's
    // algorithm keeps its image and holds this one as its second copy.
    void Spool_Object_USER(int number) const;

    // The image becomes the unpacked content of the packed block (with or
    // without its closing F7); an empty block empties it. A block that is
    // not packed data (a byte above 7F before the end) or does not unpack to
    // a whole image leaves the image as it was.
    void Import_Old(const QByteArray& packed);

    // The 110 x 22 thumbnail of the algorithm, the background alone for an
    // empty one. Drawn by the widget side (ObjAlgClass_Thumbnail.cpp): only
    // code linked with the widget library can call it.
    QImage MakeImg() const;

    // Block pattern 0 to 7: bit 0 blocks 1 and 2 joined, bit 1 blocks 2 and
    // 3, bit 2 blocks 3 and 4; 0 for an empty image.
    int AlgTypeNo() const;

    // A whole image of exactly 24 bytes becomes the second copy; any other
    // block is ignored.
    void mCopyFrom(const QByteArray& block);
};
