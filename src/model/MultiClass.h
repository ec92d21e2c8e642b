#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// The edited multi as a byte image.
class MultiClass {
public:
    QByteArray DATA;
    bool Changed = false;

    // Makes a copy of image the multi being edited. An image of 99 bytes or
    // fewer cannot hold a multi and is ignored.
    void OBJ_Set_Multi_Data(const QByteArray& image)
    {
        if (image.size() > 99)
            DATA = image;
    }

    // The name as last given; the base block carries it cut or filled with
    // zero bytes to 20.
    QByteArray pName;
    // Sends the base block (name, then bytes 23 to 49 of the image 7-in-8
    // packed with F7) to the keyboard's multi edit buffer (number 0, type 11,
    // source 0, part 0, index 0, opcode 1), then repaints the base values.
    // Nothing goes out while the image does not hold the base section.
    void Send_Edit_SetupBase() const;
    static inline std::function<void()> ShowBase;

    // The zone-count byte; 0 when the image does not reach it.
    int read_ZONE_COUNT() const;
    // What the zone strip shows of a zone: program high and low byte, lowest
    // and highest key, MIDI channel; all 0 for a zone the image does not hold.
    QList<int> ZoneSumValues(int zone) const;

    // The effects section, bytes as the keyboard stores them.
    QByteArray FXData;
    // The effects section 7-in-8 packed with F7.
    QByteArray PackFX() const;
    // Takes a packed effects section.
    void UnpackFX(const QByteArray& text);
};
