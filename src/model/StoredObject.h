#pragma once

#include <QByteArray>

// One stored object of the keyboard held as its raw image, name first.
class StoredObject {
public:
    virtual ~StoredObject() = default;

    // The name: the image's bytes before the first zero byte among the first
    // 20; all of the first 20 when none is zero or when the very first one is;
    // empty when the image is shorter than 20 bytes.
    QByteArray Name() const;
    bool IsEmpty() const { return DATA.isEmpty(); }

    QByteArray DATA;
};
