#pragma once

#include "device/ProtocolNumbers.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One stored object of the keyboard held as its raw image, name first.
class StoredObject {
public:
    virtual ~StoredObject() = default;

    // The name: the image's bytes before the first zero byte among the first
    // 20; all of the first 20 when none is zero or when the very first one is;
    // empty when the image is shorter than 20 bytes.
    QByteArray Name() const;
    // The name as a list or a question shows it: Name() up to its first zero
    // byte, so a name field that starts with one shows no name; each byte is
    // one Latin-1 character.
    QString DisplayName() const;
    bool IsEmpty() const { return DATA.isEmpty(); }
    // Present: the image holds at least one byte.
    bool OK() const { return !DATA.isEmpty(); }
    // Replaces the image by the name followed by the data; every other
    // property keeps its value. Algorithms are given an empty name.
    void PUT(const QByteArray& data, const QByteArray& name) { DATA = name + data; }
    // The image becomes a copy of block (copy-on-write: a later change to
    // either side never reaches the other).
    void CopyFrom(const QByteArray& block) { DATA = block; }
    // Bytes 0 to 19 take the block's first 20 bytes, zero bytes after the
    // block's end; bytes from 20 on stay. Renaming never makes an object: an
    // empty image stays empty, and a present image shorter than a name field
    // is first filled up with zero bytes to 20.
    void ReName(const QByteArray& block);

    QByteArray DATA;
    // A second image: what was last sent from a data file to the object's
    // own number (programs, multis, FX chains and algorithms).
    QByteArray mDATA;
    // A factory object.
    bool ROM = false;

protected:
    // Puts a new send queue in place of the current one, lets fill queue the
    // object and starts the queue with the small progress window.
    static void SendInNewQueue(const std::function<void()>& fill);
    // As SendInNewQueue when newQueue is true or no queue exists; otherwise
    // fill appends to the queue in place, which is then started with what it
    // already holds.
    static void SendInQueue(bool newQueue, const std::function<void()>& fill);
    // The tagged record of the image under number: opening tag, the number in
    // four digits, the image, closing tag, the four digits again.
    QByteArray TaggedRecord(const char* open, const char* close, int number) const;
    // Takes the image back from a record: the bytes between the tags with the
    // four-digit number dropped. A block shorter than minimum, or one that
    // cannot be read (a tag missing, the closing tag before the opening one,
    // no room for the number), leaves the image as it is and gives false:
    // a damaged file never costs the object its data.
    bool ReadTaggedRecord(const char* open, const char* close, const QByteArray& block, int minimum);
    // The body behind the name when the image holds at least 23 bytes; a
    // shorter image is given whole, name included.
    QByteArray BodyOrImage() const { return DATA.size() >= 23 ? DATA.mid(NameBytes::Field) : DATA; }
};
