#pragma once

#include <QByteArray>
#include <QString>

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

    QByteArray DATA;
    // A second image: what was last sent from a data file to the object's
    // own number (programs, multis, FX chains and algorithms).
    QByteArray mDATA;
    // A factory object.
    bool ROM = false;
};
